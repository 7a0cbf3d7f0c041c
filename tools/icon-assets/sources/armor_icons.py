"""The armour icon atlas (装备图标): one icon per armour type of the package, under the type's m_name.

The armour records in items/armor/*.json are read, so a new armour type only needs a re-run. The name
picks the piece drawn (甲 a breastplate, 斗篷 a hooded cloak, 靴 a boot, 盔 a helmet, 手套 a gauntlet,
盾 a shield, 戒/链/符 an amulet; a breastplate when nothing matches), the colour (龙 red, 暗影 violet,
风 teal, ...; a colour from the name's hash when nothing matches) and an emblem in a badge at the lower
right (狂 a flame, 星辉 a star, 泉 a drop, ...; none when nothing matches), so two pieces of one kind
still tell apart. The icons sit on the quality frames, so their ground is clear and every part has a dark
rim.
"""

import glob
import json
import os
import zlib

from paint import OUTLINE, box, circle, ellipse, lit, mix, polygon, polyline, segment, shade, star, union

ATLAS = "Atlas_ArmorIcon"
TEXTURE = "armor_icon_atlas.png"
CELL = 160

KINDS = [
    (("斗篷", "披风", "袍", "披肩"), "cloak"),
    (("靴", "鞋"), "boots"),
    (("盔", "帽", "冠", "头"), "helmet"),
    (("手套", "护手", "拳套", "臂"), "gloves"),
    (("盾",), "shield"),
    (("戒", "环", "链", "符", "坠"), "amulet"),
    (("甲", "铠", "衣", "胸"), "chest"),
]

COLOURS = [
    ("龙", (200, 50, 45)), ("暗影", (125, 75, 190)), ("影", (125, 75, 190)), ("风", (40, 185, 170)),
    ("火", (235, 110, 35)), ("炎", (235, 110, 35)), ("熔", (235, 110, 35)), ("冰", (110, 185, 245)),
    ("霜", (110, 185, 245)), ("雷", (240, 200, 40)), ("圣", (240, 195, 70)), ("光", (240, 195, 70)),
    ("毒", (95, 185, 60)), ("血", (170, 25, 40)), ("石", (140, 140, 150)), ("岩", (140, 140, 150)),
    ("森", (85, 150, 65)), ("木", (150, 105, 60)), ("铁", (150, 160, 175)), ("钢", (150, 160, 175)),
    # Later words only colour names that none of the words above matched.
    ("狂", (205, 70, 40)), ("奥术", (95, 105, 235)), ("星辉", (90, 120, 220)), ("泉", (60, 175, 215)),
    ("灵巧", (170, 120, 75)), ("猎手", (120, 150, 60)), ("守护", (70, 120, 200)), ("统御", (150, 60, 170)),
    ("咏者", (200, 90, 200)), ("晨曦", (245, 160, 120)), ("疾行", (225, 165, 45)), ("坚壁", (120, 125, 140)),
]

GOLD = (245, 200, 70)


def kind_of(name):
    for words, kind in KINDS:
        if any(w in name for w in words):
            return kind
    return "chest"


def colour_of(name):
    for word, colour in COLOURS:
        if word in name:
            return colour
    # A steady colour of the name: a hue from its hash, bright enough to read on every frame.
    h = zlib.crc32(name.encode("utf-8")) % 360 / 60.0
    c, x = 200, int(200 * (1 - abs(h % 2 - 1)))
    rgb = [(c, x, 0), (x, c, 0), (0, c, x), (0, x, c), (x, 0, c), (c, 0, x)][int(h) % 6]
    return tuple(40 + v for v in rgb)


def chest(canvas, colour, name):
    body = polygon([(46, 34), (66, 26), (80, 40), (94, 26), (114, 34), (138, 60), (120, 76), (114, 132),
                    (46, 132), (40, 76), (22, 60)])
    canvas.bold(body, lit(colour, 80, 80, 56))
    # Shoulder plates and the belt, a shade darker.
    for plate in (polygon([(46, 34), (66, 26), (58, 52), (34, 66), (22, 60)]),
                  polygon([(114, 34), (94, 26), (102, 52), (126, 66), (138, 60)])):
        canvas.fill(plate, shade(colour, -0.3))
        canvas.fill(plate.ring(3), OUTLINE)
    canvas.fill(box(46, 112, 114, 124, 2), shade(colour, -0.45))
    canvas.fill(box(72, 110, 88, 126, 3), GOLD)
    if "龙" in name:
        # Scales: rows of arcs across the chest.
        for row, y in enumerate((58, 74, 90)):
            for k in range(4):
                cx = 56 + k * 16 + (8 if row % 2 else 0)
                if cx > 106:
                    continue
                arc = circle(cx, y, 8).ring(3) & box(cx - 10, y, cx + 10, y + 10)
                canvas.fill(arc, shade(colour, -0.5))
    else:
        canvas.fill(segment(80, 44, 80, 108, 4), shade(colour, -0.45))
    canvas.fill(body.ring(5), OUTLINE)


