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
                       call, camera, camera_fit, canvas, header_bar, image, label3d, mesh, pose, ref, stretch, text,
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
    camera(s, CAMERA, (0, 0, 0), fov=50, fit=portrait_fit(CAMERA, 18.0))
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    nav = s.add("Navigation", components=[{"type": "Class9.loadscene"}])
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
        lab = s.add("Label", p, transform=pose((0.1, 0.02, -1.05)),
                    components=[label3d("0", 0.13, WHITE, anchor="MiddleRight", alignment="Right", fontSize=60)])
        s.add("Spring", p, transform=pose((0, 0.3, 0), None, (2.6, 0.3, 1.4)),
              components=mesh("Cube", "#FFFFFF") + [
                  {"type": "Animator", "enabled": False, "fields": {"controller": spring_controller()}}])
        s.add("Unit", p, transform=pose((0.2, 0.0, -1.05)),
              components=[label3d("m/s", 0.09, WHITE, anchor="MiddleLeft", alignment="Left", fontSize=60)])
        platforms.append(ref(p, "Class9.forcemovement"))
        labels.append(ref(lab, "TextMesh"))

    # the height to reach: a dashed line at the helicopter's floor with h beside it
    floor_y = s.add("FloorLevel", transform=pose((0, 0, 0)))
    upper = s.add("UpperPlatform", transform=pose((0, UPPER_Y, 0)))
    for i in range(12):
        s.add("Dash%d" % i, upper, transform=pose((-7.2 + i * 1.3, 0, 0.6), None, (0.8, 0.06, 0.06)),
              components=mesh("Cube", ORANGE))
    # below the line, clear of the helicopter's skids wherever it hovers
    s.add("HeightCaption", upper, transform=pose((-7.2, -0.55, 0.6)),
          components=[label3d("h (m) =", 0.11, ORANGE, anchor="MiddleLeft", alignment="Left", fontSize=60)])
    height = s.add("HeightText", upper, transform=pose((-4.9, -0.55, 0.6)),
                   components=[label3d("0", 0.13, ORANGE, anchor="MiddleLeft", alignment="Left", fontSize=60)])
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
    button(s, "BalloonButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0], "size": [170, 56]},
           "Balloon", [call(nav, "loadlevels", "Balloon_Hail", "Class9.loadscene")], colour=LEAF, size=24, inset=0)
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


def meter_slider(s, parent, name, rect, lo, hi, value, colour, handle=True, whole=False):
    """A UI slider from `lo` to `hi`; without a handle it only shows a value (a meter)."""
    sl = s.add(name, parent, rect, [image("#DDE3EE", raycast=handle)])
    area = s.add("Fill Area", sl, stretch(6, 6, 6, 6))
    fill = s.add("Fill", area, stretch(), [image(colour, raycast=False)])
    fields = {"minValue": lo, "maxValue": hi, "value": value, "fillRect": ref(fill), "wholeNumbers": whole,
              "interactable": handle}
    if handle:
        harea = s.add("Handle Slide Area", sl, stretch(6, 0, 6, 0))
        knob = s.add("Handle", harea, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [34, 14]},
                     [image(INK, raycast=False)])
        fields["handleRect"] = ref(knob)
    return sl, fields


def balloon_look(s, parent, name, colour, flame, active):
    """The envelope, its stripes and the burner's flame; the hotter the look, the bigger the flame."""
    look = s.add(name, parent, active=active)
    s.add("Envelope", look, transform=pose((0, 0, 0), None, (1.7, 2.0, 1.7)), components=mesh("Sphere", colour))
    s.add("Stripe", look, transform=pose((0, 0, -0.05), None, (0.5, 2.02, 1.72)), components=mesh("Sphere", WHITE))
    s.add("Flame", look, transform=pose((0, -1.15, 0), None, (0.25 * flame, 0.45 * flame, 0.25 * flame)),
          components=mesh("Sphere", "#FFB000"))
    return look


STORY = [
    "A hot-air balloon floats because the hot air inside it is lighter than the cold air around it: "
    "the air pushes it up with a buoyant force.",
    "Heat the air more and the balloon rises; let it cool and the balloon sinks. "
    "Use the level slider to climb or sink.",
    "A hailstorm is coming! Hailstones fall faster and faster under gravity. Dodge them, keep clear of the "
    "hills and hold the basket on the items to collect them.",
]
# Levels: the point the balloon flies to; the basket hangs 1.2 below it.
LEVELS = [("Low", 2.6, "#3B82F6", 0.6), ("Middle", 4.6, "#E0A100", 1.0), ("High", 7.0, "#D7263D", 1.4)]
ITEMS = [("Star", (-6.0, 4.6), "#F2C94C", "Sphere"), ("Parcel", (-2.5, 7.0), "#B7833F", "Cube"),
         ("Coin", (2.5, 2.6), "#E0A100", "Cylinder"), ("Kite", (6.0, 7.0), "#17A673", "Cube")]


