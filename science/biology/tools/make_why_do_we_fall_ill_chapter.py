#!/usr/bin/env python3
"""Writes grade 9's chapter "Why Do We Fall Ill?" into content/chapters/class9/why_do_we_fall_ill/: the
menu, the sorting game (twelve cards dragged onto the healthy habits mat, the unhealthy habits tray or
the bin of their germ) and the learn screen that sets infectious against non-infectious diseases.

Run from anywhere: python3 science/biology/tools/make_why_do_we_fall_ill_chapter.py
The game is seen from above through an orthographic camera of size 5 that the grade 6 fit widens on
portrait screens; everything stays within |x| <= 5 and -3.6 <= z <= 3.8, clear of the header and the
help lines. Cards rest at y = 0 and are lifted by 1 while dragged; the mat, the tray and the bins have
their tops at y = 0, so a card's drawing, above its origin, lies on them once placed. Only the targets
and the cards have colliders: a card let go over the bare board finds nothing below it and goes home.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from grade9_menu import chapter_menu, write_chapter  # noqa: E402
from make_labelling_chapters import button, camera, header, label3d, mesh, panel, pose, shell  # noqa: E402
from scene_kit import (BLUE as ACCENT, GREEN, INK, MUTED, Scene, box_collider, call, camera_fit, fill, image, ref, text)  # noqa: E402

KEY = "why_do_we_fall_ill"
CHAPTER_DIR = os.path.join(ROOT, "content", "chapters", "class9", KEY)
FOLDER = os.path.join(CHAPTER_DIR, "scenes")
MENU, GAME, LEARN = "WhyDoWeFallIll", "WhyDoWeFallIll_Game", "WhyDoWeFallIll_Learn"
LOAD = "Class9.loadscene"
M = {"grade": 9, "id": 90304, "chapter": "Why Do We Fall Ill?"}
TOP_DOWN = (90, 0, 0)

# The three target tags: the healthy habits mat, the unhealthy habits tray, the pathogen bins.
TARGET_TAGS = ["HealthyTarget", "UnhealthyTarget", "PathogenBin"]
BINS = [("Bacteria", "Bacteria"), ("Virus", "Virus"), ("Fungi", "Fungi"), ("Protozoa", "Protozoa")]
BIN_X = [-3.75, -1.25, 1.25, 3.75]
BIN_Z, BIN_W, BIN_D = 1.2, 2.2, 1.3
MAT_Z, MAT_D = 2.9, 1.8
# The healthy mat holds four cards side by side; the unhealthy tray takes its cards to its middle.
HEALTHY_X, HEALTHY_W = -1.85, 6.3
UNHEALTHY_X, UNHEALTHY_W = 3.25, 3.5
CARD_W, CARD_D = 1.5, 1.45
TRAY_X = [-4.2, -2.52, -0.84, 0.84, 2.52, 4.2]
TRAY_Z = [-0.45, -2.3]
LIFT = 1.0


# ---- flat drawing pieces, lying on a card (x across, z up the screen, y towards the camera) ----

class Pen:
    """Adds flat shapes to `root`, each a little nearer the camera than the one before."""

    def __init__(self, s, root, base=0.05, dz=0.09):
        # dz lifts the whole drawing up the card, clear of its caption.
        self.s, self.root, self.y, self.dz = s, root, base, dz

    def _next(self):
        self.y = round(self.y + 0.006, 3)
        return self.y

    def disc(self, x, z, r, colour, rz=None, name="Disc"):
        rz = r if rz is None else rz
        self.s.add(name, parent=self.root, transform=pose((x, self._next(), z + self.dz), scale=(2 * r, 0.003, 2 * rz), digits=3),
                   components=mesh("Cylinder", colour, shader="Unlit"))

    def rect(self, x, z, w, d, colour, yaw=0, name="Rect"):
        self.s.add(name, parent=self.root, transform=pose((x, self._next(), z + self.dz), (0, yaw, 0), (w, 0.005, d), digits=3),
                   components=mesh("Cube", colour, shader="Unlit"))

    def rod(self, x, z, length, width, colour, yaw=0, name="Rod"):
        # A capsule laid flat along z, then turned by `yaw` about the vertical.
        self.s.add(name, parent=self.root, transform=pose((x, self._next(), z + self.dz), (90, yaw, 0), (width, length / 2, 0.005),
                                                          digits=3),
                   components=mesh("Capsule", colour, shader="Unlit"))


def wash_hands(p):
    p.rect(0.36, 0.56, 0.4, 0.1, "#94A3B8", name="Tap")
    p.rect(0.52, 0.46, 0.1, 0.16, "#94A3B8", name="Spout")
    for z in (0.33, 0.2):
        p.disc(0.52, z, 0.04, "#3B82F6", name="Drop")
    p.disc(0.05, -0.02, 0.2, "#F2C29B", name="Palm")
    for x, z, yaw in [(-0.07, 0.26, -12), (0.05, 0.29, 0), (0.17, 0.26, 12), (0.25, 0.12, 40)]:
        p.rod(x, z, 0.26, 0.09, "#F2C29B", yaw=yaw, name="Finger")
    p.rod(-0.18, -0.02, 0.22, 0.09, "#F2C29B", yaw=-60, name="Thumb")
    p.rect(-0.47, 0.32, 0.36, 0.24, "#F9A8D4", name="Soap")
    for x, z, r in [(-0.55, 0.52, 0.07), (-0.35, 0.53, 0.05), (-0.6, 0.12, 0.06), (-0.4, 0.1, 0.05)]:
        p.disc(x, z, r, "#BFDBFE", name="Bubble")


def fruit(p):
    p.disc(-0.38, 0.18, 0.2, "#DC2626", name="Apple")
    p.rect(-0.38, 0.41, 0.03, 0.1, "#78350F", name="Stem")
    p.disc(-0.29, 0.44, 0.07, "#16A34A", rz=0.035, name="Leaf")
    p.rod(0.05, 0.2, 0.62, 0.16, "#F97316", yaw=25, name="Carrot")
    for yaw in (-20, 0, 20):
        p.rod(0.2 + yaw * 0.002, 0.53, 0.2, 0.05, "#16A34A", yaw=yaw + 25, name="CarrotTop")
    for x, z in [(0.42, 0.1), (0.5, 0.22), (0.36, 0.24), (0.46, 0.35), (0.56, 0.08), (0.41, -0.03)]:
        p.disc(x, z, 0.07, "#7C3AED", name="Grape")


def glass(p, water, specks):
    p.rect(0, 0.18, 0.56, 0.78, "#94A3B8", name="GlassRim")
    p.rect(0, 0.18, 0.48, 0.7, "#F1F5F9", name="Glass")
    p.rect(0, 0.06, 0.48, 0.46, water, name="Water")
    for x, z in specks:
        p.disc(x, z, 0.035, "#3F2A14", name="Speck")


def clean_water(p):
    glass(p, "#93C5FD", [])
    p.disc(0.5, 0.1, 0.1, "#3B82F6", name="Drop")
    p.rect(0.5, 0.18, 0.1, 0.1, "#3B82F6", yaw=45, name="DropTip")


def exercise(p):
    p.rod(0, 0.25, 0.9, 0.08, "#6B7280", yaw=90, name="Bar")
    for x in (-0.34, 0.34):
        p.rect(x, 0.25, 0.12, 0.42, "#1F2937", name="Weight")
    p.disc(0.35, -0.1, 0.175, "#374151", name="BallEdge")
    p.disc(0.35, -0.1, 0.16, "#FFFFFF", name="Ball")
    p.disc(0.35, -0.1, 0.06, "#111827", name="Patch")
    p.rod(-0.35, -0.1, 0.4, 0.16, "#2563EB", yaw=90, name="Shoe")
    p.rect(-0.3, -0.17, 0.44, 0.04, "#FFFFFF", name="Sole")


def junk_food(p):
    p.disc(-0.22, 0.18, 0.3, "#D97706", name="Bun")
    for x, z in [(-0.32, 0.3), (-0.14, 0.33), (-0.26, 0.12), (-0.08, 0.16), (-0.36, 0.05), (-0.16, 0.0)]:
        p.disc(x, z, 0.03, "#FEF3C7", name="Seed")
    p.rect(0.42, 0.42, 0.3, 0.08, "#FACC15", yaw=-10, name="Fry")
    for i, x in enumerate((0.32, 0.38, 0.44, 0.5, 0.56)):
        p.rect(x, 0.3 + 0.03 * (i % 2), 0.04, 0.32, "#FACC15", name="Fry")
    p.rect(0.44, 0.08, 0.36, 0.3, "#DC2626", name="FriesBox")


def smoking(p):
    p.rect(-0.05, 0.05, 0.8, 0.12, "#FFFFFF", name="Paper")
    p.rect(-0.05, 0.05, 0.82, 0.14, "#9CA3AF", name="Edge")
    p.rect(-0.05, 0.05, 0.78, 0.1, "#FFFFFF", name="Paper")
    p.rect(-0.38, 0.05, 0.14, 0.1, "#F59E0B", name="Filter")
    p.disc(0.36, 0.05, 0.06, "#EF4444", name="Ember")
    for x, z, r in [(0.42, 0.22, 0.06), (0.36, 0.35, 0.08), (0.44, 0.5, 0.1)]:
        p.disc(x, z, r, "#9CA3AF", name="Smoke")


def dirty_water(p):
    glass(p, "#A16207", [(-0.1, 0.0), (0.12, 0.12), (0.05, -0.1), (-0.15, 0.2)])
    p.disc(0.48, 0.42, 0.06, "#111827", name="Fly")
    p.disc(0.43, 0.47, 0.05, "#CBD5E1", rz=0.03, name="Wing")
    p.disc(0.53, 0.47, 0.05, "#CBD5E1", rz=0.03, name="Wing")


def littering(p):
    p.disc(-0.35, 0.1, 0.14, "#D1D5DB", name="Paper")
    p.disc(-0.3, 0.14, 0.05, "#9CA3AF", name="Crease")
    p.rect(0.05, 0.3, 0.18, 0.34, "#DC2626", yaw=30, name="Can")
    p.rod(0.3, 0.0, 0.36, 0.1, "#FACC15", yaw=60, name="Peel")
    p.rod(0.38, 0.08, 0.3, 0.08, "#FACC15", yaw=-20, name="Peel")
    p.rect(-0.1, -0.1, 0.3, 0.12, "#A16207", yaw=-15, name="Box")
    for x, z in [(-0.45, 0.42), (0.4, 0.45)]:
        p.disc(x, z, 0.04, "#111827", name="Fly")
        p.disc(x - 0.04, z + 0.04, 0.04, "#CBD5E1", rz=0.025, name="Wing")
        p.disc(x + 0.04, z + 0.04, 0.04, "#CBD5E1", rz=0.025, name="Wing")


def bacterium(p):
    for yaw in (-30, 0, 30):
        p.rod(0.48, 0.34 + yaw * 0.003, 0.34, 0.025, "#15803D", yaw=70 + yaw, name="Flagellum")
    p.rod(0, 0.15, 0.9, 0.38, "#22C55E", yaw=70, name="Cell")
    p.rod(0, 0.15, 0.8, 0.28, "#86EFAC", yaw=70, name="Inside")
    p.disc(-0.05, 0.14, 0.1, "#166534", rz=0.07, name="Nucleoid")
    for x, z in [(-0.25, 0.08), (0.18, 0.22)]:
        p.disc(x, z, 0.035, "#15803D", name="Ribosome")


def virus(p):
    for k in range(12):
        a = math.radians(k * 30)
        p.rect(0.3 * math.cos(a), 0.18 + 0.3 * math.sin(a), 0.03, 0.16, "#7C3AED", yaw=90 - k * 30, name="Spike")
        p.disc(0.39 * math.cos(a), 0.18 + 0.39 * math.sin(a), 0.04, "#A855F7", name="SpikeTip")
    p.disc(0, 0.18, 0.28, "#8B5CF6", name="Coat")
    p.disc(0, 0.18, 0.16, "#C4B5FD", name="Core")
    p.rod(0, 0.18, 0.2, 0.03, "#5B21B6", yaw=40, name="Genes")


def fungus(p):
    p.rect(-0.18, -0.02, 0.14, 0.4, "#FEF3C7", name="Stalk")
    p.disc(-0.18, 0.28, 0.32, "#B45309", rz=0.18, name="Cap")
    for x, z in [(-0.3, 0.32), (-0.1, 0.35), (-0.2, 0.22), (0.0, 0.26), (-0.38, 0.24)]:
        p.disc(x, z, 0.035, "#FDE68A", name="Spot")
    p.rect(0.34, 0.0, 0.06, 0.34, "#E5E7EB", name="Hypha")
    p.rect(0.42, 0.22, 0.05, 0.2, "#E5E7EB", yaw=30, name="Hypha")
    p.disc(0.34, 0.22, 0.08, "#4B5563", name="Sporangium")
    p.disc(0.52, 0.36, 0.06, "#4B5563", name="Sporangium")


def protozoan(p):
    for x, z, r in [(0, 0.15, 0.3), (-0.3, 0.3, 0.14), (0.3, 0.32, 0.12), (0.32, -0.02, 0.13), (-0.28, -0.02, 0.12)]:
        p.disc(x, z, r, "#67E8F9", name="Cytoplasm")
    p.disc(0, 0.15, 0.22, "#A5F3FC", name="Inside")
    p.disc(0.05, 0.18, 0.08, "#0E7490", name="Nucleus")
    p.disc(-0.12, 0.05, 0.05, "#FFFFFF", name="Vacuole")
    p.disc(0.14, 0.3, 0.04, "#FFFFFF", name="Vacuole")


# (object name, tag, name shown while dragged, caption lines, drawing)
ITEMS = [
    ("WashingHands", "Healthy", "Washing hands", "Washing\nhands", wash_hands),
    ("FruitAndVegetables", "Healthy", "Fruit and vegetables", "Fruit and\nvegetables", fruit),
    ("CleanWater", "Healthy", "Clean water", "Clean\nwater", clean_water),
    ("Exercise", "Healthy", "Exercise", "Exercise", exercise),
    ("JunkFood", "Unhealthy", "Junk food", "Junk\nfood", junk_food),
    ("Smoking", "Unhealthy", "Smoking", "Smoking", smoking),
    ("DirtyWater", "Unhealthy", "Dirty water", "Dirty\nwater", dirty_water),
    ("Littering", "Unhealthy", "Littering", "Littering", littering),
    ("Bacterium", "Bacteria", "Bacterium", "Bacterium", bacterium),
    ("Virus", "Virus", "Virus", "Virus", virus),
    ("Fungus", "Fungi", "Fungus", "Fungus", fungus),
    ("Protozoan", "Protozoa", "Protozoan", "Protozoan", protozoan),
]
# The tray, row by row: kinds mixed, so no row answers for another.
TRAY = [["Virus", "WashingHands", "JunkFood", "Fungus", "CleanWater", "Smoking"],
        ["DirtyWater", "Bacterium", "FruitAndVegetables", "Littering", "Protozoan", "Exercise"]]


# ---- scenes ----

def target_label(s, parent, name, value, x, z, size=0.24):
    s.add(name, parent=parent, transform=pose((x, 0.04, z), TOP_DOWN), components=[label3d(value, size=size, colour=INK)])


def game():
    s = Scene(GAME, FOLDER)
    camera(s, (0, 10, 0), TOP_DOWN, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(60, -30, 0))
    nav = shell(s, M)
    c, bar = header(s, "Sort habits and germs", nav, 9, MENU)
    s.add("Board", transform=pose((0, -0.3, 0.1), scale=(10.6, 0.1, 7.8)), components=mesh("Cube", "#E7ECF5"))
    s.add("Tray", transform=pose((0, -0.24, -1.38), scale=(10.3, 0.04, 3.95)), components=mesh("Cube", "#DCE3EF"))

    # The two targets: a mat where a healthy card stays where it is put, a tray that takes an
    # unhealthy card to its middle at half size.
    for name, tag, x, width, colour, rim, caption in [
            ("HealthyTarget", TARGET_TAGS[0], HEALTHY_X, HEALTHY_W, "#BBF7D0", "#16A34A", "Healthy habits"),
            ("UnhealthyTarget", TARGET_TAGS[1], UNHEALTHY_X, UNHEALTHY_W, "#FECACA", "#DC2626", "Unhealthy habits")]:
        t = s.add(name, tag=tag, transform=pose((x, 0, MAT_Z)),
                  components=[box_collider((width, 0.2, MAT_D), center=(0, -0.1, 0))])
        s.add("Rim", parent=t, transform=pose((0, -0.12, 0), scale=(width, 0.2, MAT_D)), components=mesh("Cube", rim))
        s.add("Surface", parent=t, transform=pose((0, -0.1, 0), scale=(width - 0.12, 0.2, MAT_D - 0.12)),
              components=mesh("Cube", colour))
        target_label(s, t, name + "Name", caption, 0, MAT_D / 2 - 0.2)

    # The bins, told apart by their names.
    for (kind, caption), x in zip(BINS, BIN_X):
        b = s.add(kind + "-Bin", tag=TARGET_TAGS[2], transform=pose((x, 0, BIN_Z)),
                  components=[box_collider((BIN_W, 0.2, BIN_D), center=(0, -0.1, 0))])
        s.add("Floor", parent=b, transform=pose((0, -0.1, 0), scale=(BIN_W, 0.2, BIN_D)), components=mesh("Cube", "#CBD5E1"))
        for wx, wz, ww, wd in [(0, BIN_D / 2 - 0.04, BIN_W, 0.08), (0, -BIN_D / 2 + 0.04, BIN_W, 0.08),
                               (BIN_W / 2 - 0.04, 0, 0.08, BIN_D), (-BIN_W / 2 + 0.04, 0, 0.08, BIN_D)]:
            s.add("Wall", parent=b, transform=pose((wx, 0.05, wz), scale=(ww, 0.3, wd), digits=3),
                  components=mesh("Cube", "#475569"))
        target_label(s, b, kind + "BinName", caption, 0, BIN_D / 2 - 0.24)

    name_text = s.add("ObjectNameText", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                        "position": [0, 62], "size": [-40, 40]},
                      components=[text("", 28, INK)])
    s.add("Help", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 6],
                                  "size": [-40, 54]},
          components=[text("Drag each card to its place: the healthy habits mat, the unhealthy habits tray, "
                           "or the bin of its germ.", 20, MUTED)])

    by_name = {i[0]: i for i in ITEMS}
    for row, z in zip(TRAY, TRAY_Z):
        for key, x in zip(row, TRAY_X):
            _, tag, shown, caption, draw = by_name[key]
            item = s.add(key, tag=tag, transform=pose((x, 0, z)), components=[
                box_collider((CARD_W, 0.2, CARD_D), center=(0, 0.1, 0)),
                {"type": "Class9.DragScript", "fields": {
                    "targetTag": TARGET_TAGS, "elevationValue": LIFT, "objectNameTxt": ref(name_text, "Text"),
                    "objNameString": shown}}])
            s.add("Frame", parent=item, transform=pose((0, 0.0, 0), scale=(CARD_W + 0.06, 0.04, CARD_D + 0.06)),
                  components=mesh("Cube", "#94A3B8"))
            s.add("Card", parent=item, transform=pose((0, 0.02, 0), scale=(CARD_W, 0.04, CARD_D)),
                  components=mesh("Cube", "#FFFFFF"))
            draw(Pen(s, item))
            lines = caption.count("\n") + 1
            s.add("Caption", parent=item, transform=pose((0, 0.3, -0.43 if lines == 2 else -0.5), TOP_DOWN),
                  components=[label3d(caption, size=0.23, colour=INK)])

    master = s.add("SortingMaster")
    win, win_text = panel(s, c, "WinPanel", "You Win!\nEvery card is in its right place.", [
        ("PlayAgainButton", "Play again", [call(nav, "loadlevels", GAME, component=LOAD)]),
        ("WinMenuButton", "Menu", [call(nav, "loadlevels", MENU, component=LOAD)])])
    lose, lose_text = panel(s, c, "LosePanel", "You Lose\nSome cards are in the wrong place.", [
        ("TryAgainButton", "Try again", [call(nav, "loadlevels", GAME, component=LOAD)]),
        ("LoseMenuButton", "Menu", [call(nav, "loadlevels", MENU, component=LOAD)])])
    for p, t in ((win, win_text), (lose, lose_text)):
        s.objects[p - 1]["rect"]["size"] = [620, 230]
        s.components(t)[0]["fields"]["fontSize"] = 28
    s.objects[master - 1]["components"] = [{"type": "Class9.MasterScript1", "fields": {
        "winPanel": ref(win), "losePanel": ref(lose)}}]
    s.write(GAME + ".json")


# ---- the learn screen (canvas units; every rect anchored at the centre, so both screen shapes hold it) ----

def controller(state, curves, duration):
    """Idle until `state` is played: its curves run once over `duration` seconds and hold at their end."""
    return {"defaultState": "Idle", "states": [
        {"name": "Idle", "duration": 1, "loop": True},
        {"name": state, "duration": duration, "curves": [
            {"property": prop, "keys": [{"time": t, "value": v} for t, v in keys]} for prop, keys in curves]}]}


def slide(start, end, duration=0.8):
    return [("anchoredPosition", [(0, start), (duration, end)])]


TAB_Y, START_Y = 225, -130
CONTENT_Y, CONTENT_W, CONTENT_H = -45, 690, 450
OFF_Y = -1100

INFECTIOUS = ("Infectious diseases",
              "Caused by microbes: bacteria, viruses, fungi and protozoa.\n\n"
              "They spread from one person to another through the air, water, food and touch, "
              "or are carried by animals such as mosquitoes.\n\n"
              "Examples: common cold, tuberculosis, typhoid, cholera, malaria.\n\n"
              "Prevention: clean water and food, washing hands, clean surroundings and vaccination.")
NON_INFECTIOUS = ("Non-infectious diseases",
                  "Not caused by microbes, so they do not spread from one person to another.\n\n"
                  "They come from inside the body or from the way we live: poor food, too little exercise, "
                  "smoking, or the genes we are born with.\n\n"
                  "Examples: diabetes, high blood pressure, heart disease, cancer, goitre.")
KINDS = ("Kinds of non-infectious diseases",
         "Deficiency diseases: too little of a nutrient, such as scurvy (vitamin C) or goitre (iodine).\n\n"
         "Lifestyle diseases: from poor food, no exercise or smoking, such as diabetes and heart disease.\n\n"
         "Genetic disorders: passed on through the genes, such as haemophilia.\n\n"
         "Diseases of ageing: such as arthritis, when parts of the body wear out.")


def content_panel(s, parent, name, title, body, colour, state):
    # The group fades the whole card; the card's colour is a child, so the fade reaches the group.
    p = s.add(name, parent=parent, rect={"anchor": [0.5, 0.5], "position": [0, OFF_Y], "size": [CONTENT_W, CONTENT_H]},
              components=[{"type": "CanvasGroup", "fields": {"alpha": 0}},
                          {"type": "Animator", "fields": {"controller": controller(
                              state, slide([0, OFF_Y], [0, 0]) + [("alpha", [(0, [0]), (0.8, [1])])], 0.8)}}])
    s.add(name + "Back", parent=p, rect=fill(), components=[image(colour)])
    s.add(name + "Title", parent=p, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "position": [0, -14], "size": [-40, 44]}, components=[text(title, 30, INK)])
    s.add(name + "Text", parent=p, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -34],
                                         "size": [-48, -100]}, components=[text(body, 22, INK, align="UpperLeft")])
    return p


def learn():
    s = Scene(LEARN, FOLDER)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(30, 20, 0))
    nav = shell(s, M)
    c, bar = header(s, "Infectious or not?", nav, 9, MENU)
    screen = s.add("LearnScreen")
    # Cover cards of the opening, under the contents that slide in over them; hidden 2 s after the first press.
    dummy2 = s.add("DummyPanel2", parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 150], "size": [680, 60]},
                   components=[text("Two kinds of disease", 36, INK)])
    dummy1 = s.add("DummyPanel1", parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 20], "size": [680, 160]},
                   components=[image("#FFFFFF")])
    s.add("DummyPanel1Text", parent=dummy1, rect=fill(30), components=[text(
        "A disease stops the body from working well. Some diseases are caught from other people; others are "
        "not. Tap a button to see how they differ.", 24, INK)])
    content = s.add("ContentPanel", parent=c, rect={"anchor": [0.5, 0.5], "position": [0, CONTENT_Y],
                                                    "size": [CONTENT_W, CONTENT_H]})
    # The later sibling is drawn on top: the non-infectious content first, so Infectious() (the first
    # content to the front of the list) leaves the infectious one on top.
    non_inf = content_panel(s, content, "Panel_Non_Infect", *NON_INFECTIOUS, "#FEF3C7", "NonInfectPanel")
    inf = content_panel(s, content, "Panel_Infect", *INFECTIOUS, "#DBEAFE", "InfectPanel")
    learn_type = "Class9.LearnScript"
    button(s, "TypesButton", non_inf, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 18], "size": [460, 56]},
           "Kinds of non-infectious diseases", [call(screen, "TypesofNonIfectious", component=learn_type)],
           colour=INK, size=22)
    tabs = []
    for name, caption, x, op, state, colour in [("Btn_Infect", "Infectious", -175, "Infectious", "Button_Infect", ACCENT),
                                                ("Btn_Non_Infect", "Non-infectious", 175, "NonInfectious",
                                                 "Button_nonInfect", "#D97706")]:
        b = button(s, name, c, {"anchor": [0.5, 0.5], "position": [x, START_Y], "size": [330, 72]}, caption,
                   [call(screen, op, component=learn_type)], colour=colour, size=28)
        s.components(b).append({"type": "Animator", "fields": {"controller": controller(
            state, slide([x, START_Y], [x, TAB_Y]), 0.8)}})
        tabs.append(b)
    home = button(s, "HomeButton", c, {"anchor": [0.5, 0.5], "position": [-900, -315], "size": [300, 56]},
                  "Chapter menu", [call(nav, "loadlevels", MENU, component=LOAD)], colour=GREEN, size=24)
    s.components(home).append({"type": "Animator", "fields": {"controller": controller(
        "HomeBtn", slide([-900, -315], [0, -315], 0.6), 0.6)}})
    types = s.add("TypesPanel", parent=c, active=False, rect={"anchor": [0.5, 0.5], "position": [0, CONTENT_Y],
                                                             "size": [CONTENT_W, CONTENT_H]},
                  components=[image("#FFFFFF")])
    s.add("TypesTitle", parent=types, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                            "position": [0, -14], "size": [-40, 44]}, components=[text(KINDS[0], 30, INK)])
    s.add("TypesText", parent=types, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -4],
                                           "size": [-48, -160]}, components=[text(KINDS[1], 22, INK, align="UpperLeft")])
    button(s, "TypesBackButton", types, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 18], "size": [200, 56]},
           "Back", [call(screen, "BackBtn", component=learn_type)], colour=INK, size=24)
    s.objects[screen - 1]["components"] = [{"type": learn_type, "fields": {
        "contentPanel": ref(content), "Btn_Infect": ref(tabs[0]), "Btn_Non_Infect": ref(tabs[1]),
        "Panel_Infect": ref(inf), "Panel_Non_Infect": ref(non_inf), "DummyPanel1": ref(dummy1),
        "DummyPanel2": ref(dummy2), "homeButton": ref(home), "TypesPanel": ref(types)}}]
    s.write(LEARN + ".json")


def menu():
    chapter_menu(MENU, FOLDER, M, [("GameButton", "Sort habits and germs", GAME), ("LearnButton", "Infectious or not?", LEARN)],
                 title_rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -130], "size": [680, 80]})


def main():
    write_chapter(CHAPTER_DIR, KEY, (MENU, GAME, LEARN), (menu, game, learn))
    print("wrote the why do we fall ill chapter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
