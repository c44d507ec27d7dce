#!/usr/bin/env python3
"""Writes the grade 8 chapter "Stars and the Solar System": the orbit game (the Sun, eight elliptic
orbits, a ring on each where its planet belongs, the planets in a shuffled line-up below and a 3D
check button) and its learn scene (the planets revolving and spinning round the Sun), in the order
of the chapter's manifest.

Run from anywhere: python3 content/chapters/class8/stars_and_the_solar_system/make_stars_and_the_solar_system.py
"""

import os
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (BLUE, GREEN, INK, WHITE, Scene, box_collider, button, call, camera, camera_fit, canvas,  # noqa: E402
                       image, label3d, mesh, pose, ref, stretch, switch_header, text, write_json)

SCENES = os.path.join(HERE, "scenes")
FIRST = "StarsAndTheSolarSystem"
LEARN = "StarsAndTheSolarSystemLearn"
GAME_ID = "80107"
CHAPTER = "Stars and the Solar System"

SPACE = "#0B1530"
ORBIT = "#8FA3C7"
RING = "#FFE08A"
SUN = "#FFC83D"
# The planet's body is a child sphere this big at scale 1, so the line-up (scale 2) stays in view.
BODY = 0.7
# (name, colour, size when placed, half-axes of the orbit, spin in degrees per frame, spin
# direction, sections per second): the real order from the Sun, sizes and speeds squeezed so that
# every planet can be seen and picked; Venus and Uranus spin the other way.
PLANETS = [
    ("Mercury", "#A39E99", 0.9, 1.9, 1.3, 0.6, "AntiClockWise", 8.0),
    ("Venus", "#F2E2B8", 1.05, 2.8, 1.95, 0.3, "ClockWise", 6.0),
    ("Earth", "#2F7FD8", 1.1, 3.8, 2.6, 2.0, "AntiClockWise", 5.0),
    ("Mars", "#C9502C", 0.95, 4.7, 3.25, 1.9, "AntiClockWise", 4.0),
    ("Jupiter", "#D9A066", 1.9, 6.25, 4.3, 3.0, "AntiClockWise", 2.5),
    ("Saturn", "#E3C77E", 1.6, 7.6, 5.25, 2.8, "AntiClockWise", 2.0),
    ("Uranus", "#7FD3DC", 1.3, 8.7, 6.0, 1.4, "ClockWise", 1.5),
    ("Neptune", "#3656C8", 1.25, 9.7, 6.7, 1.5, "AntiClockWise", 1.2),
]
# A mark on each body, so that its spin shows.
MARKS = {"Mercury": "#7E7A76", "Venus": "#D9C08A", "Earth": "#3FA65A", "Mars": "#8E3418", "Jupiter": "#B5452A",
         "Saturn": "#B99A50", "Uranus": "#5BAFB8", "Neptune": "#1E2F7A"}
LINE_UP_Y = -8.6
LINE_UP_GAP = 2.3
CHECK_Y = -10.5
# Orthographic, looking along +z: the 2 units a dragged planet comes nearer lie along the pointer's
# ray, so the planet stays under the finger and its drop ray meets the ring under it. Widened on
# portrait screens until Neptune's orbit fits across.
GAME_CAMERA = (0, 0.6, -30)
LEARN_CAMERA = (0, -2.2, -30)
VIEW = 12.2
PORTRAIT_WIDENING = 6.8


def orbit_material():
    return {"name": "Orbit", "shader": "Unlit", "color": ORBIT}


def planet_body(s, parent, name, colour):
    """The drawn planet under `parent`: a sphere with a mark, and Saturn's ring."""
    body = s.add(name + "Body", parent, transform=pose(scale=[BODY] * 3), components=mesh("Sphere", colour))
    s.add(name + "Mark", body, transform=pose((0, 0.2, -0.42), scale=(0.35, 0.3, 0.2)),
          components=mesh("Sphere", MARKS[name]))
    if name == "Saturn":
        s.add("SaturnRing", body, transform=pose(scale=(2.1, 0.06, 2.1)), components=mesh("Cylinder", "#CDB27A"))
    return body


