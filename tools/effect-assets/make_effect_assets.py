#!/usr/bin/env python3
"""Draws the particle pictures and writes the effect templates of the package "Default".

Run it from anywhere; it writes into assets/Default/ next to this repository's tools folder:

    textures/effects/particle_glow.png     a soft round glow (missiles, bursts, icon effects)
    textures/effects/warning_disc.png      a half-filled disc with a bright rim (circle and sector warnings)
    textures/effects/warning_box.png       a filled square with a bright border (rectangle warnings)
    ui/effects/警戒区域_<shape>.json        the three warning areas (圆形, 扇形, 矩形)
    ui/effects/<kind>.json                 the eleven icon effects (加血 ... 抵御)
    ui/effects/<mark>.json                 the four looping body marks of states (霸体, 魅惑, 反伤, 出血)
    ui/effects/特效_飞弹.json, 特效_爆发.json  two custom effects: a homing missile and a one-shot burst
    ui/effects/特效_<kind>_<palette>.json  the monsters' effects in their colours (PALETTE_EFFECTS): bursts,
                                           expanding rings, slashes, homing missiles and rising glows

An effect is laid out for a size of 1 (the effect scales itself from its data); a ring or a burst of size 1
spreads over a disc of diameter about 1. The tool lists its files in assets/Default/manifest.json: it
re-reads the manifest and appends only the entries that are not listed yet. Only the Python standard
library is used.
"""

import json
import math
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "kit"))
import assetkit  # noqa: E402  (the shared PNG and WAV writers)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Default")
SIZE = 64


def glow(x, y):
    d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2) / (SIZE / 2)
    a = max(0.0, 1 - d) ** 1.6
    return (255, 255, 255, int(255 * a))


# The warning disc is drawn larger than the other pictures: it covers areas several units across.
DISC_SIZE = 128


def disc(x, y):
    d = math.hypot(x + 0.5 - DISC_SIZE / 2, y + 0.5 - DISC_SIZE / 2) / (DISC_SIZE / 2)
    if d > 1:
        return (0, 0, 0, 0)
    edge = min(1.0, (1 - d) * DISC_SIZE / 2)  # soft outer pixel
    rim = d > 0.9
    return (255, 255, 255, int(255 * edge * (1 if rim else 0.5)))


def box(x, y):
    border = min(x, y, SIZE - 1 - x, SIZE - 1 - y) < 3
    return (255, 255, 255, 255 if border else 190)


