#!/usr/bin/env python3
"""Writes the grade 6 chapter "Knowing Our Numbers": its menu, the ordering learn row and game, then
the answer block and word problem scenes from their own modules beside this one.

Run from anywhere: python3 content/chapters/class6/knowing_our_numbers/make_scenes.py
The ordering game draws its pieces in a row from the manager's place, 3 units apart, and its slots
in a row below and behind them from the holder's; the widest row of seven spans 18 units round the
origin, within the width the portrait pull-back keeps in view.
"""

import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
sys.path.insert(0, HERE)
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE, GREEN, INK, MUTED, PAPER, WHITE, Scene, box_collider, call, camera,  # noqa: E402
                       canvas, digit_mesh, image, label, mesh, perspective_fit, pose, ref, stretch, text)

SCENES = os.path.join(HERE, "scenes")
MENU = "KnowingOurNumbers"
LEARN = MENU + "Learn"
GAME = MENU + "Game"
CHAPTER = "Knowing Our Numbers"
GAME_ID = "60411"
NAV = "Class6.loadscene"
MANAGER = "Class6.AscendingDescending"
LEARNER = "Class6.AscendingDescendingLearn"
OTHERS = ["AddClass3", "AddClass4", "SubClass3", "SubClass4", "WordProblem"]

GAP = 3
ROW_X = -8.5  # the first piece; a two-digit number shows 1 unit left of its piece's place
PIECE_Y = 2.0
SLOT_Y = -2.6
SLOT_Z = 0.6
DIGIT = (0.8, 1.4, 0.15)
SLOT_COLOUR = "#C9D3EA"
CAMERA_AT = (0, 0, -12)


def view(s):
    camera(s, CAMERA_AT, fov=60, fit=perspective_fit(6, CAMERA_AT, 23, 60), sun=(30, 20, 0), background=PAPER)


def templates(s, slot=False):
    """The inactive templates: a number piece (box collider, mesh, NumberContainer), the ten digit
    models and, for the game, the slot tagged "Cube"."""
    root = s.add("Templates", active=False)
    piece = s.add("NumberPiece", root, components=mesh("Cube", INK, collider=box_collider(),
                                                        extra=[{"type": "Class6.NumberContainer"}]))
    digits = [s.add("Digit%d" % d, root, components=[{"type": "MeshFilter", "fields": {"mesh": digit_mesh(d, *DIGIT)}},
                                                    {"type": "MeshRenderer", "fields": {"color": INK}}])
              for d in range(10)]
    made = {"piece": piece, "digits": digits}
    if slot:
        made["slot"] = s.add("Slot", root, tag="Cube", transform=pose(scale=(1, 1, 0.2)),
                             components=mesh("Cube", SLOT_COLOUR, collider=box_collider(),
                                             extra=[{"type": "Class6.NumberContainer"}]))
    return made


def card(s, c, name, size, active=True):
    return s.add(name, c, {"anchor": [0.5, 0.5], "position": [0, 0], "size": list(size)}, [image(WHITE)],
                 active=active)


def menu():
    number_chapters.menu_scene(
        MENU, SCENES, view, NAV, CHAPTER,
        "Put large numbers in order, add and subtract them, and solve a word problem.",
        [("LearnButton", "Learn: ordering numbers", LEARN),
         ("PlayButton", "Play: put the numbers in order", GAME),
         ("AddClass3Button", "Add: three digits", "AddClass3"),
         ("AddClass4Button", "Add: four digits", "AddClass4"),
         ("SubClass3Button", "Subtract: three digits", "SubClass3"),
         ("SubClass4Button", "Subtract: four digits", "SubClass4"),
         ("WordProblemButton", "A word problem", "WordProblem")],
        note_rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -76],
                   "size": [-40, 56]}, note_size=22, first_y=190, step=80)


