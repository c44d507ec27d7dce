#!/usr/bin/env python3
"""Writes the motion and time chapter's scenes: the menu (twice: the name the physics menu opens and
the name the levels go back to), the learn drive, and the speed, time and distance levels in AR and
plain versions, with the manifest in build order.

Run from anywhere: python3 content/chapters/class7/motion_and_time/make_motion_and_time.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from scene_kit import (loading_screen, perspective_fit, AMBER, BRICK, INK, LEAF as GREEN, MUTED as GREY, ORANGE as ACCENT, PAPER,  # noqa: E402
                       ROYAL as BUTTON, SLATE, Scene, box_collider, button, call, camera, canvas, header_bar, image,
                       label3d, mesh, pose, ref, stretch, text, top_band, write_json)

SCENES = os.path.join(HERE, "scenes")
GAME_ID = "70105"
CHAPTER = "Motion and Time"
NAV = "Class7.loadscene"
UI = "Class7.UiManager"
TARGET = "motiontime"

# The track along x: the car starts on the left, the points lie short of, on and beyond the target;
# the road ends before the high point, which stands over the edge.
CAR_START = (-7.5, 0.45, 0)
SLOW_X, CORRECT_X, HIGH_X = -1.5, 3.0, 7.6
ROAD_END = 6.4

# level: (scene stem, title, component, slider field, chosen, range, task line)
LEVELS = {
    "Speed": ("Speed_MotionTime", "Find the speed", "Class7.CarControl", "speedSlider", "speed", (1, 9),
              "Set the speed that covers the distance in the time given, then press Go."),
    "Time": ("Time_MotionTime", "Find the time", "Class7.CarControl1", "timeSlider", "time", (1, 9),
             "Set the time the car needs to cover the distance at its speed, then press Go."),
    "Distance": ("Distance_MotionTime", "Find the distance", "Class7.CarControl2", "distanceSlider", "distance",
                 (1, 81), "Set the distance the car covers at its speed in the time given, then press Go."),
}
FORMULA = "Speed = Distance / Time"
LEARN_START = "Set the slider to Speed x Time before the car sets off."



# ---- menu ----

def menu(name):
    s = Scene(name, SCENES)
    camera(s, (0, 1, -10), sun=None, clear=False, fit=perspective_fit(8, (0, 1, -10), 10, 60))
    nav = s.add("Navigation", components=[{"type": NAV}])
    manager = s.add("MotionTimeMenu")
    c = s.add("ChapterCanvas", rect={}, components=[canvas(0)])
    s.add("Background", c, stretch(), [image(PAPER, raycast=False)])
    loading_screen(s, c)
    h = header_bar(s, c, CHAPTER, size=32, title_rect=stretch(170, 0, 170, 0))
    # home, the shell's way out of every chapter; the physics menu, the menu's own way back
    home = s.add("Home", components=[{"type": "Main_LoadScene"}])
    button(s, "BackButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [150, 56]},
           "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=BUTTON, size=24, inset=0)
    button(s, "PhysicsMenuButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0],
                                       "size": [150, 56]}, "Physics", [call(manager, "MainMenu", component=UI)],
           colour=GREEN, size=24, inset=0)

    t = s.add("ARToggle", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -110], "size": [260, 48]})
    box = s.add("Box", t, {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [40, 40]}, [image("#C9D3EA")])
    check = s.add("Checkmark", box, stretch(8, 8, 8, 8), [image(ACCENT, raycast=False)])
    s.add("Label", t, stretch(52, 0, 0, 0), [text("AR mode", 26, INK, "MiddleLeft")])
    s.objects[t - 1]["components"] = [
        image("#00000000"),
        {"type": "Toggle", "fields": {"isOn": True, "graphic": ref(check, "Image"), "targetGraphic": ref(box, "Image"),
                                      "onValueChanged": [call(manager, "ChangeMode", component=UI)]}}]
    s.objects[manager - 1]["components"] = [{"type": UI, "fields": {"ARmode": ref(t, "Toggle")}}]

    col = s.add("Buttons", c, {"anchor": [0.5, 0.5], "position": [0, -20], "size": [520, 420]})
    for i, (bname, caption, op) in enumerate([("SpeedButton", "Find the speed", "Speed"),
                                              ("TimeButton", "Find the time", "Time"),
                                              ("DistanceButton", "Find the distance", "Distance")]):
        button(s, bname, col, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -i * 105], "size": [520, 84]},
               caption, [call(manager, op, component=UI)], colour=BUTTON, size=28, inset=0)
    button(s, "LearnButton", col, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -330], "size": [520, 84]},
           "Learn", [call(nav, "loadlevels", "Learn_MotionTime_7", NAV)], colour=GREEN, size=28, inset=0)
    s.add("Note", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 24],
                      "size": [-40, 40]}, [text(FORMULA, 24, GREY)])
    s.write(name + ".json")


# ---- a level ----

def flag(s, name, parent, x, colour, caption, component):
    """A point on the track: a trigger across the road with a post and a banner."""
    p = s.add(name, parent, transform=pose((x, 0.45, 0)),
              components=[box_collider((0.6, 1.6, 2.4), trigger=True), {"type": component}])
    s.add("Stripe", p, transform=pose((0, -0.43, 0), scale=(0.5, 0.02, 2.0)), components=mesh("Cube", colour))
    s.add("Post", p, transform=pose((0, 0.75, 1.25), scale=(0.08, 2.4, 0.08)), components=mesh("Cube", INK))
    s.add("Banner", p, transform=pose((0.45, 1.6, 1.25), scale=(0.9, 0.55, 0.05)), components=mesh("Cube", colour))
    s.add("Caption", p, transform=pose((0, 2.35, 1.25)), components=[label3d(caption, 0.45, INK)])
    return p


def track(s, root):
    """The road, the ground beside it and the edge past its end; the car and the three points."""
    road_len = ROAD_END + 9.0
    s.add("Ground", root, transform=pose((ROAD_END / 2 - 4.5, -0.3, 1.5), scale=(road_len, 0.4, 6)),
          components=mesh("Cube", "#9CCB86"))
    s.add("Road", root, transform=pose((ROAD_END / 2 - 4.5, -0.05, 0), scale=(road_len, 0.1, 2.2)),
          components=mesh("Cube", "#4A5568"))
    for i in range(8):
        s.add("Dash", root, transform=pose((-8 + i * 1.9, 0.01, 0), scale=(0.8, 0.02, 0.12)),
              components=mesh("Cube", "#F4F6FB"))
    s.add("Cliff", root, transform=pose((ROAD_END + 0.05, -2.0, 1.5), scale=(0.1, 4.0, 6)),
          components=mesh("Cube", "#7A6A53"))
    car = s.add("Car", root, transform=pose(CAR_START), tag="Car",
                components=[box_collider((1.4, 0.7, 0.9)),
                            {"type": "Rigidbody", "fields": {"isKinematic": True, "mass": 1}}])
    s.add("Body", car, transform=pose(scale=(1.4, 0.4, 0.9)), components=mesh("Cube", ACCENT))
    s.add("Cabin", car, transform=pose((-0.1, 0.35, 0), scale=(0.7, 0.3, 0.8)), components=mesh("Cube", "#F7C6B4"))
    for i, (wx, wz) in enumerate([(-0.45, 0.47), (0.45, 0.47), (-0.45, -0.47), (0.45, -0.47)]):
        s.add("Wheel%d" % (i + 1), car, transform=pose((wx, -0.2, wz), (90, 0, 0), (0.36, 0.08, 0.36)),
              components=mesh("Cylinder", INK))
    slow = flag(s, "SlowPoint", root, SLOW_X, AMBER, "Short", "Class7.SlowPoint")
    correct = flag(s, "CorrectPoint", root, CORRECT_X, GREEN, "Target", "Class7.CorrectPoint")
    high = flag(s, "HighPoint", root, HIGH_X, BRICK, "Too far", "Class7.HighPoint")
    return car, slow, correct, high


def readouts(s, c):
    """The three quantities under the header, one row each."""
    panel = s.add("Quantities", c, top_band(150, top=92, left=16, right=16), [image("#FFFFFFE0", raycast=False)])
    out = {}
    for i, key in enumerate(["speed", "distance", "time"]):
        out[key] = s.add(key.capitalize() + "Text", panel,
                         {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -6 - i * 46],
                          "size": [-24, 44]}, [text("", 28, INK)])
    return out


def slider(s, name, parent, lo, hi):
    sl = s.add(name, parent, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [-100, 70],
                              "size": [-260, 40]}, [image("#DDE3EE")])
    fill_area = s.add("Fill Area", sl, stretch(10, 10, 10, 10))
    fill_ = s.add("Fill", fill_area, stretch(), [image(ACCENT, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [30, 14]},
                   [image(INK, raycast=False)])
    s.components(sl).append({"type": "Slider", "fields": {"minValue": lo, "maxValue": hi, "wholeNumbers": True,
                                                          "value": lo, "fillRect": ref(fill_),
                                                          "handleRect": ref(handle)}})
    return sl


def result_panel(s, c, name, title, colour, words):
    # over the quantities band, clear of the track
    p = s.add(name, c, top_band(150, top=92, left=16, right=16), [image("#FFFFFF")], active=False)
    s.add("Title", p, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -14],
                       "size": [-40, 50]}, [text(title, 34, colour)])
    s.add("Words", p, stretch(20, 14, 20, 70), [text(words, 24, INK)])
    return p


def switched_off(s, root):
    """An image target's content starts off: the target's handler switches it on when the print is found."""
    under = {root}
    for o in s.objects:
        if o.get("parent") in under:
            under.add(o["id"])
            for comp in o.get("components", []):
                if comp["type"] in ("MeshRenderer", "TextMesh", "BoxCollider"):
                    comp["enabled"] = False


def level_scene(kind, ar, learn=False):
    stem, title, comp, slider_field, chosen, (lo, hi), task = LEVELS[kind]
    name = "Learn_MotionTime_7" if learn else stem + ("" if ar else "Nonar")
    s = Scene(name, SCENES)
    cam_pos = (-0.6, 3.2, -17)
    camera(s, cam_pos, (8, 0, 0), fov=45, fit=perspective_fit(8, cam_pos, 21, 45), clear=False, ar=ar)
    nav = s.add("Navigation", components=[{"type": NAV}])
    if not learn:
        s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": GAME_ID,
                                                                                "chapterName": CHAPTER}}])
    ui = s.add("LevelResults")
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    h = header_bar(s, c, "Learn: speed and distance" if learn else title, size=28,
                   title_rect=stretch(170, 0, 170, 0))
    button(s, "MenuButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [150, 56]},
           "Menu", [call(nav, "loadlevels", "Menu_MotionTime_7", NAV)], colour=BUTTON, size=24, inset=0)
    button(s, "MainMenuButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0],
                                    "size": [150, 56]}, "Main Menu", [call(nav, "loadlevels", "PhysicsMainMenu", NAV)],
           colour=GREEN, size=22, inset=0)
    texts = readouts(s, c)
    root = None
    if ar:
        root = s.add("ImageTargetMotionTime", components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}},
            {"type": "DefaultTrackableEventHandler"}])
    car, slow, correct, high = track(s, root)
    if ar:
        switched_off(s, root)
    bottom = s.add("Controls", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0],
                                   "size": [0, 190]}, [image("#FFFFFFE0", raycast=False)])
    task_line = s.add("Task", bottom, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                       "position": [0, -6], "size": [-24, 64]},
                      [text(task, 22, GREY) if not learn else text(LEARN_START, 26, INK)])
    sl = slider(s, chosen.capitalize() + "Slider", bottom, lo, hi)
    s.add("Range", bottom, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [-100, 24],
                            "size": [-260, 40]}, [text("%d to %d: %s" % (lo, hi, FORMULA), 22, GREY)])
    fields = {"slowPoint": ref(slow), "correctPoint": ref(correct), "highPoint": ref(high),
              "speedDisplay": ref(texts["speed"], "Text"), "distanceDisplay": ref(texts["distance"], "Text"),
              "timeDisplay": ref(texts["time"], "Text"), slider_field: ref(sl, "Slider")}
    s.components(car).append({"type": comp, "fields": fields})
    if not learn:
        button(s, "GoButton", bottom, {"anchor": [1, 0], "pivot": [1, 0], "position": [-20, 30], "size": [200, 80]},
               "Go", [call(car, "Run", component=comp)], colour=GREEN, size=32, inset=0)
    if learn:
        # the learn drive shows no result: its manager has no result objects
        s.objects[ui - 1]["components"] = [{"type": UI}]
        lines = ["A car covers a distance in some time: Distance = Speed x Time.",
                 "The car sets off now and covers the distance on the slider.",
                 "Speed is the distance covered in one second: Speed = Distance / Time."]
        s.add("DistanceLearn", components=[{"type": "Class7.distancelearn", "fields": {
            "line1": lines[0], "line2": lines[1], "line3": lines[2], "itext": ref(task_line, "Text"),
            "_car": ref(car, comp), "textpanel": ref(bottom)}}])
    else:
        success = result_panel(s, c, "SuccessText", "Well done!", GREEN,
                               "The car stopped right on the target. A new one comes in a moment.")
        lose = result_panel(s, c, "LoseText", "Not quite", BRICK,
                            "The car missed the target. Check the formula; a new one comes in a moment.")
        s.objects[ui - 1]["components"] = [{"type": UI, "fields": {"successText": ref(success),
                                                                   "loseText": ref(lose)}}]
    s.write(name + ".json")
    return name


def manifest(names):
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "motion_and_time", "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in names],
        "resources": "resources"})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    menu("Menu_MotionTime")
    menu("Menu_MotionTime_7")
    names = ["Menu_MotionTime", "Menu_MotionTime_7", level_scene("Distance", False, learn=True)]
    for kind in ("Speed", "Time", "Distance"):
        names.append(level_scene(kind, True))
        names.append(level_scene(kind, False))
    manifest(names)
