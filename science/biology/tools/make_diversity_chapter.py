#!/usr/bin/env python3
"""Writes grade 9's chapter on the diversity of living organisms into
content/chapters/class9/diversity_in_living_organisms/: the menu, the cage game in a plain and an AR
version, and the learn dialogs.

Run from anywhere: python3 science/biology/tools/make_diversity_chapter.py
then `make_ar_targets content` for the AR page's picture and sheet.
The game looks along +z through an orthographic camera of size 6.5 centred at y = -1, widened on
portrait screens so that x from -7.2 to 7.2 stays in view. The species' grid (three columns 2.5 apart,
rows 2.25 apart, from the game manager's startPos) sits in the middle; the nine cages stand round it,
three on each side and three below, each named after its group, and no species starts next to its
own cage. Species and slots share the plane z = 0, where the game drags.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from grade9_menu import chapter_menu, write_chapter  # noqa: E402
from make_labelling_chapters import button, camera, header, label3d, mesh, panel, pose, shell  # noqa: E402
from scene_kit import (GREEN, INK, MUTED, Scene, box_collider, call, camera_fit, fill, image, ref, text)  # noqa: E402

KEY = "diversity_in_living_organisms"
CHAPTER_DIR = os.path.join(ROOT, "content", "chapters", "class9", KEY)
FOLDER = os.path.join(CHAPTER_DIR, "scenes")
MENU, GAME, GAME_AR, LEARN = "DiversityInLivingOrganisms", "Diversity_Game", "Diversity_GameAR", "Diversity_Learn"
LOAD = "Class9.loadscene"
M = {"grade": 9, "id": 90303, "chapter": "Diversity in Living Organisms"}
TARGET = "diversity"

# The cages in the game's order (the grid fills in this order), the species that belongs in each, and
# where the cage stands.
SIDE_X, BOTTOM_Y = 5.7, -4.9
CAGES = [
    ("Bacteria", "Lactobacillus", (SIDE_X, 0.0)),
    ("Fungi", "Mushroom", (2.5, BOTTOM_Y)),
    ("Mosses", "Funaria", (-SIDE_X, 0.0)),
    ("Ferns", "Pteris", (0.0, BOTTOM_Y)),
    ("Flowering plants", "Sunflower", (SIDE_X, -2.6)),
    ("Insects", "Butterfly", (-SIDE_X, -2.6)),
    ("Fish", "Rohu", (SIDE_X, 2.6)),
    ("Birds", "Peacock", (-SIDE_X, 2.6)),
    ("Mammals", "Rabbit", (-2.5, BOTTOM_Y)),
]
START_POS = (-2.5, 2.25, 0.0)
CAMERA_Y, CAMERA_SIZE = -1.0, 6.5
# Portrait: half the width kept in view is 7.2, so the size grows to 7.2 / (720 / 1280).
PORTRAIT_WIDEN = round(7.2 * 1280 / 720 - CAMERA_SIZE, 2)
CAGE_BACK = "#DDE7F3"
# 3D text sizes: a line is 1.3 x the size high, about 16 px on a portrait screen.
NAME_SIZE = LABEL_SIZE = 0.25


def band_width(group):
    """The cage's name band: its width, or wider for a long name (a character is about half a line wide)."""
    return round(max(2.3, 0.5 * 1.3 * LABEL_SIZE * len(group) + 0.3), 2)


# ---- the species' drawings (within about 0.7 of the centre, in front of z = 0) ----

def part(s, root, name, kind, colour, at, scale, turn=0):
    s.add(name, parent=root, transform=pose(at, (0, 0, turn) if turn else None, scale), components=mesh(kind, colour))


def lactobacillus(s, r):
    # Rod-shaped cells joined in a chain.
    for i, (x, y) in enumerate(((-0.42, 0.32), (0.0, 0.02), (0.42, -0.28))):
        part(s, r, "Rod", "Capsule", "#7C3AED", (x, y, -0.1), (0.2, 0.26, 0.2), turn=55)
        part(s, r, "Core", "Capsule", "#C4B5FD", (x, y, -0.2), (0.08, 0.16, 0.05), turn=55)


def mushroom(s, r):
    part(s, r, "Stem", "Cylinder", "#F5F0E1", (0, -0.28, -0.1), (0.26, 0.34, 0.2))
    part(s, r, "Gills", "Cube", "#CBB89A", (0, 0.06, -0.1), (0.9, 0.1, 0.2))
    part(s, r, "Cap", "Sphere", "#B45309", (0, 0.24, -0.12), (1.2, 0.6, 0.3))
    for x, y in ((-0.3, 0.3), (0.1, 0.38), (0.35, 0.22)):
        part(s, r, "Spot", "Sphere", "#FDE68A", (x, y, -0.3), (0.14, 0.1, 0.05))


