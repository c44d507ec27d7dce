#!/usr/bin/env python3
"""Writes the grade 8 chapter "Force and Pressure": the push game (three lanes between two ends, red
blocks coming down on their own, white blocks sent up by the lane buttons) and its learn scene (a
slider sets the white block's speed against a green block), in the order of the chapter's manifest.

Run from anywhere: python3 content/chapters/class8/force_and_pressure/make_force_and_pressure.py
"""

import os
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (INK, LEAF as GREEN, WHITE, Scene, button, call, camera,  # noqa: E402
                       camera_fit, canvas, image, label3d, mesh, box_collider, ref, stretch, switch_header,
                       text, write_json)

SCENES = os.path.join(HERE, "scenes")
FIRST = "ForceAndPressure"
LEARN = "ForceAndPressureLearn"
GAME_ID = "80101"
CHAPTER = "Force and Pressure"

LANE_X = [-3.0, 0.0, 3.0]
RED_Y = 4.8
WHITE_Y = -4.8
END_Y = 6.0
BUTTON_Y = -7.2
RED_INK = "#C0392B"
WHITE_BLOCK = "#F4F6FB"
# (name, mass, speed, size): a light fast block and a heavy slow one per side.
WHITES = [("WhiteLight", 1.0, 3.0, 1.0), ("WhiteHeavy", 4.0, 1.0, 1.3)]
REDS = [("RedLight", 1.0, 2.5, 1.0), ("RedHeavy", 3.0, 1.0, 1.3)]
# No gravity, rotation frozen (the lane's movers freeze x and z too: scene data holds one flag).
LANE_BODY = "FreezeRotation"


def pusher(s, name, tag, colour, ink, mass, speed, size, direction):
    o = s.add(name, active=False, tag=tag, transform={"position": [0, 0, 0], "scale": [size, size, size]},
              components=mesh("Cube", colour, collider=box_collider()) + [
                  {"type": "Rigidbody", "fields": {"mass": mass, "useGravity": False, "constraints": LANE_BODY,
                                                   "sleepThreshold": 0}},
                  {"type": "Class8.Movement", "fields": {"yDirection": direction, "speed": speed}}])
    # the block's mass on its face, so the student sees which one pushes harder
    s.add(name + "Mass", o, transform={"position": [0, 0, -0.51], "scale": [1 / size, 1 / size, 1 / size]},
          components=[label3d("%g kg" % mass, 0.45, ink)])
    return o


def game_scene():
    s = Scene(FIRST, SCENES)
    camera(s, [0, 0.3, -19], fov=50, fit=camera_fit(8, 1), sun=(40, -20, 0))
    s.add("ResultPoster", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])

    # the lanes and their two ends
    s.add("Board", transform={"position": [0, -0.6, 0.8], "scale": [9.6, 14.6, 0.2]}, components=mesh("Cube", "#DCE3F0"))
    for i, x in enumerate(LANE_X):
        s.add("Lane%d" % (i + 1), transform={"position": [x, 0, 0.6], "scale": [1.6, 12.0, 0.1]},
              components=mesh("Cube", "#AEB9CF"))
    for name, y, colour in [("upper destroyer", END_Y, "#E8B4AE"), ("lower destroyer", -END_Y, "#B8C7E6")]:
        s.add(name, transform={"position": [0, y, 0], "scale": [9.0, 0.6, 1.6]},
              components=mesh("Cube", colour, collider=box_collider(trigger=True)) + [{"type": "Class8.Destroyer"}])

    entrances = {"White": [], "Red": []}
    for side, y in [("White", WHITE_Y), ("Red", RED_Y)]:
        for i, x in enumerate(LANE_X):
            entrances[side].append(s.add("%sEntrance%d" % (side, i + 1), transform={"position": [x, y, 0]},
                                         components=[box_collider((1.5, 1.5, 1.5), trigger=True),
                                                     {"type": "Class8.PositionHolder"}]))
    # the lane buttons below the lanes: a tap sends a white block up that lane
    for i, x in enumerate(LANE_X):
        b = s.add("Cube%d" % (i + 1), transform={"position": [x, BUTTON_Y, 0], "scale": [2.4, 1.1, 1]},
                  components=mesh("Cube", GREEN, collider=box_collider()))
        s.add("Cube%dText" % (i + 1), b, transform={"position": [0, 0, -0.55], "scale": [1 / 2.4, 1 / 1.1, 1]},
              components=[label3d("Push", 0.5, WHITE)])

    whites = [pusher(s, n, "White", WHITE_BLOCK, INK, m, v, z, 1) for n, m, v, z in WHITES]
    reds = [pusher(s, n, "Red", RED_INK, WHITE, m, v, z, -1) for n, m, v, z in REDS]
    white_box = s.add("WhiteContainer")
    red_box = s.add("RedContainer")

    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    bar = switch_header(s, c, 8, "Push the red blocks back!", LEARN, "Learn")
    scores = s.add("ScoreBar", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -74],
                                   "size": [-20, 44]}, [])
    # white's count on the left, the clock in the middle, red's on the right
    for side, left, right, fill_colour, ink in [("White", 0, 0.4, "#FFFFFFD8", INK), ("Red", 0.6, 1, "#C0392BE0", WHITE)]:
        s.add(side + "Label", scores, {"anchorMin": [left, 0], "anchorMax": [right, 1], "size": [-10, 0]},
              [image(fill_colour, raycast=False)])
        s.add(side + "Name", scores, {"anchorMin": [left, 0], "anchorMax": [right, 1], "size": [-30, 0]},
              [text(side, 24, ink, "MiddleLeft")])
    white_score = s.add("WhiteScore", scores, {"anchorMin": [0, 0], "anchorMax": [0.4, 1], "size": [-30, 0]},
                        [text("0", 24, INK, "MiddleRight")])
    red_score = s.add("RedScore", scores, {"anchorMin": [0.6, 0], "anchorMax": [1, 1], "size": [-30, 0]},
                      [text("0", 24, WHITE, "MiddleRight")])
    s.add("TimerBox", scores, {"anchorMin": [0.4, 0], "anchorMax": [0.6, 1], "size": [-10, 0]},
          [image(INK, raycast=False)])
    timer = s.add("TimerText", scores, {"anchorMin": [0.4, 0], "anchorMax": [0.6, 1], "size": [-10, 0]},
                  [text("60", 26, "#FFE066", "MiddleCenter")])

    result = s.add("ResultPanel", c, stretch(top=70), [image("#000000A8")], active=False)
    s.add("ResultText", result, {"anchor": [0.5, 0.5], "position": [0, 70], "size": [640, 90]},
          [text("", 44, WHITE)])
    s.add("ResultNote", result, {"anchor": [0.5, 0.5], "position": [0, 10], "size": [640, 40]},
          [text("A red block pushed back to the top is a point for white.", 20, "#FFE066")])
    game = s.add("ForceController")
    button(s, "TryAgainButton", result, {"anchor": [0.5, 0.5], "position": [0, -60], "size": [240, 64]}, "Try again",
           [call(game, "Restart", component="Class8.ForceController")], colour=GREEN, size=26, inset=4)

    s.objects[game - 1]["components"] = [{"type": "Class8.ForceController", "fields": {
        "whiteObject": [ref(w) for w in whites], "RedObject": [ref(r) for r in reds],
        "whitePosition": [ref(e) for e in entrances["White"]], "RedPosition": [ref(e) for e in entrances["Red"]],
        "WhiteContainer": ref(white_box), "RedContainer": ref(red_box), "Name": ["Cube1", "Cube2", "Cube3"],
        "whiteText": ref(white_score, "Text"), "redText": ref(red_score, "Text"), "ResultPanel": ref(result),
        "timerText": ref(timer, "Text")}}]
    s.write(FIRST + ".json")