def cloak(canvas, colour, name):
    body = polygon([(60, 48), (100, 48), (132, 136), (106, 126), (80, 138), (54, 126), (28, 136)])
    hood = ellipse(80, 50, 30, 30)
    canvas.bold(body | hood, lit(colour, 80, 84, 56))
    # The folds and the dark opening of the hood.
    for x0, x1 in ((66, 52), (94, 108)):
        canvas.fill(segment(x0, 74, x1, 126, 4), shade(colour, -0.45))
    canvas.fill(ellipse(80, 54, 17, 20), (20, 16, 32))
    canvas.fill(circle(73, 56, 3), (255, 230, 120))
    canvas.fill(circle(87, 56, 3), (255, 230, 120))
    canvas.bold(circle(80, 82, 8), GOLD, outline=3)


def boots(canvas, colour, name):
    boot = polygon([(56, 24), (96, 24), (96, 92), (126, 104), (134, 116), (134, 132), (52, 132), (52, 92)])
    canvas.bold(boot, lit(colour, 90, 80, 56))
    canvas.fill(box(50, 22, 98, 38, 4), shade(colour, -0.35))
    canvas.fill(box(50, 22, 98, 38, 4).ring(3), OUTLINE)
    canvas.fill(box(52, 124, 134, 132, 2), shade(colour, -0.55))
    for y in (56, 70, 84):
        canvas.fill(segment(62, y, 86, y, 5), shade(colour, -0.45))
    if "风" in name:
        # Wind streaks trailing the heel.
        for y, x0 in ((52, 14), (76, 8), (100, 18)):
            canvas.bold(segment(x0, y, x0 + 26, y, 6), (235, 255, 250), outline=3)


def helmet(canvas, colour, name):
    dome = circle(80, 78, 50) & box(20, 20, 140, 86)
    guards = polygon([(30, 78), (60, 78), (60, 130), (38, 122)]) | polygon([(130, 78), (100, 78), (100, 130),
                                                                            (122, 122)])
    canvas.bold(dome | guards, lit(colour, 80, 80, 52))
    canvas.fill(box(46, 82, 114, 94, 4), (20, 16, 32))
    canvas.fill(segment(80, 30, 80, 76, 6), shade(colour, -0.4))
    canvas.bold(polygon([(74, 28), (80, 10), (86, 28)]), GOLD, outline=3)


def gloves(canvas, colour, name):
    fingers = [segment(x, 34 + abs(x - 84) * 0.3, x, 78, 16) for x in (60, 76, 92, 108)]
    palm = box(50, 66, 116, 118, 14)
    thumb = segment(50, 96, 30, 72, 16)
    hand = palm | thumb
    for f in fingers:
        hand = hand | f
    canvas.bold(hand, lit(colour, 80, 76, 50))
    canvas.bold(box(52, 112, 114, 138, 4), shade(colour, -0.35), outline=4)
    canvas.fill(box(60, 122, 106, 128, 2), GOLD)


def shield(canvas, colour, name):
    outline = polygon([(30, 26), (130, 26), (128, 76), (112, 112), (80, 138), (48, 112), (32, 76)])
    canvas.bold(outline, lit(colour, 80, 80, 56))
    canvas.fill(segment(80, 36, 80, 124, 10), shade(colour, 0.45))
    canvas.fill(segment(42, 62, 118, 62, 10), shade(colour, 0.45))
    canvas.bold(circle(80, 62, 12), GOLD, outline=3)


def amulet(canvas, colour, name):
    canvas.fill(circle(80, 56, 40).ring(6) & box(30, 10, 130, 70), mix(GOLD, (120, 90, 30), 0.3))
    gem = polygon([(80, 60), (112, 88), (80, 138), (48, 88)])
    canvas.bold(gem, lit(colour, 80, 96, 40))
    canvas.fill(polygon([(80, 66), (100, 88), (80, 88)]), shade(colour, 0.5))
    canvas.bold(star(80, 88, 10, 4, 4), (255, 255, 255), outline=2)


