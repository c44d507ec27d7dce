#!/usr/bin/env python3
"""Writes the activity kit's showcase chapter (tracking gate, 3D text, sliders, touch camera, rotators
and movers, camera fit and follow) into content/chapters/class9/kit_widgets/.

Run from anywhere: python3 content/chapters/class9/kit_widgets/make_kit_widgets.py
The chapter has no manifest: its scenes open in name order, so the menu "KitWidgets" comes first.
resources/ holds the 3D text glyph templates. Every page keeps its 3D content inside |x| <= 5.5 and
|y| <= 3.5 of an orthographic view of size 5, which a Class6 CameraAdjustScript widens on squarer and
portrait screens, so pages read at 1280x720 and at 720x1280 alike.
"""

import functools
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import note  # noqa: E402
from scene_kit import (AMBER, BLUE as ACCENT, GREEN, INK, MUTED, ORANGE as RED, Scene, TEAL, VIOLET,  # noqa: E402
                       box_collider, call, camera, camera_fit, canvas, fill, header_bar, image, mesh, pose,
                       ref, text, write_json)

HERE = os.path.dirname(os.path.abspath(__file__))
CHAPTER = HERE
SCENES = os.path.join(CHAPTER, "scenes")
RESOURCES = os.path.join(CHAPTER, "resources")


MENU = "KitWidgets"
PAGES = [
    ("ArPageButton", "AR tracking gate", "KitWidgetsAr"),
    ("PlainPageButton", "Plain 3D (AR camera off)", "KitWidgetsPlain"),
    ("TextPageButton", "3D text", "KitWidgetsText"),
    ("SliderPageButton", "3D sliders", "KitWidgetsSliders"),
    ("CameraPageButton", "Touch camera", "KitWidgetsCamera"),
    ("MoverPageButton", "Rotators, movers, billboards", "KitWidgetsMovers"),
    ("FitPageButton", "Camera fit", "KitWidgetsFit"),
    ("FollowPageButton", "Camera follow", "KitWidgetsFollow"),
    ("DropPageButton", "Tracking camera", "KitWidgetsDrop"),
]


# ---- scene objects ----


# This generator's label3d: the kit's, with its own defaults.
label3d = functools.partial(scene_kit.label3d, size=0.3)

def ui(s, title, back_to=MENU, back_text="Menu", back_name="MenuButton"):
    """Navigation, a screen canvas with a header bar and a way back (top left)."""
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("PageCanvas", rect={}, components=[canvas()])
    header = header_bar(s, c, title)
    back = s.add(back_name, parent=header, rect={"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0],
                                                 "size": [150, 56]},
                 components=[image(ACCENT), {"type": "Button", "fields": {"onClick": [
                     call(nav, "LoadClass", back_to, component="Main_LoadScene")]}}])
    s.add("Text", parent=back, rect=fill(),
          components=[text(back_text, 24, "#FFFFFF")])
    return nav, c


# ---- menu ----

def menu():
    s = Scene(MENU, SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    nav, c = ui(s, "Activity kit: tracking, 3D text and sliders", back_to="MainHomeMenu",
                back_text="Subjects", back_name="HomeButton")
    top = -104
    for i, (name, caption, scene) in enumerate(PAGES):
        b = s.add(name, parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, top - i * 64],
                                        "size": [440, 56]},
                  components=[image("#FFFFFF"), {"type": "Button", "fields": {"onClick": [
                      call(nav, "LoadClass", scene, component="Main_LoadScene")]}}])
        s.add("Text", parent=b, rect=fill(),
              components=[text(caption, 24, INK)])
    s.write(MENU + ".json")


# ---- AR ----