def balloon_hail():
    s = Scene("Balloon_Hail", SCENES)
    cam = (0, 4.5, -17)
    camera(s, cam, (0, 0, 0), fov=50, fit=portrait_fit(cam, 22.5), background="#CFE6F7")
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    nav = s.add("Navigation", components=[{"type": "Class9.loadscene"}])
    home = s.add("Home", components=[{"type": "Main_LoadScene"}])

    # ground under the whole spawn area, and two hills
    s.add("Ground", transform=pose((0, -0.5, 0), None, (26, 1, 6)), components=mesh("Cube", "#7CB342", collider=box_collider()))
    for name, x in (("HillLeft", -8.5), ("HillRight", 8.5)):
        s.add(name, transform=pose((x, 0, 0), None, (4.5, 4.4, 3)), components=mesh("Sphere", "#558B2F") + [
            {"type": "SphereCollider", "fields": {"radius": 0.5}}, {"type": "Class9.hills"}])

    # the balloon: body, looks per level, basket with ropes
    balloon = s.add("Balloon", transform=pose((0, LEVELS[1][1], 0)), components=[
        {"type": "SphereCollider", "fields": {"radius": 0.9}},
        {"type": "Rigidbody", "fields": {"useGravity": False, "constraints": "FreezeRotation", "sleepThreshold": 0}}])
    looks = [balloon_look(s, balloon, "Look" + n, col, flame, False) for n, _, col, flame in LEVELS]
    basket = s.add("Basket", balloon, transform=pose((0, -1.6, 0), None, (0.7, 0.5, 0.7)),
                   components=mesh("Cube", "#8D6E63", collider=box_collider()))
    for i, x in enumerate((-0.3, 0.3)):
        s.add("Rope%d" % i, balloon, transform=pose((x, -1.2, 0), None, (0.03, 0.3, 0.03)), components=mesh("Cylinder", INK))
    points = [s.add("Point" + n, transform=pose((0, y, 0))) for n, y, _, _ in LEVELS]

    # hail: the template and the spawner above the play area
    stone = s.add("Hailstone", transform=pose((0, 20, 0), None, (0.4, 0.4, 0.4)), active=False,
                  components=mesh("Sphere", "#E3F2FD") + [{"type": "SphereCollider", "fields": {"radius": 0.5}},
                                                        {"type": "Rigidbody", "fields": {"useGravity": True}},
                                                        {"type": "Class9.Stonehales"}])

    # items and the collect effect
    effect = s.add("CollectEffect", transform=pose((0, 0, 0)), components=[{"type": "ParticleSystem", "fields": {
        "playOnAwake": False, "loop": False, "startColor": "#FFD54F", "startSize": 0.4, "startSpeed": 2.0,
        "startLifetime": 0.8, "emissionRate": 60, "spread": 1.0, "duration": 0.5}}])

    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    h = header_bar(s, c, "Balloon through hail", title_rect=stretch(200, 0, 200, 0))
    button(s, "HomeButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [170, 56]},
           "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=ROYAL, size=24, inset=0)
    button(s, "JumpGameButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0], "size": [170, 56]},
           "Jumps", [call(nav, "loadlevels", "Gravitation_AR", "Class9.loadscene")], colour=LEAF, size=24, inset=0)
    play_panel = s.add("PlayPanel", c, stretch())
    health = s.add("HealthText", play_panel, {"anchor": [0, 1], "pivot": [0, 1], "position": [24, -96], "size": [320, 48]},
                   [text("Health: ", 30, "#D7263D", "MiddleLeft")])
    hail_note = s.add("HailNotice", play_panel, {"anchor": [1, 1], "pivot": [1, 1], "position": [-24, -96], "size": [380, 48]},
                      [text("Hail! Dodge the stones.", 26, INK, "MiddleRight")], active=False)
    bar = {"anchor": [0, 0], "pivot": [0, 0], "size": [140, 84]}
    left = button(s, "LeftButton", play_panel, dict(bar, position=[24, 20]), "◀", [], colour=ROYAL, size=40, inset=0)
    right = button(s, "RightButton", play_panel, dict(bar, position=[180, 20]), "▶", [], colour=ROYAL, size=40, inset=0)
    level_box = s.add("LevelBox", play_panel, {"anchor": [1, 0], "pivot": [1, 0], "position": [-24, 20], "size": [360, 100]},
                      [image("#FFFFFFDD")])
    s.add("LevelCaption", level_box, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -4],
                                       "size": [-20, 34]}, [text("Level:  Low  ·  Middle  ·  High", 22, INK)])
    level, level_fields = meter_slider(s, level_box, "LevelSlider", {"anchor": [0.5, 0], "pivot": [0.5, 0],
                                       "position": [0, 14], "size": [320, 40]}, 0, 2, 1, "#E4572E")
    meter = s.add("MeterPanel", play_panel, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -150], "size": [420, 70]},
                  [image("#FFFFFFDD")], active=False)
    picture = s.add("MeterPicture", meter, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [50, 50]},
                    [image("#FFFFFF", raycast=False)])
    fillbar, fill_fields = meter_slider(s, meter, "MeterSlider", {"anchor": [0, 0.5], "pivot": [0, 0.5],
                                        "position": [74, 0], "size": [330, 34]}, 0, 10, 0, "#17A673", handle=False)
    s.components(fillbar).append({"type": "Slider", "fields": fill_fields})
    pictures = s.add("ItemPictures", c, stretch(), active=False)

    s.components(level).append({"type": "Slider", "fields": dict(level_fields, onValueChanged=[
        call(balloon, "movementobj", component="Class9.flying")])})
    for b, arg in ((left, 1), (right, -1)):
        s.components(b).append({"type": "EventTrigger", "fields": {"triggers": [
            {"eventID": "PointerDown", "callback": [call(balloon, "Inputaxis", arg, "Class9.flying")]},
            {"eventID": "PointerUp", "callback": [call(balloon, "Stop", component="Class9.flying")]}]}})

    lose = s.add("LosePanel", c, {"anchor": [0.5, 0.5], "size": [560, 280]}, [image("#FFFFFF")], active=False)
    s.add("LoseText", lose, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -24],
                             "size": [-40, 110]}, [text("The balloon is down! Hail or a hill brought it to the ground.", 28, "#D7263D")])
    button(s, "TryAgainButton", lose, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 30], "size": [260, 70]},
           "Try again", [call(nav, "loadlevels", "Balloon_Hail", "Class9.loadscene")], colour=ROYAL, size=28, inset=0)

    # the story: tutorial, then three boxes typed in turn
    story = s.add("Story")
    tut = s.add("TutorialPanel", c, {"anchor": [0.5, 0.5], "size": [640, 300]}, [image("#FFFFFF")])
    s.add("TutorialText", tut, stretch(30, 100, 30, 24), [text(
        "Fly the hot-air balloon through the hailstorm. ◀ and ▶ steer it, the level slider makes it climb or sink. "
        "Three hailstones bring it down.", 26, INK)])
    button(s, "OkButton", tut, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "size": [200, 64]}, "OK",
           [call(story, "ok", component="Class9.textanim")], colour=LEAF, size=28, inset=0)
    rows = []
    for i, line in enumerate(STORY):
        box = s.add("StoryBox%d" % (i + 1), c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 140],
                                                "size": [680, 160]}, [image("#FFFFFFEE")], active=False)
        t = s.add("StoryText", box, stretch(24, 16, 24, 16), [text("", 26, INK, "MiddleLeft")])
        rows.append({"dialogue": line, "itext": ref(t, "Text"), "box": ref(box)})
    s.objects[story - 1]["components"] = [{"type": "Class9.textanim", "fields": {"_dialog": rows, "tut": ref(tut)}}]

    s.add("HailSpawner", transform=pose((0, 10.5, 0)), components=[
        box_collider((18, 1, 0.4), trigger=True),
        {"type": "Class9.stones", "fields": {"hale": ref(stone), "noofhales": 3, "ballon": ref(balloon),
                                             "panels": ref(hail_note)}}])

    for name, (x, y), colour, kind in ITEMS:
        pic = s.add(name + "Picture", pictures, {"size": [50, 50]}, [image(colour, raycast=False)])
        item = s.add(name, transform=pose((x, y - 1.6, 0)), components=[box_collider((1.4, 1.2, 1.4), trigger=True),
                                                                         {"type": "Class9.collectables", "fields": {
                                                                             "decrement": 0.125, "img": ref(pic, "Image")}}])
        s.add("Model", item, transform=pose((0, 0, 0), (90, 0, 0) if kind == "Cylinder" else (0, 0, 45),
                                            (0.7, 0.12, 0.7) if kind == "Cylinder" else (0.6, 0.6, 0.6)),
              components=mesh(kind, colour))

    s.objects[balloon - 1]["components"].append({"type": "Class9.flying", "fields": {
        "rbody": ref(balloon, "Rigidbody"), "_slider": ref(level, "Slider"), "speedfactor": 2.5,
        "loosepanelview": ref(lose), "health": ref(health, "Text"), "panel": ref(play_panel),
        "_levels": [{"points": ref(p), "ballonstate": ref(lk)} for p, lk in zip(points, looks)]}})
    s.objects[basket - 1]["components"].append({"type": "Class9.basket", "fields": {
        "_slider": ref(fillbar, "Slider"), "_sprite": ref(picture, "Image"), "_particle": ref(effect, "ParticleSystem")}})
    s.write("Balloon_Hail.json")
    return ["Balloon_Hail"]


def main():
    os.makedirs(SCENES, exist_ok=True)
    names = game() + balloon_hail()
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "gravitation", "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in names]})
    return 0


if __name__ == "__main__":
    sys.exit(main())
