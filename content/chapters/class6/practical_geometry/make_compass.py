#!/usr/bin/env python3
"""Writes the grade 6 compass practice scene (scenes/CompassPractice.json) and the chapter's
manifest, which lists the chapter menu first and the practice second.

Run from anywhere: python3 content/chapters/class6/practical_geometry/make_compass.py

The four task models lie on the ground (y = 0) under a camera that looks down at them; each marks
its two pickable points "a" and "b" (sphere colliders with `Class6.EnumScript`), draws its arcs
into ARC1 and ARC2 and its result into Line1 (and Line2). Headings are the compass's turn about
the vertical axis: at heading h its pencil points along (cos h, 0, -sin h) from the pin.
"""

import functools
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (CRIMSON as BAD, CRIMSON as POINT, GOLD as WOOD, GREEN as GOOD, GREEN as RESULT, INK,  # noqa: E402
                       NAVY as LINE, ORANGE as ARC, PAPER, ROYAL as BUTTON, SLATE as OTHER, Scene, WHITE,
                       call, canvas, fill, image, label3d, mesh, pose, ref, text, write_json)

METAL = "#8A94A6"

ARM = 3.0  # leg length of the compass model, hinge to point
# The legs as the game first opens them (slider 8, radius 2): the pin leg leans by half the
# opening, so both points stand on the table.
LEAN = round(math.degrees(math.asin(2.0 / (2 * ARM))), 4)


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, size=24)


def line(s, name, parent, colour, width=0.06):
    return s.add(name, parent=parent, components=[{"type": "LineRenderer", "fields": {
        "positions": [], "useWorldSpace": True, "startWidth": width, "endWidth": width,
        "startColor": colour, "endColor": colour}}])


def stick(s, name, parent, a, b, colour=LINE):
    """A thin bar on the ground from a to b."""
    mx, mz = (a[0] + b[0]) / 2, (a[2] + b[2]) / 2
    length = math.hypot(b[0] - a[0], b[2] - a[2])
    heading = -math.degrees(math.atan2(b[2] - a[2], b[0] - a[0]))
    return s.add(name, parent=parent, transform=pose((mx, 0.0, mz), (0, heading, 0), (length, 0.04, 0.06), digits=4),
                 components=mesh("Cube", colour))


def label(s, parent, caption, at):
    s.add("Label" + caption, parent=parent, transform=pose((at[0] - 0.25, 0.05, at[2] - 0.35), (60, 0, 0), digits=4),
          components=[label3d(caption, alignment=None)])


def point(s, parent, name, at, kind=0, caption=None):
    o = s.add(name, parent=parent, transform=pose(at, scale=(0.24, 0.24, 0.24), digits=4),
              components=mesh("Sphere", POINT if kind == 0 else OTHER,
                              extra=[{"type": "SphereCollider"}, {"type": "Class6.EnumScript",
                                                                  "fields": {"TypeOfobj": kind}}]))
    label(s, parent, caption or name.upper(), at)
    return o


def marker(s, parent, name, at):
    return s.add(name, parent=parent, transform=pose(at, digits=4))


def polar(origin, distance, degrees):
    r = math.radians(degrees)
    return (origin[0] + distance * math.cos(r), 0.0, origin[2] + distance * math.sin(r))


def task(s, index, text_main, build, active):
    model = s.add("Model%d" % index, active=active)
    record = build(s, model)
    record["Model"] = ref(model)
    record["QuestionMain"] = text_main
    record["ARC1"] = ref(line(s, "ARC1", model, ARC), "LineRenderer")
    record["ARC2"] = ref(line(s, "ARC2", model, ARC), "LineRenderer")
    return record


def bisection(s, model):
    a, b = (-2.0, 0.0, 0.0), (2.0, 0.0, 0.0)
    stick(s, "Segment", model, a, b)
    point(s, model, "a", a)
    point(s, model, "b", b)
    return {"ArcStartAngle1": -50, "ArcEndAngle1": 50, "ArcStartAngle2": 130, "ArcEndAngle2": 230,
            "StartPoint1": ref(marker(s, model, "Start1", (0, 0, -2.6))),
            "EndPoint1": ref(marker(s, model, "End1", (0, 0, 2.6))),
            "Line1": ref(line(s, "Line1", model, RESULT, 0.08), "LineRenderer"),
            # More than half the segment, so the arcs meet.
            "RequiredRadius": 2.25}


