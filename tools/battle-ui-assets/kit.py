"""Drawing helpers of the battle UI atlas: signed distances, anti-aliased coverage, PNG and JSON writing.

A picture is a function picture(x, y, w, h) -> ((r, g, b), alpha) of a pixel centre, y growing upward.
The shape helpers give signed distances in pixels (negative inside), which coverage() turns into alpha.
"""

import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "kit"))
import assetkit  # noqa: E402  (the shared PNG and WAV writers)


SCALAR_LIST = re.compile(r"\[\s*((?:[-\d.eE+]+|true|false|\"[^\"\[\]{}]*\")(?:\s*,\s*(?:[-\d.eE+]+|true|false|\"[^\"\[\]{}]*\"))*)?\s*\]")

write_png = assetkit.write_png


def write_json(path, value):
    """Indented JSON with lists of plain values kept on one line."""
    text = json.dumps(value, ensure_ascii=False, indent=2)
    text = SCALAR_LIST.sub(lambda m: "[" + ", ".join(p.strip() for p in m.group(1).split(",")) + "]"
                           if m.group(1) else "[]", text)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text + "\n")


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def sprite_names(tree, atlas):
    """The names of the pictures of `atlas` that a template tree refers to."""
    found = set()

    def walk(node):
        if isinstance(node, dict):
            if node.get("atlas") == atlas and isinstance(node.get("sprite"), str):
                found.add(node["sprite"])
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    walk(tree)
    return found


# ---- Shapes (signed distances, negative inside) ----

def coverage(d, soft=1.2):
    return max(0.0, min(1.0, 0.5 - d / soft))


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def rounded_box(x, y, cx, cy, hw, hh, r):
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) - width


def polygon(x, y, points):
    """Signed distance to a convex or concave polygon (even-odd inside test)."""
    d = min(segment(x, y, *points[i], *points[(i + 1) % len(points)], 0) for i in range(len(points)))
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return -d if inside else d


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def blend(dst, colour, alpha):
    if alpha <= 0:
        return dst
    r, g, b, a = dst
    out_a = alpha + a * (1 - alpha)
    if out_a <= 0:
        return (0, 0, 0, 0)
    m = lambda s, d: (s * alpha + d * a * (1 - alpha)) / out_a
    return (m(colour[0], r), m(colour[1], g), m(colour[2], b), out_a)


def layers(*parts):
    """A picture from layers drawn bottom to top: each part is (colour, alpha)."""
    out = (0, 0, 0, 0)
    for colour, alpha in parts:
        out = blend(out, colour, max(0.0, min(1.0, alpha)))
    return (out[0], out[1], out[2]), out[3]


def draw(picture, w, h):
    rows = []
    for py in range(h):
        row = []
        y = h - 1 - py + 0.5  # picture y grows upward, PNG rows go down
        for px in range(w):
            colour, alpha = picture(px + 0.5, y, w, h)
            alpha = max(0.0, min(1.0, alpha))
            row += [int(round(max(0, min(255, c)))) for c in colour] + [int(round(alpha * 255))]
        rows.append(row)
    return rows
