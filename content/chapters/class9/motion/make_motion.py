#!/usr/bin/env python3
"""Writes the grade 9 chapter "Motion": the rocket speed game (a goal speed; distances on a bar of
blocks and times in slots; the right pair launches the rocket through the diamonds) inside the
grade 9 mini-game frame, with its start, win and lose panels.

Run from anywhere: python3 content/chapters/class9/motion/make_motion.py
"""

import os
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (AMBER, CRIMSON, INK, LEAF, MUTED, NAVY, ORANGE, SLATE, TEAL, WHITE, Scene,  # noqa: E402
                       box_collider, button, call, camera, camera_fit, canvas, header_bar, image, label3d, mesh,
                       pose, ref, text, write_json)

SCENES = os.path.join(HERE, "scenes")
FIRST = "Motion"
UI_TYPE = "Class9.GRM.UI"

# The rocket stands at the origin; its success flight goes straight up through the column of diamonds
# and comes back down well left of the others; the second failure veers right into one diamond.
COLUMN = [(0.0, 1.1), (0.0, 1.9), (0.0, 2.7), (0.0, 3.5)]
SIDE = [(-2.2, 1.4), (-2.2, 2.8), (2.2, 1.4), (2.2, 2.8)]
DIAMONDS = COLUMN + SIDE
BLOCK_W = 1.5
BAR_Y = -1.5
BLOCKS = 4
HEAD_Y = -2.0
SLOT_Y = -3.25
SLOTS = [-2.0, 0.0, 2.0]
HAMMER_Y = -4.05
HAMMER_REST = (3.5, SLOT_Y)

DIALOGUES = ["The rocket must fly at the goal speed shown at the top.",
             "Speed = distance / time: hold on the bar to pick a distance, tap a slot to pick a time.",
             "A right launch collects diamonds, and ten of them win. A wrong one costs one health point."]


def key(t, v):
    return {"time": t, "value": list(v)}


def rocket_controller():
    def state(name, duration, position=None, rotation=None, flame=None):
        curves = []
        if position:
            curves.append({"path": "Rocket", "property": "position", "keys": [key(t, v) for t, v in position]})
        if rotation:
            curves.append({"path": "Rocket", "property": "rotation", "keys": [key(t, v) for t, v in rotation]})
        if flame:
            curves.append({"path": "Rocket/Flame", "property": "scale", "keys": [key(t, v) for t, v in flame]})
        return {"name": name, "duration": duration, "loop": False, "curves": curves}

    home = (0, 0, 0)
    big, small = (0.3, 0.6, 0.3), (0.15, 0.15, 0.15)
    states = [
        state("Ready", 1.0, [(0, home)], [(0, (0, 0, 0))], [(0, small)]),
        # rises a little, wobbles and sinks back on the pad
        state("Fail0", 1.6, [(0, home), (0.5, (0, 0.25, 0)), (1.3, (0, 0.25, 0)), (1.6, home)],
              [(0, (0, 0, 0)), (0.6, (0, 0, 25)), (0.9, (0, 0, -25)), (1.2, (0, 0, 15)), (1.6, (0, 0, 0))],
              [(0, big), (0.5, small)]),
        # veers right into the lower right diamond, falls and slides back along the ground
        state("Fail1", 1.8, [(0, home), (0.8, (2.2, 1.4, 0)), (1.3, (3.2, 0, 0)), (1.8, home)],
              [(0, (0, 0, 0)), (0.8, (0, 0, -50)), (1.3, (0, 0, -90)), (1.8, (0, 0, 0))], [(0, big), (0.8, small)]),
        # straight up through the column, back down on the far left, home
        state("Success", 1.9, [(0, home), (0.9, (0, 6.5, 0)), (1.1, (-3.8, 6.5, 0)), (1.6, (-3.8, 0, 0)),
                               (1.9, home)], [(0, (0, 0, 0))], [(0, big), (1.6, big), (1.9, small)]),
        state("Reset", 2.0, [(0, home)], [(0, (0, 0, 0))], [(0, small), (1.0, (0.25, 0.3, 0.25)), (2.0, small)]),
    ]
    transitions = [{"anyState": True, "to": name, "conditions": [
        {"parameter": "Status", "mode": "Equals", "threshold": status}]}
        for name, status in (("Fail0", 0), ("Fail1", 1), ("Success", 2), ("Reset", 5), ("Ready", 6))]
    return {"name": "Rocket", "defaultState": "Ready",
            "parameters": [{"name": "Status", "type": "Int", "defaultInt": 6}, {"name": "Back", "type": "Bool"}],
            "states": states, "transitions": transitions}