def triangle(s, model):
    a, b = (-2.0, 0.0, 0.0), (2.0, 0.0, 0.0)
    # Sides 3 (slider 12) at A and 3.5 (slider 14) at B.
    x = (9.0 - 12.25) / 8.0
    apex = (x, 0.0, math.sqrt(9.0 - (x + 2.0) ** 2))
    stick(s, "Base", model, a, b)
    point(s, model, "a", a)
    point(s, model, "b", b)
    return {"ArcStartAngle1": -40, "ArcEndAngle1": -75, "ArcStartAngle2": -118, "ArcEndAngle2": -150,
            "StartPoint1": ref(marker(s, model, "Start1", a)), "EndPoint1": ref(marker(s, model, "End1", apex)),
            "Line1": ref(line(s, "Line1", model, RESULT, 0.08), "LineRenderer"),
            "StartPoint2": ref(marker(s, model, "Start2", b)), "EndPoint2": ref(marker(s, model, "End2", apex)),
            "Line2": ref(line(s, "Line2", model, RESULT, 0.08), "LineRenderer"),
            "ArcRadius1": 12, "ArcRadius2": 14}


def angle_bisection(s, model):
    o = (-2.0, 0.0, -1.0)
    stick(s, "Arm1", model, o, polar(o, 4.5, 0))
    stick(s, "Arm2", model, o, polar(o, 4.5, 60))
    point(s, model, "o", o, kind=1)
    point(s, model, "a", polar(o, 2, 0))
    point(s, model, "b", polar(o, 2, 60))
    return {"ArcStartAngle1": -45, "ArcEndAngle1": -75, "ArcStartAngle2": 15, "ArcEndAngle2": -15,
            "StartPoint1": ref(marker(s, model, "Start1", o)),
            "EndPoint1": ref(marker(s, model, "End1", polar(o, 4.8, 30))),
            "Line1": ref(line(s, "Line1", model, RESULT, 0.08), "LineRenderer")}


def angle60(s, model):
    a, b = (-2.0, 0.0, 0.0), (0.0, 0.0, 0.0)
    stick(s, "Ray", model, a, (2.5, 0.0, 0.0))
    point(s, model, "a", a)
    point(s, model, "b", b)
    return {"ArcStartAngle1": 10, "ArcEndAngle1": -75, "ArcStartAngle2": -100, "ArcEndAngle2": -140,
            "StartPoint1": ref(marker(s, model, "Start1", a)),
            "EndPoint1": ref(marker(s, model, "End1", polar(a, 4.2, 60))),
            "Line1": ref(line(s, "Line1", model, RESULT, 0.08), "LineRenderer")}


def bottom(x, width=150):
    return {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "position": [x, 20],
            "size": [width, 56]}


def panel(s, parent, name, message, colour, buttons):
    p = s.add(name, parent=parent, active=False, rect=fill(),
              components=[image("#1F2A44CC")])
    box = s.add(name + "Card", parent=p, rect={"anchor": [0.5, 0.5], "size": [600, 260]}, components=[image(WHITE)])
    s.add(name + "Bar", parent=box, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "size": [0, 10]}, components=[image(colour, raycast=False)])
    s.add(name + "Text", parent=box, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 30],
                                           "size": [-48, -90]}, components=[text(message, 28, INK)])
    for i, (bname, caption, calls) in enumerate(buttons):
        button(s, bname, box,
               {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                "position": [(i - (len(buttons) - 1) / 2) * 220, 18], "size": [200, 52]},
               caption, calls)
    return p


