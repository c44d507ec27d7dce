#!/usr/bin/env python3
"""Writes the scenes of grade 6's materials chapters: sorting materials into groups (a menu, the
sorting learn scene and the odd-one-out game on its image target), separation of substances (the
separation learn scene) and garbage in, garbage out (a menu, the bin game and its learn scene).

Run from anywhere: python3 content/scenes/tools/make_materials_chapters.py
then `make_ar_targets content` for the target pictures and sheets.
"""

import os
import shutil

import make_chemistry_chapters as chem
from make_chemistry_chapters import CHAPTERS, button, manifest, navigator, panel, poster, rect  # noqa: E402
from make_environment_chapters import draw, text_panel  # noqa: E402
from scene_kit import (AMBER, BLUE, GREEN, INK, MUTED, ORANGE, Objects, Scene, WHITE, box_collider, call,  # noqa: E402
                       camera, camera_fit, canvas, fill, header_bar, label, label3d, mesh, pose, ref, text,
                       write_json)

STEEL, SILVER, GLASS, WOOD, LIGHT_WOOD = "#8892A6", "#C7CCD6", "#A9DDF3", "#8B5A2B", "#C8A165"


def upright(kind, colour, p, sc, rot=None):
    return (kind, colour, p, sc, rot)


# Five groups of materials, five objects each: (name, drawing). Drawings stand about 3 units tall.
GROUPS = [
    ("Metal", [
        ("Spoon", [upright("Cube", SILVER, (0, -0.5, 0), (0.25, 2.0, 0.1)), upright("Sphere", SILVER, (0, 0.9, 0), (0.9, 1.2, 0.3))]),
        ("Key", [upright("Cylinder", "#D4AF37", (0, 0.9, 0), (1.1, 0.12, 1.1), (90, 0, 0)),
                 upright("Cube", "#D4AF37", (0, -0.4, 0), (0.25, 2.0, 0.12)),
                 upright("Cube", "#D4AF37", (0.25, -1.1, 0), (0.35, 0.2, 0.12)),
                 upright("Cube", "#D4AF37", (0.25, -0.7, 0), (0.3, 0.2, 0.12))]),
        ("Coin", [upright("Cylinder", SILVER, (0, 0, 0), (2.0, 0.12, 2.0), (90, 0, 0)),
                  upright("Cylinder", STEEL, (0, 0, -0.12), (1.4, 0.02, 1.4), (90, 0, 0))]),
        ("Nail", [upright("Cylinder", STEEL, (0, -0.2, 0), (0.2, 1.4, 0.2)), upright("Cylinder", STEEL, (0, 1.2, 0), (0.8, 0.08, 0.8))]),
        ("Tin can", [upright("Cylinder", SILVER, (0, 0, 0), (1.6, 1.2, 1.6)), upright("Cylinder", "#D7263D", (0, 0, 0), (1.62, 0.5, 1.62))]),
    ]),
    ("Glass", [
        ("Tumbler", [upright("Cylinder", GLASS, (0, 0, 0), (1.3, 1.1, 1.3)), upright("Cylinder", "#5DADE2", (0, -0.4, 0), (1.2, 0.6, 1.2))]),
        ("Glass bottle", [upright("Cylinder", "#7FB77E", (0, -0.3, 0), (1.2, 1.0, 1.2)),
                          upright("Cylinder", "#7FB77E", (0, 1.1, 0), (0.45, 0.45, 0.45))]),
        ("Marble", [upright("Sphere", GLASS, (0, 0, 0), (1.6, 1.6, 1.6)), upright("Sphere", "#3B82F6", (0, 0, -0.5), (0.7, 0.7, 0.7))]),
        ("Glass jar", [upright("Cylinder", GLASS, (0, -0.2, 0), (1.8, 1.0, 1.8)), upright("Cylinder", STEEL, (0, 0.9, 0), (1.6, 0.12, 1.6))]),
        ("Light bulb", [upright("Sphere", "#FFF5C2", (0, 0.4, 0), (1.6, 1.8, 1.6)), upright("Cylinder", STEEL, (0, -0.9, 0), (0.7, 0.35, 0.7))]),
    ]),
    ("Wood", [
        ("Wooden block", [upright("Cube", LIGHT_WOOD, (0, 0, 0), (1.8, 1.8, 1.8)), upright("Cube", WOOD, (0, 0, -0.91), (1.2, 0.12, 0.02))]),
        ("Pencil", [upright("Cylinder", LIGHT_WOOD, (0, 0, 0), (0.4, 1.3, 0.4)), upright("Cylinder", "#F2A93B", (0, 0, 0), (0.42, 1.0, 0.42)),
                    upright("Capsule", INK, (0, -1.35, 0), (0.15, 0.2, 0.15))]),
        ("Stool", [upright("Cylinder", LIGHT_WOOD, (0, 0.8, 0), (2.0, 0.15, 2.0))]
         + [upright("Cylinder", WOOD, (x, -0.2, z), (0.2, 1.0, 0.2)) for x, z in [(-0.6, -0.3), (0.6, -0.3), (0, 0.6)]]),
        ("Log", [upright("Cylinder", WOOD, (0, 0, 0), (1.2, 1.3, 1.2), (0, 0, 90)),
                 upright("Cylinder", LIGHT_WOOD, (1.31, 0, 0), (1.0, 0.02, 1.0), (0, 0, 90))]),
        ("Cricket bat", [upright("Cube", LIGHT_WOOD, (0, -0.4, 0), (0.8, 2.0, 0.25)), upright("Cylinder", INK, (0, 1.1, 0), (0.25, 0.5, 0.25))]),
    ]),
    ("Plastic", [
        ("Bucket", [upright("Cylinder", "#E5484D", (0, 0, 0), (1.8, 1.0, 1.8)),
                    upright("Capsule", INK, (0, 1.2, 0), (0.08, 0.9, 0.08), (0, 0, 90))]),
        ("Plastic bottle", [upright("Cylinder", "#7DD3FC", (0, -0.3, 0), (1.0, 1.1, 1.0)),
                            upright("Cylinder", "#2563EB", (0, 1.05, 0), (0.4, 0.25, 0.4))]),
        ("Comb", [upright("Cube", "#EC4899", (0, 0.5, 0), (2.2, 0.4, 0.15))]
         + [upright("Cube", "#EC4899", (-0.9 + i * 0.3, -0.05, 0), (0.1, 0.7, 0.1)) for i in range(7)]),
        ("Plastic ball", [upright("Sphere", "#F7C948", (0, 0, 0), (1.8, 1.8, 1.8)),
                          upright("Cylinder", "#3B82F6", (0, 0, 0), (1.82, 0.3, 1.82))]),
        ("Ruler", [upright("Cube", "#22C55E", (0, 0, 0), (0.5, 2.6, 0.1))]
         + [upright("Cube", INK, (0.15, -1.1 + i * 0.35, -0.06), (0.2, 0.03, 0.02)) for i in range(7)]),
    ]),
    ("Fabric", [
        ("Shirt", [upright("Cube", "#60A5FA", (0, 0, 0), (1.4, 1.8, 0.3)),
                   upright("Cube", "#60A5FA", (-0.9, 0.5, 0), (0.9, 0.45, 0.3), (0, 0, 30)),
                   upright("Cube", "#60A5FA", (0.9, 0.5, 0), (0.9, 0.45, 0.3), (0, 0, -30))]),
        ("Towel", [upright("Cube", "#F472B6", (0, 0, 0), (1.6, 2.2, 0.1)),
                   upright("Cube", WHITE, (0, -0.8, -0.06), (1.6, 0.2, 0.02))]),
        ("Cap", [upright("Sphere", "#F97316", (0, 0, 0), (1.6, 1.2, 1.6)), upright("Cube", "#F97316", (0, -0.3, -0.9), (1.2, 0.1, 0.8))]),
        ("Sock", [upright("Capsule", "#A78BFA", (0, 0.3, 0), (0.7, 1.0, 0.7)),
                  upright("Capsule", "#A78BFA", (0.4, -0.7, 0), (0.6, 0.6, 0.6), (0, 0, 90))]),
        ("Scarf", [upright("Cube", "#14B8A6", (0, 0.6, 0), (2.4, 0.5, 0.15)),
                   upright("Cube", "#14B8A6", (0.8, -0.4, 0), (0.5, 1.8, 0.15)),
                   upright("Cube", WHITE, (0.8, -1.2, -0.08), (0.5, 0.12, 0.02))]),
    ]),
]

