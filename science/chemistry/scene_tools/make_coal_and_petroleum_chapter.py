#!/usr/bin/env python3
"""Writes grade 8's chapter "Coal and Petroleum" into content/chapters/class8/coal_and_petroleum/: the chapter
menu, the learn view of the fractional distillation column, whose parts explain themselves when tapped, and the
refining game, where HEAT lifts the column's lid (its height is the temperature, 400 °C at the top of its track)
and each product is refined by holding the lid in the check zone at the product's boiling point.

Run from anywhere: python3 science/chemistry/scene_tools/make_coal_and_petroleum_chapter.py

The lid rides a track scaled TRACK units high, so its local height 0..1 is 0..400 °C; the thermometer beside it
has the same scale, and the check zone, which the game moves to each product's boiling point, lies in the same
track. The zone reaches ZONE_DEGREES above and below its centre and the lid LID_DEGREES, so the lid counts as in
the zone within their sum (23 °C) of the boiling point; the verdict wants it closer than the tolerance (15 °C).
The lid rises and falls at 20 °C a second and the zone judges after two seconds in it, so tapping on and on
carries the lid through the zone to about 17 °C past the boiling point before the check: the student has to
let it fall back and tap again to hold it near the point.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))

from make_chemistry_chapters import CHAPTERS, fresh, manifest, menu_scene, panel, poster, rect  # noqa: E402
from scene_kit import (BLUE, GREEN, INK, MUTED, ORANGE, Scene, TEAL, WHITE, box_collider, button, call,  # noqa: E402
                       camera, canvas, fill, header_bar, label, label3d, mesh, perspective_fit, pose, ref, text)

KEY = "coal_and_petroleum"
CHAPTER_DIR = os.path.join(CHAPTERS, "class8", KEY)
MENU, LEARN, GAME = "CoalAndPetroleum", "FractionalDistillation_Learn", "FractionalDistillation_Game"
CHAPTER, GAME_ID = "Coal and Petroleum", "80204"
LOADER = "Main_LoadScene"
MANAGER, LID, LEARNER = "Class8.c_85_GameManager", "Class8.c_85_LidHandler", "Class8.c_85_Learn"

# The products in the order they are asked, with the boiling points the learn view gives.
OILS = [("petrol", "Petrol", 125), ("kerosene", "Kerosene", 200), ("diesel", "Diesel", 300),
        ("fuel_oil", "Fuel oil", 370)]
TOLERANCE = 15
JUMP, FILL_TIME = 0.05, 2

DEGREES = 400.0
TRACK = 8.0  # world units of the lid's track: 400 °C
BASE_Y = -4.5
COLUMN_X, THERMO_X, PANEL_X = -3.4, -0.2, 4.4
ZONE_DEGREES, LID_DEGREES = 15, 8
CAMERA_AT = (0, -0.4, -14)
STEEL, STEEL_DARK, GLASS = "#94A3B8", "#64748B", "#E2E8F0"
MERCURY = "#DC2626"


def height(degrees):
    return degrees / DEGREES


def world_y(degrees):
    return BASE_Y + TRACK * height(degrees)


def game_camera(s, at=CAMERA_AT):
    camera(s, at, (0, 0, 0), orthographic=False, fov=60, fit=perspective_fit(8, at, 12.6, 60))


# ---- the game ----


def column(s):
    """The column open at the front, its lid and the check zone on one track; returns (lid, zone)."""
    root = s.add("Column", transform=pose((COLUMN_X, BASE_Y, 0)))
    s.add("ColumnBack", parent=root, transform=pose((0, TRACK / 2, 1.35), scale=(2.9, TRACK + 0.6, 0.12)),
          components=mesh("Cube", "#CBD5E1"))
    for x in (-1.4, 1.4):
        s.add("ColumnWall", parent=root, transform=pose((x, TRACK / 2, 0), scale=(0.12, TRACK + 0.6, 2.7)),
              components=mesh("Cube", STEEL))
    s.add("Furnace", parent=root, transform=pose((0, -0.45, 0), scale=(3.2, 0.7, 2.9)), components=mesh("Cube", "#7C2D12"))
    s.add("FurnaceGlow", parent=root, transform=pose((0, -0.45, -1.46), scale=(1.6, 0.3, 0.02)),
          components=mesh("Cube", "#F97316"))
    track = s.add("LidTrack", parent=root, transform=pose(scale=(1, TRACK, 1)))
    lid = s.add("Lid", parent=track, components=[
        box_collider((2.6, 2 * height(LID_DEGREES), 2.6), center=(0, 0, 0), trigger=True),
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}])
    s.add("LidPlate", parent=lid, transform=pose(scale=(2.6, 2 * height(LID_DEGREES), 2.5)), components=mesh("Cube", "#334155"))
    s.add("LidKnob", parent=lid, transform=pose((0, 0.03, 0), scale=(0.5, 0.03, 0.5)), components=mesh("Cube", "#0F172A"))
    first = OILS[0][2]
    zone = s.add("CheckZone", parent=track, transform=pose((0, height(first), 0)), components=[
        box_collider((2.4, 2 * height(ZONE_DEGREES), 2.4), center=(0, 0, 0), trigger=True)])
    # The zone's marks: green bands on both walls and across the back.
    band = 2 * height(ZONE_DEGREES)
    for x in (-1.55, 1.55):
        s.add("ZoneMark", parent=zone, transform=pose((x, 0, -0.2), scale=(0.2, band, 2.8)), components=mesh("Cube", "#22C55E"))
    s.add("ZoneBack", parent=zone, transform=pose((0, 0, 1.28), scale=(2.7, band, 0.02)), components=mesh("Cube", "#86EFAC"))
    return lid, zone


def thermometer(s):
    """The thermometer beside the column with its scale; returns the column of mercury that grows with the lid."""
    root = s.add("Thermometer", transform=pose((THERMO_X, BASE_Y, 0)))
    s.add("Bulb", parent=root, transform=pose((0, -0.3, 0), scale=(0.8, 0.8, 0.8)), components=mesh("Sphere", MERCURY))
    scale = s.add("ThermometerScale", parent=root, transform=pose(scale=(1, TRACK, 1)))
    s.add("Tube", parent=scale, transform=pose((0, 0.5, 0.1), scale=(0.5, 1.02, 0.3)), components=mesh("Cube", GLASS))
    fill_obj = s.add("ThermometerFill", parent=scale, transform=pose(scale=(1, 0, 1)))
    s.add("Mercury", parent=fill_obj, transform=pose((0, 0.5, -0.1), scale=(0.28, 1, 0.2)), components=mesh("Cube", MERCURY))
    for degrees in (0, 100, 200, 300, 400):
        s.add("Tick%d" % degrees, parent=root, transform=pose((0.45, TRACK * height(degrees), -0.1), scale=(0.4, 0.06, 0.05)),
              components=mesh("Cube", INK))
        s.add("TickText%d" % degrees, parent=root, transform=pose((0.75, TRACK * height(degrees), -0.1)),
              components=[label3d("%d°C" % degrees, 0.5, INK, anchor="MiddleLeft", alignment="Left")])
    return fill_obj


def arrow(s):
    """The tutorial's pointer at the thermometer's 200 °C."""
    a = s.add("ArrowPointer", transform=pose((THERMO_X + 2.8, world_y(200), -0.3)), active=False)
    s.add("Shaft", parent=a, transform=pose((0.7, 0, 0), scale=(1.4, 0.22, 0.1)), components=mesh("Cube", ORANGE))
    for z in (45, -45):
        s.add("Head", parent=a, transform=pose((0.12, 0.2 if z > 0 else -0.2, 0), (0, 0, z), (0.7, 0.2, 0.1)),
              components=mesh("Cube", ORANGE))
    return a


def heat_panel(s, lid):
    """The HEAT button, the temperature and the check's progress bar; returns (temperature text, bar)."""
    stand = s.add("HeatStand", transform=pose((PANEL_X, BASE_Y + 1.0, 0)))
    s.add("HeatButton", parent=stand, transform=pose(scale=(3.0, 1.3, 0.6)), components=mesh("Cube", "#0000FF") + [
        box_collider(), {"type": "Class8.c_85_3DButton", "fields": {
            "_OnButtonClick": [call(lid, "HeatButtonClick", component=LID)]}}])
    s.add("HeatLabel", parent=stand, transform=pose((0, 0, -0.4)), components=[label3d("HEAT", 0.7, WHITE, fontStyle="Bold")])
    temp = s.add("TemperatureText", transform=pose((PANEL_X, BASE_Y + 2.6, 0)), components=[label3d("0°C", 0.95, MERCURY, fontStyle="Bold")])
    frame = s.add("BarFrame", transform=pose((PANEL_X, BASE_Y + 5.4, 0)))
    s.add("BarCaption", parent=frame, transform=pose((0, 0.75, 0)), components=[label3d("Checking...", 0.55, INK)])
    s.add("BarBack", parent=frame, transform=pose((0, 0, 0.05), scale=(3.2, 0.5, 0.1)), components=mesh("Cube", "#CBD5E1"))
    slider = s.add("Slider", parent=frame, transform=pose((-1.5, 0, -0.02), scale=(0, 1, 1)))
    s.add("BarFill", parent=slider, transform=pose((1.5, 0, 0), scale=(3.0, 0.36, 0.1)), components=mesh("Cube", "#16A34A"))
    return temp, slider


