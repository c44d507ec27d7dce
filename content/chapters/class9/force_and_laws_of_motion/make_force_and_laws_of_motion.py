#!/usr/bin/env python3
"""Writes the grade 9 chapter "Force and Laws of Motion": a menu, the momentum cars game in AR and
plain mode (two cars on a line along z meet; the student sets car 1's velocity so that both carry
the same momentum) and the learn scene, in the order of the chapter's manifest.

Run from anywhere: python3 content/chapters/class9/force_and_laws_of_motion/make_force_and_laws_of_motion.py
"""

import os
import shutil
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(HERE, "..", "..", "..", "scenes", "tools")
sys.path.insert(0, TOOLS)
from scene_kit import (AMBER, INK, LEAF as GREEN, MUTED as GREY, ORANGE, WHITE, Scene, button, call, camera,  # noqa: E402
                       camera_fit, canvas, header_bar, hide_target_content, image, label3d, mesh, ref, stretch,
                       switch_header, text, write_json)

SCENES = os.path.join(HERE, "scenes")
FIRST = "ForceAndLawsOfMotion"
AR = FIRST + "AR"
GAME = FIRST + "Game"
LEARN = FIRST + "Learn"
GAME_ID = "90103"
CHAPTER = "Force and Laws of Motion"
TARGET = "momentum_cars"
TARGET_SOURCE = os.path.join(HERE, "..", "kit_widgets", "targets", "stones.png")
RED = "#D9534F"
BLUE = "#2F6FDE"

STORY = ["Two cars race towards each other on one road. Car 2's mass and velocity are given.",
         "Momentum is mass x velocity. Set car 1's velocity so both cars carry the same momentum,",
         "then press Go: equal momenta stop both cars where they meet. Win 10 stages!"]
WIN = ["Well done! Equal momenta: the cars stop where they meet."]
WRONG = ["Not balanced! The car with less momentum is pushed back."]
LEARN_TEXT = ("Momentum is the product of mass and velocity: p = m x v. When two cars meet head on, the one "
              "with the larger momentum pushes the other back. A light car must go faster to carry the same "
              "momentum as a heavy one: 8 kg at 3 m/s balances 4 kg at 6 m/s.")

# Car 1 comes from -z, car 2 from +z; they meet near z = 0.
CAR1_Z, CAR2_Z, MEET = -6.0, 6.0, 0.9


def rect(anchor, pivot=None, position=(0, 0), size=(100, 40)):
    return {"anchor": list(anchor), "pivot": list(pivot or anchor), "position": list(position), "size": list(size)}


def label(s, parent, name, value, r, size=24, colour=INK, active=True):
    return s.add(name, parent, r, [text(value, size, colour)], active=active)


def car(s, parent, name, z, colour, caption):
    """A car facing the other along z: body, cabin, four wheels and its name above."""
    c = s.add(name, parent, transform={"position": [0, 0, z], "rotation": [0, 0 if z < 0 else 180, 0]})
    s.add(name + "Body", c, transform={"position": [0, 0.45, 0], "scale": [1.0, 0.5, 1.8]}, components=mesh("Cube", colour))
    s.add(name + "Cabin", c, transform={"position": [0, 0.9, -0.15], "scale": [0.85, 0.4, 0.9]},
          components=mesh("Cube", "#DDE8F5"))
    for i, (x, wz) in enumerate([(-0.5, 0.55), (0.5, 0.55), (-0.5, -0.55), (0.5, -0.55)]):
        s.add(name + "Wheel%d" % (i + 1), c, transform={"position": [x, 0.22, wz], "rotation": [0, 0, 90],
                                                        "scale": [0.44, 0.1, 0.44]}, components=mesh("Cylinder", INK))
    # rides with its car, facing the camera whichever way the car faces
    s.add(name + "Caption", c, transform={"position": [0, 1.8, 0], "rotation": [0, -90 if z < 0 else 90, 0]},
          components=[label3d(caption, 0.35, colour)])
    return c


def typewriter_panel(s, c, name, dialogues, colour, active=True):
    """A panel carrying a typewriter; one box per dialogue, each with its own text."""
    # Below the road, above the slider bar: the cars stay in sight while it types.
    p = s.add(name, c, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "position": [0, 116],
                        "size": [700, 150]}, active=active,
              components=[image("#00000000", raycast=False)])
    boxes = []
    for i, line in enumerate(dialogues):
        b = s.add(name + "Box%d" % (i + 1), p, stretch(), active=False, components=[image(colour, raycast=False)])
        t = s.add("Text", b, {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -30]},
                  components=[text("", 26, WHITE)])
        boxes.append({"dialogue": line, "itext": ref(t, "Text"), "box": ref(b)})
    s.components(p).append({"type": "Class9.ModelofAtom.c_textanim", "fields": {"dialogList": boxes}})
    return p