SORT_KEY, SORT_MENU, SORT_LEARN, SORT_GAME = ("sorting_materials_into_groups", "SortingMaterialsIntoGroups",
                                              "SortingMaterials_Learn", "SortingMaterials_GameAR")
SORT_CHAPTER, SORT_ID = "Sorting Materials into Groups", "60202"


def object_template(folder, group, item, parts):
    name = "Sorting%s" % item.replace(" ", "")
    s = Objects()
    root = s.add(item, tag="Player", components=[box_collider((5.6, 5.6, 5.6))])
    # The drawing faces the camera, which looks down at the table at about 40 degrees.
    look = s.add("Look", parent=root, transform=pose((0, 0.5, 0), (40, 0, 0), (1.8, 1.8, 1.8)))
    for i, (kind, colour, p, sc, rot) in enumerate(parts):
        s.add("Part%d" % i, parent=look, transform=pose(p, rot, sc), components=mesh(kind, colour))
    caption = s.add("Label", parent=root, transform=pose((0, 4.2, -1.0), (40, 0, 0)),
                    components=[label3d("", 1.0, INK)])
    s.objects[root - 1]["components"] += [
        {"type": "Class6.ContainerSorting", "fields": {"type": group, "name": item, "text": ref(caption, "TextMesh")}},
        {"type": "Class6.selectbox"}]
    write_json(os.path.join(folder, name + ".json"), {"objects": s.objects})
    return name


