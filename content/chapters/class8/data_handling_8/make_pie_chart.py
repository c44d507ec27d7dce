#!/usr/bin/env python3
"""Writes the grade 8 "Data Handling" pie-chart game, DataHandlingPieChart: a question of three or
four work items with their times, one slider per item setting its share in percent, a pie of four
layered radial images following the sliders, a check, a restart by reload, the tutorial and the
learn panel with the percent formula of each slice of a small pie.

The chapter's make_scenes.py calls write(scenes_dir); run on its own it writes into scenes/ beside
it. Every question is checked here: 3 or 4 work items, times above 0. The layout is one column
640 units wide, so it fits the 720-unit width of a portrait screen and the 650 units under the
header of a landscape one.
"""

import math
import os
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (BLUE, CRIMSON, GOLD, GREEN, INK, MUTED, WHITE, Scene, call, camera, canvas,  # noqa: E402
                       header_bar, image, perspective_fit, ref, stretch, text)

SCENE = "DataHandlingPieChart"
MENU = "DataHandling8"
CHAPTER = "Data Handling"
GAME_ID = "80415"
MANAGER = "Class8.PIEManager"
LEARN = "Class8.PIELearn"
NAV = "Class8.loadscene"
DISC = "media/pie_disc.png"

# The layers' colours, in row order (the manager's red, yellow, green and blue sliders).
COLOURS = [CRIMSON, GOLD, GREEN, BLUE]

# (question, unit, [(work, time)]): the student's shares are (time x 100) / total, in whole numbers.
BANK = [
    ("How does Ravi spend his day of 24 hours?", "hours",
     [("School", 6), ("Sleep", 8), ("Play", 4), ("Homework", 6)]),
    ("How does Meena spend her working day of 10 hours?", "hours",
     [("Teaching", 5), ("Marking", 3), ("Meetings", 2)]),
    ("How does Arjun spend an hour of homework?", "minutes",
     [("Maths", 20), ("Science", 15), ("English", 15), ("Hindi", 10)]),
    ("How does a farmer spend a day of 12 hours in the field season?", "hours",
     [("Field work", 6), ("Market", 4), ("Rest", 2)]),
    ("How does Sara spend her Sunday outing of 10 hours?", "hours",
     [("Travel", 4), ("Shopping", 2), ("Lunch", 2), ("Park", 2)]),
]

# The learn pie: values out of 50, so each slice's share is value x 100 / 50.
LEARN_VALUES = [10, 15, 20, 5]

TUTORIAL = ("Move each slider to that work's share of the whole, in percent:\n"
            "share = time \u00d7 100 \u00f7 total time (drop the decimals).\n"
            "Moving a slider shares what is left among the sliders below it. Then press Check.")


def check_bank():
    for q, unit, items in BANK:
        assert 3 <= len(items) <= 4, q
        assert unit and all(t > 0 for _, t in items), q


def write_disc(path, size=256):
    """A white disc on a clear ground, its edge smoothed over one pixel: the pie layers' sprite."""
    r = size / 2
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            d = math.hypot(x + 0.5 - r, y + 0.5 - r)
            a = max(0.0, min(1.0, r - 1 - d + 0.5))
            rows += bytes((255, 255, 255, int(round(a * 255))))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def disc(colour, fill=1.0, raycast=False):
    f = {"color": colour, "sprite": DISC, "type": "Filled", "fillMethod": "Radial360", "fillAmount": fill}
    if not raycast:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f}


def box(x, y, w, h, ax=0.5, ay=0.5, px=None, py=None):
    """A rect of size (w, h) whose pivot sits (x, y) from the anchor point (ax, ay) of its parent."""
    return {"anchor": [ax, ay], "pivot": [ax if px is None else px, ay if py is None else py],
            "position": [x, y], "size": [w, h]}


def button(s, name, parent, rect, caption, calls, colour, size=26):
    return scene_kit.button(s, name, parent, rect, caption, calls, colour=colour, size=size, inset=0)


def pie(s, parent, name, rect, fills):
    """Four layered discs, the last row's drawn first so that each smaller share lies on top."""
    holder = s.add(name, parent, rect)
    s.add(name + "Ground", holder, stretch(), [disc("#E3E7F0")])
    layers = {}
    for k in reversed(range(4)):
        layers[k] = s.add("%sLayer%d" % (name, k), holder, stretch(), [disc(COLOURS[k], fills[k])])
    return holder, [layers[k] for k in range(4)]


