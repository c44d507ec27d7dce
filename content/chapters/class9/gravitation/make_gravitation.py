#!/usr/bin/env python3
"""Writes the gravitation chapter's scenes and manifest: the jump game, where a ball is rolled onto
the platform whose initial velocity takes it up to the helicopter.

Run from anywhere: python3 content/chapters/class9/gravitation/make_gravitation.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from scene_kit import (INK, MUTED, ORANGE, ROYAL, LEAF, SLATE, WHITE, Scene, box_collider, button,  # noqa: E402
                       call, camera, camera_fit, canvas, header_bar, label3d, mesh, pose, ref, stretch, text,
                       write_json)

SCENES = os.path.join(HERE, "scenes")
GAME_ID = "90102"
CHAPTER = "Gravitation"

CAMERA = (0, 3.6, -15)
# Platform centres along x; each is 3 wide, its top at y = 0.
PLATFORMS = [("PlatformA", -3.0, "#3B82F6"), ("PlatformB", 0.0, "#E0A100"), ("PlatformC", 3.0, "#17A673")]
START_X = -6.0
# End points of the rise above the ball, and the helicopter's cabin, riding with the ball's x.
LOWER_Y, CORRECT_Y, HIGHER_Y = 2.0, 4.6, 6.8
UPPER_Y = 4.0


def portrait_fit(position, width):
    """Pulls the camera back on a portrait screen so about `width` units across stay in view."""
    dist = sum(c * c for c in position) ** 0.5
    return camera_fit(8, round(max(0.0, width / 0.527 - dist), 2))


def spring_controller():
    """A platform's spring: squashed and let go once when the ball jumps off it."""
    return {"defaultState": "Bounce", "parameters": [], "states": [
        {"name": "Bounce", "duration": 0.5, "loop": False, "curves": [
            {"path": "", "property": "scale", "keys": [{"time": 0.0, "value": [2.6, 0.3, 1.4]},
                                                      {"time": 0.2, "value": [2.6, 0.08, 1.4]},
                                                      {"time": 0.5, "value": [2.6, 0.3, 1.4]}]}]}],
        "transitions": []}


def spin_controller():
    """The ball spins for joy once it is aboard."""
    return {"defaultState": "Spin", "parameters": [], "states": [
        {"name": "Spin", "duration": 1.0, "loop": True, "curves": [
            {"path": "", "property": "rotation", "keys": [{"time": 0.0, "value": [0, 0, 0]},
                                                         {"time": 0.5, "value": [0, 180, 0]},
                                                         {"time": 1.0, "value": [0, 360, 0]}]}]}],
        "transitions": []}


def helicopter_model(s, parent, name, colour, broken=False, active=True, with_ball=False):
    """A body, tail, rotor and skids; broken, the parts hang apart and dark."""
    root = s.add(name, parent, transform=pose((0, CORRECT_Y, 0)), active=active)
    tilt = 25 if broken else 0
    body = s.add("Body", root, transform=pose((0, 0, 0), (0, 0, tilt), (1.8, 1.1, 1.1)),
                 components=mesh("Sphere", colour))
    s.add("Window", root, transform=pose((0.45, 0.15, -0.45), (0, 0, tilt), (0.6, 0.45, 0.2)),
          components=mesh("Sphere", "#BFE3F2"))
    s.add("Tail", root, transform=pose((-1.5, 0.9 if broken else 0.15, 0), (0, 0, 40 if broken else 0),
                                       (1.6, 0.25, 0.25)), components=mesh("Cube", colour))
    s.add("TailRotor", root, transform=pose((-2.3, 1.5 if broken else 0.35, -0.15), (0, 0, 30), (0.08, 0.7, 0.08)),
          components=mesh("Cube", INK))
    s.add("Mast", root, transform=pose((0, 0.65, 0), (0, 0, tilt), (0.12, 0.3, 0.12)),
          components=mesh("Cylinder", INK))
    s.add("Rotor", root, transform=pose((0.6 if broken else 0, 0.85 if not broken else 0.2, 0),
                                        (0, 15, 60 if broken else 0), (3.6, 0.05, 0.25)),
          components=mesh("Cube", INK))
    for i, z in enumerate((-0.45, 0.45)):
        s.add("Skid%d" % i, root, transform=pose((0, -0.7, z), (0, 0, tilt + (20 if broken and i else 0)),
                                                  (1.8, 0.08, 0.08)), components=mesh("Cube", INK))
    if with_ball:
        s.add("Passenger", root, transform=pose((0.35, 0.1, -0.62), None, (0.55, 0.55, 0.55)),
              components=mesh("Sphere", ORANGE))
    del body
    return root


