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

from paint import OUTLINE, circle, lit, polygon, polyline, segment, shade, star, turned, union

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


# Name keys: (pictogram, colour).
ICONS = [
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
