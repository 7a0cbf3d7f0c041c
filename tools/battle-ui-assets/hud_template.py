"""The templates of the battle HUD ("UH_Battle"), its skill button ("Slot_Battle") and the lock-on marker
("LockTarget").

Laid out for the 1080-unit-wide portrait canvas: the top band holds the timer, the stage progress with the
elapsed-time bar, the pause and reset buttons and the boss panel; the bottom band the five skill buttons
in a row with their switches beneath (the four skills from the left, the normal attack larger at the right
end), the dash charges in a column at the left edge and, above the buttons, the player's health and energy
bars with the state rows; the joystick spans the screen (its parts are placed by the code in layout units
from the bottom-left corner); the pause, win and loss pages are nested canvases over everything, hidden
until a battle opens them.
"""

import copy

ATLAS = None  # set by templates()

FONT_LIGHT = [1, 1, 1, 1]
FONT_SOFT = [0.86, 0.9, 0.97, 1]
GOLD = [1, 0.86, 0.45, 1]


def rect(size, position=(0, 0), anchor=(0.5, 0.5), pivot=None, anchor_max=None, scale=None):
    out = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
           "pivot": list(pivot or (anchor if anchor_max is None else (0.5, 0.5))),
           "anchoredPosition": list(position), "sizeDelta": list(size)}
    if scale is not None:
        out["scale"] = [scale, scale, 1]
    return out


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
            "sizeDelta": [-2 * inset, -2 * inset]}


def sprite(name):
    return {"atlas": ATLAS, "sprite": name}


def image(name, sliced=False, color=(1, 1, 1, 1), raycast=False, **extra):
    out = {"type": "Image", "color": list(color), "raycastTarget": raycast, "sprite": sprite(name)}
    if sliced:
        out["imageType"] = "Sliced"
    out.update(extra)
    return out


def filled(name):
    return image(name, imageType="Filled", fillMethod="Horizontal", fillOrigin=0, fillAmount=1)


def text(value, size, color=FONT_LIGHT, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": list(color), "alignment": align,
            "raycastTarget": False, "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow"}


def group(alpha=1, blocks=True):
    return {"type": "CanvasGroup", "alpha": alpha, "blocksRaycasts": blocks, "interactable": blocks}


def node(name, r, components=(), children=(), active=True):
    out = {"name": name, "rect": r, "components": list(components)}
    if children:
        out["children"] = list(children)
    if not active:
        out["active"] = False
    return out


def label(name, value, size, r, color=FONT_LIGHT, align="MiddleCenter"):
    return node(name, r, [text(value, size, color, align)])


def text_button(name, caption, r, look="Button_Blue", active=True):
    return node(name, r, [image(look, sliced=True, raycast=True), {"type": "Button", "transition": "ColorTint"}],
                [label("Text", caption, 50, stretch())], active=active)


def icon_button(name, icon, r, active=True):
    return node(name, r, [image("Button_Round", raycast=True), {"type": "Button", "transition": "ColorTint"}],
                [node("Image_Icon", rect([70, 70]), [image(icon)])], active=active)


def slider(name, fill, r, handle=False):
    children = [node("Background", stretch(), [image("Bar_Back", sliced=True)]),
                node("Fill Area", stretch(4), [], [node("Fill", stretch(), [image(fill)])])]
    component = {"type": "Slider", "fillRect": "./Fill Area/Fill", "direction": "LeftToRight", "minValue": 0,
                 "maxValue": 1, "value": 0, "interactable": False, "transition": "None"}
    if handle:
        children.append(node("Handle Slide Area", stretch(), [],
                             [node("Handle", rect([54, 54]), [image("Slider_Handle")])]))
        component["handleRect"] = "./Handle Slide Area/Handle"
    return node(name, r, [component], children)


def bar(name, fill, r):
    """A bar whose fill image is tweened by the code: its back, then the filled image on top."""
    return [node(name + "Back", r, [image("Bar_Back", sliced=True)]),
            node(name, r, [filled(fill)])]


