#!/usr/bin/env python3
"""Writes grade 8's chapter on crop production and management into
content/chapters/class8/crop_production_and_management/: one field taken through the six steps of crop
production by one button each (plough, sow, irrigate, weed, fertilise, harvest), with its templates in
resources/.

Run from anywhere: python3 science/biology/tools/make_crop_production_chapter.py
The field is 10 patches across (x) and 8 rows deep (z), GAP apart, from START; the camera looks down on it
at 50 degrees and the grade's fit pulls it back on portrait screens. The sprinklers wait below the ground
(y = -0.5), which hides them until they rise. The six buttons sit in a 3 x 2 grid at the foot of the screen,
680 units wide, so they fit a 720 wide portrait screen too.
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from grade9_menu import write_chapter  # noqa: E402
from make_labelling_chapters import button, camera, header, mesh, panel, pose, shell  # noqa: E402
from scene_kit import (AMBER, GREEN, INK, MUTED, ORANGE, TEAL, VIOLET, WHITE, Objects, Scene, call, image,  # noqa: E402
                       perspective_fit, ref, text, write_json)

KEY = "crop_production_and_management"
CHAPTER_DIR = os.path.join(ROOT, "content", "chapters", "class8", KEY)
FOLDER = os.path.join(CHAPTER_DIR, "scenes")
RESOURCES = os.path.join(CHAPTER_DIR, "resources")
GAME = "CropProductionAndManagement"
UI = "Class8.CropProductionUI"
M = {"grade": 8, "id": 80304, "chapter": "Crop Production and Management"}

GAP = 0.5
START = (-2.25, 0.02, -1.75)
FAR_Z = START[2] + 7 * GAP  # the last row
SPRINKLERS = [(-3.3, -0.5, 0.0), (3.3, -0.5, 0.0)]
CAMERA = (0, 6.2, -5.6)
FOV = 55

# (button, caption, handler, colour), in the grid's reading order: the order of the steps.
STEPS = [("PloughButton", "Plough", "Ploughing", "#8D6E4C"), ("SowButton", "Sow", "Sowing", GREEN),
         ("IrrigateButton", "Irrigate", "Irrigation", TEAL), ("WeedButton", "Weed", "weeding", VIOLET),
         ("FertiliseButton", "Fertilise", "Fertilizing", AMBER), ("HarvestButton", "Harvest", "Harvesting", ORANGE)]
FIELD_OF = {"PloughButton": "Plough", "SowButton": "Sow", "IrrigateButton": "Irrigate", "WeedButton": "Weeding",
            "FertiliseButton": "Fertilizer", "HarvestButton": "Harvest"}


def template(name, build):
    s = Objects()
    build(s)
    write_json(os.path.join(RESOURCES, name + ".json"), {"objects": s.objects})
    return {"resource": name}


def patch(s):
    root = s.add("PloughedPatch")
    s.add("Soil", parent=root, transform=pose((0, 0, 0), scale=(0.46, 0.04, 0.42)), components=mesh("Cube", "#6B4A2E"))
    s.add("Furrow", parent=root, transform=pose((0, 0.025, 0), scale=(0.4, 0.02, 0.08)), components=mesh("Cube", "#4A3220"))


def plant(s):
    # A seedling at 0.1 of its model's size; each growth makes it 1.7 to 2 times as large.
    root = s.add("Crop", transform=pose(scale=(0.1, 0.1, 0.1)), components=[{"type": "Class8.PlantGrow"}])
    s.add("Stem", parent=root, transform=pose((0, 0.5, 0), scale=(0.12, 0.5, 0.12)), components=mesh("Cylinder", "#3F7D20"))
    for i, (x, tilt) in enumerate(((-0.25, 35), (0.25, -35))):
        s.add("Leaf%d" % (i + 1), parent=root, transform=pose((x, 0.55 + 0.2 * i, 0), (0, 0, tilt), (0.45, 0.12, 0.25)),
              components=mesh("Sphere", "#5BBF3A"))
    s.add("Ear", parent=root, transform=pose((0, 1.1, 0), scale=(0.22, 0.4, 0.22)), components=mesh("Capsule", "#E0B93B"))


def worker(s):
    # Walks the field in a zig-zag from START to beyond the last row.
    root = s.add("Worker", components=[{"type": "Class8.Weeding", "fields": {
        "RangeForward": FAR_Z + 0.3, "Range": 2.4, "Forward": 0.9, "Speed": 8}}])
    s.add("Body", parent=root, transform=pose((0, 0.45, 0), scale=(0.28, 0.3, 0.2)), components=mesh("Capsule", "#2F6FDE"))
    s.add("Head", parent=root, transform=pose((0, 0.9, 0), scale=(0.2, 0.2, 0.2)), components=mesh("Sphere", "#F1C27D"))
    s.add("Bag", parent=root, transform=pose((0.18, 0.5, 0), scale=(0.16, 0.2, 0.16)), components=mesh("Cube", WHITE))


def weeder(s):
    # Its own animation drives it along z over the whole field; Domeej ends it past the last row.
    end = FAR_Z + 0.5
    drive = {"name": "Weeder", "defaultState": "Drive", "parameters": [], "transitions": [],
             "states": [{"name": "Drive", "duration": 5.0, "loop": False, "curves": [
                 {"path": "", "property": "position",
                  "keys": [{"time": 0, "value": [0, 0, START[2] - 0.6]}, {"time": 5.0, "value": [0, 0, end + 0.2]}]}]}]}
    root = s.add("WeedingMachine", components=[{"type": "Animator", "fields": {"controller": drive}},
                                                {"type": "Class8.Domeej", "fields": {"ForwardRange": end}}])
    s.add("Frame", parent=root, transform=pose((0, 0.45, 0), scale=(5.2, 0.12, 0.35)), components=mesh("Cube", "#C0392B"))
    s.add("Cab", parent=root, transform=pose((0, 0.7, -0.1), scale=(0.6, 0.45, 0.45)), components=mesh("Cube", "#E4572E"))
    for x in (-2.5, 2.5):
        s.add("Wheel", parent=root, transform=pose((x, 0.25, 0), (0, 0, 90), (0.5, 0.08, 0.5)),
              components=mesh("Cylinder", "#1F2A44"))
    for k in range(11):
        s.add("Tine", parent=root, transform=pose((-2.4 + 0.48 * k, 0.2, 0.1), scale=(0.04, 0.3, 0.04)),
              components=mesh("Cube", "#5B6478"))


def sprinkler(s, n, at):
    post = s.add("Sprinkler%d" % n, transform=pose(at), components=[{"type": "Class8.Sprinkler", "fields": {}}])
    s.add("Pipe", parent=post, transform=pose((0, 0, 0), scale=(0.14, 0.45, 0.14)), components=mesh("Cylinder", "#94A3B8"))
    head = s.add("SprinklerHead%d" % n, parent=post, transform=pose((0, 0.5, 0)),
                 components=[{"type": "Class8.Rotattattata", "fields": {"RotationSpeed": 1.5}}])
    s.add("Nozzle", parent=head, transform=pose((0, 0, 0), scale=(0.3, 0.12, 0.3)), components=mesh("Cylinder", "#1B9AAA"))
    jets = []
    for k, yaw in enumerate((-40, 0, 40)):
        inward = -90 if at[0] < 0 else 90
        jets.append(s.add("Jet%d" % (k + 1), parent=head, transform=pose((0, 0.05, 0), (-35, inward + yaw, 0)), components=[
            {"type": "ParticleSystem", "fields": {"startColor": "#60A5FA", "startSize": 0.12, "startSpeed": 3.5,
                                                  "startLifetime": 0.9, "emissionRate": 40, "maxParticles": 80,
                                                  "duration": 0.8, "loop": False, "playOnAwake": False,
                                                  "gravityModifier": 0.5}}]))
    s.components(head)[0]["fields"]["Water"] = [ref(j, "ParticleSystem") for j in jets]
    s.components(post)[0]["fields"]["ThisSprinkler"] = ref(head, "Class8.Rotattattata")


def game():
    if os.path.isdir(RESOURCES):
        shutil.rmtree(RESOURCES)
    os.makedirs(RESOURCES)
    s = Scene(GAME, FOLDER)
    camera(s, CAMERA, (50, 0, 0), orthographic=False, fov=FOV, fit=perspective_fit(8, CAMERA, 8.6, FOV), sun=(55, -30, 0))
    nav = shell(s, M)
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    s.add("Ground", transform=pose((0, 0, 0.2), scale=(1.0, 1, 0.75)), components=mesh("Plane", "#A3C98A"))
    s.add("Track", transform=pose((0, 0.005, FAR_Z + 1.0), scale=(9.6, 0.01, 0.6)), components=mesh("Cube", "#C8B58A"))
    start = s.add("FieldStart", transform=pose(START))
    field = s.add("Field", components=[{"type": "Class8.CropFarm", "fields": {
        "PloughedGround": template("CropPatch", patch), "Plant": template("CropPlant", plant),
        "WeedMan": template("CropWorker", worker), "Weeder": template("CropWeeder", weeder),
        "StartPoint": ref(start), "Gap": GAP}}])
    for n, at in enumerate(SPRINKLERS, 1):
        sprinkler(s, n, at)
    s.add("Progress", components=[{"type": "Class8.CropsAbouts"}])

    c, bar = header(s, "Crop production", nav, 8, GAME)
    # The header's Menu button leaves for the subjects.
    back = next(o for o in s.objects if o["name"] == "BackButton")
    for comp in back["components"]:
        if comp["type"] == "Button":
            comp["fields"]["onClick"] = [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")]
    ui = s.add("CropUI")
    options = s.add("OptionPanel", parent=c, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 12],
                                                   "size": [700, 150]}, components=[image("#EEF2E6", raycast=False)])
    buttons = {}
    for k, (name, caption, op, colour) in enumerate(STEPS):
        col, row = k % 3, k // 3
        buttons[name] = button(s, name, options, {"anchor": [0.5, 1], "pivot": [0.5, 1],
                                                  "position": [(col - 1) * 228, -8 - row * 70], "size": [216, 62]},
                               "%d. %s" % (k + 1, caption), [call(ui, op, component=UI)], colour=colour, size=26)
    button(s, "StepsButton", bar, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0], "size": [150, 56]},
           "Steps", [call(ui, "OptionOnOff", component=UI)])
    info = s.add("InfoPanel", parent=c, active=False, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -100],
                                                            "size": [520, 70]}, components=[image(INK, raycast=False)])
    info_text = s.add("InfoText", parent=info, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, 0]},
                      components=[text("", 30, WHITE)])
    startp, _ = panel(s, c, "StartPanel", "Grow a crop on this field. Press the steps in the right order: plough, "
                      "sow, irrigate, weed, fertilise, then harvest when the crop has grown.",
                      [("ContinueButton", "Continue", [call(ui, "Continue", component=UI)])])
    s.objects[startp - 1]["active"] = True
    s.objects[startp - 1]["rect"]["size"] = [600, 260]
    win, _ = panel(s, c, "WinPanel", "A good harvest! Every step was done in time.",
                   [("WinRetryButton", "Play again", [call(ui, "Retry", component=UI)]),
                    ("WinMenuButton", "Menu", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])],
                   colour="#DCFCE7")
    lose, _ = panel(s, c, "LosePanel", "The crop is lost. Take each step in its turn.",
                    [("LoseRetryButton", "Try again", [call(ui, "Retry", component=UI)]),
                     ("LoseMenuButton", "Menu", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])],
                    colour="#FDE2E1")
    s.objects[ui - 1]["components"] = [{"type": UI, "fields": {
        "OptionPanel": ref(options), "InfoPanel": ref(info), "LosePanel": ref(lose), "WinPanel": ref(win),
        "StartPanel": ref(startp), "Info": ref(info_text, "Text"),
        **{FIELD_OF[name]: ref(buttons[name], "Button") for name, _, _, _ in STEPS},
        "_CropFarm": ref(field, "Class8.CropFarm"), "DisabledColor": "#9CA3AF"}}]
    s.write(GAME + ".json")


def main():
    write_chapter(CHAPTER_DIR, KEY, (GAME,), (game,))
    print("wrote the crop production chapter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