def compass_model(s):
    """The pin's point stands at the compass's origin and the pin arm turns about it, carrying the
    hinge; the pencil arm hangs from the hinge inside the pin arm. The game opens the two so that
    the points stand the radius apart on the table."""
    c = s.add("Compass", transform=pose((-1.6, 0, -2.6), (0, 0, 0), digits=4))
    pin_arm = s.add("PinArm", parent=c, transform=pose((0, 0, 0), (0, 0, -LEAN), digits=4))
    s.add("PinRod", parent=pin_arm, transform=pose((0, ARM / 2, 0), scale=(0.1, ARM / 2, 0.1), digits=4),
          components=mesh("Cylinder", METAL))
    pin_tip = s.add("PinTip", parent=pin_arm, transform=pose((0, 0, 0), scale=(0.1, 0.1, 0.1), digits=4),
                    components=mesh("Sphere", INK))
    s.add("Hinge", parent=pin_arm, transform=pose((0, ARM, 0), scale=(0.3, 0.3, 0.3), digits=4),
          components=mesh("Sphere", METAL))
    s.add("Handle", parent=pin_arm, transform=pose((0, ARM + 0.35, 0), scale=(0.12, 0.35, 0.12), digits=4),
          components=mesh("Cylinder", WOOD))
    pencil_arm = s.add("PencilArm", parent=pin_arm, transform=pose((0, ARM, 0), (0, 0, 2 * LEAN), digits=4))
    s.add("PencilRod", parent=pencil_arm, transform=pose((0, -ARM / 2, 0), scale=(0.12, ARM / 2, 0.12), digits=4),
          components=mesh("Cylinder", WOOD))
    pencil_tip = s.add("PencilTip", parent=pencil_arm, transform=pose((0, -ARM, 0), scale=(0.12, 0.12, 0.12), digits=4),
                       components=mesh("Sphere", ARC))
    return c, pin_tip, pencil_tip, pin_arm, pencil_arm


