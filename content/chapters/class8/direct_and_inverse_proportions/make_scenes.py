#!/usr/bin/env python3
"""Writes the grade 8 chapter "Direct and Inverse Proportions": a menu and the ships game in an AR
scene and a plain one.

Run from anywhere: python3 content/chapters/class8/direct_and_inverse_proportions/make_scenes.py
manifest.json opens the menu first; each game version is a scene of its own, so its restart (a
reload by name) restarts that version. The question rows are computed here from their quantities,
and each answer is checked to be a whole number of ships from 1 to 10 (at most 10 ships sail).
The camera looks straight down: world x runs across the screen and world z up it. The harbour's
twelve slots start at the manager (3 per column 12 apart in z, columns 8 apart in x); the ships
wander a walled sea to its right. targets/ holds the AR version's image target.
"""

import functools
import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE, CRIMSON, GREEN, INK, SLATE, TEAL, WHITE, Scene,  # noqa: E402
                       box_collider, call, camera, camera_fit, canvas, header_bar, image, label3d, mesh, pose, ref,
                       stretch, text)

SCENES = os.path.join(HERE, "scenes")
TARGETS = os.path.join(HERE, "targets")
MENU = "DirectAndInverseProportions"
AR_SCENE = MENU + "AR"
PLAIN_SCENE = MENU + "Plain"
CHAPTER = "Direct and Inverse Proportions"
GAME_ID = "80423"
MANAGER = "Class8.InverseManager"
SHIP = "Class8.ShipController"
LEARN = "Class8.InverseLearn"
NAV = "Class8.loadscene"
TARGET = "direct_and_inverse_proportions"

# The harbour's first slot; the others follow from it.
HARBOUR = (-30.0, 0.0, -12.0)
# The sea's walls: inner edges at x 1 and 37, z -15 and 15.
SEA_X = (1.0, 37.0)
SEA_Z = (-15.0, 15.0)
WALL = 2.0
SHIP_PLACES = [(8, 0, -8), (19, 0, -8), (30, 0, -8), (8, 0, 8), (19, 0, 8), (30, 0, 8), (19, 0, 0)]
SPEED = 5.0

WATER = "#7FB8E6"
QUAY = "#C9D3EA"
SLOT = "#F4F6FB"
HULL = "#C0392B"

button = functools.partial(scene_kit.button, colour=BLUE, size=24, inset=0)


def direct(text, a, b, c):
    """a of one quantity go with b of the other: c of the first go with c * b / a."""
    return text, c * b / a


def inverse(text, a, b, c):
    """a of one quantity with b of the other: c of the first with a * b / c."""
    return text, a * b / c


QUESTIONS = [
    direct("3 pens cost Rs 15. How many pens can you buy for Rs 25?", 15, 3, 25),
    direct("2 boats carry 10 people. How many boats carry 35 people?", 10, 2, 35),
    direct("A car uses 4 litres of fuel for 60 km. How many litres does it use for 90 km?", 60, 4, 90),
    direct("5 kg of rice cost Rs 200. How many kg of rice cost Rs 360?", 200, 5, 360),
    direct("A ship sails 40 km in 2 hours. How many hours does it take for 140 km at that speed?", 40, 2, 140),
    inverse("4 workers build a wall in 6 days. How many workers build it in 3 days?", 4, 6, 3),
    inverse("3 pumps empty a tank in 8 hours. How many pumps empty it in 4 hours?", 3, 8, 4),
    inverse("10 sailors have food for 6 days. For how many days does it feed 20 sailors?", 10, 6, 20),
    inverse("A cargo fills 5 ships carrying 8 tonnes each. How many ships carrying 4 tonnes each does it "
            "fill?", 5, 8, 4),
    inverse("A ship at 20 km/h takes 6 hours for a trip. How many hours does it take at 30 km/h?", 20, 6, 30),
    inverse("4 taps fill a tank in 3 hours. How many hours do 6 such taps take?", 4, 3, 6),
    inverse("6 workers paint a boat in 1 day. How many days do 3 workers take?", 6, 1, 3),
    direct("4 oranges cost Rs 20. How many oranges can you buy for Rs 5?", 20, 4, 5),
]


