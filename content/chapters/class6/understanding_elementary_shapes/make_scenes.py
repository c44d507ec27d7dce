#!/usr/bin/env python3
"""Writes the scenes of grade 6 "Understanding Elementary Shapes": the shape game first, then the
shape learn panel its switcher opens.

Run from anywhere: python3 content/chapters/class6/understanding_elementary_shapes/make_scenes.py
Scenes open in name order, so the game "UnderstandingElementaryShapes" comes first. The figure is
drawn at half size above the answer panels of an orthographic view of size 5, widened on portrait
screens by the grade 6 fit, so it reads at 1280x720 and at 720x1280 alike.
"""

import functools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (BLUE as ACCENT, GREEN, INK, MUTED, ORANGE as RED, ROYAL as BLUE, Scene,  # noqa: E402
                       VIOLET as FIGURE, call, camera, camera_fit, canvas, fill, image, pose, ref,
                       switch_header, text)

SCENES = os.path.join(HERE, "scenes")
GAME = "UnderstandingElementaryShapes"
LEARN = "UnderstandingElementaryShapesLearn"


# (button text passed to the game, label) per answer panel, in the game's family order.
PANELS = [
    [("Angle_Right", "Right Angle"), ("Angle_Straight", "Straight Angle"), ("Angle_Complete", "Complete Angle")],
    [("Angle_Acute", "Acute Angle"), ("Angle_Obtuse", "Obtuse Angle"), ("Angle_Reflex", "Reflex Angle")],
    [("Quad_Square", "Square"), ("Quad_Rectangle", "Rectangle"), ("Quad_Rhombus", "Rhombus"),
     ("Quad_Trapezium", "Trapezium"), ("Quad_Parallelogram", "Parallelogram")],
    [("Tri_Scalene", "Scalene"), ("Tri_Isoceles", "Isosceles"), ("Tri_Equilateral", "Equilateral")],
    [("Tri_Acute", "Acute Triangle"), ("Tri_Right", "Right Triangle"), ("Tri_Obtuse", "Obtuse Triangle")],
    [("Poly_Triangle", "Triangle"), ("Poly_Quadrilateral", "Quadrilateral"), ("Poly_Pentagon", "Pentagon"),
     ("Poly_Hexagon", "Hexagon"), ("Poly_Octagon", "Octagon")],
]


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT, size=20)


def figures(s, y=0.4, size=0.55):
    """The polygon maker and the two-hand angle maker, both at the same spot above the panels."""
    poly = s.add("Polygon", transform=pose((0, y, 0), scale=(size, size, size)),
                 components=[{"type": "Class6.PolygonCreator", "fields": {
                     "offset": [0, y, 0], "thisMat": {"name": "Figure", "shader": "Unlit", "color": FIGURE}}}])
    angle = s.add("Angle", transform=pose((0, y, 0), scale=(size / 0.55,) * 3), components=[])
    arms = []
    for name, colour, z in (("RedHand", RED, -0.02), ("BlueHand", BLUE, -0.04)):
        arm = s.add(name, parent=angle)
        s.add(name + "Bar", parent=arm, transform=pose((1.1, 0, z), scale=(2.2, 0.14, 0.05)),
              components=[{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                          {"type": "MeshRenderer", "fields": {"color": colour}}])
        arms.append(arm)
    s.add("Vertex", parent=angle, transform=pose((0, 0, -0.06), scale=(0.3, 0.3, 0.3)),
          components=[{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                      {"type": "MeshRenderer", "fields": {"color": INK}}])
    s.components(angle).append({"type": "Class6.AngleCreator", "fields": {"AngleArms": [ref(a) for a in arms]}})
    return poly, angle


def end_panel(s, c, name, caption, colour):
    p = s.add(name, parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 60], "size": [460, 200]},
              components=[image(colour, raycast=False)], active=False)
    s.add("Text", parent=p, rect=fill(20), components=[text(caption, 36, "#FFFFFF")])
    return p