def main():
    scenes = os.path.join(HERE, "scenes")
    s = Scene("CompassPractice", scenes)
    s.add("Main Camera", tag="MainCamera", transform=pose((0, 9, -9), (45, 0, 0), digits=4),
          components=[{"type": "Camera", "fields": {"backgroundColor": PAPER, "clearFlags": "SolidColor",
                                                    "fieldOfView": 50}}])
    s.add("Sun", transform=pose((0, 10, 0), (50, -30, 0), digits=4),
          components=[{"type": "Light", "fields": {"type": "Directional", "intensity": 1.0}}])
    s.add("Table", transform=pose((0, -0.06, 0), scale=(11, 0.1, 8), digits=4), components=mesh("Cube", "#E6EAF2"))
    s.add("ResultPoster", components=[{"type": "Class6.Analytics",
                                      "fields": {"gameId": "60401", "chapterName": "Practical Geometry"}}])
    nav = s.add("Navigator", components=[{"type": "Class6.loadscene"}])

    texts = ["Bisect the line segment AB: draw an arc from A and one from B with one opening, more than "
             "half of AB.",
             "Construct the triangle on AB: the arc at A with the slider at 12, the arc at B with the slider "
             "at 14.",
             "Bisect the angle: draw arcs of one opening (at least 4 on the slider) from A and from B.",
             "Construct a 60 degree angle at A: draw an arc from A, then one from B; the opening is fixed."]
    records = [task(s, i, texts[i], build, i == 0)
               for i, build in enumerate((bisection, triangle, angle_bisection, angle60))]
    compass, pin_tip, pencil_tip, pin_arm, pencil_arm = compass_model(s)

    ui = s.add("CompassUI", rect={}, components=[canvas(5)])
    game = s.add("CompassGame")
    g = "Class6.Compass"
    qtext = s.add("QuestionText", parent=ui, rect={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                                   "position": [0, -12], "size": [600, 96]},
                  components=[text(texts[0], 26, INK)])
    stext = s.add("StartText", parent=ui, active=False,
                  rect={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "position": [0, -12],
                        "size": [600, 96]}, components=[text("", 26, INK)])
    slider = s.add("RadiusSlider", parent=ui, active=False,
                   rect={"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "position": [-60, 96],
                         "size": [440, 40]}, components=[image("#DDE3EE")])
    fill_area = s.add("Fill Area", parent=slider, rect={"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                        "size": [-20, -20]})
    fill_bar = s.add("Fill", parent=fill_area, rect=fill(),
                 components=[image(BUTTON, raycast=False)])
    handle_area = s.add("Handle Slide Area", parent=slider, rect={"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                  "size": [-20, 0]})
    handle = s.add("Handle", parent=handle_area, rect={"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [28, 12]},
                   components=[image(INK, raycast=False)])
    s.objects[slider - 1]["components"].append(
        {"type": "Slider", "fields": {"minValue": 4, "maxValue": 16, "value": 8, "wholeNumbers": True,
                                      "fillRect": ref(fill_bar), "handleRect": ref(handle)}})
    reading = s.add("RadiusText", parent=ui, rect={"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                   "position": [200, 92], "size": [80, 48]},
                    components=[image(INK), ])
    reading_text = s.add("Reading", parent=reading, rect=fill(),
                         components=[text("8", 28, WHITE)])

    scale_b = button(s, "ScaleButton", ui, bottom(-240), "Opening", [call(game, "Scaler", component=g)])
    place_b = button(s, "PlaceButton", ui, bottom(-80), "Place", [call(game, "Placer", component=g)])
    draw_b = button(s, "DrawButton", ui, bottom(80), "Draw", [call(game, "Drawer", component=g)], active=False)
    next_b = button(s, "NextButton", ui, bottom(240), "Next", [call(game, "NextFunc", component=g)], colour=GOOD,
                    active=False)
    okay_b = button(s, "OkayButton", ui, bottom(0), "Okay", [call(game, "Okay", component=g)], colour=GOOD,
                    active=False)
    s.add("BackButton", parent=ui, rect={"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                         "position": [8, -8], "size": [44, 44]},
          components=[image(INK), {"type": "Button", "fields": {"onClick": [
              call(nav, "loadlevels", arg="PracticalGeometry", component="Class6.loadscene")]}}])
    s.add("Text", parent=s.next_id - 1, rect=fill(),
          components=[text("<", 28, WHITE)])

    start = panel(s, ui, "StartPanel", "Compass practice: set the opening with the slider, place the compass "
                  "on a marked point and draw. Two arcs make each construction.", BUTTON,
                  [("ContinueButton", "Start", [call(game, "Continue", component=g)])])
    s.objects[start - 1]["active"] = True
    lost = panel(s, ui, "LostPanel", "Not quite. The practice starts again.", BAD, [])
    won = panel(s, ui, "WonPanel", "Well done! All four constructions are right.", GOOD,
                [("RetryButton", "Again", [call(game, "RetryGame", component=g)]),
                 ("MenuButton", "Menu", [call(nav, "loadlevels", arg="PracticalGeometry",
                                              component="Class6.loadscene")])])

    # Both points stand on the table at every opening: the arcs are drawn where the pencil sweeps.
    adjust = 0.0
    s.objects[game - 1]["components"] = [{"type": g, "fields": {
        "Questions": records, "Radius_Text": ref(reading_text, "Text"), "OkayButton": ref(okay_b),
        "ScaleButton": ref(scale_b), "PlaceButton": ref(place_b), "DrawButton": ref(draw_b),
        "NextButton": ref(next_b), "StartText": ref(stext, "Text"), "QuestionText": ref(qtext, "Text"),
        "StartPanel": ref(start), "LostPanel": ref(lost), "WonPanel": ref(won), "CompassRef": ref(compass),
        "Radius_Slider": ref(slider, "Slider"), "PinTip": ref(pin_tip), "PencilTip": ref(pencil_tip),
        "PinArm": ref(pin_arm), "PencilArm": ref(pencil_arm), "Timediff": 0.01, "Adjust": adjust}}]
    s.write("CompassPractice.json")

    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "practical_geometry",
        "scenes": [{"name": "PracticalGeometry", "path": "scenes/PracticalGeometry.json"},
                   {"name": "CompassPractice", "path": "scenes/CompassPractice.json"}],
        "resources": "resources"})
    print("wrote CompassPractice and the chapter manifest")
    return 0


if __name__ == "__main__":
    sys.exit(main())
