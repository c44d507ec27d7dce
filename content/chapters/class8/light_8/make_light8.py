#!/usr/bin/env python3
"""Writes the grade 8 chapter "Light": the first scene (learn stage and the reflection ray game, with
a start-panel button to the mirror levels) and the three mirror levels in the x-y plane, in the
order of the chapter's manifest.

Run from anywhere: python3 content/chapters/class8/light_8/make_light8.py
"""

import os
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from reflection_game import CAMERA, game, game_canvas, learn_stage  # noqa: E402
from scene_kit import (INK, LEAF as GREEN, MUTED as GREY, ORANGE as ACCENT, Scene, button, call, camera,  # noqa: E402
                       camera_fit, header_bar, image, mesh, ref, stretch, text, write_json)

SCENES = os.path.join(HERE, "scenes")
FIRST = "Light8"
GAME_ID = "80102"
CHAPTER = "Light"

# Each level: the emitter, mirrors (position, starting angle about z), blocks (position, size),
# the target and the time limit. The working angles are in SOLUTIONS (the tests turn to them).
LEVELS = [
    {"emitter": (4.5, -2.5), "mirrors": [((-3.0, -2.5), 20)], "blocks": [], "target": (-3.0, 3.0), "time": 60},
    {"emitter": (4.5, -3.0), "mirrors": [((-3.5, -3.0), 10), ((-3.5, 3.0), 80)],
     "blocks": [((0.5, 0.0), (1.2, 3.0))], "target": (4.5, 3.0), "time": 90},
    {"emitter": (4.5, -3.2), "mirrors": [((-4.5, -3.2), 30), ((-4.5, 3.0), 60), ((1.0, 3.0), 100)],
     "blocks": [((-1.5, 0.0), (1.2, 2.5)), ((3.8, 0.8), (1.0, 1.6))], "target": (1.0, -0.6), "time": 120},
]
SOLUTIONS = [[45], [45, 315], [45, 315, 45]]


