#!/usr/bin/env python3
"""Writes the answer block scenes of the grade 6 chapter "Knowing Our Numbers": "AddClass3",
"AddClass4", "SubClass3" and "SubClass4".

Imported by the chapter's make_scenes.py (write(scenes_dir)), or run on its own:
python3 content/chapters/class6/knowing_our_numbers/make_answer_blocks.py
Each scene plays five question panels in turn: two numbers, a blank, four blocks below. The
orthographic camera looks along +z from 32 units, the depth the blocks are dragged at, so a block
dragged stays in the plane of the blank; a portrait screen widens the view instead of moving the
camera. The board keeps within 26 units across, the width a portrait screen shows.
"""

import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
from scene_kit import (AMBER, BLUE, GREEN, INK, MUTED, PAPER, SLATE, TEAL, WHITE, Scene, box_collider,  # noqa: E402
                       button, call, camera, camera_fit, canvas, image, label3d, mesh, pose, ref, text)

GAME_ID = "60411"
CHAPTER = "Knowing Our Numbers"
MENU = "KnowingOurNumbers"
NAV = "Class6.loadscene"
IGNORE_RAYCAST = 2  # the blank is a trigger the finger must not press instead of the block

VIEW = 10          # half the height a landscape screen shows
PORTRAIT = 14      # what a portrait screen adds to it, so 27 units stay in view across
BLOCK_SCALE = 0.3  # a block's scale in x and y, the scale a press keeps
BLOCK = (5.6, 2.0)
BLOCK_XS = (-9.3, -3.1, 3.1, 9.3)
BLOCK_Y = -4.6
BLANK = (2.0, -0.6)   # the blank's centre; a block on it rests 2 units to its left
SLOT = (6.0, 2.4)
TRIGGER = (9.0, 2.8, 1.0)

# Each scene's questions; every answer lies in the range of the scene's wrong numbers.
SCENES = {
    "AddClass3": ("Addition (class 3)", "+", [(845, 673), (567, 489), (738, 596), (906, 487), (659, 782)]),
    "AddClass4": ("Addition (class 4)", "+",
                  [(5678, 4567), (7439, 6285), (8246, 3975), (6597, 8418), (9356, 7284)]),
    "SubClass3": ("Subtraction (class 3)", "-", [(845, 326), (932, 457), (760, 238), (681, 395), (904, 517)]),
    "SubClass4": ("Subtraction (class 4)", "-",
                  [(5832, 4217), (7405, 5968), (6120, 4583), (9314, 7846), (4701, 3259)]),
}
HOW_TO = ("Work out the answer. Drag the block with the right answer onto the blank, then press Done. "
          "A wrong block goes back to its place.")


def spaced(n):
    return "".join(" " + d for d in str(n)) + " "


def local(v):
    """A world length inside a block, whose scale is BLOCK_SCALE."""
    return round(v / BLOCK_SCALE, 3)


def flat(colour):
    return {"shader": "Unlit", "color": colour, "renderMode": "Transparent"}


def block(s, panel, k, i, x):
    o = s.add("Q%dBlock%d" % (k + 1, i + 1), panel, transform=pose((x, BLOCK_Y, 0), scale=(BLOCK_SCALE, BLOCK_SCALE, 1)),
              components=[box_collider((local(BLOCK[0]), local(BLOCK[1]), 1)),
                          {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}])
    # A press flattens the block: its parts are drawn without depth, back to front in this order,
    # so the face covers the edge and the number stays on top.
    s.add("Edge", o, transform=pose((0, 0, 0.2), scale=(local(BLOCK[0]), local(BLOCK[1]), 0.2)),
          components=mesh("Cube", material=flat(AMBER)))
    s.add("Face", o, transform=pose((0, 0, 0), scale=(local(BLOCK[0] - 0.3), local(BLOCK[1] - 0.3), 0.2)),
          components=mesh("Cube", material=flat(WHITE)))
    s.add("Number", o, transform=pose((0, 0, -0.3)),
          components=[label3d(" ", round(0.18 / BLOCK_SCALE, 3), INK, fontSize=64, fontStyle="Bold")])
    return o


