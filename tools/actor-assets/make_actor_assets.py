#!/usr/bin/env python3
"""Draws the battle scene's character atlas and writes the actor body templates of the package "Default".

The pictures are made by us from scratch: each unit is a round token (a shaded disc with a rim) with a few
simple marks (eyes, horns, a bow, cracks, flames, ears) in its own colours. Run it from anywhere; it writes
into assets/Default/ next to this repository's tools folder:

    atlas/actor_atlas.png                  the atlas picture, one 128 x 128 cell per unit, then one per
                                           protective keyword (屏障, 净化, 抵御: the icons circling a body)
    atlas/Atlas_BattleScene_Actor.json     the atlas (战斗场景_角色): the cells by the units' and keywords' names
    ui/Controller_LocalPlayer.json         the body templates, one per kind of unit, with the fixed child
    ui/Controller_Monster.json             names the body looks up (the monster's has the elite icon)
    ui/Controller_Boss.json
    ui/Controller_Summoned.json
    ui/StateItem_Control.json              the icons on a body: a control icon (the main one under the
    ui/StateItem_BodyRotate.json           control panel's ring, the others in its row) and a protective one
    ui/CircleTrigger2D.json                the pooled circle trigger

A body is laid out for a diameter of 1 (the unit scales it by twice its radius), and so are the icons on
it; texts on a body are laid out in points and scaled down by TEXT_SCALE. From the top down a body shows
the control panel (the main control's time, its icon in the ring, the row of the others to its right), the
health number and bar, the head with the protective icons circling it (drawn under the bar) and the chant
bar. Only the Python standard library is used.
"""

import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "kit"))
import assetkit  # noqa: E402  (the shared PNG and WAV writers)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Default")
CELL = 128
ATLAS_LOCATION = "Atlas_BattleScene_Actor"

# name, body colour, rim colour, marks
UNITS = [
    ("本地玩家", (70, 140, 235), (230, 240, 255), "hero"),
    ("绿史莱姆", (90, 200, 90), (30, 90, 30), "slime"),
    ("骷髅弓手", (225, 220, 200), (90, 80, 70), "archer"),
    ("石像守卫", (140, 140, 150), (60, 60, 70), "golem"),
    ("熔岩巨像", (200, 70, 30), (255, 190, 60), "lava"),
    ("灵狼", (150, 170, 220), (40, 50, 90), "wolf"),
    # the spawn rules' fixture kinds: a second melee monster and a support monster
    ("毒刺史莱姆", (170, 90, 210), (70, 30, 90), "slime"),
    ("树精祭司", (120, 170, 80), (70, 50, 30), "golem"),
    # the bestiary (make_bestiary.py): a charger, an exploder, a summoner, a caster, a servant, two bosses
    ("野猪冲锋者", (150, 100, 60), (70, 40, 20), "wolf"),
    ("爆裂蘑菇", (220, 60, 60), (255, 230, 200), "slime"),
    ("骨灵召唤师", (110, 90, 150), (230, 220, 255), "archer"),
    ("火焰术士", (240, 130, 40), (120, 30, 10), "lava"),
    ("骷髅仆从", (200, 200, 185), (80, 80, 80), "archer"),
    ("骷髅王", (235, 230, 210), (150, 110, 30), "king"),
    ("远古树妖", (80, 120, 50), (50, 35, 20), "treant"),
    # a kiter, a protector, an ambusher, a slower; the venom queen's brood; three more bosses
    ("风行游侠", (80, 150, 95), (25, 60, 35), "ranger"),
    ("铁壁盾卫", (120, 130, 160), (40, 45, 60), "shield"),
    ("暗影刺客", (70, 45, 95), (20, 10, 30), "shadow"),
    ("冰霜巫师", (150, 200, 240), (40, 80, 130), "frost"),
    ("小蜘蛛", (90, 120, 60), (30, 40, 20), "spider"),
    ("冰霜女王", (175, 225, 250), (60, 120, 190), "queen"),
    ("深渊魔王", (110, 25, 35), (255, 120, 40), "demon"),
    ("剧毒蛛后", (60, 95, 45), (170, 230, 60), "spider_queen"),
]

