#!/usr/bin/env python3
"""Writes grade 9 "Linear Equations in Two Variables": the chapter scene (its menu, the header and the
switcher) and the templates the switcher copies in: the learn dialogue and the two-point game in a
plain and an AR version.

Run from anywhere: python3 content/chapters/class9/linear_equations_in_two_variables/make_scenes.py
The game's grid spans -10..10 on both axes at 0.45 world units a step round the world origin, so a
tick's world x or y is its value times the step; the camera looks from y = 1.6 with an orthographic
size of 7, which keeps the grid below the equation, and portrait screens widen it to show
|x| <= 5.3, the slider and button panels in the bottom corners clear of the grid at both sizes.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
from scene_kit import (BLUE, CRIMSON, GREEN, INK, MUTED, ORANGE, PAPER, ROYAL, VIOLET, WHITE, Objects, Scene,  # noqa: E402
                       button, call, canvas, image, label, label3d, mesh, pose, ref, stretch, text,
                       write_json)
from geometry_scene import ortho_camera, slider  # noqa: E402

FIRST = "LinearEquationsInTwoVariables"
CHAPTER = "Linear Equations in Two Variables"
GAME_ID = "90414"
TARGET = "linear_equations_in_two_variables"
GAME = "Class9.c_M94_Manager"
LEARN = "Class9.LinearEquationLearn"
PLAIN, AR, LEARN_VIEW = "TwoPointLine", "TwoPointLineAR", "TwoPointLearn"
STEP = 0.45
STEPS = 10
EDGE = round(STEP * STEPS, 2)
GRID = "#C9D1E3"


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    return {"anchor": list(anchor), "pivot": list(pivot or anchor), "position": [x, y], "size": [w, h]}


def line(s, name, points, colour, width, parent=None):
    return s.add(name, parent, components=[{"type": "LineRenderer", "fields": {
        "positions": [[round(x, 4), round(y, 4), round(z, 4)] for x, y, z in points], "useWorldSpace": True,
        "startWidth": width, "endWidth": width, "startColor": colour, "endColor": colour}}])


def dot(s, name, parent, colour, size):
    return s.add(name, parent, transform=pose(scale=(size, size, size)),
                 components=mesh("Sphere", material={"shader": "Unlit", "color": colour}))


def grid(s, parent):
    """The grid, its axes and the 21 ticks of each axis (value v at index v + 10), the even ones labelled."""
    g = s.add("Grid", parent)
    for i in range(-STEPS, STEPS + 1):
        v = round(i * STEP, 4)
        if i != 0:
            line(s, "GridX%d" % i, [(v, -EDGE, 0.05), (v, EDGE, 0.05)], GRID, 0.02, g)
            line(s, "GridY%d" % i, [(-EDGE, v, 0.05), (EDGE, v, 0.05)], GRID, 0.02, g)
    line(s, "XAxis", [(-EDGE - 0.3, 0, 0), (EDGE + 0.3, 0, 0)], INK, 0.05, g)
    line(s, "YAxis", [(0, -EDGE - 0.3, 0), (0, EDGE + 0.3, 0)], INK, 0.05, g)
    xs, ys = [], []
    for i in range(-STEPS, STEPS + 1):
        v = round(i * STEP, 4)
        xs.append(s.add("XTick%d" % i, g, transform=pose((v, 0, 0))))
        s.add("XTickMark%d" % i, xs[-1], transform=pose(scale=(0.03, 0.16, 0.02)), components=mesh("Cube", INK))
        ys.append(s.add("YTick%d" % i, g, transform=pose((0, v, 0))))
        s.add("YTickMark%d" % i, ys[-1], transform=pose(scale=(0.16, 0.03, 0.02)), components=mesh("Cube", INK))
        if i % 2 == 0 and i != 0:
            s.add("XValue%d" % i, g, transform=pose((v, -0.3, 0)), components=[label3d(str(i), 0.33, MUTED)])
            s.add("YValue%d" % i, g, transform=pose((-0.3, v, 0)),
                  components=[label3d(str(i), 0.33, MUTED, anchor="MiddleRight", alignment="Right")])
    s.add("Origin", g, transform=pose((-0.22, -0.28, 0)), components=[label3d("0", 0.33, MUTED)])
    s.add("XName", g, transform=pose((EDGE + 0.45, -0.3, 0)), components=[label3d("x", 0.36, INK)])
    s.add("YName", g, transform=pose((0.3, EDGE + 0.2, 0)), components=[label3d("y", 0.36, INK)])
    return xs, ys


def point_marker(s, parent, name, colour):
    """A set point: its anchor for the line (child 0), its dot and its label."""
    m = s.add(name, parent, transform=pose((0, 0, -0.2)), active=False)
    s.add("Anchor", m)
    dot(s, "Dot", m, colour, 0.3)
    s.add("Label", m, transform=pose((0.22, 0.36, -0.05)),
          components=[label3d("", 0.32, colour, anchor="MiddleLeft", alignment="Left", fontStyle="Bold")])
    return m


def axis_marker(s, parent, name, colour):
    m = s.add(name, parent, transform=pose((0, 0, -0.15)))
    dot(s, "Dot", m, colour, 0.26)
    return m


def game(name, ar):
    o = Objects()
    root = o.add(name)
    stage = root
    if ar:
        o.add("ARCamera", root, components=[{"type": "ArCamera"}])
        stage = o.add("ImageTarget", root, components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}}, {"type": "DefaultTrackableEventHandler"}])
    xs, ys = grid(o, stage)
    x_obj = axis_marker(o, stage, "XMarker", CRIMSON)
    y_obj = axis_marker(o, stage, "YMarker", ORANGE)
    p1 = point_marker(o, stage, "Point1", BLUE)
    p2 = point_marker(o, stage, "Point2", VIOLET)
    manager = o.add("LineManager", stage, components=[{"type": "LineRenderer", "fields": {
        "useWorldSpace": True, "startWidth": 0.08, "endWidth": 0.08, "startColor": GREEN, "endColor": GREEN}}])

    c = o.add("GameCanvas", root, rect={}, components=[canvas()])
    question = label(o, c, "QuestionText", "", at(0, -84, 640, 56, (0.5, 1)), 40, INK)
    label(o, c, "QuestionHelp", "Set two different points of this line", at(0, -138, 640, 34, (0.5, 1)), 22, MUTED)
    panel = o.add("SliderPanel", c, at(-10, 10, 345, 200, (1, 0)), [image("#FFFFFFE6", raycast=False)])
    o.add("SliderHelp", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -6],
                                "size": [-20, 30]}, [text("Move the point", 22, INK)])
    sliders = []
    for axis, (caption, y) in enumerate((("x", -40), ("y", -100))):
        sl, _ = slider(o, panel, caption.upper() + "Slider", {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                              "pivot": [0.5, 1], "position": [0, y], "size": [-20, 56]},
                       -10, 10, 0, [call(manager, "f_SliderValChange", axis, component=GAME)], caption, whole=False,
                       caption_width=40, value_width=0)
        sliders.append(sl)
    # The grid's ticks read the values: the rows' read-outs stay empty.
    for obj in o.objects:
        if obj["name"] in ("XSliderValue", "YSliderValue"):
            obj["components"][0]["fields"]["text"] = ""
    button(o, "SetPointButton", panel, at(0, 10, 220, 50, (0.5, 0)), "Set point",
           [call(manager, "f_SetPoint", component=GAME)], colour=GREEN, size=24)
    buttons = o.add("ButtonPanel", c, at(10, 10, 345, 200, (0, 0)), [image("#FFFFFFE6", raycast=False)])
    o.add("ButtonHelp", buttons, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -8],
                                  "size": [-24, 110]},
          [text("Both points must make the equation true. No second whole point on the grid? Take a new "
                "equation.", 21, INK)])
    button(o, "NewEquationButton", buttons, at(0, 14, 240, 54, (0.5, 0)), "New equation",
           [call(manager, "ResetGame", component=GAME)], colour=ROYAL, size=24)
    result = o.add("ResultPanel", c, at(0, 40, 360, 100), [image("#1F2A44F0", raycast=False)], active=False)
    o.add("Verdict", result, stretch(10, 10, 10, 10), [text("", 48, WHITE)])

    o.components(manager).append({"type": GAME, "fields": {
        "xAxisSlider": ref(sliders[0], "Slider"), "yAxisSlider": ref(sliders[1], "Slider"),
        "questionText": ref(question, "Text"), "resultPanel": ref(result),
        "xAxisPoints": [ref(t) for t in xs], "yAxisPoints": [ref(t) for t in ys],
        "obj1": ref(p1), "obj2": ref(p2), "xAxisObj": ref(x_obj), "yAxisObj": ref(y_obj), "isNormal": not ar}})
    write_json(os.path.join(HERE, "resources", name + ".json"), {"objects": o.objects})


def bubble(o, parent, name, rect, colour, speaker):
    b = o.add(name, parent, rect, [image(colour, raycast=False)], active=False)
    o.add(name.replace("Dialogue", "Text"), b, stretch(20, 44, 20, 16), [text("", 22, INK, "UpperLeft")])
    o.add(name + "Speaker", b, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 8],
                                "size": [-40, 30]}, [text(speaker, 20, MUTED, "MiddleRight")])
    return b


def number_line_picture(o, parent):
    """2x + 5 = 0 solved, and its root -2.5 marked on a number line from -5 to 5."""
    label(o, parent, "Working", "2x + 5 = 0\n2x = -5\nx = -5/2 = -2.5", at(0, -14, 560, 110, (0.5, 1)), 26, INK)
    axis = o.add("NumberLine", parent, at(0, 60, 520, 4, (0.5, 0)), [image(INK, raycast=False)])
    for n in range(-5, 6):
        x = n * 50
        o.add("Mark%d" % n, parent, at(x, 52, 3, 20, (0.5, 0)), [image(INK, raycast=False)])
        o.add("MarkValue%d" % n, parent, at(x, 22, 48, 28, (0.5, 0)), [text(str(n), 18, MUTED)])
    o.add("Root", parent, at(-125, 52, 20, 20, (0.5, 0)), [image(CRIMSON, raycast=False)])
    label(o, parent, "RootLabel", "x = -2.5", at(-125, 78, 120, 30, (0.5, 0)), 20, CRIMSON)
    return axis


def learn():
    o = Objects()
    root = o.add(LEARN_VIEW)
    c = o.add("LearnCanvas", root, rect={}, components=[canvas()])
    o.add("Backdrop", c, stretch(), [image(PAPER, raycast=False)])
    label(o, c, "LearnTitle", "What is a linear equation in two variables?", at(0, -84, 700, 44, (0.5, 1)), 28, INK)
    left = bubble(o, c, "LeftDialogue", at(30, -134, 620, 250, (0, 1)), "#DCE8FF", "Teacher")
    right = bubble(o, c, "RightDialogue", at(-30, -396, 620, 250, (1, 1)), "#E3F5EA", "Teacher")
    third = o.add("ThirdOption", c, at(30, -134, 620, 250, (0, 1)), [image(WHITE, raycast=False)], active=False)
    number_line_picture(o, third)
    learner = o.add("Learn", root)
    button(o, "Next", c, at(0, 20, 200, 60, (0.5, 0)), "Next", [call(learner, "OnButtonClick", component=LEARN)],
           colour=GREEN, size=26)
    o.objects[learner - 1]["components"] = [{"type": LEARN, "fields": {
        "leftDialoge": ref(left), "rightDialoge": ref(right), "ThirdOption": ref(third)}}]
    write_json(os.path.join(HERE, "resources", LEARN_VIEW + ".json"), {"objects": o.objects})


def chapter_scene():
    s = Scene(FIRST, os.path.join(HERE, "scenes"))
    ortho_camera(s, 1.6, 7.0, 5.3)
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    number_chapters.switcher_menu(s, 9, CHAPTER, "LinearEquationsMenu",
                                  "Find two points of a x + b y = C on the grid and draw its line.",
                                  "In AR, point the camera at the chapter's picture to draw the line.",
                                  LEARN_VIEW, AR, PLAIN)
    s.write(FIRST + ".json")


def main():
    for d in ("scenes", "resources"):
        os.makedirs(os.path.join(HERE, d), exist_ok=True)
    chapter_scene()
    game(PLAIN, False)
    game(AR, True)
    learn()
    with open(os.path.join(HERE, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump({"name": TARGET, "scenes": [{"name": FIRST, "path": "scenes/%s.json" % FIRST}]}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