def question(s, k, first, second, sign, hand):
    panel = s.add("Question%d" % (k + 1), active=False)
    s.add("Board", panel, transform=pose((0, -0.5, 2), scale=(25.6, 13, 0.5)), components=mesh("Cube", "#E3EAF7"))
    s.add("Progress", panel, transform=pose((-10.6, 4.9, 0)),
          components=[label3d("Question %d of 5" % (k + 1), 0.17, MUTED, fontSize=64, anchor="MiddleLeft",
                              alignment="Left")])
    big = dict(fontSize=64, fontStyle="Bold")
    a = s.add("FirstNumber", panel, transform=pose((0, 4.0, 0)), components=[label3d(spaced(first), 0.24, INK, **big)])
    b = s.add("SecondNumber", panel, transform=pose((0, 2.1, 0)),
              components=[label3d(spaced(second), 0.24, INK, **big)])
    s.add("Sign", panel, transform=pose((-4.6, 2.1, 0)), components=[label3d(sign, 0.24, INK, **big)])
    s.add("Line", panel, transform=pose((0, 1.0, 0.5), scale=(10, 0.12, 0.1)), components=mesh("Cube", INK))
    blank = s.add("Q%dBlank" % (k + 1), panel, transform=pose((BLANK[0], BLANK[1], 0)),
                  components=[box_collider(TRIGGER, trigger=True), {"type": "NullSpaceBtn"}])
    s.objects[blank - 1]["layer"] = IGNORE_RAYCAST
    s.add("Slot", blank, transform=pose((-2, 0, 0.6), scale=(SLOT[0], SLOT[1], 0.1)), components=mesh("Cube", SLATE))
    s.add("SlotWell", blank, transform=pose((-2, 0, 0.5), scale=(SLOT[0] - 0.25, SLOT[1] - 0.25, 0.1)),
          components=mesh("Cube", WHITE))
    blocks = [block(s, panel, k, i, x) for i, x in enumerate(BLOCK_XS)]
    for o in blocks:
        s.components(o).append({"type": "DragClass3", "fields": {"hand": ref(hand)}})
    s.components(panel).append({"type": "DragCheck", "fields": {
        "optionList": [ref(o) for o in blocks], "firstText": ref(a), "secondText": ref(b)}})
    return panel


def card(s, c, name, title, line, colour, buttons):
    panel = s.add(name, c, {"anchor": [0.5, 0.5], "position": [0, 0], "size": [560, 300]}, [image(colour)],
                  active=False)
    s.add(name + "Title", panel, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [520, 60]},
          [text(title, 40, WHITE)])
    s.add(name + "Text", panel, {"anchor": [0.5, 0.5], "position": [0, 10], "size": [520, 110]},
          [text(line, 26, WHITE)])
    for i, (bname, caption, calls, tint) in enumerate(buttons):
        x = 0 if len(buttons) == 1 else (-130 + 260 * i)
        button(s, bname, panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [x, 24], "size": [220, 60]},
               caption, calls, colour=tint, size=26, inset=0)
    return panel


def activity(folder, name):
    title, sign, questions = SCENES[name]
    s = Scene(name, folder, keep_empty_components=True)
    camera(s, (0, 0, -32), orthographic=True, size=VIEW, fit=camera_fit(6, 0, ortho_dist=PORTRAIT),
           sun=(20, 10, 0), background=PAPER)
    s.add("Analytics", components=[{"type": "Class6.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    nav = number_chapters.navigation(s, NAV)
    series = s.add("PatternActive")
    hand = s.add("Hand", active=False)
    panels = [question(s, k, a, b, sign, hand) for k, (a, b) in enumerate(questions)]

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, title, MENU, NAV)
    s.add("Instruction", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -78], "size": [700, 44]},
          [text("Drag the right answer onto the blank", 26, INK)])
    bar = s.add("ButtonBar", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 16],
                                 "size": [0, 64]})
    pa = "PatternActive"
    for i, (bname, caption, op, tint) in enumerate((("TutorialButton", "How to play", "TutorialFuntion", BLUE),
                                                    ("DoneButton", "Done", "DoneDrag", GREEN),
                                                    ("RetryButton", "Retry", "Retry", AMBER))):
        button(s, bname, bar, {"anchor": [0.5, 0.5], "position": [-230 + 230 * i, 0], "size": [200, 60]},
               caption, [call(series, op, component=pa)], colour=tint, size=26, inset=0)
    tutorial = card(s, c, "TutorialPanel", "How to play", HOW_TO, TEAL,
                    [("TutorialCloseButton", "Close", [call(series, "TutorialFuntionClose", component=pa)], INK)])
    result = card(s, c, "ResultPanel", "Well done!", "You answered all five questions.", GREEN,
                  [("ResultRetryButton", "Play again", [call(series, "Retry", component=pa)], AMBER),
                   ("ResultMenuButton", "Menu", [call(nav, "loadlevels", MENU, component=NAV)], INK)])
    s.components(series).append({"type": pa, "fields": {
        "paternList": [ref(p) for p in panels], "patternIndex": len(panels) - 1,
        "ResultPanel": ref(result), "TutorialPanel": ref(tutorial)}})
    s.write(name + ".json")


def write(scenes_dir):
    os.makedirs(scenes_dir, exist_ok=True)
    for name in SCENES:
        activity(scenes_dir, name)


if __name__ == "__main__":
    write(os.path.join(HERE, "scenes"))
    print("wrote the answer block scenes in %s" % os.path.join(HERE, "scenes"))
