"""The atlas of the other icons (其它图标): covers, lock marks, star ratings and the shop's goods.

    Armor_Ban                 the cover of a piece that cannot be picked: a veil with a red "no" sign
    ArmorLock_0, ArmorLock_1  locked (closed padlock on a veil; also the cover of a type not unlocked)
                              and unlocked (open padlock), as the lock button shows them
    星级_<quality>            the quality as 1 to 5 stars in the quality's colour (白色 ... 橙色)
    随机装备                  a breastplate with a question mark
    随机改造石_<property>     the transform stone of that property (its colour and mark) with a question
                              mark; 改造石_<property> the same stone without it
    金币, 能源币, 休闲点,     gold coins, an energy coin, a cup of tea, glowing shards and the extractor
    高能碎片, 提取器          (also the icons of those materials)
    消耗品_<type name>        the consumables: an open supply crate with what it gives floating above it
                              (获取金币 ... 获取橙色改造石), and a scroll with green or red chevrons (升十级,
                              降十级)
"""

from paint import (OUTLINE, Shape, box, circle, ellipse, lit, polygon, polyline, question, segment, shade,
                   star, turned, union)

ATLAS = "Atlas_OthersIcon"
TEXTURE = "others_icon_atlas.png"
CELL = 160

# The quality colours of the cell frames.
QUALITIES = [("白色", (205, 205, 210)), ("绿色", (80, 190, 95)), ("蓝色", (70, 135, 240)),
             ("紫色", (160, 95, 225)), ("橙色", (245, 155, 50))]

WHITE = (255, 255, 255)
GOLD = (245, 200, 70)
RED = (225, 45, 45)


def veil(canvas, alpha):
    canvas.fill(box(0, 0, CELL, CELL, 18), (12, 12, 20), alpha=alpha)


def armor_ban(canvas):
    veil(canvas, 0.55)
    ring = circle(80, 80, 46).ring(16)
    bar = segment(50, 50, 110, 110, 16) & circle(80, 80, 46)
    canvas.fill((ring | bar).grow(5), WHITE)
    canvas.fill(ring | bar, RED)


def padlock(canvas, open_):
    body = box(44, 74, 116, 132, 10)
    if open_:
        shackle = (circle(102, 52, 24).ring(13) & box(70, 20, 134, 52)) | segment(78, 52, 78, 74, 13) | \
            segment(126, 52, 126, 60, 13)
    else:
        shackle = (circle(80, 60, 24).ring(13) & box(48, 28, 112, 60)) | segment(56, 60, 56, 78, 13) | \
            segment(104, 60, 104, 78, 13)
    canvas.fill(shackle.grow(5), OUTLINE)
    canvas.fill(shackle, (200, 205, 215))
    canvas.bold(body, lit(GOLD, 80, 103, 36))
    canvas.fill(circle(80, 97, 8) | polygon([(74, 98), (86, 98), (84, 118), (76, 118)]), (60, 40, 10))


def armor_lock(open_):
    def draw(canvas):
        veil(canvas, 0.35 if open_ else 0.55)
        padlock(canvas, open_)

    return draw


def stars(count, colour):
    def draw(canvas):
        for k in range(5):
            s = star(32 + k * 64, 32, 28, 12)
            if k < count:
                canvas.bold(s, lit(colour, 32 + k * 64, 30, 24), outline=4)
            else:
                canvas.fill(s.grow(4), OUTLINE, alpha=0.55)
                canvas.fill(s, (90, 92, 104), alpha=0.55)

    return draw


def breastplate(canvas, colour):
    body = polygon([(48, 38), (66, 30), (80, 42), (94, 30), (112, 38), (134, 62), (118, 76), (112, 132),
                    (48, 132), (42, 76), (26, 62)])
    canvas.bold(body, lit(colour, 80, 80, 56))
    canvas.fill(box(48, 112, 112, 122, 2), shade(colour, -0.4))


def random_armor(canvas):
    breastplate(canvas, (120, 135, 160))
    q = question(80, 80, 70, 12)
    canvas.fill(q.grow(5), OUTLINE)
    canvas.fill(q, GOLD)


# The marks of the properties' stones: shapes about 60 px across around (80, 84), drawn white on a dark rim.
def heart():
    return union(circle(68, 76, 14), circle(92, 76, 14), polygon([(55, 82), (105, 82), (80, 108)]))