def funaria(s, r):
    # Small leafy shoots, and one spore capsule on its thin stalk.
    for x in (-0.45, -0.22, 0.0, 0.22, 0.45):
        part(s, r, "Shoot", "Capsule", "#15803D", (x, -0.42, -0.1), (0.14, 0.2, 0.1))
        for side in (-1, 1):
            part(s, r, "Leaf", "Sphere", "#4ADE80", (x + 0.07 * side, -0.38, -0.16), (0.1, 0.05, 0.04), turn=30 * side)
    part(s, r, "Stalk", "Cylinder", "#A16207", (0.05, 0.05, -0.12), (0.03, 0.34, 0.03))
    part(s, r, "Capsule", "Capsule", "#78350F", (0.1, 0.46, -0.12), (0.12, 0.12, 0.1), turn=-25)


def pteris(s, r):
    # A frond: its stalk with pairs of leaflets, smaller towards the tip.
    part(s, r, "Rachis", "Cylinder", "#166534", (0, 0, -0.1), (0.05, 0.66, 0.05))
    for k in range(6):
        y = -0.45 + 0.19 * k
        w = 0.34 - 0.04 * k
        for side in (-1, 1):
            part(s, r, "Leaflet", "Sphere", "#22C55E", (side * (w / 2 + 0.03), y, -0.14), (w, 0.11, 0.05), turn=12 * side)


def sunflower(s, r):
    part(s, r, "Stem", "Cylinder", "#15803D", (0, -0.35, -0.05), (0.07, 0.32, 0.07))
    part(s, r, "Leaf", "Sphere", "#22C55E", (-0.22, -0.42, -0.1), (0.34, 0.14, 0.05), turn=25)
    part(s, r, "Leaf", "Sphere", "#22C55E", (0.22, -0.32, -0.1), (0.34, 0.14, 0.05), turn=-25)
    for k in range(12):
        a = math.radians(30 * k)
        part(s, r, "Petal", "Sphere", "#FACC15", (round(0.3 * math.cos(a), 3), round(0.22 + 0.3 * math.sin(a), 3), -0.12),
             (0.26, 0.11, 0.04), turn=30 * k)
    part(s, r, "Disc", "Sphere", "#78350F", (0, 0.22, -0.2), (0.34, 0.34, 0.06))


def butterfly(s, r):
    for side in (-1, 1):
        part(s, r, "Wing", "Sphere", "#111827", (side * 0.32, 0.2, -0.1), (0.6, 0.56, 0.04), turn=-20 * side)
        part(s, r, "Wing", "Sphere", "#F97316", (side * 0.32, 0.2, -0.12), (0.5, 0.46, 0.04), turn=-20 * side)
        part(s, r, "HindWing", "Sphere", "#111827", (side * 0.24, -0.28, -0.1), (0.4, 0.4, 0.04), turn=20 * side)
        part(s, r, "HindWing", "Sphere", "#FB923C", (side * 0.24, -0.28, -0.12), (0.32, 0.32, 0.04), turn=20 * side)
        part(s, r, "Antenna", "Cylinder", "#111827", (side * 0.1, 0.56, -0.16), (0.02, 0.14, 0.02), turn=-25 * side)
    part(s, r, "Body", "Capsule", "#1F2937", (0, 0, -0.18), (0.12, 0.42, 0.1))


def rohu(s, r):
    part(s, r, "Tail", "Cube", "#64748B", (0.56, 0, -0.08), (0.3, 0.3, 0.04), turn=45)
    part(s, r, "Body", "Sphere", "#94A3B8", (-0.05, 0, -0.12), (1.1, 0.52, 0.2))
    part(s, r, "Belly", "Sphere", "#E2E8F0", (-0.08, -0.09, -0.2), (0.8, 0.24, 0.06))
    part(s, r, "Fin", "Cube", "#64748B", (0.0, 0.27, -0.08), (0.2, 0.2, 0.04), turn=45)
    part(s, r, "Gill", "Cylinder", "#475569", (-0.3, 0, -0.24), (0.02, 0.14, 0.02), turn=10)
    part(s, r, "Eye", "Sphere", "#111827", (-0.44, 0.06, -0.26), (0.08, 0.08, 0.04))