def rocket(s):
    rig = s.add("RocketRig", components=[{"type": "Animator", "fields": {"controller": rocket_controller()}}])
    r = s.add("Rocket", rig, components=[box_collider((0.4, 0.9, 0.4)),
                                         {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                                         {"type": "Class9.GRM.Enums", "fields": {"TypeOfObject": "Rocket"}}])
    s.add("RocketBody", r, transform=pose((0, -0.05, 0), scale=(0.36, 0.3, 0.36)), components=mesh("Cylinder", WHITE))
    s.add("RocketNose", r, transform=pose((0, 0.3, 0), scale=(0.36, 0.36, 0.36)), components=mesh("Sphere", CRIMSON))
    s.add("RocketWindow", r, transform=pose((0, 0.02, -0.17), scale=(0.14, 0.14, 0.04)), components=mesh("Sphere", TEAL))
    for name, x in (("FinLeft", -0.24), ("FinRight", 0.24)):
        s.add(name, r, transform=pose((x, -0.3, 0), scale=(0.14, 0.3, 0.1)), components=mesh("Cube", CRIMSON))
    s.add("Flame", r, transform=pose((0, -0.5, 0), scale=(0.15, 0.15, 0.15)), components=mesh("Sphere", AMBER))
    s.add("LaunchPad", transform=pose((0, -0.6, 0), scale=(1.6, 0.2, 1.0)), components=mesh("Cube", SLATE))
    return rig, r


def diamond_parts(s, o):
    s.add("Gem", o, transform=pose(rotation=(0, 0, 45), scale=(0.34, 0.34, 0.2)), components=mesh("Cube", "#38BDF8"))


def caption(s, name, value, position, size=0.3):
    return s.add(name, transform=pose(position), components=[label3d(value, size, MUTED)])


def bar(s):
    caption(s, "DistanceCaption", "Distance (km): hold on the bar", (0, BAR_Y + 0.62, 0))
    blocks, texts, heads = [], [], []
    left = -BLOCK_W * BLOCKS / 2
    for k in range(BLOCKS):
        x = left + BLOCK_W * (k + 0.5)
        b = s.add("Block%d" % (k + 1), transform=pose((x, BAR_Y, 0), scale=(BLOCK_W - 0.06, 0.6, 0.5)),
                  components=mesh("Cube", WHITE, collider=box_collider(),
                                  extra=[{"type": "Class9.GRM.Slideblock", "fields": {"ThisIndex": k + 1}}]))
        blocks.append(b)
        texts.append(s.add("Distance%d" % (k + 1), transform=pose((x, BAR_Y, -0.3)),
                           components=[label3d("0", 0.42, INK, fontStyle="Bold")]))
    for k in range(BLOCKS + 1):
        heads.append(s.add("HeadPos%d" % k, transform=pose((left + BLOCK_W * k, HEAD_Y, -0.3))))
    head = s.add("SliderHead", transform=pose((left, HEAD_Y, -0.3)))
    s.add("HeadMark", head, transform=pose(rotation=(0, 0, 45), scale=(0.26, 0.26, 0.1)), components=mesh("Cube", NAVY))
    s.add("HeadStem", head, transform=pose((0, 0.2, 0), scale=(0.06, 0.4, 0.06)), components=mesh("Cube", NAVY))
    graph = s.add("DistanceBar", components=[{"type": "Class9.GRM.SliderGraphRep", "fields": {
        "SlideBlocks": [ref(b, "MeshRenderer") for b in blocks], "SliderHead": ref(head),
        "Pos": [ref(h) for h in heads]}}])
    return graph, texts


def slots(s):
    caption(s, "TimeCaption", "Time (h): tap a slot", (0, SLOT_Y + 0.65, 0))
    texts, spots = [], []
    for j, x in enumerate(SLOTS):
        s.add("TimeSlot%d" % (j + 1), transform=pose((x, SLOT_Y, 0), scale=(1.6, 0.7, 0.5)),
              components=mesh("Cube", "#FDE68A", collider=box_collider(),
                              extra=[{"type": "Class9.GRM.TimeSelect", "fields": {"IndexThis": j + 1}}]))
        texts.append(s.add("Time%d" % (j + 1), transform=pose((x, SLOT_Y, -0.3)),
                           components=[label3d("0", 0.42, INK, fontStyle="Bold")]))
        spots.append(s.add("HammerPos%d" % (j + 1), transform=pose((x, HAMMER_Y, -0.3))))
    hammer = s.add("Hammer", transform=pose((HAMMER_REST[0], HAMMER_REST[1], -0.3)),
                   components=[{"type": "Class9.GRM.Hammer", "fields": {"Pos": [ref(p) for p in spots]}}])
    s.add("HammerHead", hammer, transform=pose((0, 0.08, 0), scale=(0.7, 0.26, 0.26)), components=mesh("Cube", INK))
    s.add("HammerHandle", hammer, transform=pose((0.22, -0.24, 0), rotation=(0, 0, 20), scale=(0.1, 0.5, 0.1)),
          components=mesh("Cube", "#A0522D"))
    return texts


def ui_canvas(s, manager, frame):
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    to_menu = [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")]
    h = header_bar(s, c, "Motion: rocket speed", height=70, size=26,
                   title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [80, 0], "size": [-180, 0]})
    button(s, "HomeButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [140, 50]},
           "Subjects", to_menu, colour="#3B82F6", size=22)
    band = s.add("StatsBand", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -70],
                                  "size": [0, 64]}, [image("#FFFFFFE8", raycast=False)])
    values = {}
    for i, (name, cap, value) in enumerate((("Target", "Goal speed", ""), ("Health", "Health", "3"),
                                            ("Diamond", "Diamonds", "0"))):
        cell = {"anchorMin": [i / 3.0, 0], "anchorMax": [(i + 1) / 3.0, 1], "size": [0, 0]}
        box = s.add(name + "Cell", band, cell)
        s.add(name + "Caption", box, {"anchorMin": [0, 0.55], "anchorMax": [1, 1], "size": [0, 0]},
              [text(cap, 18, MUTED)])
        values[name] = s.add(name + "Text", box, {"anchorMin": [0, 0], "anchorMax": [1, 0.6], "size": [0, 0]},
                             [text(value, 26, INK)])
    button(s, "LaunchButton", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-20, 20], "size": [200, 70]},
           "Launch", [call(manager, "Launch", component="Class9.GRM.QuestionSet")], colour=ORANGE, size=28)
    s.add("Hint", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [-120, 20],
                      "size": [-280, 70]},
          [text("distance / time = goal speed: pick both, then launch", 18, MUTED, "MiddleLeft")])

    def end_panel(name, title, colour, again):
        p = s.add(name, c, {"anchor": [0.5, 0.5], "position": [0, 0], "size": [520, 280]}, [image(colour)],
                  active=False)
        s.add(name + "Title", p, {"anchor": [0.5, 0.5], "position": [0, 70], "size": [480, 70]},
              [text(title, 36, WHITE)])
        button(s, name + "Retry", p, {"anchor": [0.5, 0.5], "position": [-115, -60], "size": [200, 64]}, again,
               [call(frame, "Retry", component=UI_TYPE)], colour=INK, size=24)
        button(s, name + "Menu", p, {"anchor": [0.5, 0.5], "position": [115, -60], "size": [200, 64]}, "Subjects",
               to_menu, colour=INK, size=24)
        return p

    win = end_panel("WinPanel", "You win! Ten diamonds", LEAF, "Play again")
    lose = end_panel("LosePanel", "Game over: no health left", CRIMSON, "Try again")
    start = s.add("StartPanel", c, {"anchor": [0.5, 0.5], "position": [0, -10], "size": [640, 440]}, [image(WHITE)])
    s.add("StartBand", start, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 8]},
          [image(NAVY, raycast=False)])
    s.add("StartTitle", start, {"anchor": [0.5, 0.5], "position": [0, 170], "size": [600, 50]},
          [text("The rocket's speed", 30, INK)])
    box_a = s.add("StoryA", start, {"anchor": [0.5, 0.5], "position": [0, 80], "size": [600, 100]},
                  [text("", 22, NAVY)])
    box_b = s.add("StoryB", start, {"anchor": [0.5, 0.5], "position": [0, -30], "size": [600, 100]},
                  [text("", 22, "#7C5CD6")])
    button(s, "StartButton", start, {"anchor": [0.5, 0.5], "position": [0, -160], "size": [200, 64]}, "Start",
           [call(frame, "Continue", component=UI_TYPE)], colour=LEAF, size=26)
    s.objects[frame - 1]["components"] = [{"type": UI_TYPE, "fields": {
        "Dialogues": DIALOGUES, "Box": [ref(box_a, "Text"), ref(box_b, "Text")], "TimeBetweenDialogues": 1.5,
        "DialogueSpeed": 40, "StartPanel": ref(start), "WinPanel": ref(win), "LosePanel": ref(lose)}}]
    return values


