#!/usr/bin/env python3
"""Writes the grade 8 chapter "Friction": the runner game (ground tiles and obstacles come past a
runner at a speed the friction slider sets) and its learn scene (a turntable slowed by the same
kind of slider, with three texts), in the order of the chapter's manifest.

Run from anywhere: python3 content/chapters/class8/friction/make_friction.py
"""

import os
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (AMBER, INK, LEAF as GREEN, MUTED as GREY, ORANGE, WHITE, Scene, box_collider,  # noqa: E402
                       button, call, camera, camera_fit, canvas, image, mesh, ref, stretch, switch_header, text,
                       write_json)

SCENES = os.path.join(HERE, "scenes")
FIRST = "Friction"
LEARN = "FrictionLearn"
GAME_ID = "80104"
CHAPTER = "Friction"

GENERAL = ("Friction is nothing but a force exerted by a surface as an object moves across it. Friction force can "
           "cause objects in motion to come at rest, as they act in the opposite direction to its motion.")
# The ground tiles: a ring of TILES tiles, TILE long, from START back to END.
TILE = 4.0
TILES = 7
FIRST_TILE_X = -12.0
START_X = FIRST_TILE_X + TILE * (TILES - 1)
END_X = FIRST_TILE_X - TILE
# So far along +x that at full friction (1 unit a second) none reaches the runner in the minute.
ENEMY_X = 62.0
BASE_SPEED = 9.0


def slider(s, parent, name, rect, value, calls=None):
    sl = s.add(name, parent, rect, [image("#DDE3EE")])
    fill_area = s.add("Fill Area", sl, stretch(10, 10, 10, 10))
    fill = s.add("Fill", fill_area, stretch(), [image(AMBER, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [34, 14]},
                   [image(INK, raycast=False)])
    fields = {"minValue": 0, "maxValue": 1, "value": value, "fillRect": ref(fill), "handleRect": ref(handle)}
    if calls:
        fields["onValueChanged"] = calls
    s.components(sl).append({"type": "Slider", "fields": fields})
    return sl


def friction_bar(s, parent, value, calls=None):
    """The friction slider across the bottom, with its two ends named."""
    bar = s.add("FrictionBar", parent, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                        "size": [-40, 92]}, [image("#FFFFFFE0", raycast=False)])
    s.add("FrictionLabel", bar, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -4],
                                 "size": [-20, 30]}, [text("Friction", 22, INK)])
    s.add("LessFriction", bar, {"anchorMin": [0, 1], "anchorMax": [0.5, 1], "pivot": [0, 1], "position": [20, -4],
                                "size": [-20, 30]}, [text("less", 20, GREY, "MiddleLeft")])
    s.add("MoreFriction", bar, {"anchorMin": [0.5, 1], "anchorMax": [1, 1], "pivot": [1, 1], "position": [-20, -4],
                                "size": [-20, 30]}, [text("more", 20, GREY, "MiddleRight")])
    return slider(s, bar, "FrictionSlider", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                             "position": [0, 12], "size": [-60, 38]}, value, calls)


def obstacle(s, parent, name, kind, colour, size):
    o = s.add(name, parent, active=False, tag="enemy", transform={"position": [ENEMY_X, size / 2, 0]},
              components=[box_collider((size, size, size)), {"type": "Class8.EnemyMovement"}])
    s.add(name + "Body", o, transform={"scale": [size, size, size]}, components=mesh(kind, colour))
    # a spinning marker on top: the obstacle turns with the track
    spin = s.add(name + "Spin", o, transform={"position": [0, size / 2 + 0.08, 0]},
                 components=[{"type": "Class8.RotationScript"}])
    s.add(name + "Blade", spin, transform={"scale": [size * 0.9, 0.1, 0.16]}, components=mesh("Cube", INK))
    return o


