#!/usr/bin/env python3
"""Draws the start-up logo and the round mask, and synthesises the four music loops of the package "Default".

The content is made by us from scratch: a logo drawn from circles and strokes, and short melodies of
sine tones with soft envelopes. Run it from anywhere; it writes into assets/Default/ next to this
repository's tools folder:

    textures/logo.png          the logo of the start-up scene (transparent background)
    textures/circle.png        a white disc with a soft edge, the shape of masks on round cells
    audio/bgm_menu.wav         主界面: calm arpeggios
    audio/bgm_shop.wav         商店: a light, bouncy tune
    audio/bgm_battle.wav       战斗开始: a fast minor riff over a pulse
    audio/bgm_boss.wav         领主出现: low, slow and ominous

Each track is mono 16-bit PCM at 22050 Hz, a few seconds long, made to loop (it starts and ends on
silence), and stays under 300 KB. Only the Python standard library is used.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "kit"))
import assetkit  # noqa: E402  (the shared PNG and WAV writers)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Default")
RATE = 22050


# ---- Logo -------------------------------------------------------------------------------------------

def coverage(d, soft=1.2):
    """Anti-aliased coverage of a shape from a signed distance (negative inside), in pixels."""
    return max(0.0, min(1.0, 0.5 - d / soft))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def lerp(a, b, t):
    return a + (b - a) * t


def draw_logo(path, size=512):
    c = size / 2
    teal = (64, 220, 210)
    violet = (150, 90, 255)
    gold = (255, 204, 80)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            r = math.hypot(px - c, py - c)
            angle = math.atan2(py - c, px - c)
            t = (math.sin(angle - 0.8) + 1) / 2
            ring_col = tuple(lerp(teal[i], violet[i], t) for i in range(3))

            # The letter Q: a thick ring and a tail stroke to the lower right.
            ring = coverage(abs(r - 168) - 34)
            tail = coverage(segment_distance(px, py, c + 70, c + 70, c + 190, c + 190) - 30)
            # A four-pointed star in the middle.
            dx, dy = abs(px - c), abs(py - c)
            star = coverage((dx ** 0.6 + dy ** 0.6) ** (1 / 0.6) - 78)
            # A faint halo behind everything.
            halo = max(0.0, 1 - abs(r - 168) / 110) ** 2 * 0.35

            col = [0.0, 0.0, 0.0]
            alpha = 0.0
            for layer_col, a in ((ring_col, halo), (ring_col, max(ring, tail)), (gold, star)):
                col = [lerp(col[i], layer_col[i], a) for i in range(3)] if alpha == 0 else \
                      [(layer_col[i] * a + col[i] * alpha * (1 - a)) / max(1e-6, a + alpha * (1 - a)) for i in range(3)]
                alpha = a + alpha * (1 - a)
            row += [int(round(col[0])), int(round(col[1])), int(round(col[2])), int(round(alpha * 255))]
        rows.append(row)
    assetkit.write_png(path, size, size, rows)


# ---- Music ------------------------------------------------------------------------------------------

NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(note):
    """'A4' -> 440 Hz, 'C#5', 'Bb3'; 'R' is a rest."""
    name, rest = note[0], note[1:]
    shift = 0
    if rest and rest[0] in "#b":
        shift = 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    semis = NOTES[name] + shift + (octave - 4) * 12
    return 440.0 * 2 ** (semis / 12)


def render(voices, seconds, gain=0.28):
    """voices: list of (sequence of (note, beats), beat seconds, timbre, volume)."""
    total = int(seconds * RATE)
    mix = [0.0] * total
    for notes, beat, timbre, volume in voices:
        t0 = 0.0
        while t0 < seconds - 1e-6:
            for note, beats in notes:
                length = beats * beat
                if note != "R" and t0 < seconds:
                    f = freq(note)
                    start = int(t0 * RATE)
                    count = min(int(length * RATE), total - start)
                    for i in range(count):
                        t = i / RATE
                        env = min(1.0, t / 0.01) * math.exp(-3.0 * t / length)
                        phase = 2 * math.pi * f * t
                        if timbre == "soft":
                            s = math.sin(phase) + 0.25 * math.sin(2 * phase)
                        elif timbre == "pluck":
                            s = math.sin(phase) + 0.5 * math.sin(3 * phase) * math.exp(-8 * t)
                        elif timbre == "bass":
                            s = math.sin(phase) + 0.35 * math.sin(2 * phase) + 0.15 * math.sin(3 * phase)
                        else:  # "pulse": a rounded square wave
                            s = math.tanh(3 * math.sin(phase))
                        mix[start + i] += s * env * volume
                t0 += length
                if t0 >= seconds:
                    break
    # Fade the loop's ends so that it joins without a click.
    fade = int(0.04 * RATE)
    for i in range(fade):
        mix[i] *= i / fade
        mix[total - 1 - i] *= i / fade
    peak = max(1e-6, max(abs(s) for s in mix))
    return [int(max(-1.0, min(1.0, s / peak * gain * 3)) * 32767) for s in mix]


def tracks():
    menu = [
        ([("C4", 1), ("E4", 1), ("G4", 1), ("C5", 1), ("A3", 1), ("C4", 1), ("E4", 1), ("A4", 1),
          ("F3", 1), ("A3", 1), ("C4", 1), ("F4", 1), ("G3", 1), ("B3", 1), ("D4", 1), ("G4", 1)], 0.34, "soft", 0.6),
        ([("E5", 4), ("C5", 4), ("A4", 4), ("B4", 4)], 0.34, "soft", 0.35),
    ]
    shop = [
        ([("G4", 1), ("B4", 0.5), ("D5", 0.5), ("G5", 1), ("D5", 1), ("E5", 1), ("C5", 0.5), ("A4", 0.5),
          ("F#4", 1), ("A4", 1)], 0.25, "pluck", 0.6),
        ([("G2", 2), ("D3", 2), ("C3", 2), ("D3", 2)], 0.25, "bass", 0.5),
    ]
    battle = [
        ([("A4", 0.5), ("A4", 0.5), ("C5", 0.5), ("A4", 0.5), ("E5", 0.5), ("D5", 0.5), ("C5", 0.5), ("B4", 0.5),
          ("A4", 0.5), ("A4", 0.5), ("G4", 0.5), ("A4", 0.5), ("C5", 1), ("B4", 1)], 0.2, "pulse", 0.35),
        ([("A2", 0.5), ("A2", 0.5), ("A2", 0.5), ("A2", 0.5), ("F2", 0.5), ("F2", 0.5), ("G2", 0.5), ("G2", 0.5)],
         0.2, "bass", 0.7),
    ]
    boss = [
        ([("D2", 2), ("D2", 1), ("Eb2", 1), ("D2", 2), ("C2", 2)], 0.45, "bass", 0.8),
        ([("R", 2), ("A3", 2), ("Bb3", 2), ("A3", 1), ("G3", 1)], 0.45, "pulse", 0.25),
    ]
    return {
        "bgm_menu.wav": (menu, 5.44),
        "bgm_shop.wav": (shop, 5.0),
        "bgm_battle.wav": (battle, 4.8),
        "bgm_boss.wav": (boss, 5.4),
    }


def draw_circle(path, size=128):
    c = size / 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            a = coverage(math.hypot(x + 0.5 - c, y + 0.5 - c) - (c - 1))
            row.extend((255, 255, 255, int(round(a * 255))))
        rows.append(row)
    assetkit.write_png(path, size, size, rows)


def main():
    os.makedirs(os.path.join(ROOT, "textures"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "audio"), exist_ok=True)
    draw_logo(os.path.join(ROOT, "textures", "logo.png"))
    draw_circle(os.path.join(ROOT, "textures", "circle.png"))
    for name, (voices, seconds) in tracks().items():
        assetkit.write_wav(os.path.join(ROOT, "audio", name), render(voices, seconds), RATE)


if __name__ == "__main__":
    main()
