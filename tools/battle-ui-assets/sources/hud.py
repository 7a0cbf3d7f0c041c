"""The battle HUD's pictures and the list cells' quality frames, skill frames and lock masks."""

import math

import kit

WHITE = (255, 255, 255)
DARK = (18, 22, 34)
SHADE = (8, 10, 16)

QUALITY = {"白色": (215, 220, 228), "绿色": (90, 210, 110), "蓝色": (80, 150, 255), "紫色": (185, 100, 255),
           "橙色": (255, 160, 50)}


# ---- Frames of the list cells ----

def square_frame(rim):
    def picture(x, y, w, h):
        c = w / 2
        d = kit.rounded_box(x, y, c, c, c - 3, c - 3, 18)
        inner = kit.mix(DARK, rim, 0.18 + 0.12 * (y / h))
        return kit.layers((inner, 0.92 * kit.coverage(d)),
                          (rim, kit.coverage(abs(d + 5) - 4)),
                          (WHITE, 0.35 * kit.coverage(abs(d + 11) - 1)))
    return picture


def square_empty(x, y, w, h):
    c = w / 2
    d = kit.rounded_box(x, y, c, c, c - 3, c - 3, 18)
    dashed = (int((math.atan2(y - c, x - c) + math.pi) / (2 * math.pi) * 24) % 2) == 0
    plus = min(kit.rounded_box(x, y, c, c, 26, 6, 3), kit.rounded_box(x, y, c, c, 6, 26, 3))
    grey = (150, 156, 170)
    return kit.layers((DARK, 0.7 * kit.coverage(d)), (grey, (1 if dashed else 0.35) * kit.coverage(abs(d + 5) - 3)),
                      (grey, 0.9 * kit.coverage(plus)))


def circle_frame(rim, inner_tint=0.22):
    def picture(x, y, w, h):
        c = w / 2
        d = kit.circle(x, y, c, c, c - 3)
        inner = kit.mix(DARK, rim, inner_tint * (0.6 + 0.4 * y / h))
        return kit.layers((inner, 0.9 * kit.coverage(d)),
                          (rim, kit.coverage(abs(d + 6) - 5)),
                          (WHITE, 0.45 * kit.coverage(abs(d + 14) - 1.2)))
    return picture


def circle_empty(x, y, w, h):
    c = w / 2
    d = kit.circle(x, y, c, c, c - 3)
    dashed = (int((math.atan2(y - c, x - c) + math.pi) / (2 * math.pi) * 28) % 2) == 0
    plus = min(kit.rounded_box(x, y, c, c, 30, 7, 3), kit.rounded_box(x, y, c, c, 7, 30, 3))
    grey = (150, 156, 170)
    return kit.layers((DARK, 0.7 * kit.coverage(d)), (grey, (1 if dashed else 0.35) * kit.coverage(abs(d + 6) - 3)),
                      (grey, 0.9 * kit.coverage(plus)))


def lock_mask(x, y, w, h):
    c = w / 2
    d = kit.circle(x, y, c, c, c - 2)
    body = kit.rounded_box(x, y, c, c - 14, 30, 24, 6)
    shackle = abs(kit.circle(x, y, c, c + 12, 20)) - 6
    shackle = max(shackle, c + 8 - y)  # only the upper half of the ring
    return kit.layers((SHADE, 0.72 * kit.coverage(d)), ((235, 235, 240), 0.95 * kit.coverage(body)),
                      ((235, 235, 240), 0.95 * kit.coverage(shackle)))


# ---- Panels, windows and buttons (sliced) ----

def panel(fill, rim, alpha=0.82, radius=22):
    def picture(x, y, w, h):
        d = kit.rounded_box(x, y, w / 2, h / 2, w / 2 - 2, h / 2 - 2, radius)
        return kit.layers((kit.mix(fill, WHITE, 0.06 * y / h), alpha * kit.coverage(d)),
                          (rim, 0.9 * kit.coverage(abs(d + 3) - 2)))
    return picture


