#!/usr/bin/env python3
"""Draws the aim indicators' pictures and writes their templates into the package "Default".

The four indicators the skill buttons show while the player aims (range circle, sector, rectangle and
direction arrow) are drawn here from scratch in one atlas, and their templates laid out for the world
canvas (one unit is one body diameter; the code sizes them). Run it from anywhere; it writes into
assets/Default/ next to this repository's tools folder:

    atlas/indicator_atlas.png              the atlas picture, one 256-pixel-high cell per picture
    atlas/Atlas_Indicator.json             the atlas: the cells by name (the frame with its slice border)
    ui/Indicator_Range.json                the range circle (drawn beneath the other indicators)
    ui/Indicator_Sector.json               the sector: a disc cut by the "UI/Sector" shader to "_Angle"
                                           degrees, with its edge lines "Line1" and "Line2"
    ui/Indicator_Rectangle.json            the box, from the caster along the aim (pivot at its bottom)
    ui/Indicator_Direct.json               the arrow, from the caster along the aim (pivot at its bottom)

With --preview DIR it also writes one preview template per indicator into DIR (outside the package): the
indicator at a readable scale over a battlefield-coloured ground with a caster, for
tools/template-render. The drawing helpers are the actor generator's; only the Python standard library is
used.
"""

import importlib.util
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "assets", "Default")
ATLAS_LOCATION = "Atlas_Indicator"
CELL = 256

_spec = importlib.util.spec_from_file_location(
    "make_actor_assets", os.path.join(HERE, "..", "actor-assets", "make_actor_assets.py"))
actor_assets = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(actor_assets)
write_png, coverage, blend, write_json = (actor_assets.write_png, actor_assets.coverage,
                                          actor_assets.blend, actor_assets.write_json)

# A pale sky blue reads on grass, sand and stone alike; the area shapes are a little warmer so the
# player can tell "where it can reach" from "what it will hit".
RANGE = (170, 215, 255)
AREA = (255, 226, 150)
EDGE = (255, 255, 255)


# ---- Pictures (each a function of the pixel centre giving (colour, alpha)) ------------------------

def range_circle(x, y, w, h):
    c, r = w / 2, w / 2 - 2
    d = math.hypot(x - c, y - c) - r
    rim = coverage(abs(d + 3) - 2)  # a crisp ring just inside the edge
    glow = max(0.0, 1 - abs(d + 3) / 14) ** 2 * 0.3 if d < 0 else 0.0
    fill = 0.10 * coverage(d)
    return RANGE, max(rim * 0.95, glow, fill)


def sector_disc(x, y, w, h):
    c, r = w / 2, w / 2 - 2
    dist = math.hypot(x - c, y - c)
    d = dist - r
    inside = coverage(d)
    # Denser toward the rim, so the reach is clear; a thin bright rim at the edge.
    fill = (0.16 + 0.30 * (dist / r) ** 3) * inside
    rim = coverage(abs(d + 3) - 2.5)
    return AREA, max(fill, rim * 0.95)


def line(x, y, w, h):
    # Stretched along its length by the code; across it a soft-edged bar.
    d = abs(y - h / 2) - h * 0.28
    return EDGE, 0.95 * coverage(d, soft=h * 0.12)


def frame(x, y, w, h):
    border = 48
    inset = min(x, y, w - x, h - y)
    edge = coverage(abs(inset - 14) - 9)
    fill = 0.22 if inset > 14 else 0.0
    glow = max(0.0, 1 - (inset - 14) / 34) ** 2 * 0.25 if border > inset > 14 else 0.0
    return AREA, max(edge * 0.95, fill + glow)


def shaft(x, y, w, h):
    # A band across the middle of the width; its length is stretched by the code. It is strongest at the
    # far end (the top) and fades toward the caster.
    d = abs(x - w / 2) - w * 0.16
    along = 0.35 + 0.55 * (y / h)
    return RANGE, along * coverage(d, soft=3)


def arrow_head(x, y, w, h):
    tip = (w / 2, h - 10)
    left, right = (20, 60), (w - 20, 60)
    d = actor_assets.triangle(x, y, left, tip, right)
    body = coverage(d)
    outline = coverage(abs(d + 4) - 3)
    return RANGE, max(body * 0.8, outline)


# name, width, picture, slice border [l, b, r, t]
PICTURES = [
    ("Indicator_Range", 256, range_circle, None),
    ("Indicator_Sector", 256, sector_disc, None),
    ("Indicator_Line", 64, line, None),
    ("Indicator_Frame", 256, frame, [48, 48, 48, 48]),
    ("Indicator_Shaft", 128, shaft, None),
    ("Indicator_Head", 256, arrow_head, None),
]


def draw(picture, w, h):
    rows = []
    for py in range(h):
        row = []
        y = h - 1 - py + 0.5  # picture y grows upward, PNG rows go down
        for px in range(w):
            colour, alpha = picture(px + 0.5, y, w, h)
            r, g, b, a = blend((0, 0, 0, 0), colour, max(0.0, min(1.0, alpha)))
            row += [int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))]
        rows.append(row)
    return rows


def write_atlas():
    width = sum(w for _, w, _, _ in PICTURES)
    rows = [[] for _ in range(CELL)]
    sprites = []
    x = 0
    for name, w, picture, border in PICTURES:
        cell = draw(picture, w, CELL)
        for i in range(CELL):
            rows[i] += cell[i]
        entry = {"name": name, "rect": [x, 0, w, CELL]}
        if border:
            entry["border"] = border
        sprites.append(entry)
        x += w
    write_png(os.path.join(ROOT, "atlas", "indicator_atlas.png"), width, CELL, rows)
    write_json(os.path.join(ROOT, "atlas", ATLAS_LOCATION + ".json"),
               {"texture": "indicator_atlas.png", "sprites": sprites})


