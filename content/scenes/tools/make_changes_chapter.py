#!/usr/bin/env python3
"""Writes grade 6's changes around us chapter: the menu scene with its activity switcher, and as
templates the switcher copies, the learn view and the reversible-or-irreversible game in an AR and
a plain version, each material and product a template of its own.

Run from anywhere: python3 content/scenes/tools/make_changes_chapter.py
then `make_ar_targets content` for the target picture and sheet.
"""

import os
import shutil

from make_chemistry_chapters import CHAPTERS, game_stage, button, panel, rect, switcher_menu  # noqa: E402
from make_environment_chapters import text_panel  # noqa: E402
from scene_kit import (AMBER, BLUE, GREEN, INK, MUTED, ORANGE, Objects, Scene, WHITE, box_collider, call,  # noqa: E402
                       camera, camera_fit, canvas, fill, header_bar, image, label, label3d, mesh, pose, ref, text,
                       write_json)

KEY, MENU, CHAPTER, GAME_ID = "changes_around_us", "ChangesAroundUs", "Changes Around Us", "60203"
WIN = 5


def d(kind, colour, p=(0, 0, 0), sc=(1, 1, 1), rot=None):
    return (kind, colour, p, sc, rot)


FLAME = [d("Sphere", "#F97316", (0, 0, 0), (0.6, 1.0, 0.6)), d("Sphere", "#F7C948", (0, -0.15, -0.1), (0.35, 0.6, 0.35))]
MATERIALS = {
    "Ice": [d("Cube", "#BFE3F5", (0, 0, 0), (1.2, 1.2, 1.2), (0, 30, 10))],
    "Heat": [d("Cylinder", "#4A5568", (0, -0.7, 0), (1.2, 0.2, 1.2))] + FLAME,
    "Water": [d("Cylinder", "#A9DDF3", (0, 0, 0), (1.2, 0.8, 1.2)), d("Cylinder", "#3B82F6", (0, -0.2, 0), (1.1, 0.5, 1.1))],
    "Wax candle": [d("Cylinder", "#FFF5D6", (0, -0.2, 0), (0.6, 0.9, 0.6)), d("Cylinder", INK, (0, 0.8, 0), (0.05, 0.15, 0.05))],
    "Soft wax": [d("Sphere", "#FFF5D6", (0, -0.3, 0), (1.4, 0.5, 1.2))],
    "Paper": [d("Cube", WHITE, (0, 0, 0), (1.0, 1.3, 0.05), (0, 20, 0)), d("Cube", MUTED, (0, 0.2, -0.03), (0.7, 0.05, 0.01), (0, 20, 0))],
    "Fire": [d("Sphere", "#F97316", (0, 0, 0), (0.9, 1.4, 0.9)), d("Sphere", "#F7C948", (0, -0.2, -0.2), (0.5, 0.8, 0.5))],
    "Ash": [d("Sphere", "#6B7280", (0, -0.4, 0), (1.4, 0.4, 1.2)), d("Sphere", "#374151", (0.3, -0.3, -0.2), (0.4, 0.2, 0.3))],
    "Milk": [d("Cylinder", WHITE, (0, 0, 0), (0.8, 0.7, 0.8)), d("Cylinder", "#E2E8F0", (0, 0.72, 0), (0.82, 0.05, 0.82))],
    "Curd starter": [d("Sphere", "#F8FAFC", (0, -0.2, 0), (0.7, 0.45, 0.7)), d("Cylinder", "#C8A165", (0, -0.5, 0), (0.9, 0.2, 0.9))],
    "Curd": [d("Cylinder", "#C8A165", (0, -0.3, 0), (1.3, 0.4, 1.3)), d("Sphere", "#FFFBEB", (0, -0.1, 0), (1.2, 0.4, 1.2))],
    "Dough": [d("Sphere", "#F4E1C1", (0, -0.2, 0), (1.0, 0.7, 1.0))],
    "Chapati": [d("Cylinder", "#E9B44C", (0, -0.3, 0), (1.6, 0.06, 1.6), (-60, 0, 0)),
                d("Sphere", "#8B5A2B", (0.3, -0.2, -0.1), (0.2, 0.2, 0.05))],
    "Cold": [d("Cube", "#DBEAFE", (0, 0, 0), (1.0, 1.4, 0.9)), d("Cube", "#93C5FD", (0, 0.3, -0.46), (0.8, 0.04, 0.02))],
    "Balloon": [d("Sphere", "#E5484D", (0, 0, 0), (0.6, 0.7, 0.6)), d("Capsule", INK, (0, -0.6, 0), (0.03, 0.3, 0.03))],
    "Air pump": [d("Cylinder", "#3B82F6", (0, 0, 0), (0.4, 0.8, 0.4)), d("Cube", INK, (0, 0.9, 0), (0.8, 0.1, 0.1))],
    "Big balloon": [d("Sphere", "#E5484D", (0, 0.1, 0), (1.4, 1.6, 1.4)), d("Capsule", INK, (0, -0.9, 0), (0.03, 0.3, 0.03))],
    "Iron nail": [d("Cylinder", "#8892A6", (0, 0, 0), (0.15, 0.9, 0.15)), d("Cylinder", "#8892A6", (0, 0.9, 0), (0.5, 0.05, 0.5))],
    "Damp air": [d("Sphere", "#A9DDF3", (x, y, 0), (0.3, 0.4, 0.3)) for x, y in [(-0.3, 0.2), (0.2, 0.5), (0.3, -0.2), (-0.2, -0.4)]],
    "Rusty nail": [d("Cylinder", "#B45309", (0, 0, 0), (0.15, 0.9, 0.15)), d("Cylinder", "#92400E", (0, 0.9, 0), (0.5, 0.05, 0.5))],
}
# first, second, product, its change; the order the game plays them in.
PAIRS = [
    ("Ice", "Heat", "Water", "Reversible"),
    ("Paper", "Fire", "Ash", "Irreversible"),
    ("Wax candle", "Heat", "Soft wax", "Reversible"),
    ("Milk", "Curd starter", "Curd", "Irreversible"),
    ("Dough", "Heat", "Chapati", "Irreversible"),
    ("Water", "Cold", "Ice", "Reversible"),
    ("Iron nail", "Damp air", "Rusty nail", "Irreversible"),
    ("Balloon", "Air pump", "Big balloon", "Reversible"),
]


