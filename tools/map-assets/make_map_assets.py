#!/usr/bin/env python3
"""Draws the battlefield's map tiles and writes the tile template of the package "Default".

The battlefield is a circle of radius 100 around the world canvas's origin, shown as a 3 x 3 grid of tiles
66.67 units on a side (tile i in column i mod 3 and row i div 3, row 0 at the top). Every picture is drawn
here from scratch in world coordinates, so neighbouring tiles meet without a seam: a floor of large, slightly
uneven flagstones inside the circle (each stone a shade of its own, with soft low-frequency mottling so the
ground reads as moving while the camera follows), a faint ring halfway out and a small mark at the centre,
a bright rim with a shadow at the circle's edge, and dark broken rock beyond it that fades into the drag
surface's colour at the grid's outer border. Run it from anywhere; it writes into assets/Default/ next to
this repository's tools folder:

    textures/map/map{0..8}.png        the tiles "Map0" to "Map8"; the corner tiles are see-through beyond
                                      the rim, the edge tiles draw the rock beyond it themselves
    textures/map/outside{0,2,6,8}.png the ground beyond the circle beneath the corner tiles ("Outside0" ...)
    ui/MapItem.json                   one tile image (a hair larger than a tile so that neighbours overlap
                                      instead of leaving a hairline), not a raycast target so that drags
                                      reach the drag surface beneath

Only the Python standard library is used.
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "kit"))
import assetkit  # noqa: E402  (the shared PNG and WAV writers)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Default")

PIXELS = 512  # a tile's picture edge
TILE = 66.67  # a tile's edge in canvas units
RADIUS = 100.0
CORNERS = (0, 2, 6, 8)

STONE = 2.5  # flagstone edge in canvas units (about a quarter of the view's width)
SURFACE = (18, 23, 33)  # the drag surface "Image_UnitCell" beneath everything (0.07, 0.09, 0.13)
FLOOR = (64, 72, 70)  # mossy slate
SEAM = (44, 50, 50)
RIM = (214, 182, 104)  # the circle's edge
RIM_WIDTH = 0.55
EDGE = 0.09  # half the width over which an edge is smoothed (about a pixel of a tile picture)
ROCK = (31, 36, 47)


# ---- Pictures ---------------------------------------------------------------------------------------

def hash01(ix, iy, seed):
    """A repeatable value in [0, 1) for a lattice point."""
    h = (ix * 374761393 + iy * 668265263 + seed * 1442695041) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFFFF) / float(0x1000000)


def value_noise(x, y, seed):
    """Smooth noise in [0, 1) with a lattice spacing of 1."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a = hash01(ix, iy, seed)
    b = hash01(ix + 1, iy, seed)
    c = hash01(ix, iy + 1, seed)
    d = hash01(ix + 1, iy + 1, seed)
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy


def mottle(x, y, seed):
    """Two octaves of noise around 0, in about [-1, 1]."""
    return (value_noise(x / 9.0, y / 9.0, seed) - 0.5) * 1.3 + (value_noise(x / 2.5, y / 2.5, seed + 7) - 0.5) * 0.7


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def shade(colour, amount):
    return tuple(c + amount for c in colour)