def icon_row(name, r):
    return node(name, r, [{"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": "MiddleLeft",
                           "childControlWidth": False, "childControlHeight": False,
                           "childForceExpandWidth": False, "childForceExpandHeight": False}])


# ---- The top band ----

def top_band():
    timer = node("Panel_Timer", rect([300, 96], (0, -40), (0.5, 1)), [group(), image("Panel_Dark", sliced=True)],
                 [label("Text_Timer", "05:00", 60, stretch(), GOLD)])
    progress = node("Panel_Progress", rect([760, 120], (0, -170), (0.5, 1)), [group()], [
        slider("Slider_Progress", "Slider_Progress", rect([680, 34], (0, 14), (0.5, 0.5))),
        slider("Slider_Timer", "Slider_Timer", rect([680, 12], (0, -28), (0.5, 0.5))),
        label("Text_Progress", "0%", 40, rect([160, 50], (-340, 14), (0.5, 0.5), pivot=(0.5, -0.55))),
    ])
    # The progress slider's handle is what the percent text follows.
    bar_node = progress["children"][0]
    bar_node["children"].append(node("Handle Slide Area", stretch(), [],
                                     [node("Handle", rect([46, 46]), [image("Slider_Handle")])]))
    bar_node["components"][0]["handleRect"] = "./Handle Slide Area/Handle"

    pause = icon_button("Button_Pause", "Icon_Pause", rect([100, 100], (-30, -30), (1, 1)))
    reset = icon_button("Button_Reset", "Icon_Reset", rect([100, 100], (30, -30), (0, 1)), active=False)

    boss = node("Panel_Boss", rect([900, 150], (0, -300), (0.5, 1)), [group(0, blocks=False)], [
        *bar("Image_Health", "Slider_BossHealth", rect([880, 46], (0, 40), (0.5, 0.5))),
        label("Text_Health", "0", 36, rect([880, 46], (0, 40), (0.5, 0.5))),
        node("Panel_Status", rect([880, 70], (0, -30), (0.5, 0.5)), [], [
            node("Panel_Left", rect([430, 70], (0, 0), (0, 0.5)), [], [
                icon_row("Panel_StateItem_Positive", rect([215, 64], (0, 0), (0, 0.5))),
                icon_row("Panel_StateItem_Special", rect([215, 64], (215, 0), (0, 0.5))),
            ]),
            node("Panel_Right", rect([430, 70], (0, 0), (1, 0.5)), [], [
                icon_row("Panel_StateItem_Negative", rect([430, 64], (0, 0), (1, 0.5))),
            ]),
        ]),
    ])
    return [timer, progress, pause, reset, boss]


# ---- The bottom band ----
#
# The tutorial's holes fix three places, as fractions of the screen from its bottom-left corner: the skill
# buttons within the lowest 15 % (360 units of a 2400-unit-tall screen), their switches within 1 % to 6 %
# of the height (24 to 144 units; 25 to 151 on the taller 9:21 screen) and the dash charges within the left
# 7 % between 10 % and 25 % of the height (a column 76 units wide from 240 to 600 units; 252 to 630 on the
# taller screen). So the five buttons stand in a row at the bottom with their switches beneath, the dash
# charges in a column at the left edge above them, and the player's bars and state rows above the buttons,
# right of that column.

SWITCH_Y = 84  # the switches' centre line
BAR_Y = 380  # the bottom of the health and energy bars
STATUS_LEFT = 90  # the bars and rows start right of the dash column
ICON = 80  # a state icon, with its time text reaching 27 units below it
DASH = 42  # a dash marker, 43 units apart from 256 units up
DASH_PITCH = 43
DASH_BOTTOM = 256