# The protective keywords' icons: name, colour, symbol.
KEYWORDS = [
    ("屏障", (90, 170, 255), "barrier"),
    ("净化", (150, 240, 255), "purify"),
    ("抵御", (190, 200, 220), "resist"),
]

# Points to body units for texts on a body.
TEXT_SCALE = 0.004
# The icons on a body, in body units: a control icon, the ring around the main one, a protective icon.
CONTROL_ICON = 0.38
CONTROL_RING = 0.5
ROTATE_ICON = 0.3


# ---- Pictures ---------------------------------------------------------------------------------------

write_png = assetkit.write_png


def coverage(d, soft=1.2):
    """Anti-aliased coverage of a shape from a signed distance (negative inside), in pixels."""
    return max(0.0, min(1.0, 0.5 - d / soft))


def circle(px, py, cx, cy, r):
    return math.hypot(px - cx, py - cy) - r


def segment(px, py, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy)) - width


def triangle(px, py, a, b, c):
    """Signed distance to a triangle (negative inside)."""
    def side(p0, p1):
        return (px - p0[0]) * (p1[1] - p0[1]) - (py - p0[1]) * (p1[0] - p0[0])

    edges = [(a, b), (b, c), (c, a)]
    outline = min(segment(px, py, p0[0], p0[1], p1[0], p1[1], 0) for p0, p1 in edges)
    sides = [side(p0, p1) for p0, p1 in edges]
    inside = all(v <= 0 for v in sides) or all(v >= 0 for v in sides)
    return -outline if inside else outline


def blend(dst, colour, alpha):
    if alpha <= 0:
        return dst
    r, g, b, a = dst
    out_a = alpha + a * (1 - alpha)
    if out_a <= 0:
        return (0, 0, 0, 0)
    mix = lambda s, d: (s * alpha + d * a * (1 - alpha)) / out_a
    return (mix(colour[0], r), mix(colour[1], g), mix(colour[2], b), out_a)