def game_scene():
    s = Scene(FIRST, SCENES)
    # Centred a little above the origin, so the top diamond clears the counters.
    camera(s, (0, 0.4, -10), fov=60, fit=camera_fit(8, 4))
    rig, _ = rocket(s)
    graph, distances = bar(s)
    times = slots(s)
    template = s.add("DiamondTemplate", active=False, components=[
        {"type": "SphereCollider", "fields": {"radius": 0.25, "isTrigger": True}}, {"type": "Class9.GRM.Diamond"}])
    diamond_parts(s, template)
    manager = s.add("GameManager")
    marks = []
    for i, (x, y) in enumerate(DIAMONDS):
        marks.append(s.add("DiamondPos%d" % (i + 1), transform=pose((x, y, 0))))
        d = s.add("Diamond%d" % (i + 1), manager, transform=pose((x, y, 0)), components=[
            {"type": "SphereCollider", "fields": {"radius": 0.25, "isTrigger": True}}, {"type": "Class9.GRM.Diamond"}])
        diamond_parts(s, d)
    s.add("SpeedCalculator", components=[{"type": "Class9.GRM.SpeedCAl"}])
    frame = s.add("GameUI")
    values = ui_canvas(s, manager, frame)
    s.objects[manager - 1]["components"] = [{"type": "Class9.GRM.QuestionSet", "fields": {
        "Distances": [ref(t, "TextMesh") for t in distances], "Times": [ref(t, "TextMesh") for t in times],
        "_UI": ref(frame, UI_TYPE), "Target": ref(values["Target"], "Text"),
        "DiamondText": ref(values["Diamond"], "Text"), "HealthText": ref(values["Health"], "Text"),
        "Diamond": ref(template), "RocketAnimator": ref(rig, "Animator"), "Diamondpos": [ref(m) for m in marks]}}]
    s.write(FIRST + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "motion", "scenes": [{"name": FIRST, "path": "scenes/%s.json" % FIRST}]})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    game_scene()
    manifest()