def folder(kind):
    return os.path.join(CHAPTERS, "class6", KEY, kind)


def material_template(name, reaction=None):
    tname = "CAU" + name.replace(" ", "") + ("Product" if reaction else "")
    s = Objects()
    comps = [{"type": "Class6.Name_CAU", "fields": {"Name": name}}]
    if reaction:
        comps.append({"type": "Class6.Enums_CAU", "fields": {"Reaction": reaction}})
    root = s.add(name, components=comps)
    for i, (kind, colour, p, sc, rot) in enumerate(MATERIALS[name]):
        s.add("Part%d" % i, parent=root, transform=pose(p, rot, sc), components=mesh(kind, colour))
    write_json(os.path.join(folder("resources"), tname + ".json"), {"objects": s.objects})
    return {"resource": tname}


def burst_template():
    s = Objects()
    root = s.add("Burst")
    import math
    for i in range(8):
        a = 2 * math.pi * i / 8
        # Turned -90 degrees about x when made: its own z points up the screen.
        s.add("Spark%d" % i, parent=root, transform=pose((round(1.1 * math.cos(a), 4), 0, round(1.1 * math.sin(a), 4)),
                                                         scale=(0.3, 0.3, 0.3)), components=mesh("Sphere", AMBER))
    s.add("Core", parent=root, transform=pose(scale=(0.8, 0.8, 0.8)), components=mesh("Sphere", "#F7C948"))
    write_json(os.path.join(folder("resources"), "CAUBurst.json"), {"objects": s.objects})
    return {"resource": "CAUBurst"}


