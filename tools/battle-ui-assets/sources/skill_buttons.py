"""The pictures of the battle HUD's skill buttons: the empty slot, the cooldown cover, the automatic-use
switch (background and knob, on and off), the disabled mask, the glow of a switched-on button, the ring
shown while a button is held and the cancel mark shown while a dragged aim is back over its button.

The buttons are laid out 200 units across; the round pictures are drawn at 160 px and scaled up.
"""

import math

import kit

WHITE = (255, 255, 255)
DARK = (18, 22, 34)
SHADE = (8, 10, 16)
ON = (70, 220, 140)
OFF = (110, 116, 132)
GOLD = (255, 210, 90)
CANCEL = (255, 80, 70)

B = 160  # round pictures


def slot_empty(x, y, w, h):
    # A dim dashed ring with a small dot: nothing is bound here.
    c = w / 2
    d = kit.circle(x, y, c, c, c - 3)
    dashed = (int((math.atan2(y - c, x - c) + math.pi) / (2 * math.pi) * 32) % 2) == 0
    dot = kit.circle(x, y, c, c, 7)
    grey = (120, 126, 140)
    return kit.layers((SHADE, 0.55 * kit.coverage(d)),
                      (grey, (0.9 if dashed else 0.25) * kit.coverage(abs(d + 5) - 2.5)),
                      (grey, 0.6 * kit.coverage(dot)))


def slot_cooldown(x, y, w, h):
    # The part of the button still cooling down: a dark disc the code fills radially.
    c = w / 2
    return SHADE, 0.68 * kit.coverage(kit.circle(x, y, c, c, c - 4))


def slot_disabled(x, y, w, h):
    # A button that cannot be used now: a grey veil with a slash.
    c = w / 2
    d = kit.circle(x, y, c, c, c - 4)
    k = 0.72 * c
    slash = max(kit.segment(x, y, c - k, c - k, c + k, c + k, 6), d + 10)
    return kit.layers(((40, 44, 54), 0.72 * kit.coverage(d)), ((200, 205, 215), 0.85 * kit.coverage(slash)))


def slot_glow(x, y, w, h):
    # Soft golden halo around a button whose switch is on (drawn just outside the frame).
    c = w / 2
    r = math.hypot(x - c, y - c)
    inner = c * 0.80
    if r < inner:
        return GOLD, 0.0
    t = (r - inner) / (c - inner)
    return GOLD, max(0.0, 1 - t) ** 1.6 * 0.85


def slot_drag_ring(x, y, w, h):
    # Shown on a held button: a bright ring with four ticks, so the finger sees what it holds.
    c = w / 2
    ring = abs(kit.circle(x, y, c, c, c - 6)) - 3.5
    ticks = 10 ** 9
    for k in range(4):
        a = k * math.pi / 2 + math.pi / 4
        ticks = min(ticks, kit.segment(x, y, c + math.cos(a) * (c - 18), c + math.sin(a) * (c - 18),
                                       c + math.cos(a) * (c - 2), c + math.sin(a) * (c - 2), 3))
    return kit.layers((SHADE, 0.5 * kit.coverage(ring - 2)), (WHITE, kit.coverage(min(ring, ticks))))


def slot_cancel(x, y, w, h):
    # Over a held button the drag is let go without a cast: a red ring with a cross.
    c = w / 2
    d = kit.circle(x, y, c, c, c - 4)
    k = 0.36 * c
    cross = min(kit.segment(x, y, c - k, c - k, c + k, c + k, 9), kit.segment(x, y, c - k, c + k, c + k, c - k, 9))
    return kit.layers(((60, 10, 10), 0.6 * kit.coverage(d)), (CANCEL, kit.coverage(abs(d + 4) - 4)),
                      (WHITE, kit.coverage(cross)))


def switch_back(on):
    # The switch is upright: the knob sits low when off and high when on.
    def picture(x, y, w, h):
        d = kit.rounded_box(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, w / 2 - 2)
        fill = ON if on else OFF
        return kit.layers((SHADE, 0.9 * kit.coverage(d - 1.5)), (kit.mix(fill, WHITE, 0.15 * y / h), kit.coverage(d + 2)))
    return picture


def switch_knob(on):
    def picture(x, y, w, h):
        c = w / 2
        d = kit.circle(x, y, c, c, c - 3)
        mark = kit.polygon(x, y, [(c - 8, c - 10), (c - 8, c + 10), (c + 10, c)])  # a small play mark: auto
        rim = ON if on else OFF
        return kit.layers((kit.mix((235, 238, 245), WHITE, 0.5 * y / h), kit.coverage(d)),
                          (rim, kit.coverage(abs(d + 2) - 1.8)),
                          (rim, (1 if on else 0.55) * kit.coverage(mark)))
    return picture


SPRITES = [
    ("圆形_空", B, B, slot_empty, None),
    ("Slot_CD", B, B, slot_cooldown, None),
    ("Slot_Disabled", B, B, slot_disabled, None),
    ("Slot_Glow", 192, 192, slot_glow, None),
    ("Slot_DragRing", 192, 192, slot_drag_ring, None),
    ("Slot_Cancel", B, B, slot_cancel, None),
    ("SwitchBG_On", 56, 100, switch_back(True), None),
    ("SwitchBG_Off", 56, 100, switch_back(False), None),
    ("SwitchHandle_On", 48, 48, switch_knob(True), None),
    ("SwitchHandle_Off", 48, 48, switch_knob(False), None),
]