def button(top, bottom, rim):
    def picture(x, y, w, h):
        d = kit.rounded_box(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 3, 26)
        shine = 0.25 * kit.coverage(kit.rounded_box(x, y, w / 2, h * 0.72, w / 2 - 12, h * 0.16, 12))
        return kit.layers((kit.mix(bottom, top, y / h), kit.coverage(d)), (WHITE, shine),
                          (rim, kit.coverage(abs(d + 3) - 2.5)))
    return picture


# ---- Bars ----

def bar_back(x, y, w, h):
    d = kit.rounded_box(x, y, w / 2, h / 2, w / 2 - 1, h / 2 - 1, h / 2 - 1)
    return kit.layers((SHADE, 0.85 * kit.coverage(d)), ((90, 96, 112), kit.coverage(abs(d + 1.5) - 1.2)))


def bar_fill(low, high):
    def picture(x, y, w, h):
        d = kit.rounded_box(x, y, w / 2, h / 2, w / 2 - 3, h / 2 - 3, h / 2 - 3)
        t = y / h
        colour = kit.mix(low, high, t)
        shine = 0.3 * kit.coverage(abs(y - h * 0.7) - h * 0.08)
        return kit.layers((colour, kit.coverage(d)), (WHITE, shine * kit.coverage(d)))
    return picture


def knob(fill, rim):
    def picture(x, y, w, h):
        c = w / 2
        d = kit.circle(x, y, c, c, c - 3)
        return kit.layers((kit.mix(fill, WHITE, 0.3 * y / h), kit.coverage(d)), (rim, kit.coverage(abs(d + 3) - 2.5)))
    return picture


# ---- Icons ----

def icon_pause(x, y, w, h):
    c = w / 2
    bars = min(kit.rounded_box(x, y, c - 16, c, 9, 30, 4), kit.rounded_box(x, y, c + 16, c, 9, 30, 4))
    return WHITE, kit.coverage(bars)


def icon_reset(x, y, w, h):
    c = w / 2
    ring = abs(kit.circle(x, y, c, c, 30)) - 7
    angle = math.degrees(math.atan2(y - c, x - c))
    ring = max(ring, -1 if not (60 < angle < 110) else 9)  # a gap at the top
    head = kit.polygon(x, y, [(c + 4, c + 46), (c + 4, c + 14), (c + 30, c + 30)])
    return WHITE, kit.coverage(min(ring, head))


def joystick_background(x, y, w, h):
    c = w / 2
    d = kit.circle(x, y, c, c, c - 4)
    ticks = 0
    for k in range(4):
        a = k * math.pi / 2
        px, py = c + math.cos(a) * (c - 28), c + math.sin(a) * (c - 28)
        ticks = max(ticks, kit.coverage(kit.polygon(x, y, [(px + math.cos(a) * 12, py + math.sin(a) * 12),
                                                            (px - math.sin(a) * 12, py + math.cos(a) * 12),
                                                            (px + math.sin(a) * 12, py - math.cos(a) * 12)])))
    return kit.layers((SHADE, 0.35 * kit.coverage(d)), (WHITE, 0.7 * kit.coverage(abs(d + 4) - 3)), (WHITE, 0.6 * ticks))


def dash_marker(x, y, w, h):
    c = w / 2
    d = kit.polygon(x, y, [(c, h - 3), (w - 3, c), (c, 3), (3, c)])
    bolt = kit.polygon(x, y, [(c + 4, c + 20), (c - 10, c - 2), (c, c - 2), (c - 4, c - 20), (c + 10, c + 2), (c, c + 2)])
    return kit.layers(((60, 160, 255), kit.coverage(d)), (WHITE, 0.9 * kit.coverage(abs(d + 2) - 1.5)),
                      (WHITE, kit.coverage(bolt)))


def dash_cover(x, y, w, h):
    c = w / 2
    d = kit.polygon(x, y, [(c, h - 3), (w - 3, c), (c, 3), (3, c)])
    return SHADE, 0.7 * kit.coverage(d)


