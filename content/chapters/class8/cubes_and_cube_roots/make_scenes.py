#!/usr/bin/env python3
"""Writes the grade 8 chapter "Cubes and Cube Roots": one game scene, CubesAndCubeRoots.

Run from anywhere: python3 content/chapters/class8/cubes_and_cube_roots/make_scenes.py
The digit meshes are generated here as seven-segment figures (flat boxes, both faces drawn) and sit
inline in the manager's `Numbers`; the templates `Cube` and `Cube1` carry one and two digit faces.
The grid is 4 x 4, 3.2 apart with rows 3.5 apart, below and right of the manager.
"""

import functools
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import digit_mesh  # noqa: E402
from scene_kit import (BLUE as ACCENT, GREEN, INK, Scene, call, camera, camera_fit, canvas, header_bar,  # noqa: E402
                       image, ref, stretch, text)

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "scenes")
NAME = "CubesAndCubeRoots"
MANAGER = "Class8.CubeManager"

CUBE = "#DDE7FA"



# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT, size=26, inset=0)


def cube_template(s, name, faces):
    t = s.add(name, active=False, tag="Cube", transform={"scale": [2.4, 2.4, 2.4]}, components=[
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}}, {"type": "MeshRenderer", "fields": {"color": CUBE}},
        {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}])
    for i, x in enumerate(faces):
        s.add("Face%d" % i, parent=t, transform={"position": [x, 0, -0.51], "scale": [0.9, 0.9, 1] if len(faces) > 1 else [1.2, 1.2, 1]},
              components=[{"type": "MeshFilter"}, {"type": "MeshRenderer", "fields": {"color": INK}}])
    return t


def main():
    if os.path.isdir(SCENES):
        shutil.rmtree(SCENES)
    os.makedirs(SCENES)
    s = Scene(NAME, SCENES, keep_empty_components=True)
    camera(s, [0, -1.0, -20], orthographic=True, size=9.4, fit=camera_fit(6, 0, ortho_dist=3), sun=[15, 10, 0])
    nav = s.add("Navigation", components=[{"type": "Class8.loadscene"}, {"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {
        "gameId": "80417", "chapterName": "Cubes and Cube Roots"}}])
    one = cube_template(s, "Cube", [0])
    two = cube_template(s, "Cube1", [-0.2, 0.2])
    manager = s.add("CubeManager", transform={"position": [-4.8, 3.9, 0]})

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, None, height=66)
    button(s, "BackButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [140, 50]},
           "Subjects", [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], size=22)
    question = s.add("QuestionText", parent=h, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [80, 0],
                                                   "size": [-180, 0]},
                     components=[text("", 28, "#FFFFFF")])
    answer = s.add("AnswerText", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -72], "size": [600, 44]},
                   components=[text("Select three equal factors", 28, INK)])
    buttons = s.add("ButtonContainer", parent=c, rect=stretch())
    button(s, "CheckButton", buttons, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 12], "size": [200, 56]},
           "Check", [call(manager, "Check", component=MANAGER)], colour=GREEN)
    button(s, "RestartButton", buttons,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [220, 12], "size": [200, 56]}, "Restart",
           [call(manager, "Restart", component=MANAGER)], colour=INK)
    button(s, "TutorialButton", buttons,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-220, 12], "size": [200, 56]}, "How to play",
           [call(manager, "tutorial", component=MANAGER)], size=22)
    result = s.add("ResultPanel", parent=c, active=False, rect={"anchor": [0.5, 0.5], "size": [460, 220]},
                   components=[image("#FFFFFF")])
    s.add("ResultTitle", parent=result, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -14], "size": [420, 36]},
          components=[text("Result", 24, "#5B6478")])
    s.add("ResultText", parent=result, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -52], "size": [420, 70]},
          components=[text("", 40, INK)])
    button(s, "CloseResultButton", result,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-110, 20], "size": [190, 56]}, "Continue",
           [{"target": ref(result), "op": "SetActive", "arg": False}], size=22)
    button(s, "ResultRestartButton", result,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [110, 20], "size": [190, 56]}, "Restart",
           [call(manager, "Restart", component=MANAGER)], colour=INK, size=22)
    tut = s.add("TutorialPanel", parent=c, active=False, rect=stretch(), components=[image("#1F2A44DD")])
    s.add("TutorialText", parent=tut, rect={"anchor": [0.5, 0.5], "position": [0, 40], "size": [680, 260]},
          components=[text("A cube number is a number times itself three times: 4 x 4 x 4 = 64.\n"
                           "Tap three cubes whose numbers multiply to the number asked for, all three the same, "
                           "then press Check. Tap a chosen cube again to put it back.", 26, "#FFFFFF")])
    button(s, "CloseTutorialButton", tut, {"anchor": [0.5, 0.5], "position": [0, -140], "size": [220, 60]}, "Close",
           [call(manager, "closeTutorial", component=MANAGER)], colour=GREEN)

    s.components(manager).append({"type": MANAGER, "fields": {
        "Cube": ref(one), "Cube1": ref(two), "cubeMaterial": {"color": "#F2A93B"}, "ResultPanel": ref(result),
        "question": ref(question, "Text"), "Answer": ref(answer, "Text"),
        "Numbers": [digit_mesh(d, 0.39, 0.72, 0.06, centre_one=True, name="Digit%d" % d) for d in range(10)], "tutorialPanel": ref(tut), "buttonContainer": ref(buttons)}})
    s.write(NAME + ".json")
    print("wrote %s" % SCENES)


if __name__ == "__main__":
    sys.exit(main())