def peacock(s, r):
    for k in range(7):
        a = math.radians(30 + 20 * k)
        x, y = round(0.5 * math.cos(a), 3), round(-0.1 + 0.5 * math.sin(a), 3)
        part(s, r, "Feather", "Sphere", "#0D9488", (x, y, -0.06), (0.3, 0.3, 0.04))
        part(s, r, "Eyespot", "Sphere", "#1E3A8A", (x, y, -0.1), (0.12, 0.12, 0.04))
    part(s, r, "Body", "Capsule", "#1D4ED8", (0.0, -0.2, -0.14), (0.26, 0.3, 0.12))
    part(s, r, "Neck", "Capsule", "#2563EB", (-0.08, 0.14, -0.16), (0.1, 0.16, 0.08), turn=-15)
    part(s, r, "Head", "Sphere", "#2563EB", (-0.12, 0.32, -0.18), (0.16, 0.16, 0.08))
    part(s, r, "Crest", "Cylinder", "#1E3A8A", (-0.12, 0.44, -0.18), (0.02, 0.07, 0.02))
    part(s, r, "Beak", "Cube", "#F59E0B", (-0.22, 0.31, -0.18), (0.08, 0.04, 0.04))
    part(s, r, "Leg", "Cylinder", "#A16207", (0.0, -0.56, -0.14), (0.03, 0.1, 0.03))


def rabbit(s, r):
    part(s, r, "Body", "Sphere", "#D6D3D1", (0.12, -0.22, -0.1), (0.8, 0.56, 0.2))
    part(s, r, "Tail", "Sphere", "#FFFFFF", (0.52, -0.16, -0.14), (0.18, 0.18, 0.06))
    part(s, r, "Head", "Sphere", "#D6D3D1", (-0.3, 0.08, -0.14), (0.38, 0.34, 0.18))
    for dx in (-0.04, 0.1):
        part(s, r, "Ear", "Capsule", "#D6D3D1", (-0.34 + dx, 0.42, -0.12), (0.11, 0.2, 0.06), turn=10)
        part(s, r, "EarInside", "Capsule", "#FBCFE8", (-0.34 + dx, 0.42, -0.16), (0.05, 0.14, 0.03), turn=10)
    part(s, r, "Eye", "Sphere", "#111827", (-0.38, 0.12, -0.24), (0.06, 0.06, 0.03))
    part(s, r, "Nose", "Sphere", "#F472B6", (-0.48, 0.02, -0.24), (0.05, 0.04, 0.03))
    part(s, r, "Foot", "Sphere", "#A8A29E", (-0.05, -0.5, -0.14), (0.3, 0.1, 0.06))


DRAWINGS = {"Lactobacillus": lactobacillus, "Mushroom": mushroom, "Funaria": funaria, "Pteris": pteris,
            "Sunflower": sunflower, "Butterfly": butterfly, "Rohu": rohu, "Peacock": peacock, "Rabbit": rabbit}


def drawing(s, name, parent, at, scale=1.0, active=True, with_name=True, collider=False):
    """A species as a drawing with its name under it; the game's copies carry a collider and the tag."""
    comps = [box_collider((1.5, 1.5, 0.4))] if collider else None
    root = s.add(name, parent=parent, tag="Player" if collider else None, active=active,
                 transform=pose(at, scale=(scale, scale, scale) if scale != 1.0 else None), components=comps)
    DRAWINGS[name](s, root)
    if with_name:
        s.add("Name", parent=root, transform=pose((0, -0.9, -0.3)), components=[label3d(name, size=NAME_SIZE, colour=INK)])
    return root


# ---- the game ----

# The story's card fills the middle of the screen; the wrong and win cards lie over the empty tray (every
# species is in a cage then), clear of the cages that turn red.
STORY_CARD = {"anchor": [0.5, 0.5], "position": [0, -20], "size": [660, 260]}
TRAY_CARD = {"anchor": [0.5, 0.5], "position": [0, 52], "size": [380, 300]}


