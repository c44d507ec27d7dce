#!/usr/bin/env python3
"""Writes the construction workbench scenes of grades 6, 8 and 9.

Run from anywhere: python3 content/chapters/tools/make_workbench.py
Writes the first scene of each workbench chapter (PracticalGeometry, Constructions, Constructions9)
and the bare fixture scenes the workbench tests load (tests/construction/fixtures/), which are the
same board without the way home.

The board: the workbench object at the origin (manager, the three creators, the pinch zoom), a
perspective camera at (0, 0, -10) looking along +z, the marker templates, and a canvas with the UI
guard, a two-row tool bar along the top (one button per tool, then Undo), the tool labels near the
bottom and, in grades 6 and 8, the ruler reading. Grade 8 adds an info button and its panel.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from scene_kit import Scene, call, canvas, image, ref, text  # noqa: E402

INK = "#1F2A44"
PAPER = "#F4F6FB"
BAR = "#DDE3F0"
BUTTON = "#2F6FDE"
UNDO = "#B23A48"
LINE = "#1F3C88"
GUIDE = "#A7B0C4"
ARC = "#E4572E"
MARK = "#1F2A44"
GIVEN = "#17A673"
SELECTED = "#D7263D"

# (label, creator, operation, hint) per tool, in tool-bar order.
TOOLS_68 = [
    ("Point", "PointCreator", "CreatePoint", "Point: drag the marker and lift to place it"),
    ("Cross", "PointCreator", "CreateIntersectionPoint", "Intersection: lift on a crossing"),
    ("Select", "PointCreator", "CreateSelPoint", "Select: lift on a point of your answer"),
    ("Midpoint", "PointCreator", "CreateMidPoint", "Midpoint: tap two points"),
    ("Segment", "LineCreator", "CreateLineSegment", "Segment: drag from start to end"),
    ("Ray", "LineCreator", "CreateRay", "Ray: drag from start through a point"),
    ("Line", "LineCreator", "CreateLine", "Line: drag through two points"),
    ("Bisector", "LineCreator", "CreateAngleBisector", "Angle bisector: tap arm, vertex, arm"),
    ("Circle", "CircleCreator", "CreateCircle", "Circle: drag centre to radius, then sweep arcs"),
    ("Copy", "CircleCreator", "CreateCopyCircle", "Copy circle: take a radius, move it, sweep arcs"),
    ("Ruler", "CircleCreator", "CreateRulerCircle", "Ruler circle: read the radius, move it, sweep arcs"),
]
TOOLS_9 = [t for t in TOOLS_68 if t[0] != "Ruler"]


def material(name, colour):
    return {"name": name, "shader": "Unlit", "color": colour}


def marker(scene, name, colour, size):
    return scene.add(name, active=False, transform={"scale": [size, size, size]},
                     components=[{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                                 {"type": "MeshRenderer", "fields": {"color": colour}}])


def board(grade, scene_name, folder, way_home):
    ns = "Class%d.Construction" % grade
    tools = TOOLS_9 if grade == 9 else TOOLS_68
    s = Scene(scene_name, folder)
    s.add("Main Camera", tag="MainCamera", transform={"position": [0, 0, -10]},
          components=[{"type": "Camera", "fields": {"backgroundColor": PAPER, "clearFlags": "SolidColor"}}])
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}]) if way_home else None

    t1 = marker(s, "PointTemplate", MARK, 0.22)
    t2 = marker(s, "GivenPointTemplate", GIVEN, 0.32)
    t3 = marker(s, "SelectedPointTemplate", SELECTED, 0.36)

    ui = s.add("ConstructionUI", rect={}, components=[canvas(5), {"type": ns + ".UIManager"}])
    s.add("ToolBar", parent=ui, rect={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                      "position": [0, -4], "size": [612, 100]},
          components=[image(BAR)])

    labels = []
    for label, _, _, hint in tools:
        labels.append(s.add(label + "Label", parent=ui,
                            rect={"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                  "position": [0, 24], "size": [680, 44]},
                            components=[dict(text(hint, 26, INK), enabled=False)]))

    bench = s.add("Workbench", transform={"position": [0, 0, 0]})
    creators = {
        "PointCreator": {"pointTemplate1": ref(t1), "pointTemplate2": ref(t2), "selPointTemplate": ref(t3)},
        "LineCreator": {"LineMat": material("Line", LINE)},
        "CircleCreator": {"CircleMaterial": material("Guide", GUIDE), "ArcMaterial": material("Arc", ARC)},
    }
    ruler = None
    if grade != 9:
        ruler = s.add("RulerText", parent=ui, rect={"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                                   "position": [-24, 80], "size": [160, 60]},
                      components=[text("", 40, ARC)])
        creators["CircleCreator"]["RulerText"] = ref(ruler, "Text")

    comps = [{"type": ns + ".ConstructionToolsManager"}]
    for name in ("PointCreator", "LineCreator", "CircleCreator"):
        comps.append({"type": ns + "." + name, "fields": creators[name]})
    comps.append({"type": ns + ".PinchZoom"})
    s.objects[bench - 1]["components"] = comps

    buttons = [(label, creator, op, i) for i, (label, creator, op, _) in enumerate(tools)]
    buttons.append(("Undo", "ConstructionToolsManager", "UndoSteps", None))
    for n, (label, creator, op, index) in enumerate(buttons):
        row, col = divmod(n, 6)
        calls = [call(bench, op, component=ns + "." + creator)]
        if index is not None:
            calls.append(call(ui, "SetText", arg=ref(labels[index], "Text"), component=ns + ".UIManager"))
        b = s.add(label + "Button", parent=ui,
                  rect={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                        "position": [-250 + col * 100, -8 - row * 48], "size": [96, 44]},
                  components=[image(UNDO if label == "Undo" else BUTTON),
                              {"type": "Button", "fields": {"onClick": calls}}])
        s.add("Text", parent=b, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              components=[text(label, 20, "#FFFFFF")])
    s.objects[ui - 1]["components"][1]["fields"] = {"TextArray": [ref(o, "Text") for o in labels]}

    if grade == 8:
        panel = s.add("InfoPanel", parent=ui, active=False,
                      rect={"anchor": [0.5, 0.5], "size": [560, 220]}, components=[image("#FFFFFF")])
        info = s.add("InfoText", parent=panel, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -40]},
                     components=[text("", 24, INK)])
        s.add("InfoButton", transform={"position": [2.6, -3.6, 0], "scale": [0.5, 0.5, 0.5]},
              components=[{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                          {"type": "MeshRenderer", "fields": {"color": BUTTON}},
                          {"type": "SphereCollider"},
                          {"type": "Class8.ConstructionLearn",
                           "fields": {"Panel": ref(panel), "InfoText": ref(info, "Text"),
                                      "text": "Use the compass and the ruler to construct the figure "
                                              "step by step. Undo takes back the last step."}}])

    if way_home:
        b = s.add("HomeButton", parent=ui, rect={"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                 "position": [8, -8], "size": [44, 44]},
                  components=[image(INK), {"type": "Button", "fields": {"onClick": [
                      call(nav, "LoadClass", arg="MainHomeMenu", component="Main_LoadScene")]}}])
        s.add("Text", parent=b, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              components=[text("<", 28, "#FFFFFF")])
    return s


CHAPTERS = [
    (6, "PracticalGeometry", os.path.join("class6", "practical_geometry")),
    (8, "Constructions", os.path.join("class8", "constructions")),
    (9, "Constructions9", os.path.join("class9", "constructions_9")),
]


def main():
    for grade, scene_name, folder in CHAPTERS:
        scenes = os.path.join(ROOT, "content", "chapters", folder, "scenes")
        os.makedirs(scenes, exist_ok=True)
        board(grade, scene_name, scenes, True).write(scene_name + ".json")
        fixtures = os.path.join(ROOT, "tests", "construction", "fixtures")
        os.makedirs(fixtures, exist_ok=True)
        board(grade, "Workbench%d" % grade, fixtures, False).write("workbench_%d.json" % grade)
    print("wrote %d workbench chapters and their fixtures" % len(CHAPTERS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