def question_rows():
    rows = []
    for question, answer in QUESTIONS:
        if answer != int(answer) or not 1 <= answer <= 10:
            raise SystemExit("question %r: answer %s is not a whole number of ships from 1 to 10" % (question,
                                                                                                     answer))
        rows.append({"question": question, "answer": int(answer)})
    return rows


def target_picture():
    scene_kit.block_print(os.path.join(TARGETS, TARGET + ".png"), (31, 60, 136), (27, 154, 170))


def navigation(s):
    return s.add("Navigation", components=[{"type": NAV}, {"type": "Main_LoadScene"}])


def header(s, c, nav, title, back_to, back_text):
    h = header_bar(s, c, title, height=66, size=28,
                   title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-340, 0]})
    op, comp = ("LoadClass", "Main_LoadScene") if back_to == "MainHomeMenu" else ("loadlevels", NAV)
    button(s, "MenuButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [150, 50]},
           back_text, [call(nav, op, back_to, component=comp)], size=22)


def view(s):
    """Straight down on harbour and sea; portrait screens widen it to keep both across."""
    camera(s, (-3.5, 60, 3), rotation=(90, 0, 0), orthographic=True, size=26,
           fit=camera_fit(6, ortho_dist=50.5), sun=(60, -30, 0))


def menu():
    s = Scene(MENU, SCENES, keep_empty_components=True)
    view(s)
    nav = navigation(s)
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    header(s, c, nav, CHAPTER, "MainHomeMenu", "Subjects")
    s.add("MenuText", c, {"anchor": [0.5, 0.5], "position": [0, 150], "size": [640, 120]},
          [text("Read the question, then park as many ships in the harbour as its answer.", 26, INK)])
    for i, (name, caption, scene) in enumerate([("PlayARButton", "Play in AR", AR_SCENE),
                                                ("PlayButton", "Play in 3D", PLAIN_SCENE)]):
        button(s, name, c, {"anchor": [0.5, 0.5], "position": [0, 20 - 100 * i], "size": [420, 72]}, caption,
               [call(nav, "loadlevels", scene, component=NAV)], size=28)
    s.write(MENU + ".json")


def walk_controller():
    """Sailing: the deck rocks gently; parked: it lies still."""
    rock = [{"path": "Deck", "property": "rotation", "keys": [
        {"time": 0, "value": [0, 0, -4]}, {"time": 0.6, "value": [0, 0, 4]}, {"time": 1.2, "value": [0, 0, -4]}]}]
    still = [{"path": "Deck", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}]}]
    return {"name": "Ship", "defaultState": "Still", "parameters": [{"name": "walk", "type": "Bool"}],
            "states": [{"name": "Still", "duration": 0.5, "curves": still},
                       {"name": "Sail", "duration": 1.2, "loop": True, "curves": rock}],
            "transitions": [
                {"from": "Still", "to": "Sail", "conditions": [{"parameter": "walk", "mode": "If"}]},
                {"from": "Sail", "to": "Still", "conditions": [{"parameter": "walk", "mode": "IfNot"}]}]}