def sword():
    return union(polygon([(80, 50), (87, 60), (87, 96), (73, 96), (73, 60)]), box(62, 94, 98, 102, 3),
                 segment(80, 102, 80, 114, 8), circle(80, 117, 6))


def little_shield():
    return polygon([(56, 56), (104, 56), (102, 82), (80, 112), (58, 82)])


def crosshair():
    return union(circle(80, 84, 20).ring(7), segment(80, 54, 80, 68, 7), segment(80, 100, 80, 114, 7),
                 segment(50, 84, 64, 84, 7), segment(96, 84, 110, 84, 7), circle(80, 84, 5))


def burst():
    return star(80, 84, 32, 14, 8, turn=-90)


def chevrons():
    return polyline([(58, 62), (78, 84), (58, 106)], 11) | polyline([(82, 62), (102, 84), (82, 106)], 11)


def speed_arrow():
    return union(polygon([(84, 62), (110, 84), (84, 106)]), segment(50, 84, 88, 84, 10),
                 segment(54, 66, 74, 66, 7), segment(54, 102, 74, 102, 7))


def clock():
    return union(circle(80, 84, 26).ring(8), segment(80, 84, 80, 68, 7), segment(80, 84, 92, 90, 7))


def hourglass():
    return union(box(58, 54, 102, 62, 3), box(58, 106, 102, 114, 3), polygon([(62, 62), (98, 62), (80, 84)]),
                 polygon([(80, 84), (98, 106), (62, 106)]))


def anchor():
    return union(circle(80, 60, 8).ring(6), segment(80, 68, 80, 110, 8), segment(66, 76, 94, 76, 7),
                 circle(80, 88, 24).ring(7) & box(50, 92, 110, 116), polygon([(50, 86), (62, 94), (52, 100)]),
                 polygon([(110, 86), (98, 94), (108, 100)]))


PROPERTIES = [
    ("生命值", (225, 60, 75), heart),
    ("攻击力", (235, 120, 40), sword),
    ("防御力", (90, 130, 200), little_shield),
    ("暴击率", (240, 200, 45), crosshair),
    ("暴击增幅", (230, 80, 160), burst),
    ("攻击速度", (245, 150, 60), chevrons),
    ("移动速度", (60, 200, 150), speed_arrow),
    ("冷却缩减", (70, 190, 235), clock),
    ("吟唱缩减", (150, 110, 235), hourglass),
    ("韧性", (150, 120, 90), anchor),
]


def stone(colour, mark, random):
    def draw(canvas):
        gem = polygon([(80, 22), (130, 52), (130, 112), (80, 142), (30, 112), (30, 52)])
        canvas.bold(gem, lit(colour, 80, 82, 58))
        # Facets: a lighter top and a darker lower right.
        canvas.fill(polygon([(80, 22), (130, 52), (80, 60), (30, 52)]), shade(colour, 0.35))
        canvas.fill(polygon([(130, 52), (130, 112), (80, 142), (80, 128), (116, 104), (116, 60)]),
                    shade(colour, -0.3))
        canvas.fill(gem.ring(5), OUTLINE)
        m = mark()
        canvas.fill(m.grow(4), OUTLINE)
        canvas.fill(m, WHITE)
        if random:
            badge = circle(128, 30, 24)
            canvas.bold(badge, (40, 44, 60), outline=3)
            q = question(128, 30, 34, 7)
            canvas.fill(q, GOLD)

    return draw


def coin(canvas, cx, cy, r, colour, mark):
    face = circle(cx, cy, r)
    canvas.bold(face, lit(colour, cx, cy, r))
    canvas.fill(circle(cx, cy, r * 0.78).ring(4), shade(colour, -0.35))
    mark(canvas, cx, cy, r)


def square_hole(canvas, cx, cy, r):
    h = r * 0.24
    canvas.fill(box(cx - h, cy - h, cx + h, cy + h, 2).grow(3), (130, 90, 20))
    canvas.fill(box(cx - h, cy - h, cx + h, cy + h, 2), (70, 45, 10))


def gold(canvas):
    coin(canvas, 58, 98, 40, GOLD, square_hole)
    coin(canvas, 100, 64, 44, GOLD, square_hole)