def typewriter_panel(s, c, name, lines, colour="#FFFFFF", extra=None, card=STORY_CARD, size=28):
    """A panel whose boxes the game's typewriter types in turn; each box is a card with one text."""
    p = s.add(name, parent=c, active=False, rect=fill())
    boxes = []
    for i, line in enumerate(lines):
        box = s.add("%sBox%d" % (name, i + 1), parent=p, active=False, rect=dict(card), components=[image(colour)])
        t = s.add("%sText%d" % (name, i + 1), parent=box, rect={"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                 "size": [-40, -36]},
                  components=[text("", size, INK, align="UpperLeft")])
        boxes.append({"dialogue": line, "itext": ref(t, "Text"), "box": ref(box)})
    if extra:
        extra(p)
    s.objects[p - 1]["components"] = [{"type": "Class9.AnimalKingdom.c_textanim", "fields": {"dialogList": boxes}}]
    return p


STORY = [
    "Living things come in a huge variety. Scientists sort them into groups by the features their bodies share.",
    "Each cage here stands for one group. Drag every living thing into the cage of its group.",
    "Stuck? Press HINT to see the right ones in the empty cages for a moment. You have three hints.",
]
WRONG = ["Some living things are in the wrong cage: those cages turn red. Take them out and try once more."]
WIN = ["Well done! Every living thing is in the cage of its group."]


def game(ar):
    name = GAME_AR if ar else GAME
    s = Scene(name, FOLDER)
    camera(s, (0, CAMERA_Y, -10), orthographic=True, size=CAMERA_SIZE,
           fit=camera_fit(6, ortho_dist=PORTRAIT_WIDEN), sun=(30, 20, 0), ar=ar)
    nav = shell(s, M)
    c, bar = header(s, "Sort living things into groups" + (" (AR)" if ar else ""), nav, 9, MENU)
    parent = None
    if ar:
        parent = s.add("ImageTarget", components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}},
            {"type": "DefaultTrackableEventHandler"}])
    manager = s.add("GameManager", parent=parent, active=False)
    s.add("Tray", parent=manager, transform=pose((0, 0.0, 1.0), scale=(7.6, 6.9, 0.1)), components=mesh("Cube", "#EEF2F7"))
    cages = []
    for group, species, (x, y) in CAGES:
        cage = s.add(group, parent=manager, transform=pose((x, y, 0)))
        s.add("Label", parent=cage, transform=pose((0, 1.0, -0.4)),
              components=[label3d("", size=LABEL_SIZE, colour="#FFFFFF")])
        s.add("LabelBand", parent=cage, transform=pose((0, 1.0, 0.3), scale=(band_width(group), 0.5, 0.05)),
              components=mesh("Cube", "#334155"))
        back = s.add("Back", parent=cage, transform=pose((0, 0.05, 0.5), scale=(2.3, 2.5, 0.05)),
                     components=mesh("Cube", CAGE_BACK))
        for bx in (-1.1, 1.1):
            s.add("Bar", parent=cage, transform=pose((bx, 0.05, 0.2), scale=(0.08, 1.25, 0.08)),
                  components=mesh("Cylinder", "#475569"))
        s.add("Floor", parent=cage, transform=pose((0, -1.2, 0.2), scale=(2.3, 0.1, 0.3)), components=mesh("Cube", "#475569"))
        own = drawing(s, species, cage, (0, 0, 0), collider=True)
        s.objects[cage - 1]["components"] = [{"type": "Class9.c_97_familyScript", "fields": {
            "thisSpecies": ref(own), "cageMeshRenderer": ref(back, "MeshRenderer")}}]
        cages.append(cage)
    s.objects[manager - 1]["components"] = [{"type": "Class9.c_97_gameManager", "fields": {
        "familyList": [ref(k, "Class9.c_97_familyScript") for k in cages],
        "blinkMaterial": {"shader": "Standard", "color": "#F87171"},
        "normalMaterial": {"shader": "Standard", "color": CAGE_BACK},
        "startPos": list(START_POS)}}]

    game_panel = s.add("GamePanel", parent=c, active=False, rect=fill())
    s.add("Help", parent=game_panel, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "position": [20, 10],
                                           "size": [-230, 64]},
          components=[text("Drag each living thing into the cage of its group.", 22, MUTED)])
    hint = button(s, "HintButton", game_panel, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 12], "size": [170, 88]},
                  "HINT\n(0/3)", [], colour="#F59E0B", size=24)
    hint_label = hint + 1
    for comp in s.components(hint):
        if comp["type"] == "Button":
            comp["fields"]["onClick"] = [call(manager, "f_Hint", ref(hint_label, "Text"), component="Class9.c_97_gameManager")]

    def waiting_note(p):
        if ar:
            s.add("PrintNote", parent=p, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20], "size": [660, 60]},
                  components=[text("Point the camera at the printed sheet to begin.", 24, MUTED)])

    story = typewriter_panel(s, c, "StoryPanel", STORY, extra=waiting_note)
    wrong = typewriter_panel(s, c, "WrongPanel", WRONG, colour="#FEE2E2", card=TRAY_CARD, size=26)
    win = typewriter_panel(s, c, "WinPanel", WIN, colour="#DCFCE7", card=TRAY_CARD, size=26)
    over, _ = panel(s, c, "GameOverPanel", "", [
        ("RetryButton", "Play again", [call(manager, "f_Retry", component="Class9.c_97_gameManager")]),
        ("OverMenuButton", "Menu", [call(nav, "loadlevels", MENU, component=LOAD)])])
    s.objects[over - 1]["rect"]["size"] = [560, 230]
    s.add("GameUI", components=[{"type": "Class9.c_97_UIManager", "fields": {
        "gamePanel": ref(game_panel), "gameManager": ref(manager), "storyPanel": ref(story), "wrongPanel": ref(wrong),
        "gameOverPanel": ref(over), "winPanel": ref(win), "isNormal": not ar}}])
    s.write(name + ".json")


