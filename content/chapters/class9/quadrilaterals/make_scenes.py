#!/usr/bin/env python3
"""Writes the scenes of grade 9 "Quadrilaterals": the assembly puzzle first (plain, then AR), the
shape-naming game, its learn panel, the info-panel scene "QuadrilateralsInfo" with its media/ texts,
and the manifest that keeps that order with the info panel last. The puzzle and the info panel share
their layouts with grade 8 (content/scenes/tools/quadrilateral_puzzle.py).

Run from anywhere: python3 content/chapters/class9/quadrilaterals/make_scenes.py
A won naming game opens the puzzle by its `nextSceneName`. Each kind is drawn in its own colour at half size above the answer panels of an orthographic
view of size 5 (widened on portrait screens), so both read at 1280x720 and at 720x1280.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (GREEN, INK, MUTED, ORANGE as RED, Scene, call, camera, camera_fit, canvas, fill,  # noqa: E402
                       image, pose, ref, switch_header, text, write_json)

from quadrilateral_puzzle import button, info_scene, puzzle  # noqa: E402

SCENES = os.path.join(HERE, "scenes")
PUZZLE = "Quadrilaterals"
GAME = "QuadrilateralsNaming"
LEARN = "QuadrilateralsLearn"
INFO = "QuadrilateralsInfo"


PANELS = [
    [("_Quad_Square", "Square"), ("_Quad_Rectangle", "Rectangle"), ("_Quad_Rhombus", "Rhombus"),
     ("_Quad_Trapezium", "Trapezium"), ("_Quad_Parallelogram", "Parallelogram")],
    [("_Tri_Scalene", "Scalene"), ("_Tri_Isoceles", "Isosceles"), ("_Tri_Equilateral", "Equilateral")],
    [("_Tri_Acute", "Acute Triangle"), ("_Tri_Right", "Right Triangle"), ("_Tri_Obtuse", "Obtuse Triangle")],
    [("_Poly_Triangle", "Triangle"), ("_Poly_Quadrilateral", "Quadrilateral"), ("_Poly_Pentagon", "Pentagon"),
     ("_Poly_Hexagon", "Hexagon"), ("_Poly_Octagon", "Octagon")],
]
# One colour per kind, in the order of the kinds.
COLOURS = ["#7C5CD6", "#3B82F6", "#E4572E", "#17A673", "#F2A93B", "#1B9AAA", "#D94A8C", "#5B8C2A",
           "#C0392B", "#2E86C1", "#8E44AD", "#D35400", "#16A085", "#B7950B", "#6C3483", "#1F618D"]


def shape(s, y, size):
    return s.add("Polygon", transform=pose((0, y, 0), scale=(size, size, size)), components=[
        {"type": "Class9.Quardrilaterals.PolygonCreator", "fields": {
            "offset": [0, y, 0], "thisMat": {"name": "Shape", "shader": "Unlit", "color": "#FFFFFF"},
            "colorArray": COLOURS}}])


def end_panel(s, c, name, caption, colour):
    p = s.add(name, parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 60], "size": [460, 200]},
              components=[image(colour, raycast=False)], active=False)
    s.add("Text", parent=p, rect=fill(20), components=[text(caption, 36, "#FFFFFF")])
    return p


def game():
    s = Scene(GAME, SCENES, keep_empty_components=True)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0), sun=None)
    s.add("Analytics", components=[{"type": "Class9.Analytics",
                                    "fields": {"gameId": "90454", "chapterName": "Quadrilaterals"}}])
    poly = shape(s, 0.4, 0.55)
    manager = s.add("QuardrilateralsLevel1", components=[])
    c = s.add("GameCanvas", rect={}, components=[canvas()])
    switch_header(s, c, 9, "Name the shape", LEARN, "Learn", size=20)
    health = s.add("HealthText", parent=c, rect={"anchor": [0, 1], "pivot": [0, 1], "position": [16, -80],
                                                "size": [220, 50]}, components=[text("", 34, RED, "MiddleLeft")])
    s.add("ScoreLabel", parent=c, rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-76, -80], "size": [120, 50]},
          components=[text("Score", 26, MUTED, "MiddleRight")])
    score = s.add("ScoreText", parent=c, rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -80],
                                              "size": [60, 50]}, components=[text("0", 30, INK, "MiddleRight")])
    s.add("Prompt", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                    "position": [0, 110], "size": [-40, 40]},
          components=[text("Which shape is this?", 24, MUTED)])
    panels = []
    for i, buttons in enumerate(PANELS):
        p = s.add("AnswerPanel%d" % i, parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                     "position": [0, 16], "size": [-24, 86]},
                  components=[image("#E3E8F4", raycast=False)], active=False)
        n = len(buttons)
        for j, (kind, label) in enumerate(buttons):
            button(s, "Answer" + kind, p, {"anchorMin": [j / n, 0], "anchorMax": [(j + 1) / n, 1], "size": [-10, -16]},
                   label,
                   [call(manager, "ButtonClick", kind, component="Class9.Quardrilaterals.QuardrilateralsLevel1")],
                   size=17)
        panels.append(p)
    won = end_panel(s, c, "YouWonPanel", "You Won!", GREEN)
    lost = end_panel(s, c, "YouLostPanel", "You Lost!", RED)
    s.components(manager).append({"type": "Class9.Quardrilaterals.QuardrilateralsLevel1", "fields": {
        "HealthTxt": ref(health, "Text"), "ScoreTxt": ref(score, "Text"), "PanelList": [ref(p) for p in panels],
        "poly": ref(poly, "Class9.Quardrilaterals.PolygonCreator"), "nextSceneName": PUZZLE, "initHealth": 3,
        "youLostPanel": ref(lost), "youWonPanel": ref(won), "restartTime": 3, "winningScore": 10}})
    s.write(GAME + ".json")


def learn():
    s = Scene(LEARN, SCENES, keep_empty_components=True)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0), sun=None)
    poly = shape(s, 1.3, 0.45)
    learn_obj = s.add("QuardrilateralsLearn", components=[])
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    switch_header(s, c, 9, "Shapes and their definitions", "QuadrilateralsInfo", "Info", size=20)
    line = s.add("DefinitionText", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                 "position": [0, 236], "size": [-40, 70]},
                 components=[text("Press a shape's name to see an example and its definition.", 22, INK)])
    box = s.add("KindButtons", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                               "position": [0, 10], "size": [-20, 220]},
                components=[image("#E3E8F4", raycast=False)])
    rows = [PANELS[0], PANELS[1], PANELS[2], PANELS[3]]
    for r, row in enumerate(rows):
        n = len(row)
        top = 1 - r / 4
        for j, (kind, label) in enumerate(row):
            button(s, "Learn" + kind, box,
                   {"anchorMin": [j / n, top - 0.25], "anchorMax": [(j + 1) / n, top], "size": [-8, -8]}, label,
                   [call(learn_obj, "ButtonClick", kind, component="Class9.Quardrilaterals.QuardrilateralsLearn")],
                   size=16)
    s.components(learn_obj).append({"type": "Class9.Quardrilaterals.QuardrilateralsLearn", "fields": {
        "DiscriptionHolder": ref(line, "Text"), "poly": ref(poly, "Class9.Quardrilaterals.PolygonCreator")}})
    s.write(LEARN + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    figures = ["Rectangle", "Square", "Parallelogram"]
    puzzle(SCENES, PUZZLE, 9, False, figures, PUZZLE + "AR", GAME, "Name", "quadrilaterals")
    puzzle(SCENES, PUZZLE + "AR", 9, True, figures, PUZZLE, GAME, "Name", "quadrilaterals")
    game()
    learn()
    info_scene(9, INFO, HERE, PUZZLE, "Game")
    order = [PUZZLE, PUZZLE + "AR", GAME, LEARN, INFO]
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "quadrilaterals", "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in order]})


if __name__ == "__main__":
    main()
