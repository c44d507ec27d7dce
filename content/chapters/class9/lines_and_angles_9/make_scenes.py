#!/usr/bin/env python3
"""Writes grade 9 "Lines and Angles": the angle-piece game ("LinesAndAngles9"), its learn scene
("LinesAndAngles9Learn") and the manifest.

Run from anywhere: python3 content/chapters/class9/lines_and_angles_9/make_scenes.py
Each piece is an angle drawn about its vertex, which is the piece's origin, in the x-y plane; its
forward axis (+z) looks at the drawing board behind it, tagged "Plane". The board fills
-3.2 <= x <= 3.2, 0.3 <= y <= 3.3; the tray below it holds the five pieces in two rows, within
|x| <= 5.4 and -3.9 <= y <= 0.05, all inside an orthographic view of half height 6.2 centred on
y = -0.3, clear of the bars above and below; the fit widens it on portrait screens to keep |x| <= 5.6
in view.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from angle_scene import DEGREE, header  # noqa: E402
from geometry_scene import ortho_camera  # noqa: E402
from scene_kit import (AMBER, BLUE, CORAL, GREEN, INK, MUTED, ROYAL, SLATE, TEAL, VIOLET, WHITE, Scene,  # noqa: E402
                       box_collider, button, call, canvas, image, label3d, mesh, note, pose, ref, stretch, text,
                       write_json)

SCENES = os.path.join(HERE, "scenes")
GAME = "LinesAndAngles9"
LEARN = GAME + "Learn"
GAME_ID = "90453"
CHAPTER = "Lines and Angles"
ARM = 1.3
ARC = 0.5

# Per kind: its name in the question, the piece's answer number, the opening in degrees, the fill,
# the turn a marked piece takes when it lands while this kind is asked, and whether the piece is marked.
KINDS = [
    ("acute angle", 1, 50, AMBER, (0, 0, 20), True),
    ("right angle", 2, 90, TEAL, (0, 0, -15), True),
    ("obtuse angle", 3, 130, CORAL, (0, 0, 10), True),
    ("straight angle", 4, 180, BLUE, (0, 0, 30), False),
    ("reflex angle", 5, 250, VIOLET, (0, 0, -20), True),
]
LEARN_TEXTS = [
    "An acute angle measures more than 0%s and less than 90%s." % (DEGREE, DEGREE),
    "A right angle measures exactly 90%s: its arms are perpendicular." % DEGREE,
    "An obtuse angle measures more than 90%s and less than 180%s." % (DEGREE, DEGREE),
    "A straight angle measures exactly 180%s: its arms make one straight line." % DEGREE,
    "A reflex angle measures more than 180%s and less than 360%s." % (DEGREE, DEGREE),
]
# Where each kind's piece (and its learn figure) stands: three in the upper row, two below.
SLOTS = [(-4.0, -0.9), (0.0, -0.9), (4.0, -0.9), (-2.0, -2.95), (2.0, -2.95)]
TRAY = ((0.0, -1.925), (11.4, 4.1))
BOARD = ((0.0, 1.8), (6.4, 3.0))
LANDING = (0.0, 1.8)
LEARN_SLOTS = [(-4.0, 2.0), (0.0, 2.0), (4.0, 2.0), (-2.0, -1.4), (2.0, -1.4)]


def fan(name, degrees, radius, steps=24):
    """The opening of an angle from +x, a flat sector about the origin, both faces, a little behind the arms."""
    n = max(2, int(steps * degrees / 180))
    pts = [[0, 0, 0.02]] + [[round(radius * math.cos(math.radians(degrees * k / n)), 4),
                              round(radius * math.sin(math.radians(degrees * k / n)), 4), 0.02] for k in range(n + 1)]
    tris = []
    for k in range(1, n + 1):
        tris += [0, k, k + 1, 0, k + 1, k]
    return {"name": name, "vertices": pts, "triangles": tris}


def extent(degrees, scale):
    """The box around an angle's arms and its opening, about its vertex: (min x, min y, max x, max y)."""
    pts = [(0, 0), (ARM, 0), (ARM * math.cos(math.radians(degrees)), ARM * math.sin(math.radians(degrees)))]
    pts += [(ARC * math.cos(math.radians(a)), ARC * math.sin(math.radians(a))) for a in range(0, int(degrees) + 1, 5)]
    xs, ys = [p[0] * scale for p in pts], [p[1] * scale for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def bar(s, name, parent, angle, length, width, colour, z, start=(0, 0)):
    """A bar from `start` along `angle` degrees."""
    cx = start[0] + length / 2 * math.cos(math.radians(angle))
    cy = start[1] + length / 2 * math.sin(math.radians(angle))
    return s.add(name, parent, transform=pose((cx, cy, z), (0, 0, angle), (length, width, 0.04), digits=4),
                 components=mesh("Cube", colour, shader="Unlit"))


def figure(s, name, parent, degrees, colour, scale=1.0):
    """An angle about the parent's origin: its opening, two arms and the vertex; a right angle carries its square."""
    s.add(name + "Opening", parent, transform=pose(scale=(scale, scale, 1)),
          components=[{"type": "MeshFilter", "fields": {"mesh": fan(name + "Opening", degrees, ARC)}},
                      {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": colour}}}])
    for i, a in enumerate((0, degrees)):
        bar(s, "%sArm%d" % (name, i), parent, a, ARM * scale, 0.09 * scale, INK, 0)
    if degrees == 90:
        side = 0.3 * scale
        bar(s, name + "Square0", parent, 90, side, 0.05 * scale, INK, -0.01, (side, 0))
        bar(s, name + "Square1", parent, 0, side, 0.05 * scale, INK, -0.01, (0, side))
    s.add(name + "Vertex", parent, transform=pose((0, 0, -0.02), scale=(0.16 * scale, 0.16 * scale, 0.04)),
          components=mesh("Sphere", INK, shader="Unlit"))


def placed(degrees, centre, scale=1.0):
    """Where the vertex goes so that the angle's box is centred on `centre`, and the box (centre, size) about the vertex."""
    x0, y0, x1, y1 = extent(degrees, scale)
    vertex = (round(centre[0] - (x0 + x1) / 2, 3), round(centre[1] - (y0 + y1) / 2, 3))
    box = ([round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3), 0], [round(x1 - x0 + 0.3, 3), round(y1 - y0 + 0.3, 3), 0.2])
    return vertex, box


def game():
    s = Scene(GAME, SCENES)
    ortho_camera(s, -0.3, 6.2, 5.6)
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])

    (bx, by), (bw, bh) = BOARD
    s.add("DrawingBoard", tag="Plane", transform=pose((bx, by, 0.6), scale=(bw, bh, 0.2)),
          components=mesh("Cube", WHITE, shader="Unlit", collider=box_collider()))
    s.add("BoardFrame", transform=pose((bx, by, 0.75), scale=(bw + 0.16, bh + 0.16, 0.1)),
          components=mesh("Cube", SLATE, shader="Unlit"))
    landing = s.add("LandingPoint", transform=pose((LANDING[0], LANDING[1], 0)))
    s.add("LandingMark", landing, transform=pose((0, 0, 0.45), scale=(0.22, 0.22, 0.04)),
          components=mesh("Sphere", MUTED, shader="Unlit"))
    (tx, ty), (tw, th) = TRAY
    s.add("Tray", transform=pose((tx, ty, 0.6), scale=(tw, th, 0.2)), components=mesh("Cube", "#E3E8F2", shader="Unlit"))

    manager = s.add("LinesAndAngles")
    pieces = []
    for (kind, answer, degrees, colour, _turn, marked), slot in zip(KINDS, SLOTS):
        name = kind.split()[0].capitalize() + "Piece"
        vertex, (centre, size) = placed(degrees, slot)
        p = s.add(name, transform=pose((vertex[0], vertex[1], 0)), components=[
            box_collider(size, centre),
            {"type": "Class9.selectbox", "fields": {"rotation": marked, "answere": answer,
                                                    "ObjectPosition": ref(landing),
                                                    "linesAndAngle": ref(manager, "Class9.LinesAndAngles")}}])
        figure(s, name, p, degrees, colour)
        pieces.append(p)

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, 9, "Lines and Angles", ("Learn", LEARN))
    question = s.add("QuestionText", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -76], "size": [700, 40]},
                     [text("", 30, INK)])
    s.add("Hint", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -116], "size": [700, 28]},
          [text("Drag the piece that shows it onto the board, then press Check.", 20, MUTED)])
    # Above the buttons, clear of the tray; its one text tells the verdict.
    result = s.add("ResultPanel", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 84], "size": [420, 56]},
                   [image("#1F2A44E6")], active=False)
    s.add("Verdict", result, stretch(10, 4, 10, 4), [text("", 36, WHITE)])
    button(s, "CheckButton", c, {"anchor": [0.5, 0], "pivot": [1, 0], "position": [-10, 16], "size": [200, 60]},
           "Check", [call(manager, "Check", component="Class9.LinesAndAngles")], colour=GREEN, size=26)
    button(s, "RestartButton", c, {"anchor": [0.5, 0], "pivot": [0, 0], "position": [10, 16], "size": [200, 60]},
           "Restart", [call(manager, "Restart", component="Class9.LinesAndAngles")], colour=INK, size=26)

    s.objects[manager - 1]["components"] = [{"type": "Class9.LinesAndAngles", "fields": {
        "resultPanel": ref(result), "QuestionText": ref(question, "Text"),
        "angles": [{"name": kind, "answere": answer, "rotation": list(turn), "anglesObject": ref(p, "Class9.selectbox")}
                   for (kind, answer, _d, _c, turn, _m), p in zip(KINDS, pieces)]}}]
    s.write(GAME + ".json")


