#!/usr/bin/env python3
"""Writes grade 9's chapter on tissues into content/chapters/class9/tissues/: the menu, the slots game
(four tissue pieces dragged into the slots named after them, then Check) and the learn screen, whose
pictures grow while a finger or the mouse is on their card.

Run from anywhere: python3 science/biology/tools/make_tissues_chapter.py
The game looks along +z through an orthographic camera of size 5 that the grade 6 fit widens on
portrait screens; everything stays within |x| <= 5. Pieces and slots share the plane z = 0, so a
piece dragged over a slot touches it. A slot's trigger is small (0.6 across, slots 2.5 apart) so that a
piece (1.8 across) never lies on two slots at once, and thin (0.2 deep against the piece's 0.4) so that a
press on a placed piece reaches the piece, not the slot behind it.
"""

import math
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from grade9_menu import chapter_menu, write_chapter  # noqa: E402
from make_labelling_chapters import button, camera, header, label3d, mesh, panel, pose, shell  # noqa: E402
from scene_kit import (GREEN, INK, MUTED, Scene, box_collider, call, camera_fit, image, ref, text, write_png)  # noqa: E402

KEY = "tissues"
CHAPTER_DIR = os.path.join(ROOT, "content", "chapters", "class9", KEY)
FOLDER = os.path.join(CHAPTER_DIR, "scenes")
MEDIA = os.path.join(CHAPTER_DIR, "media")
MENU, GAME, LEARN = "Tissues", "Tissues_Game", "Tissues_Learn"
LOAD = "Class9.loadscene"
M = {"grade": 9, "id": 90302, "chapter": "Tissues"}

# Tissue number (the slot's ans and the piece's index), key, the name on its slot, what it does.
TISSUES = [
    (1, "Epithelial", "Epithelial tissue", "Cells packed tight in a sheet. It covers the body and lines its organs."),
    (2, "Muscular", "Muscular tissue", "Long cells that contract and relax, so the body can move."),
    (3, "Nervous", "Nervous tissue", "Neurons with long fibres carry messages around the body."),
    (4, "Xylem", "Xylem", "Tubes in plants that carry water and minerals up from the roots."),
]
# The pieces lie in this order in the tray, so no piece starts under its own slot.
TRAY = ["Nervous", "Xylem", "Epithelial", "Muscular"]
SLOT_X = [-3.75, -1.25, 1.25, 3.75]
SLOT_Y, TRAY_Y = 1.2, -2.3


# ---- the pieces' drawings (about 1.8 x 1.4 units, in front of the piece's card) ----

def epithelial(s, root):
    # A sheet of cells side by side, each with its nucleus.
    for row in range(3):
        for col in range(4):
            x, y = -0.63 + col * 0.42, -0.42 + row * 0.42
            s.add("Cell", parent=root, transform=pose((x, y, -0.05), scale=(0.4, 0.4, 0.05)), components=mesh("Cube", "#F9A8D4"))
            s.add("Nucleus", parent=root, transform=pose((x, y, -0.1), scale=(0.14, 0.14, 0.05)),
                  components=mesh("Sphere", "#9D174D"))


def muscular(s, root):
    # Long spindle-shaped fibres, each with a nucleus and cross stripes.
    for i, y in enumerate((-0.42, 0.0, 0.42)):
        s.add("Fibre", parent=root, transform=pose((0.08 * (i - 1), y, -0.05), (0, 0, 90), (0.36, 0.85, 0.1)),
              components=mesh("Capsule", "#EF4444"))
        s.add("Nucleus", parent=root, transform=pose((0.08 * (i - 1), y, -0.12), scale=(0.16, 0.1, 0.05)),
              components=mesh("Sphere", "#7F1D1D"))
        for k in range(-3, 4):
            if k:
                s.add("Stripe", parent=root, transform=pose((0.08 * (i - 1) + 0.17 * k, y, -0.11), scale=(0.03, 0.26, 0.02)),
                      components=mesh("Cube", "#B91C1C"))


def nervous(s, root):
    # A neuron: cell body with its nucleus, branching dendrites and a long axon ending in branches.
    s.add("CellBody", parent=root, transform=pose((-0.5, 0.1, -0.05), scale=(0.55, 0.55, 0.1)), components=mesh("Sphere", "#A78BFA"))
    s.add("Nucleus", parent=root, transform=pose((-0.5, 0.1, -0.12), scale=(0.2, 0.2, 0.05)), components=mesh("Sphere", "#4C1D95"))
    for a in (100, 140, 180, 220, 260):
        r = math.radians(a)
        cx, cy = -0.5 + 0.45 * math.cos(r), 0.1 + 0.45 * math.sin(r)
        s.add("Dendrite", parent=root, transform=pose((cx, cy, -0.06), (0, 0, a - 90), (0.05, 0.22, 0.05), digits=3),
              components=mesh("Cylinder", "#7C3AED"))
    s.add("Axon", parent=root, transform=pose((0.25, 0.1, -0.06), (0, 0, 90), (0.06, 0.5, 0.06)), components=mesh("Cylinder", "#7C3AED"))
    for a in (-35, 0, 35):
        r = math.radians(a)
        s.add("Ending", parent=root, transform=pose((0.75 + 0.12 * math.cos(r), 0.1 + 0.12 * math.sin(r), -0.06),
                                                   (0, 0, a - 90), (0.04, 0.13, 0.04), digits=3),
              components=mesh("Cylinder", "#7C3AED"))