def game():
    s = Scene(GAME, SCENES, keep_empty_components=True)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    s.add("Analytics", components=[{"type": "Class6.Analytics",
                                    "fields": {"gameId": "60452", "chapterName": "Understanding Elementary Shapes"}}])
    poly, angle = figures(s)
    manager = s.add("UESManager", components=[])
    c = s.add("GameCanvas", rect={}, components=[canvas()])
    bar = switch_header(s, c, 6, "Name the shape", LEARN, "Learn", size=20)
    health = s.add("HealthText", parent=c, rect={"anchor": [0, 1], "pivot": [0, 1], "position": [16, -80],
                                                "size": [220, 50]}, components=[text("", 34, RED, "MiddleLeft")])
    s.add("ScoreLabel", parent=c, rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-76, -80], "size": [120, 50]},
          components=[text("Score", 26, MUTED, "MiddleRight")])
    score = s.add("ScoreText", parent=c, rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -80],
                                              "size": [60, 50]}, components=[text("0", 30, INK, "MiddleRight")])
    s.add("Prompt", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                    "position": [0, 110], "size": [-40, 40]},
          components=[text("Which one is it?", 24, MUTED)])
    panels = []
    for i, buttons in enumerate(PANELS):
        p = s.add("AnswerPanel%d" % i, parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                     "position": [0, 16], "size": [-24, 86]},
                  components=[image("#E3E8F4", raycast=False)], active=False)
        n = len(buttons)
        for j, (kind, label) in enumerate(buttons):
            button(s, "Answer_" + kind, p, {"anchorMin": [j / n, 0], "anchorMax": [(j + 1) / n, 1], "size": [-10, -16]},
                   label, [call(manager, "ButtonClick", kind, component="Class6.UESManager")], size=17)
        panels.append(p)
    won = end_panel(s, c, "YouWonPanel", "You Won!", GREEN)
    lost = end_panel(s, c, "YouLostPanel", "You Lost!", RED)
    tut = s.add("TutorialPanel", parent=c, rect=fill(left=0.0, bottom=0.0, right=1.0, top=1.0), components=[image("#1F2A44CC")])
    card = s.add("TutorialCard", parent=tut, rect={"anchor": [0.5, 0.5], "size": [620, 380]},
                 components=[image("#FFFFFF", raycast=False)])
    s.add("TutorialTitle", parent=card, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20],
                                             "size": [580, 50]}, components=[text("How to play", 32, INK)])
    s.add("TutorialText", parent=card, rect={"anchor": [0.5, 0.5], "position": [0, 10], "size": [560, 200]},
          components=[text("A figure appears: an angle, a quadrilateral, a triangle or a polygon.\n"
                           "Press the button that names it.\n"
                           "A right answer scores a point; a wrong one costs a life.\n"
                           "Score 10 to win. You have 3 lives.", 22, INK)])
    button(s, "TutorialCloseButton", card,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
            "size": [200, 56]}, "Start",
           [call(manager, "TutFlagSwitch", False, component="Class6.UESManager"),
            {"target": ref(tut), "op": "SetActive", "arg": False}],
           colour=GREEN, size=24)
    s.components(manager).append({"type": "Class6.UESManager", "fields": {
        "HealthTxt": ref(health, "Text"), "ScoreTxt": ref(score, "Text"),
        "PanelList": [ref(p) for p in panels],
        "poly": ref(poly, "Class6.PolygonCreator"), "angle": ref(angle, "Class6.AngleCreator"),
        "initHealth": 3, "youLostPanel": ref(lost), "youWonPanel": ref(won),
        "restartTime": 3, "winningScore": 10}})
    del bar
    s.write(GAME + ".json")


def learn():
    s = Scene(LEARN, SCENES, keep_empty_components=True)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    poly, angle = figures(s, 1.3, 0.45)
    learn_obj = s.add("UESLearn", components=[])
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    switch_header(s, c, 6, "Shapes and their definitions", GAME, "Game", size=20)
    line = s.add("DefinitionText", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                 "position": [0, 236], "size": [-40, 70]},
                 components=[text("Press a shape's name to see an example and its definition.", 22, INK)])
    box = s.add("KindButtons", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                               "position": [0, 10], "size": [-20, 220]},
                components=[image("#E3E8F4", raycast=False)])
    rows = [PANELS[0] + PANELS[1], PANELS[2], PANELS[3] + PANELS[4], PANELS[5]]
    for r, row in enumerate(rows):
        n = len(row)
        top = 1 - r / 4
        for j, (kind, label) in enumerate(row):
            button(s, "Learn_" + kind, box,
                   {"anchorMin": [j / n, top - 0.25], "anchorMax": [(j + 1) / n, top], "size": [-8, -8]}, label,
                   [call(learn_obj, "ButtonClick", kind, component="Class6.UESLearn")], size=16)
    s.components(learn_obj).append({"type": "Class6.UESLearn", "fields": {
        "DiscriptionHolder": ref(line, "Text"), "poly": ref(poly, "Class6.PolygonCreator"),
        "angle": ref(angle, "Class6.AngleCreator")}})
    s.write(LEARN + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game()
    learn()


if __name__ == "__main__":
    main()
