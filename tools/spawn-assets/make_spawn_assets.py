#!/usr/bin/env python3
"""Draws the spawn and summon animations' pictures and writes their templates into the package "Default".

The spawn service shows "刷怪动画" where a monster or the boss is about to come and "召唤" where a summoned
unit appears; both go under the world canvas's particle panel, scaled by the unit's body radius, so one
template unit is one body radius and the picture covers the body's diameter (2 units). Run it from
anywhere; it writes into assets/Default/ next to this repository's tools folder:

    textures/spawn_portal.png      a red-orange ring with a soft glow and four marks (the coming monster)
    textures/summon_circle.png     a blue-violet ring with an inner circle and six runes (a summon)
    ui/刷怪动画.json               the spawn animation's template (texture "Spawn_Portal")
    ui/召唤.json                   the summon animation's template (texture "Summon_Circle")

The drawing helpers are the actor generator's; only the Python standard library is used.
"""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "assets", "Default")
SIZE = 128

_spec = importlib.util.spec_from_file_location(
    "make_actor_assets", os.path.join(HERE, "..", "actor-assets", "make_actor_assets.py"))
actor_assets = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(actor_assets)
write_png, coverage, blend, write_json = (actor_assets.write_png, actor_assets.coverage,
                                          actor_assets.blend, actor_assets.write_json)


def ring(px, py, c, r, width):
    return abs(math.hypot(px - c, py - c) - r) - width


def draw(colour, glow, marks, inner):
    """One square picture: a glow disc, the ring, an optional inner ring and `marks` dots on a circle."""
    c = SIZE / 2
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            px, py = x + 0.5, y + 0.5
            d = math.hypot(px - c, py - c)
            pixel = (0, 0, 0, 0)
            # A soft glow fading outwards from the middle to the ring.
            pixel = blend(pixel, glow, max(0.0, 0.45 * (1 - d / (c - 4))))
            pixel = blend(pixel, colour, coverage(ring(px, py, c, c - 8, 3)))
            if inner:
                pixel = blend(pixel, colour, 0.8 * coverage(ring(px, py, c, c * 0.55, 1.5)))
            for k in range(marks):
                a = 2 * math.pi * k / marks
                mx, my = c + math.cos(a) * (c - 8), c + math.sin(a) * (c - 8)
                pixel = blend(pixel, (255, 255, 255), coverage(math.hypot(px - mx, py - my) - 5))
            row.extend(round(v) if i < 3 else round(v * 255) for i, v in enumerate(pixel))
        rows.append(row)
    return rows


def template(name, texture):
    centred = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
               "anchoredPosition": [0, 0], "sizeDelta": [2, 2]}
    return {
        "name": name,
        "rect": centred,
        "components": [{"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": False, "interactable": False}],
        "children": [{
            "name": "Image_Main",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                     "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
            "components": [{"type": "Image", "color": [1, 1, 1, 1], "raycastTarget": False,
                            "sprite": texture}],
        }],
    }


def main():
    write_png(os.path.join(ROOT, "textures", "spawn_portal.png"), SIZE, SIZE,
              draw((235, 80, 40), (255, 140, 60), 4, False))
    write_png(os.path.join(ROOT, "textures", "summon_circle.png"), SIZE, SIZE,
              draw((120, 110, 255), (150, 190, 255), 6, True))
    write_json(os.path.join(ROOT, "ui", "刷怪动画.json"), template("刷怪动画", "Spawn_Portal"))
    write_json(os.path.join(ROOT, "ui", "召唤.json"), template("召唤", "Summon_Circle"))


if __name__ == "__main__":
    main()
