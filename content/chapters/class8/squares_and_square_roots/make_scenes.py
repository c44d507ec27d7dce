#!/usr/bin/env python3
"""Writes the grade 8 chapter "Squares and Square Roots": a menu, the learn panel and the long-division
game in an AR scene and a plain one.

Run from anywhere: python3 content/chapters/class8/squares_and_square_roots/make_scenes.py
Scenes open in name order, so the menu SquaresAndSquareRoots comes first; each game version is a
scene of its own, so its restart (a reload by name) restarts that version. resources/ holds the
digit glyphs of the grade 8 number printer; targets/ the AR version's image target.
"""

import functools
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (BLUE as ACCENT, GREEN, INK, INK as DIGIT, Scene, call, camera, camera_fit, canvas,  # noqa: E402
                       header_bar, image, ref, stretch, text, write_json)

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "scenes")
RESOURCES = os.path.join(HERE, "resources")
TARGETS = os.path.join(HERE, "targets")
MENU = "SquaresAndSquareRoots"
MANAGER = "Class8.SquareClass8.SquareManager"
NAV = "Class8.loadscene"
TARGET = "squares_and_square_roots"

CUBE = "#CFE0FF"


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT, size=26, inset=0)


def glyphs():
    if os.path.isdir(RESOURCES):
        shutil.rmtree(RESOURCES)
    os.makedirs(RESOURCES)
    for name, shown in [("Digit%d" % d, str(d)) for d in range(10)] + [("Minus", "-")]:
        write_json(os.path.join(RESOURCES, name + ".json"), {"objects": [
            {"id": 1, "name": name, "components": [{"type": "TextMesh", "fields": {
                "text": shown, "characterSize": 1.0, "color": DIGIT, "anchor": "MiddleCenter", "alignment": "Center",
                "fontStyle": "Bold"}}]}]})


def target_picture():
    scene_kit.block_print(os.path.join(TARGETS, TARGET + ".png"), (31, 42, 68), (240, 169, 59), (73856093, 19349663, 0x5F3759DF, 7))


def header(s, c, nav, title, back_to, back_text="Menu"):
    h = header_bar(s, c, title, height=66, title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-320, 0]})
    target = "LoadClass" if back_to == "MainHomeMenu" else "loadlevels"
    comp = "Main_LoadScene" if back_to == "MainHomeMenu" else NAV
    button(s, "MenuButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [140, 50]},
           back_text, [call(nav, target, back_to, component=comp)], size=22)
    return h


def navigation(s):
    return s.add("Navigation", components=[{"type": NAV}, {"type": "Main_LoadScene"}])


def menu():
    s = Scene(MENU, SCENES, keep_empty_components=True)
    camera(s, (1.8, -0.4, -20), orthographic=True, size=8.6, fit=camera_fit(6, ortho_dist=11.5), sun=(15, 10, 0))
    nav = navigation(s)
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Squares and Square Roots", "MainHomeMenu", "Subjects")
    for i, (name, label, scene) in enumerate([("LearnButton", "Learn: the long division", MENU + "Learn"),
                                              ("PlayARButton", "Play in AR", MENU + "AR"),
                                              ("PlayButton", "Play in 3D", MENU + "Plain")]):
        button(s, name, c, {"anchor": [0.5, 0.5], "position": [0, 90 - 90 * i], "size": [440, 70]}, label,
               [call(nav, "loadlevels", scene, component=NAV)])
    s.write(MENU + ".json")


def learn():
    s = Scene(MENU + "Learn", SCENES, keep_empty_components=True)
    camera(s, (1.8, -0.4, -20), orthographic=True, size=8.6, fit=camera_fit(6, ortho_dist=11.5), sun=(15, 10, 0))
    nav = navigation(s)
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Square root by long division", MENU)
    board = s.add("Board", parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 70], "size": [700, 230]},
                  components=[image("#FFFFFF", raycast=False)])
    pictures = ["Find the square root of 1681, one step at a time.",
                "1681  ->  16 | 81\nthe periods 16 and 81",
                "4 x 4 = 16 <= 16\ndivisor 4, quotient 4",
                "16 - 16 = 0, bring down 81\nnew dividend 81",
                "2 x 4 = 8, annex 1: 81\n81 x 1 = 81 <= 81, quotient 41",
                "remainder 0, no periods left\nsquare root of 1681 = 41"]
    steps = [s.add("Step%d" % i, parent=board, active=(i == 0), rect=stretch(20, 20, 20, 20),
                   components=[text(p, 32, INK)]) for i, p in enumerate(pictures)]
    steps_text = s.add("StepsText", parent=c, rect={"anchor": [0.5, 0.5], "position": [0, -130], "size": [760, 150]},
                       components=[text("Press the steps in order.", 24, INK)])
    learner = s.add("Learn", components=[{"type": "Class8.SquareLearn", "fields": {
        "stepsText": ref(steps_text, "Text"), "steps": [ref(o) for o in steps]}}])
    for i, roman in enumerate(["I", "II", "III", "IV", "V"]):
        button(s, "StepButton%d" % (i + 1), c,
               {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-260 + 130 * i, 20],
                "size": [116, 58]},
               "Step " + roman, [call(learner, "Step", i + 1, component="Class8.SquareLearn")], size=22)
    s.write(MENU + "Learn.json")