def player_status():
    """The player's bars, dash charges and state rows. Panel_Left: the health bar with the two rows for
    positive and special states above it, and the dash column; Panel_Right: the energy bar with the row
    for negative states above it."""
    dash = []
    for i in range(8):
        cover = node("CanvasGroup", stretch(), [group(0, blocks=False), image("Dash_Cover")],
                     [label("Text", "", 28, stretch())])
        dash.append(node("Image_Dash%d" % i, rect([DASH, DASH], (0, i * DASH_PITCH), (0.5, 0), pivot=(0.5, 0)),
                         [image("Dash_Marker")], [cover], active=i < 2))
    health_width, energy_left = 550, STATUS_LEFT + 550 + 20
    energy_width = 1080 - 30 - energy_left
    row = lambda name, x, bottom, width: icon_row(name, rect([width, ICON], (x, bottom), (0, 0)))
    rows = BAR_Y + 50 + 35
    left = node("Panel_Left", stretch(), [], [
        *bar("Image_Health", "Slider_PlayerHealth", rect([health_width, 50], (STATUS_LEFT, BAR_Y), (0, 0))),
        label("Text_Health", "0/0(0%)", 34, rect([health_width, 50], (STATUS_LEFT, BAR_Y), (0, 0))),
        node("Panel_Dash", rect([76, 8 * DASH_PITCH], (0, DASH_BOTTOM), (0, 0)), [], dash),
        row("Panel_StateItem_Positive", STATUS_LEFT, rows, health_width),
        row("Panel_StateItem_Special", STATUS_LEFT, rows + ICON + 35, health_width),
    ])
    right = node("Panel_Right", stretch(), [], [
        *bar("Image_Energy", "Slider_PlayerEnergy", rect([energy_width, 50], (energy_left, BAR_Y), (0, 0))),
        label("Text_Energy", "0", 34, rect([energy_width, 50], (energy_left, BAR_Y), (0, 0))),
        row("Panel_StateItem_Negative", energy_left, rows, energy_width),
    ])
    return node("Panel_PlayerStatus", stretch(), [], [left, right])


# ---- The skill button ----

def slot_battle():
    """One skill button, 200 units across: the glow behind the frame, the frame (the code swaps in the
    skill's frame or the empty slot's), the icon (or the skill's name while it has no icon), the cooldown
    cover and seconds, the disabled mask, the ring of a held button with the cancel mark, and beneath the
    frame the upright automatic-use switch, its knob travelling 45 units up when on."""
    centre = lambda size, position=(0, 0): rect(size, position, (0.5, 0.5))
    cd = image("Slot_CD", imageType="Filled", fillMethod="Radial360", fillOrigin=2, fillClockwise=False,
               fillAmount=0)
    name = text("", 34, FONT_LIGHT)
    name["horizontalOverflow"] = "Wrap"
    return node("Slot_Battle", centre([200, 200]), [{"type": "Slot_Battle"}], [
        node("Panel_Particle", centre([250, 250]), [image("Slot_Glow")], active=False),
        node("Image_Slot", centre([200, 200]), [image("圆形_空", raycast=True), {"type": "EventTrigger"}]),
        node("Image_Icon", centre([130, 130]), [image("圆形_空")]),
        node("Text_Name", centre([150, 110]), [name], active=False),
        node("Image_CD", centre([200, 200]), [cd]),
        label("Text_CD", "", 64, centre([200, 90])),
        node("Panel_Interact", centre([200, 200]), [image("Slot_Disabled")], active=False),
        node("Panel_Press", centre([236, 236]), [image("Slot_DragRing")], active=False),
        node("Panel_Cancel", centre([200, 200]), [image("Slot_Cancel")], active=False),
        node("Toggle", centre([56, 100], (0, -180)),
             [image("SwitchBG_Off", raycast=True), {"type": "Toggle", "targetGraphic": "Toggle", "isOn": False}],
             [node("Image", centre([48, 48], (0, -22)), [image("SwitchHandle_Off")])]),
    ])


# The row of buttons, centres from the bottom-left corner and diameters: the four skills from the left
# (the first clear of the dash column), the normal attack larger at the right end, under the thumb.
SLOTS = [((962, 246), 190)] + [((170 + 196 * k, 236), 164) for k in range(4)]