def marks(kind, x, y, c):
    """The unit's own marks: a list of (signed distance, colour)."""
    dark = (25, 25, 35)
    out = []
    if kind == "hero":
        out += [(circle(x, y, c - 16, c - 6, 7), dark), (circle(x, y, c + 16, c - 6, 7), dark)]
        out += [(segment(x, y, c - 30, c + 34, c + 30, c + 34, 5), (255, 215, 80))]
    elif kind == "slime":
        out += [(circle(x, y, c - 15, c, 9), (255, 255, 255)), (circle(x, y, c + 15, c, 9), (255, 255, 255))]
        out += [(circle(x, y, c - 13, c + 2, 4), dark), (circle(x, y, c + 17, c + 2, 4), dark)]
        out += [(segment(x, y, c - 12, c + 22, c + 12, c + 22, 3), dark)]
    elif kind == "archer":
        out += [(circle(x, y, c - 14, c - 4, 8), dark), (circle(x, y, c + 14, c - 4, 8), dark)]
        out += [(abs(circle(x, y, c + 36, c, 34)) - 3, (120, 80, 40))]
        out += [(segment(x, y, c + 2, c - 34, c + 2, c + 34, 1.5), (200, 200, 200))]
    elif kind == "golem":
        out += [(segment(x, y, c - 22, c - 8, c - 8, c - 8, 4), (120, 220, 255)),
                (segment(x, y, c + 8, c - 8, c + 22, c - 8, 4), (120, 220, 255))]
        out += [(segment(x, y, c - 30, c + 14, c - 8, c + 30, 2), dark),
                (segment(x, y, c + 12, c + 10, c + 28, c + 28, 2), dark)]
    elif kind == "lava":
        out += [(triangle(x, y, (c - 30, c - 20), (c - 18, c - 52), (c - 8, c - 22)), (255, 220, 90)),
                (triangle(x, y, (c + 8, c - 22), (c + 18, c - 52), (c + 30, c - 20)), (255, 220, 90))]
        out += [(circle(x, y, c - 15, c, 8), (255, 240, 150)), (circle(x, y, c + 15, c, 8), (255, 240, 150))]
        out += [(segment(x, y, c - 20, c + 26, c + 20, c + 26, 4), (60, 10, 0))]
    elif kind == "wolf":
        out += [(triangle(x, y, (c - 36, c - 20), (c - 30, c - 56), (c - 12, c - 34)), (200, 215, 250)),
                (triangle(x, y, (c + 12, c - 34), (c + 30, c - 56), (c + 36, c - 20)), (200, 215, 250))]
        out += [(circle(x, y, c - 14, c - 4, 6), (240, 250, 120)), (circle(x, y, c + 14, c - 4, 6), (240, 250, 120))]
        out += [(circle(x, y, c, c + 16, 6), dark)]
    elif kind == "king":
        gold = (240, 200, 60)
        out += [(triangle(x, y, (c - 34, c - 26), (c - 30, c - 52), (c - 16, c - 30)), gold),
                (triangle(x, y, (c - 12, c - 30), (c, c - 56), (c + 12, c - 30)), gold),
                (triangle(x, y, (c + 16, c - 30), (c + 30, c - 52), (c + 34, c - 26)), gold),
                (segment(x, y, c - 34, c - 26, c + 34, c - 26, 4), gold)]
        out += [(circle(x, y, c - 15, c - 2, 10), dark), (circle(x, y, c + 15, c - 2, 10), dark)]
        out += [(circle(x, y, c - 15, c - 2, 3.5), (255, 60, 40)), (circle(x, y, c + 15, c - 2, 3.5), (255, 60, 40))]
        out += [(triangle(x, y, (c - 5, c + 14), (c + 5, c + 14), (c, c + 6)), dark)]
        for k in range(-2, 3):
            out += [(segment(x, y, c + 7 * k, c + 22, c + 7 * k, c + 30, 1.8), dark)]
    elif kind == "treant":
        bark = (45, 30, 15)
        for side in (-1, 1):
            out += [(segment(x, y, c + side * 20, c - 30, c + side * 34, c - 52, 4), bark),
                    (segment(x, y, c + side * 28, c - 42, c + side * 42, c - 40, 3), bark)]
        out += [(circle(x, y, c - 38, c - 44, 7), (120, 200, 70)), (circle(x, y, c + 38, c - 44, 7), (120, 200, 70))]
        out += [(circle(x, y, c - 15, c - 4, 7), (230, 240, 110)), (circle(x, y, c + 15, c - 4, 7), (230, 240, 110))]
        out += [(segment(x, y, c - 18, c + 22, c + 18, c + 18, 3.5), bark)]
        out += [(segment(x, y, c - 36, c + 4, c - 28, c + 34, 2), bark),
                (segment(x, y, c + 30, c + 6, c + 36, c + 30, 2), bark)]
    elif kind == "ranger":
        hood = (35, 75, 45)
        out += [(triangle(x, y, (c - 44, c - 6), (c, c - 60), (c + 44, c - 6)), hood)]
        out += [(segment(x, y, c - 22, c - 2, c - 8, c + 2, 3.5), (230, 255, 200)),
                (segment(x, y, c + 8, c + 2, c + 22, c - 2, 3.5), (230, 255, 200))]
        out += [(segment(x, y, c + 26, c - 40, c + 44, c - 54, 2.5), (230, 220, 120))]
        out += [(segment(x, y, c - 10, c + 22, c + 10, c + 22, 2.5), dark)]
    elif kind == "shield":
        steel, rim_gold = (200, 205, 220), (230, 190, 70)
        out += [(circle(x, y, c - 14, c - 26, 5), (255, 240, 180)), (circle(x, y, c + 14, c - 26, 5), (255, 240, 180))]
        out += [(segment(x, y, c - 30, c - 34, c + 30, c - 34, 3), dark)]
        shield = [(c - 28, c - 12), (c + 28, c - 12), (c + 24, c + 22), (c, c + 46), (c - 24, c + 22)]
        out += [(polygon_distance(x, y, shield) - 3, rim_gold), (polygon_distance(x, y, shield), steel)]
        out += [(segment(x, y, c, c - 6, c, c + 36, 3.5), rim_gold),
                (segment(x, y, c - 18, c + 8, c + 18, c + 8, 3.5), rim_gold)]
    elif kind == "shadow":
        out += [(triangle(x, y, (c - 30, c - 10), (c - 6, c - 2), (c - 28, c - 2)), (255, 50, 70)),
                (triangle(x, y, (c + 30, c - 10), (c + 6, c - 2), (c + 28, c - 2)), (255, 50, 70))]
        out += [(segment(x, y, c - 40, c + 16, c + 40, c + 16, 9), (25, 15, 35))]
        blade = abs(circle(x, y, c + 6, c + 4, 44)) - 2.5
        if x > c + 26 and y > c - 36:
            out += [(blade, (210, 200, 255))]
    elif kind == "frost":
        ice = (235, 250, 255)
        for k in range(3):
            a = math.pi * k / 3
            dx, dy = 14 * math.cos(a), 14 * math.sin(a)
            out += [(segment(x, y, c - dx, c - 30 - dy, c + dx, c - 30 + dy, 2.2), ice)]
        out += [(circle(x, y, c - 15, c, 7), (40, 90, 200)), (circle(x, y, c + 15, c, 7), (40, 90, 200))]
        out += [(circle(x, y, c - 13, c - 2, 2.5), ice), (circle(x, y, c + 17, c - 2, 2.5), ice)]
        out += [(segment(x, y, c - 10, c + 22, c + 10, c + 22, 2.5), (40, 70, 120))]
    elif kind in ("spider", "spider_queen"):
        leg = (25, 35, 15)
        for side in (-1, 1):
            for k in range(4):
                a = math.radians(-50 + 32 * k)
                out += [(segment(x, y, c + side * 10, c + 6, c + side * 54 * math.cos(a), c + 6 + 54 * math.sin(a),
                                 3), leg)]
        out += [(circle(x, y, c, c + 6, 24), tuple(v * 0.7 for v in (90, 120, 60)))]
        for ex, ey in ((-9, -4), (9, -4), (-4, -12), (4, -12)):
            out += [(circle(x, y, c + ex, c + ey, 3.5), (255, 50, 40))]
        if kind == "spider_queen":
            out += [(triangle(x, y, (c - 8, c + 10), (c + 8, c + 10), (c, c + 20)), (240, 60, 50)),
                    (triangle(x, y, (c - 8, c + 30), (c + 8, c + 30), (c, c + 20)), (240, 60, 50))]
            out += [(triangle(x, y, (c - 16, c - 22), (c - 10, c - 42), (c - 4, c - 22)), (200, 250, 90)),
                    (triangle(x, y, (c + 4, c - 22), (c + 10, c - 42), (c + 16, c - 22)), (200, 250, 90))]
    elif kind == "queen":
        crystal = (235, 250, 255)
        for k, h in zip(range(-2, 3), (34, 46, 56, 46, 34)):
            out += [(triangle(x, y, (c + 14 * k - 7, c - 24), (c + 14 * k, c - h), (c + 14 * k + 7, c - 24)), crystal)]
        out += [(segment(x, y, c - 36, c - 24, c + 36, c - 24, 3), (120, 190, 240))]
        out += [(circle(x, y, c - 15, c - 2, 7), (30, 80, 170)), (circle(x, y, c + 15, c - 2, 7), (30, 80, 170))]
        out += [(circle(x, y, c, c + 26, 5), crystal)]
    elif kind == "demon":
        horn = (60, 20, 15)
        for side in (-1, 1):
            out += [(triangle(x, y, (c + side * 14, c - 28), (c + side * 50, c - 58), (c + side * 30, c - 20)), horn)]
        out += [(triangle(x, y, (c - 30, c - 12), (c - 8, c - 2), (c - 26, c + 2)), (255, 200, 40)),
                (triangle(x, y, (c + 30, c - 12), (c + 8, c - 2), (c + 26, c + 2)), (255, 200, 40))]
        out += [(segment(x, y, c - 24, c + 20, c + 24, c + 20, 5), (30, 5, 5))]
        for k in (-12, 12):
            out += [(triangle(x, y, (c + k - 5, c + 16), (c + k + 5, c + 16), (c + k, c + 30)), (250, 240, 220))]
    return out


