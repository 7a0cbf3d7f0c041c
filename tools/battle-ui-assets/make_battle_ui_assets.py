#!/usr/bin/env python3
"""Draws the battle UI atlas and writes the battle HUD's templates into the package "Default".

Every picture of the atlas "Atlas_BattleScene_UI" (战斗场景_UI: the quality frames, skill frames and
masks, the HUD's bars, buttons, joystick, dash markers and the lock-on marker, and whatever else the source
files add) is drawn here from scratch. The pictures come from the source files in sources/: every *.py
file there is read, in name order, and lists its pictures in SPRITES as (name, width, height, picture,
border) with picture(x, y, w, h) -> ((r, g, b), alpha) at a pixel centre (y grows upward) and border the
slice border [left, bottom, right, top] or None. A name given twice is an error naming both files. The
drawing helpers are in kit.py beside this file.

Run it from anywhere; it writes into assets/Default/ next to this repository's tools folder:

    atlas/battle_ui_atlas.png              the atlas picture, the pictures packed in shelves
    atlas/Atlas_BattleScene_UI.json        the atlas: the pictures by name (with their slice borders)
    ui/Slot_Battle.json                    one skill button (hud_template.py)
    ui/UH_Battle.json                      the battle HUD (hud_template.py), with five copies of the
                                           skill button in its "Panel_Slot_Battle"
    ui/LockTarget.json                     the lock-on marker (1 x 1: the code sizes it on a body)

Only the Python standard library is used.
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "assets", "Default")
ATLAS_LOCATION = "Atlas_BattleScene_UI"
ATLAS_WIDTH = 1024
PAD = 2


def load_module(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


sys.path.insert(0, HERE)
import kit  # noqa: E402  (beside this file)


def gather_sprites():
    folder = os.path.join(HERE, "sources")
    seen = {}
    sprites = []
    for file_name in sorted(os.listdir(folder)):
        if not file_name.endswith(".py"):
            continue
        module = load_module("battle_ui_source_" + file_name[:-3], os.path.join(folder, file_name))
        for entry in getattr(module, "SPRITES", []):
            name = entry[0]
            if name in seen:
                raise SystemExit("sprite \"%s\" is drawn by both %s and %s" % (name, seen[name], file_name))
            seen[name] = file_name
            sprites.append(entry)
    return sprites


def pack(sprites):
    """Shelf packing, tallest first: (x, y) of each picture's top-left corner."""
    order = sorted(range(len(sprites)), key=lambda i: (-sprites[i][2], sprites[i][0]))
    places = {}
    x = y = shelf = 0
    for i in order:
        _, w, h, _, _ = sprites[i]
        if x + w + PAD > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf + PAD, 0
        places[i] = (x, y)
        x += w + PAD
        shelf = max(shelf, h)
    return places, y + shelf


def write_atlas(sprites):
    places, height = pack(sprites)
    rows = [[0] * (ATLAS_WIDTH * 4) for _ in range(height)]
    entries = []
    for i, (name, w, h, picture, border) in enumerate(sprites):
        left, top = places[i]
        cell = kit.draw(picture, w, h)
        for r in range(h):
            rows[top + r][left * 4:(left + w) * 4] = cell[r]
        # Atlas rects count from the picture's top-left corner.
        entry = {"name": name, "rect": [left, top, w, h]}
        if border:
            entry["border"] = list(border)
        entries.append(entry)
    kit.write_png(os.path.join(ROOT, "atlas", "battle_ui_atlas.png"), ATLAS_WIDTH, height, rows)
    kit.write_json(os.path.join(ROOT, "atlas", ATLAS_LOCATION + ".json"),
                   {"texture": "battle_ui_atlas.png", "sprites": sorted(entries, key=lambda e: e["name"])})
    return {e["name"] for e in entries}


def main():
    sprites = gather_sprites()
    names = write_atlas(sprites)
    templates = load_module("hud_template", os.path.join(HERE, "hud_template.py"))
    for location, tree in templates.templates(ATLAS_LOCATION).items():
        missing = sorted(kit.sprite_names(tree, ATLAS_LOCATION) - names)
        if missing:
            raise SystemExit("%s names pictures the atlas lacks: %s" % (location, ", ".join(missing)))
        kit.write_json(os.path.join(ROOT, "ui", location + ".json"), tree)
    print("%d pictures, templates written" % len(sprites))


if __name__ == "__main__":
    main()
