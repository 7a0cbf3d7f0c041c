"""Shapes and a layered canvas for the menu icons.

A shape is a signed distance in pixels (negative inside) with the box it can cover, so a layer is only
evaluated where it can show. Shapes combine with | (union), & (intersection) and - (cut), and grow or turn
into rings. Coordinates are pixel centres with y growing downward (PNG rows). The anti-aliasing, blending
and PNG writing are the actor generator's.
"""

import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
_spec = importlib.util.spec_from_file_location(
    "make_actor_assets", os.path.join(HERE, "..", "actor-assets", "make_actor_assets.py"))
actor_assets = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(actor_assets)
write_png, coverage, blend, write_json = (actor_assets.write_png, actor_assets.coverage,
                                          actor_assets.blend, actor_assets.write_json)

INFINITE = (-1e9, -1e9, 1e9, 1e9)


class Shape:
    def __init__(self, distance, box):
        self.distance = distance
        self.box = box

    def __or__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: min(a(x, y), b(x, y)), _union(self.box, other.box))

    def __and__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: max(a(x, y), b(x, y)), _meet(self.box, other.box))

    def __sub__(self, other):
        a, b = self.distance, other.distance
        return Shape(lambda x, y: max(a(x, y), -b(x, y)), self.box)

    def grow(self, k):
        """The shape widened by k pixels (an outline when drawn beneath it)."""
        a = self.distance
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: a(x, y) - k, (x0 - k, y0 - k, x1 + k, y1 + k))

    def ring(self, width):
        """A band of `width` pixels centred on the shape's edge."""
        a, h = self.distance, width / 2
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: abs(a(x, y)) - h, (x0 - h, y0 - h, x1 + h, y1 + h))

    def moved(self, dx, dy):
        a = self.distance
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: a(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))


def _union(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def _meet(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def union(*shapes):
    out = shapes[0]
    for s in shapes[1:]:
        out = out | s
    return out


# ---- Primitives ----------------------------------------------------------------------------------------

def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    # An approximation that is exact on the axes; good enough for soft edges.
    k = min(rx, ry)
    return Shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * k,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def box(x0, y0, x1, y1, r=0.0):
    """An axis-aligned box from corner to corner with corners rounded by r."""
    cx, cy, hw, hh = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2

    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r

    return Shape(d, (x0, y0, x1, y1))


def segment(ax, ay, bx, by, width):
    """A stroke of `width` pixels from a to b with round ends."""
    h = width / 2
    return Shape(lambda x, y: actor_assets.segment(x, y, ax, ay, bx, by, h),
                 (min(ax, bx) - h, min(ay, by) - h, max(ax, bx) + h, max(ay, by) + h))


def polyline(points, width):
    return union(*[segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)])


def polygon(points):
    """A closed polygon (either winding)."""
    pts = list(points)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]

    def d(x, y):
        best = float("inf")
        inside = False
        j = len(pts) - 1
        for i in range(len(pts)):
            (xi, yi), (xj, yj) = pts[i], pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if (yi > y) != (yj > y) and x < xi + (y - yi) * ex / ey:
                inside = not inside
            j = i
        return -best if inside else best

    return Shape(d, (min(xs), min(ys), max(xs), max(ys)))


def star(cx, cy, outer, inner, points=5, turn=-90.0):
    pts = []
    for k in range(points * 2):
        r = outer if k % 2 == 0 else inner
        a = math.radians(turn + 180.0 * k / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def turned(points, cx, cy, degrees):
    """The points turned about (cx, cy) (clockwise on screen for positive degrees)."""
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def question(cx, cy, size, width):
    """A question mark centred on (cx, cy), `size` pixels high."""
    r = size * 0.24
    hy = cy - size * 0.22
    hook = circle(cx, hy, r).ring(width) - box(cx - r - width, hy, cx, hy + r + width)
    stem = segment(cx, hy + r, cx, cy + size * 0.16, width)
    dot = circle(cx, cy + size * 0.38, width * 0.62)
    return hook | stem | dot


# ---- Colours ---------------------------------------------------------------------------------------------

def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def shade(colour, k):
    """Lighter for k > 0 (towards white), darker for k < 0 (towards black)."""
    return mix(colour, (255, 255, 255), k) if k >= 0 else mix(colour, (0, 0, 0), -k)


def vertical(top, bottom, y0, y1):
    """A top-to-bottom gradient as a colour function."""
    return lambda x, y: mix(top, bottom, (y - y0) / max(1e-6, y1 - y0))


def lit(colour, cx, cy, r):
    """The colour lighter at the upper left and darker at the lower right of a part centred on (cx, cy)."""
    return lambda x, y: shade(colour, 0.35 - 0.7 * max(0.0, min(1.0, ((x - cx) + (y - cy)) / (2.4 * r) + 0.5)))


OUTLINE = (24, 22, 30)


# ---- Canvas --------------------------------------------------------------------------------------------

class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [(0.0, 0.0, 0.0, 0.0)] * (width * height)

    def fill(self, shape, colour, alpha=1.0, soft=1.2):
        x0, y0, x1, y1 = shape.box
        i0, j0 = max(0, int(math.floor(x0 - 2))), max(0, int(math.floor(y0 - 2)))
        i1, j1 = min(self.width, int(math.ceil(x1 + 2))), min(self.height, int(math.ceil(y1 + 2)))
        d, w, px = shape.distance, self.width, self.pixels
        flat = None if callable(colour) else colour
        for j in range(j0, j1):
            y = j + 0.5
            for i in range(i0, i1):
                x = i + 0.5
                a = coverage(d(x, y), soft) * alpha
                if a > 0:
                    px[j * w + i] = blend(px[j * w + i], flat or colour(x, y), a)

    def bold(self, shape, colour, outline=5.0, outline_colour=OUTLINE):
        """The shape over a dark rim, the way every icon part is drawn so it reads on any frame."""
        self.fill(shape.grow(outline), outline_colour)
        self.fill(shape, colour)

    def rows(self):
        out = []
        for j in range(self.height):
            row = []
            for r, g, b, a in self.pixels[j * self.width:(j + 1) * self.width]:
                row += [int(round(r)), int(round(g)), int(round(b)), int(round(a * 255))]
            out.append(row)
        return out
