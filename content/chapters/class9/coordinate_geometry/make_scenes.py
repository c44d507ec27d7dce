#!/usr/bin/env python3
"""Writes grade 9 "Coordinate Geometry": the rectangle game (a grid of 0.52 world units a step with
its axes, two sliders that move the axis markers, a check that marks the corner in the quadrant of
their signs) and the learn scene (a rectangle and a square that show their corner labels when
tapped).

Run from anywhere: python3 content/chapters/class9/coordinate_geometry/make_scenes.py
The grid spans |x|, |y| <= 4.68 round the world origin (the game reads marker positions as grid
values), its task text above it at y = 5.62; the camera looks from y = 0.9 with an orthographic size
of 6.4, and portrait screens widen it to show |x| <= 5.4, leaving the slider and button panels
below the grid there and beside it on wide screens.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (BLUE, CRIMSON, GREEN, INK, MUTED, ORANGE, VIOLET, Scene, button, call, canvas,  # noqa: E402
                       image, label3d, note, pose, ref, stretch, switch_header, text)
from geometry_scene import ortho_camera, slider  # noqa: E402

SCENES = os.path.join(HERE, "scenes")
NAME = "CoordinateGeometry"
LEARN = NAME + "Learn"
GAME = "Class9.CoordinateGeometry"
STEP = 0.52
STEPS = 9
EDGE = round(STEP * STEPS, 2)
GRID = "#C9D1E3"


def line(s, name, points, colour, width, parent=None, world=True):
    return s.add(name, parent, components=[{"type": "LineRenderer", "fields": {
        "positions": [[round(x, 4), round(y, 4), round(z, 4)] for x, y, z in points], "useWorldSpace": world,
        "startWidth": width, "endWidth": width, "startColor": colour, "endColor": colour}}])


def grid(s):
    g = s.add("Grid")
    for i in range(-STEPS, STEPS + 1):
        v = round(i * STEP, 4)
        if i != 0:
            line(s, "GridX%d" % i, [(v, -EDGE, 0.05), (v, EDGE, 0.05)], GRID, 0.02, g)
            line(s, "GridY%d" % i, [(-EDGE, v, 0.05), (EDGE, v, 0.05)], GRID, 0.02, g)
            s.add("TickX%d" % i, g, transform=pose((v, -0.22, 0)), components=[label3d(str(i), 0.3, MUTED)])
            s.add("TickY%d" % i, g, transform=pose((-0.24, v, 0)), components=[label3d(str(i), 0.3, MUTED)])
    x_axis = line(s, "XAxis", [(-EDGE - 0.3, 0, 0), (EDGE + 0.3, 0, 0)], INK, 0.05)
    line(s, "YAxis", [(0, -EDGE - 0.3, 0), (0, EDGE + 0.3, 0)], INK, 0.05)
    s.add("XName", transform=pose((EDGE + 0.35, -0.3, 0)), components=[label3d("x", 0.34, INK)])
    s.add("YName", transform=pose((0.32, EDGE + 0.08, 0)), components=[label3d("y", 0.34, INK)])
    return x_axis


def corner_marker(s, name, colour, label_anchor):
    """A corner: its dot, its label (child 0) and its two guide lines (children 1 and 2)."""
    m = s.add(name, transform=pose((0, 0, -0.1)), active=False)
    s.add("Label", m, transform=pose((0.15 if "Left" in label_anchor else -0.15, 0.3, -0.05)),
          components=[label3d("", 0.3, colour, anchor=label_anchor, alignment=None)])
    line(s, "ToXAxis", [(0, 0, -0.1), (0, 0, -0.1)], colour, 0.03, m)
    line(s, "ToYAxis", [(0, 0, -0.1), (0, 0, -0.1)], colour, 0.03, m)
    s.add("Dot", m, transform=pose(scale=(0.22, 0.22, 0.22)),
          components=[{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                      {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": colour}}}])
    return m


def axis_marker(s, name, colour, label_at, anchor):
    m = s.add(name, transform=pose((0, 0, -0.15)))
    s.add("Dot", m, transform=pose(scale=(0.24, 0.24, 0.24)),
          components=[{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                      {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": colour}}}])
    s.add("Label", m, transform=pose(label_at), components=[label3d("(0,0)", 0.3, colour, anchor=anchor, alignment=None)])
    return m


def game():
    s = Scene(NAME, SCENES, keep_empty_components=True)
    ortho_camera(s, 0.9, 6.4, 5.4)
    s.add("Analytics", components=[{"type": "Class9.Analytics",
                                    "fields": {"gameId": "90451", "chapterName": "Coordinate Geometry"}}])
    x_axis = grid(s)
    question = s.add("Question", transform=pose((0, 5.62, 0)), components=[label3d("", 0.3, INK)])
    corners = [corner_marker(s, "Corner%d" % (k + 1), colour, anchor) for k, (colour, anchor) in enumerate(
        ((BLUE, "LowerLeft"), (ORANGE, "LowerRight"), (GREEN, "LowerLeft"), (VIOLET, "LowerRight")))]
    x_obj = axis_marker(s, "XMarker", CRIMSON, (0, -0.62, -0.05), "MiddleCenter")
    y_obj = axis_marker(s, "YMarker", CRIMSON, (-0.35, 0.2, -0.05), "MiddleRight")

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    switch_header(s, c, 9, "Coordinate Geometry", LEARN, "Learn")
    manager = s.add("CoordinateManager")
    panel = s.add("SliderPanel", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-10, 10], "size": [345, 200]},
                  [image("#FFFFFFE6", raycast=False)])
    s.add("SliderHelp", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -6],
                                "size": [-20, 30]}, [text("Move the corner", 22, INK)])
    xs, _ = slider(s, panel, "XSlider", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                         "position": [0, -44], "size": [-20, 56]}, -EDGE, EDGE, 0,
                   [call(manager, "OnValueChange", 0, component=GAME)], "x", whole=False, caption_width=40,
                   value_width=0)
    ys, _ = slider(s, panel, "YSlider", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                         "position": [0, -112], "size": [-20, 56]}, -EDGE, EDGE, 0,
                   [call(manager, "OnValueChange", 1, component=GAME)], "y", whole=False, caption_width=40,
                   value_width=0)
    # The rows' read-outs stay empty: the markers on the axes read the values.
    for o in s.objects:
        if o["name"] in ("XSliderValue", "YSliderValue"):
            o["components"][0]["fields"]["text"] = ""
    buttons = s.add("ButtonPanel", c, {"anchor": [0, 0], "pivot": [0, 0], "position": [10, 10], "size": [345, 200]},
                    [image("#FFFFFFE6", raycast=False)])
    s.add("ButtonHelp", buttons, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -6],
                                  "size": [-20, 56]},
          [text("Mark a corner in each quadrant", 22, INK)])
    button(s, "CheckButton", buttons, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 80], "size": [220, 54]},
           "Check", [call(manager, "Check", component=GAME)], colour=GREEN, size=24)
    button(s, "RestartButton", buttons, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 14],
                                         "size": [220, 54]},
           "Restart", [call(manager, "RestartGame", component=GAME)], colour=INK, size=24)
    result = s.add("ResultPanel", c, {"anchor": [0.5, 0.5], "position": [0, 0], "size": [420, 220]},
                   [image("#1F2A44F0")], active=False)
    body = s.add("Body", result, stretch())
    s.add("Verdict", body, {"anchorMin": [0, 0.45], "anchorMax": [1, 1], "size": [-20, -10]}, [text("", 42, "#FFFFFF")])
    button(s, "PlayAgainButton", result, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 22],
                                          "size": [220, 56]},
           "Try again", [call(manager, "RestartGame", component=GAME)], colour=BLUE, size=24)
    s.components(manager).append({"type": GAME, "fields": {
        "XAxis": ref(x_axis), "intersectPoint1": ref(corners[0]), "intersectPoint2": ref(corners[1]),
        "intersectPoint3": ref(corners[2]), "intersectPoint4": ref(corners[3]), "xObject": ref(x_obj),
        "yObject": ref(y_obj), "xSlider": ref(xs, "Slider"), "ySlider": ref(ys, "Slider"),
        "Question": ref(question, "TextMesh"), "resultPanel": ref(result)}})
    s.write(NAME + ".json")


def shape(s, name, centre, half, unit, colour):
    """A flat shape of half sizes `half` grid steps, drawn at `unit` world units a step round its own axes,
    and its corner labels (hidden)."""
    cx, cy = centre
    hx, hy = half
    line(s, name + "AxisX", [(cx - hx * unit - 0.6, cy, 0.05), (cx + hx * unit + 0.6, cy, 0.05)], MUTED, 0.03)
    line(s, name + "AxisY", [(cx, cy - hy * unit - 0.6, 0.05), (cx, cy + hy * unit + 0.6, 0.05)], MUTED, 0.03)
    o = s.add(name, transform=pose((cx, cy, 0), scale=(2 * hx * unit, 2 * hy * unit, 0.05)),
              components=[{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                          {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": "#DDE3EE"}}},
                          {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}])
    labels = []
    for sx, sy in ((1, 1), (-1, 1), (-1, -1), (1, -1)):
        at = (cx + sx * (hx * unit + 0.12), cy + sy * (hy * unit + 0.28), -0.1)
        anchor = ("Lower" if sy > 0 else "Upper") + ("Left" if sx > 0 else "Right")
        labels.append(s.add("%sCorner%+d%+d" % (name, sx, sy), transform=pose(at), active=False,
                            components=[label3d("(%d,%d)" % (sx * hx, sy * hy), 0.34, colour, anchor=anchor,
                                                alignment=None)]))
    s.add(name + "Caption", transform=pose((cx, cy - hy * unit - 1.3, 0)), components=[label3d(name, 0.38, INK)])
    return o, labels


def learn():
    s = Scene(LEARN, SCENES, keep_empty_components=True)
    ortho_camera(s, 0.0, 5.0, 6.6)
    _, rect_labels = shape(s, "Rectangle", (-3.3, 0.4), (4, 2), 0.4, ORANGE)
    _, square_labels = shape(s, "Square", (3.5, 0.4), (3, 3), 0.4, GREEN)
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    switch_header(s, c, 9, "Corners of shapes", NAME, "Play")
    note(s, c, "Help", "Tap the rectangle or the square to read its corners.", y=24, size=24)
    s.add("CoordinateLearn", components=[{"type": "Class9.CoordiateLearn", "fields": {"Text": [
        {"textField": [ref(o, "TextMesh") for o in rect_labels], "color": ORANGE},
        {"textField": [ref(o, "TextMesh") for o in square_labels], "color": GREEN}]}}])
    s.write(LEARN + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game()
    learn()


if __name__ == "__main__":
    main()