def sorting_game(folder, resources):
    s = Scene(SORT_GAME, folder)
    camera(s, (0, 17, -17), (45, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 32.0))
    target = chem.image_target(s, "ImageTargetSorting", SORT_KEY)
    nav = navigator(s, 6)
    poster(s, 6, SORT_ID, SORT_CHAPTER)
    s.add("Table", parent=target, transform=pose((0, -1.7, 0), scale=(3.6, 1, 2.0)),
          components=mesh("Plane", "#E8E2D0", enabled=False) + [box_collider((10, 0.02, 10), enabled=False)])
    bin_ = s.add("dustbin", parent=target, transform=pose((0, -0.2, -4)),
                 components=[box_collider((4.4, 3.0, 4.4), enabled=False)])
    s.add("BinBody", parent=bin_, transform=pose(scale=(4.0, 1.4, 4.0)), components=mesh("Cylinder", "#4A5568", enabled=False))
    s.add("BinRim", parent=bin_, transform=pose((0, 1.45, 0), scale=(4.3, 0.08, 4.3)),
          components=mesh("Cylinder", INK, enabled=False))
    s.add("BinCaption", parent=bin_, transform=pose((0, 1.3, -2.3), (40, 0, 0)),
          components=[label3d("Dustbin", 0.8, WHITE, hidden=True)])
    start = s.add("RowStart", parent=target, transform=pose((-14, 0, 4)))
    manager = s.add("Handler", parent=target)
    templates = [[object_template(resources, group, item, parts) for item, parts in items] for group, items in GROUPS]

    c = s.add("SortingCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Odd one out", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(nav, "loadlevels", SORT_MENU, component="Class6.loadscene")], colour=BLUE)
    counts = s.add("Counts", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -80],
                                             "size": [460, 56]}, components=[{"type": "Image", "fields": {
                                                 "color": WHITE, "raycastTarget": False}}])
    label(s, counts, "ScoreCaption", "Score", rect((0, 0.5), (0, 0.5), (10, 0), (100, 50)), 24, MUTED)
    score = label(s, counts, "ScoreText", "0", rect((0, 0.5), (0, 0.5), (110, 0), (90, 50)), 30, INK)
    label(s, counts, "LivesCaption", "Lives", rect((1, 0.5), (1, 0.5), (-100, 0), (100, 50)), 24, MUTED)
    lives = label(s, counts, "LivesText", "3", rect((1, 0.5), (1, 0.5), (-10, 0), (90, 50)), 30, ORANGE)
    label(s, c, "Help", "Drag the object that is made of a different material into the dustbin.",
               {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [-40, 60]},
               22, MUTED)
    tut = text_panel(s, c, "TutorialPanel",
                     "Point the camera at the printed picture.\nFour objects on the table are made of one material "
                     "and one of another.\nDrag the odd one out into the dustbin: 3 lives, 10 points to win.",
                     rect((0.5, 0.5), (0.5, 0.5), (0, 0), (640, 340)), active=True)
    s.objects[tut].update({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 36], "size": [-48, -110]}})
    button(s, "CloseTutorialButton", tut, rect((0.5, 0), (0.5, 0), (0, 20), (220, 60)), "Start",
           [call(manager, "hideTutorial", component="Class6.Handler")], colour=GREEN)
    done = text_panel(s, c, "GameComplete", "Well done! You found every odd one out.\nKeep going for a higher score.",
                      rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 260)), colour="#DCFCE7")
    s.objects[done].update({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 36], "size": [-48, -110]}})
    button(s, "KeepPlayingButton", done, rect((0.5, 0), (0.5, 0), (0, 20), (240, 60)), "Keep playing",
           [call(done, "SetActive", False)], colour=GREEN)
    over = text_panel(s, c, "GameFinish", "Game over: no lives left.\nLook at what each object is made of.",
                      rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 260)), colour="#FDE2E1")
    s.objects[over].update({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 36], "size": [-48, -110]}})
    button(s, "RestartButton", over, rect((0.5, 0), (0.5, 0), (0, 20), (220, 60)), "Restart",
           [call(manager, "Restart", component="Class6.Handler")], colour=ORANGE)
    fields = {"objectPosition": ref(start), "GameFinish": ref(over), "GameComplete": ref(done),
              "healthText": ref(lives, "Text"), "ScoreText": ref(score, "Text"), "tutorialPanel": ref(tut)}
    for i, names in enumerate(templates):
        fields["Type%d" % (i + 1)] = [{"resource": n} for n in names]
    s.objects[manager - 1]["components"] = [{"type": "Class6.Handler", "fields": fields}]
    s.write(SORT_GAME + ".json")