def polygon_distance(px, py, points):
    """Signed distance to a convex polygon given in order (negative inside)."""
    edges = list(zip(points, points[1:] + points[:1]))
    outline = min(segment(px, py, a[0], a[1], b[0], b[1], 0) for a, b in edges)
    sides = [(px - a[0]) * (b[1] - a[1]) - (py - a[1]) * (b[0] - a[0]) for a, b in edges]
    inside = all(v <= 0 for v in sides) or all(v >= 0 for v in sides)
    return -outline if inside else outline


def draw_cell(colour, rim, kind):
    c = CELL / 2
    rows = []
    for j in range(CELL):
        row = []
        for i in range(CELL):
            x, y = i + 0.5, j + 0.5
            px = (0.0, 0.0, 0.0, 0.0)
            body = circle(x, y, c, c, 56)
            # Shading: lighter towards the upper left.
            shade = 1.0 - 0.35 * max(0.0, min(1.0, (math.hypot(x - c + 18, y - c + 18)) / 80))
            px = blend(px, tuple(v * shade for v in colour), coverage(body))
            px = blend(px, rim, coverage(abs(body + 2.5) - 2.5))
            for distance, mark in marks(kind, x, y, c):
                if body < 0:
                    px = blend(px, mark, coverage(distance))
            row.extend([int(round(px[0])), int(round(px[1])), int(round(px[2])), int(round(px[3] * 255))])
        rows.append(row)
    return rows