def smooth(edge0, edge1, v):
    t = min(1.0, max(0.0, (v - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


# ---- The ground ---------------------------------------------------------------------------------------

def floor_colour(x, y):
    """The flagstone floor inside the circle."""
    # Rows of stones are offset by half a stone, like laid paving; the centre of the field is the middle of
    # a stone.
    sy = y / STONE + 0.5
    row = math.floor(sy)
    sx = x / STONE + (0.0 if row % 2 else 0.5)
    column = math.floor(sx)
    u, v = sx - column, sy - row
    colour = shade(FLOOR, (hash01(column, row, 3) - 0.5) * 10 + mottle(x, y, 11) * 5)
    # Seams: a thin dark joint with a slightly lighter bevel on the stones' upper-left.
    joint = min(u, 1 - u, v, 1 - v) * STONE
    if joint < 0.09:
        colour = mix(colour, SEAM, 0.85)
    elif joint < 0.2 and (u < 0.5 or v > 0.5):
        colour = shade(colour, 3)
    r = math.hypot(x, y)
    # A faint ring halfway out and a small mark at the centre, to find one's bearings.
    for ring, width in ((50.0, 0.35), (3.0, 0.25), (2.2, 0.12)):
        if abs(r - ring) < width:
            colour = mix(colour, RIM, 0.22 * (1 - abs(r - ring) / width))
    # The floor brightens a little towards the edge, where the rim lights it.
    colour = shade(colour, 10 * smooth(RADIUS - 6, RADIUS - RIM_WIDTH, r))
    return colour


def rock_colour(x, y):
    """Broken dark rock beyond the circle, fading into the drag surface at the grid's border."""
    n = mottle(x, y, 29)
    crack = abs(value_noise(x / 3.2, y / 3.2, 41) - 0.5)
    colour = shade(ROCK, n * 6)
    if crack < 0.035:
        colour = mix(colour, SURFACE, 0.7)
    # Distance to the grid's outer border (the square of half size 100).
    border = 100.0 - max(abs(x), abs(y))
    return mix(SURFACE, colour, smooth(0.0, 22.0, border))


def ground(x, y, beyond):
    """(r, g, b, a) at a world point; `beyond` says how the ground outside the circle is drawn: "rock",
    "clear" (see-through but for the rim's shadow, for the corner tiles) or None (the outside picture: rock
    everywhere)."""
    if beyond is None:
        return rock_colour(x, y) + (255,)
    r = math.hypot(x, y)
    if r < RADIUS - RIM_WIDTH - EDGE:
        return floor_colour(x, y) + (255,)
    # Inside: the floor, then the rim; both edges of the rim are smoothed over about a pixel of the picture.
    inside = mix(floor_colour(x, y), RIM, smooth(RADIUS - RIM_WIDTH - EDGE, RADIUS - RIM_WIDTH + EDGE, r))
    cover = 1 - smooth(RADIUS - EDGE, RADIUS + EDGE, r)
    # Outside: a shadow just beyond the rim, over the rock (or, see-through, over the rock beneath).
    shadow = 0.65 * (1 - smooth(RADIUS, RADIUS + 1.6, r))
    if beyond == "clear":
        alpha = cover + (1 - cover) * shadow
        colour = tuple(c * cover / alpha for c in inside) if alpha > 0 else (0, 0, 0)
        return colour + (int(round(255 * alpha)),)
    return mix(mix(rock_colour(x, y), (0, 0, 0), shadow), inside, cover) + (255,)


def tile_center(tile):
    return ((tile % 3 - 1) * TILE, -(tile // 3 - 1) * TILE)


def draw_tile(tile, beyond):
    cx, cy = tile_center(tile)
    step = TILE / PIXELS
    rows = []
    for py in range(PIXELS):
        y = cy + TILE / 2 - (py + 0.5) * step
        row = bytearray()
        for px in range(PIXELS):
            x = cx - TILE / 2 + (px + 0.5) * step
            r, g, b, a = ground(x, y, beyond)
            row.extend((int(round(min(255, max(0, r)))), int(round(min(255, max(0, g)))),
                        int(round(min(255, max(0, b)))), a))
        rows.append(row)
    return rows


# ---- The template -------------------------------------------------------------------------------------

def map_item_template():
    edge = json.dumps(round(TILE + 0.03, 2))
    return (
        '{\n'
        '  "name": "MapItem",\n'
        '  "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],\n'
        '            "anchoredPosition": [0, 0], "sizeDelta": [%s, %s] },\n'
        '  "components": [\n'
        '    { "type": "Image", "color": [1, 1, 1, 1], "raycastTarget": false }\n'
        '  ]\n'
        '}\n' % (edge, edge))


def main():
    for tile in range(9):
        beyond = "clear" if tile in CORNERS else "rock"
        assetkit.write_png(os.path.join(ROOT, "textures", "map", "map%d.png" % tile), PIXELS, PIXELS,
                           draw_tile(tile, beyond), sub_filter=True)
    for tile in CORNERS:
        assetkit.write_png(os.path.join(ROOT, "textures", "map", "outside%d.png" % tile), PIXELS, PIXELS,
                           draw_tile(tile, None), sub_filter=True)
    with open(os.path.join(ROOT, "ui", "MapItem.json"), "w", encoding="utf-8") as out:
        out.write(map_item_template())


if __name__ == "__main__":
    main()