def game_template(ar, templates):
    name = "ChangesGame" + ("Ar" if ar else "Plain")
    s = Objects()
    root = s.add(name)
    nav = s.add("Navigator", parent=root, components=[{"type": "Class6.loadscene"}])
    stage = game_stage(s, root, ar, "ImageTargetChanges", KEY)
    s.add("Table", parent=stage, transform=pose((0, -1.2, 1.5), scale=(1.2, 1, 0.6)), components=mesh(
        "Plane", "#E8E2D0", enabled=not ar))
    points = {}
    for pname, x in [("FirstGroupSpawnPoint", -3.5), ("SecondGroupSpawnPoint", 3.5), ("FinalGroupSpawnPoint", 0)]:
        points[pname] = s.add(pname, parent=stage, transform=pose((x, 0.4, 0)))
    holder = s.add("Spawned", parent=root)
    work = s.add("GameWork", parent=root)
    answers = s.add("Answers", parent=root, components=[{"type": "Class6.Clicks_CAU", "fields": {"WIN": WIN}}])
    manager = s.add("GameManager", parent=root, components=[{"type": "Class6.GameManager_CAU"}])
    ui = s.add("GameUI", parent=root)

    c = s.add("ChangesCanvas", parent=root, rect={}, components=[canvas()])
    h = header_bar(s, c, "Reversible or irreversible?" + (" (AR)" if ar else ""), height=70, size=26,
                   title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(nav, "loadlevels", MENU, component="Class6.loadscene")], colour=BLUE)
    score_box = s.add("ScoreBox", parent=c, rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -86],
                                                  "size": [200, 56]}, components=[image(WHITE, raycast=False)])
    label(s, score_box, "ScoreCaption", "Score", rect((0, 0.5), (0, 0.5), (8, 0), (90, 50)), 22, MUTED)
    score = label(s, score_box, "ScoreText", "0", rect((1, 0.5), (1, 0.5), (-8, 0), (90, 50)), 30, INK)
    texts = {}
    for tname, anchor in [("FirstText", 0.2), ("SecondText", 0.8), ("FinalText", 0.5)]:
        y = 250 if tname != "FinalText" else 190
        texts[tname] = label(s, c, tname, "", {"anchorMin": [anchor, 0], "anchorMax": [anchor, 0], "pivot": [0.5, 0],
                                               "position": [0, y], "size": [300, 50]}, 30 if tname == "FinalText" else 26,
                             GREEN if tname == "FinalText" else INK)
    for i, (bname, caption, choice) in enumerate([("ReversibleButton", "Reversible", 1),
                                                 ("IrreversibleButton", "Irreversible", 2)]):
        button(s, bname, c, {"anchorMin": [0.05 + 0.45 * i, 0], "anchorMax": [0.5 + 0.45 * i, 0], "pivot": [0.5, 0],
                             "position": [0, 100], "size": [-16, 70]}, caption,
               [call(answers, "Click", choice, component="Class6.Clicks_CAU")], colour=GREEN if i == 0 else ORANGE, size=26)
    label(s, c, "Help", "Watch the change, then say if it can be undone.",
          {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 30], "size": [-40, 50]}, 22, MUTED)

    def end_panel(pname, message, colour, buttons):
        p = text_panel(s, c, pname, message, rect((0.5, 0.5), (0.5, 0.5), (0, 40), (620, 280)), colour=colour,
                       active=pname == "OpenPanel")
        s.objects[p].update({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 40], "size": [-48, -110]}})
        for i, (bname, caption, calls, bcolour) in enumerate(buttons):
            k = len(buttons)
            button(s, bname, p, {"anchorMin": [(i + 0.5) / k, 0], "anchorMax": [(i + 0.5) / k, 0], "pivot": [0.5, 0],
                                 "position": [0, 20], "size": [220, 60]}, caption, calls, colour=bcolour)
        return p

    open_panel = end_panel("OpenPanel", ("Point the camera at the printed picture.\n" if ar else "") +
                           "Two things meet and change. Can the change be undone?\n"
                           "Answer %d right to win." % WIN, WHITE,
                           [("StartButton", "Start", [call(ui, "Continue", component="Class6.UI_CAU")], GREEN)])
    lose = end_panel("LosePanel", "You Lose\nThat change went the other way.", "#FDE2E1",
                     [("TryAgainButton", "Try again", [call(ui, "Retry", component="Class6.UI_CAU")], ORANGE),
                      ("LoseMenuButton", "Menu", [call(nav, "loadlevels", MENU, component="Class6.loadscene")], BLUE)])
    win = end_panel("WinPanel", "You Win!\nYou told every change right.", "#DCFCE7",
                    [("PlayAgainButton", "Play again", [call(ui, "Retry", component="Class6.UI_CAU")], GREEN),
                     ("WinMenuButton", "Menu", [call(nav, "loadlevels", MENU, component="Class6.loadscene")], BLUE)])
    s.objects[ui - 1]["components"] = [{"type": "Class6.UI_CAU", "fields": {
        "First_Text": ref(texts["FirstText"], "Text"), "Second_Text": ref(texts["SecondText"], "Text"),
        "Final_Text": ref(texts["FinalText"], "Text"), "Score_Text": ref(score, "Text"), "Open_Panel": ref(open_panel),
        "Lose_Panel": ref(lose), "Win_Panel": ref(win)}}]
    s.objects[work - 1]["components"] = [{"type": "Class6.Work_CAU", "fields": {
        "First_Group_Elements": templates["first"], "Second_Group_Elements": templates["second"],
        "Final_Group_Elements": templates["final"], "final_particle": templates["burst"],
        "Empty_Gameobject": ref(holder), "FirstGroupSpawnPoint": ref(points["FirstGroupSpawnPoint"]),
        "SecondGroupSpawnPoint": ref(points["SecondGroupSpawnPoint"]),
        "FinalGroupSpawnPoint": ref(points["FinalGroupSpawnPoint"]), "parent_target": ref(stage),
        "TimeRequisite": 2.0, "Speed": 0.5, "isNormal": not ar}}]
    del manager
    write_json(os.path.join(folder("resources"), name + ".json"), {"objects": s.objects})
    return name