def rect(anchor=(0.5, 0.5), size=(1, 1)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": list(size)}


def particles(colour, **fields):
    system = {"type": "ParticleSystem", "duration": 1, "loop": True, "startLifetime": 0.6, "startSpeed": 0.4,
              "startSize": 0.5, "startColor": colour, "simulationSpace": "Local", "playOnAwake": True,
              "maxParticles": 40, "emission.rateOverTime": 30, "shape.shapeType": "Circle", "shape.radius": 0.3,
              "colorOverLifetime.enabled": True,
              "colorOverLifetime.color": [[0, [1, 1, 1, 1]], [1, [1, 1, 1, 0]]]}
    system.update(fields)
    return system


def renderer(picture, shader="Particles/Additive", **material):
    return {"type": "ParticleSystemRenderer", "sprite": picture,
            "material": dict({"shader": shader}, **material)}


def warning(shape):
    picture = "Effect_WarningBox" if shape == "矩形" else "Effect_WarningDisc"
    floats = {"_Float_Process": 0, "_Float_Angle": 360, "_BaseAlpha": 0.4,
              "_FillFromBottom": 1 if shape == "矩形" else 0}
    if shape == "扇形":
        floats["_Float_Angle"] = 90
    return {"name": "警戒区域_" + shape, "rect": rect(),
            "components": [
                particles([1, 0.25, 0.2, 0.85], loop=False, duration=100, startLifetime=100000, startSpeed=0,
                          startSize=1, maxParticles=1, **{"emission.rateOverTime": 0, "shape.enabled": False,
                                                          "colorOverLifetime.enabled": False,
                                                          "emission.bursts": [{"time": 0, "count": 1}]}),
                renderer(picture, "Effects/WarningRange", blend="Alpha", floats=floats),
                {"type": "ParticleHandler_WarningRange"}]}


ICON_COLOURS = {
    "加血": [0.35, 1, 0.45, 1], "加蓝": [0.35, 0.6, 1, 1], "增益": [1, 0.85, 0.3, 1], "负面": [0.75, 0.3, 1, 1],
    "特殊": [0.9, 0.9, 0.9, 1], "中毒": [0.4, 0.9, 0.2, 1], "吸血": [0.95, 0.15, 0.2, 1], "无敌": [1, 0.95, 0.6, 1],
    "屏障": [0.5, 0.85, 1, 1], "净化": [0.85, 1, 1, 1], "抵御": [1, 0.6, 0.25, 1]}
ICON_KINDS = ("增益", "负面", "特殊")


def icon_effect(kind):
    node = {"name": kind, "rect": rect(),
            "components": [particles(ICON_COLOURS[kind], loop=False, duration=0.5, startLifetime=0.5,
                                     **{"emission.bursts": [{"time": 0, "count": 12}], "emission.rateOverTime": 0,
                                        "shape.radius": 0.5}),
                           renderer("Effect_Glow"), {"type": "ParticleHandler_Prefab"}]}
    if kind in ICON_KINDS:
        node["children"] = [{"name": "Image", "rect": rect(size=(0.5, 0.5)),
                             "components": [{"type": "Image", "color": [1, 1, 1, 1]}]}]
    return node


def missile():
    return {"name": "特效_飞弹", "rect": rect(),
            "components": [particles([1, 0.6, 0.2, 1], startSpeed=0, startSize=0.6, simulationSpace="World",
                                     **{"emission.rateOverTime": 0, "emission.rateOverDistance": 3,
                                        "shape.enabled": False}),
                           renderer("Effect_Glow"), {"type": "ParticleHandler_Loop", "m_particleType": 0}],
            "children": [{"name": "Head", "rect": rect(),
                          "components": [particles([1, 0.9, 0.6, 1], startSpeed=0, startSize=0.8,
                                                   startLifetime=0.2, **{"emission.rateOverTime": 20,
                                                                         "shape.enabled": False}),
                                         renderer("Effect_Glow")]}]}


def burst():
    return {"name": "特效_爆发", "rect": rect(),
            "components": [particles([1, 0.45, 0.15, 1], loop=False, duration=1, startLifetime=0.7,
                                     startSpeed=1.2, startSize=0.4, maxParticles=60,
                                     **{"emission.rateOverTime": 0, "emission.bursts": [{"time": 0, "count": 40}]}),
                           renderer("Effect_Glow"),
                           {"type": "ParticleHandler_Once", "m_lifeTime": 1, "m_eventTime": 0.2}]}


# The looping marks a few states hang on a body while they last (pooled by their name, recycled when the
# state ends): super armour, charm, thorns and bleeding.
BODY_MARK_COLOURS = {"霸体": [1, 0.8, 0.3, 1], "魅惑": [1, 0.45, 0.8, 1], "反伤": [1, 0.55, 0.2, 1],
                     "出血": [0.9, 0.1, 0.15, 1]}


def body_mark(kind):
    return {"name": kind, "rect": rect(),
            "components": [particles(BODY_MARK_COLOURS[kind], startSize=0.35, **{"shape.radius": 0.45}),
                           renderer("Effect_Glow")]}


# The monsters' effects: each kind of effect in the colours its skills use. A palette is the main colour
# and a bright one (the particles' start and the missile's head).
PALETTES = {
    "火": ([1, 0.45, 0.15, 1], [1, 0.85, 0.4, 1]),
    "毒": ([0.45, 0.9, 0.2, 1], [0.8, 1, 0.45, 1]),
    "冰": ([0.4, 0.75, 1, 1], [0.85, 0.95, 1, 1]),
    "暗": ([0.6, 0.25, 0.95, 1], [0.9, 0.6, 1, 1]),
    "骨": ([0.9, 0.88, 0.78, 1], [1, 1, 1, 1]),
    "木": ([0.35, 0.8, 0.3, 1], [0.75, 1, 0.5, 1]),
    "岩": ([0.75, 0.52, 0.3, 1], [0.95, 0.8, 0.55, 1]),
    "圣": ([1, 0.82, 0.3, 1], [1, 1, 0.75, 1]),
    "血": ([0.95, 0.15, 0.2, 1], [1, 0.55, 0.45, 1]),
}
PALETTE_EFFECTS = {
    "爆发": ("火", "毒", "冰", "暗", "骨", "木", "岩", "圣", "血"),
    "冲击波": ("火", "岩", "冰", "暗", "骨", "木", "毒"),
    "斩击": ("骨", "血", "暗", "岩", "火", "冰"),
    "飞弹": ("骨", "冰", "暗", "毒", "木"),  # the fire missile is 特效_飞弹
    "上升": ("木", "圣", "暗", "冰"),
}


def once(life=1.0, event=0.2):
    return {"type": "ParticleHandler_Once", "m_lifeTime": life, "m_eventTime": event}


def faded(colour, alpha):
    return colour[:3] + [alpha]


def palette_burst(name, base, bright):
    """A puff of sparks round a short flash; soft enough that a few of them side by side stay readable."""
    return {"name": name, "rect": rect(),
            "components": [particles(faded(base, 0.7), loop=False, duration=1, startLifetime=0.55,
                                     startSpeed=[0.5, 1.0], startSize=[0.2, 0.4], maxParticles=40,
                                     **{"emission.rateOverTime": 0, "emission.bursts": [{"time": 0, "count": 24}]}),
                           renderer("Effect_Glow"), once()],
            "children": [{"name": "Core", "rect": rect(),
                          "components": [particles(faded(bright, 0.6), loop=False, duration=1, startLifetime=0.3,
                                                   startSpeed=0, startSize=0.9, maxParticles=2,
                                                   **{"emission.rateOverTime": 0, "shape.enabled": False,
                                                      "emission.bursts": [{"time": 0, "count": 1}]}),
                                         renderer("Effect_Glow")]}]}


def palette_ring(name, base, bright):
    """A ring that runs out from the middle to the rim of a disc of diameter about 1, over a faint fill."""
    return {"name": name, "rect": rect(),
            "components": [particles(bright, loop=False, duration=1, startLifetime=0.5, startSpeed=0.95,
                                     startSize=0.2, maxParticles=80,
                                     **{"emission.rateOverTime": 0, "shape.radius": 0.05,
                                        "shape.radiusThickness": 0, "emission.bursts": [{"time": 0, "count": 64}]}),
                           renderer("Effect_Glow"), once()],
            "children": [{"name": "Fill", "rect": rect(),
                          "components": [particles(faded(base, 0.5), loop=False, duration=1, startLifetime=0.45,
                                                   startSpeed=0.3, startSize=0.55, maxParticles=20,
                                                   **{"emission.rateOverTime": 0, "shape.radius": 0.25,
                                                      "emission.bursts": [{"time": 0, "count": 16}]}),
                                         renderer("Effect_Glow")]}]}


def palette_slash(name, base, bright):
    """A streak across the target: particles along a slanted edge, drifting a little."""
    return {"name": name, "rect": rect(),
            "components": [particles(bright, loop=False, duration=1, startLifetime=0.3, startSpeed=0.15,
                                     startSize=[0.12, 0.26], maxParticles=40,
                                     **{"emission.rateOverTime": 0, "shape.shapeType": "Edge", "shape.radius": 0.55,
                                        "shape.rotation": 40, "emission.bursts": [{"time": 0, "count": 30}]}),
                           renderer("Effect_Glow"), once(0.6, 0.1)],
            "children": [{"name": "Spark", "rect": rect(),
                          "components": [particles(base, loop=False, duration=1, startLifetime=0.35,
                                                   startSpeed=[0.6, 1.2], startSize=0.14, maxParticles=16,
                                                   **{"emission.rateOverTime": 0, "shape.radius": 0.1,
                                                      "emission.bursts": [{"time": 0, "count": 12}]}),
                                         renderer("Effect_Glow")]}]}


def palette_missile(name, base, bright):
    return {"name": name, "rect": rect(),
            "components": [particles(base, startSpeed=0, startSize=0.45, startLifetime=0.4, simulationSpace="World",
                                     **{"emission.rateOverTime": 0, "emission.rateOverDistance": 5,
                                        "shape.enabled": False}),
                           renderer("Effect_Glow"), {"type": "ParticleHandler_Loop", "m_particleType": 0}],
            "children": [{"name": "Head", "rect": rect(),
                          "components": [particles(bright, startSpeed=0, startSize=0.6, startLifetime=0.15,
                                                   **{"emission.rateOverTime": 24, "shape.enabled": False}),
                                         renderer("Effect_Glow")]}]}


def palette_rise(name, base, bright):
    """Motes rising over a body (heals, blessings, summons)."""
    return {"name": name, "rect": rect(),
            "components": [particles(bright, loop=False, duration=0.6, startLifetime=0.8, startSpeed=[0.4, 0.9],
                                     startSize=[0.15, 0.3], maxParticles=40,
                                     **{"emission.rateOverTime": 30, "shape.shapeType": "Cone", "shape.angle": 12,
                                        "shape.radius": 0.4, "emission.bursts": [{"time": 0, "count": 12}]}),
                           renderer("Effect_Glow"), once(1.2, 0.1)],
            "children": [{"name": "Glow", "rect": rect(),
                          "components": [particles(faded(base, 0.6), loop=False, duration=1, startLifetime=0.6,
                                                   startSpeed=0, startSize=1.1, maxParticles=2,
                                                   **{"emission.rateOverTime": 0, "shape.enabled": False,
                                                      "emission.bursts": [{"time": 0, "count": 1}]}),
                                         renderer("Effect_Glow")]}]}


PALETTE_MAKERS = {"爆发": palette_burst, "冲击波": palette_ring, "斩击": palette_slash, "飞弹": palette_missile,
                  "上升": palette_rise}


def palette_effects():
    out = []
    for kind, palettes in PALETTE_EFFECTS.items():
        for palette in palettes:
            base, bright = PALETTES[palette]
            out.append(PALETTE_MAKERS[kind]("特效_%s_%s" % (kind, palette), base, bright))
    return out


def write_json(relative, value):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    entries = []
    for name, location, pixel, size in (("particle_glow", "Effect_Glow", glow, SIZE),
                                        ("warning_disc", "Effect_WarningDisc", disc, DISC_SIZE),
                                        ("warning_box", "Effect_WarningBox", box, SIZE)):
        rows = [b"".join(struct.pack("4B", *pixel(x, y)) for x in range(size)) for y in range(size)]
        assetkit.write_png(os.path.join(ROOT, "textures", "effects", name + ".png"), size, size, rows)
        entries.append({"location": location, "kind": "texture", "file": "textures/effects/%s.png" % name,
                        "tags": []})
    templates = [warning(s) for s in ("圆形", "扇形", "矩形")] + [icon_effect(k) for k in ICON_COLOURS]
    templates += [missile(), burst()] + [body_mark(k) for k in BODY_MARK_COLOURS] + palette_effects()
    for template in templates:
        relative = "ui/effects/%s.json" % template["name"]
        write_json(relative, template)
        entries.append({"location": template["name"], "kind": "template", "file": relative, "tags": []})
    add_to_manifest(entries)


def add_to_manifest(entries):
    """Appends the entries the manifest does not list yet, in one read and one write (other tools edit it
    too); the manifest keeps its layout of one line per entry."""
    path = os.path.join(ROOT, "manifest.json")
    with open(path, encoding="utf-8") as f:
        manifest = json.load(f)
    listed = {e["location"] for e in manifest["entries"]}
    added = [e for e in entries if e["location"] not in listed]
    if not added:
        return
    manifest["entries"] += added
    lines = ["{", '  "version": %s,' % json.dumps(manifest["version"]), '  "entries": [']
    for i, entry in enumerate(manifest["entries"]):
        text = json.dumps(entry, ensure_ascii=False)
        lines.append("    { " + text[1:-1] + " }" + ("," if i + 1 < len(manifest["entries"]) else ""))
    lines += ["  ]", "}"]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