def lock_target(x, y, w, h):
    # Four corner brackets around the body and a thin ring, red so it reads on every ground.
    c = w / 2
    red = (255, 70, 60)
    k = abs(kit.circle(x, y, c, c, c * 0.78)) - 2
    best = 10 ** 9
    for sx in (-1, 1):
        for sy in (-1, 1):
            ox, oy = c + sx * (c - 10), c + sy * (c - 10)
            arm_h = kit.segment(x, y, ox, oy, ox - sx * 36, oy, 6)
            arm_v = kit.segment(x, y, ox, oy, ox, oy - sy * 36, 6)
            best = min(best, arm_h, arm_v)
    outline = kit.coverage(best - 3)
    return kit.layers((SHADE, 0.7 * outline), (red, kit.coverage(best)), (red, 0.75 * kit.coverage(k)))


SQ = 128
CI = 160

SPRITES = [(("方形_" + name), SQ, SQ, square_frame(colour), [28, 28, 28, 28]) for name, colour in QUALITY.items()]
SPRITES += [
    ("方形_待添加", SQ, SQ, square_empty, [28, 28, 28, 28]),
    ("圆形_待添加", CI, CI, circle_empty, None),
    ("圆形_瞬发", CI, CI, circle_frame((255, 206, 70)), None),
    ("圆形_吟唱", CI, CI, circle_frame((90, 170, 255)), None),
    ("圆形_光环", CI, CI, circle_frame((190, 110, 255)), None),
    ("圆形_普攻", CI, CI, circle_frame((255, 96, 80)), None),
    ("蒙版_技能", CI, CI, lock_mask, None),
    ("蒙版_普通攻击", CI, CI, lock_mask, None),
    ("Panel_Dark", 96, 96, panel(DARK, (70, 80, 104)), [32, 32, 32, 32]),
    ("Panel_Window", 128, 128, panel((28, 34, 52), (150, 170, 215), alpha=0.97, radius=34), [44, 44, 44, 44]),
    ("Button_Blue", 128, 96, button((90, 160, 255), (40, 90, 200), (190, 220, 255)), [40, 40, 40, 40]),
    ("Button_Red", 128, 96, button((255, 110, 90), (190, 50, 45), (255, 200, 190)), [40, 40, 40, 40]),
    ("Button_Grey", 128, 96, button((120, 128, 146), (70, 76, 92), (200, 205, 215)), [40, 40, 40, 40]),
    ("Button_Round", 128, 128, knob((50, 58, 80), (170, 185, 215)), None),
    ("Bar_Back", 128, 32, bar_back, [16, 15, 16, 15]),
    ("Slider_PlayerHealth", 256, 32, bar_fill((40, 160, 70), (110, 230, 120)), None),
    ("Slider_PlayerHealth_无敌", 256, 32, bar_fill((215, 160, 30), (255, 230, 120)), None),
    ("Slider_PlayerEnergy", 256, 32, bar_fill((30, 100, 220), (100, 190, 255)), None),
    ("Slider_BossHealth", 256, 32, bar_fill((170, 30, 35), (250, 90, 80)), None),
    ("Slider_BossHealth_无敌", 256, 32, bar_fill((215, 160, 30), (255, 230, 120)), None),
    ("Slider_Progress", 256, 32, bar_fill((230, 120, 30), (255, 200, 80)), None),
    ("Slider_Timer", 256, 32, bar_fill((150, 160, 180), (230, 235, 245)), None),
    ("Slider_Exp", 256, 32, bar_fill((130, 70, 220), (200, 150, 255)), None),
    ("Slider_Handle", 64, 64, knob((255, 240, 210), (140, 90, 30)), None),
    ("Icon_Pause", 96, 96, icon_pause, None),
    ("Icon_Reset", 96, 96, icon_reset, None),
    ("Joystick_Background", 256, 256, joystick_background, None),
    ("Joystick_Handle", 128, 128, knob((200, 215, 240), (255, 255, 255)), None),
    ("Dash_Marker", 64, 64, dash_marker, None),
    ("Dash_Cover", 64, 64, dash_cover, None),
    ("LockTarget", 192, 192, lock_target, None),
]