def node_paths(tree):
    paths = set()

    def walk(n, path):
        paths.add(path)
        for child in n.get("children", []):
            walk(child, "/".join(p for p in (path, child["name"]) if p))
    walk(tree, "")
    return paths


def embed(tree, prefix):
    """A copy of a template to hang at `prefix`: its references (fields naming one of its own node paths,
    written from its root) are rewritten to paths from the HUD's root."""
    paths = node_paths(tree) - {""}
    out = copy.deepcopy(tree)

    def walk(n):
        for c in n.get("components", []):
            for key, value in c.items():
                if key != "type" and isinstance(value, str) and value in paths:
                    c[key] = prefix + "/" + value
        for child in n.get("children", []):
            walk(child)
    walk(out)
    return out


def slot_buttons(slot_template):
    children = []
    for i, ((x, y), size) in enumerate(SLOTS):
        if slot_template is not None:
            one = embed(slot_template, "Panel_Slot_Battle/Slot_Battle_%d" % i)
            base = one.get("rect", {}).get("sizeDelta", [size, size])
            scale = size / max(base[0], 1)
            one["rect"] = dict(one.get("rect", {}))
            one["rect"].update(rect(base, (x, y), (0, 0), pivot=(0.5, 0.5), scale=scale))
            # Every switch on the same line, whatever the button's size.
            for child in one.get("children", []):
                if child["name"] == "Toggle":
                    child["rect"]["anchoredPosition"] = [0, round((SWITCH_Y - y) / scale, 1)]
        else:
            one = node("Slot_Battle", rect([size, size], (x, y), (0, 0), pivot=(0.5, 0.5)))
        one["name"] = "Slot_Battle_%d" % i
        children.append(one)
    return node("Panel_Slot_Battle", stretch(), [], children)


JOYSTICK_Y = 880


def joystick():
    # The fixed places of the joystick stand clear above the bottom band.
    point = lambda name, x: node(name, rect([10, 10], (x, JOYSTICK_Y), (0, 0), pivot=(0.5, 0.5)))
    return node("Panel_Joystick", stretch(), [], [
        node("Image_Background", rect([300, 300], (300, JOYSTICK_Y), (0, 0), pivot=(0.5, 0.5)),
             [image("Joystick_Background")]),
        node("Image_Handle", rect([130, 130], (300, JOYSTICK_Y), (0, 0), pivot=(0.5, 0.5)),
             [image("Joystick_Handle")]),
        point("Image_LeftPoint", 260), point("Image_CenterPoint", 540), point("Image_RightPoint", 820),
    ], active=False)


# ---- Child pages ----

def page(name, title, title_color, window_size, children):
    # The window is a backdrop beside the page's parts, which stay direct children of the page (the code
    # finds them as "Panel_Pause/Button_Quit" and so on); all are placed from the page's centre.
    window = node("Image_Window", rect(window_size), [image("Panel_Window", sliced=True)])
    heading = label("Text_Title", title, 96, rect([600, 120], (0, window_size[1] / 2 - 100)), title_color)
    return node(name, stretch(), [{"type": "Canvas", "enabled": False, "sortingOrder": 10},
                                  {"type": "GraphicRaycaster"},
                                  image("Panel_Dark", color=(0, 0, 0, 0.72), raycast=True, sliced=True)],
                [window, heading, *children], active=False)


def pause_page():
    # The boss button is hidden whenever the HUD opens and nothing shows it again, so the window holds the
    # other three and the boss button waits, hidden, below them.
    buttons = [("Button_Continue", "继续战斗", "Button_Blue"), ("Button_Restart", "重新开始", "Button_Grey"),
               ("Button_Quit", "退出战斗", "Button_Red"), ("Button_Boss", "召唤领主", "Button_Grey")]
    rows = [text_button(n, c, rect([560, 130], (0, 85 - i * 165), (0.5, 0.5)), look, active=n != "Button_Boss")
            for i, (n, c, look) in enumerate(buttons)]
    return page("Panel_Pause", "暂停", FONT_LIGHT, [760, 700], rows)


