#!/usr/bin/env python3
"""Closes an X window the way a window manager's close button does (a WM_DELETE_WINDOW message).

    close-window.py TITLE READY_FILE

Waits for READY_FILE to appear (the game writes it once it is where the check wants it), then for a
window titled TITLE, and sends it the close request. Standard library only: libX11 through ctypes.
Exit status: 0 sent, 1 the file or the window never appeared (after a minute), 2 no X display.
"""
import ctypes
import ctypes.util
import os
import sys
import time

LIMIT_SECONDS = 60


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def load_x11():
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                             ctypes.POINTER(ctypes.c_uint)]
    x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    return x


def find_window(x, display, window, title):
    name = ctypes.c_char_p()
    if x.XFetchName(display, window, ctypes.byref(name)) and name.value is not None:
        found = name.value.decode("utf-8", "replace") == title
        if found:
            return window
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if x.XQueryTree(display, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                    ctypes.byref(count)):
        try:
            for i in range(count.value):
                hit = find_window(x, display, children[i], title)
                if hit:
                    return hit
        finally:
            if children:
                x.XFree(children)
    return 0


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    title, ready = sys.argv[1], sys.argv[2]
    x = load_x11()
    display = x.XOpenDisplay(None)
    if not display:
        print("close-window: no X display", file=sys.stderr)
        return 2
    deadline = time.monotonic() + LIMIT_SECONDS
    while not os.path.exists(ready):
        if time.monotonic() > deadline:
            print(f"close-window: {ready} never appeared", file=sys.stderr)
            return 1
        time.sleep(0.1)
    window = 0
    while not window:
        window = find_window(x, display, x.XDefaultRootWindow(display), title)
        if not window:
            if time.monotonic() > deadline:
                print(f"close-window: no window titled {title}", file=sys.stderr)
                return 1
            time.sleep(0.1)
    event = XEvent()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window
    event.xclient.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.l[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x.XFlush(display)
    return 0


if __name__ == "__main__":
    sys.exit(main())