FRUITS = [("Apple", [("Sphere", "#E4572E", (0, 0, 0), (1.0, 1.0, 1.0), None), ("Cylinder", WOOD, (0, 0.6, 0), (0.08, 0.2, 0.08), None)]),
          ("Banana", [("Capsule", "#F7C948", (0, 0, 0), (0.45, 1.1, 0.45), (0, 0, 60))]),
          ("Mango", [("Sphere", "#F2A93B", (0, 0, 0), (0.9, 1.2, 0.8), (0, 0, 20))]),
          ("Grapes", [("Sphere", "#7C5CD6", (x, y, 0), (0.4, 0.4, 0.4), None)
                      for x, y in [(-0.2, 0.3), (0.2, 0.3), (0, 0), (-0.25, -0.05), (0.25, -0.05), (0, -0.35)]])]


def sorting_learn(folder):
    s = Scene(SORT_LEARN, folder)
    camera(s, (0, 0.8, -10), (0, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 4.0))
    nav = navigator(s, 6)
    basket = s.add("Basket", transform=pose((0, -1.2, 0), scale=(7.5, 0.6, 2.0)), components=mesh("Cube", LIGHT_WOOD))
    for i, (fruit, parts) in enumerate(FRUITS):
        x = -2.6 + i * 1.75
        draw(s, None, fruit, parts, (x, 0.0, 0), False)
        s.add(fruit + "Label", transform=pose((x, -1.2, -1.1)), components=[label3d(fruit, 0.3, INK)])
    controller = {"name": "Pumpkin", "defaultState": "Idle", "parameters": [],
                  "states": [{"name": "Idle", "duration": 1.0, "loop": True, "curves": []},
                             {"name": "pumkin", "duration": 1.5, "loop": False, "curves": [
                                 {"path": "", "property": "position",
                                  "keys": [{"time": 0, "value": [4.2, 0, 0]}, {"time": 0.5, "value": [4.2, 1.6, 0]},
                                           {"time": 1.5, "value": [4.6, 2.2, -1]}]},
                                 {"path": "", "property": "scale",
                                  "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1.5, "value": [1.4, 1.4, 1.4]}]}]}],
                  "transitions": []}
    pumpkin = s.add("Pumpkin", transform=pose((4.2, 0, 0)), components=[{"type": "Animator", "fields": {
        "controller": controller}}])
    s.add("PumpkinBody", parent=pumpkin, transform=pose(scale=(1.6, 1.1, 1.4)), components=mesh("Sphere", "#F97316"))
    s.add("PumpkinStem", parent=pumpkin, transform=pose((0, 0.65, 0), scale=(0.15, 0.25, 0.15)),
          components=mesh("Cylinder", "#2E9E5B"))
    s.add("PumpkinLabel", parent=pumpkin, transform=pose((0, -1.2, -1.1)), components=[label3d("Pumpkin", 0.3, INK)])
    del basket
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Fruits and vegetables", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(nav, "loadlevels", SORT_MENU, component="Class6.loadscene")], colour=BLUE)
    label(s, c, "Question", "One of these is not like the others. Which one?",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -90], "size": [-40, 50]}, 26, INK)
    answer = label(s, c, "AnswerText", "", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                           "position": [0, 110], "size": [-40, 60]}, 28, GREEN)
    learn = s.add("SortingLearn", components=[{"type": "Class6.SortingLearn", "fields": {
        "ani": ref(pumpkin, "Animator"), "text": ref(answer, "Text")}}])
    button(s, "CheckButton", c, rect((0.5, 0), (0.5, 0), (0, 30), (260, 64)), "Check",
           [call(learn, "check", component="Class6.SortingLearn")], colour=GREEN, size=26)
    s.write(SORT_LEARN + ".json")


def sorting_chapter():
    chapter_dir = os.path.join(CHAPTERS, "class6", SORT_KEY)
    for kind in ("scenes", "resources"):
        if os.path.isdir(os.path.join(chapter_dir, kind)):
            shutil.rmtree(os.path.join(chapter_dir, kind))
        os.makedirs(os.path.join(chapter_dir, kind))
    folder = os.path.join(chapter_dir, "scenes")
    names = [SORT_MENU, SORT_LEARN, SORT_GAME]
    chem.menu_scene(folder, SORT_MENU, 6, "Chemistry", SORT_CHAPTER,
                    [("LearnButton", "Fruit or vegetable?", SORT_LEARN), ("GameButton", "Odd one out (AR)", SORT_GAME)],
                    "Group things by what they are made of.")
    sorting_learn(folder)
    sorting_game(folder, os.path.join(chapter_dir, "resources"))
    manifest(chapter_dir, SORT_KEY, names)


# ---- separation of substances ----

SEP_KEY, SEP_SCENE = "separation_of_substances", "SeparationOfSubstances"


def separation_scene(folder):
    s = Scene(SEP_SCENE, folder)
    camera(s, (0, 0.8, -10), (0, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 5.0))
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    for name, x, liquid, caption, extra in [
            ("water", -2.4, "#8D6E4C", "Muddy water", [("Cylinder", "#5B4330", (0, -1.05, 0), (1.7, 0.15, 1.7), None)]),
            ("tea", 2.4, "#B5651D", "Tea with tea leaves",
             [("Sphere", "#3F5E2A", (dx, -0.2 + dy, -0.5), (0.18, 0.1, 0.18), None)
              for dx, dy in [(-0.4, 0.1), (0.2, -0.3), (0.5, 0.3), (-0.1, -0.6), (0.1, 0.5)]])]:
        o = s.add(name, transform=pose((x, 0, 0)), components=[box_collider((2.2, 2.8, 2.2))])
        s.add(name + "Glass", parent=o, transform=pose(scale=(2.0, 1.3, 2.0)), components=mesh("Cylinder", GLASS))
        s.add(name + "Liquid", parent=o, transform=pose((0, -0.25, -0.05), scale=(1.85, 0.95, 1.85)),
              components=mesh("Cylinder", liquid))
        for i, (kind, colour, p, sc, rot) in enumerate(extra):
            s.add("%sBit%d" % (name, i), parent=o, transform=pose(p, rot, sc), components=mesh(kind, colour))
        s.add(name + "Caption", transform=pose((x, -1.9, -1.2)), components=[label3d(caption, 0.3, INK)])
    c = s.add("SeparationCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Separation of Substances", height=70, size=26, title_rect=fill(340))
    button(s, "HomeButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Subjects",
           [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=BLUE)
    label(s, c, "Help", "Tap a mixture to see how its parts are separated.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -90], "size": [-40, 50]}, 26, INK)
    result = panel(s, c, "ResultPanel", {"anchorMin": [0.1, 0], "anchorMax": [0.9, 0], "pivot": [0.5, 0],
                                         "position": [0, 40], "size": [0, 90]}, WHITE)
    s.add("ResultText", parent=result, rect=fill(16), components=[text("Which process?", 30, GREEN)])
    s.add("SeparationLearn", components=[{"type": "Class6.SeprationLearn", "fields": {"ResultPanel": ref(result)}}])
    s.write(SEP_SCENE + ".json")


def separation_chapter():
    chapter_dir = os.path.join(CHAPTERS, "class6", SEP_KEY)
    folder = chem.fresh(chapter_dir)
    separation_scene(folder)
    manifest(chapter_dir, SEP_KEY, [SEP_SCENE])


# ---- garbage in, garbage out ----

GARBAGE_KEY, GARBAGE_MENU, GARBAGE_GAME, GARBAGE_LEARN = ("garbage_in_garbage_out", "GarbageInGarbageOut",
                                                          "Garbage_Game", "Garbage_Learn")
GARBAGE_CHAPTER, GARBAGE_ID = "Garbage In, Garbage Out", "60204"
BIO, NON_BIO = "BioDegradabe", "NonBioDegradabe"

WASTE = [  # name, kind, drawing about 1.5 units across
    ("Banana peel", BIO, [("Capsule", "#F7C948", (0, 0, 0), (0.35, 0.8, 0.35), (0, 0, 70)),
                          ("Capsule", "#E9B44C", (0.3, -0.2, 0), (0.25, 0.5, 0.25), (0, 0, 20)),
                          ("Capsule", "#E9B44C", (-0.3, -0.2, 0), (0.25, 0.5, 0.25), (0, 0, -20))]),
    ("Apple core", BIO, [("Cylinder", "#F4E1C1", (0, 0, 0), (0.45, 0.45, 0.45), None),
                         ("Sphere", "#E4572E", (0, 0.45, 0), (0.8, 0.35, 0.8), None),
                         ("Sphere", "#E4572E", (0, -0.45, 0), (0.8, 0.35, 0.8), None)]),
    ("Dry leaves", BIO, [("Sphere", c, (x, 0, z), (0.8, 0.1, 0.45), (0, a, 0))
                         for x, z, a, c in [(-0.3, 0, 30, "#C0392B"), (0.3, 0.1, -40, "#E67E22"), (0, -0.3, 80, "#B7950B")]]),
    ("Egg shells", BIO, [("Sphere", "#FFF5D6", (x, 0, 0), (0.5, 0.35, 0.5), None) for x in (-0.35, 0.35)]),
    ("Newspaper", BIO, [("Cube", "#E2E8F0", (0, 0, 0), (1.4, 0.06, 1.0), (0, 10, 0)),
                        ("Cube", MUTED, (0, 0.04, 0.2), (1.0, 0.02, 0.1), (0, 10, 0)),
                        ("Cube", MUTED, (0, 0.04, -0.1), (1.0, 0.02, 0.1), (0, 10, 0))]),
    ("Vegetable peels", BIO, [("Capsule", c, (x, 0, z), (0.15, 0.5, 0.15), (90, a, 0))
                              for x, z, a, c in [(-0.3, 0, 20, "#2E9E5B"), (0.2, 0.2, 70, "#E67E22"), (0.1, -0.3, -30, "#2E9E5B")]]),
    ("Flowers", BIO, [("Cylinder", "#2E9E5B", (0, -0.2, 0), (0.08, 0.5, 0.08), None),
                      ("Sphere", "#EC4899", (0, 0.4, 0), (0.7, 0.7, 0.3), None), ("Sphere", "#F7C948", (0, 0.4, -0.15), (0.25, 0.25, 0.1), None)]),
    ("Cotton cloth", BIO, [("Cube", "#93C5FD", (0, 0, 0), (1.2, 0.1, 1.0), (0, -15, 0))]),
    ("Plastic bottle", NON_BIO, [("Cylinder", "#7DD3FC", (0, 0, 0), (0.5, 0.6, 0.5), None),
                                 ("Cylinder", "#2563EB", (0, 0.7, 0), (0.25, 0.12, 0.25), None)]),
    ("Polythene bag", NON_BIO, [("Cube", "#F1F5F9", (0, 0, 0), (1.0, 1.1, 0.1), None),
                                ("Capsule", "#F1F5F9", (0, 0.7, 0), (0.08, 0.35, 0.08), (0, 0, 90))]),
    ("Tin can", NON_BIO, [("Cylinder", SILVER, (0, 0, 0), (0.7, 0.45, 0.7), None),
                          ("Cylinder", "#D7263D", (0, 0, 0), (0.72, 0.2, 0.72), None)]),
    ("Battery", NON_BIO, [("Cylinder", INK, (0, 0, 0), (0.4, 0.55, 0.4), None),
                          ("Cylinder", "#F2A93B", (0, 0.45, 0), (0.41, 0.12, 0.41), None),
                          ("Cylinder", SILVER, (0, 0.6, 0), (0.12, 0.05, 0.12), None)]),
    ("Plastic cup", NON_BIO, [("Cylinder", "#F472B6", (0, 0, 0), (0.6, 0.45, 0.6), None)]),
    ("Glass bottle", NON_BIO, [("Cylinder", "#7FB77E", (0, 0, 0), (0.55, 0.55, 0.55), None),
                               ("Cylinder", "#7FB77E", (0, 0.7, 0), (0.2, 0.2, 0.2), None)]),
    ("Toothbrush", NON_BIO, [("Cube", "#22C55E", (0, 0, 0), (0.15, 1.3, 0.1), None),
                             ("Cube", WHITE, (0, 0.5, -0.08), (0.15, 0.35, 0.1), None)]),
    ("Chips packet", NON_BIO, [("Cube", "#F59E0B", (0, 0, 0), (0.9, 1.1, 0.25), None),
                               ("Cube", "#D7263D", (0, 0.1, -0.13), (0.6, 0.35, 0.02), None)]),
]

LID = {"name": "Lid", "defaultState": "DustBinLidClose", "parameters": [], "transitions": [],
       "states": [{"name": "DustBinLidClose", "duration": 0.3, "loop": False, "curves": [
                      {"path": "Lid", "property": "rotation", "keys": [{"time": 0.3, "value": [0, 0, 0]}]}]},
                  {"name": "DustBinLidOpen", "duration": 0.3, "loop": False, "curves": [
                      {"path": "Lid", "property": "rotation", "keys": [{"time": 0.3, "value": [-75, 0, 0]}]}]}]}


def garbage_template(folder, name, kind, parts, at):
    tname = "Garbage" + name.replace(" ", "")
    s = Objects()
    root = s.add(name, tag="Player", transform=pose(at), components=[
        box_collider((2.8, 2.8, 2.8)), {"type": "Class6.GarbageInAndOut.Container", "fields": {"ID": kind, "name": name}},
        {"type": "Class6.GarbageInAndOut.Dragger"}])
    look = s.add("Look", parent=root, transform=pose(rotation=(45, 0, 0), scale=(2.0, 2.0, 2.0)))
    for i, (k, colour, p, sc, rot) in enumerate(parts):
        s.add("Part%d" % i, parent=look, transform=pose(p, rot, sc), components=mesh(k, colour))
    write_json(os.path.join(folder, tname + ".json"), {"objects": s.objects})
    return tname


def bin_object(s, parent, name, kind, at, colour, caption, with_lid=True):
    comps = [box_collider((3.0, 2.6, 3.0), center=(0, 1.3, 0)),
             {"type": "Class6.GarbageInAndOut.Container", "fields": {"ID": kind, "name": caption}}]
    if with_lid:
        comps.append({"type": "Animator", "fields": {"controller": LID}})
    b = s.add(name, parent=parent, tag="dustbin", transform=pose(at), components=comps)
    s.add("Body", parent=b, transform=pose((0, 1.1, 0), scale=(2.6, 1.1, 2.6)), components=mesh("Cylinder", colour))
    lid = s.add("Lid", parent=b, transform=pose((0, 2.25, 1.3)))
    s.add("LidTop", parent=lid, transform=pose((0, 0, -1.3), scale=(2.8, 0.1, 2.8)), components=mesh("Cylinder", INK))
    # large enough to read at both screen sizes, so the long name takes two lines to stay on its bin
    s.add("Caption", parent=b, transform=pose((0, 1.2, -1.45), (20, 0, 0)),
          components=[label3d(caption.replace("Non-", "Non-\n"), 0.32, WHITE)])
    return b


def garbage_game(folder, resources):
    s = Scene(GARBAGE_GAME, folder)
    camera(s, (0, 11, -9), (48, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 8.0))
    nav = navigator(s, 6)
    poster(s, 6, GARBAGE_ID, GARBAGE_CHAPTER)
    s.add("Table", transform=pose((0, 0, 1), scale=(1.6, 1, 1.2)), components=mesh("Plane", "#E8E2D0") + [
        box_collider((10, 0.02, 10))])
    bins = [bin_object(s, None, "GreenBin", BIO, (-3.2, 0, -1.5), GREEN, "Biodegradable"),
            bin_object(s, None, "BlueBin", NON_BIO, (3.2, 0, -1.5), BLUE, "Non-biodegradable")]
    manager = s.add("GarbageInOut")
    templates = [garbage_template(resources, n, k, parts, (0, 0.8, 3.2)) for n, k, parts in WASTE]
    c = s.add("GarbageCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Garbage in, garbage out", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(nav, "loadlevels", GARBAGE_MENU, component="Class6.loadscene")], colour=BLUE)
    counts = s.add("Counts", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -80],
                                             "size": [520, 56]}, components=[{"type": "Image", "fields": {
                                                 "color": WHITE, "raycastTarget": False}}])
    label(s, counts, "ScoreCaption", "Score", rect((0, 0.5), (0, 0.5), (10, 0), (90, 50)), 24, MUTED)
    score = label(s, counts, "ScoreText", "0", rect((0, 0.5), (0, 0.5), (100, 0), (80, 50)), 30, INK)
    label(s, counts, "LivesCaption", "Lives", rect((1, 0.5), (1, 0.5), (-170, 0), (90, 50)), 24, MUTED)
    lives = label(s, counts, "LifeText", "", rect((1, 0.5), (1, 0.5), (-10, 0), (160, 50)), 26, ORANGE)
    name = label(s, c, "ObjectNameText", "", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                              "position": [0, -145], "size": [-40, 56]}, 34, INK)
    label(s, c, "Help", "Drag the waste into the bin for its kind.",
          {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [-40, 50]}, 22, MUTED)
    result = text_panel(s, c, "ResultPanel", "Game over: no lives left.\nBiodegradable waste rots away; "
                        "the rest stays for years.", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 260)), colour="#FDE2E1")
    s.objects[result].update({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 36], "size": [-48, -110]}})
    button(s, "RestartButton", result, rect((0.5, 0), (0.5, 0), (0, 20), (220, 60)), "Restart",
           [call(manager, "Restart", component="Class6.GarbageInAndOut.GarbageInOut")], colour=ORANGE)
    s.objects[manager - 1]["components"] = [{"type": "Class6.GarbageInAndOut.GarbageInOut", "fields": {
        "garbage": [{"resource": t} for t in templates], "ResultPanel": ref(result), "scoreText": ref(score, "Text"),
        "lifeText": ref(lives, "Text"), "objectNameText": ref(name, "Text"), "dustbins": [ref(b) for b in bins],
        "maxHight": 2.0, "maxRayHight": 1.0}}]
    s.write(GARBAGE_GAME + ".json")