def ship_template(s, parent):
    """A ship seen from above, bow towards +z: hull, pointed bow, cabin and funnel."""
    o = s.add("Ship", parent, active=False, tag="Player", transform=pose((0, 0, 0)), components=[
        {"type": "CapsuleCollider", "fields": {"radius": 1.6, "height": 7.0, "direction": 2}},
        {"type": "Rigidbody", "fields": {"useGravity": False, "constraints": "FreezeRotation", "drag": 4}},
        {"type": "Animator", "fields": {"controller": walk_controller()}},
        {"type": SHIP, "fields": {"speed": SPEED}}])
    deck = s.add("Deck", o)
    s.add("Hull", deck, transform=pose((0, 0, -0.4), scale=(2.8, 1.2, 5.2)), components=mesh("Cube", HULL))
    s.add("Bow", deck, transform=pose((0, 0, 2.2), (0, 45, 0), (1.98, 1.2, 1.98)), components=mesh("Cube", HULL))
    s.add("Cabin", deck, transform=pose((0, 1.0, -1.0), scale=(2.0, 1.0, 2.0)), components=mesh("Cube", WHITE))
    s.add("Funnel", deck, transform=pose((0, 1.9, -1.0), scale=(0.9, 0.8, 0.9)),
          components=mesh("Cylinder", AMBER))
    s.add("Mast", deck, transform=pose((0, 1.2, 1.6), scale=(0.4, 0.4, 0.4)), components=mesh("Sphere", INK))
    return o


def world(s, parent):
    """Harbour, sea, walls and the learn lighthouse; returns the manager's object, the ship and the
    lighthouse."""
    hx, hy, hz = HARBOUR
    s.add("Quay", parent, transform=pose((hx + 12, -1.0, hz + 12), scale=(34, 0.5, 34)), components=mesh("Cube", QUAY))
    for column in range(4):
        for row in range(3):
            s.add("Slot%d" % (column * 3 + row + 1), parent,
                  transform=pose((hx + 8 * column, -0.7, hz + 12 * row), scale=(6.4, 0.2, 10.4)),
                  components=mesh("Cube", SLOT))
    sx0, sx1 = SEA_X
    sz0, sz1 = SEA_Z
    s.add("Sea", parent, transform=pose(((sx0 + sx1) / 2, -1.0, (sz0 + sz1) / 2),
                                       scale=(sx1 - sx0, 0.5, sz1 - sz0)), components=mesh("Cube", WATER))
    walls = [("BorderWest", (sx0 - WALL / 2, 0, 0), (WALL, 4, sz1 - sz0 + 2 * WALL)),
             ("BorderEast", (sx1 + WALL / 2, 0, 0), (WALL, 4, sz1 - sz0 + 2 * WALL)),
             ("BorderSouth", ((sx0 + sx1) / 2, 0, sz0 - WALL / 2), (sx1 - sx0, 4, WALL)),
             ("BorderNorth", ((sx0 + sx1) / 2, 0, sz1 + WALL / 2), (sx1 - sx0, 4, WALL))]
    for name, at, size in walls:
        s.add(name, parent, tag="Border", transform=pose(at, scale=size),
              components=mesh("Cube", SLATE, collider=box_collider()))
    manager = s.add("InverseManager", parent, transform=pose(HARBOUR))
    ship = ship_template(s, parent)
    # The learn spot: a lighthouse left of the harbour.
    house = s.add("Lighthouse", parent, transform=pose((-41, 0, 0)),
                  components=[box_collider((5, 6, 9), (0, 1, 0.5))])
    s.add("Tower", house, transform=pose((0, 0, 0), scale=(3, 4, 3)), components=mesh("Cylinder", WHITE))
    s.add("Lamp", house, transform=pose((0, 4.5, 0), scale=(2, 2, 2)), components=mesh("Sphere", AMBER))
    s.add("Band", house, transform=pose((0, 1.5, 0), scale=(3.2, 0.8, 3.2)), components=mesh("Cylinder", CRIMSON))
    s.add("LearnLabel", house, transform=pose((0, 3, 4.6), (90, 0, 0)),
          components=[label3d("Learn", 2.6, INK, fontStyle="Bold")])
    return manager, ship, house


def tutorial_controller():
    """The question bar slides in from above its place when "How to play" is pressed."""
    return {"name": "Tutorial", "defaultState": "Idle", "states": [
        {"name": "Idle", "duration": 1},
        {"name": "tutorialPanel", "duration": 0.5, "curves": [{"property": "anchoredPosition", "keys": [
            {"time": 0, "value": [0, 140]}, {"time": 0.5, "value": [0, -72]}]}]}]}