def slider(s, parent, name, r):
    sl = s.add(name, parent, r, [image("#DDE3EE")])
    fill_area = s.add("Fill Area", sl, stretch(10, 10, 10, 10))
    fill = s.add("Fill", fill_area, stretch(), [image(AMBER, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(14, 0, 14, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [30, 14]},
                   [image(INK, raycast=False)])
    s.components(sl).append({"type": "Slider", "fields": {"minValue": 1, "maxValue": 30, "value": 1,
                                                           "fillRect": ref(fill), "handleRect": ref(handle)}})
    return sl


def game_scene(name, plain):
    s = Scene(name, SCENES, keep_empty_components=True)
    camera(s, [14, 4.5, 0], [14, -90, 0], fov=50, fit=camera_fit(8, 12), sun=(45, -60, 0), ar=not plain)
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    root = None
    if not plain:
        root = s.add("ImageTargetMomentum", components=[{"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}},
                                                        {"type": "DefaultTrackableEventHandler"}])
    manager = s.add("gameManager", root, components=[])
    s.add("Road", manager, transform={"position": [0, -0.05, 0], "scale": [3, 0.1, 22]}, components=mesh("Cube", "#8C8C96"))
    s.add("MeetLine", manager, transform={"position": [0, 0.01, 0], "scale": [3.02, 0.1, 0.12]},
          components=mesh("Cube", WHITE))
    car1 = car(s, manager, "Car1", CAR1_Z, BLUE, "Car 1")
    car2 = car(s, manager, "Car2", CAR2_Z, RED, "Car 2")
    mark1 = s.add("finalPos1", manager, transform={"position": [0, 0, -MEET]})
    mark2 = s.add("finalPos2", manager, transform={"position": [0, 0, MEET]})

    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    switch_header(s, c, 9, "Momentum cars", FIRST, "Menu")
    panel = s.add("gamePanel", c, stretch(top=70))
    score = label(s, panel, "ScoreText", "Score: 0", rect((0.5, 1), (0.5, 1), (0, -8), (300, 44)), 28)
    left = s.add("Car1Info", panel, rect((0, 1), (0, 1), (12, -56), (300, 90)), [image("#FFFFFFD8", raycast=False)])
    m1 = label(s, left, "mass1Text", "mass = 1 kg", {"anchorMin": [0, 0.5], "anchorMax": [1, 1]}, 24, BLUE)
    v1 = label(s, left, "speed1Text", "velocity = 1 m/s", {"anchorMin": [0, 0], "anchorMax": [1, 0.5]}, 24, BLUE)
    right = s.add("Car2Info", panel, rect((1, 1), (1, 1), (-12, -56), (300, 90)), [image("#FFFFFFD8", raycast=False)])
    m2 = label(s, right, "mass2Text", "mass = 1 kg", {"anchorMin": [0, 0.5], "anchorMax": [1, 1]}, 24, RED)
    v2 = label(s, right, "speed2Text", "velocity = 1 m/s", {"anchorMin": [0, 0], "anchorMax": [1, 0.5]}, 24, RED)
    bar = s.add("SpeedBar", panel, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                    "size": [-40, 96]}, [image("#FFFFFFE0", raycast=False)])
    label(s, bar, "SpeedLabel", "Car 1 velocity", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                   "position": [0, -4], "size": [-20, 30]}, 22)
    sl = slider(s, bar, "SpeedSlider", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0],
                                        "position": [20, 12], "size": [-220, 40]})
    go = button(s, "GoButton", bar, {"anchor": [1, 0], "pivot": [1, 0], "position": [-20, 8], "size": [150, 50]}, "Go",
                [], colour=GREEN, size=26)

    over = s.add("GameoverPanel", c, stretch(top=70), [image("#000000B0")], active=False)
    # The score comes first among the panel's texts: the manager writes into the first it finds.
    label(s, over, "GameOverScore", "Score: 0", rect((0.5, 0.5), (0.5, 0.5), (0, 40), (600, 60)), 34, AMBER)
    label(s, over, "GameOverTitle", "Game Over", rect((0.5, 0.5), (0.5, 0.5), (0, 110), (600, 70)), 44, WHITE)
    nav = s.add("GameNavigator", components=[{"type": "Class9.loadscene"}])
    button(s, "PlayAgainButton", over, rect((0.5, 0.5), (0.5, 0.5), (0, -50), (260, 64)), "Play again",
           [call(nav, "loadlevels", name, component="Class9.loadscene")], colour=GREEN, size=26)

    story = typewriter_panel(s, c, "StoryPanel", STORY, INK)
    ui = s.add("GameUI", components=[])
    button(s, "SkipButton", story, rect((0.5, 0), (0.5, 1), (0, -12), (200, 56)), "Skip",
           [call(ui, "skipStartpanel", component="Class9.c_99_UI")], colour=AMBER, ink=INK, size=24)
    win = typewriter_panel(s, c, "WinPanel", WIN, GREEN, False)
    wrong = typewriter_panel(s, c, "WrongPanel", WRONG, RED, False)
    s.components(ui).append({"type": "Class9.c_99_UI", "fields": {
        "storyPanel": ref(story), "winPanel": ref(win), "wrongPanel": ref(wrong), "gameManager": ref(manager),
        "gamePanel": ref(panel), "isNormal": plain}})
    s.components(manager).append({"type": "Class9.c_99_manager2", "fields": {
        "carobj1": ref(car1), "carobj2": ref(car2), "finalPos1": ref(mark1), "finalPos2": ref(mark2),
        "SpeedSlider": ref(sl, "Slider"), "mass1Text": ref(m1, "Text"), "mass2Text": ref(m2, "Text"),
        "speed1Text": ref(v1, "Text"), "speed2Text": ref(v2, "Text"), "goButton": ref(go, "Button"),
        "GameoverPanel": ref(over), "scoretxt": ref(score, "Text")}})
    if not plain:
        hide_target_content(s.objects)
    s.write(name + ".json")


