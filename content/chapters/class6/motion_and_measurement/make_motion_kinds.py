#!/usr/bin/env python3
"""Writes the motion and measurement chapter's scenes: the motion kinds game on its image target and
the learn scene that names the kind of any tapped model, with the manifest in build order.

Run from anywhere: python3 content/chapters/class6/motion_and_measurement/make_motion_kinds.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from scene_kit import (perspective_fit, AMBER, BRICK, INK, LEAF as GREEN, MUTED as GREY, ORANGE as ACCENT, ROYAL as BUTTON,  # noqa: E402
                       SLATE, TEAL, VIOLET, Scene, box_collider, button, call, camera, canvas, image, label3d, mesh,
                       pose, ref, stretch, switch_header, text, write_json)

SCENES = os.path.join(HERE, "scenes")
GAME = "MotionAndMeasurement"
LEARN = "MotionAndMeasurementLearn"
GAME_ID = "60101"
CHAPTER = "Motion and Measurement"
TARGET = "motionkinds"
KINDS = ["Linear", "Circular", "Periodic"]
QUESTIONS = ["Tap the object in linear motion", "Tap the object in circular motion",
             "Tap the object in periodic motion"]



def animator(states):
    """One looping state of transform curves: (path, property, keys of (time, value))."""
    duration = max(k[-1][0] for _, _, k in states)
    return {"type": "Animator", "fields": {"controller": {
        "defaultState": "Move", "parameters": [],
        "states": [{"name": "Move", "duration": duration, "loop": True, "curves": [
            {"path": path, "property": prop, "keys": [{"time": t, "value": list(v)} for t, v in keys]}
            for path, prop, keys in states]}]}}}


def swing_keys(axis, amplitude, period):
    def rot(a):
        return tuple(a if i == axis else 0 for i in range(3))
    return [(0, rot(amplitude)), (period / 2, rot(-amplitude)), (period, rot(amplitude))]


def spin_keys(axis, period):
    def rot(a):
        return tuple(a if i == axis else 0 for i in range(3))
    return [(0, rot(0)), (period / 2, rot(180)), (period, rot(360))]


def part(s, parent, name, shape, colour, position=(0, 0, 0), rotation=None, scale=(1, 1, 1), extra=()):
    return s.add(name, parent, transform=pose(position, rotation, scale), components=mesh(shape, colour) + list(extra))


def model(s, parent, name, kind, size, build, moving=None, trigger=False):
    """A tappable model: its collider and kind on the root, its look built by `build`."""
    comps = [box_collider(size, center=(0, size[1] / 2, 0), trigger=trigger),
             {"type": "Class6.ContainerMotion", "fields": {"name": name, "type": kind}}]
    root = s.add(name, parent, transform=pose((0, 0, 0)), components=comps)
    build(root)
    if moving:
        s.components(root).append(animator(moving))
    return root


# ---- the nine models, by kind ----

def car(s, p):
    def build(r):
        # the chassis drives to and fro along a straight line; the model itself stays where it was put
        chassis = s.add("Chassis", r, transform=pose((0, 0, 0)), components=[animator(
            [("", "position", [(0, (-1.2, 0, 0)), (1.5, (1.2, 0, 0)), (1.6, (-1.2, 0, 0))])])])
        part(s, chassis, "Body", "Cube", ACCENT, (0, 0.7, 0), scale=(3, 0.8, 1.5))
        part(s, chassis, "Cabin", "Cube", "#F7C6B4", (-0.2, 1.4, 0), scale=(1.6, 0.6, 1.3))
        for i, (x, z) in enumerate([(-1, 0.8), (1, 0.8), (-1, -0.8), (1, -0.8)]):
            part(s, chassis, "Wheel%d" % (i + 1), "Cylinder", INK, (x, 0.35, z), (90, 0, 0), (0.7, 0.12, 0.7))
    return model(s, p, "car", 0, (5.6, 2, 1.8), build)


def revolver(s, p):
    def build(r):
        # the bullet is the third child: the game fires it
        part(s, r, "Grip", "Cube", "#5A3E2B", (-0.9, 0.7, 0), (0, 0, -20), (0.5, 1.2, 0.4))
        part(s, r, "Barrel", "Cube", SLATE, (0.3, 1.35, 0), scale=(2.2, 0.4, 0.4))
        part(s, r, "Bullet", "Sphere", AMBER, (1.55, 1.35, 0), scale=(0.3, 0.3, 0.3),
             extra=[{"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}},
                    {"type": "Rigidbody", "fields": {"mass": 0.5, "useGravity": False}}])
    # a trigger, so the bullet inside it is not pushed out before it is fired
    return model(s, p, "revolver with bullet", 0, (3.0, 2.2, 1.0), build, trigger=True)


def rocket(s, p):
    def build(r):
        part(s, r, "Tube", "Cylinder", BRICK, (0, 1.2, 0), scale=(0.5, 1.0, 0.5))
        part(s, r, "Tip", "Sphere", AMBER, (0, 2.25, 0), scale=(0.5, 0.5, 0.5))
        part(s, r, "Stick", "Cylinder", "#8B5E3C", (0.35, 0.4, 0), scale=(0.06, 0.6, 0.06))
    root = model(s, p, "diwali rocket", 0, (1.0, 2.6, 1.0), build)
    s.components(root).append({"type": "Rigidbody", "fields": {"mass": 1, "constraints": "FreezePositionY"}})
    return root


def fan(s, p):
    def build(r):
        part(s, r, "Stand", "Cylinder", SLATE, (0, 0.8, 0), scale=(0.15, 0.8, 0.15))
        part(s, r, "Base", "Cylinder", INK, (0, 0.05, 0), scale=(1.0, 0.05, 1.0))
        rotor = s.add("Rotor", r, transform=pose((0, 1.9, -0.2)),
                      components=[animator([("", "rotation", spin_keys(2, 1.0))])])
        for i in range(3):
            blade = s.add("Arm%d" % (i + 1), rotor, transform=pose(rotation=(0, 0, i * 120)))
            part(s, blade, "Blade", "Cube", TEAL, (0, 0.75, 0), scale=(0.35, 1.4, 0.05))
        part(s, r, "Hub", "Sphere", INK, (0, 1.9, -0.25), scale=(0.35, 0.35, 0.35))
    return model(s, p, "fan", 1, (3.2, 3.4, 1.0), build)


def wheel(s, p):
    def build(r):
        w = s.add("Rim", r, transform=pose((0, 1.4, 0)), components=[animator([("", "rotation", spin_keys(2, 2.0))])])
        part(s, w, "Tyre", "Cylinder", INK, rotation=(90, 0, 0), scale=(2.6, 0.15, 2.6))
        part(s, w, "Disc", "Cylinder", SLATE, (0, 0, -0.1), (90, 0, 0), (1.9, 0.12, 1.9))
        for i in range(4):
            part(s, w, "Spoke%d" % (i + 1), "Cube", "#FFFFFF", (0, 0, -0.2), (0, 0, i * 45), (0.12, 1.9, 0.05))
    return model(s, p, "wheel", 1, (2.8, 2.8, 0.6), build)


def merry_go_round(s, p):
    def build(r):
        top = s.add("Turntable", r, transform=pose((0, 0.3, 0)),
                    components=[animator([("", "rotation", spin_keys(1, 3.0))])])
        part(s, top, "Deck", "Cylinder", VIOLET, scale=(3.0, 0.1, 3.0))
        part(s, top, "Pole", "Cylinder", SLATE, (0, 1.0, 0), scale=(0.12, 1.0, 0.12))
        part(s, top, "Roof", "Cylinder", ACCENT, (0, 2.0, 0), scale=(3.0, 0.08, 3.0))
        for i in range(4):
            a = math.radians(i * 90)
            part(s, top, "Seat%d" % (i + 1), "Cube", AMBER, (1.1 * math.cos(a), 0.45, 1.1 * math.sin(a)),
                 scale=(0.4, 0.4, 0.4))
    return model(s, p, "merry-go-round", 1, (3.2, 2.4, 3.2), build)


def pendulum(s, p):
    def build(r):
        part(s, r, "Frame", "Cube", "#8B5E3C", (0, 3.0, 0), scale=(2.0, 0.15, 0.3))
        part(s, r, "LeftLeg", "Cube", "#8B5E3C", (-0.95, 1.5, 0), scale=(0.15, 3.0, 0.3))
        part(s, r, "RightLeg", "Cube", "#8B5E3C", (0.95, 1.5, 0), scale=(0.15, 3.0, 0.3))
        arm = s.add("Arm", r, transform=pose((0, 2.95, 0)), components=[animator([("", "rotation", swing_keys(2, 30, 2.0))])])
        part(s, arm, "String", "Cube", INK, (0, -1.0, 0), scale=(0.04, 2.0, 0.04))
        part(s, arm, "Bob", "Sphere", AMBER, (0, -2.1, 0), scale=(0.5, 0.5, 0.5))
    return model(s, p, "pendulum", 2, (2.2, 3.2, 0.6), build)


def swing(s, p):
    def build(r):
        part(s, r, "Bar", "Cylinder", SLATE, (0, 3.0, 0), (0, 0, 90), (0.15, 1.3, 0.15))
        part(s, r, "LeftPost", "Cube", SLATE, (-1.2, 1.5, 0), scale=(0.15, 3.0, 0.15))
        part(s, r, "RightPost", "Cube", SLATE, (1.2, 1.5, 0), scale=(0.15, 3.0, 0.15))
        arm = s.add("Ropes", r, transform=pose((0, 2.95, 0)), components=[animator([("", "rotation", swing_keys(0, 25, 2.4))])])
        part(s, arm, "LeftRope", "Cube", INK, (-0.4, -1.1, 0), scale=(0.04, 2.2, 0.04))
        part(s, arm, "RightRope", "Cube", INK, (0.4, -1.1, 0), scale=(0.04, 2.2, 0.04))
        part(s, arm, "Seat", "Cube", GREEN, (0, -2.2, 0), scale=(1.0, 0.1, 0.45))
    return model(s, p, "swing", 2, (2.6, 3.2, 1.2), build)


def see_saw(s, p):
    def build(r):
        part(s, r, "Pivot", "Cube", SLATE, (0, 0.4, 0), scale=(0.4, 0.8, 0.4))
        beam = s.add("Beam", r, transform=pose((0, 0.85, 0)), components=[animator([("", "rotation", swing_keys(2, 15, 2.0))])])
        part(s, beam, "Plank", "Cube", ACCENT, scale=(3.4, 0.12, 0.45))
        part(s, beam, "LeftSeat", "Cube", BUTTON, (-1.5, 0.15, 0), scale=(0.4, 0.2, 0.45))
        part(s, beam, "RightSeat", "Cube", BUTTON, (1.5, 0.15, 0), scale=(0.4, 0.2, 0.45))
    return model(s, p, "see-saw", 2, (3.6, 1.8, 0.8), build)


MODELS = [[car, revolver, rocket], [fan, wheel, merry_go_round], [pendulum, swing, see_saw]]


def switched_off(s, root):
    """An image target's content starts off: the target's handler switches it on when the print is found."""
    under = {root}
    for o in s.objects:
        if o.get("parent") in under:
            under.add(o["id"])
            for comp in o.get("components", []):
                if comp["type"] in ("MeshRenderer", "TextMesh", "BoxCollider", "SphereCollider"):
                    comp["enabled"] = False


def panel(s, c, name, size, active, bottom=False):
    # the answer panel along the bottom, clear of the models, which stay tappable behind it
    rect = {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 60], "size": list(size)} if bottom else \
        {"anchor": [0.5, 0.5], "position": [0, -20], "size": list(size)}
    return s.add(name, c, rect, [image("#FFFFFFF2")], active=active)


# ---- the game ----

def game():
    s = Scene(GAME, SCENES)
    cam = (0, 5, -24)
    camera(s, cam, (8, 0, 0), fov=50, fit=perspective_fit(6, cam, 26, 50), clear=False, ar=True)
    s.add("Analytics", components=[{"type": "Class6.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    switch_header(s, c, 6, "Kinds of motion", LEARN, "Learn")
    band = s.add("QuestionBand", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                     "position": [0, -78], "size": [-32, 56]}, [image("#FFFFFFE0", raycast=False)])
    question = s.add("Question", band, stretch(16, 0, 170, 0), [text("", 28, INK, "MiddleLeft")])
    score = s.add("ScoreText", band, {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5],
                                      "position": [-12, 0], "size": [150, 0]}, [text("", 28, GREEN, "MiddleRight")])
    s.add("PrintHint", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 16],
                           "size": [-40, 40]}, [text("Point the camera at the motion kinds picture.", 22, GREY)])

    tut = panel(s, c, "TutorialPanel", (640, 330), True)
    s.add("TutorialTitle", tut, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -16],
                                 "size": [-40, 48]}, [text("Kinds of motion", 32, INK)])
    s.add("TutorialText", tut, stretch(24, 90, 24, 70), [text(
        "Linear: along a straight line. Circular: round a centre. Periodic: repeats itself again and again. "
        "Tap the object that moves the way the question asks.", 24, INK)])
    close = button(s, "TutorialClose", tut, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
                                             "size": [220, 60]}, "Start", [], colour=GREEN, size=26, inset=0)

    answer = panel(s, c, "SuccessPanel", (600, 96), False, bottom=True)
    # the answer text is the panel's first child
    s.add("AnswerText", answer, {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [-130, 0], "size": [-300, 0]},
          [text("", 34, INK)])
    cont = button(s, "ContinueButton", answer, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-16, 0],
                                                "size": [220, 64]}, "Continue", [], colour=BUTTON, size=26, inset=0)

    end = s.add("GameEndPanel", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -140], "size": [520, 150]},
                [image("#FFFFFFF2")], active=False)
    s.add("GameEndText", end, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -16],
                               "size": [-40, 50]}, [text("Game over", 34, BRICK)])
    nav = s.add("PlayAgainNavigator", components=[{"type": "Class6.loadscene"}])
    button(s, "PlayAgainButton", end, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [240, 60]},
           "Play again", [call(nav, "loadlevels", GAME, component="Class6.loadscene")], colour=GREEN, size=26, inset=0)

    root = s.add("ImageTargetMotionKinds", components=[
        {"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}}, {"type": "DefaultTrackableEventHandler"}])
    s.add("Ground", root, transform=pose((0, -0.1, 0), scale=(32, 0.2, 8)), components=mesh("Cube", "#9CCB86"))
    ctrl = s.add("Controller", root)
    marker = s.add("Position", ctrl, transform=pose((-10, 0, 0)))
    switched_off(s, root)
    # the models wait, switched off, out of the print's way; the game copies them onto it
    shelf = s.add("Models", transform=pose((0, -200, 0)))
    kinds = [[ref(build(s, shelf)) for build in row] for row in MODELS]
    for row in kinds:
        for r in row:
            s.objects[r["ref"] - 1]["active"] = False
    s.objects[ctrl - 1]["components"] = [{"type": "Class6.Controller", "fields": {
        "position": ref(marker), "questionHolder": ref(question, "Text"), "linear": kinds[0], "circular": kinds[1],
        "periodic": kinds[2], "question": QUESTIONS, "SuccessPanel": ref(answer), "tutorialPanel": ref(tut),
        "gameendpopup": ref(end), "Scoretxt": ref(score, "Text")}}]
    s.components(close)[1]["fields"]["onClick"] = [call(ctrl, "closeTutorial", component="Class6.Controller")]
    s.components(cont)[1]["fields"]["onClick"] = [call(ctrl, "continueLevel", component="Class6.Controller")]
    s.write(GAME + ".json")


# ---- the learn scene ----

def learn():
    s = Scene(LEARN, SCENES)
    # high and looking down, so each row stands clear above the one in front of it
    cam = (0, 18, -20)
    camera(s, cam, (32, 0, 0), fov=50, fit=perspective_fit(6, cam, 30, 50), clear=False)
    c = s.add("LearnCanvas", rect={}, components=[canvas(0)])
    switch_header(s, c, 6, "Kinds of motion", GAME, "Play")
    band = s.add("LearnBand", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -78],
                                  "size": [-32, 56]}, [image("#FFFFFFE0", raycast=False)])
    t = s.add("KindText", band, stretch(16, 0, 16, 0), [text("", 30, INK)])
    s.add("LearnHint", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 16],
                           "size": [-40, 40]}, [text("Tap any object to see how it moves.", 22, GREY)])
    s.add("Ground", transform=pose((0, -0.1, 6), scale=(32, 0.2, 20)), components=mesh("Cube", "#9CCB86"))
    names = [["car", "revolver", "diwali rocket"], ["fan", "wheel", "merry-go-round"], ["pendulum", "swing", "see-saw"]]
    for row, builds in enumerate(MODELS):
        for col, build in enumerate(builds):
            holder = s.add("%sSpot%d" % (KINDS[row], col + 1), transform=pose((-10 + col * 10, 0, row * 7)))
            build(s, holder)
            s.add("Name", holder, transform=pose((0, 0.5, -2.4), (32, 0, 0)),
                  components=[label3d(names[row][col], 0.8, INK)])
    s.add("MotionLearn", components=[{"type": "Class6.MotionMeasurementLearn", "fields": {"text": ref(t, "Text")}}])
    s.write(LEARN + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "motion_and_measurement", "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (GAME, LEARN)],
        "resources": "resources"})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    game()
    learn()
    manifest()