def panel(s, c, name, size, active=False):
    back = s.add(name, c, stretch(), [image("#1F2A4499")], active=active)
    box = s.add(name + "Box", back, {"anchor": [0.5, 0.5], "size": size}, [image(WHITE)])
    return back, box


def game(ar):
    name = AR_SCENE if ar else PLAIN_SCENE
    s = Scene(name, SCENES, keep_empty_components=True)
    view(s)
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
    nav = navigation(s)
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID,
                                                                         "chapterName": CHAPTER}}])
    root = None
    if ar:
        root = s.add("ImageTarget", components=scene_kit.image_target(TARGET))
    manager, ship, house = world(s, root)

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, nav, CHAPTER, MENU, "Menu")
    tut = s.add("TutorialPanel", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                     "position": [0, -72], "size": [-40, 100]},
                [image("#FFFFFFEE"), {"type": "Animator", "fields": {"controller": tutorial_controller()}}])
    s.add("QuestionText", tut, stretch(16, 6, 16, 6),
          [text("Point the camera at the printed target" if ar else "", 24, INK)])

    bar = s.add("ButtonBar", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 80]})
    button(s, "TutorialButton", bar, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-220, 12],
                                      "size": [200, 56]}, "How to play",
           [call(manager, "tutorialPanel", component=MANAGER)], colour=TEAL, size=22)
    button(s, "CheckButton", bar, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 12], "size": [200, 56]},
           "Check", [call(manager, "check", component=MANAGER)], colour=GREEN)
    button(s, "RestartButton", bar, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [220, 12],
                                     "size": [200, 56]}, "Restart",
           [call(manager, "restart", component=MANAGER)], colour=INK)

    result, box = panel(s, c, "ResultPanel", [480, 230])
    s.add("ResultText", box, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -24], "size": [440, 90]},
          [text("", 40, INK)])
    button(s, "CloseResultButton", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-115, 24],
                                         "size": [200, 56]}, "Close",
           [{"target": ref(result), "op": "SetActive", "arg": False}], colour=BLUE)
    button(s, "ResultRestartButton", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [115, 24],
                                           "size": [200, 56]}, "Restart",
           [call(manager, "restart", component=MANAGER)], colour=INK)

    message, mbox = panel(s, c, "MessagePanel", [620, 300])
    s.add("MessageText", mbox, stretch(24, 90, 24, 20),
          [text("Read the question at the top. Tap as many ships as its answer: each ship you tap sails to "
                "the next free slot of the harbour. Then press Check.", 26, INK)])
    button(s, "CloseMessageButton", mbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
                                           "size": [200, 56]}, "Close",
           [{"target": ref(message), "op": "SetActive", "arg": False}], colour=GREEN)

    learn, lbox = panel(s, c, "LearnPanel", [640, 330])
    s.add("LearnText", lbox, stretch(24, 20, 24, 20),
          [text("Direct proportion: when one quantity grows, the other grows in the same ratio; "
                "x / y stays the same.\n\nInverse proportion: when one quantity grows, the other shrinks in "
                "the same ratio; x \u00d7 y stays the same.", 26, INK)])
    s.components(house).append({"type": LEARN, "fields": {"messagePanel": ref(learn)}})

    s.components(manager).append({"type": MANAGER, "fields": {
        "ship": ref(ship), "tutPanel": ref(tut), "resultPanel": ref(result), "messagePanel": ref(message),
        "shipPosition": [list(p) for p in SHIP_PLACES], "question": question_rows(), "isAR": ar}})
    s.write(name + ".json")


def manifest():
    names = [MENU, AR_SCENE, PLAIN_SCENE]
    scene_kit.write_manifest(HERE, "direct_and_inverse_proportions", names)


def main():
    question_rows()
    scene_kit.fresh_folder(SCENES)
    target_picture()
    menu()
    game(False)
    game(True)
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