def slider(s, parent, name, rect, colour, manager, k):
    sl = s.add(name, parent, rect, [image("#DDE3EE")])
    area = s.add("Fill Area", sl, stretch(6, 8, 6, 8))
    fill_obj = s.add("Fill", area, stretch(), [image(colour, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(14, 0, 14, 0))
    handle = s.add("Handle%d" % k, handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [28, 8]},
                   [image(INK, raycast=False)])
    s.components(sl).append({"type": "Slider", "fields": {
        "minValue": 0, "maxValue": 100, "value": 0, "wholeNumbers": True, "fillRect": ref(fill_obj),
        "handleRect": ref(handle), "onValueChanged": [call(manager, "sliderManager", k, component=MANAGER)]}})
    return sl


def learn_panel(s, c, manager_learn):
    """The formula panel: a pie of values out of 50, each slice's value on it; resting on a value shows
    its percent worked out."""
    panel = s.add("FormulaPanel", c, stretch(0, 0, 0, 70), [image("#1F2A44CC")], active=False)
    card = s.add("FormulaCard", panel, box(0, 0, 620, 600), [image(WHITE)])
    s.add("FormulaTitle", card, box(0, -14, 580, 40, ay=1), [text("Share of a slice", 30, INK)])
    s.add("FormulaHelp", card, box(0, -60, 580, 84, ay=1),
          [text("share = value \u00d7 100 \u00f7 total. This pie's values add up to 50.\n"
                "Rest on (or press) a value to see its share.", 22, MUTED)])
    total = sum(LEARN_VALUES)
    fills, run = [], 0
    for v in LEARN_VALUES:
        run += v
        fills.append(run / total)
    holder, _ = pie(s, card, "LearnPie", box(0, -156, 260, 260, ay=1), fills)
    start = 0.0
    for i, v in enumerate(LEARN_VALUES):
        mid = (start + v / 2) / total * 2 * math.pi
        start += v
        # Clockwise from the top, as the layers fill.
        x, y = 80 * math.sin(mid), 80 * math.cos(mid)
        slice_obj = s.add("Slice%d" % i, holder, {"anchor": [0.5, 0.5], "position": [round(x, 1), round(y, 1)],
                                                  "size": [64, 48]}, [image("#FFFFFF00")])
        s.add("SliceValue%d" % i, slice_obj, stretch(), [text(str(v), 28, WHITE)])
        s.components(slice_obj).append({"type": "EventTrigger", "fields": {"triggers": [
            {"eventID": "PointerEnter", "callback": [call(manager_learn, "MouseOver", i, component=LEARN)]},
            {"eventID": "PointerExit", "callback": [call(manager_learn, "MouseOverExit", component=LEARN)]}]}})
    result = s.add("SliceResultPanel", card, box(0, -428, 420, 56, ay=1), [image("#EEF2FA")], active=False)
    s.add("SliceResultText", result, stretch(8, 4, 8, 4), [text("", 30, INK)])
    button(s, "FormulaCloseButton", card, box(0, 16, 200, 52, ay=0), "Close",
           [call(manager_learn, "hideFormulaPanel", component=LEARN)], INK, 24)
    return panel, result


def write(scenes_dir):
    check_bank()
    os.makedirs(scenes_dir, exist_ok=True)
    write_disc(os.path.join(os.path.dirname(os.path.abspath(scenes_dir)), DISC))
    s = Scene(SCENE, scenes_dir, keep_empty_components=True)
    position = (0, 0, -12)
    camera(s, position, fov=60, fit=perspective_fit(6, position, 14.6, 60), sun=(30, 20, 0))
    nav = s.add("Navigation", components=[{"type": NAV}, {"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    manager = s.add("PIEManager")
    learn = s.add("PIELearn")

    c = s.add("PieCanvas", rect={}, components=[canvas()])
    s.add("Backdrop", c, stretch(), [image("#F4F6FB", raycast=False)])
    h = header_bar(s, c, "Pie chart of a day's work", height=70, size=28,
                   title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-340, 0]})
    button(s, "BackButton", h, box(10, 0, 150, 50, ax=0), "Back",
           [call(nav, "loadlevels", MENU, component=NAV)], BLUE, 24)
    button(s, "LearnButton", h, box(-10, 0, 150, 50, ax=1), "Formula",
           [call(learn, "showFormulaPanel", component=LEARN)], GREEN, 24)

    # The board: the question, the pie beside the four rows, the verdict, the buttons.
    board = s.add("Board", c, box(0, -35, 640, 590))
    question = s.add("QuestionText", board, box(0, 0, 640, 76, ay=1), [text("", 26, INK)])
    _, layers = pie(s, board, "Pie", box(0, -92, 230, 230, ax=0, ay=1), [0.25, 0.5, 0.75, 1.0])
    works, times, sliders, names, swatches = [], [], [], [], []
    for k in range(4):
        line = s.add("Line%d" % k, board, box(0, -88 - 84 * k, 392, 80, ax=1, ay=1))
        swatches.append(s.add("Swatch%d" % k, line, box(0, -8, 24, 24, ax=0, ay=1), [image(COLOURS[k], False)]))
        row = s.add("Row%d" % k, line, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                        "position": [16, -2], "size": [-32, 36]})
        works.append(s.add("Work%d" % k, row, {"anchorMin": [0, 0], "anchorMax": [0.6, 1], "size": [0, 0]},
                           [text("", 24, INK, "MiddleLeft")]))
        times.append(s.add("Time%d" % k, row, {"anchorMin": [0.6, 0], "anchorMax": [1, 1], "size": [0, 0]},
                           [text("", 24, MUTED, "MiddleRight")]))
        sliders.append(slider(s, line, "Slider%d" % k, {"anchorMin": [0, 0], "anchorMax": [1, 0],
                                                        "pivot": [0, 0], "position": [32, 4], "size": [-112, 34]},
                              COLOURS[k], manager, k))
        names.append(s.add("SliderName%d" % k, line, box(0, 4, 76, 34, ax=1, ay=0),
                           [text("0%", 24, INK, "MiddleRight")]))
    result = s.add("ResultPanel", board, box(0, 78, 640, 56, ay=0, py=0), [image("#1F2A44E6", False)],
                   active=False)
    s.add("ResultText", result, stretch(8, 4, 8, 4), [text("", 30, WHITE)])
    button(s, "CheckButton", board, box(-110, 8, 200, 60, ay=0), "Check",
           [call(manager, "Check", component=MANAGER)], GREEN, 28)
    button(s, "RestartButton", board, box(110, 8, 200, 60, ay=0), "Restart",
           [call(manager, "Restart", component=MANAGER)], INK, 28)

    formula, slice_result = learn_panel(s, c, learn)

    tutorial = s.add("TutorialPanel", c, stretch(0, 0, 0, 70), [image("#1F2A44CC")])
    card = s.add("TutorialCard", tutorial, box(0, 0, 620, 400), [image(WHITE)])
    s.add("TutorialTitle", card, box(0, -20, 580, 44, ay=1), [text("Share out the pie", 32, INK)])
    s.add("TutorialText", card, box(0, -74, 580, 220, ay=1), [text(TUTORIAL, 24, INK)])
    button(s, "TutorialCloseButton", card, box(0, 24, 220, 60, ay=0), "Start",
           [call(manager, "hideTutorial", component=MANAGER)], GREEN, 28)

    s.components(manager).append({"type": MANAGER, "fields": {
        "Work": [ref(o, "Text") for o in works], "Time": [ref(o, "Text") for o in times],
        "pieImage": [ref(o, "Image") for o in layers], "slider": [ref(o, "Slider") for o in sliders],
        "sliderName": [ref(o, "Text") for o in names], "QuestionText": ref(question, "Text"),
        "blueImage": ref(swatches[3], "Image"), "resultPanel": ref(result), "tutorialPanel": ref(tutorial),
        "Ques": [{"question": q, "worktime": [{"work": w, "time": t} for w, t in items], "type": unit,
                  "maxValue": 100, "multiplyBy": 1} for q, unit, items in BANK]}})
    s.components(learn).append({"type": LEARN, "fields": {
        "value": LEARN_VALUES, "resultPanel": ref(slice_result), "formulaPanel": ref(formula)}})
    s.write(SCENE + ".json")


if __name__ == "__main__":
    write(os.path.join(HERE, "scenes"))