def target(s, name, target_name, at, colour, tracker_reward=False):
    t = s.add(name, transform=pose(at), components=[
        {"type": "ImageTargetBehaviour", "fields": {"targetName": target_name}},
        {"type": "DefaultTrackableEventHandler"}])
    # Content hidden until the target is found, as a printed page shows nothing by itself.
    s.add(name + "Model", parent=t, transform=pose((0, 1.25, 0), (20, 35, 0), (1.4, 1.4, 1.4)),
          components=mesh("Cube", colour, collider=box_collider(enabled=False), enabled=False))
    c = s.add(name + "Canvas", parent=t, rect={}, components=[dict(canvas(1), enabled=False)])
    side = 0 if at[0] < 0 else 1
    s.add(name + "Note", parent=c, rect={"anchor": [side, 1], "pivot": [side, 1],
                                         "position": [24 if side == 0 else -24, -100], "size": [300, 40]},
          components=[text(target_name + ": in view", 24, colour)])
    s.add(name + "Hidden", parent=t, active=False, transform=pose((0, -1.4, 0), scale=(0.6, 0.6, 0.6)),
          components=mesh("Sphere", INK, enabled=False))
    # The print's name goes with the print: over a camera picture nothing stands where no print is.
    s.add(name + "Label", parent=t, transform=pose((0, -2.6, 0)), components=[label3d(target_name, size=0.3,
                                                                                      colour=MUTED)])
    return t


def ar_page():
    s = Scene("KitWidgetsAr", SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    s.add("ARCamera", components=[{"type": "ArCamera"}])
    nav, c = ui(s, "AR tracking gate")
    stones = target(s, "ImageTargetStones", "stones", (-2.6, 0.3, 0), AMBER)
    target(s, "ImageTargetLeaves", "leaves", (2.6, 0.3, 0), GREEN)
    reward = s.add("StonesReward", active=False, transform=pose((-2.6, 3.0, 0), (90, 0, 0), (0.5, 0.1, 0.5)),
                   components=mesh("Cylinder", RED))
    s.objects[stones - 1]["components"].append({"type": "TrackerFound", "fields": {"gameObj": [ref(reward)]}})
    # A plate under the stones model that keeps to the target wherever it is, shown with it.
    s.add("StonesPlate", parent=stones, transform=pose((0, -3, 0), scale=(1.8, 0.08, 1.8)),
          components=mesh("Cylinder", "#C9CFDB") + [{"type": "Freecube"}])
    gate = s.add("GateLabel", parent=c, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 84],
                                              "size": [640, 48]},
                 components=[text("Gate: waiting for a target", 30, INK)])
    s.add("Gate", components=[{"type": "KitShowcase.GateLabel", "fields": {"label": ref(gate)}}])
    note(s, c, "Help", "T finds or loses both targets; the gate shows the last value of either.", y=20, height=56)
    s.write("KitWidgetsAr.json")


