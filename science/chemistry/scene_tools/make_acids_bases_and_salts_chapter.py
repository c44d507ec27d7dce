#!/usr/bin/env python3
"""Writes grade 7's chapter "Acids, Bases and Salts" into content/chapters/class7/acids_bases_and_salts/: the
chapter menu "Menu_ABS" (the scene the fixed Chemistry menu opens), the learn scene of three indicators and
the indicator game, where a dropper carries a drop of a test solution onto an indicator strip.

Run from anywhere: python3 science/chemistry/scene_tools/make_acids_bases_and_salts_chapter.py
Then run content/scenes/tools/grade_menus.py, which lists the chapter's scenes in content/build-class7.json.

The dropper's pivot is its tip. Its rest point and the point inside the flask differ in rotation too: the dip
ends as soon as either the position or the rotation reaches the target's.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))

from make_chemistry_chapters import (CHAPTERS, box, button, fresh, header, leave, manifest, menu_scene,  # noqa: E402
                                     navigator, panel, poster, rect)
from scene_kit import (BLUE, GREEN, INK, MUTED, ORANGE, Scene, TEAL, VIOLET, WHITE, call, camera, camera_fit,  # noqa: E402
                       canvas, fill, label, label3d, mesh, pose, ref, text)

KEY = "acids_bases_and_salts"
CHAPTER_DIR = os.path.join(CHAPTERS, "class7", KEY)
MENU, LEARN, GAME = "Menu_ABS", "ABS_Learn", "ABS_Game"
CHAPTER, GAME_ID = "Acids, Bases and Salts", "70201"
WINNER, TUTORIAL, LEARNER = "Class7.winner", "Class7.acidtutorial", "Class7.learnAcidsBasesSalts"

# The strip: its own colour (a salt leaves it so), red for an acid, blue for a base.
STRIP_OWN, STRIP_ACID, STRIP_BASE = "#A78BDA", "#E03131", "#1F5FD6"
# The test solutions look alike whatever their kind: the colour tells nothing.
SOLUTIONS = ["#BFE8C9", "#FCEFB4", "#F9C9D9", "#C7E3F8", "#FFD8B0"]

# Indicator colours per learn button (0 acid, 1 base, 2 neutral); a neutral solution changes none.
LITMUS = ["#D64545", "#2F5FD0", "#8E6CC9"]
TURMERIC = ["#F2C12E", "#C0392B", "#F2C12E"]
CHINA_ROSE = ["#C2187A", "#2E9E4F", "#D97A9A"]

PITCH = 40
FLASK_X, STRIP_X = -2.3, 2.3


def attach(s, oid, *comps):
    s.objects[oid - 1].setdefault("components", []).extend(comps)


def facing(position):
    return pose(position, (PITCH, 0, 0))


def learn():
    s = Scene(LEARN, os.path.join(CHAPTER_DIR, "scenes"))
    camera(s, (0, 4.2, -6.2), (PITCH, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 9))
    nav = navigator(s, 7)
    s.add("Table", transform=pose((0, -0.1, 0.4), scale=(9.5, 0.2, 4.5)), components=mesh("Cube", "#D9B98C"))
    # Litmus paper on its tile, turmeric paste on a cloth, china rose solution in a dish.
    s.add("LitmusTile", transform=pose((-2.8, 0.03, 0), scale=(1.2, 0.06, 2.0)), components=mesh("Cube", WHITE))
    litmus = s.add("LitmusPaper", transform=pose((-2.8, 0.08, 0), scale=(0.55, 0.04, 1.7)),
                   components=mesh("Cube", LITMUS[2]))
    s.add("TurmericCloth", transform=pose((0, 0.03, 0), scale=(1.7, 0.06, 1.7)), components=mesh("Cube", "#F5F0E6"))
    turmeric = s.add("TurmericStain", transform=pose((0, 0.08, 0), scale=(1.1, 0.04, 1.1)),
                     components=mesh("Cylinder", TURMERIC[2]))
    s.add("Dish", transform=pose((2.8, 0.12, 0), scale=(1.7, 0.12, 1.7)), components=mesh("Cylinder", "#E2E8F0"))
    rose = s.add("ChinaRoseSolution", transform=pose((2.8, 0.2, 0), scale=(1.45, 0.1, 1.45)),
                 components=mesh("Cylinder", CHINA_ROSE[2]))
    for name, caption, x in (("LitmusCaption", "Litmus paper", -2.8), ("TurmericCaption", "Turmeric", 0),
                             ("ChinaRoseCaption", "China rose", 2.8)):
        s.add(name, transform=facing((x, 0.4, -1.6)), components=[label3d(caption, 0.28, INK, fontStyle="Bold")])

    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, "Indicators", leave(nav, 7, MENU))
    box_ = panel(s, c, "TextBox", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 12],
                                   "size": [-32, 250]}, colour="#FFFFFFE8")
    s.components(box_)[0]["fields"]["raycastTarget"] = False
    info = label(s, box_, "InfoText", "Choose a solution to see what each indicator shows.", fill(24), 22, INK)
    learner = s.add("Learn", components=[{"type": LEARNER, "fields": {
        "litmus": ref(litmus, "MeshRenderer"), "termaric": ref(turmeric, "MeshRenderer"),
        "chinarose": ref(rose, "MeshRenderer"), "litmusColor": LITMUS, "termaricColor": TURMERIC,
        "chinaRoseColor": CHINA_ROSE, "text": ref(info, "Text")}}])
    for i, (name, caption, colour) in enumerate((("AcidButton", "Acid", ORANGE), ("BaseButton", "Base", BLUE),
                                                 ("NeutralButton", "Neutral", GREEN))):
        button(s, name, c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [(i - 1) * 210, -98],
                            "size": [190, 60]}, caption, [call(learner, "check", i, component=LEARNER)],
               colour=colour, size=26)
    s.write(LEARN + ".json")


def dropper_controller():
    bulb_rest, bulb_squeezed = [0.34, 0.42, 0.34], [0.4, 0.28, 0.4]

    def bulb(*keys):
        return {"path": "Bulb", "property": "scale", "keys": [{"time": t, "value": v} for t, v in keys]}

    hidden = {"path": "Drop", "property": "scale", "keys": [{"time": 0, "value": [0, 0, 0]}]}
    fall = [{"path": "Drop", "property": "scale", "keys": [{"time": 0.2, "value": [0, 0, 0]},
                                                           {"time": 0.3, "value": [0.14, 0.18, 0.14]}]},
            {"path": "Drop", "property": "position", "keys": [{"time": 0.3, "value": [0, -0.05, 0]},
                                                              {"time": 0.9, "value": [0, -0.55, 0]}]}]
    states = [
        {"name": "Rest", "duration": 1.0, "loop": True, "curves": [bulb((0, bulb_rest)), hidden]},
        {"name": "dropper_in", "duration": 0.3, "loop": False, "curves": [bulb((0, bulb_rest), (0.3, bulb_squeezed)),
                                                                           hidden]},
        {"name": "dropper_out", "duration": 0.8, "loop": False, "curves": [bulb((0, bulb_squeezed), (0.8, bulb_rest)),
                                                                            hidden]},
        {"name": "dropper_pour", "duration": 1.0, "loop": False,
         "curves": [bulb((0, bulb_rest), (0.3, bulb_squeezed))] + fall},
        {"name": "dropper_poutout", "duration": 0.6, "loop": False,
         "curves": [bulb((0, bulb_squeezed), (0.6, bulb_rest)), hidden]},
    ]
    return {"type": "Animator", "fields": {"controller": {"name": "Dropper", "defaultState": "Rest",
                                                          "parameters": [], "states": states, "transitions": []}}}


def game():
    s = Scene(GAME, os.path.join(CHAPTER_DIR, "scenes"))
    camera(s, (0, 5.2, -6.0), (PITCH, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 6))
    nav = navigator(s, 7)
    poster(s, 7, GAME_ID, CHAPTER)
    s.add("Table", transform=pose((0, -0.1, 0.6), scale=(9.0, 0.2, 4.6)), components=mesh("Cube", "#D9B98C"))

    # The flask: the solution fills its wide lower part; the glass neck above it.
    fl = s.add("Flask", transform=pose((FLASK_X, 0, 0.3)), components=[box((1.5, 1.7, 1.5), center=(0, 0.85, 0))])
    solution = s.add("Solution", parent=fl, transform=pose((0, 0.42, 0), scale=(1.35, 0.42, 1.35)),
                     components=mesh("Cylinder", SOLUTIONS[0]))
    s.add("Shoulder", parent=fl, transform=pose((0, 0.92, 0), scale=(1.0, 0.1, 1.0)), components=mesh("Cylinder", "#DCEAF2"))
    s.add("Neck", parent=fl, transform=pose((0, 1.3, 0), scale=(0.5, 0.3, 0.5)), components=mesh("Cylinder", "#DCEAF2"))
    s.add("FlaskCaption", transform=facing((FLASK_X, 0.4, -1.55)),
          components=[label3d("Test solution", 0.3, INK, fontStyle="Bold")])

    # The indicator strip on its white tile.
    s.add("StripTile", transform=pose((STRIP_X, 0.03, 0.3), scale=(1.3, 0.06, 2.2)), components=mesh("Cube", WHITE))
    strip = s.add("Strip", transform=pose((STRIP_X, 0.08, 0.3), scale=(0.6, 0.04, 1.8)),
                  components=mesh("Cube", STRIP_OWN) + [box((2.0, 12.0, 1.2))])
    s.add("StripCaption", transform=facing((STRIP_X, 0.4, -1.55)),
          components=[label3d("Indicator strip", 0.3, INK, fontStyle="Bold")])

    # The dropper's points: at rest between the two, its tip in the flask's neck, its tip above the strip.
    rest = s.add("SecondPoint", transform=pose((0, 1.1, 0.3)))
    dip = s.add("FirstPoint", transform=pose((FLASK_X, 1.0, 0.3), (0, 0, 12)))
    over = s.add("ThirdPoint", transform=pose((STRIP_X, 0.75, 0.3)))
    dropper = s.add("Dropper", transform=pose((0, 1.1, 0.3)),
                    components=[box((0.5, 0.6, 0.5), center=(0, 1.75, 0)), dropper_controller()])
    s.add("Tube", parent=dropper, transform=pose((0, 0.78, 0), scale=(0.14, 0.78, 0.14)),
          components=mesh("Cylinder", "#E8F1F8"))
    fill_obj = s.add("DropperFill", parent=dropper, transform=pose((0, 0.3, 0), scale=(0.17, 0.26, 0.17)),
                     active=False, components=mesh("Cylinder", "#7FB8E0"))
    s.add("Bulb", parent=dropper, transform=pose((0, 1.75, 0), scale=(0.34, 0.42, 0.34)),
          components=mesh("Sphere", "#B91C1C"))
    s.add("Drop", parent=dropper, transform=pose((0, -0.05, 0), scale=(0, 0, 0)), components=mesh("Sphere", "#7FB8E0"))

    arrows = {}
    for name, x in (("FlaskArrow", FLASK_X), ("StripArrow", STRIP_X)):
        a = s.add(name, transform=pose((x - 0.9, 2.2, 0.3), (0, 0, 35), (0.22, 0.5, 0.22)), active=False,
                  components=mesh("Capsule", ORANGE))
        arrows[name] = a

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    h = header(s, c, "Indicator game", leave(nav, 7, MENU))
    score = label(s, c, "ScoreText", "Score :0", {"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -96],
                                                  "size": [200, 56]}, 28, INK)
    s.add("Help", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 168],
                                  "size": [-40, 56]},
          components=[text("Press the flask twice, then the strip twice. Red: acid. Blue: base. "
                           "No change: salt.", 20, MUTED)])

    answer = panel(s, c, "AnswerPanel", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                         "position": [0, 12], "size": [660, 150]}, colour=WHITE, active=False)
    label(s, answer, "Question", "What is the test solution?", rect((0.5, 1), (0.5, 1), (0, -8), (620, 44)), 26)
    lvl = s.add("Level")
    win = s.add("WinnerObject")
    for i, (name, caption, colour) in enumerate((("AcidAnswer", "Acid", STRIP_ACID), ("BaseAnswer", "Base", STRIP_BASE),
                                                 ("SaltAnswer", "Salt", VIOLET))):
        button(s, name, answer, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [(i - 1) * 210, 14],
                                 "size": [190, 64]}, caption, [call(win, "checkanswere", i, component=WINNER)],
               colour=colour, size=28)

    def mark(name, caption, colour):
        m = panel(s, c, name, rect((0.5, 0.5), (0.5, 0.5), (0, 120), (380, 110)), colour=colour, active=False)
        s.components(m)[0]["fields"]["raycastTarget"] = False
        label(s, m, "Text", caption, fill(), 34, WHITE)
        return m

    right = mark("RightMark", "Right!", GREEN)
    wrong = mark("WrongMark", "Not right", ORANGE)
    over_panel = panel(s, c, "GameoverPanel", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 260)), colour="#DCFCE7",
                       active=False)
    label(s, over_panel, "Text", "Game over!\nYou named ten solutions right.", rect((0.5, 1), (0.5, 1), (0, -20),
                                                                                     (560, 120)), 28, INK)
    button(s, "PlayAgainButton", over_panel, rect((0.5, 0), (0.5, 0), (-140, 24), (240, 64)), "Play again",
           leave(nav, 7, GAME), colour=GREEN, size=26)
    button(s, "OverMenuButton", over_panel, rect((0.5, 0), (0.5, 0), (140, 24), (240, 64)), "Menu",
           leave(nav, 7, MENU), colour=BLUE, size=26)

    hint_box = panel(s, c, "HintBox", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                       "position": [0, -164], "size": [640, 70]}, colour=TEAL, active=False)
    s.components(hint_box)[0]["fields"]["raycastTarget"] = False
    hint_text = label(s, hint_box, "HintText", "", fill(16), 22, WHITE)
    tut = s.add("Tutorial")
    tut_button = button(s, "TutorialButton", c, {"anchor": [0, 1], "pivot": [0, 1], "position": [16, -96],
                                                 "size": [220, 56]}, "Tutorial",
                        [call(tut, "starttut", component=TUTORIAL)], colour=VIOLET, size=24)
    tut_caption = tut_button + 1  # the button's caption, added right after it

    flask_collider = ref(fl, "BoxCollider")
    strip_collider = ref(strip, "BoxCollider")
    hints = [("Press the flask to dip the dropper into the test solution.", "FlaskArrow", flask_collider),
             ("Press the flask again to draw the solution up.", "FlaskArrow", flask_collider),
             ("Press the indicator strip to let a drop fall on it.", "StripArrow", strip_collider),
             ("See the strip's colour, then press the strip to bring the dropper back.", "StripArrow",
              strip_collider)]
    attach(s, tut, {"type": TUTORIAL, "fields": {
        "disabledarrow": [ref(a) for a in arrows.values()],
        "_collider": [flask_collider, strip_collider, ref(dropper, "BoxCollider")],
        "_text": ref(hint_text, "Text"), "textholder": ref(hint_box),
        "_components": [{"_str": t, "enablearrow": ref(arrows[a]), "enablecollider": col} for t, a, col in hints],
        "_buttontext": ref(tut_caption, "Text")}})

    attach(s, dropper, *[
        {"type": "Class7.selectbox_abs", "fields": {}},
        {"type": "Class7.movingobject", "fields": {
            "secondpoint": ref(rest), "firstpoint": ref(dip), "thirdobject": ref(over), "_anim": ref(dropper, "Animator"),
            "_flask": ref(fl, "Class7.flask"), "_select": ref(dropper, "Class7.selectbox_abs"),
            "_dropes": ref(strip, "Class7.dropes"), "UIpanel": ref(answer)}}])
    attach(s, fl, {"type": "Class7.flask", "fields": {
        "Content1": [ref(fill_obj)], "_moving": ref(dropper, "Class7.movingobject"),
        "_litmus": ref(strip, "Class7.litmuspaper")}})
    attach(s, strip, *[
        {"type": "Class7.dropes", "fields": {"color1": STRIP_OWN, "color2": STRIP_ACID, "color3": STRIP_BASE,
                                             "_level": ref(lvl, "Class7.startlevel")}},
        {"type": "Class7.litmuspaper", "fields": {"_moving": ref(dropper, "Class7.movingobject"),
                                                  "_flask": ref(fl, "Class7.flask")}}])
    attach(s, lvl, {"type": "Class7.startlevel", "fields": {
        "_mat": ref(solution, "MeshRenderer"), "_color": SOLUTIONS, "_dropes": ref(strip, "Class7.dropes")}})
    attach(s, win, {"type": WINNER, "fields": {
        "_levels": ref(lvl, "Class7.startlevel"), "_uipanel": ref(answer), "win": ref(right), "loose": ref(wrong),
        "_but": ref(tut_button), "_acid": ref(tut, TUTORIAL), "sctxt": ref(score, "Text"),
        "GameoverPanel": ref(over_panel)}})
    s.write(GAME + ".json")


def main():
    folder = fresh(CHAPTER_DIR)
    menu_scene(folder, MENU, 7, "Chemistry", CHAPTER,
               [("LearnButton", "Learn the indicators", LEARN), ("GameButton", "Indicator game", GAME)],
               "Indicators tell acids, bases and neutral solutions apart.")
    learn()
    game()
    manifest(CHAPTER_DIR, KEY, [MENU, LEARN, GAME])
    print("wrote the acids, bases and salts chapter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
