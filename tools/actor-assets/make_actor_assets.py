#!/usr/bin/env python3
"""Draws the battle scene's character atlas and writes the actor body templates of the package "Default".

The pictures are made by us from scratch: each unit is a round token (a shaded disc with a rim) with a few
simple marks (eyes, horns, a bow, cracks, flames, ears) in its own colours. Run it from anywhere; it writes
into assets/Default/ next to this repository's tools folder:

    atlas/actor_atlas.png                  the atlas picture, one 128 x 128 cell per unit
    atlas/Atlas_BattleScene_Actor.json     the atlas (战斗场景_角色): the cells by the units' names
    ui/Controller_LocalPlayer.json         the body templates, one per kind of unit, with the fixed child
    ui/Controller_Monster.json             names the body looks up (the monster's has the elite icon)
    ui/Controller_Boss.json
    ui/Controller_Summoned.json
    ui/CircleTrigger2D.json                the pooled circle trigger

A body is laid out for a diameter of 1 (the unit scales it by twice its radius). Only the Python standard
library is used.
"""

import json
import math
import os
import re
import struct
import zlib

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
    ("骷髅王", (235, 230, 210), (150, 110, 30), "lava"),
    ("远古树妖", (80, 120, 50), (50, 35, 20), "golem"),
]


# ---- Pictures ---------------------------------------------------------------------------------------

def write_png(path, width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png)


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
    return out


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


def write_atlas():
    columns = 3
    lines = (len(UNITS) + columns - 1) // columns
    width, height = columns * CELL, lines * CELL
    canvas = [[0] * (width * 4) for _ in range(height)]
    sprites = []
    for index, (name, colour, rim, kind) in enumerate(UNITS):
        cx, cy = (index % columns) * CELL, (index // columns) * CELL
        cell = draw_cell(colour, rim, kind)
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
        {"name": "Panel_BodyRotate", "rect": rect((1, 1))},
        {"name": "Panel_Control", "rect": rect((0.3, 0.3), (0, 1.0)),
         "components": [image((0, 0, 0, 0.55), disc, imageType="Filled", fillMethod="Radial360", fillAmount=0),
                        group(0)],
         "children": [{"name": "Panel_Main", "rect": rect((0.3, 0.3))},
                      {"name": "Panel_Others", "rect": rect((0.6, 0.2), (0.45, 0))}]},
    ]
    return {"name": "Body", "rect": rect((1, 1)),
            "components": [group(1), {"type": "CircleCollider2D", "radius": 0.5, "isTrigger": True},
                           {"type": "ActorBody", "m_owner": ""}],
            "children": children}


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