def plain_page():
    s = Scene("KitWidgetsPlain", SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    s.add("ARCamera", components=[{"type": "ArCamera"}])
    s.add("CameraSwitch", components=[{"type": "Class6.arcameradisable"}])
    nav, c = ui(s, "Plain 3D mode")
    s.add("Globe", transform=pose((0, 0.2, 0), scale=(2.6, 2.6, 2.6)), components=mesh("Sphere", TEAL))
    s.add("Ring", transform=pose((0, 0.2, 0), (75, 0, 0), (3.6, 0.04, 3.6)),
          components=mesh("Cylinder", AMBER) + [{"type": "Class6.Rotate", "fields": {"speed": 0.6}}])
    note(s, c, "Help", "The AR camera is switched off here: no device camera, no tracking.", y=40)
    s.write("KitWidgetsPlain.json")


# ---- 3D text ----

GLYPH_SIGNS = {"Minus": "-", "Plus": "+", "Times": "x", "Divide": "/", "Equal": "=", "Point": ".", "Open": "(",
               "Close": ")"}


def glyph_file(name, shown, size, colour, offset=(0, 0, 0)):
    write_json(os.path.join(RESOURCES, name + ".json"), {"objects": [
        {"id": 1, "name": name, "transform": {"position": list(offset)},
         "components": [{"type": "TextMesh", "fields": {"text": shown, "characterSize": size, "color": colour,
                                                        "anchor": "MiddleCenter", "alignment": "Center",
                                                        "fontStyle": "Bold"}}]}]})


def glyphs():
    """Small glyphs for the number printer (0.7 apart), large ones for the letter and formula printers
    (6 apart, the holder scaled by a tenth)."""
    if os.path.isdir(RESOURCES):
        shutil.rmtree(RESOURCES)
    os.makedirs(RESOURCES)
    for d in range(10):
        glyph_file("Digit%d" % d, str(d), 1.0, VIOLET)
        glyph_file("BigDigit%d" % d, str(d), 8.0, INK)
        glyph_file("Power%d" % d, str(d), 4.5, RED, offset=(0, 3.5, 0))
    for i in range(26):
        ch = chr(65 + i)
        glyph_file("Letter" + ch, ch.lower() if i == 23 or i == 24 else ch, 8.0, ACCENT)
    glyph_file("Minus", "-", 1.0, VIOLET)
    glyph_file("Degree", "o", 0.55, VIOLET)
    glyph_file("Point", ".", 1.0, VIOLET)
    for name, shown in GLYPH_SIGNS.items():
        glyph_file("Big" + name, shown, 8.0, INK)


def res(name):
    return {"resource": name}


def text_page():
    s = Scene("KitWidgetsText", SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    nav, c = ui(s, "3D text")
    s.add("Printer6", components=[{"type": "Class6.Text3D", "fields": {
        "Characters": [res("Letter" + chr(65 + i)) for i in range(26)],
        "Numbers": [res("Digit%d" % d) for d in range(10)],
        "NegativeSign": res("Minus"), "DegreeSign": res("Degree"), "DecimalPoint": res("Point")}}])
    formula = {"Characters": [res("Letter" + chr(65 + i)) for i in range(26)],
               "Numbers": [res("BigDigit%d" % d) for d in range(10)],
               "Powers": [res("Power%d" % d) for d in range(10)],
               "Divition": res("BigDivide"), "Multiplication": res("BigTimes"), "Subtraction": res("BigMinus"),
               "Addition": res("BigPlus"), "Equal": res("BigEqual"), "DegreeSign": res("Degree"),
               "DecimalPoint": res("BigPoint"), "OpeningBracket": res("BigOpen"), "ClosingBracket": res("BigClose")}
    s.add("Printer8", components=[{"type": "Class8.Text3D", "fields": formula}])
    s.add("Printer9", components=[{"type": "Class9.Text3D", "fields": formula}])
    s.add("Samples", components=[{"type": "KitShowcase.TextSamples", "fields": {
        "number": 12.5, "negative": -3, "word": "Orbit", "formula": "x2!+y2!=25%x=3",
        "numberAt": [-3.6, 2.2, 0], "negativeAt": [2.4, 2.2, 0], "wordAt": [-4.2, 0.1, 0],
        "formulaAt": [-0.2, 0.1, 0], "scale": 16}}])
    captions = [("NumberCaption", "12.5 in degrees (grade 6)", (-2.6, 1.2)),
                ("NegativeCaption", "-3 (grade 6)", (2.6, 1.2)),
                ("WordCaption", "a word (grade 8)", (-3.0, -1.0)),
                ("FormulaCaption", "two lines, raised digits (grade 9)", (2.0, -2.2))]
    for name, value, (x, y) in captions:
        s.add(name, transform=pose((x, y, 0)), components=[label3d(value, size=0.22, colour=MUTED)])
    note(s, c, "Help", "Every glyph is a copy of a template, laid out under one holder.", y=40)
    s.write("KitWidgetsText.json")


# ---- sliders ----

def handle(s, name, at, colour, slider, parent=None):
    return s.add(name, parent=parent, transform=pose(at, scale=(0.45, 0.45, 0.45)),
                 components=mesh("Sphere", colour, collider={"type": "SphereCollider", "fields": {"radius": 0.7}}) + [slider])


def sliders_page():
    s = Scene("KitWidgetsSliders", SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    nav, c = ui(s, "3D sliders")
    # Slider3D: along its track's own x, centred on the parent.
    root = s.add("Slider3DRoot", transform=pose((0, 2.6, 0)))
    track = s.add("Slider3DTrack", parent=root, transform=pose(scale=(6, 0.1, 0.1)), components=mesh("Cube", "#C9CFDB"))
    h3 = handle(s, "Slider3DHandle", (-3, 0, 0), ACCENT,
                {"type": "Class9.Slider3D", "fields": {"Min": 0, "Max": 10, "SliderLengthObj": ref(track)}},
                parent=root)
    # Slidermath and TreeSlider: world coordinates, the tracks centred on x = 0 (or y = 0 upright).
    angle_track = s.add("AngleTrack", transform=pose((0, 1.0, 0)), components=mesh("Cube", "#C9CFDB"))
    ha = handle(s, "AngleHandle", (-3, 1.0, 0), AMBER,
                {"type": "Class7.Slidermath", "fields": {"Min": 0, "Max": 360, "SliderLength": 6,
                                                         "HorizontalSlider": True, "SliderLengthObj": ref(angle_track)}})
    tree_track = s.add("TreeTrack", transform=pose((0, -0.6, 0)), components=mesh("Cube", "#C9CFDB"))
    ht = handle(s, "TreeHandle", (-3, -0.6, 0), GREEN,
                {"type": "Class7.TreeSlider", "fields": {"Min": 0, "Max": 5, "SliderLength": 6,
                                                         "HorizontalSlider": True, "SliderLengthObj": ref(tree_track)}})
    tall_track = s.add("TallTrack", transform=pose((4.4, 0, 0)), components=mesh("Cube", "#C9CFDB"))
    hv = handle(s, "TallHandle", (4.4, -2, 0), RED,
                {"type": "Class7.Slidermath", "fields": {"Min": 0, "Max": 100, "SliderLength": 4,
                                                         "HorizontalSlider": False, "SliderLengthObj": ref(tall_track)}})
    labels = [("Slider3DLabel", h3, "Slider3D", (0, 3.2)), ("AngleLabel", ha, "Slidermath (angle)", (0, 1.6)),
              ("TreeLabel", ht, "TreeSlider", (0, 0.0)), ("TallLabel", hv, "upright", (4.4, 2.6))]
    for name, h, caption, (x, y) in labels:
        lab = s.add(name, transform=pose((x, y, 0)), components=[label3d(caption + ": -", size=0.24, colour=INK)])
        s.add(name + "Feed", components=[{"type": "KitShowcase.SliderLabel",
                                          "fields": {"slider": ref(h), "label": ref(lab), "caption": caption}}])
    # The angle on three digit places, without leading zeros.
    places = []
    for i, place in enumerate(["Hundreds", "Tens", "Units"]):
        p = s.add(place, transform=pose((-0.7 + 0.7 * i, -2.2, 0)))
        digits = [s.add("%s%d" % (place, d), parent=p, components=[label3d(str(d), size=1.0, colour=VIOLET)]) for d in range(10)]
        s.objects[p - 1]["components"] = [{"type": "Class7.Numbers", "fields": {"NumberList": [ref(d) for d in digits]}}]
        places.append(p)
    s.add("DegreeMark", transform=pose((1.25, -1.85, 0)), components=[label3d("o", size=0.45, colour=VIOLET)])
    s.add("AngleDigits", components=[{"type": "KitShowcase.AngleDigits", "fields": {
        "slider": ref(ha), "hundreds": ref(places[0]), "tens": ref(places[1]), "units": ref(places[2])}}])
    note(s, c, "Help", "Drag a handle along its track.", y=24)
    s.write("KitWidgetsSliders.json")


# ---- touch camera ----

def camera_page():
    s = Scene("KitWidgetsCamera", SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0), extra=[{"type": "Class7.TouchCamera"}])
    nav, c = ui(s, "Touch camera")
    for i in range(-8, 9):
        s.add("GridV%d" % i, transform=pose((i, 0, 1), scale=(0.04, 16.04, 0.04)), components=mesh("Cube", "#C9CFDB"))
        s.add("GridH%d" % i, transform=pose((0, i, 1), scale=(16.04, 0.04, 0.04)), components=mesh("Cube", "#C9CFDB"))
    tiles = [((-2, 1), RED), ((1, 2), AMBER), ((2, -1), GREEN), ((-1, -2), ACCENT), ((0, 0), VIOLET)]
    for i, ((x, y), colour) in enumerate(tiles):
        s.add("Tile%d" % i, transform=pose((x + 0.5, y + 0.5, 0.5), scale=(0.9, 0.9, 0.1)), components=mesh("Cube",
                                                                                                            colour))
    note(s, c, "Help", "One finger pans; two fingers pan, turn and pinch.", y=24)
    s.write("KitWidgetsCamera.json")


# ---- rotators, movers, billboards ----

def movers_page():
    s = Scene("KitWidgetsMovers", SCENES)
    camera(s, (0, 0.8, -8.5), (6, 0, 0), orthographic=False, size=5,
           extra=[{"type": "Class8.CameraAdjustScript", "fields": {"Distance": 12}}])
    nav, c = ui(s, "Rotators, movers and billboards")
    row1 = [("TouchRotator", "Cube", RED, [{"type": "Class7.rotate"}], "touch: swipe up"),
            ("Spinner", "Cube", AMBER, [{"type": "Class6.Rotate", "fields": {"speed": 1.5}}], "Rotate"),
            ("Tumbler", "Cube", GREEN, [{"type": "Class6.RotateObject", "fields": {"rotSpeed": [1, 2, 0]}}],
             "RotateObject"),
            ("Scripted", "Cube", ACCENT, [{"type": "Class7.RotationScript", "fields": {"x": 0, "y": 0, "z": 2}}],
             "RotationScript")]
    row2 = [("Wheel", "Cylinder", VIOLET, [{"type": "Class7.RotateWheel", "fields": {"rotationSpeed": 3}}],
             "RotateWheel"),
            ("DnaSeven", "Capsule", TEAL, [{"type": "Class7.rotatedna", "fields": {"speed": 90}}], "rotatedna"),
            ("DnaEight", "Capsule", RED, [{"type": "Class8.RotateDNA", "fields": {"speed": 2}}], "RotateDNA"),
            ("Atom", "Sphere", AMBER, [{"type": "Class9.Rotaaomlca"}], "Rotaaomlca: arrows")]
    for row, y in ((row1, 2.3), (row2, 0.0)):
        for i, (name, kind, colour, comps, caption) in enumerate(row):
            x = -3.9 + 2.6 * i
            rot = (90, 0, 0) if name == "Wheel" else (25, 30, 0)
            sc = (1.2, 0.25, 1.2) if name == "Wheel" else (0.7, 0.7, 0.7) if kind == "Capsule" else (1, 1, 1)
            o = s.add(name, transform=pose((x, y, 0), rot, sc), components=mesh(kind, colour) + comps)
            if name == "Atom":
                for j, (dx, dz) in enumerate([(0.9, 0), (-0.9, 0), (0, 0.9)]):
                    s.add("Electron%d" % j, parent=o, transform=pose((dx, 0, dz), scale=(0.25, 0.25, 0.25)),
                          components=mesh("Sphere", INK))
            s.add(name + "Caption", transform=pose((x, y - 0.95, 0)), components=[label3d(caption, size=0.26,
                                                                                          colour=MUTED)])
    # Ping-pong: the pillar slides along its local z, turned to run across the view.
    lane = s.add("PillarLane", transform=pose((-2.2, -1.9, 0), (0, 90, 0)))
    s.add("Pillar", parent=lane, transform=pose(scale=(0.5, 0.5, 0.5)),
          components=mesh("Cube", GREEN) + [{"type": "Class6.Pillar", "fields": {"speed": 1.5, "maxdir": 1.2,
                                                                                  "mindir": -1.2}}])
    s.add("PillarCaption", transform=pose((-2.2, -2.75, 0)), components=[label3d("Pillar", size=0.26, colour=MUTED)])
    s.add("Lift", transform=pose((1.0, -1.9, 0), scale=(0.5, 0.5, 0.5)),
          components=mesh("Sphere", ACCENT) + [{"type": "Class8.UpDown", "fields": {"speed": 1, "maxYVal": -1.5,
                                                                                     "minYVal": -2.4}}])
    s.add("LiftCaption", transform=pose((1.0, -2.85, 0)), components=[label3d("UpDown", size=0.26, colour=MUTED)])
    boards = [("lookat", "Class7.lookat"), ("lookat2", "Class7.lookat2"), ("lookat_Chem", "Class6.lookat_Chem"),
              ("lookat_Plants", "Class7.lookat_Plants"), ("lookat_Water", "Class6.lookat_Water")]
    for i, (caption, kind) in enumerate(boards):
        s.add("Board_" + caption, transform=pose((3.6, -1.6 - 0.42 * i, 0), (0, 40, 0)),
              components=[label3d(caption, size=0.28, colour=VIOLET), {"type": kind}])
    note(s, c, "Help", "Swipe up or down on the screen to turn the red cube; arrow keys tilt the atom.", y=16)
    s.write("KitWidgetsMovers.json")


# ---- camera fit, follow and tracking camera ----

def fit_page():
    s = Scene("KitWidgetsFit", SCENES)
    camera(s, (0, 0, -10), orthographic=False, size=5,
           extra=[{"type": "Class8.CameraAdjustScript", "fields": {"Distance": 3}}, {"type": "Class8.FitToScreen"}])
    nav, c = ui(s, "Camera fit")
    s.add("Backdrop", transform=pose((0, 0, 4), (-90, 0, 0), (1.6, 1, 0.9)),
          components=mesh("Plane", "#DCE3F0") + [{"type": "Class9.demo", "fields": {"refrencex": 1280,
                                                                                      "refrencey": 720}}])
    for i, colour in enumerate([RED, AMBER, GREEN, ACCENT, VIOLET]):
        s.add("Block%d" % i, transform=pose((-4 + 2 * i, -0.5, 0), (15, 30, 0)), components=mesh("Cube", colour))
    note(s, c, "Help", "The view is kept 16:9 on every screen (squeezed on a portrait one); the backdrop follows the shape.", y=24)
    s.write("KitWidgetsFit.json")


def follow_page():
    s = Scene("KitWidgetsFollow", SCENES)
    cam = camera(s, (0, 2, -10), (8, 0, 0), orthographic=False, size=5,
                 extra=[{"type": "Class8.CameraAdjustScript", "fields": {"Distance": 10}}])
    nav, c = ui(s, "Camera follow")
    car = s.add("Car", transform=pose((0, -0.6, 0), scale=(1.6, 0.6, 0.9)), components=mesh("Cube", RED)
                + [{"type": "Class9.move"}])
    s.objects[cam - 1]["components"].append({"type": "Class7.CameraFollow", "fields": {"Player": ref(car),
                                                                                         "lerpRate": 2}})
    s.add("Companion", transform=pose((-3, -0.7, 0), scale=(0.5, 0.5, 0.5)),
          components=mesh("Sphere", AMBER) + [{"type": "Class7.CFollow", "fields": {"Player": ref(car),
                                                                                    "lerpRate": 1}}])
    s.add("Road", transform=pose((200, -1, 0), scale=(420, 0.1, 3)), components=mesh("Cube", "#C9CFDB"))
    for i in range(-4, 100):
        s.add("Post%d" % i, transform=pose((4 * i, 0, 1.8), scale=(0.15, 2, 0.15)),
              components=mesh("Cube", GREEN if i % 2 else ACCENT))
    note(s, c, "Help", "The camera and the yellow ball trail the car.", y=24)
    s.write("KitWidgetsFollow.json")


def drop_page():
    s = Scene("KitWidgetsDrop", SCENES)
    camera(s, (0, 12, -10), orthographic=False, size=5)
    nav, c = ui(s, "Tracking camera")
    ball = s.add("Ball", transform=pose((0, 12, 0)),
                 components=mesh("Sphere", RED, collider={"type": "SphereCollider", "fields": {"radius": 0.5}})
                 + [{"type": "Rigidbody", "fields": {"isKinematic": True}}])
    s.add("Floor", transform=pose((0, -0.5, 0), scale=(12, 1, 6)), components=mesh("Cube", "#C9CFDB",
                                                                                   collider=box_collider()))
    for i in range(0, 14, 2):
        s.add("Mark%d" % i, transform=pose((2.2, i, 1), scale=(1.2, 0.08, 0.08)), components=mesh("Cube", ACCENT))
        s.add("MarkLabel%d" % i, transform=pose((3.3, i, 1)), components=[label3d(str(i), size=0.35, colour=MUTED)])
    tracker = s.add("Tracker", components=[{"type": "Class9.Motionlearn",
                                            "fields": {"target": ref(ball), "offset": [0, 0, -10]}}])
    drop = s.add("DropButton", parent=c, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 90],
                                               "size": [260, 60]},
                 components=[image(ACCENT), {"type": "Button", "fields": {"onClick": [
                     call(tracker, "onClick", component="Class9.Motionlearn")]}}])
    s.add("Text", parent=drop, rect=fill(),
          components=[text("Drop the ball", 24, "#FFFFFF")])
    note(s, c, "Help", "The camera keeps to the ball, never below -1 nor above 19.", y=24)
    s.write("KitWidgetsDrop.json")


def main():
    if os.path.isdir(SCENES):
        shutil.rmtree(SCENES)
    os.makedirs(SCENES)
    glyphs()
    menu()
    ar_page()
    plain_page()
    text_page()
    sliders_page()
    camera_page()
    movers_page()
    fit_page()
    follow_page()
    drop_page()
    print("wrote %s" % CHAPTER)
    return 0


if __name__ == "__main__":
    sys.exit(main())