def game_scene():
    s = Scene(FIRST, SCENES)
    camera(s, [3, 3.2, -15], [10, 0, 0], fov=50, fit=camera_fit(8, 12), sun=(40, -30, 0))
    s.add("ResultPoster", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    s.add("Road", transform={"position": [6, -0.3, 0], "scale": [60, 0.4, 4]}, components=mesh("Cube", "#8C7A66"))
    strips = s.add("Strips")
    for i in range(TILES):
        s.add("Strip%d" % (i + 1), strips, transform={"position": [FIRST_TILE_X + TILE * i, -0.08, 0],
                                                       "scale": [TILE * 0.5, 0.06, 4.02]},
              components=mesh("Cube", "#C9B79C") + [{"type": "Class8.StripsMovement",
                                                      "fields": {"startX": START_X, "endX": END_X}}])

    runner = s.add("Runner", transform={"position": [0, 0, 0]},
                   components=[box_collider((1, 2, 1), center=(0, 1, 0), trigger=True),
                               {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}])
    s.add("RunnerBody", runner, transform={"position": [0, 0.75, 0], "scale": [0.7, 0.75, 0.7]},
          components=mesh("Capsule", "#2F6FDE"))
    s.add("RunnerHead", runner, transform={"position": [0, 1.75, 0], "scale": [0.5, 0.5, 0.5]},
          components=mesh("Sphere", "#F2C69B"))

    enemies = s.add("Enemies")
    templates = [obstacle(s, enemies, "Crate", "Cube", ORANGE, 1.0), obstacle(s, enemies, "Boulder", "Sphere", GREY, 1.2)]

    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    bar = switch_header(s, c, 8, "Friction runner", LEARN, "Learn")
    # the clock under the header, clear of the title at any screen shape
    clock = s.add("TimerBox", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -78], "size": [220, 44]},
                  [image(INK, raycast=False)])
    timer = s.add("TimerText", clock, stretch(), [text("60", 26, "#FFE066", "MiddleCenter")])
    s.add("Hint", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 108], "size": [-40, 56]},
          [text("Set the friction so that no obstacle reaches the runner for 60 s", 20, INK)])
    sl = friction_bar(s, c, 0.5)

    over = s.add("GameOverPanel", c, stretch(top=70), [image("#000000A8")], active=False)
    s.add("GameOverText", over, {"anchor": [0.5, 0.5], "position": [0, 60], "size": [640, 90]},
          [text("Game Over", 44, WHITE)])
    track = s.add("Track")
    button(s, "TryAgainButton", over, {"anchor": [0.5, 0.5], "position": [0, -40], "size": [240, 64]}, "Try again",
           [call(track, "Restart", component="Class8.PathMovement")], colour=GREEN, size=26, inset=4)
    s.objects[track - 1]["components"] = [{"type": "Class8.PathMovement", "fields": {
        "speed": BASE_SPEED, "slider": ref(sl, "Slider"), "_Parent": ref(enemies), "GameOver": ref(over),
        "Enemy": [ref(t) for t in templates]}}]
    s.components(runner).append({"type": "Class8.ColorChange", "fields": {"timerText": ref(timer, "Text")}})
    s.write(FIRST + ".json")


def learn_scene():
    s = Scene(LEARN, SCENES)
    camera(s, [0, 7.5, -6.5], [50, 0, 0], fov=50, fit=camera_fit(8, 6), sun=(50, -30, 0))
    s.add("Floor", transform={"position": [0, -0.3, 0], "scale": [9, 0.2, 6]}, components=mesh("Cube", "#DCE3F0"))
    table = s.add("Turntable", transform={"position": [0, 0, 0]})
    s.add("Disc", table, transform={"scale": [3.4, 0.12, 3.4]}, components=mesh("Cylinder", "#F4F6FB"))
    for i, colour in enumerate([ORANGE, "#2F6FDE"]):
        s.add("Spoke%d" % (i + 1), table, transform={"position": [0, 0.14, 0], "rotation": [0, 90 * i, 0],
                                                     "scale": [3.2, 0.06, 0.3]}, components=mesh("Cube", colour))
    s.add("Hub", table, transform={"position": [0, 0.2, 0], "scale": [0.5, 0.1, 0.5]}, components=mesh("Cylinder", INK))

    c = s.add("LearnCanvas", rect={}, components=[canvas(0)])
    switch_header(s, c, 8, "Friction", FIRST, "Play")
    panel = s.add("LearnPanel", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -80],
                                    "size": [-40, 120]}, [image("#FFFFFFE0", raycast=False)])
    info = s.add("LearnText", panel, stretch(16, 6, 16, 6), [text(GENERAL, 20, INK)])
    learn = s.add("FrictionLearn")
    sl = friction_bar(s, c, 0.5, [call(learn, "SpeedController", component="Class8.frictionLearn")])
    s.objects[learn - 1]["components"] = [{"type": "Class8.frictionLearn", "fields": {
        "speed": 6, "slider": ref(sl, "Slider"), "player": ref(table), "text": ref(info, "Text")}}]
    s.write(LEARN + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "friction",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (FIRST, LEARN)]})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    game_scene()
    learn_scene()
    manifest()