def energy_coin(canvas):
    def bolt(c, cx, cy, r):
        b = polygon([(cx + 6, cy - 28), (cx - 16, cy + 4), (cx - 2, cy + 4), (cx - 8, cy + 28), (cx + 16, cy - 6),
                     (cx + 2, cy - 6)])
        c.fill(b.grow(3), OUTLINE)
        c.fill(b, (255, 245, 150))

    coin(canvas, 80, 80, 54, (70, 150, 240), bolt)


def leisure(canvas):
    # A cup of tea with steam: time off.
    cup = polygon([(34, 62), (114, 62), (106, 118), (96, 130), (52, 130), (42, 118)])
    handle = circle(118, 88, 16).ring(9) & box(110, 60, 140, 120)
    canvas.fill(handle.grow(4), OUTLINE)
    canvas.fill(handle, (250, 250, 245))
    canvas.bold(cup, lit((250, 250, 245), 74, 96, 40))
    canvas.fill(ellipse(74, 64, 38, 7), (150, 95, 45))
    canvas.bold(box(28, 128, 122, 138, 5), (110, 200, 130), outline=4)
    for x in (58, 76, 94):
        steam = polyline([(x, 52), (x - 6, 40), (x, 28), (x - 6, 16)], 6)
        canvas.fill(steam, (235, 240, 255), alpha=0.9)
    canvas.fill(polygon([(66, 82), (82, 82), (74, 110)]) | circle(70, 84, 5) | circle(78, 84, 5),
                (110, 200, 130))


def shards(canvas):
    glow = circle(80, 84, 62)
    canvas.fill(glow, (150, 110, 255), alpha=0.25)
    pieces = [
        ([(80, 16), (104, 70), (84, 140), (58, 74)], (170, 120, 255)),
        ([(40, 60), (60, 84), (52, 128), (26, 100)], (90, 200, 255)),
        ([(120, 52), (140, 96), (116, 130), (102, 92)], (90, 200, 255)),
    ]
    for points, colour in pieces:
        p = polygon(points)
        canvas.bold(p, lit(colour, sum(x for x, _ in points) / 4, sum(y for _, y in points) / 4, 40), outline=4)
        a, b = points[0], points[2]
        canvas.fill(segment(a[0], a[1] + 10, b[0], b[1] - 10, 3), shade(colour, 0.6), alpha=0.8)
    canvas.bold(star(80, 76, 12, 4, 4), WHITE, outline=2)


def extractor(canvas):
    # A pipette drawing a glowing drop: the tool that draws transform stones out of armour.
    angle = 35
    tube = polygon(turned([(68, 30), (92, 30), (92, 104), (80, 124), (68, 104)], 80, 80, angle))
    liquid = polygon(turned([(72, 70), (88, 70), (88, 102), (80, 116), (72, 102)], 80, 80, angle))
    bulb = polygon(turned([(64, 8), (96, 8), (100, 34), (60, 34)], 80, 80, angle))
    collar = polygon(turned([(60, 28), (100, 28), (100, 38), (60, 38)], 80, 80, angle))
    canvas.fill(tube.grow(5), OUTLINE)
    canvas.fill(tube, (225, 240, 250))
    canvas.fill(liquid, (60, 220, 200))
    canvas.bold(bulb, lit((220, 60, 60), 90, 20, 20), outline=5)
    canvas.bold(collar, (180, 185, 200), outline=3)
    tip = turned([(80, 124)], 80, 80, angle)[0]
    drop = circle(tip[0] - 4, tip[1] + 18, 9) | polygon([(tip[0] - 12, tip[1] + 14), (tip[0] + 4, tip[1] + 14),
                                                        (tip[0] - 2, tip[1] + 2)])
    canvas.bold(drop, (60, 230, 210), outline=3)


class Scaled:
    """A canvas seen through a scale k about the origin and a move to (ox, oy): the goods drawings above,
    made for a whole cell, drawn small inside another picture."""

    def __init__(self, canvas, k, ox, oy):
        self.canvas, self.k, self.ox, self.oy = canvas, k, ox, oy

    def shape(self, s):
        k, ox, oy, d = self.k, self.ox, self.oy, s.distance
        x0, y0, x1, y1 = s.box
        return Shape(lambda x, y: d((x - ox) / k, (y - oy) / k) * k, (x0 * k + ox, y0 * k + oy, x1 * k + ox, y1 * k + oy))

    def fill(self, s, colour, alpha=1.0, soft=1.2):
        if callable(colour):
            k, ox, oy, c = self.k, self.ox, self.oy, colour
            colour = lambda x, y: c((x - ox) / k, (y - oy) / k)  # noqa: E731
        self.canvas.fill(self.shape(s), colour, alpha, soft)

    def bold(self, s, colour, outline=5.0, outline_colour=OUTLINE):
        self.fill(s.grow(outline), outline_colour)
        self.fill(s, colour)


