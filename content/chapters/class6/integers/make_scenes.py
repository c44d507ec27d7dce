#!/usr/bin/env python3
"""Writes the grade 6 chapter "Integers": the menu with the sign rules' learn panel, and the number
line game in AR and plain.

Run from anywhere: python3 content/chapters/class6/integers/make_scenes.py
A character stands on 0 of a line of the integers -7 to 7 and is walked one point left or right
per press; Submit judges the point it stands on. The line is laid out round the world origin
within 15 units across, the width the portrait pull-back keeps in view, between the question band
and the button bar of a landscape screen. manifest.json opens the menu first; targets/ holds the
AR version's image target (then `make_ar_targets content` for its sheet).
"""

import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE, CRIMSON, GREEN, INK, MUTED, NAVY, PAPER, ROYAL, SLATE, TEAL, VIOLET, WHITE,  # noqa: E402
                       Scene, call, camera, canvas, image, label3d, mesh, perspective_fit, pose, ref, stretch, text)

SCENES = os.path.join(HERE, "scenes")
TARGETS = os.path.join(HERE, "targets")
TARGET = "integers"
MENU = "Integers"
AR_SCENE = "Integers_AR"
PLAIN = "Integers_3D"
CHAPTER = "Integers"
GAME_ID = "60416"
NAV = "Class6.loadscene"
MANAGER = "Class6.c_M66Manager"
POINTS = "Class6.Integerpoints"
JUMP = "Class6.integerJump"
CHAR = "Class6.IntegerGameChar"
LEARN = "Class6.c_M66Learn"

LOWEST, HIGHEST = -7, 7
GAP = 1.0
LINE_Y = -0.6
START = (LOWEST * GAP, LINE_Y, 0.0)
CAMERA = (0.0, 0.6, -12.0)
SKIN = "#F2C9A0"


def view(s, ar=False):
    camera(s, CAMERA, fov=60, fit=perspective_fit(6, CAMERA, 16.0, 60), sun=(35, -25, 0), background=PAPER, ar=ar)


def walker(body_path):
    """The walk: a bob of the body while "Walk" is on."""
    bob = [0, 0.15, 0] if body_path == "Body" else [0.15, 0, 0]
    return {"name": "IntegerWalker", "defaultState": "Idle",
            "parameters": [{"name": "Walk", "type": "Bool"}],
            "states": [{"name": "Idle", "duration": 1.0, "loop": True, "curves": []},
                       {"name": "Walk", "duration": 0.5, "loop": True, "curves": [
                           {"path": body_path, "property": "position",
                            "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.25, "value": bob},
                                     {"time": 0.5, "value": [0, 0, 0]}]}]}],
            "transitions": [
                {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}]},
                {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "mode": "IfNot"}]}]}


def line(s, parent):
    """The drawn line with a tick at every point and the 15 labels, returned left to right. The
    labels stand where the game moves them (1 below their points), so the scene reads the same
    before the first frame."""
    root = s.add("NumberLine", parent)
    length = (HIGHEST - LOWEST) * GAP + 1.2
    s.add("LineBar", root, transform=pose((0, LINE_Y - 0.05, 0.1), scale=(length, 0.1, 0.1)),
          components=mesh("Cube", NAVY))
    labels = []
    for i, n in enumerate(range(LOWEST, HIGHEST + 1)):
        x = START[0] + i * GAP
        colour = CRIMSON if n < 0 else (INK if n == 0 else TEAL)
        s.add("Tick%d" % i, root, transform=pose((x, LINE_Y - 0.05, 0.1), scale=(0.06, 0.4, 0.12)),
              components=mesh("Cube", NAVY))
        labels.append(s.add("Label%d" % i, root, transform=pose((x, LINE_Y - 1.0, 0)),
                            components=[label3d(str(n), 0.11, colour, fontSize=64, fontStyle="Bold"),
                                        {"type": CHAR, "fields": {"_Char": n}}]))
    return labels