def win_page():
    grid = node("InfiniteScroll_Prize", rect([760, 560], (0, -80), (0.5, 0.5)), [
        {"type": "ScrollRect", "content": "./Viewport/Content", "viewport": "./Viewport", "horizontal": False,
         "vertical": True, "movementType": "Clamped"},
        {"type": "InfiniteScroll_Grid", "m_scrollRect": ".",
         "m_padding": {"m_up": 20, "m_down": 20, "m_left": 20, "m_right": 20, "m_spaceX": 30, "m_spaceY": 30},
         "m_prefabSize": [160, 200]},
    ], [node("Viewport", stretch(), [image("Panel_Dark", sliced=True, color=(1, 1, 1, 0.6), raycast=True),
                                     {"type": "RectMask2D"}], [node("Content", rect([0, 0], anchor=(0, 1)))])])
    exp = node("Box_Exp", rect([760, 120], (0, 330), (0.5, 0.5)), [], [
        label("Text_Level", "Lv.1", 48, rect([200, 80], (0, 0), (0, 0.5)), GOLD, "MiddleLeft"),
        node("Slider", rect([540, 40], (0, 0), (1, 0.5)),
             [{"type": "Slider", "fillRect": "./Fill Area/Fill", "direction": "LeftToRight", "minValue": 0,
               "maxValue": 1, "value": 0, "interactable": False, "transition": "None"}],
             [node("Background", stretch(), [image("Bar_Back", sliced=True)]),
              node("Fill Area", stretch(4), [], [node("Fill", stretch(), [image("Slider_Exp")])]),
              label("Text", "0/0", 30, stretch())]),
    ])
    return page("Panel_Win", "胜利", GOLD, [880, 1500], [
        label("Text_Time", "", 44, rect([760, 70], (0, 470), (0.5, 0.5)), FONT_SOFT),
        exp,
        grid,
        text_button("Button_Analysis", "统计数据", rect([360, 120], (-200, -620)), "Button_Grey"),
        text_button("Button_Quit", "返回", rect([360, 120], (200, -620)), "Button_Blue"),
    ])


def lose_page():
    return page("Panel_Lose", "失败", [1, 0.45, 0.4, 1], [760, 700], [
        label("Text_Hint", "再接再厉！", 48, rect([600, 80], (0, 60), (0.5, 0.5)), FONT_SOFT),
        text_button("Button_Restart", "重新开始", rect([560, 130], (0, -90), (0.5, 0.5)), "Button_Blue"),
        text_button("Button_Quit", "退出战斗", rect([560, 130], (0, -250), (0.5, 0.5)), "Button_Red"),
    ])


def uh_battle(slot_template):
    return node("UH_Battle", stretch(), [{"type": "AdaptiveHelper"}], [
        *top_band(), player_status(), slot_buttons(slot_template), joystick(),
        pause_page(), win_page(), lose_page(),
    ])


def lock_target():
    return node("LockTarget", rect([1, 1]), [group(0, blocks=False)],
                [node("Image", stretch(), [image("LockTarget")])])


def resolve(tree):
    """Turns references written relative to their own node ("./a/b", "." itself) into paths from the root."""
    def walk(n, path):
        for c in n.get("components", []):
            for field, value in list(c.items()):
                if field in ("type", "text"):
                    continue
                if isinstance(value, str) and (value == "." or value.startswith("./")):
                    rest = value[2:] if value != "." else ""
                    c[field] = "/".join(p for p in (path, rest) if p)
        for child in n.get("children", []):
            walk(child, "/".join(p for p in (path, child["name"]) if p))
    walk(tree, "")
    return tree


def templates(atlas):
    global ATLAS
    ATLAS = atlas
    slot = slot_battle()
    return {"Slot_Battle": slot, "UH_Battle": resolve(uh_battle(slot)), "LockTarget": lock_target()}
