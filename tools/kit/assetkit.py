"""File writers shared by the package's asset generators (tools/*-assets): RGBA pictures as PNG and mono
sounds as WAV, both from plain Python values and byte for byte the same on every run.

A generator loads it from its own folder with

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "kit"))
    import assetkit
"""

import os
import struct
import wave
import zlib


def write_png(path, width, height, rgba_rows, sub_filter=False):
    """An 8-bit RGBA PNG from `height` rows of `width` * 4 bytes each (bytes, bytearray or lists of ints).

    With `sub_filter` each row is stored as the difference to the pixel on its left ("Sub"), so that large
    flat or smoothly shaded areas compress to almost nothing; otherwise rows are stored as they are. The
    folder is made when missing."""

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    if sub_filter:
        raw = bytearray()
        for row in rgba_rows:
            raw.append(1)
            raw.extend(row[:4])
            raw.extend((row[i] - row[i - 4]) & 0xFF for i in range(4, len(row)))
        raw = bytes(raw)
    else:
        raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "wb") as out:
        out.write(png)


def write_wav(path, samples, rate):
    """A mono 16-bit WAV of `samples` (ints within -32768..32767) at `rate` samples per second."""
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples))
