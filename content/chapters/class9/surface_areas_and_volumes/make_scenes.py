#!/usr/bin/env python3
"""Writes grade 9 "Surface Areas and Volumes": the gift-wrap game (one of six solids with its
dimensions written beside it, a sheet of paper sized by two sliders) and the learn scene (five solids
to tap, each typing out its surface-area rule).

Run from anywhere: python3 content/chapters/class9/surface_areas_and_volumes/make_scenes.py
The solid stands at x = -2.6 and the sheet at x = 2.9, both within |y| <= 2.4 of the free band
between the header and the slider panel of an orthographic view of size 5; portrait screens widen
it to show |x| <= 5.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (CRIMSON, GREEN, INK, Scene, button, call, canvas, image,  # noqa: E402
                       label3d, note, pose, ref, stretch, switch_header, text)
from geometry_scene import ortho_camera, slider, verdict_panel  # noqa: E402

SCENES = os.path.join(HERE, "scenes")
NAME = "SurfaceAreasAndVolumes"
LEARN = NAME + "Learn"
MANAGER = "Class9.c_M913_Manager"
LEARN_TYPE = "Class9.c_M913_Learn"

SOLID = "#8FB8F0"
NORMAL = {"name": "GiftNormal", "shader": "Standard", "color": SOLID}
WRAPPER = {"name": "GiftWrapper", "shader": "Standard", "color": "#E0457B"}
RIBBON = "#F6D36B"


def cone_mesh(segments=40):
    """A cone of base radius 0.5 from y = -0.5 to its apex at y = 0.5, with its base."""
    verts, norms, tris = [], [], []
    slope = 0.5 / math.hypot(0.5, 1.0)
    up = 1.0 / math.hypot(0.5, 1.0)
    for i in range(segments):
        a0 = 2 * math.pi * i / segments
        a1 = 2 * math.pi * (i + 1) / segments
        am = (a0 + a1) / 2
        base = len(verts)
        for a in (a0, a1):
            verts.append([round(0.5 * math.cos(a), 5), -0.5, round(0.5 * math.sin(a), 5)])
            norms.append([round(up * math.cos(a), 5), round(slope, 5), round(up * math.sin(a), 5)])
        verts.append([0, 0.5, 0])
        norms.append([round(up * math.cos(am), 5), round(slope, 5), round(up * math.sin(am), 5)])
        tris += [base, base + 2, base + 1]
    centre = len(verts)
    verts.append([0, -0.5, 0])
    norms.append([0, -1, 0])
    for i in range(segments):
        a = 2 * math.pi * i / segments
        verts.append([round(0.5 * math.cos(a), 5), -0.5, round(0.5 * math.sin(a), 5)])
        norms.append([0, -1, 0])
    for i in range(segments):
        tris += [centre, centre + 1 + i, centre + 1 + (i + 1) % segments]
    return {"name": "Cone", "vertices": verts, "normals": norms, "triangles": tris}


def body(s, parent, kind, scale, rotation=(0, 0, 0), ribbon_scale=None, ribbon_kind="Cylinder", ribbon_at=(0, 0, 0)):
    """The solid's painted child: its surface and a ribbon round it, both in the solid's own look."""
    b = s.add("Body", parent, transform=pose(rotation=list(rotation)))
    s.add("Surface", b, transform=pose(scale=list(scale)),
          components=[{"type": "MeshFilter", "fields": {"mesh": kind}},
                      {"type": "MeshRenderer", "fields": {"material": NORMAL}}])
    s.add("Ribbon", b, transform=pose(list(ribbon_at), scale=list(ribbon_scale)),
          components=[{"type": "MeshFilter", "fields": {"mesh": ribbon_kind}},
                      {"type": "MeshRenderer", "fields": {"material": NORMAL}}])
    return b


def dim_label(s, parent, name, at, anchor="MiddleLeft"):
    return s.add(name, parent, transform=pose(list(at)),
                 components=[label3d("", 0.42, INK, anchor=anchor, alignment="Left")])


def solids(s, x, y, tag=None, names=None, labels=True, active=False, spacing=None):
    """The six solids (or the learn scene's five), each a root with its body first, then its labels."""
    made = {}

    def root(key, at):
        name = names[key] if names else key.capitalize()
        comps = []
        if tag:
            comps = [{"type": "BoxCollider", "fields": {"size": [2.4, 2.6, 2.4]}}]
        return s.add(name, transform=pose(list(at)), components=comps, active=active, tag=tag)

    def place(i):
        return (x + (spacing or 0) * i, y, 0)

    order = ["capsule", "cylinder", "sphere", "cube", "cone", "cuboid"]
    if names:
        order = [k for k in order if k in names]
    for i, key in enumerate(order):
        o = root(key, place(i))
        if key == "capsule":
            body(s, o, "Capsule", (1.3, 1.1, 1.3), (0, 0, 0), (1.34, 0.05, 1.34))
            if labels:
                dim_label(s, o, "HeightLabel", (0.95, 0.2, -1))
                dim_label(s, o, "DiameterLabel", (0, -1.7, -1), "MiddleCenter")
        elif key == "cylinder":
            body(s, o, "Cylinder", (1.8, 0.9, 1.8), (12, 0, 0), (1.84, 0.05, 1.84))
            if labels:
                dim_label(s, o, "HeightLabel", (1.1, 0.1, -1))
                dim_label(s, o, "DiameterLabel", (0, -1.6, -1), "MiddleCenter")
        elif key == "sphere":
            body(s, o, "Sphere", (2.2, 2.2, 2.2), (0, 0, 0), (2.24, 0.05, 2.24))
            if labels:
                dim_label(s, o, "DiameterLabel", (0, -1.55, -1), "MiddleCenter")
        elif key == "cube":
            body(s, o, "Cube", (1.8, 1.8, 1.8), (-20, 35, 0), (1.84, 0.12, 1.84), "Cube")
            if labels:
                dim_label(s, o, "SideLabel", (0, -1.75, -1), "MiddleCenter")
        elif key == "cone":
            b = s.add("Body", o, transform=pose(rotation=[10, 0, 0]))
            s.add("Surface", b, transform=pose(scale=[2.0, 2.4, 2.0]),
                  components=[{"type": "MeshFilter", "fields": {"mesh": cone_mesh()}},
                              {"type": "MeshRenderer", "fields": {"material": NORMAL}}])
            s.add("Ribbon", b, transform=pose((0, -0.6, 0), scale=[1.55, 0.05, 1.55]),
                  components=[{"type": "MeshFilter", "fields": {"mesh": "Cylinder"}},
                              {"type": "MeshRenderer", "fields": {"material": NORMAL}}])
            if labels:
                dim_label(s, o, "SlantLabel", (0.75, 0.35, -1))
                dim_label(s, o, "DiameterLabel", (0, -1.7, -1), "MiddleCenter")
        elif key == "cuboid":
            body(s, o, "Cube", (2.4, 1.4, 1.2), (-18, 30, 0), (2.44, 0.12, 1.24), "Cube")
            if labels:
                dim_label(s, o, "LengthLabel", (-0.2, -1.55, -1), "MiddleCenter")
                dim_label(s, o, "BreadthLabel", (1.45, -0.85, -1))
                dim_label(s, o, "HeightLabel", (1.5, 0.45, -1))
        made[key] = o
    return made


def game():
    s = Scene(NAME, SCENES, keep_empty_components=True)
    ortho_camera(s, -1.0, 5.0, 5.0)
    s.add("Analytics", components=[{"type": "Class9.Analytics",
                                    "fields": {"gameId": "90458", "chapterName": "Surface Areas and Volumes"}}])
    made = solids(s, -2.6, 0.2)
    sheet = s.add("GiftWrap", transform=pose((2.9, 0.5, 0.5), scale=(1.5, 1.5, 1.5)))
    s.add("Paper", sheet, transform=pose(rotation=[0, 0, 0], scale=[2.4, 1.6, 0.02]),
          components=[{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                      {"type": "MeshRenderer", "fields": {"material": WRAPPER}}])
    for i, yy in enumerate((-0.45, 0.0, 0.45)):
        s.add("Stripe%d" % i, sheet, transform=pose((0, yy, -0.02), scale=[2.4, 0.08, 0.01]),
              components=[{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                          {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": RIBBON}}}])
    s.add("SheetCaption", transform=pose((2.9, -1.5, 0)),
          components=[label3d("Wrapping paper", 0.34, INK)])

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    switch_header(s, c, 9, "Wrap the gift", LEARN, "Learn")
    manager = s.add("GiftManager")
    panel = s.add("SheetPanel", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                    "size": [-40, 200]}, [image("#FFFFFFE0", raycast=False)])
    s.add("Help", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -4],
                          "size": [-20, 32]},
          [text("Size the paper to the solid's surface (use \u03c0 = 22/7)", 22, INK)])
    length, length_val = slider(s, panel, "LengthSlider",
                                {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -40],
                                 "size": [-30, 44]}, 1, 50, 1,
                                [call(manager, "f_SliderValuechange", 0, component=MANAGER)], "Length")
    breadth, breadth_val = slider(s, panel, "BreadthSlider",
                                  {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -88],
                                   "size": [-30, 44]}, 1, 50, 1,
                                  [call(manager, "f_SliderValuechange", 1, component=MANAGER)], "Breadth")
    button(s, "SubmitButton", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 8], "size": [220, 56]},
           "Submit", [call(manager, "f_Submit", component=MANAGER)], colour=GREEN, size=26)
    result = verdict_panel(s, c)
    s.components(manager).append({"type": MANAGER, "fields": {
        "resultPanel": ref(result), "wrapLength": ref(length, "Slider"), "wrapBreadth": ref(breadth, "Slider"),
        "lengthVal": ref(length_val, "Text"), "breadthVal": ref(breadth_val, "Text"),
        "objectList": [ref(made[k]) for k in ("capsule", "cylinder", "sphere", "cube", "cone", "cuboid")],
        "giftWrap": ref(sheet), "normalMat": NORMAL, "wrapperMat": WRAPPER}})
    s.write(NAME + ".json")


