"""The quest panel atlas (悬赏界面): a quest cell's ground, status mark and reward button, each in a
_Complete form (warm gold: a reward to claim) and a _No form (cool slate: still running).

The ground is drawn at the cell's own size (1000 x 180) and the button at its own (220 x 90), so they
are crisp when shown as they are; both carry a slice border for a stretched use. The cell's white text sits
on them, so their middles stay dark enough for it.
"""

from paint import OUTLINE, box, circle, polyline, polygon, shade, vertical

ATLAS = "Atlas_QuestPanel"
TEXTURE = "quest_panel_atlas.png"

SLOT_W, SLOT_H = 1000, 180
STATUS = 100
REWARD_W, REWARD_H = 220, 90

COMPLETE = {"edge": (245, 195, 70), "top": (92, 66, 30), "bottom": (58, 40, 20), "accent": (255, 210, 90)}
RUNNING = {"edge": (95, 110, 140), "top": (40, 46, 62), "bottom": (26, 30, 42), "accent": (120, 135, 165)}


def slot(palette):
    def draw(canvas):
        w, h = SLOT_W, SLOT_H
        panel = box(4, 4, w - 4, h - 4, 22)
        canvas.fill(panel.grow(3), OUTLINE)
        canvas.fill(panel, vertical(palette["top"], palette["bottom"], 4, h - 4))
        canvas.fill(panel.ring(6).grow(-1), palette["edge"])
        # A soft light band along the top and a stripe behind the status mark on the left.
        canvas.fill(box(24, 12, w - 24, 16, 2), shade(palette["top"], 0.25), alpha=0.6)
        canvas.fill(box(14, 20, 126, h - 20, 16), shade(palette["bottom"], -0.35), alpha=0.8)
        canvas.fill(box(14, 20, 126, h - 20, 16).ring(3), palette["accent"], alpha=0.7)

    return draw


def status(complete):
    def draw(canvas):
        c = STATUS / 2
        disc = circle(c, c, 42)
        if complete:
            canvas.fill(disc.grow(4), OUTLINE)
            canvas.fill(disc, vertical((255, 215, 90), (225, 150, 30), 8, 92))
            tick = polyline([(30, 52), (44, 66), (72, 36)], 12)
            canvas.fill(tick.grow(3), (120, 70, 10))
            canvas.fill(tick, (255, 255, 255))
        else:
            canvas.fill(disc.grow(4), OUTLINE)
            canvas.fill(disc, vertical((120, 132, 160), (80, 90, 115), 8, 92))
            glass = box(32, 24, 68, 30, 2) | box(32, 70, 68, 76, 2) | polygon([(36, 30), (64, 30), (50, 50)]) | \
                polygon([(50, 50), (64, 70), (36, 70)])
            canvas.fill(glass.grow(3), (40, 44, 60))
            canvas.fill(glass, (235, 240, 250))
            canvas.fill(polygon([(42, 64), (58, 64), (62, 70), (38, 70)]), (245, 200, 70))

    return draw


def reward(palette_top, palette_bottom):
    def draw(canvas):
        w, h = REWARD_W, REWARD_H
        button = box(4, 4, w - 4, h - 4, 20)
        canvas.fill(button.grow(3), OUTLINE)
        canvas.fill(box(4, 10, w - 4, h - 4, 20), shade(palette_bottom, -0.4))
        face = box(4, 4, w - 4, h - 10, 20)
        canvas.fill(face, vertical(palette_top, palette_bottom, 4, h - 10))
        canvas.fill(box(20, 10, w - 20, 20, 5), shade(palette_top, 0.35), alpha=0.55)

    return draw


def sprites(package_root):
    return [
        ("Quest_Slot_Complete", SLOT_W, SLOT_H, slot(COMPLETE), [130, 40, 40, 40]),
        ("Quest_Slot_No", SLOT_W, SLOT_H, slot(RUNNING), [130, 40, 40, 40]),
        ("Quest_Status_Complete", STATUS, STATUS, status(True), None),
        ("Quest_Status_No", STATUS, STATUS, status(False), None),
        ("Quest_Reward_Complete", REWARD_W, REWARD_H, reward((240, 150, 40), (200, 95, 20)), [30, 30, 30, 30]),
        ("Quest_Reward_No", REWARD_W, REWARD_H, reward((80, 110, 160), (50, 72, 115)), [30, 30, 30, 30]),
    ]
