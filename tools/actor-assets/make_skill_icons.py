#!/usr/bin/env python3
"""Draws the skill icon atlases of the monsters, bosses and summoned units (the sprites are the skills'
names, as the skill records look their icons up) and lists the atlases in manifest.json:

    atlas/Atlas_SkillIcon_Monter.json, atlas/monster_skill_icon_atlas.png     怪物技能
    atlas/Atlas_SkillIcon_Boss.json, atlas/boss_skill_icon_atlas.png          领主技能
    atlas/Atlas_SkillIcon_Summoned.json, atlas/summoned_skill_icon_atlas.png  召唤物技能
    atlas/Atlas_EliteTraitIcon.json, atlas/elite_trait_icon_atlas.png         the elite traits' icons

Each skill icon is a framed disc in the kind's colour with a mark for what the skill does (a blade for
damage, a cross for healing, an arrow for a buff or a debuff, a chevron for a dash, rings for a summon).
Each elite trait icon (the mark an elite wears on its body, sprites by the traits' names) is a round badge
in the trait's colour with its own symbol. The skills and traits come from make_bestiary.py; the packing
and drawing are the icon tool's. Run it after the bestiary.
"""

import importlib.util
import json
import math
import os
import sys
import types

HERE = os.path.dirname(os.path.abspath(__file__))
ICONS = os.path.join(HERE, "..", "icon-assets")
sys.path.insert(0, ICONS)
import paint  # noqa: E402
from paint import box, circle, lit, polygon, segment, star  # noqa: E402


def load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


icon_tool = load("make_icon_assets", os.path.join(ICONS, "make_icon_assets.py"))
bestiary = load("make_bestiary", os.path.join(HERE, "make_bestiary.py"))
CELL = 96
KINDS = {1: ("Atlas_SkillIcon_Monter", "monster_skill_icon_atlas.png", (150, 60, 60)),
         2: ("Atlas_SkillIcon_Boss", "boss_skill_icon_atlas.png", (200, 120, 30)),
         3: ("Atlas_SkillIcon_Summoned", "summoned_skill_icon_atlas.png", (70, 110, 190))}
WHITE = (250, 250, 250)


def icon(colour, tag):
    def draw(canvas):
        canvas.bold(box(4, 4, CELL - 4, CELL - 4, 14), lit(colour, 34, 30, 60), outline=4)
        if tag & bestiary.TAG_SUMMON:
            canvas.fill(circle(48, 48, 26).ring(5) | circle(48, 48, 12).ring(4), WHITE)
        elif tag & bestiary.TAG_MOTION:
            canvas.fill(polygon([(24, 24), (50, 48), (24, 72), (36, 48)]) |
                        polygon([(46, 24), (72, 48), (46, 72), (58, 48)]), WHITE)
        elif tag & bestiary.TAG_HEAL:
            canvas.fill(box(40, 20, 56, 76, 3) | box(20, 40, 76, 56, 3), (120, 240, 130))
        elif tag & (bestiary.TAG_BUFF | bestiary.TAG_DEBUFF):
            canvas.fill(polygon([(48, 18), (74, 48), (22, 48)]) | box(40, 46, 56, 78), WHITE)
        else:
            canvas.fill(segment(26, 70, 70, 26, 7) | segment(30, 52, 44, 66, 5), WHITE)
    return draw


TRAIT_CELL = 64
# trait name -> badge colour, symbol
TRAIT_LOOKS = {
    "屏障": ((80, 160, 255), "hexagon"), "狂暴": ((225, 50, 40), "fangs"), "再生": ((60, 190, 80), "cross"),
    "分裂": ((150, 110, 200), "split"), "坚甲": ((140, 145, 160), "shield"), "迅捷": ((40, 200, 200), "chevrons"),
    "嗜血": ((170, 20, 40), "drop"), "寒霜光环": ((110, 190, 250), "snow"), "献祭": ((250, 130, 30), "flame"),
    "不屈": ((240, 200, 50), "star"), "心智坚定": ((180, 120, 240), "eye"),
}