WOOD = (176, 112, 58)


def crate(canvas):
    """An open supply crate on the lower half of the cell."""
    body = box(26, 96, 134, 146, 6)
    canvas.bold(body, lit(WOOD, 80, 120, 50))
    for y in (112, 128):
        canvas.fill(segment(32, y, 128, y, 3), shade(WOOD, -0.45))
    canvas.fill(box(26, 96, 134, 146, 6).ring(3), OUTLINE)
    canvas.bold(box(70, 104, 90, 124, 3), (210, 215, 225), outline=3)
    # The lid, tipped open behind the crate.
    lid = polygon([(22, 98), (30, 80), (130, 80), (138, 98)])
    canvas.bold(lid, shade(WOOD, -0.2), outline=4)


def supplies(content, glow):
    def draw(canvas):
        canvas.fill(circle(80, 66, 58), glow, alpha=0.3)
        crate(canvas)
        content(Scaled(canvas, 0.64, 29, 2))

    return draw


def orange_armor(canvas):
    breastplate(canvas, QUALITIES[4][1])
    q = question(80, 80, 70, 12)
    canvas.fill(q.grow(5), OUTLINE)
    canvas.fill(q, WHITE)


def orange_stone(canvas):
    stone(QUALITIES[4][1], burst, True)(canvas)


def scroll(up):
    colour = (70, 200, 90) if up else (225, 60, 60)

    def draw(canvas):
        paper = box(34, 30, 126, 134, 8)
        canvas.bold(paper, lit((245, 232, 200), 80, 82, 50))
        for y in (26, 138):
            canvas.bold(box(26, y - 8, 134, y + 8, 8), (175, 120, 70), outline=4)
        for k, y in enumerate((96, 64) if up else (56, 88)):
            points = [(50, y + 18), (80, y - 10), (110, y + 18)] if up else [(50, y - 18), (80, y + 10),
                                                                             (110, y - 18)]
            chevron = polyline(points, 16)
            canvas.fill(chevron.grow(4), OUTLINE)
            canvas.fill(chevron, shade(colour, 0.25 * k))

    return draw


# The consumables by their type names, in type order (1001 to 1009).
CONSUMABLES = [
    ("获取金币", supplies(gold, GOLD)),
    ("获取能源币", supplies(energy_coin, (70, 150, 240))),
    ("获取休闲点", supplies(leisure, (110, 200, 130))),
    ("获取高能碎片", supplies(shards, (150, 110, 255))),
    ("获取提取器", supplies(extractor, (60, 220, 200))),
    ("获取橙色装备", supplies(orange_armor, QUALITIES[4][1])),
    ("获取橙色改造石", supplies(orange_stone, QUALITIES[4][1])),
    ("升十级", scroll(True)),
    ("降十级", scroll(False)),
]


def sprites(package_root):
    out = [
        ("Armor_Ban", CELL, CELL, armor_ban, None),
        ("ArmorLock_0", CELL, CELL, armor_lock(False), None),
        ("ArmorLock_1", CELL, CELL, armor_lock(True), None),
    ]
    for index, (quality, colour) in enumerate(QUALITIES):
        out.append(("星级_" + quality, 320, 64, stars(index + 1, colour), None))
    out.append(("随机装备", CELL, CELL, random_armor, None))
    for name, colour, mark in PROPERTIES:
        out.append(("随机改造石_" + name, CELL, CELL, stone(colour, mark, True), None))
        out.append(("改造石_" + name, CELL, CELL, stone(colour, mark, False), None))
    out += [
        ("金币", CELL, CELL, gold, None),
        ("能源币", CELL, CELL, energy_coin, None),
        ("休闲点", CELL, CELL, leisure, None),
        ("高能碎片", CELL, CELL, shards, None),
        ("提取器", CELL, CELL, extractor, None),
    ]
    for name, draw in CONSUMABLES:
        out.append(("消耗品_" + name, CELL, CELL, draw, None))
    return out