def game():
    s = Scene(GAME, SCENES, keep_empty_components=True)
    view(s)
    nav = number_chapters.navigation(s, NAV)
    s.add("Analytics", components=[{"type": "Class6.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    t = templates(s, slot=True)
    manager = s.add("AscendingDescending", transform=pose((ROW_X, PIECE_Y, 0)))
    holder = s.add("SlotHolder", transform=pose((ROW_X - 0.5, SLOT_Y, SLOT_Z)))

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, CHAPTER, MENU, NAV)
    question = s.add("QuestionText", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -78],
                                         "size": [680, 50]}, [text("", 26, INK)])
    bar = s.add("Buttons", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 16],
                               "size": [0, 64]})
    result = card(s, c, "ResultPanel", (560, 230))
    tutorial = card(s, c, "TutorialPanel", (600, 330), active=False)
    label(s, result, "ResultText", "", {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20],
                                        "size": [520, 120]}, size=30)
    scene_kit.button(s, "ResultButton", result, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 22],
                                                 "size": [220, 64]}, "OK",
                     [call(manager, "hideResultPanel", component=MANAGER)], colour=GREEN, size=26, inset=0)
    label(s, tutorial, "TutorialText",
          "Drag each number onto a grey slot below so that the row reads in the order asked. "
          "Press Check when every slot holds a number. Reset sends the numbers back; "
          "Question shows the question again.",
          {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [560, 210]}, size=24)
    scene_kit.button(s, "TutorialCloseButton", tutorial, {"anchor": [0.5, 0], "pivot": [0.5, 0],
                                                          "position": [0, 22], "size": [220, 64]}, "Close",
                     [call(manager, "closeTutorial", component=MANAGER)], colour=BLUE, size=26, inset=0)
    for i, (name, caption, op, colour) in enumerate((("CheckButton", "Check", "check", GREEN),
                                                     ("QuestionButton", "Question", "ShowQuestion", BLUE),
                                                     ("ResetButton", "Reset", "resetNumberPosition", AMBER),
                                                     ("TutorialButton", "Help", "Tutorial", MUTED))):
        scene_kit.button(s, name, bar, {"anchor": [0.5, 0.5], "position": [-255 + 170 * i, 0], "size": [160, 64]},
                         caption, [call(manager, op, component=MANAGER)], colour=colour, size=26, inset=0)

    s.components(manager).append({"type": MANAGER, "fields": {
        "position": ref(t["piece"]), "cubePOs": ref(t["slot"]), "holder": ref(holder),
        "numbers": [ref(d) for d in t["digits"]], "resultPanel": ref(result), "tutorialPanel": ref(tutorial),
        "Buttons": ref(bar), "questionText": ref(question, "Text"), "numGap": GAP, "posGap": GAP}})
    s.write(GAME + ".json")


def dropdown(s, name, parent, rect, options, calls=None):
    d = s.add(name, parent, rect, [image(MUTED)])
    s.add("Face", d, stretch(2, 2, 2, 2), [image(WHITE, raycast=False)])
    caption = label(s, d, "Caption", options[0], stretch(16, 0, 44, 0), size=24, colour=INK, align="MiddleLeft")
    label(s, d, "Arrow", "v", {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "position": [-12, 0],
                               "size": [28, 0]}, size=22, colour=MUTED)
    s.components(d).append({"type": "Dropdown", "fields": {"captionText": ref(caption, "Text"),
                                                           "options": [{"text": o} for o in options]}})
    return d


def learn():
    s = Scene(LEARN, SCENES, keep_empty_components=True)
    view(s)
    nav = number_chapters.navigation(s, NAV)
    t = templates(s)
    row = s.add("LearnRow", transform=pose((ROW_X, -1.0, 0)))
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, "Ordering numbers", MENU, NAV)
    explanation = label(s, c, "ExplanationText",
                        "These numbers are in no order yet. Choose an order to see them laid out again.",
                        {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -84], "size": [680, 90]}, size=24)
    # The list opens downwards, so the drop-down stands high.
    order = dropdown(s, "OrderDropdown", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [-130, -184],
                                             "size": [300, 60]}, ["Choose an order", "Ascending", "Descending"])
    scene_kit.button(s, "NewNumbersButton", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [190, -184],
                                                "size": [260, 60]}, "New numbers",
                     [call(row, "GenrateNewNumber", component=LEARNER)], colour=BLUE, size=24, inset=0)
    s.components(row).append({"type": LEARNER, "fields": {
        "position": ref(t["piece"]), "numbers": [ref(d) for d in t["digits"]],
        "resultPanelText": ref(explanation, "Text"), "dropdown": ref(order, "Dropdown")}})
    s.write(LEARN + ".json")


def manifest():
    names = [MENU, LEARN, GAME] + OTHERS
    scene_kit.write_manifest(HERE, "knowing_our_numbers", names)


def main():
    scene_kit.fresh_folder(SCENES)
    menu()
    learn()
    game()
    import make_answer_blocks
    make_answer_blocks.write(SCENES)
    import make_word_problem
    make_word_problem.write(SCENES)
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