# ---- Emblems: a mark in a round badge at the lower right ----

def flame():
    return union(polygon([(0, 14), (-11, 2), (-6, -6), (-3, 0), (0, -16), (5, -4), (9, -8), (11, 3)]))


def star_mark():
    return star(0, 0, 15, 6)


def drop():
    return circle(0, 4, 10) | polygon([(-9, 0), (0, -16), (9, 0)])


def feather():
    return polygon([(-12, 14), (-2, -2), (12, -15), (6, 2)]) | segment(-14, 16, -4, 6, 3)


def crosshair():
    return union(circle(0, 0, 11).ring(4), segment(0, -16, 0, -6, 4), segment(0, 6, 0, 16, 4),
                 segment(-16, 0, -6, 0, 4), segment(6, 0, 16, 0, 4))


def cross():
    return box(-4, -14, 4, 14, 2) | box(-14, -4, 14, 4, 2)


def crown():
    return polygon([(-14, 10), (-14, -8), (-7, 0), (0, -12), (7, 0), (14, -8), (14, 10)])


def rune():
    return circle(0, 0, 12).ring(4) | star(0, 0, 8, 3, 4)


def sun():
    rays = [segment(0, 0, dx, dy, 4) for dx, dy in ((0, -15), (11, -11), (15, 0), (-11, -11), (-15, 0))]
    return union(circle(0, 0, 8), *rays)


def chevrons_up():
    return polyline([(-11, 2), (0, -9), (11, 2)], 5) | polyline([(-11, 12), (0, 1), (11, 12)], 5)


def bricks():
    return union(box(-14, -12, -1, -2, 1), box(1, -12, 14, -2, 1), box(-14, 2, -7, 12, 1), box(-5, 2, 7, 12, 1),
                 box(9, 2, 14, 12, 1))


def bolt():
    return polygon([(3, -16), (-9, 2), (-1, 2), (-4, 16), (9, -3), (1, -3)])


def swirl():
    return circle(0, 0, 12).ring(4) - box(-16, -2, 0, 16) | circle(0, 0, 5)


def boulder():
    return polygon([(-14, 8), (-10, -6), (-2, -12), (10, -8), (14, 4), (6, 12), (-8, 13)])


EMBLEMS = [
    ("狂", flame, (255, 150, 60)), ("磐石", boulder, (200, 200, 210)), ("奥术", rune, (160, 200, 255)),
    ("瞬影", swirl, (200, 170, 255)), ("星辉", star_mark, (255, 230, 120)), ("泉", drop, (140, 220, 255)),
    ("灵巧", feather, (235, 235, 220)), ("猎手", crosshair, (255, 120, 90)), ("守护", cross, (255, 255, 255)),
    ("统御", crown, (255, 215, 90)), ("咏者", bolt, (255, 235, 120)), ("晨曦", sun, (255, 215, 110)),
    ("疾行", chevrons_up, (220, 255, 250)), ("坚壁", bricks, (225, 200, 170)),
]


def emblem(canvas, name):
    for word, mark, colour in EMBLEMS:
        if word in name:
            canvas.bold(circle(128, 128, 24), (38, 40, 56), outline=4)
            shape = mark().moved(128, 128)
            canvas.fill(shape.grow(3), OUTLINE)
            canvas.fill(shape, colour)
            return


DRAW = {"chest": chest, "cloak": cloak, "boots": boots, "helmet": helmet, "gloves": gloves,
        "shield": shield, "amulet": amulet}


def armor_names(package_root):
    names = []
    for path in sorted(glob.glob(os.path.join(package_root, "items", "armor", "*.json"))):
        with open(path, encoding="utf-8") as f:
            record = json.load(f)
        name = record.get("m_name")
        if record.get("$type") == "Data_Armor" and isinstance(name, str) and name and name not in names:
            names.append(name)
    return names


def sprites(package_root):
    out = []
    for name in armor_names(package_root):
        draw = DRAW[kind_of(name)]
        colour = colour_of(name)
        out.append((name, CELL, CELL, lambda canvas, d=draw, c=colour, n=name: (d(canvas, c, n), emblem(canvas, n)),
                    None))
    return out