def game():
    s = Scene("Gravitation_AR", SCENES)
    camera(s, CAMERA, (0, 0, 0), fov=50, fit=portrait_fit(CAMERA, 17.0))
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    s.add("Navigation", components=[{"type": "Class9.loadscene"}])
    home = s.add("Home", components=[{"type": "Main_LoadScene"}])

    # the floor the ball rolls on: a start pad, the three platforms, an end pad and two walls
    s.add("StartPad", transform=pose((START_X, -0.3, 0), None, (3, 0.6, 2)),
          components=mesh("Cube", SLATE, collider=box_collider()))
    s.add("EndPad", transform=pose((6.0, -0.3, 0), None, (3, 0.6, 2)),
          components=mesh("Cube", SLATE, collider=box_collider()))
    for name, x in (("WallLeft", -7.75), ("WallRight", 7.75)):
        s.add(name, transform=pose((x, 0.6, 0), None, (0.5, 1.8, 2)),
              components=mesh("Cube", MUTED, collider=box_collider()))
    platforms = []
    labels = []
    for name, x, colour in PLATFORMS:
        p = s.add(name, transform=pose((x, -0.3, 0)), components=[
            box_collider((3, 0.6, 2)), {"type": "Class9.forcemovement"}])
        s.add("Slab", p, transform=pose(None, None, (2.96, 0.6, 2)), components=mesh("Cube", colour))
        lab = s.add("Label", p, transform=pose((0, 0.05, -1.05)),
                    components=[label3d("0", 0.09, WHITE, fontSize=60)])
        s.add("Spring", p, transform=pose((0, 0.3, 0), None, (2.6, 0.3, 1.4)),
              components=mesh("Cube", "#FFFFFF") + [
                  {"type": "Animator", "enabled": False, "fields": {"controller": spring_controller()}}])
        s.add("Unit", p, transform=pose((0, -0.9, -1.05)), components=[label3d("m/s", 0.07, INK, fontSize=60)])
        platforms.append(ref(p, "Class9.forcemovement"))
        labels.append(ref(lab, "TextMesh"))

    # the height to reach: a dashed line at the helicopter's floor with h beside it
    floor_y = s.add("FloorLevel", transform=pose((0, 0, 0)))
    upper = s.add("UpperPlatform", transform=pose((0, UPPER_Y, 0)))
    for i in range(12):
        s.add("Dash%d" % i, upper, transform=pose((-7.2 + i * 1.3, 0, 0.6), None, (0.8, 0.06, 0.06)),
              components=mesh("Cube", ORANGE))
    s.add("HeightCaption", upper, transform=pose((-6.9, 0.45, 0.6)),
          components=[label3d("h (m) =", 0.07, ORANGE, anchor="MiddleLeft", alignment="Left", fontSize=60)])
    height = s.add("HeightText", upper, transform=pose((-5.2, 0.45, 0.6)),
                   components=[label3d("0", 0.09, ORANGE, anchor="MiddleLeft", alignment="Left", fontSize=60)])
    s.add("HeightPlacer", components=[{"type": "Class9.platformheight", "fields": {
        "heightval": UPPER_Y, "platform": ref(floor_y), "upperplatform": ref(upper)}}])

    # the ball
    ball = s.add("Ball", transform=pose((START_X, 0.4, 0), None, (0.8, 0.8, 0.8)), components=mesh("Sphere", ORANGE) + [
        {"type": "SphereCollider", "fields": {"radius": 0.5}},
        {"type": "Rigidbody", "fields": {"useGravity": False, "constraints": "FreezePositionZ", "sleepThreshold": 0}},
        {"type": "Animator", "enabled": False, "fields": {"controller": spin_controller()}}])

    # what rides above the ball: the helicopter, its broken and boarded looks, the rise's end points
    magnet = s.add("Magnet", transform=pose((START_X, 0, 0)),
                   components=[{"type": "Class9.movemagnet", "fields": {"balls": ref(ball)}}])
    copter = s.add("Helicopter", magnet, transform=pose((0, CORRECT_Y, 0)),
                   components=[box_collider((1.6, 1.2, 1.6), trigger=True)])
    whole = helicopter_model(s, copter, "Model", "#D7263D")
    s.objects[whole - 1]["transform"] = pose((0, 0, 0))
    broken = helicopter_model(s, magnet, "BrokenCopter", "#6B6F7A", broken=True, active=False)
    boarded = helicopter_model(s, magnet, "PlayerCopter", "#D7263D", active=False, with_ball=True)
    point = s.add("Point", magnet, transform=pose((0, CORRECT_Y, 0)))
    correct = s.add("CorrectPos", magnet, transform=pose((0, CORRECT_Y, 0)))
    higher = s.add("HigherPos", magnet, transform=pose((0, HIGHER_Y, 0)))
    lower = s.add("LowerPos", magnet, transform=pose((0, LOWER_Y, 0)))
    s.components(copter).append({"type": "Class9.helicopter", "fields": {
        "brokencopter": ref(broken), "playecopter": ref(boarded), "point": ref(point)}})
    s.components(ball).append({"type": "Class9.ballmovement", "fields": {
        "gravity": 10, "speed": 3, "jumpspeed": 250, "rbody": ref(ball, "Rigidbody"),
        "correctpos": ref(correct), "higherpos": ref(higher), "lowerpos": ref(lower)}})
    s.add("Question", components=[{"type": "Class9.randomquestion", "fields": {
        "allval": platforms, "itext": labels, "heighttext": ref(height, "TextMesh")}}])

    # the screen: title, the task, the controls
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    h = header_bar(s, c, "Gravitation", title_rect=stretch(190, 0, 190, 0))
    button(s, "HomeButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [170, 56]},
           "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=ROYAL, size=24, inset=0)
    s.add("Task", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -90],
                      "size": [-40, 64]},
          [text("Which initial velocity v takes the ball up to the helicopter at height h? With g = 10 m/s², "
                "h = v² / 2g. Roll the ball onto that platform and press Jump.", 22, INK)])
    bar = {"anchor": [0, 0], "pivot": [0, 0], "size": [150, 84]}
    left = button(s, "LeftButton", c, dict(bar, position=[24, 20]), "◀", [], colour=ROYAL, size=40, inset=0)
    right = button(s, "RightButton", c, dict(bar, position=[190, 20]), "▶", [], colour=ROYAL, size=40, inset=0)
    for b, op in ((left, "movementnegative"), (right, "movementpositive")):
        s.components(b).append({"type": "EventTrigger", "fields": {"triggers": [
            {"eventID": "PointerDown", "callback": [call(ball, op, component="Class9.ballmovement")]},
            {"eventID": "PointerUp", "callback": [call(ball, "stopmovement", component="Class9.ballmovement")]}]}})
    button(s, "JumpButton", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-24, 20], "size": [220, 84]}, "Jump",
           [call(ball, "jump", component="Class9.ballmovement")], colour=LEAF, size=32, inset=0)
    s.write("Gravitation_AR.json")
    return ["Gravitation_AR"]


def main():
    os.makedirs(SCENES, exist_ok=True)
    names = game()
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "gravitation", "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in names]})
    return 0


if __name__ == "__main__":
    sys.exit(main())