def planet_fields(oid, p):
    name, _, size, rx, ry, spin, spin_dir, sections = p
    return {"planet": ref(oid, "Class8.SolarSystem.Planets"), "radiusX": rx, "radiusY": ry, "rotationSpeed": spin,
            "revolutionSpeed": sections, "rotationDirection": spin_dir, "revolutionDirection": "AntiClockWise",
            "size": size}


def sun(s):
    o = s.add("Sun", transform=pose(scale=(1.6, 1.6, 1.6)), components=mesh("Sphere", SUN, shader="Unlit"))
    s.add("SunGlow", o, transform=pose((0, 0, 0.3), scale=(1.25, 1.25, 0.2)),
          components=mesh("Sphere", "#FFE7A3", shader="Unlit"))
    return o


def game_scene():
    s = Scene(FIRST, SCENES)
    camera(s, GAME_CAMERA, orthographic=True, size=VIEW, fit=camera_fit(6, ortho_dist=PORTRAIT_WIDENING),
           sun=(35, -25, 0), background=SPACE)
    s.add("ResultPoster",
          components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    sun(s)

    # The ring that marks where a planet belongs: waiting inactive, copied once per planet.
    holder = s.add("HolderTemplate", tag="Holder", active=False,
                   components=[{"type": "SphereCollider", "fields": {"radius": 0.5}}])
    s.add("HolderDisc", holder, transform=pose((0, 0, -0.02), (90, 0, 0), (0.9, 0.02, 0.9)),
          components=mesh("Cylinder", RING, shader="Unlit"))
    s.add("HolderHole", holder, transform=pose((0, 0, -0.04), (90, 0, 0), (0.6, 0.02, 0.6)),
          components=mesh("Cylinder", SPACE, shader="Unlit"))
    holders = s.add("Holders")

    planets = []
    first = -LINE_UP_GAP * (len(PLANETS) - 1) / 2
    for i, p in enumerate(PLANETS):
        name = p[0]
        o = s.add(name, tag="Planet", transform=pose((first + i * LINE_UP_GAP, LINE_UP_Y, 0), scale=(2, 2, 2)),
                  components=[{"type": "SphereCollider", "fields": {"radius": BODY / 2}},
                              {"type": "Class8.SolarSystem.Planets", "fields": {
                                  "holderTemplate": ref(holder), "lineMat": orbit_material()}}])
        planet_body(s, o, name, p[1])
        planets.append(o)

    check = s.add("CheckButton", transform=pose((0, CHECK_Y, 0), scale=(4.2, 1.3, 0.4)),
                  components=mesh("Cube", BLUE, collider=box_collider()))
    s.add("CheckText", check, transform=pose((0, 0, -0.55), scale=(1 / 4.2, 1 / 1.3, 1 / 0.4)),
          components=[label3d("Check", 0.7, WHITE)])

    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    switch_header(s, c, 8, "Put each planet on its own orbit", LEARN, "Learn")
    s.add("HelpText", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -74],
                          "size": [-40, 56]},
          [text("Pick up a planet to see its name, drop it on the ring of its own orbit, then press Check.", 20,
                "#DDE6F7")])
    name = s.add("PlanetName", c, {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                   "position": [0, -134], "size": [300, 56]},
                 [image("#1F2A44E0", raycast=False), text("", 32, WHITE)], active=False)

    game = s.add("PlanetManager")
    lost = s.add("LoosePanel", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -74],
                                   "size": [-40, 112]}, [image("#7A1F2B")], active=False)
    s.add("LostText", lost, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -4],
                             "size": [-30, 56]},
          [text("Not yet! A planet is not on its own orbit. Move it and check again.", 22, WHITE)])
    button(s, "OkButton", lost, {"anchor": [0.5, 0], "position": [-100, 30], "size": [170, 46]}, "OK",
           [call(lost, "SetActive", False)], colour=BLUE, size=24, inset=4)
    button(s, "TryAgainButton", lost, {"anchor": [0.5, 0], "position": [100, 30], "size": [170, 46]}, "Try again",
           [call(game, "ResetGame", component="Class8.SolarSystem.PlanetManager")], colour=GREEN, size=24, inset=4)

    # Clear of the check button below, whose release would otherwise press "Play again" at once.
    won = s.add("WonPanel", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -74],
                                "size": [-40, 112]}, [image("#17A673")], active=False)
    s.add("WonText", won, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -4],
                           "size": [-30, 56]},
          [text("Well done! Every planet is on its own orbit. Watch them go round the Sun.", 22, WHITE)])
    button(s, "PlayAgainButton", won, {"anchor": [0.5, 0], "position": [0, 30], "size": [200, 46]}, "Play again",
           [call(game, "ResetGame", component="Class8.SolarSystem.PlanetManager")], colour=INK, size=24, inset=4)

    s.components(check).append({"type": "Class8.SolarSystem.Button3D", "fields": {"_OnButtonClick": [
        call(lost, "SetActive", False), call(game, "CheckButtonClick", component="Class8.SolarSystem.PlanetManager")]}})
    s.objects[game - 1]["components"] = [{"type": "Class8.SolarSystem.PlanetManager", "fields": {
        "planet": [planet_fields(o, p) for o, p in zip(planets, PLANETS)], "HolderContainer": ref(holders),
        "planetName": ref(name, "Text"), "WonPanel": ref(won), "LoosePanel": ref(lost)}}]
    s.write(FIRST + ".json")


