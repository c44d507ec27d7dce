#!/usr/bin/env python3
"""Writes grade 8's pollution of air and water chapter: the menu scene with its activity switcher and,
as templates the switcher copies, the three Rs learn view and the clean-up fishing game in an AR and a
plain version, with the floating object and every garbage, fish and shark model a template of its own.

Run from anywhere: python3 content/scenes/tools/make_pollution_chapter.py
then `make_ar_targets content` for the target picture and sheet.
"""

import os
import shutil

from make_chemistry_chapters import CHAPTERS, game_stage, button, panel, rect, switcher_menu  # noqa: E402
from make_environment_chapters import text_panel  # noqa: E402
from scene_kit import (AMBER, BLUE, GREEN, INK, MUTED, ORANGE, Objects, Scene, WHITE, box_collider, call,  # noqa: E402
                       camera, camera_fit, canvas, fill, header_bar, image, label, label3d, mesh, pose, ref, text,
                       write_json)

KEY, MENU, CHAPTER, GAME_ID = "pollution_of_air_and_water", "PollutionOfAirAndWater", "Pollution of Air and Water", "80205"
HOOK_TOP = 3.3  # the rod's end: above the height at which a catch leaves the water


def d(kind, colour, p=(0, 0, 0), sc=(1, 1, 1), rot=None):
    return (kind, colour, p, sc, rot)


FISH_BODY = [d("Sphere", "#F59E0B", (0, 0, 0), (1.1, 0.55, 0.35)), d("Cube", "#D97706", (-0.65, 0, 0), (0.35, 0.45, 0.08), (0, 0, 45)),
             d("Sphere", INK, (0.35, 0.08, -0.17), (0.1, 0.1, 0.05))]
# Drawn facing +x in the floating object's frame, which the game turns to (0, 90, 0): the model is
# turned back so it swims nose first.
MODELS = {
    "BottleObject": [d("Cylinder", "#7DD3FC", (0, 0, 0), (0.35, 0.45, 0.35), (0, 0, 90)), d("Cylinder", "#2563EB", (0.55, 0, 0), (0.15, 0.1, 0.15), (0, 0, 90))],
    "CanObject": [d("Cylinder", "#DC2626", (0, 0, 0), (0.4, 0.3, 0.4), (0, 0, 90)), d("Cylinder", "#CBD5E1", (0.31, 0, 0), (0.41, 0.02, 0.41), (0, 0, 90))],
    "BagObject": [d("Cube", "#F8FAFC", (0, 0, 0), (0.8, 0.7, 0.1)), d("Cube", "#94A3B8", (0, 0.45, 0), (0.5, 0.12, 0.1))],
    "TyreObject": [d("Cylinder", "#1F2937", (0, 0, 0), (0.8, 0.12, 0.8), (90, 0, 0)), d("Cylinder", "#64748B", (0, 0, -0.05), (0.4, 0.13, 0.4), (90, 0, 0))],
    "CupObject": [d("Cylinder", "#FDE68A", (0, 0, 0), (0.35, 0.3, 0.35)), d("Cylinder", "#B45309", (0, 0.3, 0), (0.36, 0.02, 0.36))],
    "Fish1Object": FISH_BODY,
    "Fish2Object": [d("Sphere", "#22C55E", (0, 0, 0), (1.0, 0.6, 0.35)), d("Cube", "#15803D", (-0.6, 0, 0), (0.35, 0.5, 0.08), (0, 0, 45)),
                    d("Sphere", INK, (0.32, 0.1, -0.17), (0.1, 0.1, 0.05))],
    "SharkObject": [d("Sphere", "#64748B", (0, 0, 0), (1.8, 0.55, 0.45)), d("Cube", "#475569", (0, 0.35, 0), (0.4, 0.4, 0.08), (0, 0, 45)),
                    d("Cube", "#475569", (-1.0, 0, 0), (0.4, 0.55, 0.08), (0, 0, 45)), d("Sphere", INK, (0.65, 0.08, -0.22), (0.1, 0.1, 0.05))],
}
CAPTIONS = {"BottleObject": "Bottle", "CanObject": "Can", "BagObject": "Bag", "TyreObject": "Tyre", "CupObject": "Cup"}


def folder(kind):
    return os.path.join(CHAPTERS, "class8", KEY, kind)


def model_template(name):
    s = Objects()
    # The floating object faces +z after its turn to (0, 90, 0); the drawing faces +x: turn it back.
    root = s.add(name, transform=pose(rotation=(0, -90, 0)))
    for i, (kind, colour, p, sc, rot) in enumerate(MODELS[name]):
        s.add("Part%d" % i, parent=root, transform=pose(p, rot, sc), components=mesh(kind, colour))
    if name in CAPTIONS:  # fish turn to the hook, which would mirror a caption: they go by their drawing
        s.add("Caption", parent=root, transform=pose((0, -0.95, -0.6)), components=[label3d(CAPTIONS[name], 0.65, INK)])
    write_json(os.path.join(folder("resources"), name + ".json"), {"objects": s.objects})
    return {"resource": name}


