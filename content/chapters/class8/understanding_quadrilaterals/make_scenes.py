#!/usr/bin/env python3
"""Writes grade 8 "Understanding Quadrilaterals": the assembly puzzle first (plain, then AR), the
info-panel learn scene with a free labelling figure, then the shape learn panel, and the manifest
that keeps that order; also the info-panel scene of grade 9 "Quadrilaterals"
(../../class9/quadrilaterals), which shares its layout. The puzzle's layout is content/scenes/tools/quadrilateral_puzzle.py.

Run from anywhere: python3 content/chapters/class8/understanding_quadrilaterals/make_scenes.py
Five flat quadrilaterals in two rows stay inside |x| <= 5.3 and |y| <= 3 of an orthographic view of
size 5 (widened on portrait screens), so the scenes read at 1280x720 and at 720x1280 alike.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (GREEN, INK, Scene, call, camera, camera_fit, canvas, fill, image, pose, ref,  # noqa: E402
                       switch_header, text, write_json)

sys.path.insert(0, HERE)
from quadrilateral_puzzle import button, puzzle  # noqa: E402

PUZZLE = "UnderstandingQuadrilaterals"
INFO = "UnderstandingQuadrilateralsInfo"
SHAPES_SCENE = "UnderstandingQuadrilateralsShapes"

GRADE9 = os.path.normpath(os.path.join(HERE, "..", "..", "class9", "quadrilaterals"))

# (key, title, text, corners, colour)
SHAPES = [
    ("parallelogram", "Parallelogram",
     "A quadrilateral whose opposite sides are parallel. Its opposite sides are equal, its opposite angles "
     "are equal, and its diagonals bisect each other.",
     [(-1.2, -0.7), (-0.5, 0.7), (1.2, 0.7), (0.5, -0.7)], "#7C5CD6"),
    ("rhombus", "Rhombus",
     "A parallelogram whose four sides are all equal. Its diagonals bisect each other at right angles and "
     "bisect its angles.",
     [(0, -1.0), (-0.7, 0), (0, 1.0), (0.7, 0)], "#E4572E"),
    ("rectangle", "Rectangle",
     "A parallelogram whose every angle is a right angle. Its opposite sides are equal and its diagonals are "
     "equal and bisect each other.",
     [(-1.1, -0.65), (-1.1, 0.65), (1.1, 0.65), (1.1, -0.65)], "#3B82F6"),
    ("square", "Square",
     "A rectangle whose four sides are all equal. Its diagonals are equal, bisect each other at right angles "
     "and bisect its angles.",
     [(-0.8, -0.8), (-0.8, 0.8), (0.8, 0.8), (0.8, -0.8)], "#17A673"),
    ("trapezium", "Trapezium",
     "A quadrilateral with one pair of parallel sides. When its other two sides are equal it is an isosceles "
     "trapezium.",
     [(-1.2, -0.65), (-0.6, 0.65), (0.6, 0.65), (1.2, -0.65)], "#F2A93B"),
]
PLACES = [(-3.6, 1.6), (0, 1.6), (3.6, 1.6), (-1.8, -1.6), (1.8, -1.6)]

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


def labelling_figure(s):
    """A free figure to label: two arrows that stay on whatever part they are dropped on."""
    x0, y0 = 4.3, -1.8
    corners = [(-0.7, -0.5), (-0.7, 0.5), (0.7, 0.5), (0.7, -0.5)]
    fig = s.add("LabelFigure", transform=pose((x0, y0, 0)), components=[
        {"type": "MeshFilter", "fields": {"mesh": {"vertices": [[x, y, 0] for x, y in corners],
                                                   "triangles": [0, 1, 2, 0, 2, 3]}}},
        {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": "#DDE3EE"}}}])
    for name, pos, size in [("Side", (0, 0.5, -0.1), (1.4, 0.12, 0.05)), ("Corner", (0.7, -0.5, -0.1),
                                                                          (0.3, 0.3, 0.05))]:
        s.add(name, parent=fig, transform=pose(pos, scale=size), components=[
            {"type": "MeshFilter", "fields": {"mesh": "Cube" if name == "Side" else "Sphere"}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": INK}}},
            {"type": "BoxCollider" if name == "Side" else "SphereCollider"}])
    s.add("LabelCaption", transform=pose((x0, y0 - 1.0, 0)), components=[
        {"type": "TextMesh", "fields": {"text": "Label it: side, corner", "characterSize": 0.22, "color": INK,
                                        "anchor": "MiddleCenter", "alignment": "Center"}}])
    for i, word in enumerate(["side", "corner"]):
        wx, wy = x0 - 0.55 + 1.1 * i, y0 + 1.35
        s.add("LabelWord%d" % i, transform=pose((wx, wy + 0.35, 0)), components=[
            {"type": "TextMesh", "fields": {"text": word, "characterSize": 0.22, "color": INK,
                                            "anchor": "MiddleCenter", "alignment": "Center"}}])
        arrow = s.add("LabelArrow%d" % i, transform=pose((wx, wy, -0.5), scale=(0.3, 0.3, 0.3)), components=[
            {"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": "#E4572E"}}},
            {"type": "SphereCollider", "fields": {"radius": 0.5}},
            {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "LineRenderer", "fields": {"startWidth": 0.05, "endWidth": 0.05}}])
        s.components(arrow).append({"type": "Class8.LinkPiece1", "fields": {
            "lineMat": {"name": "Label", "shader": "Unlit", "color": "#E4572E"}, "color": "#E4572E",
            "lineRenderer": ref(arrow, "LineRenderer"), "arrowHeads": [ref(arrow, "MeshRenderer")]}})


def info_scene(grade, name, folder, other, caption, labelling=False):
    g = "Class%d" % grade
    media = os.path.join(folder, "media")
    os.makedirs(media, exist_ok=True)
    s = Scene(name, os.path.join(folder, "scenes"), keep_empty_components=True)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0), sun=None)
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    switch_header(s, c, grade, "Tap a shape to learn about it", other, caption)
    for (key, title, body, corners, colour), (x, y) in zip(SHAPES, PLACES):
        with open(os.path.join(media, key + ".json"), "w", encoding="utf-8") as f:
            json.dump({"MainText": title, "Info": body}, f, indent=1)
            f.write("\n")
        shape_mesh = {"vertices": [[cx, cy, 0] for cx, cy in corners], "triangles": [0, 1, 2, 0, 2, 3]}
        s.add(title, transform=pose((x, y, 0)), components=[
            {"type": "MeshFilter", "fields": {"mesh": shape_mesh}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": colour}}},
            {"type": "BoxCollider", "fields": {"size": [2.4, 2.0, 0.2]}},
            {"type": g + ".Learn_Polygons", "fields": {"ThisPanel": "media/%s.json" % key}}])
        s.add(title + "Caption", transform=pose((x, y - 1.25, 0)), components=[
            {"type": "TextMesh", "fields": {"text": title, "characterSize": 0.3, "color": INK,
                                            "anchor": "MiddleCenter", "alignment": "Center"}}])
    if labelling:
        labelling_figure(s)
    work = s.add("PanelWork", components=[])
    info = s.add("InfoPanel", parent=c, rect={"anchor": [0.5, 0.5], "size": [620, 330]},
                 components=[image("#FFFFFF")], active=False)
    main = s.add("InfoTitle", parent=info, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -18],
                                                "size": [560, 50]}, components=[text("", 32, INK)])
    body = s.add("InfoText", parent=info, rect={"anchor": [0.5, 0.5], "position": [0, 0], "size": [560, 160]},
                 components=[text("", 22, INK)])
    wc = g + ".PanelWork"
    button(s, "InfoCloseButton", info,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 18],
            "size": [180, 54]}, "Close",
           [call(work, "Close", component=wc)], colour=INK)
    start = s.add("StartPanel", parent=c, rect=fill(), components=[image("#1F2A44CC")])
    card = s.add("StartCard", parent=start, rect={"anchor": [0.5, 0.5], "size": [600, 300]},
                 components=[image("#FFFFFF", raycast=False)])
    s.add("StartText", parent=card, rect={"anchor": [0.5, 0.5], "position": [0, 40], "size": [540, 160]},
          components=[text("Five kinds of quadrilateral stand on the page.\nTap one to read what makes it special.",
                           24, INK)])
    button(s, "StartButton", card,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24],
            "size": [200, 56]}, "Start",
           [call(work, "Continue", component=wc)], colour=GREEN, size=24)
    s.components(work).append({"type": wc, "fields": {"StartPanel": ref(start), "main": ref(main, "Text"),
                                                     "info": ref(body, "Text"), "InfoPanel": ref(info)}})
    s.write(name + ".json")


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
    info_scene(9, "QuadrilateralsInfo", GRADE9, "Quadrilaterals", "Game")


if __name__ == "__main__":
    main()