def xylem(s, root):
    # Upright vessels with rings of thickening.
    for i, x in enumerate((-0.54, -0.18, 0.18, 0.54)):
        s.add("Vessel", parent=root, transform=pose((x, 0, -0.05), scale=(0.3, 0.68, 0.1)), components=mesh("Cylinder", "#D9B779"))
        for k in range(-2, 3):
            s.add("Ring", parent=root, transform=pose((x, 0.24 * k + 0.06 * (i % 2), -0.11), scale=(0.32, 0.02, 0.04)),
                  components=mesh("Cube", "#7C5A2A"))


DRAWINGS = {"Epithelial": epithelial, "Muscular": muscular, "Nervous": nervous, "Xylem": xylem}


# ---- the learn pictures (PNG, 280 x 187) ----

def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def picture(key, width=280, height=187):
    # (kind, colour, values), the last holding a pixel colours it; a dark frame round the picture
    shapes = [("rect", "#1F2937", (0, 0, width, height)), ("rect", "#FFFFFF", (4, 4, width - 4, height - 4))]
    if key == "Epithelial":
        for row in range(4):
            for col in range(6):
                x0, y0 = 22 + col * 40, 14 + row * 40
                shapes += [("rect", "#9D174D", (x0 - 2, y0 - 2, x0 + 38, y0 + 38)), ("rect", "#F9A8D4", (x0, y0, x0 + 36, y0 + 36)),
                           ("disc", "#9D174D", (x0 + 18, y0 + 18, 7))]
    elif key == "Muscular":
        for y in (45, 93, 141):
            shapes += [("ellipse", "#EF4444", (140, y, 125, 20))]
            shapes += [("rect", "#B91C1C", (x, y - 16, x + 3, y + 16)) for x in range(40, 245, 16)]
            shapes += [("ellipse", "#7F1D1D", (140, y, 16, 9))]
    elif key == "Nervous":
        shapes += [("seg", "#7C3AED", (70, 93, 70 + 55 * math.cos(math.radians(a)), 93 + 55 * math.sin(math.radians(a)), 4))
                   for a in (110, 150, 190, 230, 270)]
        shapes += [("seg", "#7C3AED", (70, 93, 240, 93, 5))]
        shapes += [("seg", "#7C3AED", (240, 93, 240 + 25 * math.cos(math.radians(a)), 93 + 25 * math.sin(math.radians(a)), 3))
                   for a in (-40, 0, 40)]
        shapes += [("disc", "#A78BFA", (70, 93, 32)), ("disc", "#4C1D95", (70, 93, 12))]
    else:
        for i, x in enumerate((50, 110, 170, 230)):
            shapes += [("rect", "#D9B779", (x - 24, 10, x + 24, 177))]
            shapes += [("rect", "#7C5A2A", (x - 26, y, x + 26, y + 5)) for y in range(20 + 10 * (i % 2), 177, 28)]

    def inside(shape, x, y):
        kind, _, v = shape
        if kind == "disc":
            return (x - v[0]) ** 2 + (y - v[1]) ** 2 <= v[2] ** 2
        if kind == "ellipse":
            return ((x - v[0]) / v[2]) ** 2 + ((y - v[1]) / v[3]) ** 2 <= 1
        if kind == "rect":
            return v[0] <= x < v[2] and v[1] <= y < v[3]
        x0, y0, x1, y1, w = v
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= w
    colours = [rgb(sh[1]) for sh in shapes]
    back = rgb("#FFFFFF")

    def pixel(x, y):
        for k in range(len(shapes) - 1, -1, -1):
            if inside(shapes[k], x + 0.5, y + 0.5):
                return colours[k]
        return back
    write_png(os.path.join(MEDIA, key.lower() + ".png"), width, height, pixel)
    return "media/" + key.lower() + ".png"


# ---- scenes ----