def character(s, parent, ar):
    """The walker on point 0: in the plain scene its model faces +x; in AR the game turns the
    model itself, whose length lies along its x and whose face looks along its z, so it reads the
    same either way up."""
    o = s.add("Character", parent, transform=pose((0, LINE_Y, 0)))
    if not ar:
        model = s.add("Model", o, components=[{"type": "Animator", "fields": {"controller": walker("Body")}}])
        body = s.add("Body", model)
        s.add("Legs", body, transform=pose((0, 0.35, 0), scale=(0.3, 0.35, 0.3)), components=mesh("Capsule", NAVY))
        s.add("Shirt", body, transform=pose((0, 0.95, 0), scale=(0.5, 0.42, 0.42)),
              components=mesh("Capsule", AMBER))
        s.add("Head", body, transform=pose((0, 1.55, 0), scale=(0.42, 0.42, 0.42)), components=mesh("Sphere", SKIN))
        s.add("Nose", body, transform=pose((0.22, 1.55, 0), scale=(0.12, 0.1, 0.1)), components=mesh("Sphere", SKIN))
        s.add("Eye", body, transform=pose((0.16, 1.63, -0.12), scale=(0.08, 0.08, 0.08)),
              components=mesh("Sphere", INK))
        s.add("Cap", body, transform=pose((0.08, 1.76, 0), scale=(0.46, 0.1, 0.44)), components=mesh("Cube", CRIMSON))
        return o, model
    model = s.add("Model", o, transform=pose((0, 0.7, 0), rotation=(-180, -90, 90)),
                  components=[{"type": "Animator", "fields": {"controller": walker("Pod")}}])
    pod = s.add("Pod", model)
    s.add("Shell", pod, transform=pose(rotation=(0, 0, 90), scale=(0.8, 0.7, 0.8)), components=mesh("Capsule", VIOLET))
    s.add("Band", pod, transform=pose(rotation=(0, 0, 90), scale=(0.84, 0.12, 0.84)),
          components=mesh("Cylinder", AMBER))
    s.add("Face", pod, transform=pose((0, 0, 0.38), scale=(0.5, 0.5, 0.16)), components=mesh("Sphere", WHITE))
    s.add("Eye", pod, transform=pose((0, 0, 0.47), scale=(0.2, 0.2, 0.06)), components=mesh("Sphere", INK))
    return o, model


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    return {"anchor": list(anchor), "pivot": list(pivot or anchor), "position": [x, y], "size": [w, h]}


def game(name, ar):
    s = Scene(name, SCENES, keep_empty_components=True)
    view(s, ar)
    nav = number_chapters.navigation(s, NAV)
    s.add("Analytics", components=[{"type": "Class6.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    stage = s.add("ImageTarget", components=scene_kit.image_target(TARGET)) if ar else None
    holder = s.add("PointsHolder", stage)
    labels = line(s, stage)
    player, model = character(s, stage, ar)
    manager = s.add("GameManager")

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, "Integers on a number line", MENU, NAV)
    ui = s.add("GameUI", c, stretch())
    question = s.add("QuestionText", ui, at(0, -80, 680, 60, (0.5, 1)), [text("", 40, INK)])
    s.add("QuestionHelp", ui, at(0, -140, 680, 34, (0.5, 1)),
          [text("Walk to the answer, then press Submit." if not ar else
                "Find the print, walk to the answer, then press Submit.", 22, MUTED)])
    bar = s.add("ScoreBar", ui, at(0, -180, 560, 44, (0.5, 1)))
    s.add("ScoreCaption", bar, at(0, 0, 110, 44, (0, 0.5)), [text("Score", 26, MUTED, "MiddleRight")])
    score = s.add("ScoreText", bar, at(120, 0, 80, 44, (0, 0.5)), [text("0", 30, INK, "MiddleLeft")])
    s.add("LivesCaption", bar, at(-90, 0, 110, 44, (1, 0.5)), [text("Lives", 26, MUTED, "MiddleRight")])
    lives = s.add("LivesText", bar, at(0, 0, 80, 44, (1, 0.5)), [text("3", 30, CRIMSON, "MiddleLeft")])
    result = s.add("ResultPanel", ui, at(0, -236, 320, 72, (0.5, 1)), [image(INK, raycast=False)], active=False)
    verdict = s.add("ResultText", result, stretch(8, 6, 8, 6), [text("", 40, WHITE)])
    buttons = s.add("ButtonBar", ui, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 96]})
    jump = ref(player, JUMP)
    for button_name, caption, x, calls, colour in (
            ("LeftButton", "Left", -225, [{"target": jump, "op": "f_GetTargetTransform", "arg": 2}], BLUE),
            ("RightButton", "Right", 0, [{"target": jump, "op": "f_GetTargetTransform", "arg": 1}], BLUE),
            ("SubmitButton", "Submit", 225, [call(manager, "f_Submit", component=MANAGER)], GREEN)):
        scene_kit.button(s, button_name, buttons, at(x, 16, 210, 64, (0.5, 0)), caption, calls, colour=colour,
                         size=28, inset=0)
    over = s.add("GameOverPanel", c, at(0, 0, 540, 280), [image(INK)], active=False)
    s.add("GameOverTitle", over, at(0, -24, 500, 64, (0.5, 1)), [text("Game Over", 44, WHITE)])
    s.add("GameOverText", over, at(0, 0, 500, 80), [text("No lives left. Press Restart to play again.", 26, WHITE)])
    scene_kit.button(s, "RestartButton", over, at(0, 24, 240, 60, (0.5, 0)), "Restart",
                     [call(manager, "f_ResetGame", component=MANAGER)], colour=AMBER, size=28, inset=0)

    s.components(player).append({"type": JUMP, "fields": {"pointval": ref(manager, POINTS), "child": ref(model)}})
    s.components(manager).extend([
        {"type": POINTS, "fields": {"_component": [ref(o) for o in labels], "startpos": list(START), "gap": GAP,
                                    "holder": ref(holder)}},
        {"type": MANAGER, "fields": {
            "resultPanel": ref(result), "gameOverpanel": ref(over), "questionText": ref(question, "Text"),
            "scoreText": ref(score, "Text"), "livesText": ref(lives, "Text"), "resultText": ref(verdict, "Text"),
            "playerscript": jump}}])
    s.write(name + ".json")