def polygon(px, py, points):
    """Signed distance to a simple polygon (negative inside)."""
    outline = min(segment(px, py, a[0], a[1], b[0], b[1], 0)
                  for a, b in zip(points, points[1:] + points[:1]))
    inside = False
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        if (ay > py) != (by > py) and px < ax + (py - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return -outline if inside else outline


def keyword_symbol(kind, x, y, c):
    if kind == "barrier":
        hexagon = [(c + math.cos(a) * 34, c + math.sin(a) * 34) for a in (k * math.pi / 3 for k in range(6))]
        return abs(polygon(x, y, hexagon)) - 6
    if kind == "purify":
        star = [(c + math.cos(a) * (40 if k % 2 == 0 else 11), c + math.sin(a) * (40 if k % 2 == 0 else 11))
                for k, a in enumerate(-math.pi / 2 + k * math.pi / 4 for k in range(8))]
        return polygon(x, y, star)
    # resist: a shield, its point downwards (y grows downwards here)
    return polygon(x, y, [(c - 30, c - 36), (c + 30, c - 36), (c + 30, c + 2), (c, c + 40), (c - 30, c + 2)])


def draw_keyword_cell(colour, kind):
    """A bright ring around a dark disc tinted by the keyword's colour, with the keyword's symbol."""
    c = CELL / 2
    dark = (20, 24, 38)
    rows = []
    for j in range(CELL):
        row = []
        for i in range(CELL):
            x, y = i + 0.5, j + 0.5
            disc = circle(x, y, c, c, 60)
            tint = tuple(d + (v - d) * 0.3 for d, v in zip(dark, colour))
            px = blend((0.0, 0.0, 0.0, 0.0), tint, 0.9 * coverage(disc))
            px = blend(px, colour, coverage(abs(disc + 4) - 4))
            symbol = keyword_symbol(kind, x, y, c)
            px = blend(px, (0, 0, 0), 0.5 * coverage(symbol - 4))
            light = 1.0 - 0.4 * y / CELL
            px = blend(px, tuple(min(255.0, v + (255 - v) * 0.35 * light) for v in colour), coverage(symbol))
            row.extend([int(round(px[0])), int(round(px[1])), int(round(px[2])), int(round(px[3] * 255))])
        rows.append(row)
    return rows


def write_atlas():
    columns = 3
    cells = [(name, lambda u=(colour, rim, kind): draw_cell(*u)) for name, colour, rim, kind in UNITS]
    cells += [(name, lambda k=(colour, kind): draw_keyword_cell(*k)) for name, colour, kind in KEYWORDS]
    lines = (len(cells) + columns - 1) // columns
    width, height = columns * CELL, lines * CELL
    canvas = [[0] * (width * 4) for _ in range(height)]
    sprites = []
    for index, (name, draw) in enumerate(cells):
        cx, cy = (index % columns) * CELL, (index // columns) * CELL
        cell = draw()
        for j in range(CELL):
            canvas[cy + j][cx * 4:(cx + CELL) * 4] = cell[j]
        # Rects are in pixels from the top-left corner of the picture.
        sprites.append({"name": name, "rect": [cx, cy, CELL, CELL]})
    write_png(os.path.join(ROOT, "atlas", "actor_atlas.png"), width, height, canvas)
    atlas = {"texture": "actor_atlas.png", "sprites": sprites}
    write_json(os.path.join(ROOT, "atlas", ATLAS_LOCATION + ".json"), atlas)


# ---- Templates ---------------------------------------------------------------------------------------

def rect(size, position=(0, 0), anchor=(0.5, 0.5), scale=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
         "anchoredPosition": list(position), "sizeDelta": list(size)}
    if scale is not None:
        r["scale"] = list(scale)
    return r


def image(colour, sprite=None, **fields):
    component = {"type": "Image", "color": list(colour), "raycastTarget": False}
    if sprite is not None:
        component["sprite"] = sprite
    component.update(fields)
    return component


def group(alpha):
    return {"type": "CanvasGroup", "alpha": alpha, "blocksRaycasts": False, "interactable": False}


def body(head_sprite, elite):
    disc = "Circle"
    children = [
        {"name": "Image_Head", "rect": rect((0.92, 0.92)),
         "components": [image((1, 1, 1, 1), {"atlas": ATLAS_LOCATION, "sprite": head_sprite})]},
        {"name": "Image_吸血", "rect": rect((1, 1)),
         "components": [image((0.9, 0.1, 0.2, 0.45), disc), group(0)]},
        {"name": "Image_中毒", "rect": rect((1, 1)),
         "components": [image((0.3, 0.9, 0.2, 0.45), disc), group(0)]},
    ]
    if elite:
        children.append({"name": "Image_EliteIcon", "rect": rect((0.34, 0.34), (0.4, 0.4)),
                         "components": [image((1, 1, 1, 1)), group(0)]})
    children += [
        # The protective icons circle the head 0.65 from its centre, under the health bar and number.
        {"name": "Panel_BodyRotate", "rect": rect((1, 1))},
        {"name": "Image_HealthBack", "rect": rect((1.0, 0.1), (0, 0.64)),
         "components": [image((0.1, 0.1, 0.12, 0.8))]},
        {"name": "Image_Health", "rect": rect((1.0, 0.1), (0, 0.64)),
         "components": [image((0.07, 1, 0, 1), imageType="Filled", fillMethod="Horizontal", fillAmount=1)]},
        {"name": "Text_Health", "rect": rect((250, 40), (0, 0.8), scale=(0.004, 0.004, 1)),
         "components": [{"type": "Text", "text": "", "fontSize": 30, "alignment": "MiddleCenter",
                         "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow",
                         "raycastTarget": False, "color": [1, 1, 1, 1]}]},
        {"name": "Image_Chant", "rect": rect((1.0, 0.08), (0, -0.64)),
         "components": [image((0.1, 0.1, 0.12, 0.8)), group(0)],
         "children": [{"name": "Image_Fill", "rect": rect((1.0, 0.08)),
                       "components": [image((1, 0.85, 0.2, 1), imageType="Filled", fillMethod="Horizontal",
                                            fillAmount=0)]}]},
        # Above the health number: the main control's ring (its remaining time) around the main icon, the
        # others in a row to its right at 0.7 of its size.
        {"name": "Panel_Control", "rect": rect((CONTROL_RING, CONTROL_RING), (0, 1.16)),
         "components": [image((1, 0.8, 0.25, 0.95), disc, imageType="Filled", fillMethod="Radial360",
                              fillAmount=0),
                        group(0)],
         "children": [{"name": "Panel_Main", "rect": rect((CONTROL_ICON, CONTROL_ICON))},
                      {"name": "Panel_Others",
                       "rect": dict(rect((1.7, CONTROL_ICON), (CONTROL_RING / 2 + 0.03, 0), scale=(0.7, 0.7, 1)),
                                    pivot=[0, 0.5]),
                       "components": [{"type": "HorizontalLayoutGroup", "spacing": 0.04,
                                       "childAlignment": "MiddleLeft", "childControlWidth": False,
                                       "childControlHeight": False, "childForceExpandWidth": False,
                                       "childForceExpandHeight": False}]}]},
    ]
    return {"name": "Body", "rect": rect((1, 1)),
            "components": [group(1), {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": True},
                           {"type": "ActorBody", "m_owner": ""}],
            "children": children}


def control_icon():
    """A control icon: its picture, and its time above it (shown only while it is the main one)."""
    return {"name": "StateItem_Control", "rect": rect((CONTROL_ICON, CONTROL_ICON)),
            "components": [{"type": "StateItem_Control"}],
            "children": [
                {"name": "Image_Icon", "rect": rect((CONTROL_ICON, CONTROL_ICON)), "components": [image((1, 1, 1, 1))]},
                {"name": "Text_Time", "rect": rect((200, 56), (0, CONTROL_RING / 2 + 0.1),
                                                  scale=(TEXT_SCALE, TEXT_SCALE, 1)),
                 "components": [{"type": "Text", "text": "", "fontSize": 44, "alignment": "MiddleCenter",
                                 "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow",
                                 "raycastTarget": False, "color": [1, 0.9, 0.4, 1]}]},
            ]}


def rotate_icon():
    """A protective icon: the keyword's picture on the widget itself."""
    return {"name": "StateItem_BodyRotate", "rect": rect((ROTATE_ICON, ROTATE_ICON)),
            "components": [image((1, 1, 1, 1)), {"type": "StateItem_BodyRotate"}]}


def unit_template(kind, head_sprite, elite=False):
    # The root is the unit's object: its anchored position is the unit's place on the battlefield.
    return {"name": kind, "rect": rect((0, 0)),
            "components": [{"type": kind, "m_actorBody": "Body"}],
            "children": [body(head_sprite, elite)]}


def write_templates():
    ui = os.path.join(ROOT, "ui")
    write_json(os.path.join(ui, "Controller_LocalPlayer.json"), unit_template("Controller_LocalPlayer", "本地玩家"))
    write_json(os.path.join(ui, "Controller_Monster.json"), unit_template("Controller_Monster", "绿史莱姆", True))
    write_json(os.path.join(ui, "Controller_Boss.json"), unit_template("Controller_Boss", "熔岩巨像"))
    write_json(os.path.join(ui, "Controller_Summoned.json"), unit_template("Controller_Summoned", "灵狼"))
    write_json(os.path.join(ui, "StateItem_Control.json"), control_icon())
    write_json(os.path.join(ui, "StateItem_BodyRotate.json"), rotate_icon())
    trigger = {"name": "CircleTrigger2D", "rect": rect((0, 0)),
               "components": [{"type": "CircleCollider2D", "radius": 0.5, "isTrigger": True, "enabled": False},
                              {"type": "CircleTrigger2D"}]}
    write_json(os.path.join(ui, "CircleTrigger2D.json"), trigger)


SCALAR_LIST = re.compile(r"\[\s*([^\[\]{}]*?)\s*\]", re.S)


def write_json(path, value):
    """Indented JSON with lists of plain values kept on one line."""
    text = json.dumps(value, ensure_ascii=False, indent=2)
    text = SCALAR_LIST.sub(lambda m: "[" + ", ".join(part.strip() for part in m.group(1).split(",")) + "]"
                           if m.group(1).strip() else "[]", text)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text + "\n")


if __name__ == "__main__":
    write_atlas()
    write_templates()