TEXTS = {
    "CONE": "Curved surface area = \u03c0rl%Total surface area = \u03c0r(l + r)%r: radius of the base, l: slant height",
    "CYLINDER": "Curved surface area = 2\u03c0rh%Total surface area = 2\u03c0r(r + h)%r: radius, h: height",
    "CUBOID": "Total surface area = 2(lb + bh + hl)%l: length, b: breadth, h: height",
    "SPHERE": "Surface area = 4\u03c0r\u00b2%r: radius",
    "CAPSULE": "A cylinder with half a sphere at each end%Surface area = 4\u03c0r\u00b2 + 2\u03c0r(H - 2r)%"
               "r: radius, H: total height",
}


def learn():
    s = Scene(LEARN, SCENES, keep_empty_components=True)
    ortho_camera(s, 0.0, 5.4, 4.9)
    names = {"cone": "CONE", "cylinder": "CYLINDER", "cuboid": "CUBOID", "sphere": "SPHERE", "capsule": "CAPSULE"}
    made = solids(s, 0, 0, tag="Player", names=names, labels=False, active=True)
    # Two rows, three above and two below, so that portrait screens show them large.
    places = {"capsule": (-3.4, 2.0), "cylinder": (0, 2.0), "sphere": (3.4, 2.0), "cone": (-1.7, -2.3),
              "cuboid": (1.7, -2.3)}
    for key, o in made.items():
        x, y = places[key]
        s.objects[o - 1]["transform"]["position"] = [x, y, 0]
        s.add(names[key] + "Caption", transform=pose((x, y - 1.55, -1)),
              components=[label3d(names[key].capitalize(), 0.36, INK)])
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    switch_header(s, c, 9, "Surface areas", NAME, "Play")
    note(s, c, "Help", "Tap a solid to read how its surface area is found.", y=24, size=24)
    panel = s.add("InfoPanel", c, {"anchor": [0.5, 0.5], "position": [0, -20], "size": [660, 330]},
                  [image("#FFFFFF")])
    info = s.add("InfoText", panel, stretch(24, 80, 24, 20), [text("", 26, INK, "UpperLeft")])
    learner = s.add("GiftLearn")
    button(s, "CloseButton", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [200, 54]},
           "Close", [call(learner, "f_ClosePanel", component=LEARN_TYPE)], colour=CRIMSON)
    s.components(learner).append({"type": LEARN_TYPE, "fields": {
        "text": ref(info, "Text"),
        "stringArray": [TEXTS[k] for k in ("CONE", "CYLINDER", "CUBOID", "SPHERE", "CAPSULE")]}})
    s.write(LEARN + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game()
    learn()


if __name__ == "__main__":
    main()