def garbage_learn(folder):
    s = Scene(GARBAGE_LEARN, folder)
    camera(s, (0, 5, -9), (25, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 7.0))
    nav = navigator(s, 6)
    picks = [w for w in WASTE if w[0] in ("Banana peel", "Newspaper", "Flowers", "Plastic bottle", "Battery",
                                           "Polythene bag")]
    for i, (n, kind, parts) in enumerate(picks):
        x, row = -2.4 + (i % 3) * 2.4, i // 3
        o = s.add(n, transform=pose((x, 0.8 - 2.0 * row, 1.5 - row)), components=[
            box_collider((1.4, 1.4, 1.4)), {"type": "Class6.GarbageInAndOut.Container", "fields": {"ID": kind, "name": n}}])
        look = s.add("Look", parent=o, transform=pose(rotation=(30, 0, 0)))
        for j, (k, colour, p, sc, rot) in enumerate(parts):
            s.add("Part%d" % j, parent=look, transform=pose(p, rot, sc), components=mesh(k, colour))
        s.add(n + "Label", transform=pose((x, -0.15 - 2.0 * row, 1.0 - row), (30, 0, 0)),
              components=[label3d(n, 0.26, INK)])
    green = bin_object(s, None, "BioBin", BIO, (0, 1.2, 6), GREEN, "Biodegradable", with_lid=False)
    blue = bin_object(s, None, "NonBioBin", NON_BIO, (0, 1.2, 6), BLUE, "Non-biodegradable", with_lid=False)
    s.objects[green - 1]["active"] = False
    s.objects[blue - 1]["active"] = False
    for b in (green, blue):  # a bin shown here is not a tap target
        s.objects[b - 1]["components"] = s.objects[b - 1]["components"][1:]
        s.objects[b - 1].pop("tag")
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Which bin?", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(nav, "loadlevels", GARBAGE_MENU, component="Class6.loadscene")], colour=BLUE)
    info = panel(s, c, "InfoPanel", {"anchorMin": [0.03, 0], "anchorMax": [0.97, 0], "pivot": [0.5, 0],
                                     "position": [0, 20], "size": [0, 150]}, WHITE)
    t = s.add("InfoText", parent=info, rect=fill(24), components=[text("Tap a piece of waste to see where it goes.", 22, INK)])
    s.add("Learn", components=[{"type": "Class6.GarbageInAndOut.Learn_GarbageInOut", "fields": {
        "text": ref(t, "Text"), "dustbin": [ref(green), ref(blue)]}}])
    s.write(GARBAGE_LEARN + ".json")


def garbage_chapter():
    chapter_dir = os.path.join(CHAPTERS, "class6", GARBAGE_KEY)
    for kind in ("scenes", "resources"):
        if os.path.isdir(os.path.join(chapter_dir, kind)):
            shutil.rmtree(os.path.join(chapter_dir, kind))
        os.makedirs(os.path.join(chapter_dir, kind))
    folder = os.path.join(chapter_dir, "scenes")
    chem.menu_scene(folder, GARBAGE_MENU, 6, "Chemistry", GARBAGE_CHAPTER,
                    [("GameButton", "Sort the garbage", GARBAGE_GAME), ("LearnButton", "Which bin?", GARBAGE_LEARN)],
                    "Some waste rots away, some stays for years.")
    garbage_game(folder, os.path.join(chapter_dir, "resources"))
    garbage_learn(folder)
    manifest(chapter_dir, GARBAGE_KEY, [GARBAGE_MENU, GARBAGE_GAME, GARBAGE_LEARN])


if __name__ == "__main__":
    sorting_chapter()
    separation_chapter()
    garbage_chapter()
