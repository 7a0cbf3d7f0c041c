"""The player's skill icon atlas (玩家技能图标): one icon per player skill, under the skill's m_name.

The skill records in skills/player/*.json are read, so a new skill only needs a re-run. An icon is a
round glowing disc in the skill's colour with a pictogram: the name picks both from the table below (a
star on a colour from the name's hash when nothing matches). The icons sit inside the round skill-button
frames, so everything is kept within the inner circle and drawn over a dark rim.
"""

import glob
import json
import math
import os
import zlib

from paint import OUTLINE, circle, ellipse, lit, polygon, polyline, segment, shade, star, turned, union

ATLAS = "Atlas_SkillIcon_Player"
TEXTURE = "player_skill_icon_atlas.png"
CELL = 160
C = CELL / 2

WHITE = (250, 250, 255)


def blade(canvas, colour):
    edge = polygon([(44, 118), (112, 36), (124, 30), (118, 48), (54, 126)])
    canvas.bold(edge, lit(shade(colour, 0.6), 84, 80, 50))
    canvas.bold(segment(38, 104, 62, 128, 10), (120, 90, 50))
    for k in range(3):
        canvas.fill(star(112 - 24 * k, 66 + 20 * k, 8, 3), WHITE, alpha=0.9)


def bolt(canvas, colour):
    shape = polygon([(92, 24), (50, 88), (78, 88), (64, 136), (112, 66), (84, 66), (100, 24)])
    canvas.bold(shape, lit(shade(colour, 0.55), 80, 80, 50))


def meteor(canvas, colour):
    for k, w in enumerate((16, 10, 6)):
        canvas.fill(segment(46 - 6 * k, 46 - 10 * k + 20, 96, 96, w).moved(-k * 8, k * 8), shade(colour, 0.4),
                    alpha=0.55 - 0.12 * k)
    canvas.bold(circle(98, 96, 22), lit(shade(colour, 0.5), 98, 96, 22))


def blast(canvas, colour):
    canvas.bold(star(C, C + 4, 50, 24, points=8), lit(shade(colour, 0.25), C, C, 50))
    canvas.fill(star(C, C + 4, 30, 14, points=8), shade(colour, 0.75))


def dash(canvas, colour):
    for k in range(3):
        y = 56 + 24 * k
        canvas.bold(segment(34, y, 76 + 10 * (k % 2), y, 8), shade(colour, 0.5))
    arrow = polygon([(82, 52), (128, 80), (82, 108), (92, 80)])
    canvas.bold(arrow, lit(shade(colour, 0.55), 104, 80, 30))


def shield(canvas, colour):
    body = polygon([(C, 28), (122, 44), (116, 96), (C, 134), (44, 96), (38, 44)])
    canvas.bold(body, lit(shade(colour, 0.35), C, 80, 50))
    cross = union(segment(C, 52, C, 108, 14), segment(56, 78, 104, 78, 14))
    canvas.fill(cross, WHITE)


def fog(canvas, colour):
    for cx, cy, r in ((58, 92, 24), (88, 80, 30), (112, 98, 20), (80, 108, 22)):
        canvas.bold(circle(cx, cy, r), lit(shade(colour, 0.3), cx, cy, r), outline=3)
    skull = circle(C, 62, 20)
    canvas.bold(skull, (235, 240, 225), outline=3)
    canvas.fill(circle(72, 60, 5) | circle(88, 60, 5), OUTLINE)


def wolf(canvas, colour):
    head = polygon([(48, 40), (70, 62), (90, 62), (112, 40), (114, 84), (C, 128), (46, 84)])
    canvas.bold(head, lit(shade(colour, 0.45), C, 80, 44))
    canvas.fill(polygon([(58, 78), (72, 84), (60, 88)]) | polygon([(102, 78), (88, 84), (100, 88)]), WHITE)
    canvas.fill(circle(C, 110, 6), OUTLINE)


def halo(canvas, colour):
    canvas.bold(circle(C, C, 48).ring(10), shade(colour, 0.4))
    flames = [(C, 40), (C + 12, 62), (C + 6, 60), (C, 72), (C - 6, 60), (C - 12, 62)]
    for k in range(6):
        canvas.bold(polygon(turned(flames, C, C, 60 * k)), lit(shade(colour, 0.6), C, 50, 20), outline=3)
    canvas.fill(circle(C, C, 14), shade(colour, 0.8))