def learn_scene():
    s = Scene(LEARN, SCENES)
    camera(s, LEARN_CAMERA, orthographic=True, size=VIEW, fit=camera_fit(6, ortho_dist=PORTRAIT_WIDENING),
           sun=(35, -25, 0), background=SPACE)
    sun(s)
    system = s.add("SolarSystem")
    planets = []
    for p in PLANETS:
        name, colour, size = p[0], p[1], p[2]
        o = s.add(name, transform=pose(scale=(size, size, size)),
                  components=[{"type": "Class8.SolarSystem.Planets", "fields": {"lineMat": orbit_material()}}])
        planet_body(s, o, name, colour)
        planets.append(o)
    s.objects[system - 1]["components"] = [{"type": "Class8.SolarSystem.SolarLearn", "fields": {
        "planet": [planet_fields(o, p) for o, p in zip(planets, PLANETS)]}}]

    c = s.add("LearnCanvas", rect={}, components=[canvas(0)])
    switch_header(s, c, 8, "The Sun and its planets", FIRST, "Play")
    panel = s.add("LearnPanel", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                    "size": [-40, 190]}, [image("#1F2A44E8", raycast=False)])
    s.add("LearnText", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -6],
                               "size": [-30, 100]},
          [text("The Sun is a star: a huge ball of hot gases that gives out its own light and heat. Eight planets "
                "revolve round it, each on its own elliptical orbit, and each spins on its axis as it goes.",
                20, WHITE)])
    key = s.add("PlanetKey", panel, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 8],
                                     "size": [-30, 76]})
    for i, p in enumerate(PLANETS):
        row, col = divmod(i, 4)
        cell = s.add("Key" + p[0], key, {"anchorMin": [col / 4, 0.5 - row / 2],
                                         "anchorMax": [(col + 1) / 4, 1 - row / 2], "size": [-8, -6]})
        s.add("Key%sDot" % p[0], cell, {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                        "position": [6, 0], "size": [22, 22]}, [image(p[1], raycast=False)])
        s.add("Key%sName" % p[0], cell, stretch(36, 0, 0, 0), [text("%d. %s" % (i + 1, p[0]), 20, WHITE, "MiddleLeft")])
    s.write(LEARN + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "stars_and_the_solar_system",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (FIRST, LEARN)]})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    game_scene()
    learn_scene()
    manifest()
