#!/usr/bin/env python3
"""Writes the winds chapter's scenes: the menu with the wind demonstration, and the boat game on the
water in AR and plain versions, with the manifest in build order.

Run from anywhere: python3 content/chapters/class7/winds_storms_and_cyclones/make_winds.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from scene_kit import (loading_screen, perspective_fit, AMBER, BRICK, INK, LEAF as GREEN, MUTED as GREY, ORANGE as ACCENT, PAPER,  # noqa: E402
                       ROYAL as BUTTON, Scene, box_collider, button, call, camera, canvas, header_bar, image,
                       label3d, mesh, pose, ref, stretch, text, top_band, write_json)

SCENES = os.path.join(HERE, "scenes")
GAME_ID = "70104"
CHAPTER = "Winds, Storms and Cyclones"
NAV = "Class7.loadscene"
UI = "Class7.UI_windStorm"
TARGET = "windstorm"
WATER = "#3BA3D9"

# The water the boxes land on: x and z bounds, inside the water's edge and clear of the boat's start
# in its corner, so the first box is never placed on the boat.
AREA = (-3.6, 3.6, -1.6, 1.6)
BOAT_START = (-4.2, 0, -2.75)



def toggle(s, parent, manager, x=0):
    t = s.add("ARToggle", parent, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [x, -104], "size": [260, 48]})
    box = s.add("Box", t, {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [40, 40]}, [image("#C9D3EA")])
    check = s.add("Checkmark", box, stretch(8, 8, 8, 8), [image(ACCENT, raycast=False)])
    s.add("Label", t, stretch(52, 0, 0, 0), [text("AR mode", 26, INK, "MiddleLeft")])
    s.objects[t - 1]["components"] = [
        image("#00000000"),
        {"type": "Toggle", "fields": {"isOn": True, "graphic": ref(check, "Image"), "targetGraphic": ref(box, "Image"),
                                      "onValueChanged": [call(manager, "ChangeMode", component=UI)]}}]
    return t


# ---- menu and wind demonstration ----

def menu():
    s = Scene("Menu_WindStorm", SCENES)
    cam = (0, -0.2, -10)
    camera(s, cam, fov=50, fit=perspective_fit(8, cam, 9.5, 50), clear=False)
    s.add("Navigation", components=[{"type": NAV}])
    manager = s.add("WindMenu")
    c = s.add("ChapterCanvas", rect={}, components=[canvas(0)])
    loading_screen(s, c)
    h = header_bar(s, c, CHAPTER, size=28, title_rect=stretch(170, 0, 170, 0))
    # home, the shell's way out of every chapter; the physics menu, the menu's own way back
    home = s.add("Home", components=[{"type": "Main_LoadScene"}])
    button(s, "BackButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [150, 56]},
           "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=BUTTON, size=24, inset=0)
    button(s, "PhysicsMenuButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0],
                                       "size": [150, 56]}, "Physics", [call(manager, "MainMenu", component=UI)],
           colour=GREEN, size=24, inset=0)
    t = toggle(s, c, manager, x=-200)
    s.objects[manager - 1]["components"] = [{"type": UI, "fields": {"ARmode": ref(t, "Toggle")}}]
    s.add("DemoHint", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 16],
                          "size": [-40, 40]}, [text("Drag the slider: air moves from high to low pressure.", 24, GREY)])
    button(s, "PlayButton", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [170, -100], "size": [320, 56]},
           "Play the boat game", [call(manager, "Play", component=UI)], colour=BUTTON, size=26, inset=0)

    # the demonstration: a vent breathing out air that the wind zone carries to the right
    s.add("Vent", transform=pose((-3.4, -0.9, 0), scale=(0.9, 0.5, 0.9)), components=mesh("Cylinder", "#7A8699"))
    s.add("Air", transform=pose((-3.4, -0.6, 0), (-90, 0, 0)), components=[{"type": "ParticleSystem", "fields": {
        "loop": True, "playOnAwake": True, "startColor": "#FFFFFF", "startSize": 0.25, "startSpeed": 0.6,
        "startLifetime": 4, "emissionRate": 14, "spread": 0.6}}])
    # blows along its forward axis, turned to +x
    zone = s.add("WindZone", transform=pose((0, 0, 0), (0, 90, 0)),
                 components=[{"type": "WindZone", "fields": {"windMain": 1, "windTurbulence": 0,
                                                              "windPulseMagnitude": 0, "radius": 12}}])
    for i, x in enumerate([-1.5, 0.5, 2.5]):
        tree = s.add("Tree%d" % (i + 1), transform=pose((x, -1.0, 1.5)))
        s.add("Trunk", tree, transform=pose((0, 0.4, 0), scale=(0.15, 0.8, 0.15)), components=mesh("Cylinder", "#8B5E3C"))
        s.add("Crown", tree, transform=pose((0, 1.2, 0), scale=(0.8, 0.8, 0.8)), components=mesh("Sphere", GREEN))
    s.add("Ground", transform=pose((0, -1.15, 1), scale=(9, 0.1, 4)), components=mesh("Cube", "#9CCB86"))
    low = s.add("LowPressureText", transform=pose((0, 2.3, 0)), components=[
        label3d("Small pressure difference: a light breeze", 0.3, BUTTON)])
    high = s.add("HighPressureText", transform=pose((0, 2.3, 0)), components=[
        label3d("Large pressure difference: a strong wind", 0.3, BRICK)])
    s.add("SliderCaption", transform=pose((0, -2.05, 0)), components=[label3d("Wind strength", 0.26, INK)])
    track = s.add("WindTrack", transform=pose((0, -2.6, 0)), components=mesh("Cube", "#C9CFDB"))
    # the handle starts on the track's middle: the middle strength
    handle = s.add("WindHandle", transform=pose((0, -2.6, 0), scale=(0.45, 0.45, 0.45)),
                   components=mesh("Sphere", ACCENT, collider={"type": "SphereCollider", "fields": {"radius": 0.9}}) + [
                       {"type": "Class7.TreeSlider", "fields": {"Min": 0, "Max": 10, "SliderLength": 6,
                                                                "HorizontalSlider": True,
                                                                "SliderLengthObj": ref(track)}}])
    s.add("LowEnd", transform=pose((-3.5, -3.1, 0)), components=[label3d("0", 0.26, GREY)])
    s.add("HighEnd", transform=pose((3.5, -3.1, 0)), components=[label3d("10", 0.26, GREY)])
    s.add("WindDemo", components=[{"type": "Class7.WindController", "fields": {
        "slider": ref(handle, "Class7.TreeSlider"), "windZone": ref(zone, "WindZone"),
        "LowPressureText": ref(low, "TextMesh"), "HighPressureText": ref(high, "TextMesh")}}])
    s.write("Menu_WindStorm.json")


# ---- the boat game ----

def switched_off(s, root):
    """An image target's content starts off: the target's handler switches it on when the print is found."""
    under = {root}
    for o in s.objects:
        if o.get("parent") in under:
            under.add(o["id"])
            for comp in o.get("components", []):
                if comp["type"] in ("MeshRenderer", "TextMesh", "BoxCollider", "SphereCollider"):
                    comp["enabled"] = False


def speed_animator():
    return {"type": "Animator", "fields": {"controller": {
        "defaultState": "Sail", "parameters": [{"name": "speed", "type": "Float"}],
        "states": [{"name": "Sail", "duration": 1, "loop": True}]}}}


def gauge(s, root):
    """The air-speed gauge standing behind the water: the needle sweeps from light (left) to strong (right)."""
    # in the water's far left corner, clear of the boxes, turned to the camera
    g = s.add("AirGauge", root, transform=pose((-4.2, 0.75, 2.6), (35, 0, 0), (1.15, 1.15, 1.15)))
    s.add("Post", g, transform=pose((0, -0.9, 0.2), scale=(0.08, 0.6, 0.08)), components=mesh("Cylinder", INK))
    s.add("Dial", g, transform=pose((0, 0, 0.06), (90, 0, 0), (1.8, 0.05, 1.8)), components=mesh("Cylinder", "#FFFFFF"))
    s.add("Rim", g, transform=pose((0, 0, 0.1), (90, 0, 0), (1.95, 0.04, 1.95)), components=mesh("Cylinder", INK))
    knob = s.add("Knob", g, transform=pose((0, 0, 0)))
    s.add("Needle", knob, transform=pose((-0.38, 0, -0.02), scale=(0.76, 0.08, 0.04)), components=mesh("Cube", BRICK))
    s.add("Hub", g, transform=pose((0, 0, -0.03), (90, 0, 0), (0.16, 0.03, 0.16)), components=mesh("Cylinder", INK))
    s.add("GaugeTitle", g, transform=pose((0, 0.4, -0.05)), components=[label3d("Air speed", 0.3, INK)])
    s.add("GaugeLow", g, transform=pose((-0.4, -0.3, -0.05)), components=[label3d("light", 0.22, GREY)])
    s.add("GaugeHigh", g, transform=pose((0.4, -0.3, -0.05)), components=[label3d("strong", 0.22, GREY)])
    return knob


def boat_game(name, ar):
    s = Scene(name, SCENES)
    cam = (0, 8.5, -7.5)
    camera(s, cam, (48, 0, 0), fov=50, fit=perspective_fit(8, cam, 11, 50), clear=False, ar=ar)
    nav = s.add("Navigation", components=[{"type": NAV}])
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    s.add("BoatGameButtons", components=[{"type": UI}])
    s.add("BoatResult", components=[{"type": "Class7.windstormanalytics"}])
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    h = header_bar(s, c, "Sail to the treasure", size=28, title_rect=stretch(170, 0, 170, 0))
    button(s, "MenuButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [150, 56]},
           "Menu", [call(nav, "loadlevels", "Menu_WindStorm", NAV)], colour=BUTTON, size=24, inset=0)
    button(s, "MainMenuButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0], "size": [150, 56]},
           "Main Menu", [call(nav, "loadlevels", "PhysicsMainMenu", NAV)], colour=GREEN, size=22, inset=0)
    band = s.add("ScoreBand", c, top_band(56, top=92, left=16, right=16), [image("#FFFFFFE0", raycast=False)])
    s.add("BoxesLabel", band, {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "position": [-40, 0], "size": [-20, 0]},
          [text("Boxes:", 26, INK, "MiddleRight")])
    boxes = s.add("BoxesValue", band, {"anchorMin": [0.25, 0], "anchorMax": [0.5, 1], "position": [0, 0],
                                       "size": [-20, 0]}, [text("0", 28, GREEN, "MiddleRight")])
    s.add("TimeLabel", band, {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "position": [-40, 0], "size": [-20, 0]},
          [text("Time left:", 26, INK, "MiddleRight")])
    clock = s.add("TimeValue", band, {"anchorMin": [0.75, 0], "anchorMax": [1, 1], "position": [0, 0],
                                      "size": [-20, 0]}, [text("0", 28, ACCENT, "MiddleRight")])

    controls = s.add("Controls", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0],
                                     "size": [0, 170]}, [image("#FFFFFFE0", raycast=False)])
    s.add("ControlsHint", controls, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -6],
                                     "size": [-24, 64]},
          [text("Tap to start the clock. Strong wind: raise the pressure. Light wind: lower it.", 22, GREY)])
    s.add("PressureLabel", controls, {"anchor": [0, 0], "pivot": [0, 0], "position": [16, 40], "size": [130, 44]},
          [text("Pressure", 24, INK, "MiddleLeft")])
    sl = s.add("PressureSlider", controls, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                            "position": [(150 - 16) / 2, 44], "size": [-(150 + 16 + 16), 40]},
               [image("#DDE3EE")])
    fill_area = s.add("Fill Area", sl, stretch(10, 10, 10, 10))
    fill_ = s.add("Fill", fill_area, stretch(), [image(ACCENT, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [30, 14]},
                   [image(INK, raycast=False)])
    s.components(sl).append({"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": 0.25,
                                                          "fillRect": ref(fill_), "handleRect": ref(handle)}})
    s.add("PressureLow", controls, {"anchor": [0, 0], "pivot": [0, 0], "position": [160, 8], "size": [120, 32]},
          [text("low", 22, GREY, "MiddleLeft")])
    s.add("PressureHigh", controls, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 8], "size": [120, 32]},
          [text("high", 22, GREY, "MiddleRight")])

    over = s.add("GameOverPanel", c, {"anchor": [0.5, 0.5], "position": [0, -10], "size": [560, 300]},
                 [image("#FFFFFFF2")], active=False)
    s.add("GameOverTitle", over, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -18],
                                  "size": [-40, 56]}, [text("Time is up!", 36, BRICK)])
    current = s.add("CurrentScore", over, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                           "position": [0, -84], "size": [-40, 44]}, [text("", 28, INK)])
    best = s.add("HighScore", over, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                     "position": [0, -132], "size": [-40, 44]}, [text("", 28, GREEN)])
    # the game just played posts once on the way out, then opens again
    button(s, "PlayAgainButton", over, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-130, 24],
                                        "size": [220, 64]}, "Try again", [call(nav, "loadlevels", name, NAV)],
           colour=BUTTON, size=26, inset=0)
    button(s, "GameOverMenu", over, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [130, 24], "size": [220, 64]},
           "Menu", [call(nav, "loadlevels", "Menu_WindStorm", NAV)], colour=GREEN, size=26, inset=0)

    root = None
    if ar:
        root = s.add("ImageTargetWindStorm", components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}},
            {"type": "DefaultTrackableEventHandler"}])
    s.add("Water", root, transform=pose((0, -0.25, 0), scale=(10.4, 0.4, 6.6)), components=mesh("Cube", WATER))
    s.add("Shore", root, transform=pose((0, -0.3, 4.1), scale=(11, 0.5, 1.6)), components=mesh("Cube", "#E8D8A8"))
    knob = gauge(s, root)
    # facing along the shore, out of the boxes' way
    boat = s.add("Boat", root, transform=pose(BOAT_START, (0, 90, 0)), tag="Ship",
                 components=[box_collider((0.7, 0.8, 1.4)), {"type": "Rigidbody", "fields": {"isKinematic": True}},
                             speed_animator()])
    s.add("Hull", boat, transform=pose((0, 0.1, 0), scale=(0.6, 0.3, 1.3)), components=mesh("Cube", "#8B5E3C"))
    s.add("Mast", boat, transform=pose((0, 0.75, 0.05), scale=(0.06, 1.0, 0.06)), components=mesh("Cylinder", INK))
    s.add("Sail", boat, transform=pose((0, 0.85, 0.1), scale=(0.05, 0.9, 0.6)), components=mesh("Cube", "#FFFFFF"))
    template = s.add("TreasureBox", root, transform=pose((0, -100, 0)), active=False,
                     components=[box_collider((1.0, 1.2, 1.0), trigger=True), {"type": "Class7.treasureDestroy"}])
    s.add("Chest", template, transform=pose((0, 0.15, 0), scale=(0.6, 0.45, 0.45)), components=mesh("Cube", "#A0522D"))
    s.add("Band", template, transform=pose((0, 0.2, 0), scale=(0.62, 0.1, 0.47)), components=mesh("Cube", AMBER))
    s.add("Splash", root, tag="particle", transform=pose((0, -50, 0), (-90, 0, 0)),
          components=[{"type": "ParticleSystem", "fields": {"loop": False, "playOnAwake": False, "duration": 0.4,
                                                            "startColor": "#FFFFFF", "startSize": 0.2,
                                                            "startSpeed": 2, "startLifetime": 0.8, "emissionRate": 60,
                                                            "spread": 0.8}}])
    spawner = s.add("BoxSpawner", components=[{"type": "Class7.BoxSpwan", "fields": {
        "treasureBox": ref(template), "min_X": AREA[0], "max_X": AREA[1], "min_Z": AREA[2], "max_Z": AREA[3],
        **({"ImageTarget": ref(root)} if ar else {})}}])
    s.components(boat).append({"type": "Class7.BoatMotion", "fields": {
        "pressure": ref(sl, "Slider"), "knob": ref(knob), "_spawn": ref(spawner, "Class7.BoxSpwan"), "_speed1": 0.02,
        "_anim": ref(boat, "Animator")}})
    s.add("Score", components=[{"type": "Class7.ScoreCounter", "fields": {
        "boxes": ref(boxes, "Text"), "time": ref(clock, "Text"), "currentScore": ref(current, "Text"),
        "highScore": ref(best, "Text"), "timeInterval": 30, "GameOverPanel": ref(over), "controls": ref(controls),
        "TrackerFound": not ar}}])
    if ar:
        switched_off(s, root)
    s.write(name + ".json")


def manifest(names):
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "winds_storms_and_cyclones", "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in names],
        "resources": "resources"})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    menu()
    boat_game("Scene1_WindStorm", True)
    boat_game("Scene1_WindStormwithout", False)
    manifest(["Menu_WindStorm", "Scene1_WindStorm", "Scene1_WindStormwithout"])