def frost(canvas, colour):
    arms = []
    for k in range(6):
        a = math.radians(60 * k)
        x, y = C + 48 * math.cos(a), C + 48 * math.sin(a)
        arms.append(segment(C, C, x, y, 9))
        bx, by = C + 30 * math.cos(a), C + 30 * math.sin(a)
        for s in (-1, 1):
            b = a + s * math.radians(40)
            arms.append(segment(bx, by, bx + 14 * math.cos(b), by + 14 * math.sin(b), 6))
    canvas.bold(union(*arms), shade(colour, 0.6), outline=4)


def rift(canvas, colour):
    canvas.bold(segment(40, 40, 96, 96, 14), lit(shade(colour, 0.5), 68, 68, 40))
    canvas.bold(segment(34, 34, 50, 50, 18), (120, 90, 50))
    crack = polyline([(70, 130), (84, 112), (78, 100), (96, 88), (92, 74), (118, 58)], 7)
    canvas.bold(crack, shade(colour, 0.75), outline=3)


def bloodletting(canvas, colour):
    canvas.bold(polygon([(40, 120), (104, 40), (118, 34), (112, 50), (50, 128)]), lit(shade(colour, 0.45), 80, 80, 50))
    for cx, cy, r in ((104, 100, 10), (88, 118, 7), (118, 120, 6)):
        drop = circle(cx, cy, r) | polygon([(cx - r * 0.8, cy - r * 0.4), (cx, cy - r * 2.4), (cx + r * 0.8, cy - r * 0.4)])
        canvas.bold(drop, shade(colour, 0.2), outline=3)


def chain_bolt(canvas, colour):
    path = [(38, 48), (62, 72), (54, 86), (90, 100), (80, 112), (114, 118)]
    canvas.bold(polyline(path, 9), lit(shade(colour, 0.6), 80, 86, 50), outline=4)
    for x, y in ((38, 48), (90, 100), (114, 118)):
        canvas.bold(circle(x, y, 9), WHITE, outline=3)


def blink(canvas, colour):
    for k in range(3):
        canvas.fill(circle(50 + 14 * k, 104 - 14 * k, 10 + 2 * k), shade(colour, 0.2 + 0.15 * k), alpha=0.45 + 0.15 * k)
    canvas.bold(star(106, 58, 30, 12, points=4, turn=-90), lit(shade(colour, 0.7), 106, 58, 30))


def soul_chain(canvas, colour):
    for k in range(4):
        x, y = 42 + 20 * k, 112 - 18 * k
        canvas.bold(ellipse(x, y, 14, 9).ring(4), shade(colour, 0.5), outline=3)
    canvas.bold(polygon([(102, 30), (122, 42), (110, 62), (102, 50), (92, 52)]), lit(shade(colour, 0.6), 108, 44, 20))


def falling_star(canvas, colour):
    canvas.fill(circle(C, 112, 30).ring(6), shade(colour, 0.3), alpha=0.7)
    for k, w in enumerate((14, 9, 5)):
        canvas.fill(segment(112 + 4 * k, 34 + 4 * k, 88, 84, w), shade(colour, 0.5), alpha=0.6 - 0.15 * k)
    canvas.bold(circle(84, 92, 20), lit(shade(colour, 0.45), 84, 92, 20))


def charm(canvas, colour):
    heart = circle(66, 70, 22) | circle(94, 70, 22) | polygon([(46, 82), (C, 128), (114, 82)])
    canvas.bold(heart, lit(shade(colour, 0.4), 70, 64, 40))
    canvas.bold(circle(C, 80, 12).ring(4), WHITE, outline=2)


def vajra(canvas, colour):
    body = polygon([(C, 26), (122, 48), (114, 100), (C, 134), (46, 100), (38, 48)])
    canvas.bold(body, lit(shade(colour, 0.3), C, 78, 54))
    canvas.bold(star(C, 82, 26, 11, points=8), shade(colour, 0.85), outline=3)