def game():
    s = Scene(GAME, FOLDER)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(30, 20, 0))
    nav = shell(s, M)
    c, bar = header(s, "Put each tissue in its slot", nav, 9, MENU)
    s.add("Board", transform=pose((0, -0.4, 1.0), scale=(10.4, 6.6, 0.1)), components=mesh("Cube", "#E7ECF5"))
    slots = {}
    for (n, key, name, _), x in zip(TISSUES, SLOT_X):
        slot = s.add(key + "Slot", tag="final", transform=pose((x, SLOT_Y, 0)),
                     components=[box_collider((0.6, 0.6, 0.2), trigger=True),
                                 {"type": "Class9.TissueScript", "fields": {"ans": n}}])
        s.add("Frame", parent=slot, transform=pose((0, 0, 0.6), scale=(2.2, 2.0, 0.05)), components=mesh("Cube", "#64748B"))
        s.add("Pad", parent=slot, transform=pose((0, 0, 0.55), scale=(2.08, 1.88, 0.05)), components=mesh("Cube", "#FFFFFF"))
        s.add(key + "SlotName", transform=pose((x, SLOT_Y + 1.3, -0.2)), components=[label3d(name, size=0.26, colour=INK)])
        slots[key] = slot
    pieces = {}
    for key, x in zip(TRAY, SLOT_X):
        n = next(t[0] for t in TISSUES if t[1] == key)
        piece = s.add(key + "Piece", tag="Player", transform=pose((x, TRAY_Y, 0)), components=[
            box_collider((1.8, 1.5, 0.4)), {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "Class9.SelectTissue", "fields": {"index": n}}])
        s.add("Card", parent=piece, transform=pose((0, 0, 0.1), scale=(1.9, 1.5, 0.05)), components=mesh("Cube", "#FFFBEB"))
        DRAWINGS[key](s, piece)
        pieces[key] = piece
    s.add("Help", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 12],
                                  "size": [-40, 64]},
          components=[text("Drag each tissue into the slot with its name, then press Check.", 24, MUTED)])
    checker = s.add("TissueCheck")
    result, _ = panel(s, c, "ResultPanel", "", [
        ("KeepPlayingButton", "Close", [call(None, "SetActive", False)]),
        ("RestartButton", "Start again", [call(checker, "Restart", component="Class9.Tissue")]),
        ("ResultMenuButton", "Menu", [call(nav, "loadlevels", MENU, component=LOAD)])])
    s.objects[result - 1]["rect"]["size"] = [680, 230]
    keep = next(o for o in s.objects if o["name"] == "KeepPlayingButton")
    for comp in keep["components"]:
        if comp["type"] == "Button":
            comp["fields"]["onClick"] = [call(result, "SetActive", False)]
    s.objects[checker - 1]["components"] = [{"type": "Class9.Tissue", "fields": {
        "resultPanel": ref(result), "tissue": [ref(pieces[k], "Class9.SelectTissue") for _, k, _, _ in TISSUES],
        "script": [ref(slots[k], "Class9.TissueScript") for _, k, _, _ in TISSUES]}}]
    button(s, "CheckButton", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 84], "size": [200, 64]}, "Check",
           [call(checker, "check", component="Class9.Tissue")], colour=GREEN, size=28)
    s.write(GAME + ".json")


CARD_W, CARD_H = 330, 250
CARD_AT = [(-175, 120), (175, 120), (-175, -150), (175, -150)]


def learn():
    if os.path.isdir(MEDIA):
        shutil.rmtree(MEDIA)
    os.makedirs(MEDIA)
    s = Scene(LEARN, FOLDER)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(30, 20, 0))
    nav = shell(s, M)
    c, bar = header(s, "Pictures of tissues", nav, 9, MENU)
    s.add("Help", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 8],
                                  "size": [-40, 40]},
          components=[text("Hold a card to see its picture larger.", 22, MUTED)])
    pictures = []
    for (n, key, name, about), (x, y) in zip(TISSUES, CARD_AT):
        sprite = picture(key)
        card = s.add(key + "Card", parent=c, rect={"anchor": [0.5, 0.5], "position": [x, y], "size": [CARD_W, CARD_H]},
                     components=[image("#FFFFFF")])
        s.add(key + "Title", parent=card, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "position": [0, -6], "size": [-16, 36]}, components=[text(name, 26, INK)])
        s.add(key + "Thumb", parent=card, rect={"anchor": [0.5, 0.5], "position": [0, 12], "size": [186, 124]},
              components=[{"type": "Image", "fields": {"color": "#FFFFFF", "sprite": sprite, "raycastTarget": False}}])
        s.add(key + "About", parent=card, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                "position": [0, 4], "size": [-16, 58]},
              components=[text(about, 18, INK)])
        pictures.append((card, x, y + 12, key, sprite))
    # The pictures lie over every card, so an enlarged one covers its neighbours; they take no pointer
    # events themselves: their card's enter and exit scale them.
    for card, x, y, key, sprite in pictures:
        pic = s.add(key + "Picture", parent=c, rect={"anchor": [0.5, 0.5], "position": [x, y], "size": [280, 187],
                                                  "scale": [0.1, 0.1, 0.1]},
                    components=[{"type": "Image", "fields": {"color": "#FFFFFF", "sprite": sprite, "raycastTarget": False}},
                                {"type": "Class9.TissueLearn"}])
        s.components(card).append({"type": "EventTrigger", "fields": {"triggers": [
            {"eventID": "PointerEnter", "callback": [call(pic, "ScaleOut", component="Class9.TissueLearn")]},
            {"eventID": "PointerExit", "callback": [call(pic, "ScaleIn", component="Class9.TissueLearn")]}]}})
    s.write(LEARN + ".json")


def menu():
    chapter_menu(MENU, FOLDER, M, [("GameButton", "Place the tissues", GAME), ("LearnButton", "Pictures of tissues", LEARN)])


def main():
    write_chapter(CHAPTER_DIR, KEY, (MENU, GAME, LEARN), (menu, game, learn))
    print("wrote the tissues chapter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