def trait_symbol(kind):
    c = TRAIT_CELL / 2
    if kind == "hexagon":
        points = [(c + 17 * math.cos(math.radians(60 * k + 30)), c + 17 * math.sin(math.radians(60 * k + 30)))
                  for k in range(6)]
        return polygon(points).ring(5)
    if kind == "fangs":
        return polygon([(18, 22), (28, 22), (23, 44)]) | polygon([(36, 22), (46, 22), (41, 44)])
    if kind == "cross":
        return box(27, 14, 37, 50, 2) | box(14, 27, 50, 37, 2)
    if kind == "split":
        return circle(23, 32, 9) | circle(41, 32, 9)
    if kind == "shield":
        return polygon([(18, 16), (46, 16), (44, 34), (32, 50), (20, 34)])
    if kind == "chevrons":
        return (polygon([(16, 18), (30, 32), (16, 46), (22, 32)]) |
                polygon([(32, 18), (46, 32), (32, 46), (38, 32)]))
    if kind == "drop":
        return circle(32, 38, 11) | polygon([(22, 34), (32, 14), (42, 34)])
    if kind == "snow":
        return (segment(32, 14, 32, 50, 3) | segment(16, 23, 48, 41, 3) | segment(16, 41, 48, 23, 3))
    if kind == "flame":
        return circle(32, 40, 10) | polygon([(22, 38), (30, 12), (34, 26), (40, 18), (42, 38)])
    if kind == "star":
        return star(32, 33, 18, 8)
    if kind == "eye":
        return (circle(32, 32, 16) & circle(32, 50, 22) & circle(32, 14, 22)).ring(4) | circle(32, 32, 5)
    raise SystemExit("no trait symbol " + kind)


def trait_icon(name):
    if name not in TRAIT_LOOKS:
        raise SystemExit("elite trait %s has no look in TRAIT_LOOKS" % name)
    colour, kind = TRAIT_LOOKS[name]

    def draw(canvas):
        canvas.bold(circle(32, 32, 28), lit(colour, 24, 22, 40), outline=3)
        canvas.fill(trait_symbol(kind), WHITE)
    return draw


def main():
    bestiary.files.clear()
    bestiary.build()
    per_kind = {k: [] for k in KINDS}
    for location, _, _, data in bestiary.files:
        if data.get("$type") == "Data_Skill_Common":
            per_kind[data["m_skillType"]].append((data["m_name"], data["m_skillTag"]))
    entries = []
    for kind, (atlas, texture, colour) in KINDS.items():
        module = types.SimpleNamespace(ATLAS=atlas, TEXTURE=texture, sprites=lambda root, k=kind, c=colour: [
            (name, CELL, CELL, icon(c, tag), None) for name, tag in per_kind[k]])
        icon_tool.write_atlas(module)
        entries.append({"location": atlas, "kind": "atlas", "file": "atlas/" + atlas + ".json", "tags": []})
    traits = types.SimpleNamespace(ATLAS=bestiary.TRAIT_ICON_ATLAS, TEXTURE="elite_trait_icon_atlas.png",
                                   sprites=lambda root: [(name, TRAIT_CELL, TRAIT_CELL, trait_icon(name), None)
                                                         for _, name in bestiary.ELITE_TRAITS])
    icon_tool.write_atlas(traits)
    entries.append({"location": traits.ATLAS, "kind": "atlas", "file": "atlas/" + traits.ATLAS + ".json",
                    "tags": []})
    manifest_path = os.path.join(icon_tool.ROOT, "manifest.json")
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    listed = {e["location"] for e in manifest["entries"]}
    manifest["entries"] += [e for e in entries if e["location"] not in listed]
    bestiary.write_manifest(manifest_path, manifest)


if __name__ == "__main__":
    main()