def menu_scene():
    s = Scene(FIRST, SCENES)
    camera(s, [0, 1, -10], [0, 0, 0], fov=60, fit=camera_fit(8, 0))
    c = s.add("MenuCanvas", rect={}, components=[canvas(0)])
    s.add("Background", c, stretch(), [image("#F4F1EA", raycast=False)])
    switch_header(s, c, 9, CHAPTER, LEARN, "Learn")
    nav = s.add("MenuNavigator", components=[{"type": "Class9.loadscene"}])
    label(s, c, "MenuTitle", "Momentum cars", rect((0.5, 1), (0.5, 1), (0, -120), (900, 70)), 44)
    label(s, c, "MenuNote", "Balance the momenta of two cars that meet head on.",
          rect((0.5, 1), (0.5, 1), (0, -185), (900, 50)), 24, GREY)
    for i, (bname, caption, scene) in enumerate([("PlayArButton", "Play in AR", AR), ("PlayButton", "Play", GAME),
                                                 ("LearnButton", "Learn", LEARN)]):
        button(s, bname, c, rect((0.5, 1), (0.5, 1), (0, -260 - i * 84), (400, 68)), caption,
               [call(nav, "loadlevels", scene, component="Class9.loadscene")], colour=WHITE, ink=INK, size=26)
    s.write(FIRST + ".json")


def learn_scene():
    s = Scene(LEARN, SCENES)
    camera(s, [14, 4.5, 0], [14, -90, 0], fov=50, fit=camera_fit(8, 10), sun=(45, -60, 0))
    s.add("Road", transform={"position": [0, -0.05, 0], "scale": [3, 0.1, 22]}, components=mesh("Cube", "#8C8C96"))
    crash = {"name": "Momentum", "defaultState": "Idle", "parameters": [{"name": "animate", "type": "Bool"}],
             "states": [{"name": "Idle", "duration": 1.0, "loop": True, "curves": []},
                        {"name": "Meet", "duration": 2.0, "loop": False, "curves": [
                            {"path": "Car1", "property": "position",
                             "keys": [{"time": 0, "value": [0, 0, CAR1_Z]}, {"time": 1, "value": [0, 0, -MEET]},
                                      {"time": 2, "value": [0, 0, -MEET - 3]}]},
                            {"path": "Car2", "property": "position",
                             "keys": [{"time": 0, "value": [0, 0, CAR2_Z]}, {"time": 1, "value": [0, 0, MEET]},
                                      {"time": 2, "value": [0, 0, MEET]}]}]}],
             "transitions": [{"from": "Idle", "to": "Meet", "conditions": [{"parameter": "animate", "mode": "If"}]}]}
    cars = s.add("LearnCars", components=[{"type": "Animator", "fields": {"controller": crash}}])
    car(s, cars, "Car1", CAR1_Z, BLUE, "light")
    car(s, cars, "Car2", CAR2_Z, RED, "heavy")

    c = s.add("LearnCanvas", rect={}, components=[canvas(0)])
    switch_header(s, c, 9, CHAPTER, GAME, "Play")
    panel = s.add("LearnPanel", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -80],
                                    "size": [-40, 150]}, [image("#FFFFFFE0", raycast=False)])
    s.add("LearnText", panel, stretch(16, 6, 16, 6), [text("", 22, INK)])
    nav = s.add("LearnNavigator", components=[{"type": "Class9.loadscene"}])
    nxt = button(s, "NextButton", c, rect((1, 0), (1, 0), (-20, 20), (200, 60)), "Next",
                 [call(nav, "loadlevels", FIRST, component="Class9.loadscene")], colour=GREEN, size=26, active=False)
    start = button(s, "StartButton", c, rect((0, 0), (0, 0), (20, 20), (200, 60)), "Start", [], colour=BLUE, size=26)
    s.components(panel).append({"type": "Class9.c_99_Learn", "fields": {
        "animObj": ref(cars), "NextButton": ref(nxt, "Button"), "disp": LEARN_TEXT}})
    s.components(start)[1]["fields"]["onClick"] = [call(panel, "f_Animate", component="Class9.c_99_Learn")]
    s.write(LEARN + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "force_and_laws_of_motion",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (FIRST, AR, GAME, LEARN)]})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    os.makedirs(os.path.join(HERE, "targets"), exist_ok=True)
    picture = os.path.join(HERE, "targets", TARGET + ".png")
    if not os.path.exists(picture):
        shutil.copyfile(TARGET_SOURCE, picture)
    menu_scene()
    game_scene(AR, False)
    game_scene(GAME, True)
    learn_scene()
    manifest()