def object_template():
    s = Objects()
    s.add("FloatingObject", components=[box_collider((1.0, 0.9, 1.0)), {"type": "Class8.c_Object"}])
    write_json(os.path.join(folder("resources"), "PollutionFloatingObject.json"), {"objects": s.objects})
    return {"resource": "PollutionFloatingObject"}


def direction_button(s, parent, name, caption, r, rod, n, colour):
    b = s.add(name, parent, r, [image(colour)])
    s.add("Text", b, fill(), [text(caption, 26, WHITE)])
    s.components(b).append({"type": "EventTrigger", "fields": {"triggers": [
        {"eventID": "PointerDown", "callback": [call(rod, "SetFlags", n, component="Class8.c_FishingRod")]},
        {"eventID": "PointerUp", "callback": [call(rod, "SetFlags", n, component="Class8.c_FishingRod")]}]}})
    return b


def game_template(ar, models, floating):
    name = "PollutionGame" + ("Ar" if ar else "Plain")
    s = Objects()
    root = s.add(name)
    home = s.add("Navigation", parent=root, components=[{"type": "Main_LoadScene"}])
    stage = game_stage(s, root, ar, "ImageTargetPollution", KEY)
    on = not ar  # AR content starts hidden: the target's handler shows it when found
    water = s.add("Water", parent=stage, transform=pose((0, -1.2, 0)),
                  components=[box_collider((26, 6.8, 3), trigger=True, enabled=on)])
    s.add("WaterBody", parent=water, transform=pose((0, 0, 1.6), scale=(26, 6.8, 0.1)),
          components=mesh("Cube", "#7CC4E8", enabled=on))
    s.add("WaterSurface", parent=water, transform=pose((0, 3.4, 1.5), scale=(26, 0.12, 0.1)),
          components=mesh("Cube", "#1D6FA3", enabled=on))
    s.add("RiverBed", parent=water, transform=pose((0, -3.6, 1.5), scale=(26, 0.5, 0.1)),
          components=mesh("Cube", "#A16207", enabled=on))
    rod = s.add("FishingRod", parent=stage, transform=pose((0, 4.3, 0)), components=[])
    s.add("Boat", parent=rod, transform=pose((-0.6, -1.5, 0.2), scale=(2.4, 0.5, 0.8)), components=mesh("Cube", "#92400E", enabled=on))
    s.add("Pole", parent=rod, transform=pose((-0.3, -0.6, 0), (0, 0, -30), (0.08, 0.7, 0.08)),
          components=mesh("Cylinder", "#78350F", enabled=on))
    start = s.add("RodStart", parent=rod, transform=pose((-0.6, -1.2, 0)))
    end = s.add("RodEnd", parent=rod, transform=pose((0, HOOK_TOP - 4.3, 0)))
    hook = s.add("Hook", parent=rod, transform=pose((0, HOOK_TOP - 4.3, 0)))
    s.add("HookCollider", parent=hook, tag="PlayerHook", transform=pose(scale=(0.35, 0.35, 0.35)), components=mesh(
        "Sphere", "#111827", enabled=on, collider=box_collider((1.2, 1.2, 3), trigger=True, enabled=on),
        extra=[{"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}]))

    c = s.add("PollutionCanvas", parent=root, rect={}, components=[canvas()])
    h = header_bar(s, c, "Clean the water" + (" (AR)" if ar else ""), height=70, size=26,
                   title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE)
    score = label(s, c, "ScoreText", "SCORE : 0", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                  "position": [16, -84], "size": [260, 50]}, 28, INK, "MiddleLeft")
    lives = label(s, c, "LivesText", "LIVES : 3", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                                  "position": [-16, -84], "size": [260, 50]}, 28, INK, "MiddleRight")
    for i, (bname, caption, n, colour) in enumerate([("LeftButton", "Left", 2, BLUE), ("UpButton", "Up", 3, GREEN),
                                                     ("DownButton", "Down", 4, ORANGE), ("RightButton", "Right", 1, BLUE)]):
        direction_button(s, c, bname, caption, {"anchorMin": [0.02 + 0.245 * i, 0], "anchorMax": [0.245 + 0.245 * i, 0],
                                                "pivot": [0.5, 0], "position": [0, 20], "size": [-12, 84]}, rod, n, colour)
    manager = water

    def end_panel(pname, message, colour, active):
        p = text_panel(s, c, pname, message, rect((0.5, 0.5), (0.5, 0.5), (0, 40), (620, 300)), colour=colour,
                       size=26, active=active)
        s.objects[p].update({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 40], "size": [-48, -110]}})
        return p

    tutorial = end_panel("TutorialPanel", ("Point the camera at the printed picture.\n" if ar else "") +
                         "Move the boat with Left and Right, lower the hook with Down.\n"
                         "Hook the garbage, not the fish: three fish and the game is over.\n"
                         "Catch 10 pieces of garbage to win.", WHITE, True)
    button(s, "StartButton", tutorial, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                        "position": [0, 20], "size": [220, 60]}, "Start",
           [call(manager, "hideTutorial", component="Class8.c_WaterManager")], colour=GREEN)
    over = end_panel("GameOverPanel", "", "#E0F2FE", False)
    verdict = over + 1  # the panel's Text, the verdict's place
    s.objects[verdict - 1]["components"][0]["fields"]["fontSize"] = 40
    play = button(s, "PlayAgainButton", over, {"anchorMin": [0.28, 0], "anchorMax": [0.28, 0], "pivot": [0.5, 0],
                                               "position": [0, 20], "size": [220, 60]}, "Play again", [], colour=GREEN)
    button(s, "OverMenuButton", over, {"anchorMin": [0.72, 0], "anchorMax": [0.72, 0], "pivot": [0.5, 0],
                                       "position": [0, 20], "size": [220, 60]}, "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE)

    s.components(water).append({"type": "Class8.c_WaterManager", "fields": {
        "objectTemplate": floating, "g_ModelList": models, "g_ScoreText": ref(score, "Text"),
        "g_LivesText": ref(lives, "Text"), "g_gameOverText": ref(verdict, "Text"),
        "g_PlayAgainButton": ref(play, "Button"), "isNormal": not ar, "tutorialPanel": ref(tutorial)}})
    s.objects[rod - 1]["components"] = ([
        {"type": "LineRenderer", "fields": {"startWidth": 0.05, "endWidth": 0.05, "startColor": INK, "endColor": INK,
                                            "positions": [[0, HOOK_TOP, 0], [0, HOOK_TOP, 0]]}, **({} if on else {"enabled": False})},
        {"type": "Class8.c_FishingRod", "fields": {"g_start": ref(start), "g_end": ref(end), "g_Hook": ref(hook),
                                                   "watersript": ref(water, "Class8.c_WaterManager")}}])
    write_json(os.path.join(folder("resources"), name + ".json"), {"objects": s.objects})
    return name


MODULES = [("RecycleModule", "recycle", "Recycle", GREEN, (-4.2, 1.6, 0)), ("ReuseModule", "reuse", "Reuse", BLUE, (0, 1.6, 0)),
           ("ReduceModule", "reduce", "Reduce", ORANGE, (4.2, 1.6, 0))]


def learn_template():
    name = "PollutionLearn"
    s = Objects()
    root = s.add(name)
    home = s.add("Navigation", parent=root, components=[{"type": "Main_LoadScene"}])
    c = s.add("LearnCanvas", parent=root, rect={}, components=[canvas()])
    h = header_bar(s, c, "Reduce, reuse, recycle", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE)
    label(s, c, "Help", "Tap a module to read about it.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -90], "size": [-40, 50]}, 24, INK)
    info = panel(s, c, "InfoPanel", {"anchorMin": [0.03, 0], "anchorMax": [0.97, 0], "pivot": [0.5, 0],
                                     "position": [0, 20], "size": [0, 380]})
    s.add("InfoText", parent=info, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 30], "size": [-40, -80]},
          components=[text("", 22, INK, "UpperLeft")])
    button(s, "CloseButton", info, rect((0.5, 0), (0.5, 0), (0, 12), (180, 50)), "Close", [], colour=GREEN)
    for oname, kind, caption, colour, at in MODULES:
        o = s.add(oname, parent=root, transform=pose(at, scale=(1.0, 1.0, 1.0)), components=[
            box_collider((3.4, 3.4, 1.0)), {"type": "Class8.c_Module", "fields": {"thisName": kind}}])
        s.add("Block", parent=o, transform=pose(scale=(3.2, 3.2, 0.6)), components=mesh("Cube", colour))
        s.add("Caption", parent=o, transform=pose((0, 0, -0.4)), components=[label3d(caption, 0.5, WHITE)])
    s.add("LearnManager", parent=root, components=[{"type": "Class8.c_LearnManager1", "fields": {"g_InfoPanel": ref(info)}}])
    write_json(os.path.join(folder("resources"), name + ".json"), {"objects": s.objects})
    return name


def menu(learn, ar_template, plain_template):
    s = Scene(MENU, folder("scenes"))
    camera(s, (0, -0.3, -14), (0, 0, 0), orthographic=False, fov=60, fit=camera_fit(8, 24.0))
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    switcher_menu(s, "PollutionMenu", "Class 8 - Chemistry", CHAPTER, learn, ar_template, plain_template,
                  "Reduce, reuse, recycle", "Clean the water")
    s.write(MENU + ".json")


def main():
    for kind in ("scenes", "resources"):
        if os.path.isdir(folder(kind)):
            shutil.rmtree(folder(kind))
        os.makedirs(folder(kind))
    models = [model_template(n) for n in MODELS]
    floating = object_template()
    menu(learn_template(), game_template(True, models, floating), game_template(False, models, floating))
    write_json(os.path.join(CHAPTERS, "class8", KEY, "manifest.json"),
               {"name": KEY, "scenes": [{"name": MENU, "path": "scenes/%s.json" % MENU}]})


if __name__ == "__main__":
    main()