def learn():
    s = Scene(LEARN, SCENES)
    ortho_camera(s, -0.3, 6.2, 5.6)
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, 9, "Kinds of angles", ("Game", GAME))
    shown = s.add("AngleName", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -80], "size": [700, 46]},
                  [text("Tap an angle to learn its name", 32, ROYAL)])
    panel = s.add("DisplayPanel", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 70], "size": [680, 90]},
                  [image(INK)], active=False)
    s.add("Text", panel, stretch(14, 8, 14, 8), [text(" ", 24, WHITE)])
    note(s, c, "Help", "Each figure shows an angle's two arms and, shaded, its opening.", y=16, height=40, size=20)
    for (kind, _answer, degrees, colour, _turn, _marked), (x, y), about in zip(KINDS, LEARN_SLOTS, LEARN_TEXTS):
        name = kind.split()[0].capitalize() + "Angle"
        vertex, (centre, size) = placed(degrees, (x, y), 1.15)
        a = s.add(name, transform=pose((vertex[0], vertex[1], 0)), components=[
            box_collider(size, centre),
            {"type": "Class9.LineAndAngleLearn", "fields": {
                "name": ref(shown, "Text"), "nameOfAngle": kind.capitalize(), "DisplayPanel": ref(panel), "x": about}}])
        figure(s, name, a, degrees, colour, 1.15)
        s.add(name + "Degrees", transform=pose((x, y - 1.45, -0.1)),
              components=[label3d("%d%s" % (degrees, DEGREE), 0.5, MUTED)])
    s.write(LEARN + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game()
    learn()
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "lines_and_angles_9",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (GAME, LEARN)]})


if __name__ == "__main__":
    main()