def game_scene():
    s = Scene(FIRST, SCENES)
    camera(s, CAMERA["position"], CAMERA["rotation"], fov=50, fit=camera_fit(8, 14), sun=(60, -30, 0))
    s.add("ResultPoster", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    c = game_canvas(s, None)
    header = header_bar(s, c, "Light: reflection", height=76, size=28, title_rect=stretch(170, 0, 200, 0))
    button(s, "HomeButton", header, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [150, 56]}, "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], inset=4)
    mirror = game(s, 8, c, None, [("MirrorLevelsButton", "Mirror levels",
                                   [call(home, "LoadClass", "Mirror_Level1", "Main_LoadScene")])], home)
    # the score sits in the header on this screen
    for o in s.objects:
        if o["name"] == "ScoreBar":
            o["parent"] = header
            o["rect"] = {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [180, 56]}
    learn_stage(s, 8, c, None, mirror)
    s.write(FIRST + ".json")


def level_name(k):
    return "Mirror_Level%d" % k


def mirror_level(k):
    spec = LEVELS[k - 1]
    s = Scene(level_name(k), SCENES)
    camera(s, [0, 0, -15], fov=50, fit=camera_fit(8, 11), sun=None, background="#14213D")
    s.add("Sun", transform={"rotation": [30, 20, 0]}, components=[{"type": "Light", "fields": {"type": "Directional"}}])
    s.add("ResultPoster", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    s.add("Board", transform={"position": [0, 0, 0.8], "scale": [12.5, 8.5, 0.2]}, components=mesh("Cube", "#1F2A44"))
    c = game_canvas(s, None)
    header = header_bar(s, c, "Mirror level %d" % k, height=70, size=26, title_rect=stretch(170, 0, 250, 0),
                        colour="#000000A0")
    timer = s.add("TimerText", header, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-16, 0], "size": [230, 56]},
                  [text("Timer : %d" % spec["time"], 26, "#FFC83D", "MiddleRight")])
    target_id_later = []

    def win_call(op, arg=None):
        c_ = call(0, op, arg, "Class8.win")
        target_id_later.append(c_)
        return [c_]

    button(s, "BackButton", header, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [150, 52]}, "Back", win_call("next", FIRST), inset=4)

    result = s.add("ResultPanel", c, {"anchor": [0.5, 0.5], "size": [520, 240]}, [image("#FFFFFFF5")], active=False)
    s.add("ResultText", result, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -24],
                                 "size": [-40, 70]}, [text("", 38, ACCENT)])
    last = k == len(LEVELS)
    button(s, "NextButton", result, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 28], "size": [280, 64]}, "Back to the game" if last else "Next level", win_call("next", FIRST if last else level_name(k + 1)), colour=GREEN, size=24, inset=4)

    tutorial = s.add("TutorialPanel", c, {"anchor": [0.5, 0.5], "size": [600, 280]}, [image("#FFFFFFF5")], active=False)
    s.add("TutorialText", tutorial, stretch(24, 90, 24, 20), [text(
        "Tap the torch or a mirror, then turn it with the slider. Guide the light to the red target before "
        "the time runs out.", 24, INK)])
    button(s, "StartButton", tutorial, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "size": [220, 60]}, "Start", win_call("hideTutorial"), colour=GREEN, size=24, inset=4)

    panel = s.add("SliderPanel", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 12],
                                     "size": [-60, 80]}, [image("#FFFFFFD0", raycast=False)])
    s.add("SliderLabel", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 30]},
          [text("Turn the selected piece", 20, GREY)])
    sl = s.add("AngleSlider", panel, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                      "size": [-60, 34]}, [image("#DDE3EE")])
    fill_area = s.add("Fill Area", sl, stretch(10, 10, 10, 10))
    fill = s.add("Fill", fill_area, stretch(), [image("#FFC83D", raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [30, 12]},
                   [image(INK, raycast=False)])
    selection = s.add("Selection")
    s.components(sl).append({"type": "Slider", "fields": {
        "minValue": 0, "maxValue": 359, "value": 0, "fillRect": ref(fill), "handleRect": ref(handle),
        "onValueChanged": [call(selection, "slidervalchange", component="Class8.sliderval")]}})
    s.objects[selection - 1]["components"] = [{"type": "Class8.sliderval", "fields": {"_slider": ref(sl, "Slider")}}]

    ex, ey = spec["emitter"]
    emitter = s.add("Emitter", transform={"position": [ex, ey, 0], "rotation": [0, 270, 0]},
                    components=[{"type": "BoxCollider", "fields": {"size": [0.6, 0.6, 0.9]}},
                                {"type": "Class8.ray", "fields": {"isfirst": True}}])
    s.add("Body", emitter, transform={"scale": [0.6, 0.6, 0.9]}, components=mesh("Cube", "#8A94A6"))
    s.add("Lens", emitter, transform={"position": [0, 0, 0.47], "rotation": [90, 0, 0], "scale": [0.45, 0.04, 0.45]},
          components=mesh("Cylinder", "#FFC83D"))
    for i, ((mx, my), angle) in enumerate(spec["mirrors"]):
        m = s.add("Mirror%d" % (i + 1), transform={"position": [mx, my, 0], "rotation": [0, 0, angle]},
                  components=[{"type": "BoxCollider", "fields": {"size": [0.2, 2.0, 1.0]}}, {"type": "Class8.ray"}])
        s.add("Glass", m, transform={"scale": [0.12, 2.0, 1.0]}, components=mesh("Cube", "#BFD7EA"))
        s.add("Back", m, transform={"position": [0.1, 0, 0], "scale": [0.08, 2.0, 1.0]}, components=mesh("Cube", "#5B6478"))
    for i, ((bx, by), (w, h)) in enumerate(spec["blocks"]):
        s.add("Block%d" % (i + 1), transform={"position": [bx, by, 0], "scale": [w, h, 1.0]},
              components=[{"type": "BoxCollider"}] + mesh("Cube", "#A0522D"))
    tx, ty = spec["target"]
    flare = s.add("Flare", transform={"position": [tx, ty, -0.6], "scale": [1.6, 1.6, 0.2]},
                  components=mesh("Sphere", "#FFF3B0", "Highlight"), active=False)
    target = s.add("Target", transform={"position": [tx, ty, 0]}, components=[
        {"type": "BoxCollider", "fields": {"size": [0.9, 0.9, 1.0]}},
        {"type": "Class8.win", "fields": {"lensflare": ref(flare), "_slider": ref(panel), "resultPanel": ref(result),
                                         "tutorialPanel": ref(tutorial), "timerText": ref(timer, "Text"),
                                         "timer": spec["time"]}}] + mesh("Sphere", "#E4572E"))
    for c_ in target_id_later:
        c_["target"]["ref"] = target
    s.add("Path", components=[{"type": "LineRenderer", "fields": {"startWidth": 0.08, "endWidth": 0.08,
                                                                "startColor": "#FFE066", "endColor": "#FFE066"}},
                              {"type": "Class8.raylist", "fields": {"_lines": ref(s.next_id, "LineRenderer"),
                                                                    "initpos": ref(emitter)}}])
    s.write(level_name(k) + ".json")


def manifest():
    scenes = [FIRST] + [level_name(k) for k in range(1, len(LEVELS) + 1)]
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "light_8", "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in scenes]})


def main():
    os.makedirs(SCENES, exist_ok=True)
    game_scene()
    for k in range(1, len(LEVELS) + 1):
        mirror_level(k)
    manifest()


if __name__ == "__main__":
    main()
