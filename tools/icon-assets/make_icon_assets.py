#!/usr/bin/env python3
"""Draws the menu icon atlases of the package "Default".

Each file in sources/ draws one atlas: it names the atlas (ATLAS), its picture file (TEXTURE) and gives
sprites(package_root) -> [(name, width, height, draw(canvas), border)], border being the slice border
[left, bottom, right, top] or None. The shapes and the canvas are in paint.py beside this file.

    sources/armor_icons.py    Atlas_ArmorIcon   (装备图标) one icon per armour type in items/armor/*.json
    sources/others_icons.py   Atlas_OthersIcon  (其它图标) covers, lock marks, stars and goods icons
    sources/quest_panel.py    Atlas_QuestPanel  (悬赏界面) the quest cell's ground, status and button

Run it from anywhere (again after an armour type is added); it writes into assets/Default/atlas/ next to
this repository's tools folder the picture and the atlas JSON of each. The manifest entries are not
written: they are one line each, "atlas/<ATLAS>.json".

    --sheet DIR     also writes DIR/<ATLAS>.png: the atlas over a checked ground, to look at
    --preview DIR   also writes DIR/preview_icons.json, a template for tools/template-render that shows
                    the icons as the menus do (on quality frames at phone cell sizes, with their names)
                    and the quest cells in both states

Only the Python standard library is used.
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "assets", "Default")
ATLAS_WIDTH = 1024
PAD = 2

sys.path.insert(0, HERE)
import paint  # noqa: E402  (beside this file)


def load_sources():
    folder = os.path.join(HERE, "sources")
    modules = []
    for file_name in sorted(os.listdir(folder)):
        if file_name.endswith(".py"):
            spec = importlib.util.spec_from_file_location("icon_source_" + file_name[:-3],
                                                          os.path.join(folder, file_name))
            module = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(module)
            modules.append(module)
    return modules


def pack(sprites):
    """Shelf packing, tallest first: (x, y) of each picture's top-left corner, and the height used."""
    order = sorted(range(len(sprites)), key=lambda i: (-sprites[i][2], -sprites[i][1], sprites[i][0]))
    places = {}
    x = y = shelf = 0
    for i in order:
        _, w, h, _, _ = sprites[i]
        if w > ATLAS_WIDTH:
            raise SystemExit("sprite \"%s\" is wider than the atlas" % sprites[i][0])
        if x + w > ATLAS_WIDTH:
            x, y, shelf = 0, y + shelf + PAD, 0
        places[i] = (x, y)
        x += w + PAD
        shelf = max(shelf, h)
    return places, y + shelf


def write_atlas(module):
    sprites = module.sprites(ROOT)
    names = [s[0] for s in sprites]
    doubles = sorted({n for n in names if names.count(n) > 1})
    if doubles:
        raise SystemExit("%s: sprites drawn twice: %s" % (module.ATLAS, ", ".join(doubles)))
    places, height = pack(sprites)
    rows = [[0] * (ATLAS_WIDTH * 4) for _ in range(height)]
    entries = []
    for i, (name, w, h, draw, border) in enumerate(sprites):
        canvas = paint.Canvas(w, h)
        draw(canvas)
        left, top = places[i]
        for r, row in enumerate(canvas.rows()):
            rows[top + r][left * 4:(left + w) * 4] = row
        # Atlas rects count from the picture's top-left corner.
        entry = {"name": name, "rect": [left, top, w, h]}
        if border:
            entry["border"] = list(border)
        entries.append(entry)
    paint.write_png(os.path.join(ROOT, "atlas", module.TEXTURE), ATLAS_WIDTH, height, rows)
    paint.write_json(os.path.join(ROOT, "atlas", module.ATLAS + ".json"),
                     {"texture": module.TEXTURE, "sprites": entries})
    return rows, height, entries


