#!/usr/bin/env python3
"""Writes grade 7 "The Triangle and its Properties": the missing-angle game in its plain version
("TheTriangleAndItsProperties", first) and its AR version ("TheTriangleAndItsPropertiesAR"), joined by
the header's "ModeButton", and the learn page ("TheTriangleAndItsPropertiesLearn") with the
exterior-angle figure. Writes the manifest too.

Run from anywhere: python3 content/chapters/class7/the_triangle_and_its_properties/make_scenes.py
The game's triangle has its corners on the grid around the origin (x -4..3, y -4..3); its marks reach
x = 6. An orthographic view of half height 7 centred at (0.5, -1.5) holds it, the angle table and the
slider; the grade's fit widens it on portrait screens.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from angle_scene import DEGREE, digit_places, world_slider  # noqa: E402
from scene_kit import (AMBER, BLUE, GREEN, INK, MUTED, ORANGE, ROYAL, VIOLET, WHITE, Scene, button, call,  # noqa: E402
                       camera, camera_fit, canvas, fill, header_bar, image, label3d, mesh, note, pose, ref, stretch,
                       text, write_json)

SCENES = os.path.join(HERE, "scenes")
GAME_ID = "70452"
CHAPTER = "The Triangle and its Properties"
PLAIN = "TheTriangleAndItsProperties"
AR = PLAIN + "AR"
LEARN = PLAIN + "Learn"
TARGET = "triangle_angles"


def nav_header(s, c, title, buttons):
    """The header: "Subjects" on the left; on the right the given (name, caption, scene, colour) buttons,
    each leaving through the grade's navigator."""
    nav = s.add("LevelNavigator", components=[{"type": "Class7.loadscene"}])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    bar = header_bar(s, c, title, height=70, size=24, title_rect=fill(460))
    button(s, "HomeButton", bar, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [140, 50]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=BLUE, size=22)
    x = -10
    for name, caption, scene, colour, width in buttons:
        button(s, name, bar, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [x, 0], "size": [width, 50]},
               caption, [call(nav, "loadlevels", scene, component="Class7.loadscene")], colour=colour, size=22)
        x -= width + 10
    return bar


def display(s, name, at, caption, colour, active=True):
    """A caption and an angle on three digit places (Class7.anglevalues), leading zeros shown."""
    holder = s.add(name, transform=pose(at), active=active)
    s.add(name + "Caption", parent=holder, transform=pose((-0.85, 0, -0.3)),
          components=[label3d(caption, 0.5, colour, anchor="MiddleRight", alignment="Right")])
    places = digit_places(s, name, holder, (0.55, 0), colour, size=0.75, step=0.5)
    s.objects[holder - 1].setdefault("components", []).append(
        {"type": "Class7.anglevalues", "fields": {"AngleNumbers": [ref(p, "Class7.Numbers") for p in places]}})
    return holder


def game(ar):
    name = AR if ar else PLAIN
    s = Scene(name, SCENES)
    camera(s, (0.5, -1.5, -10), orthographic=True, size=7, fit=camera_fit(6, 0, ortho_dist=5.5), sun=None)
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
        # The target holds only its board; the game shows and hides its own parts, outside it.
        target = s.add("ImageTarget", components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}}, {"type": "DefaultTrackableEventHandler"}])
        s.add("TargetBoard", parent=target, transform=pose((0.5, -0.5, 0.6), scale=(12, 10, 0.1)),
              components=mesh("Cube", "#E3E8F2", shader="Unlit", enabled=False))
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])

    letters = [s.add("Corner" + l, transform=pose((0, 0, -0.3)), components=[label3d(l, 0.6, INK)]) for l in "ABC"]
    letters.append(s.add("ExteriorMark", transform=pose((0, 0, -0.3)), components=[label3d("x", 0.6, ORANGE)]))
    marker = s.add("CornerMarker", transform=pose((0, 0, -0.1), scale=(0.25, 0.25, 0.05)),
                   components=mesh("Sphere", INK, shader="Unlit"))
    # The prolonged base: from the marker at C on past the exterior mark.
    s.add("BaseLine", parent=marker, transform=pose((8, 0, 1), scale=(16, 0.24, 1)),
          components=mesh("Cube", MUTED, shader="Unlit"))
    displays = [display(s, "AngleA", (-4.2, -5.6, 0), "\u2220A", BLUE), display(s, "AngleB", (0.0, -5.6, 0), "\u2220B", BLUE),
                display(s, "AngleC", (4.2, -5.6, 0), "\u2220C", ORANGE, active=False),
                display(s, "AngleX", (4.2, -5.6, 0), "x", ORANGE, active=False)]
    _, handle = world_slider(s, "AngleSlider", -7.2, 12, 0, 180, ORANGE)

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    nav_header(s, c, "Missing angle", [("SwitchButton", "Learn", LEARN, GREEN, 110),
                                                ("ModeButton", "3D" if ar else "AR", PLAIN if ar else AR, ROYAL, 90)])
    generator = s.add("TriangleGenerator")
    answer = button(s, "AnswerButton", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-20, 70], "size": [170, 60]},
                    "Answer", [call(generator, "check", component="Class7.TriangleGenerator")], colour=GREEN, size=26)
    result = s.add("ResultPanel", c, {"anchor": [0.5, 0.5], "position": [0, 60], "size": [440, 110]}, [image(INK)],
                   active=False)
    s.add("ResultText", result, stretch(10, 10, 10, 10), [text("", 40, WHITE)])
    note(s, c, "Help", "Drag the orange handle to the missing angle, then press Answer.", y=8, height=40, size=20)
    s.objects[generator - 1]["components"] = [{"type": "Class7.TriangleGenerator", "fields": {
        "Width": 0.2, "angleValue": [ref(d, "Class7.anglevalues") for d in displays],
        "angleName": [ref(l) for l in letters], "slider": ref(handle, "Class7.Slidermath"),
        "TriangleOffset": [0, 0], "cube": ref(marker), "ResultPanel": ref(result), "isGameAR": ar}}]
    s.write(name + ".json")
    return answer