LEARN = [  # name, drawing, information
    ("Ice", "Ice melts into water when warmed, and water freezes into ice when cooled: a reversible change."),
    ("Wax candle", "A burning candle: the wax melts (reversible), but the wax that burns turns into gases (irreversible)."),
    ("Paper", "Paper can be folded and unfolded (reversible), but burnt paper turns to ash for good (irreversible)."),
    ("Milk", "Milk turns into curd: the curd can never become milk again, so the change is irreversible."),
]


def learn_template():
    name = "ChangesLearn"
    s = Objects()
    root = s.add(name)
    nav = s.add("Navigator", parent=root, components=[{"type": "Class6.loadscene"}])
    s.add("PanelChooser", parent=root, components=[{"type": "Class6.PanelChoose_CAU"}])
    c = s.add("LearnCanvas", parent=root, rect={}, components=[canvas()])
    h = header_bar(s, c, "Changes around us", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(nav, "loadlevels", MENU, component="Class6.loadscene")], colour=BLUE)
    label(s, c, "Help", "Tap a thing to read how it changes.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -90], "size": [-40, 50]}, 24, INK)
    for i, (thing, info) in enumerate(LEARN):
        x, y = (-1.6 if i % 2 == 0 else 1.6), (1.6 if i < 2 else -1.0)
        p = text_panel(s, c, thing.replace(" ", "") + "Info", thing + ": " + info,
                       {"anchorMin": [0.03, 0], "anchorMax": [0.97, 0], "pivot": [0.5, 0], "position": [0, 20],
                        "size": [0, 190]})
        s.objects[p].update({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 30], "size": [-40, -80]}})
        o = s.add(thing.replace(" ", ""), parent=root, transform=pose((x, y, 0)), components=[box_collider((2.0, 2.0, 2.0))])
        s.objects[o - 1]["components"].append({"type": "Class6.NUM_CAU", "fields": {"InfoPanel": ref(p)}})
        button(s, thing.replace(" ", "") + "CloseButton", p, rect((0.5, 0), (0.5, 0), (0, 12), (180, 50)), "Close",
               [call(o, "Simple", component="Class6.NUM_CAU")], colour=GREEN)
        for j, (kind, colour, pp, sc, rot) in enumerate(MATERIALS[thing]):
            s.add("Part%d" % j, parent=o, transform=pose(pp, rot, sc), components=mesh(kind, colour))
        s.add(thing.replace(" ", "") + "Label", parent=root, transform=pose((x, y - 1.25, -0.6)),
              components=[label3d(thing, 0.28, INK)])
    write_json(os.path.join(folder("resources"), name + ".json"), {"objects": s.objects})
    return name


def menu(learn, ar_template, plain_template):
    s = Scene(MENU, folder("scenes"))
    camera(s, (0, 0.6, -10), (0, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 6.0))
    s.add("ResultPoster", components=[{"type": "Class6.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    s.add("Navigator", components=[{"type": "Class6.loadscene"}])
    switcher_menu(s, "ChangesMenu", "Class 6 - Chemistry", CHAPTER, learn, ar_template, plain_template,
                  "Learn about changes", "Play the game")
    s.write(MENU + ".json")


def main():
    for kind in ("scenes", "resources"):
        if os.path.isdir(folder(kind)):
            shutil.rmtree(folder(kind))
        os.makedirs(folder(kind))
    templates = {"first": [material_template(p[0]) for p in PAIRS],
                 "second": [material_template(p[1]) for p in PAIRS],
                 "final": [material_template(p[2], p[3]) for p in PAIRS], "burst": burst_template()}
    menu(learn_template(), game_template(True, templates), game_template(False, templates))
    write_json(os.path.join(CHAPTERS, "class6", KEY, "manifest.json"),
               {"name": KEY, "scenes": [{"name": MENU, "path": "scenes/%s.json" % MENU}]})


if __name__ == "__main__":
    main()
