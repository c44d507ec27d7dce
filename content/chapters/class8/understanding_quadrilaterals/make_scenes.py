#!/usr/bin/env python3
"""Writes grade 8 "Understanding Quadrilaterals": the assembly puzzle first (plain, then AR), the
info-panel learn scene with a free labelling figure, then the shape learn panel, and the manifest
that keeps that order. The puzzle's and the info panel's layouts, shared with grade 9 "Quadrilaterals", are
content/scenes/tools/quadrilateral_puzzle.py.

Run from anywhere: python3 content/chapters/class8/understanding_quadrilaterals/make_scenes.py
Five flat quadrilaterals in two rows stay inside |x| <= 5.3 and |y| <= 3 of an orthographic view of
size 5 (widened on portrait screens), so the scenes read at 1280x720 and at 720x1280 alike.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (INK, Scene, call, camera, camera_fit, canvas, image, pose, ref, switch_header, text,  # noqa: E402
                       write_json)

sys.path.insert(0, HERE)
from quadrilateral_puzzle import button, info_scene, puzzle  # noqa: E402

PUZZLE = "UnderstandingQuadrilaterals"
INFO = "UnderstandingQuadrilateralsInfo"
SHAPES_SCENE = "UnderstandingQuadrilateralsShapes"


# Grade 8's shape learn: the kinds by family, as the buttons pass them.
KINDS = [
    [("Angle_Right", "Right Angle"), ("Angle_Straight", "Straight Angle"), ("Angle_Complete", "Complete Angle"),
     ("Angle_Acute", "Acute Angle"), ("Angle_Obtuse", "Obtuse Angle"), ("Angle_Reflex", "Reflex Angle")],
    [("Quad_Square", "Square"), ("Quad_Rectangle", "Rectangle"), ("Quad_Rhombus", "Rhombus"),
     ("Quad_Trapezium", "Trapezium"), ("Quad_Parallelogram", "Parallelogram")],
    [("Tri_Scalene", "Scalene"), ("Tri_Isoceles", "Isosceles"), ("Tri_Equilateral", "Equilateral"),
     ("Tri_Acute", "Acute Triangle"), ("Tri_Right", "Right Triangle"), ("Tri_Obtuse", "Obtuse Triangle")],
    [("Poly_Triangle", "Triangle"), ("Poly_Quadrilateral", "Quadrilateral"), ("Poly_Pentagon", "Pentagon"),
     ("Poly_Hexagon", "Hexagon"), ("Poly_Octagon", "Octagon")],
]
COLOURS = ["#E4572E", "#E4572E", "#E4572E", "#D94A8C", "#D94A8C", "#D94A8C", "#17A673", "#3B82F6", "#E4572E",
           "#F2A93B", "#7C5CD6", "#1B9AAA", "#D94A8C", "#5B8C2A", "#C0392B", "#2E86C1", "#8E44AD", "#D35400",
           "#16A085", "#B7950B", "#6C3483", "#1F618D"]


def shape_learn(name, folder, other):
    s = Scene(name, os.path.join(folder, "scenes"), keep_empty_components=True)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0), sun=None)
    poly = s.add("Polygon", transform=pose((0, 1.3, 0), scale=(0.45, 0.45, 0.45)), components=[
        {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": COLOURS[6]}}},
        {"type": "Class8.PolygonCreator", "fields": {"offset": [0, 1.3, 0]}}])
    learn = s.add("UESLearn", components=[])
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    switch_header(s, c, 8, "Shapes and their definitions", other, "Puzzle")
    line = s.add("DefinitionText", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                 "position": [0, 236], "size": [-40, 70]},
                 components=[text("Press a name to see an example and its definition.", 22, INK)])
    box = s.add("KindButtons", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                               "position": [0, 10], "size": [-20, 220]},
                components=[image("#E3E8F4", raycast=False)])
    for r, row in enumerate(KINDS):
        n = len(row)
        top = 1 - r / 4
        for j, (kind, label) in enumerate(row):
            button(s, "Learn_" + kind, box,
                   {"anchorMin": [j / n, top - 0.25], "anchorMax": [(j + 1) / n, top], "size": [-8, -8]}, label,
                   [call(learn, "ButtonClick", kind, component="Class8.UESLearn")], size=16)
    s.components(learn).append({"type": "Class8.UESLearn", "fields": {
        "DiscriptionHolder": ref(line, "Text"), "poly": ref(poly, "Class8.PolygonCreator"), "colorList": COLOURS}})
    s.write(name + ".json")


def main():
    scenes = os.path.join(HERE, "scenes")
    os.makedirs(scenes, exist_ok=True)
    figures = ["Parallelogram", "Rhombus", "Trapezium"]
    puzzle(scenes, PUZZLE, 8, False, figures, PUZZLE + "AR", INFO, "Info", "understanding_quadrilaterals")
    puzzle(scenes, PUZZLE + "AR", 8, True, figures, PUZZLE, INFO, "Info", "understanding_quadrilaterals")
    info_scene(8, INFO, HERE, SHAPES_SCENE, "Shapes", labelling=True)
    shape_learn(SHAPES_SCENE, HERE, PUZZLE)
    order = [PUZZLE, PUZZLE + "AR", INFO, SHAPES_SCENE]
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "understanding_quadrilaterals",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in order]})


if __name__ == "__main__":
    main()