def game():
    s = Scene(GAME, os.path.join(CHAPTER_DIR, "scenes"))
    game_camera(s)
    poster(s, 8, GAME_ID, CHAPTER)
    nav = s.add("Navigation", components=[{"type": LOADER}])
    lid, zone = column(s)
    mercury = thermometer(s)
    pointer = arrow(s)
    temp, slider = heat_panel(s, lid)
    s.components(lid).append({"type": LID, "fields": {
        "jumpDistance": JUMP, "_Thermometer": ref(mercury), "temperatureText": ref(temp, "TextMesh"),
        "_Slider": ref(slider), "sliderFillTime": FILL_TIME}})
    question = s.add("QuestionText", transform=pose((0.2, 4.9, 0)), components=[
        label3d("", 0.9, INK, richText=True, fontStyle="Bold")])
    manager = s.add("GameManager")

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Refine crude oil", height=70, size=26, title_rect=fill(400))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(nav, "LoadClass", MENU, component=LOADER)], colour=BLUE)
    s.add("Help", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 8],
                                  "size": [-40, 56]},
          components=[text("Tap HEAT to raise the lid. Keep it in the green band for two seconds.", 20, MUTED)])

    # Beside the column on a wide screen, below it on an upright one: HEAT and the thermometer stay in view.
    tutorial = panel(s, c, "TutorialPanel", {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                             "position": [-10, 70], "size": [390, 300]}, colour="#FFF7ED", active=False)
    tut_text = label(s, tutorial, "TutorialText", "", {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 34],
                                                       "size": [-36, -90]}, 21, INK)
    steps = []
    for n, (bname, caption) in enumerate([("TutorialNext1", "Next"), ("TutorialNext2", "Next"), ("TutorialDone", "Got it")], 1):
        steps.append((bname, caption, n))
    step_ids = []
    for bname, caption, n in steps:
        step_ids.append(button(s, bname, tutorial, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                    "position": [0, 14], "size": [200, 56]}, caption, [], colour=GREEN,
                               size=24, active=n == 1))
    for i, (bname, caption, n) in enumerate(steps):
        calls = [call(manager, "TutorialButtonClick", n, component=MANAGER), call(step_ids[i], "SetActive", False)]
        if i + 1 < len(step_ids):
            calls.append(call(step_ids[i + 1], "SetActive", True))
        s.components(step_ids[i])[1]["fields"]["onClick"] = calls
    button(s, "HowToPlayButton", h, rect((1, 0.5), (1, 0.5), (-10, 0), (190, 50)), "How to play",
           [call(manager, "TutorialButtonClick", 0, component=MANAGER), call(step_ids[0], "SetActive", True),
            call(step_ids[1], "SetActive", False), call(step_ids[2], "SetActive", False)], colour=GREEN)

    def verdict(name, message, colour, buttons, size=(600, 230)):
        p = panel(s, c, name, rect((0.5, 0.5), (0.5, 0.5), (0, 40), size), colour=colour, active=False)
        label(s, p, name + "Text", message, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                              "position": [0, -16], "size": [-40, 110 if buttons else size[1] - 32]}, 26, INK)
        for k, (bname, caption, calls, bcolour) in enumerate(buttons):
            x = 0.5 if len(buttons) == 1 else 0.27 + 0.46 * k
            button(s, bname, p, {"anchorMin": [x, 0], "anchorMax": [x, 0], "pivot": [0.5, 0], "position": [0, 20],
                                 "size": [230, 60]}, caption, calls, colour=bcolour, size=26)
        return p

    menu_call = [call(nav, "LoadClass", MENU, component=LOADER)]
    reset = [call(manager, "ResetGame", component=MANAGER)]
    result = verdict("ResultPanel", "Well done! The product is refined at its boiling point.", "#DCFCE7", [], (560, 120))
    won = verdict("WonPanel", "You refined every product of the crude oil!", "#DCFCE7",
                  [("PlayAgainButton", "Play again", reset, GREEN), ("WonMenuButton", "Menu", menu_call, BLUE)])
    lost = verdict("LoosePanel", "Too far from the boiling point: the product was not refined.", "#FFE4E6",
                   [("TryAgainButton", "Try again", reset, ORANGE), ("LostMenuButton", "Menu", menu_call, BLUE)])

    s.objects[manager - 1]["components"] = [{"type": MANAGER, "fields": {
        "_Oils": [{"_OilName": n, "_OilString": shown, "_BoilPoint": bp} for n, shown, bp in OILS],
        "temperatrueErrorValue": TOLERANCE, "QuestionText": ref(question, "TextMesh"), "ResultPanel": ref(result),
        "WonPanel": ref(won), "LoosePanel": ref(lost), "ArrowPointer": ref(pointer), "TutorialPanel": ref(tutorial),
        "tutorialText": ref(tut_text, "Text"), "checkZone": ref(zone)}}]
    s.write(GAME + ".json")