def menu():
    """The menu and, over it when opened, the learn panel of the sign rules."""
    s = Scene(MENU, SCENES, keep_empty_components=True)
    camera(s, (0, 0, -10), orthographic=True, size=5, fit=scene_kit.camera_fit(6, ortho_dist=5.0))
    nav = number_chapters.navigation(s, NAV)
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, CHAPTER, "MainHomeMenu", NAV)
    s.add("MenuNote", c, at(0, 170, 640, 110),
          [text("Add and subtract integers on a number line:\nwalk to the answer from 0.", 26, INK)])
    buttons = {}
    for i, (button_name, caption, calls) in enumerate((
            ("PlayARButton", "Play in AR", [call(nav, "loadlevels", AR_SCENE, component=NAV)]),
            ("PlayButton", "Play", [call(nav, "loadlevels", PLAIN, component=NAV)]),
            ("LearnButton", "Learn: the sign rules", []))):
        buttons[button_name] = scene_kit.button(s, button_name, c, at(0, 30 - 100 * i, 460, 72), caption, calls,
                                                colour=BLUE, size=26, inset=0)
    # Drawn over the menu, so added after it.
    learn_panel = s.add("LearnPanel", c, stretch(0, 0, 0, 70), [image(PAPER)], active=False)
    s.components(buttons["LearnButton"])[1]["fields"]["onClick"].append(
        {"target": ref(learn_panel), "op": "SetActive", "arg": True})
    learner = s.add("Learn")
    s.add("LearnTitle", learn_panel, at(0, -20, 680, 50, (0.5, 1)), [text("The sign rules", 36, INK)])
    s.add("LearnHelp", learn_panel, at(0, -74, 680, 60, (0.5, 1)),
          [text("Tap a box to change it, then press Show rule.", 24, MUTED)])
    texts = {}
    for key, button_name, x, w, i in (("num1text", "FirstButton", -220, 220, 1), ("signtext", "SignButton", 0, 110, 2),
                                      ("num2text", "SecondButton", 220, 220, 3)):
        b = scene_kit.button(s, button_name, learn_panel, at(x, -150, w, 76, (0.5, 1)), "",
                             [call(learner, "f_ChangeNum", i, component=LEARN)], colour=ROYAL if i != 2 else AMBER,
                             size=32, inset=0)
        texts[key] = b + 1  # the caption, added right after its button
    s.add("FirstCaption", learn_panel, at(-220, -232, 220, 30, (0.5, 1)), [text("first integer", 20, MUTED)])
    s.add("SecondCaption", learn_panel, at(220, -232, 220, 30, (0.5, 1)), [text("second integer", 20, MUTED)])
    scene_kit.button(s, "CheckRuleButton", learn_panel, at(0, -276, 260, 64, (0.5, 1)), "Show rule",
                     [call(learner, "f_CheckRule", component=LEARN)], colour=GREEN, size=28, inset=0)
    box = s.add("RuleBox", learn_panel, at(0, -356, 680, 190, (0.5, 1)), [image(WHITE, raycast=False)])
    rule = s.add("RuleText", box, stretch(14, 10, 14, 10), [text("", 24, INK)])
    scene_kit.button(s, "CloseLearnButton", learn_panel, at(0, 20, 200, 60, (0.5, 0)), "Close",
                     [{"target": ref(learn_panel), "op": "SetActive", "arg": False}], colour=SLATE, size=26,
                     ink=INK, inset=0)
    s.components(learner).append({"type": LEARN, "fields": {
        "num1text": ref(texts["num1text"], "Text"), "signtext": ref(texts["signtext"], "Text"),
        "num2text": ref(texts["num2text"], "Text"), "ruleText": ref(rule, "Text")}})
    s.write(MENU + ".json")


def main():
    # The committed print is the sheet tool's: it stays.
    scene_kit.fresh_folder(SCENES)
    scene_kit.block_print(os.path.join(TARGETS, TARGET + ".png"), (31, 60, 136), (215, 38, 61),
                          (19349663, 83492791, 0x3C6EF372, 8))
    menu()
    game(AR_SCENE, True)
    game(PLAIN, False)
    scene_kit.write_manifest(HERE, TARGET, (MENU, AR_SCENE, PLAIN))
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