# ---- the learn dialogs ----

DIALOGS = [
    ("Why sort living things?", [
        ("Millions of kinds of living things share the Earth. ", None),
        ("Grouping them by the features they share makes them easier to study, ", None),
        ("and shows how the groups are related.", None)]),
    ("Bacteria and fungi", [
        ("Bacteria such as Lactobacillus are single cells with no nucleus. ", "Lactobacillus"),
        ("Fungi such as the mushroom cannot make their own food: they feed on dead and decaying matter.", "Mushroom")]),
    ("Plants without seeds", [
        ("Mosses such as Funaria have no true roots, stems or leaves, and grow in damp places. ", "Funaria"),
        ("Ferns such as Pteris have roots, stems and leaves, and make spores under their leaves.", "Pteris")]),
    ("Plants with seeds", [
        ("Flowering plants such as the sunflower bear flowers, ", "Sunflower"),
        ("and their seeds form inside fruits.", None)]),
    ("Animals without a backbone", [
        ("Insects such as the butterfly have six jointed legs ", "Butterfly"),
        ("and a body in three parts: head, thorax and abdomen.", None)]),
    ("Animals with a backbone", [
        ("Fish such as the rohu breathe through gills. ", "Rohu"),
        ("Birds such as the peacock have feathers and lay eggs. ", "Peacock"),
        ("Mammals such as the rabbit have hair and feed their young on milk.", "Rabbit")]),
]
PICTURE_X = {1: [0.0], 2: [-3.2, 3.2], 3: [-4.2, 0.0, 4.2]}


def learn():
    s = Scene(LEARN, FOLDER)
    camera(s, (0, 0, -10), orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.7), sun=(30, 20, 0))
    nav = shell(s, M)
    c, bar = header(s, "Groups of living things", nav, 9, MENU)
    learn_obj = s.add("LearnDialogs")
    dialogs = []
    for i, (title, lines) in enumerate(DIALOGS):
        pictures = [sp for _, sp in lines if sp]
        xs = PICTURE_X.get(len(pictures), [])
        spawn, k = [], 0
        for _, sp in lines:
            if sp:
                spawn.append(ref(drawing(s, sp, None, (xs[k], 1.9, 0), scale=1.9, active=False)))
                k += 1
            else:
                spawn.append(None)
        d = s.add("Dialog%d" % (i + 1), parent=c, active=False,
                  rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [-40, 320]},
                  components=[image("#FFFFFF")])
        t = s.add("Dialog%dText" % (i + 1), parent=d, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 30],
                                                            "size": [-48, -100]},
                  components=[text("", 26, INK, align="UpperLeft")])
        last = i == len(DIALOGS) - 1
        calls = [call(d, "ResetDialog", component="Class9.PlantKingdom.c_learnDialog")]
        calls.append(call(nav, "loadlevels", MENU, component=LOAD) if last else
                     call(learn_obj, "Nextpanel", component="Class9.c_97_Learn"))
        b = button(s, "Continue%d" % (i + 1), d, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 14], "size": [200, 56]},
                   "Menu" if last else "Continue", calls, colour=GREEN, size=24, active=False)
        s.components(d).append({"type": "Class9.PlantKingdom.c_learnDialog", "fields": {
            "says": [title] + [line for line, _ in lines], "spawn": [None] + spawn, "_itext": ref(t, "Text"),
            "_button": ref(b), "isTitle": True}})
        dialogs.append(d)
    s.objects[learn_obj - 1]["components"] = [{"type": "Class9.c_97_Learn", "fields": {
        "panels": [ref(d, "Class9.PlantKingdom.c_learnDialog") for d in dialogs]}}]
    s.write(LEARN + ".json")


def menu():
    chapter_menu(MENU, FOLDER, M, [("GameButton", "Sort the living things", GAME), ("ArButton", "Sort them in AR", GAME_AR),
                                   ("LearnButton", "Groups of living things", LEARN)],
                 title_rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -130], "size": [-40, 80]},
                 title_size=40, first_y=60)


def main():
    write_chapter(CHAPTER_DIR, KEY, (MENU, GAME, GAME_AR, LEARN), (menu, lambda: game(False), lambda: game(True), learn))
    print("wrote the diversity chapter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
