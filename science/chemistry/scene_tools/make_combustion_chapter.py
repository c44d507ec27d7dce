#!/usr/bin/env python3
"""Writes grade 8's combustion and flame chapter: the menu scene with its activity switcher and, as
templates the switcher copies, the extinguishers' learn view and the fire game in an AR and a plain
version, with the burning thing's carrier and each of its eleven models a template of its own.

Run from anywhere: python3 science/chemistry/scene_tools/make_combustion_chapter.py
then `make_ar_targets content` for the target picture and sheet.
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "content", "scenes", "tools")))

from make_chemistry_chapters import CHAPTERS, game_stage, manifest, panel, rect, switcher_menu  # noqa: E402
from make_environment_chapters import text_panel  # noqa: E402
from scene_kit import (BLUE, GREEN, INK, ORANGE, Objects, Scene, WHITE, box_collider, button, call,  # noqa: E402
                       camera, camera_fit, canvas, fill, header_bar, label, label3d, mesh, pose, ref, text,
                       write_json)

KEY, MENU, CHAPTER, GAME_ID = "combustion_and_flame", "CombustionAndFlame", "Combustion and Flame", "80201"
RED = "#DC2626"


def d(kind, colour, p=(0, 0, 0), sc=(1, 1, 1), rot=None):
    return (kind, colour, p, sc, rot)


# The eleven burning things in the game's order (wood, wire, petrol, cooking oil, lamp, cloth, bed,
# book, leaf, fireworks, man): resource, the name the student reads, the drawing (about two units
# across, centred on the carrier).
MODELS = [
    ("FireWood", "Wood", [d("Cylinder", "#92400E", (0, -0.25, 0), (0.45, 0.9, 0.45), (0, 0, 90)),
                          d("Cylinder", "#78350F", (0, 0.15, 0), (0.45, 0.9, 0.45), (0, 30, 80)),
                          d("Cylinder", "#B45309", (0, -0.25, -0.35), (0.4, 0.8, 0.4), (0, -35, 95))]),
    ("FireWire", "Wire", [d("Cylinder", "#111827", (0, 0, 0), (0.12, 0.9, 0.12), (0, 0, 90)),
                          d("Cube", "#F8FAFC", (0.95, 0, 0), (0.35, 0.45, 0.3)),
                          d("Cube", "#F59E0B", (1.2, 0.1, 0), (0.18, 0.06, 0.06)),
                          d("Cube", "#F59E0B", (1.2, -0.1, 0), (0.18, 0.06, 0.06)),
                          d("Cube", "#F8FAFC", (-0.95, 0, 0), (0.3, 0.6, 0.2))]),
    ("FirePetrol", "Petrol", [d("Cube", RED, (0, 0, 0), (1.1, 1.4, 0.5)), d("Cube", "#991B1B", (0.25, 0.8, 0), (0.5, 0.18, 0.2)),
                              d("Cylinder", "#FACC15", (-0.35, 0.85, 0), (0.15, 0.2, 0.15), (0, 0, 30))]),
    ("FireCookingOil", "Cooking oil", [d("Cylinder", "#FDE047", (0, 0, 0), (0.6, 0.75, 0.6)),
                                       d("Cylinder", "#CA8A04", (0, 0.95, 0), (0.3, 0.2, 0.3)),
                                       d("Cube", "#16A34A", (0, 0, -0.3), (0.6, 0.45, 0.02))]),
    ("FireLamp", "Lamp", [d("Cylinder", "#B45309", (0, -0.6, 0), (0.8, 0.2, 0.8)), d("Sphere", "#FEF3C7", (0, 0.05, 0), (0.7, 0.9, 0.7)),
                          d("Cylinder", "#78350F", (0, 0.65, 0), (0.35, 0.1, 0.35))]),
    ("FireCloth", "Cloth", [d("Cube", "#A855F7", (0, 0, 0), (1.8, 1.1, 0.05), (0, 0, 8)),
                            d("Cube", "#FDE68A", (0, 0.2, -0.03), (1.6, 0.12, 0.02), (0, 0, 8)),
                            d("Cube", "#FDE68A", (0, -0.25, -0.03), (1.6, 0.12, 0.02), (0, 0, 8))]),
    ("FireBed", "Bed", [d("Cube", "#92400E", (0, -0.3, 0), (2.0, 0.35, 0.9)), d("Cube", "#E0F2FE", (0, -0.02, 0), (1.9, 0.25, 0.85)),
                        d("Cube", "#92400E", (-0.95, 0.1, 0), (0.12, 1.1, 0.9)), d("Cube", "#F8FAFC", (-0.6, 0.18, 0), (0.5, 0.15, 0.6))]),
    ("FireBook", "Book", [d("Cube", "#1D4ED8", (0, 0, 0), (1.3, 1.6, 0.3)), d("Cube", "#F8FAFC", (0.05, 0, 0), (1.2, 1.5, 0.32)),
                          d("Cube", "#FACC15", (0, 0.3, -0.16), (0.8, 0.2, 0.02))]),
    ("FireLeaf", "Leaf", [d("Sphere", "#16A34A", (0, 0, 0), (1.5, 0.8, 0.08), (0, 0, 25)),
                          d("Cube", "#14532D", (0, 0, -0.05), (1.5, 0.05, 0.02), (0, 0, 25)),
                          d("Cylinder", "#14532D", (-0.85, -0.4, 0), (0.06, 0.25, 0.06), (0, 0, 60))]),
    ("FireFireworks", "Fireworks", [d("Cylinder", RED, (0, -0.1, 0), (0.4, 0.6, 0.4)),
                                    d("Sphere", "#FACC15", (0, 0.55, 0), (0.42, 0.42, 0.42)),
                                    d("Cylinder", "#1E3A8A", (0.55, -0.2, 0), (0.3, 0.45, 0.3)),
                                    d("Cylinder", "#111827", (0, -0.8, 0), (0.04, 0.2, 0.04))]),
    ("FireMan", "Man", [d("Capsule", "#2563EB", (0, -0.2, 0), (0.6, 0.6, 0.4)), d("Sphere", "#F2C29B", (0, 0.75, 0), (0.45, 0.45, 0.45)),
                        d("Capsule", "#1E3A8A", (-0.45, -0.1, 0), (0.18, 0.4, 0.18), (0, 0, 20)),
                        d("Capsule", "#1E3A8A", (0.45, -0.1, 0), (0.18, 0.4, 0.18), (0, 0, -20))]),
]

# The four extinguishers: type, caption, drawing.
EXTINGUISHERS = [
    ("Water", "Water", [d("Cylinder", "#2563EB", (0, 0, 0), (0.8, 0.5, 0.8)), d("Cylinder", "#93C5FD", (0, 0.5, 0), (0.72, 0.02, 0.72)),
                        d("Cube", "#1E3A8A", (0, 0.7, 0), (0.9, 0.06, 0.06))]),
    ("CO2", "CO2", [d("Cylinder", RED, (0, 0, 0), (0.55, 0.75, 0.55)), d("Cube", INK, (0, 0.85, 0), (0.25, 0.2, 0.25)),
                    d("Cube", INK, (0.35, 0.95, 0), (0.5, 0.08, 0.08)), d("Cube", WHITE, (0, 0.1, -0.28), (0.4, 0.3, 0.02))]),
    ("Sand", "Sand", [d("Cylinder", RED, (0, 0, 0), (0.85, 0.45, 0.85)), d("Sphere", "#EAB308", (0, 0.42, 0), (0.8, 0.25, 0.8))]),
    ("Blanket", "Blanket", [d("Cube", "#B91C1C", (0, 0, 0), (1.5, 0.9, 0.2), (0, 0, 5)), d("Cube", "#FCA5A5", (0, 0, -0.11), (1.3, 0.1, 0.02), (0, 0, 5))]),
]
EXT_X = [-6.0, -2.0, 2.0, 6.0]
EXT_Y = -3.0
LEARN_X = [-5.4, -1.8, 1.8, 5.4]
MODEL_SCALE, EXT_SCALE, LEARN_SCALE = 1.6, 1.4, 1.8


def folder(kind):
    return os.path.join(CHAPTERS, "class8", KEY, kind)


def drawing(s, root, parts, enabled=True, k=1.0):
    for i, (kind, colour, p, sc, rot) in enumerate(parts):
        s.add("Part%d" % i, parent=root, transform=pose(tuple(k * v for v in p), rot, tuple(k * v for v in sc)),
              components=mesh(kind, colour, enabled=enabled))


def model_template(resource, name, parts):
    s = Objects()
    root = s.add(name)
    drawing(s, root, parts, k=MODEL_SCALE)
    write_json(os.path.join(folder("resources"), resource + ".json"), {"objects": s.objects})
    return {"resource": resource}


def carrier_template():
    # Its scale is the hit box's half size; the flame scales with it.
    s = Objects()
    root = s.add("FireCarrier", transform=pose(scale=(1.2, 1.2, 1.2)), components=[{"type": "Class8.c_Component"}])
    s.add("Flame", parent=root, transform=pose((0, 0.7, -0.4)), components=[{"type": "ParticleSystem", "fields": {
        "playOnAwake": True, "loop": True, "startColor": "#F97316", "startSize": 0.6, "startSpeed": 1.8,
        "startLifetime": 0.8, "emissionRate": 60, "spread": 0.5, "gravityModifier": -0.4}}])
    write_json(os.path.join(folder("resources"), "FireCarrier.json"), {"objects": s.objects})
    return {"resource": "FireCarrier"}


def game_template(ar, models, carrier):
    name = "CombustionGame" + ("Ar" if ar else "Plain")
    s = Objects()
    root = s.add(name)
    home = s.add("Navigation", parent=root, components=[{"type": "Main_LoadScene"}])
    stage = game_stage(s, root, ar, "ImageTargetCombustion", KEY)
    on = not ar  # AR content starts hidden: the target's handler shows it when found
    s.add("Ground", parent=stage, transform=pose((0, -4.25, 1.5), scale=(30, 0.4, 0.1)), components=mesh("Cube", "#A8A29E", enabled=on))
    name_panel = s.add("NamePanel", parent=stage, transform=pose((0, 6.0, 0.2)))
    s.add("NamePlate", parent=name_panel, transform=pose((0, 0, 0.3), scale=(7.0, 1.5, 0.1)), components=mesh("Cube", "#FFF7ED", enabled=on))
    s.add("NameText", parent=name_panel, components=[label3d("", 0.85, INK, hidden=ar, richText=True)])
    for (kind, caption, parts), x in zip(EXTINGUISHERS, EXT_X):
        e = s.add(kind + "Extinguisher", parent=stage, transform=pose((x, EXT_Y, 0)), components=[
            box_collider((2.4, 2.4, 1.4), enabled=on), {"type": "Class8.c_Extinguisher", "fields": {"thisType": kind}}])
        drawing(s, e, parts, enabled=on, k=EXT_SCALE)
        s.add("Caption", parent=e, transform=pose((0, -1.45, -0.7)), components=[label3d(caption, 0.8, INK, hidden=ar)])
    manager = s.add("CombustionManager", parent=stage)

    c = s.add("CombustionCanvas", parent=root, rect={}, components=[canvas()])
    h = header_bar(s, c, "Put out the fire" + (" (AR)" if ar else ""), height=70, size=26, title_rect=fill(400))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE)
    button(s, "InstructionButton", h, rect((1, 0.5), (1, 0.5), (-10, 0), (170, 50)), "Help",
           [call(manager, "HideShowInst", component="Class8.c_CombustionManager")], colour=GREEN)

    def end_panel(pname, message, colour, active):
        p = text_panel(s, c, pname, message, rect((0.5, 0.5), (0.5, 0.5), (0, 40), (640, 340)), colour=colour,
                       size=24, active=active)
        s.objects[p].update({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 40], "size": [-48, -110]}})
        return p

    inst = end_panel("InstructionPanel", ("Point the camera at the printed picture.\n" if ar else "") +
                     "Burning things float across from the left. Drag the right extinguisher onto each fire "
                     "before it leaves the screen.\n"
                     "The right one puts the fire out; a wrong one only makes it smaller, and a dangerous one "
                     "burns you.\nPut out all eleven fires to win.", WHITE, True)
    button(s, "StartButton", inst, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                    "position": [0, 20], "size": [220, 60]}, "Start",
           [call(manager, "HideShowInst", component="Class8.c_CombustionManager")], colour=GREEN)
    over = end_panel("GameOverPanel", "", "#FFEDD5", False)
    s.objects[over]["components"][0]["fields"]["fontSize"] = 40
    button(s, "ReplayButton", over, {"anchorMin": [0.28, 0], "anchorMax": [0.28, 0], "pivot": [0.5, 0],
                                     "position": [0, 20], "size": [220, 60]}, "Play again",
           [call(manager, "Replay", component="Class8.c_CombustionManager")], colour=GREEN)
    button(s, "OverMenuButton", over, {"anchorMin": [0.72, 0], "anchorMax": [0.72, 0], "pivot": [0.5, 0],
                                       "position": [0, 20], "size": [220, 60]}, "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE)

    s.objects[manager - 1]["components"] = [{"type": "Class8.c_CombustionManager", "fields": {
        "carrierTemplate": carrier, "models": models, "gameOverPanel": ref(over), "InstPanel": ref(inst),
        "NamePanel": ref(name_panel), "isNormal": not ar}}]
    write_json(os.path.join(folder("resources"), name + ".json"), {"objects": s.objects})
    return name


def learn_template():
    name = "CombustionLearn"
    s = Objects()
    root = s.add(name)
    home = s.add("Navigation", parent=root, components=[{"type": "Main_LoadScene"}])
    c = s.add("LearnCanvas", parent=root, rect={}, components=[canvas()])
    h = header_bar(s, c, "Fire extinguishers", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE)
    label(s, c, "Help", "Tap an extinguisher to read about it.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -80], "size": [-40, 44]}, 24, INK)
    info = panel(s, c, "InfoPanel", {"anchorMin": [0.03, 0], "anchorMax": [0.97, 0], "pivot": [0.5, 0],
                                     "position": [0, 14], "size": [0, 300]})
    ident = label(s, info, "IDText", "", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "position": [0, -8], "size": [-40, 44]}, 30, ORANGE)
    body = s.add("InfoText", parent=info, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -22],
                                                "size": [-40, -70]}, components=[text("", 20, INK, "UpperLeft")])
    for (kind, caption, parts), x in zip(EXTINGUISHERS, LEARN_X):
        o = s.add(kind + "Learn", parent=root, transform=pose((x, 3.6, 0)), components=[
            box_collider((3.0, 3.0, 1.6)), {"type": "Class8.c_LearnCombustion", "fields": {
                "IDText": ref(ident, "Text"), "infoText": ref(body, "Text"), "thistype": kind}}])
        drawing(s, o, parts, k=LEARN_SCALE)
        s.add("Caption", parent=o, transform=pose((0, -1.8, -0.9)), components=[label3d(caption, 0.8, INK)])
    write_json(os.path.join(folder("resources"), name + ".json"), {"objects": s.objects})
    return name


def menu(learn, ar_template, plain_template):
    s = Scene(MENU, folder("scenes"))
    camera(s, (0, 1.0, -14), (0, 0, 0), orthographic=False, fov=60, fit=camera_fit(8, 24.0))
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    switcher_menu(s, "CombustionMenu", "Class 8 - Chemistry", CHAPTER, learn, ar_template, plain_template,
                  "Fire extinguishers", "Put out the fires")
    s.write(MENU + ".json")


def main():
    for kind in ("scenes", "resources"):
        if os.path.isdir(folder(kind)):
            shutil.rmtree(folder(kind))
        os.makedirs(folder(kind))
    models = [model_template(r, n, parts) for r, n, parts in MODELS]
    carrier = carrier_template()
    menu(learn_template(), game_template(True, models, carrier), game_template(False, models, carrier))
    manifest(os.path.join(CHAPTERS, "class8", KEY), KEY, [MENU])


if __name__ == "__main__":
    main()