def game(ar):
    name = MENU + ("AR" if ar else "Plain")
    s = Scene(name, SCENES, keep_empty_components=True)
    camera(s, (1.8, -0.4, -20), orthographic=True, size=8.6, fit=camera_fit(6, ortho_dist=11.5), sun=(15, 10, 0))
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
    nav = navigation(s)
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {
        "gameId": "80416", "chapterName": "Squares and Square Roots"}}])
    s.add("Text3D", components=[{"type": "Class8.Text3D", "fields": {
        "Numbers": [{"resource": "Digit%d" % d} for d in range(10)], "Subtraction": {"resource": "Minus"}}}])
    root = None
    if ar:
        root = s.add("ImageTarget", components=scene_kit.image_target(TARGET))
    holder = s.add("Holder", parent=root, active=False, tag="Cube", transform={"scale": [1.4, 1.4, 0.2]}, components=[
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer", "fields": {"color": CUBE}},
        {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}])
    line_template = s.add("LineTemplate", parent=root, active=False, transform={"scale": [7, 0.08, 0.1]}, components=[
        {"type": "MeshFilter"}, {"type": "MeshRenderer", "fields": {"color": INK}}])
    lines = s.add("Division", parent=root)
    line = s.add("Line", parent=lines, transform={"position": [-2, 3.5, 0], "scale": [7, 0.08, 0.1]}, components=[
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer", "fields": {"color": INK}}])
    # The bracket of the division stays drawn while the line's own mesh moves down.
    s.add("Bracket", parent=lines, transform={"position": [-4.8, 4.5, 0], "scale": [0.08, 2.0, 0.1]}, components=[
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer", "fields": {"color": INK}}])
    s.add("TopBar", parent=lines, transform={"position": [-2.3, 5.45, 0], "scale": [5.0, 0.08, 0.1]}, components=[
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer", "fields": {"color": INK}}])
    table = s.add("TableHolder", parent=root, transform={"position": [10.8, 4.9, 0]})
    # over two lines, so that at a size to read in portrait it stays inside the screen's right edge
    s.add("TableCaption", parent=root, transform={"position": [10.8, 6.1, 0]}, components=[
        {"type": "TextMesh", "fields": {"text": "Table of\nmultiples", "characterSize": 0.45, "color": "#5B6478",
                                        "anchor": "MiddleCenter", "alignment": "Center"}}])
    manager = s.add("SquareManager", parent=root, transform={"position": [-8.0, -5.3, 0]})

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Find the square root", MENU)
    buttons = s.add("ButtonPanel", parent=c, rect=stretch())
    button(s, "CheckButton", buttons, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-20, 12], "size": [200, 56]},
           "Check", [call(manager, "check", component=MANAGER)], colour=GREEN)
    button(s, "RestartButton", buttons,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [200, 12], "size": [200, 56]}, "Restart",
           [call(manager, "restart", component=MANAGER)], colour=INK)
    button(s, "TutorialButton", buttons,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-240, 12], "size": [200, 56]}, "How to play",
           [call(manager, "Tutorial", component=MANAGER)], colour=ACCENT, size=22)
    result = s.add("ResultPanel", parent=c, active=False, rect=stretch(), components=[image("#1F2A4499")])
    box = s.add("ResultBox", parent=result, rect={"anchor": [0.5, 0.5], "size": [460, 220]}, components=[image("#FFFFFF")])
    s.add("ResultText", parent=box, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [420, 80]},
          components=[text("", 40, INK)])
    button(s, "CloseResultButton", box,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-110, 24], "size": [190, 56]}, "Continue",
           [{"target": ref(result), "op": "SetActive", "arg": False}], colour=ACCENT, size=22)
    button(s, "ResultRestartButton", box,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [110, 24], "size": [190, 56]}, "Restart",
           [call(manager, "restart", component=MANAGER)], colour=INK, size=22)
    tut = s.add("TutorialPanel", parent=c, active=False, rect=stretch(), components=[image("#1F2A44DD")])
    s.add("TutorialText", parent=tut, rect={"anchor": [0.5, 0.5], "position": [0, 40], "size": [700, 300]},
          components=[text("Tap the numbered cubes to choose the digits of the square root.\n"
                           "First digit: the largest whose square fits in the first period.\n"
                           "Second digit: with the doubled quotient, its product must fit the new dividend "
                           "(see the table). Then press Check.", 26, "#FFFFFF")])
    button(s, "CloseTutorialButton", tut, {"anchor": [0.5, 0.5], "position": [0, -150], "size": [220, 60]}, "Close",
           [call(manager, "closeTutorial", component=MANAGER)], colour=GREEN)
    hint = None
    if ar:
        hint = s.add("ScanHint", parent=c, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 84],
                                                 "size": [700, 40]},
                     components=[text("Point the camera at the printed target", 24, "#5B6478")])
    fields = {
        "Holder": ref(holder), "tableHolder": ref(table), "selectedColor": {"color": "#F2A93B"}, "Line": ref(line),
        "LineTemplate": ref(line_template), "ResultPanel": ref(result), "tutorialPanel": ref(tut),
        "ButtonPanel": ref(buttons), "isAR": ar}
    if hint is not None:
        fields["scanHint"] = ref(hint)
    s.components(manager).append({"type": MANAGER, "fields": fields})
    s.write(name + ".json")


def main():
    if os.path.isdir(SCENES):
        shutil.rmtree(SCENES)
    os.makedirs(SCENES)
    glyphs()
    target_picture()
    menu()
    learn()
    game(False)
    game(True)
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