def write_sheet(folder, atlas, rows, height):
    out = []
    for j, row in enumerate(rows):
        line = []
        for i in range(ATLAS_WIDTH):
            ground = 70 if (i // 16 + j // 16) % 2 else 100
            r, g, b, a = row[i * 4:i * 4 + 4]
            k = a / 255
            line += [int(r * k + ground * (1 - k)), int(g * k + ground * (1 - k)), int(b * k + ground * (1 - k)),
                     255]
        out.append(line)
    paint.write_png(os.path.join(folder, atlas + ".png"), ATLAS_WIDTH, height, out)


# ---- Preview template (outside the package) ------------------------------------------------------------

def rect(size, position, anchor=(0, 1), pivot=(0, 1)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def image(name, r, atlas=None, sprite=None, colour=(1, 1, 1, 1)):
    component = {"type": "Image", "color": list(colour), "raycastTarget": False}
    if atlas:
        component["sprite"] = {"atlas": atlas, "sprite": sprite}
    return {"name": name, "rect": r, "components": [component]}


def label(text, r, size=22):
    return {"name": "Label", "rect": r,
            "components": [{"type": "Text", "text": text, "fontSize": size, "alignment": "UpperCenter",
                            "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow",
                            "raycastTarget": False, "color": [1, 1, 1, 1]}]}


def preview(all_entries):
    qualities = ["白色", "绿色", "蓝色", "紫色", "橙色"]
    children = [image("Ground", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                      colour=(0.16, 0.17, 0.22, 1))]
    cell, gap, x, y = 120, 60, 30, -30
    for atlas, entries in all_entries:
        for k, entry in enumerate(e for e in entries if e["rect"][2] == e["rect"][3] == 160):
            if x + cell > 1060:
                x, y = 30, y - (cell + gap)
            frame = "方形_" + qualities[k % len(qualities)]
            children.append(image("Frame", rect((cell, cell), (x, y)), "Atlas_BattleScene_UI", frame))
            inset = cell * 0.1
            children.append(image("Icon", rect((cell * 0.8, cell * 0.8), (x + inset, y - inset)), atlas,
                                  entry["name"]))
            children.append(label(entry["name"], rect((cell + 40, 30), (x - 20, y - cell - 4))))
            x += cell + 20
        x, y = 30, y - (cell + gap)
    # The star ratings, each at the popups' size.
    for q in qualities:
        children.append(image("Stars", rect((200, 40), (x, y)), "Atlas_OthersIcon", "星级_" + q))
        x += 210
        if x > 900:
            x, y = 30, y - 50
    y -= 70
    for state in ("Complete", "No"):
        base = rect((1000, 180), (40, y))
        children.append(image("Slot", base, "Atlas_QuestPanel", "Quest_Slot_" + state))
        children.append(image("Status", rect((100, 100), (60, y - 40)), "Atlas_QuestPanel", "Quest_Status_" + state))
        children.append(image("Reward", rect((220, 90), (800, y - 45)), "Atlas_QuestPanel", "Quest_Reward_" + state))
        children.append(label("击败10只怪物（10/10）" if state == "Complete" else "击败10只怪物（3/10）",
                              rect((600, 40), (180, y - 70)), 32))
        button_text = "领取奖励" if state == "Complete" else "查看奖励"
        children.append(label(button_text, rect((220, 40), (800, y - 72)), 32))
        y -= 200
    return {"name": "PreviewIcons", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                             "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
            "children": children}


def main(argv):
    options = dict(zip(argv[0::2], argv[1::2]))
    unknown = set(options) - {"--sheet", "--preview"}
    if unknown or len(argv) % 2:
        raise SystemExit("usage: make_icon_assets.py [--sheet DIR] [--preview DIR]")
    all_entries = []
    for module in load_sources():
        rows, height, entries = write_atlas(module)
        all_entries.append((module.ATLAS, entries))
        print("%s: %d sprites" % (module.ATLAS, len(entries)))
        if "--sheet" in options:
            write_sheet(options["--sheet"], module.ATLAS, rows, height)
    if "--preview" in options:
        os.makedirs(options["--preview"], exist_ok=True)
        paint.write_json(os.path.join(options["--preview"], "preview_icons.json"), preview(all_entries))


if __name__ == "__main__":
    main(sys.argv[1:])