# ---- the learn view ----

# Part name, caption, degrees of its outlet (None: not an outlet), the drum's colour.
OUTLETS = [("butaneOutlet", "Butane, LPG", 40, "#BAE6FD"), ("petrolOutlet", "Petrol", 125, "#FDE68A"),
           ("keroseneOutlet", "Kerosene", 200, "#FCD34D"), ("dieselOutlet", "Diesel", 300, "#D97706"),
           ("fuelOilOutlet", "Fuel oil", 370, "#78350F")]
LEARN_X = -2.4


def learn():
    s = Scene(LEARN, os.path.join(CHAPTER_DIR, "scenes"))
    # A little further back on a wide screen: the column's caption stays below the hint.
    game_camera(s, (0, -0.4, -15.5))
    nav = s.add("Navigation", components=[{"type": LOADER}])
    top = 4.0
    body = s.add("distillerBody", transform=pose((LEARN_X, -0.6, 0)), components=[box_collider((2.4, 8.6, 2.4), center=(0, 0, 0))])
    s.add("Tower", parent=body, transform=pose(scale=(2.4, 4.3, 2.4)), components=mesh("Cylinder", STEEL))
    s.add("Dome", parent=body, transform=pose((0, 4.3, 0), scale=(2.4, 1.0, 2.4)), components=mesh("Sphere", STEEL))
    for k in range(1, 6):
        s.add("Tray", parent=body, transform=pose((0, -4.3 + k * 1.45, -1.15), scale=(2.3, 0.08, 0.1)),
              components=mesh("Cube", STEEL_DARK))
    s.add("distillerBodyCaption", transform=pose((LEARN_X, 4.8, -1.3)),
          components=[label3d("Distillation column", 0.55, INK, fontStyle="Bold")])

    intake = s.add("crudeOilIntake", transform=pose((LEARN_X - 2.3, -4.2, 0)), components=[
        box_collider((1.9, 1.6, 2.0), center=(0, 0, 0))])
    s.add("FurnaceBox", parent=intake, transform=pose(scale=(1.7, 1.4, 1.8)), components=mesh("Cube", "#7C2D12"))
    s.add("Flame", parent=intake, transform=pose((0, -0.2, -0.92), scale=(0.9, 0.5, 0.02)), components=mesh("Cube", "#F97316"))
    s.add("FeedPipe", parent=intake, transform=pose((1.1, 0.3, 0), scale=(0.8, 0.3, 0.3)), components=mesh("Cube", INK))
    s.add("crudeOilIntakeCaption", transform=pose((LEARN_X - 2.3, -5.8, -1.2)),
          components=[label3d("Crude oil\nintake", 0.5, INK)])

    span = 7.6
    for name, caption, degrees, colour in OUTLETS:
        # Hotter products leave lower: the column cools towards its top.
        y = -4.3 + span * (1 - degrees / 400.0)
        o = s.add(name, transform=pose((LEARN_X + 2.35, y, 0)), components=[box_collider((2.4, 0.9, 1.2), center=(0.3, 0, 0))])
        s.add("Pipe", parent=o, transform=pose((-0.4, 0, 0), scale=(1.4, 0.25, 0.25)), components=mesh("Cube", INK))
        s.add("Drum", parent=o, transform=pose((0.8, 0, 0), scale=(0.8, 0.7, 0.8)), components=mesh("Cube", colour))
        s.add(name + "Caption", transform=pose((LEARN_X + 4.2, y, -0.5)),
              components=[label3d(caption, 0.5, INK, anchor="MiddleLeft", alignment="Left")])

    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Fractional distillation", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(nav, "LoadClass", MENU, component=LOADER)], colour=BLUE)
    label(s, c, "Hint", "Tap a part of the column to read about it.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -78], "size": [-40, 40]}, 22, MUTED)
    manager = s.add("LearnManager")
    info = panel(s, c, "InfoPanel", {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "position": [-10, 12],
                                     "size": [420, 380]}, active=False)
    body_text = s.add("InfoText", parent=info, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 30],
                                                     "size": [-40, -80]}, components=[text("", 21, INK, "UpperLeft")])
    button(s, "CloseButton", info, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "position": [0, 12],
                                    "size": [180, 52]}, "Close",
           [call(manager, "f_CloseButton", component=LEARNER)], colour=INK, size=24)
    start = panel(s, c, "StartPanel", fill(), colour="#1F2A44E0")
    box = panel(s, start, "StartBox", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (640, 400)))
    label(s, box, "StartTitle", "Fractional distillation", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                            "position": [0, -18], "size": [-40, 50]}, 32, INK)
    label(s, box, "StartText",
          "Petroleum, or crude oil, is a mixture of many fuels. In a refinery it is heated and led into a tall "
          "column, where each fuel condenses at its own height: the higher up, the cooler the column and the lower "
          "the boiling point.\nTap a part of the column to learn about it.",
          {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 10], "size": [-48, -160]}, 22, INK)
    button(s, "StartButton", box, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "position": [0, 22],
                                   "size": [220, 60]}, "Start",
           [call(manager, "f_HideStartPanel", component=LEARNER)], colour=GREEN, size=28)
    s.objects[manager - 1]["components"] = [{"type": LEARNER, "fields": {
        "Panel": ref(info), "StartPanel": ref(start), "infoText": ref(body_text, "Text")}}]
    s.write(LEARN + ".json")


def main():
    folder = fresh(CHAPTER_DIR)
    menu_scene(folder, MENU, 8, "Chemistry", CHAPTER,
               [("LearnButton", "The distillation column", LEARN), ("GameButton", "Refine crude oil", GAME)],
               "How crude oil is separated into fuels by their boiling points.")
    learn()
    game()
    manifest(CHAPTER_DIR, KEY, [MENU, LEARN, GAME])
    print("wrote the coal and petroleum chapter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
