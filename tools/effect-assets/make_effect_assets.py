#!/usr/bin/env python3
"""Draws the particle pictures and writes the effect templates of the package "Default".

Run it from anywhere; it writes into assets/Default/ next to this repository's tools folder:

    textures/effects/particle_glow.png     a soft round glow (missiles, bursts, icon effects)
    textures/effects/warning_disc.png      a filled disc with a bright rim (circle and sector warnings)
    textures/effects/warning_box.png       a filled square with a bright border (rectangle warnings)
    ui/effects/警戒区域_<shape>.json        the three warning areas (圆形, 扇形, 矩形)
    ui/effects/<kind>.json                 the eleven icon effects (加血 ... 抵御)
    ui/effects/<mark>.json                 the four looping body marks of states (霸体, 魅惑, 反伤, 出血)
    ui/effects/特效_飞弹.json, 特效_爆发.json  two custom effects: a homing missile and a one-shot burst

An effect is laid out for a size of 1 (the effect scales itself from its data). The manifest entries it
prints go into assets/Default/manifest.json. Only the Python standard library is used.
"""

import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Default")
SIZE = 64


def write_png(path, width, height, pixel):
    rows = b"".join(
        b"\x00" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def glow(x, y):
    d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2) / (SIZE / 2)
    a = max(0.0, 1 - d) ** 1.6
    return (255, 255, 255, int(255 * a))


def disc(x, y):
    d = math.hypot(x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2) / (SIZE / 2)
    if d > 1:
        return (0, 0, 0, 0)
    edge = min(1.0, (1 - d) * SIZE / 2)  # soft outer pixel
    rim = d > 0.9
    return (255, 255, 255, int(255 * edge * (1 if rim else 0.75)))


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
    floats = {"_Float_Process": 0, "_Float_Angle": 360, "_BaseAlpha": 0.25,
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


def write_json(relative, value):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=2)
        f.write("\n")


def main():
    entries = []
    for name, location, pixel in (("particle_glow", "Effect_Glow", glow), ("warning_disc", "Effect_WarningDisc", disc),
                                  ("warning_box", "Effect_WarningBox", box)):
        write_png(os.path.join(ROOT, "textures", "effects", name + ".png"), SIZE, SIZE, pixel)
        entries.append({"location": location, "kind": "texture", "file": "textures/effects/%s.png" % name,
                        "tags": []})
    templates = [warning(s) for s in ("圆形", "扇形", "矩形")] + [icon_effect(k) for k in ICON_COLOURS]
    templates += [missile(), burst()] + [body_mark(k) for k in BODY_MARK_COLOURS]
    for template in templates:
        relative = "ui/effects/%s.json" % template["name"]
        write_json(relative, template)
        entries.append({"location": template["name"], "kind": "template", "file": relative, "tags": []})
    for entry in entries:
        print("    " + json.dumps(entry, ensure_ascii=False).replace('{"', '{ "').replace('"}', '" }')
              .replace('": ', '": ').replace('], "', '], "') + ",")


if __name__ == "__main__":
    main()
