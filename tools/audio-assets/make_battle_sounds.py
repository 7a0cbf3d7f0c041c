#!/usr/bin/env python3
"""Synthesises the battle sound effects of the package "Default" and lists them per battle sound kind.

Every effect is a few layers of a small synthesiser: a tone (sine, triangle, square, saw) or noise,
with a pitch glide, an attack and an exponential fall, an optional vibrato or tremolo, and a one-pole
low-pass or high-pass filter. The layers of each effect are the parameter table SOUNDS below (the source
of the sounds); KINDS says which effects each battle sound kind (Data_Config_Audio.Bgs) plays.

    audio/sfx_<name>.wav   mono, 16-bit, 22050 Hz, under a second each

Run it from anywhere; it writes into assets/Default next to this repository's tools folder: the WAV
files, and the kind table into config/CFG_Audio.json ("m_serializedDict_battleClips",
the other members kept). The manifest lines of the files are one each, location "Sfx_<name>", kind
"audio", file "audio/sfx_<name>.wav"; with --manifest they are added to manifest.json where missing.

    --list          prints the kind table and the files without writing anything

Only the Python standard library is used; the output is the same on every run.
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "kit"))
import assetkit  # noqa: E402  (the shared PNG and WAV writers)

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "assets", "Default")
RATE = 22050
MAX_SECONDS = 0.95

# ---- The effects ------------------------------------------------------------------------------------------
#
# One layer: wave ("sine", "triangle", "square", "saw", "noise"), f0 and f1 (Hz at its start and end; the
# glide is exponential; noise ignores them), at (s, start in the effect), dur (s), attack (s), fall (how
# fast the level falls after the attack: the level is exp(-fall * t) of the time since the attack ended),
# gain, and optionally vibrato (depth as a ratio, rate Hz), tremolo (depth 0..1, rate Hz), lowpass or
# highpass (cut-off Hz, one pole), and steps: (count, ratio) to play the layer `count` times in a row over
# its duration, each note `ratio` times the pitch of the one before (an arpeggio).

SOUNDS = {
    # Casting and movement.
    "cast": [dict(wave="noise", at=0, dur=0.28, attack=0.06, fall=9, gain=0.5, lowpass=2600),
             dict(wave="sine", f0=300, f1=900, at=0, dur=0.26, attack=0.02, fall=7, gain=0.5)],
    "chant": [dict(wave="triangle", f0=520, f1=540, at=0, dur=0.6, attack=0.15, fall=2.5, gain=0.4,
                   vibrato=(0.02, 7), tremolo=(0.5, 9)),
              dict(wave="sine", f0=1040, f1=1100, at=0.05, dur=0.5, attack=0.15, fall=3, gain=0.2)],
    "dash": [dict(wave="noise", at=0, dur=0.3, attack=0.03, fall=10, gain=0.7, lowpass=1800),
             dict(wave="noise", at=0, dur=0.22, attack=0.01, fall=14, gain=0.3, highpass=3000)],
    "teleport": [dict(wave="sine", f0=1800, f1=300, at=0, dur=0.32, attack=0.01, fall=6, gain=0.45,
                      vibrato=(0.05, 30)),
                 dict(wave="sine", f0=400, f1=2200, at=0.12, dur=0.3, attack=0.02, fall=8, gain=0.35)],
    "knockback": [dict(wave="sine", f0=160, f1=55, at=0, dur=0.35, attack=0.005, fall=9, gain=0.9),
                  dict(wave="noise", at=0, dur=0.12, attack=0.002, fall=30, gain=0.5, lowpass=900)],
    "pull": [dict(wave="noise", at=0, dur=0.3, attack=0.2, fall=2, gain=0.5, lowpass=1500),
             dict(wave="sine", f0=200, f1=520, at=0, dur=0.3, attack=0.2, fall=2, gain=0.35)],
    # Damage and recovery.
    "hit": [dict(wave="noise", at=0, dur=0.14, attack=0.002, fall=28, gain=0.8, lowpass=2400),
            dict(wave="sine", f0=220, f1=90, at=0, dur=0.14, attack=0.002, fall=22, gain=0.7)],
    "hit2": [dict(wave="noise", at=0, dur=0.16, attack=0.002, fall=24, gain=0.8, lowpass=1700),
             dict(wave="square", f0=180, f1=80, at=0, dur=0.12, attack=0.002, fall=30, gain=0.35,
                  lowpass=1200)],
    "crit": [dict(wave="noise", at=0, dur=0.2, attack=0.002, fall=18, gain=0.9, lowpass=3500),
             dict(wave="sine", f0=140, f1=50, at=0, dur=0.22, attack=0.002, fall=14, gain=0.9),
             dict(wave="triangle", f0=1600, f1=1500, at=0.02, dur=0.3, attack=0.005, fall=12, gain=0.35)],
    "crit2": [dict(wave="noise", at=0, dur=0.22, attack=0.002, fall=16, gain=0.9, lowpass=2800),
              dict(wave="saw", f0=200, f1=60, at=0, dur=0.2, attack=0.002, fall=16, gain=0.4, lowpass=1500),
              dict(wave="sine", f0=2000, f1=1900, at=0.03, dur=0.25, attack=0.005, fall=14, gain=0.3)],
    "true_damage": [dict(wave="square", f0=880, f1=660, at=0, dur=0.25, attack=0.002, fall=14, gain=0.35,
                         lowpass=4000),
                    dict(wave="sine", f0=1320, f1=1250, at=0, dur=0.3, attack=0.002, fall=10, gain=0.35),
                    dict(wave="noise", at=0, dur=0.08, attack=0.001, fall=40, gain=0.5, highpass=2000)],
    "heal": [dict(wave="sine", f0=660, f1=660, at=0, dur=0.45, attack=0.01, fall=5, gain=0.5,
                  steps=(3, 1.26)),
             dict(wave="triangle", f0=1320, f1=1320, at=0.03, dur=0.45, attack=0.01, fall=6, gain=0.2,
                  steps=(3, 1.26))],
    "energy": [dict(wave="sine", f0=400, f1=1200, at=0, dur=0.35, attack=0.01, fall=4, gain=0.5,
                    tremolo=(0.6, 18)),
               dict(wave="sine", f0=800, f1=2400, at=0.05, dur=0.3, attack=0.01, fall=6, gain=0.2)],
    # States gained.
    "buff": [dict(wave="triangle", f0=523, f1=523, at=0, dur=0.42, attack=0.01, fall=4, gain=0.5,
                  steps=(3, 1.2599)),
             dict(wave="sine", f0=1046, f1=1046, at=0.28, dur=0.3, attack=0.01, fall=6, gain=0.3)],
    "debuff": [dict(wave="square", f0=440, f1=440, at=0, dur=0.45, attack=0.01, fall=4, gain=0.3,
                    steps=(3, 0.8409), lowpass=1800),
               dict(wave="sine", f0=220, f1=150, at=0.1, dur=0.4, attack=0.05, fall=5, gain=0.4)],
    "special": [dict(wave="sine", f0=600, f1=600, at=0, dur=0.5, attack=0.02, fall=4, gain=0.45,
                     vibrato=(0.12, 6)),
                dict(wave="triangle", f0=900, f1=1200, at=0.1, dur=0.4, attack=0.02, fall=5, gain=0.25)],
    "invincible": [dict(wave="sine", f0=880, f1=880, at=0, dur=0.8, attack=0.005, fall=3.5, gain=0.45),
                   dict(wave="sine", f0=1760, f1=1760, at=0, dur=0.6, attack=0.005, fall=5, gain=0.25),
                   dict(wave="sine", f0=2637, f1=2637, at=0, dur=0.4, attack=0.005, fall=7, gain=0.15)],
    "super_armor": [dict(wave="sine", f0=110, f1=105, at=0, dur=0.7, attack=0.005, fall=4, gain=0.8,
                         tremolo=(0.2, 5)),
                    dict(wave="triangle", f0=220, f1=210, at=0, dur=0.5, attack=0.005, fall=6, gain=0.4),
                    dict(wave="noise", at=0, dur=0.1, attack=0.002, fall=30, gain=0.4, lowpass=700)],
    "barrier": [dict(wave="sine", f0=1200, f1=1250, at=0, dur=0.55, attack=0.04, fall=4, gain=0.3,
                     tremolo=(0.6, 24)),
                dict(wave="sine", f0=1800, f1=1900, at=0.05, dur=0.5, attack=0.04, fall=5, gain=0.2,
                     tremolo=(0.6, 30)),
                dict(wave="noise", at=0, dur=0.4, attack=0.05, fall=6, gain=0.15, highpass=5000)],
    "resist": [dict(wave="square", f0=600, f1=590, at=0, dur=0.35, attack=0.002, fall=10, gain=0.3,
                    lowpass=3000),
               dict(wave="sine", f0=1450, f1=1440, at=0, dur=0.4, attack=0.002, fall=8, gain=0.35),
               dict(wave="noise", at=0, dur=0.06, attack=0.001, fall=50, gain=0.5, highpass=1500)],
    "purify": [dict(wave="noise", at=0, dur=0.5, attack=0.1, fall=5, gain=0.3, highpass=4000),
               dict(wave="sine", f0=1568, f1=1568, at=0, dur=0.45, attack=0.01, fall=5, gain=0.3,
                    steps=(4, 1.1225))],
    "lifesteal": [dict(wave="saw", f0=300, f1=120, at=0, dur=0.4, attack=0.03, fall=5, gain=0.35,
                       lowpass=900),
                  dict(wave="sine", f0=180, f1=400, at=0.15, dur=0.3, attack=0.02, fall=6, gain=0.4)],
    "reflect": [dict(wave="triangle", f0=1000, f1=1000, at=0, dur=0.1, attack=0.002, fall=25, gain=0.5),
                dict(wave="triangle", f0=1500, f1=1500, at=0.1, dur=0.15, attack=0.002, fall=20, gain=0.5),
                dict(wave="noise", at=0, dur=0.05, attack=0.001, fall=60, gain=0.4, highpass=2500)],
    "poison": [dict(wave="sine", f0=300, f1=300, at=0, dur=0.5, attack=0.01, fall=4, gain=0.45,
                    steps=(5, 1.12), tremolo=(0.8, 22)),
               dict(wave="noise", at=0, dur=0.5, attack=0.05, fall=5, gain=0.2, lowpass=800)],
    "bleed": [dict(wave="noise", at=0, dur=0.35, attack=0.005, fall=9, gain=0.6, lowpass=600),
              dict(wave="sine", f0=240, f1=120, at=0, dur=0.3, attack=0.005, fall=8, gain=0.5,
                   vibrato=(0.08, 14))],
    "stun": [dict(wave="sine", f0=1400, f1=1400, at=0, dur=0.6, attack=0.01, fall=3, gain=0.3,
                  vibrato=(0.1, 12)),
             dict(wave="sine", f0=1900, f1=1900, at=0.08, dur=0.5, attack=0.01, fall=3.5, gain=0.25,
                  vibrato=(0.1, 10)),
             dict(wave="noise", at=0, dur=0.1, attack=0.002, fall=30, gain=0.5, lowpass=1500)],
    "taunt": [dict(wave="saw", f0=220, f1=240, at=0, dur=0.45, attack=0.03, fall=3, gain=0.35, lowpass=1600),
              dict(wave="saw", f0=330, f1=360, at=0, dur=0.45, attack=0.03, fall=3, gain=0.25, lowpass=1600)],
    "charm": [dict(wave="sine", f0=784, f1=784, at=0, dur=0.55, attack=0.03, fall=3, gain=0.4,
                   vibrato=(0.03, 5), steps=(2, 1.1892)),
              dict(wave="triangle", f0=1568, f1=1568, at=0.05, dur=0.5, attack=0.05, fall=4, gain=0.2,
                   tremolo=(0.4, 6))],
    "disarm": [dict(wave="square", f0=700, f1=300, at=0, dur=0.3, attack=0.002, fall=9, gain=0.3,
                    lowpass=2500),
               dict(wave="noise", at=0.18, dur=0.15, attack=0.002, fall=30, gain=0.5, highpass=1800)],
    "silence": [dict(wave="sine", f0=500, f1=120, at=0, dur=0.4, attack=0.01, fall=6, gain=0.5),
                dict(wave="noise", at=0, dur=0.3, attack=0.01, fall=10, gain=0.35, lowpass=500)],
    "root": [dict(wave="saw", f0=110, f1=95, at=0, dur=0.5, attack=0.02, fall=5, gain=0.35, lowpass=700,
                  tremolo=(0.7, 16)),
             dict(wave="noise", at=0, dur=0.4, attack=0.02, fall=6, gain=0.3, lowpass=1200)],
    "immune": [dict(wave="triangle", f0=320, f1=300, at=0, dur=0.2, attack=0.002, fall=16, gain=0.6),
               dict(wave="noise", at=0, dur=0.06, attack=0.001, fall=50, gain=0.4, lowpass=3000)],
    "immune_state": [dict(wave="triangle", f0=420, f1=400, at=0, dur=0.25, attack=0.002, fall=14, gain=0.5),
                     dict(wave="sine", f0=840, f1=800, at=0.06, dur=0.2, attack=0.002, fall=16, gain=0.3)],
}

# The battle sound kinds (Data_Config_Audio.Bgs members) and their effects, in kind order.
KINDS = [
    ("技能释放", ["cast"]), ("技能吟唱中", ["chant"]), ("冲刺", ["dash"]), ("传送", ["teleport"]),
    ("被击退", ["knockback"]), ("被拉近", ["pull"]),
    ("受到常规伤害", ["hit", "hit2"]), ("受到暴击伤害", ["crit", "crit2"]), ("受到真实伤害", ["true_damage"]),
    ("恢复生命", ["heal"]), ("恢复能量", ["energy"]),
    ("获得增益状态", ["buff"]), ("获得负面状态", ["debuff"]), ("获得特殊状态", ["special"]),
    ("获得无敌", ["invincible"]), ("获得霸体", ["super_armor"]), ("获得屏障", ["barrier"]),
    ("获得抵御", ["resist"]), ("获得净化", ["purify"]), ("获得吸血", ["lifesteal"]), ("获得反伤", ["reflect"]),
    ("获得中毒", ["poison"]), ("获得出血", ["bleed"]), ("获得眩晕", ["stun"]), ("获得嘲讽", ["taunt"]),
    ("获得魅惑", ["charm"]), ("获得缴械", ["disarm"]), ("获得沉默", ["silence"]), ("获得禁锢", ["root"]),
    ("伤害被免疫", ["immune"]), ("负面状态被免疫", ["immune_state"]), ("控制状态被免疫", ["immune_state"]),
]


def location(sound):
    return "Sfx_" + "".join(part.capitalize() for part in sound.split("_"))


def file_of(sound):
    return "audio/sfx_%s.wav" % sound


# ---- The synthesiser --------------------------------------------------------------------------------------

def oscillator(kind, phase, rng):
    if kind == "sine":
        return math.sin(2 * math.pi * phase)
    p = phase % 1.0
    if kind == "triangle":
        return 4 * abs(p - 0.5) - 1
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "saw":
        return 2 * p - 1
    if kind == "noise":
        return rng.uniform(-1, 1)
    raise SystemExit("unknown wave " + kind)


def render_layer(layer, out, rng):
    start = int(layer["at"] * RATE)
    count = int(layer["dur"] * RATE)
    notes, ratio = layer.get("steps", (1, 1.0))
    note_len = max(1, count // notes)
    vib_depth, vib_rate = layer.get("vibrato", (0.0, 0.0))
    trem_depth, trem_rate = layer.get("tremolo", (0.0, 0.0))
    attack, fall, gain = layer["attack"], layer["fall"], layer["gain"]
    lp, hp = layer.get("lowpass"), layer.get("highpass")
    a_lp = 1 - math.exp(-2 * math.pi * lp / RATE) if lp else None
    a_hp = math.exp(-2 * math.pi * hp / RATE) if hp else None
    low = high_in = high_out = 0.0
    phase = 0.0
    for i in range(count):
        note, j = divmod(i, note_len)
        if note >= notes:
            break
        t = j / RATE  # time in the note
        progress = j / max(1, note_len - 1)
        f0, f1 = layer.get("f0", 440) * ratio ** note, layer.get("f1", 440) * ratio ** note
        freq = f0 * (f1 / f0) ** progress
        freq *= 1 + vib_depth * math.sin(2 * math.pi * vib_rate * i / RATE)
        phase += freq / RATE
        s = oscillator(layer["wave"], phase, rng)
        if a_lp is not None:
            low += a_lp * (s - low)
            s = low
        if a_hp is not None:
            high_out = a_hp * (high_out + s - high_in)
            high_in = s
            s = high_out
        level = t / attack if t < attack else math.exp(-fall * (t - attack))
        level *= 1 - trem_depth * 0.5 * (1 - math.cos(2 * math.pi * trem_rate * i / RATE))
        at = start + i
        if at < len(out):
            out[at] += s * level * gain


def render(name, layers):
    length = max(l["at"] + l["dur"] for l in layers)
    if length > MAX_SECONDS:
        raise SystemExit("%s: %.2f s is too long (at most %.2f s)" % (name, length, MAX_SECONDS))
    total = int(length * RATE) + int(0.02 * RATE)
    mix = [0.0] * total
    rng = random.Random(name)  # the same noise on every run
    for layer in layers:
        render_layer(layer, mix, rng)
    # A short fade at both ends against clicks, then the peak brought to -3 dB.
    fade = int(0.004 * RATE)
    for i in range(min(fade, total)):
        mix[i] *= i / fade
        mix[total - 1 - i] *= i / fade
    peak = max(1e-6, max(abs(s) for s in mix))
    return [int(round(s / peak * 0.7 * 32767)) for s in mix]


# ---- The package ------------------------------------------------------------------------------------------

def check_tables():
    used = {s for _, sounds in KINDS for s in sounds}
    missing = used - set(SOUNDS)
    if missing:
        raise SystemExit("kinds name effects that SOUNDS lacks: " + ", ".join(sorted(missing)))
    unused = set(SOUNDS) - used
    if unused:
        raise SystemExit("effects no kind plays: " + ", ".join(sorted(unused)))


def write_config():
    path = os.path.join(ROOT, "config", "CFG_Audio.json")
    with open(path, encoding="utf-8") as f:
        record = json.load(f)
    record["m_serializedDict_battleClips"] = {kind: [location(s) for s in sounds] for kind, sounds in KINDS}
    # The record's own layout: one line per map, as the file is written by hand otherwise.
    lines = ["{"]
    items = list(record.items())
    for k, (key, value) in enumerate(items):
        comma = "," if k + 1 < len(items) else ""
        if isinstance(value, dict) and value and all(isinstance(v, list) for v in value.values()):
            lines.append("  %s: {" % json.dumps(key, ensure_ascii=False))
            entries = list(value.items())
            for j, (kind, clips) in enumerate(entries):
                lines.append("    %s: %s%s" % (json.dumps(kind, ensure_ascii=False),
                                               json.dumps(clips, ensure_ascii=False),
                                               "," if j + 1 < len(entries) else ""))
            lines.append("  }" + comma)
        else:
            lines.append("  %s: %s%s" % (json.dumps(key, ensure_ascii=False), json.dumps(value, ensure_ascii=False),
                                         comma))
    lines.append("}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def add_to_manifest():
    path = os.path.join(ROOT, "manifest.json")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    manifest = json.loads(text)
    have = {e["location"] for e in manifest["entries"]}
    new = ["    { \"location\": %s, \"kind\": \"audio\", \"file\": %s, \"tags\": [] }" % (
        json.dumps(location(s)), json.dumps(file_of(s))) for s in SOUNDS if location(s) not in have]
    if not new:
        return 0
    closing = text.rstrip().rfind("]")
    body = text[:closing].rstrip()
    with open(path, "w", encoding="utf-8") as f:
        f.write(body + ",\n" + ",\n".join(new) + "\n  ]\n}\n")
    return len(new)


def main(argv):
    unknown = set(argv) - {"--list", "--manifest"}
    if unknown:
        raise SystemExit("usage: make_battle_sounds.py [--list] [--manifest]")
    check_tables()
    if "--list" in argv:
        for kind, sounds in KINDS:
            print("%s: %s" % (kind, ", ".join(file_of(s) for s in sounds)))
        return
    os.makedirs(os.path.join(ROOT, "audio"), exist_ok=True)
    for name, layers in SOUNDS.items():
        assetkit.write_wav(os.path.join(ROOT, file_of(name)), render(name, layers), RATE)
    write_config()
    print("%d effects for %d kinds" % (len(SOUNDS), len(KINDS)))
    if "--manifest" in argv:
        print("manifest: %d entries added" % add_to_manifest())


if __name__ == "__main__":
    main(sys.argv[1:])