def thorns(canvas, colour):
    canvas.bold(circle(C, C, 34), lit(shade(colour, 0.35), C, C, 34))
    spikes = []
    for k in range(8):
        spikes.append(polygon(turned([(C - 8, C - 30), (C, C - 56), (C + 8, C - 30)], C, C, 45 * k)))
    canvas.bold(union(*spikes), shade(colour, 0.6), outline=3)


def fervour(canvas, colour):
    flame = polygon([(C, 24), (112, 76), (104, 118), (C, 136), (56, 118), (48, 76), (66, 56), (72, 80)])
    canvas.bold(flame, lit(shade(colour, 0.55), C, 90, 50))
    canvas.bold(segment(52, 112, 110, 54, 9), WHITE, outline=3)


def frost_halo(canvas, colour):
    canvas.bold(circle(C, C, 48).ring(10), shade(colour, 0.4))
    flakes = []
    for k in range(6):
        a = math.radians(60 * k)
        flakes.append(segment(C, C, C + 28 * math.cos(a), C + 28 * math.sin(a), 6))
    canvas.bold(union(*flakes), shade(colour, 0.8), outline=3)


def unyielding_halo(canvas, colour):
    canvas.bold(circle(C, C, 48).ring(10), shade(colour, 0.4))
    peaks = polygon([(46, 108), (72, 56), (84, 76), (96, 50), (114, 108)])
    canvas.bold(peaks, lit(shade(colour, 0.6), 90, 60, 40), outline=4)
    canvas.fill(polygon([(66, 68), (72, 56), (78, 68)]) | polygon([(90, 62), (96, 50), (102, 62)]), WHITE)


# Name keys: (pictogram, colour).
ICONS = [
    ("裂地", (rift, (200, 140, 70))),
    ("嗜血", (bloodletting, (210, 50, 60))),
    ("连锁", (chain_bolt, (130, 170, 255))),
    ("星移", (blink, (170, 140, 250))),
    ("锁魂", (soul_chain, (120, 110, 170))),
    ("陨星", (falling_star, (250, 130, 60))),
    ("惑心", (charm, (240, 100, 190))),
    ("金刚", (vajra, (230, 190, 70))),
    ("荆棘", (thorns, (90, 160, 70))),
    ("战意", (fervour, (245, 120, 40))),
    ("凝霜", (frost_halo, (120, 200, 250))),
    ("不屈", (unyielding_halo, (220, 170, 60))),
    ("星刃", (blade, (120, 150, 235))),
    ("雷", (bolt, (240, 200, 40))),
    ("流星", (meteor, (110, 160, 255))),
    ("烈焰", (blast, (235, 95, 35))),
    ("疾风", (dash, (45, 190, 170))),
    ("圣光", (shield, (240, 190, 60))),
    ("毒", (fog, (95, 185, 60))),
    ("狼", (wolf, (150, 160, 200))),
    ("光环", (halo, (240, 110, 40))),
    ("寒冰", (frost, (110, 190, 245))),
]


def default_icon(canvas, colour):
    canvas.bold(star(C, C + 4, 44, 20), lit(shade(colour, 0.4), C, C, 44))


def style_of(name):
    for key, style in ICONS:
        if key in name:
            return style
    hue = zlib.crc32(name.encode("utf-8"))
    return default_icon, (80 + hue % 150, 80 + (hue >> 8) % 150, 80 + (hue >> 16) % 150)


def skill_names(package_root):
    names = []
    for path in sorted(glob.glob(os.path.join(package_root, "skills", "player", "*.json"))):
        with open(path, encoding="utf-8") as f:
            record = json.load(f)
        if record.get("m_name"):
            names.append(record["m_name"])
    return names


def draw_icon(canvas, name):
    pictogram, colour = style_of(name)
    canvas.fill(circle(C, C, 66), OUTLINE)
    canvas.fill(circle(C, C, 62), lambda x, y: shade(colour, -0.55 + 0.35 * max(
        0.0, 1 - math.hypot(x - C + 14, y - C + 14) / 80)))
    pictogram(canvas, colour)


def sprites(package_root):
    return [(name, CELL, CELL, lambda canvas, n=name: draw_icon(canvas, n), None)
            for name in skill_names(package_root)]
