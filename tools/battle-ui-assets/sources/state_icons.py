"""The pictures of the states a unit can carry, named as the states are: the seven stack kinds (屏障, 净化,
抵御, 吸血, 反伤, 中毒, 出血) and the eight timed kinds (无敌, 霸体 and the six controls 眩晕, 嘲讽, 魅惑,
缴械, 沉默, 禁锢). The HUD's state rows show them inside an outline in the colour of the state's polarity;
the control icons under a unit's body show the control kinds.

Each is a dark disc with a bright symbol, 96 px square, drawn with the signed-distance helpers of kit.py.
"""

import math

import kit

S = 96
C = S / 2
DISC = (22, 26, 40)
WHITE = (255, 255, 255)


def star(cx, cy, outer, inner, points=5, turn=0.0):
    out = []
    for k in range(points * 2):
        a = math.pi / 2 + turn + k * math.pi / points
        r = outer if k % 2 == 0 else inner
        out.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return out


def drop(x, y, cx, cy, r):
    # A drop pointing up: a circle with a triangle on top.
    return min(kit.circle(x, y, cx, cy, r), kit.polygon(x, y, [(cx - r * 0.92, cy + r * 0.4),
                                                               (cx + r * 0.92, cy + r * 0.4), (cx, cy + r * 2.1)]))


def shield(x, y, top, bottom, half):
    return kit.polygon(x, y, [(C - half, top), (C + half, top), (C + half, top - (top - bottom) * 0.45),
                              (C, bottom), (C - half, top - (top - bottom) * 0.45)])


def icon(colour, symbol, rim=None):
    """A disc in a tint of `colour` with the symbol (a signed distance of x, y) drawn over it."""
    def picture(x, y, w, h):
        disc = kit.circle(x, y, C, C, C - 3)
        tint = kit.mix(DISC, colour, 0.22 + 0.1 * y / h)
        d = symbol(x, y)
        return kit.layers((tint, 0.95 * kit.coverage(disc)),
                          (rim or colour, 0.9 * kit.coverage(abs(disc + 3) - 2)),
                          ((0, 0, 0), 0.45 * kit.coverage(d - 3)),
                          (kit.mix(colour, WHITE, 0.35 * y / h), kit.coverage(d)))
    return picture


def barrier(x, y):
    hexagon = [(C + math.cos(a) * 30, C + math.sin(a) * 30) for a in (math.pi / 6 + k * math.pi / 3 for k in range(6))]
    return abs(kit.polygon(x, y, hexagon)) - 5


def purify(x, y):
    return kit.polygon(x, y, star(C, C, 32, 9, 4))


def resist(x, y):
    return shield(x, y, 76, 18, 26)


def lifesteal(x, y):
    return min(drop(x, y, C, 36, 16), kit.polygon(x, y, [(C - 22, 80), (C - 12, 80), (C - 17, 64)]),
               kit.polygon(x, y, [(C + 12, 80), (C + 22, 80), (C + 17, 64)]))


def thorns(x, y):
    return kit.polygon(x, y, star(C, C, 33, 17, 8))


def poison(x, y):
    return min(kit.circle(x, y, C - 8, C - 8, 15), kit.circle(x, y, C + 14, C + 6, 10), kit.circle(x, y, C - 6, C + 20, 7))


def bleed(x, y):
    return min(drop(x, y, C - 14, 30, 10), drop(x, y, C + 14, 30, 10), drop(x, y, C, 50, 9))


def invincible(x, y):
    return kit.polygon(x, y, star(C, C - 2, 34, 14, 5))


def super_armour(x, y):
    # A solid upward chevron over a bar: standing firm.
    chevron = kit.polygon(x, y, [(C - 28, 44), (C, 76), (C + 28, 44), (C + 28, 30), (C, 60), (C - 28, 30)])
    return min(chevron, kit.rounded_box(x, y, C, 20, 26, 5, 3))


def stun(x, y):
    ring = abs(math.hypot((x - C) / 1.0, (y - C + 4) / 0.45) - 28) * 0.45 - 2.5
    stars = min(kit.polygon(x, y, star(C + math.cos(a) * 28, C - 4 + math.sin(a) * 12.6, 11, 4.5, 5))
                for a in (math.pi * 0.5, math.pi * 1.17, math.pi * 1.83))
    return min(ring, stars)


def taunt(x, y):
    return min(kit.rounded_box(x, y, C, 56, 7, 20, 6), kit.circle(x, y, C, 22, 8))


def charm(x, y):
    heart = min(kit.circle(x, y, C - 13, C + 8, 15), kit.circle(x, y, C + 13, C + 8, 15),
                kit.polygon(x, y, [(C - 27, C + 2), (C + 27, C + 2), (C, C - 28)]))
    return heart


def disarm(x, y):
    blade = kit.segment(x, y, 30, 30, 70, 70, 5)
    guard = kit.segment(x, y, 26, 44, 44, 26, 4)
    slash = kit.segment(x, y, 24, 72, 72, 24, 3.5)
    return min(blade, guard, slash)


def silence(x, y):
    bubble = abs(kit.rounded_box(x, y, C, C + 6, 28, 18, 12)) - 4
    tail = kit.polygon(x, y, [(C - 16, C - 10), (C - 2, C - 10), (C - 20, C - 26)])
    slash = kit.segment(x, y, 20, 22, 76, 78, 4)
    return min(bubble, tail, slash)


def imprison(x, y):
    bars = min(kit.rounded_box(x, y, C + dx, C, 4, 28, 2) for dx in (-18, -6, 6, 18))
    frame = min(kit.rounded_box(x, y, C, C + 30, 28, 4, 2), kit.rounded_box(x, y, C, C - 30, 28, 4, 2))
    return min(bars, frame)


SPRITES = [
    ("屏障", S, S, icon((90, 170, 255), barrier), None),
    ("净化", S, S, icon((150, 240, 255), purify), None),
    ("抵御", S, S, icon((190, 200, 220), resist), None),
    ("吸血", S, S, icon((230, 60, 80), lifesteal), None),
    ("反伤", S, S, icon((255, 150, 60), thorns), None),
    ("中毒", S, S, icon((110, 220, 80), poison), None),
    ("出血", S, S, icon((220, 40, 50), bleed), None),
    ("无敌", S, S, icon((255, 215, 80), invincible), None),
    ("霸体", S, S, icon((255, 170, 60), super_armour), None),
    ("眩晕", S, S, icon((255, 230, 90), stun), None),
    ("嘲讽", S, S, icon((255, 80, 60), taunt), None),
    ("魅惑", S, S, icon((255, 110, 190), charm), None),
    ("缴械", S, S, icon((200, 205, 220), disarm), None),
    ("沉默", S, S, icon((170, 150, 255), silence), None),
    ("禁锢", S, S, icon((150, 160, 180), imprison), None),
]
