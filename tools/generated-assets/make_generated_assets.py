#!/usr/bin/env python3
"""Draws the pictures of the sample generated object and the grappling hooks and writes their templates into
the package "Default".

The pictures are made by us from scratch (a glowing orb, a hook head and a rope segment); the drawing
helpers are the actor assets' own (tools/actor-assets/make_actor_assets.py). Run it from anywhere; it
writes into assets/Default/ next to this repository's tools folder:

    textures/generated_orb.png    the orb, 128 x 128
    textures/generated_hook.png   the hook head, 64 x 64
    textures/generated_rope.png   the rope, 16 x 64
    ui/火球.json                   the custom object of the data named "火球" (the pool location is the name)
    ui/星辉飞弹.json, ui/寒冰结界.json  the player's objects of those names: the orb, tinted
    ui/红色抓钩.json               the red and purple grappling hooks
    ui/紫色抓钩.json

A custom object is laid out for its data's size (the object's rect takes the size, the picture stretches
over it); a hook's rope hangs from the hook's centre along its local -y axis and is one unit long at scale
1 (the hook stretches it to the rope's length). The manifest entries are added by hand. Only the Python
standard library is used.
"""

import importlib.util
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "assets", "Default")

_spec = importlib.util.spec_from_file_location(
    "make_actor_assets", os.path.join(HERE, "..", "actor-assets", "make_actor_assets.py"))
actor_assets = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(actor_assets)
write_png, coverage, circle, triangle, blend = (actor_assets.write_png, actor_assets.coverage,
                                                actor_assets.circle, actor_assets.triangle, actor_assets.blend)

HOOKS = [("红色抓钩", (230, 60, 50)), ("紫色抓钩", (160, 80, 220))]
# The player's custom objects: the orb tinted (name, RGBA tint).
PLAYER_OBJECTS = [("星辉飞弹", (0.65, 0.8, 1, 1)), ("寒冰结界", (0.55, 0.85, 1, 0.55))]


def picture(width, height, shade):
    """Rows of RGBA bytes from shade(x, y) -> (r, g, b, a) with channels 0..255 and alpha 0..1."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            r, g, b, a = shade(x + 0.5, y + 0.5)
            row += [int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))]
        rows.append(row)
    return rows


def orb(x, y):
    c, r = 64, 56
    d = circle(x, y, c, c, r)
    glow = max(0.0, 1 - math.hypot(x - c, y - c) / r)
    out = (0, 0, 0, 0)
    out = blend(out, (255, 150, 40), coverage(d) * (0.35 + 0.65 * glow))
    out = blend(out, (255, 240, 170), coverage(circle(x, y, c - 14, c - 16, 14)) * 0.8)
    return out


def hook_head(x, y):
    out = (0, 0, 0, 0)
    out = blend(out, (200, 200, 210), coverage(triangle(x, y, (32, 4), (8, 44), (56, 44))))
    out = blend(out, (90, 90, 100), coverage(circle(x, y, 32, 50, 10)))
    return out


def rope(x, y):
    return blend((0, 0, 0, 0), (255, 255, 255), coverage(abs(x - 8) - 3))


def rect(size, anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "anchoredPosition": [0, 0], "sizeDelta": list(size)}


def image(texture, colour=(1, 1, 1, 1)):
    return {"type": "Image", "color": list(colour), "raycastTarget": False, "sprite": texture}


def custom_template(name, colour=(1, 1, 1, 1)):
    return {
        "name": name,
        "rect": rect((1, 1)),
        "components": [{"type": "CircleCollider2D", "radius": 0.5, "isTrigger": True},
                       {"type": "GeneraterHandler_Custom"}],
        "children": [{"name": "Image_Main", "rect": rect((0, 0), (0, 0), (1, 1)),
                      "components": [image("Generated_Orb", colour)]}],
    }


def hook_template(name, colour):
    tint = [c / 255 for c in colour] + [1]
    return {
        "name": name,
        "rect": rect((0.5, 0.5)),
        "components": [
            {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": True},
            {"type": "GeneraterHandler_抓钩", "m_size": [0.25, 0.25], "m_maxDistance": 8, "m_speed_go": 12,
             "m_speed_back": 16, "m_particleSystem_link": "Link", "m_list_data_execute1": [],
             "m_list_data_execute2": []},
        ],
        "children": [
            {"name": "Link", "rect": rect((0, 0)),
             "children": [{"name": "Image_Rope", "rect": rect((0.08, 1), pivot=(0.5, 1)),
                           "components": [image("Generated_Rope", tint)]}]},
            {"name": "Image_Head", "rect": rect((0.5, 0.5)), "components": [image("Generated_Hook", tint)]},
        ],
    }


def write_json(relative, value):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(value, out, ensure_ascii=False, indent=2)
        out.write("\n")


def main():
    write_png(os.path.join(ROOT, "textures", "generated_orb.png"), 128, 128, picture(128, 128, orb))
    write_png(os.path.join(ROOT, "textures", "generated_hook.png"), 64, 64, picture(64, 64, hook_head))
    write_png(os.path.join(ROOT, "textures", "generated_rope.png"), 16, 64, picture(16, 64, rope))
    write_json(os.path.join("ui", "火球.json"), custom_template("火球"))
    for name, colour in PLAYER_OBJECTS:
        write_json(os.path.join("ui", name + ".json"), custom_template(name, colour))
    for name, colour in HOOKS:
        write_json(os.path.join("ui", name + ".json"), hook_template(name, colour))


if __name__ == "__main__":
    main()