# ---- Templates -----------------------------------------------------------------------------------------

def rect(size, pivot=(0.5, 0.5), anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), position=(0, 0), rotation=None):
    out = {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
           "anchoredPosition": list(position), "sizeDelta": list(size)}
    if rotation is not None:
        out["rotation"] = rotation
    return out


def image(sprite, **fields):
    out = {"type": "Image", "color": [1, 1, 1, 1], "raycastTarget": False,
           "sprite": {"atlas": ATLAS_LOCATION, "sprite": sprite}}
    out.update(fields)
    return out


def group():
    # Shown and hidden by its alpha; never in the way of a finger.
    return {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False, "interactable": False}


def indicator_range():
    return {"name": "Indicator_Range", "rect": rect([1, 1]),
            "components": [group(), image("Indicator_Range")]}


def edge_line(name):
    # From the sector's centre outward along its right vector; the code sets its length and turn.
    return {"name": name, "rect": rect([0.5, 0.02], pivot=(0, 0.5)), "components": [image("Indicator_Line")]}


def indicator_sector():
    return {"name": "Indicator_Sector", "rect": rect([1, 1]),
            "components": [group(),
                           image("Indicator_Sector",
                                 material={"shader": "UI/Sector", "floats": {"_Angle": 360}})],
            "children": [edge_line("Line1"), edge_line("Line2")]}


def indicator_rectangle():
    return {"name": "Indicator_Rectangle", "rect": rect([1, 1], pivot=(0.5, 0)),
            "components": [group(), image("Indicator_Frame", imageType="Sliced", pixelsPerUnitMultiplier=400)]}


def indicator_direct():
    # The head keeps its own length at the far end (a little wider than the aim's width), however long
    # the shaft is stretched.
    head = {"name": "Head", "rect": rect([0.4, 1], pivot=(0.5, 1), anchor_min=(0, 1), anchor_max=(1, 1)),
            "components": [image("Indicator_Head")]}
    # The shaft ends under the head, so it never shows beyond the tip.
    shaft_child = {"name": "Shaft", "rect": rect([0, -0.7], pivot=(0.5, 0), anchor_min=(0, 0), anchor_max=(1, 1)),
                   "components": [image("Indicator_Shaft")]}
    return {"name": "Indicator_Direct", "rect": rect([1, 1], pivot=(0.5, 0)),
            "components": [group()], "children": [shaft_child, head]}


TEMPLATES = [indicator_range, indicator_sector, indicator_rectangle, indicator_direct]


def write_templates():
    for make in TEMPLATES:
        template = make()
        write_json(os.path.join(ROOT, "ui", template["name"] + ".json"), template)


# ---- Previews (outside the package) ---------------------------------------------------------------

def shown(template, size=None, rotation=None):
    """The template as it looks while aiming: visible, at a size in world units, turned toward the aim."""
    out = json.loads(json.dumps(template))
    out["components"][0]["alpha"] = 1
    if size is not None:
        out["rect"]["sizeDelta"] = list(size)
    if rotation is not None:
        out["rect"]["rotation"] = rotation
    return out


def preview(indicator, scale=110):
    caster = {"name": "Caster", "rect": rect([1, 1]),
              "components": [{"type": "Image", "color": [0.27, 0.55, 0.92, 1], "raycastTarget": False,
                              "sprite": "Circle"}]}
    field = {"name": "Field", "rect": rect([0, 0], anchor_min=(0, 0), anchor_max=(1, 1)),
             "components": [{"type": "Image", "color": [0.23, 0.36, 0.2, 1], "raycastTarget": False}]}
    world = {"name": "World", "rect": dict(rect([1, 1]), scale=[scale, scale, 1]),
             "children": [range_shown(), indicator, caster]}
    return {"name": "Preview", "rect": rect([0, 0], anchor_min=(0, 0), anchor_max=(1, 1)),
            "children": [field, world]}


def range_shown():
    # Body radius 0.5 + range 3.5: the circle the area shapes are shown inside.
    return shown(indicator_range(), size=[8, 8])


def write_previews(folder):
    os.makedirs(folder, exist_ok=True)
    sector = shown(indicator_sector(), size=[7, 7])
    # As the code shows a 90-degree sector of radius 3.5 aimed up: the angle on the material, each edge
    # line sized (radius, 0.04 x radius) and turned to up -/+ 45 degrees.
    sector["components"][1]["material"]["floats"]["_Angle"] = 90
    for child, turn in zip(sector["children"], (45, 135)):
        child["rect"]["sizeDelta"] = [3.5, 0.14]
        child["rect"]["rotation"] = turn
    previews = {
        "range": {"name": "Empty", "rect": rect([0, 0])},
        "sector": sector,
        "rectangle": shown(indicator_rectangle(), size=[1.2, 4], rotation=-30),
        "direct": shown(indicator_direct(), size=[1, 4], rotation=30),
    }
    for name, indicator in previews.items():
        write_json(os.path.join(folder, "preview_" + name + ".json"), preview(indicator))


if __name__ == "__main__":
    write_atlas()
    write_templates()
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        write_previews(sys.argv[2])