def bar(s, name, parent=None, at=(0, 0, 0), colour=INK, length=1):
    """A line of the learn figure: thin along x and y, its length its local z; an end mark first, then
    the bar from 0 to 1 along z."""
    line = s.add(name, parent=parent, transform=pose(at, scale=(0.3, 0.1, length)))
    s.add(name + "End", parent=line, transform=pose((0, 0, 1)))
    s.add(name + "Bar", parent=line, transform=pose((0, 0, 0.5)),
          components=mesh("Cube", colour, shader="Unlit"))
    return line


def learn():
    s = Scene(LEARN, SCENES)
    # The figure lies in the y-z plane: the camera looks along -x, so +z runs to the right.
    camera(s, (10, -0.5, 2.5), (0, -90, 0), orthographic=True, size=6, fit=camera_fit(6, 0, ortho_dist=5.0), sun=None)
    figure = s.add("Figure")
    lines = [bar(s, "Line%d" % i, figure, colour=colour, length=length) for i, (colour, length) in
             enumerate(((INK, 3), (INK, 3), (INK, 3), (MUTED, 2.5)), start=1)]
    facing = (0, -90, 0)
    letters = [s.add(l, parent=figure, transform=pose((0, 0, 0), facing), components=[label3d(l, 0.5, VIOLET)])
               for l in "ABC"]

    def value(name, at, caption):
        holder = s.add(name, parent=figure, transform=pose(at, facing))
        s.add(name + "Caption", parent=holder, transform=pose((-0.9, 0, 0)),
              components=[label3d(caption, 0.45, MUTED, anchor="MiddleRight", alignment="Right")])
        places = digit_places(s, name, holder, (0.5, 0), AMBER, size=0.6, step=0.42, mark=True)
        s.objects[holder - 1].setdefault("components", []).append(
            {"type": "Class7.anglevalues", "fields": {"AngleNumbers": [ref(p, "Class7.Numbers") for p in places]}})
        return holder

    at_a = value("AngleAtA", (0, -1.3, 1.2), "\u2220A =")
    at_c = value("AngleAtC", (0, -2.1, 1.2), "\u2220C =")
    s.objects[figure - 1]["components"] = [{"type": "Class7.formangles", "fields": {
        "line1": ref(lines[0]), "line2": ref(lines[1]), "line3": ref(lines[2]), "line4": ref(lines[3]),
        "A": ref(letters[0]), "B": ref(letters[1]), "C": ref(letters[2]),
        "_angleval": ref(at_a, "Class7.anglevalues"), "_angleval2": ref(at_c, "Class7.anglevalues")}}]

    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    nav_header(s, c, "Angles of a triangle", [("SwitchButton", "Game", PLAIN, GREEN, 110)])
    panel = s.add("RulePanel", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 20],
                                   "size": [-40, 170]}, [image("#FFFFFFE6", raycast=False)])
    tag = s.add("TagText", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-20, 40]},
                [text("Interior Angle", 28, ROYAL)])
    rule = s.add("RuleText", panel, {"anchorMin": [0, 0.47], "anchorMax": [1, 0.79], "size": [-30, 0]},
                 [text("The interior angles is total angles subtract from the sum of given angles.", 22, INK)])
    formulas = [
        ("\u2220A + \u2220B + \u2220C = 180" + DEGREE, "so \u2220C = 180" + DEGREE + " \u2212 \u2220A \u2212 \u2220B"),
        ("exterior angle at B = \u2220A + \u2220C", "the two interior opposite angles"),
    ]
    formula_objs, answer_objs = [], []
    for i, (f, a) in enumerate(formulas):
        formula_objs.append(s.add("Formula%d" % i, panel, {"anchorMin": [0, 0.22], "anchorMax": [1, 0.47], "size": [-30, 0]},
                                  [text(f, 26, INK)], active=i == 0))
        answer_objs.append(s.add("Answer%d" % i, panel, {"anchorMin": [0, 0.02], "anchorMax": [1, 0.22], "size": [-30, 0]},
                                 [text(a, 22, MUTED)], active=i == 0))
    learn_obj = s.add("TriangleLearn", components=[{"type": "Class7.TriangleLearn", "fields": {
        "text": ref(rule, "Text"), "tagtext": ref(tag, "Text"), "formula": [ref(o) for o in formula_objs],
        "Answer": [ref(o) for o in answer_objs]}}])
    for i, caption in enumerate(("Interior angles", "Exterior angle")):
        button(s, "PageButton%d" % i, c, {"anchor": [0, 1], "pivot": [0, 1], "position": [20, -90 - 70 * i], "size": [240, 56]},
               caption, [call(learn_obj, "OnButtonClick", i, component="Class7.TriangleLearn")], colour=ROYAL, size=22)
    s.write(LEARN + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game(False)
    game(True)
    learn()
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "the_triangle_and_its_properties",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (PLAIN, AR, LEARN)]})


if __name__ == "__main__":
    main()
