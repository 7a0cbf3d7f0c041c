#!/usr/bin/env python3
"""Draws the skill icon atlases of the monsters, bosses and summoned units (the sprites are the skills'
names, as the skill records look their icons up) and lists the atlases in manifest.json:

    atlas/Atlas_SkillIcon_Monter.json, atlas/monster_skill_icon_atlas.png     怪物技能
    atlas/Atlas_SkillIcon_Boss.json, atlas/boss_skill_icon_atlas.png          领主技能
    atlas/Atlas_SkillIcon_Summoned.json, atlas/summoned_skill_icon_atlas.png  召唤物技能

Each icon is a framed disc in the kind's colour with a mark for what the skill does (a blade for damage,
a cross for healing, an arrow for a buff or a debuff, a chevron for a dash, rings for a summon). The
skills come from make_bestiary.py; the packing and drawing are the icon tool's. Run it after the bestiary.
"""

import importlib.util
import json
import os
import sys
import types

HERE = os.path.dirname(os.path.abspath(__file__))
ICONS = os.path.join(HERE, "..", "icon-assets")
sys.path.insert(0, ICONS)
import paint  # noqa: E402
from paint import box, circle, lit, polygon, segment  # noqa: E402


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
    manifest_path = os.path.join(icon_tool.ROOT, "manifest.json")
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    listed = {e["location"] for e in manifest["entries"]}
    manifest["entries"] += [e for e in entries if e["location"] not in listed]
    bestiary.write_manifest(manifest_path, manifest)


if __name__ == "__main__":
    main()