def learn_scene():
    s = Scene(LEARN, SCENES)
    camera(s, [0, 0.4, -16], fov=50, fit=camera_fit(8, 1), sun=(40, -20, 0))
    s.add("Board", transform={"position": [0, 0, 0.8], "scale": [3.2, 11.6, 0.2]}, components=mesh("Cube", "#DCE3F0"))
    for name, y in [("TopStop", 5.4), ("BottomStop", -5.4)]:
        s.add(name, transform={"position": [0, y, 0], "scale": [3.2, 0.4, 1.6]},
              components=mesh("Cube", "#8A94A6", collider=box_collider()))
    bodies = []
    for name, y, colour, ink in [("WhiteBody", -3.0, WHITE_BLOCK, INK), ("GreenBody", 3.0, GREEN, WHITE)]:
        o = s.add(name, transform={"position": [0, y, 0], "scale": [1, 1, 1]},
                  components=mesh("Cube", colour, collider=box_collider()) + [
                      {"type": "Rigidbody", "fields": {"mass": 1, "useGravity": False, "constraints": LANE_BODY,
                                                       "sleepThreshold": 0}}])
        s.add(name + "Mass", o, transform={"position": [0, 0, -0.51]}, components=[label3d("1 kg", 0.45, ink)])
        bodies.append(o)

    c = s.add("LearnCanvas", rect={}, components=[canvas(0)])
    switch_header(s, c, 8, "Force: a push or a pull", FIRST, "Play")
    panel = s.add("LearnPanel", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                    "size": [-40, 170]}, [image("#FFFFFFE0", raycast=False)])
    s.add("LearnText", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -6],
                               "size": [-30, 96]},
          [text("The green block always pushes down at the same speed. Drag the slider to push the white block "
                "up faster: the block with more momentum (mass x speed) pushes the other one back.", 20, INK)])
    sl = s.add("SpeedSlider", panel, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 16],
                                      "size": [-80, 36]}, [image("#DDE3EE")])
    fill_area = s.add("Fill Area", sl, stretch(10, 10, 10, 10))
    fill = s.add("Fill", fill_area, stretch(), [image("#FFC83D", raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [30, 12]},
                   [image(INK, raycast=False)])
    s.components(sl).append({"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 0.2,
                                                           "fillRect": ref(fill), "handleRect": ref(handle)}})
    s.add("LearnScript", components=[{"type": "Class8.LearnScript", "fields": {
        "slider": ref(sl, "Slider"), "speed": 2, "whiteRB": ref(bodies[0], "Rigidbody"),
        "GreenRB": ref(bodies[1], "Rigidbody")}}])
    s.write(LEARN + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "force_and_pressure",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (FIRST, LEARN)]})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    game_scene()
    learn_scene()
    manifest()
