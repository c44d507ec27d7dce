#!/usr/bin/env python3
"""Writes the grade 8 chapter "Factorisation": the chapter scene with its switcher menu, and the
identity game as two templates, plain and AR, that the switcher copies.

Run from anywhere: python3 content/chapters/class8/factorisation/make_scenes.py
Each of the eight identity templates gets its questions computed here from its identity: every
result in a small range of variable values, with every (x, y, z) that gives it, checked against the
fields' combination before it is written. resources/ holds the two templates and the digit glyphs
of the grade 8 number printer (each digit printed 0.42 units apart, 0.6 high); targets/ the AR
version's image target. The board spans x -10.1 .. 10.1, the width the portrait widening keeps.
"""

import functools
import itertools
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE as ACCENT, CRIMSON, GREEN, INK, MUTED, PAPER, WHITE, Objects, Scene,  # noqa: E402
                       call, camera, camera_fit, canvas, digit_mesh, fill, header_bar, image, label, label3d, mesh,
                       pose, ref, stretch, unlit, write_json, write_png)

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "scenes")
RESOURCES = os.path.join(HERE, "resources")
TARGETS = os.path.join(HERE, "targets")
CHAPTER = "Factorisation"
GAME = "FactorisationGame"
TARGET = "factorisation"
NS = "Class8.Factorization."
MANAGER = NS + "FactorizationManager"
FIELD = NS + "CreateField"
LHS = NS + "LHSDecider"
BUTTON = NS + "Button3D"

BOARD = "#FFFFFF"
BOX = "#E6ECF7"
KEY = "#DCE4F2"
KEY_HOVER = "#A9C1EE"

# The printer's digit pitch (0.7 x 6 x 0.1) and where a field's five digits sit from its holder.
PITCH = 0.42
BOX_W, BOX_H = 2.3, 0.9
BOX_FROM_HOLDER = 1.26
TEXT = 0.45

button = functools.partial(scene_kit.button, colour=ACCENT, size=26)


# ---- the identities and their questions ----

def terms(c, x, y, z):
    return [[x * x, 2 * x * y, y * y], [x * x, 2 * x * y, y * y], [x, y, x, y], [x * x, y, z, x, y * z],
            [x * x, y * y, z * z, 2 * x * y, 2 * y * z, 2 * z * x], [x ** 3, y ** 3, 3 * x * y, x, y],
            [x ** 3, y ** 3, 3 * x * y, x, y], [x, y, z, x * x, y * y, z * z, x * y, y * z, z * x]][c]


def combine(c, f):
    return [lambda: f[0] + f[1] + f[2], lambda: f[0] - f[1] + f[2], lambda: (f[0] - f[1]) * (f[2] + f[3]),
            lambda: f[0] + f[3] * (f[1] + f[2]) + f[4], lambda: sum(f),
            lambda: f[0] + f[1] + f[2] * (f[3] + f[4]), lambda: f[0] - f[1] - f[2] * (f[3] - f[4]),
            lambda: (f[0] + f[1] + f[2]) * (f[3] + f[4] + f[5] - f[6] - f[7] - f[8])][c]()


def identity(c, x, y, z):
    """The left side the template names, straight from its identity."""
    return [(x + y) ** 2, (x - y) ** 2, x * x - y * y, (x + y) * (x + z), (x + y + z) ** 2, (x + y) ** 3,
            (x - y) ** 3, x ** 3 + y ** 3 + z ** 3 - 3 * x * y * z][c]


USES_Z = {3, 4, 7}
ROWS = 6


def questions(c):
    top = 6 if c in USES_Z else 9
    found = {}
    for x, y in itertools.product(range(1, top + 1), repeat=2):
        for z in (range(1, top + 1) if c in USES_Z else [0]):
            r = identity(c, x, y, z)
            assert combine(c, terms(c, x, y, z)) == r, (c, x, y, z)
            if r > 0:
                found.setdefault(r, []).append([x, y, z])
    results = sorted(found)
    picks = [results[round(i * (len(results) - 1) / (ROWS - 1))] for i in range(ROWS)]
    assert len(set(picks)) == ROWS and all(p < 100000 for p in picks)
    return [{"result": r, "variables": found[r]} for r in picks]


# Per template: the identity it shows, then its rows of tokens: a text, or a field (its term).
F = "field"
TEMPLATES = [
    ("(x + y)² = x² + 2xy + y²", [[(F, "x²"), "+", (F, "2xy"), "+", (F, "y²")]]),
    ("(x − y)² = x² − 2xy + y²", [[(F, "x²"), "−", (F, "2xy"), "+", (F, "y²")]]),
    ("x² − y² = (x − y)(x + y)", [["(", (F, "x"), "−", (F, "y"), ")(", (F, "x"), "+", (F, "y"), ")"]]),
    ("(x + a)(x + b) = x² + (a + b)x + ab",
     [[(F, "x²"), "+ (", (F, "a"), "+", (F, "b"), ") ×", (F, "x")], ["+", (F, "ab")]]),
    ("(x + y + z)² = x² + y² + z² + 2xy + 2yz + 2zx",
     [[(F, "x²"), "+", (F, "y²"), "+", (F, "z²")], ["+", (F, "2xy"), "+", (F, "2yz"), "+", (F, "2zx")]]),
    ("(x + y)³ = x³ + y³ + 3xy(x + y)",
     [[(F, "x³"), "+", (F, "y³"), "+", (F, "3xy")], ["× (", (F, "x"), "+", (F, "y"), ")"]]),
    ("(x − y)³ = x³ − y³ − 3xy(x − y)",
     [[(F, "x³"), "−", (F, "y³"), "−", (F, "3xy")], ["× (", (F, "x"), "−", (F, "y"), ")"]]),
    ("x³ + y³ + z³ − 3xyz\n= (x + y + z)(x² + y² + z² − xy − yz − zx)",
     [["(", (F, "x"), "+", (F, "y"), "+", (F, "z"), ")"], ["× (", (F, "x²"), "+", (F, "y²"), "+", (F, "z²")],
      ["−", (F, "xy"), "−", (F, "yz"), "−", (F, "zx"), ")"]]),
]
ROW_Y = [2.5, 0.5, -1.5]
ROW_X = -4.7


def text_mesh(o, name, value, position, parent, size=TEXT, colour=INK, anchor="MiddleCenter"):
    return o.add(name, parent=parent, transform=pose(position),
                 components=[label3d(value, size, colour, anchor=anchor, alignment="Center")])


def field(o, name, caption, number_at, parent, right=False, down=False):
    """A field whose number shows at `number_at`: the field stands where the printer's offset
    puts the number there, its box and collider around the five digits."""
    offset = (1, 0) if right else (-1, -2) if down else (-1, -1)
    at = (number_at[0] - offset[0], number_at[1] - offset[1], 0)
    box = (offset[0] + BOX_FROM_HOLDER, offset[1])
    f = o.add(name, parent=parent, transform=pose(at), components=[
        {"type": "BoxCollider", "fields": {"size": [BOX_W, BOX_H, 0.4], "center": [box[0], box[1], 0]}},
        {"type": FIELD, "fields": {"isRight": right, "isDown": down}}])
    o.add("Box", parent=f, transform=pose((box[0], box[1], 0.25), scale=(BOX_W, BOX_H, 0.1)),
          components=mesh("Cube", material=unlit("Box", BOX)))
    if caption:
        text_mesh(o, "Caption", caption, (box[0], box[1] + 0.8, 0), f, size=0.5, colour=MUTED)
    return f


def template(o, c, parent):
    shown, rows = TEMPLATES[c]
    t = o.add("Template%d" % c, parent=parent, active=False)
    lhs = o.add("LHS%d" % c, parent=t)
    text_mesh(o, "Identity", shown, (0, 4.2, 0), lhs, size=0.45, colour=ACCENT)
    text_mesh(o, "Equals", "=", (-5.25, 2.5, 0), lhs, size=0.6)
    fields = []
    for r, row in enumerate(rows):
        x = ROW_X
        for token in row:
            if isinstance(token, tuple):
                fields.append(field(o, "Field%d" % (len(fields) + 1), token[1], (x + 0.05 - (BOX_FROM_HOLDER - BOX_W / 2), ROW_Y[r]),
                                    lhs))
                x += BOX_W + 0.1
            else:
                w = 0.32 * len(token) + 0.2
                text_mesh(o, "Sign", token, (x + w / 2, ROW_Y[r], 0), lhs, size=0.6)
                x += w
        assert x < 9.7, (c, r, x)
    o.components(lhs).append({"type": LHS, "fields": {
        "InputFields": [ref(f, FIELD) for f in fields], "possibleValues": questions(c)}})
    return lhs


def key(o, name, caption, position, parent, manager, value, width=1.25, colour=KEY):
    k = o.add(name, parent=parent, transform=pose(position, scale=(width, 1.1, 0.3)), components=mesh(
        "Cube", colour, collider={"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}) + [
        {"type": BUTTON, "fields": {"_HighLight": KEY_HOVER,
                                    "_OnButtonClick": [call(manager, "SetInput", value, component=MANAGER)]}}])
    o.add("Caption", parent=k, transform=pose((0, 0, -0.6), scale=(1 / width, 1 / 1.1, 1 / 0.3)),
          components=[label3d(caption, 0.45 if len(caption) > 1 else 0.55, INK if colour == KEY else WHITE,
                              fontStyle="Bold")])
    return k


def board(o, stage, manager):
    o.add("Board", parent=stage, transform=pose((0, -0.3, 0.6), scale=(20.2, 11.6, 0.1)),
          components=mesh("Cube", material=unlit("Board", BOARD)))
    lhs = [template(o, c, stage) for c in range(8)]
    # The variables: x always; y or a, z or b by the template.
    vars_ = o.add("Variables", parent=stage)
    y = -3.8
    lead = BOX_FROM_HOLDER - BOX_W / 2
    text_mesh(o, "XLabel", "x =", (-9.55, y, 0), vars_, size=0.6)
    xf = field(o, "XField", None, (-8.8 - lead, y), vars_, right=True)
    ylab = text_mesh(o, "YLabel", "y =", (-5.9, y, 0), vars_, size=0.6)
    alab = text_mesh(o, "ALabel", "a =", (-5.9, y, 0), vars_, size=0.6)
    yf = field(o, "YField", None, (-5.15 - lead, y), vars_, right=True)
    zlab = text_mesh(o, "ZLabel", "z =", (-2.25, y, 0), vars_, size=0.6)
    blab = text_mesh(o, "BLabel", "b =", (-2.25, y, 0), vars_, size=0.6)
    zf = field(o, "ZField", None, (-1.5 - lead, y), vars_, right=True)
    text_mesh(o, "VariablesHint", "Tap a box, then type on the keys.\nA box without its letter stays empty.",
              (-4.6, -5.25, 0), vars_, size=0.45, colour=MUTED)
    keys = o.add("Keypad", parent=stage)
    for d in range(10):
        key(o, "Key%d" % d, str(d), (1.75 + (d % 5) * 1.4, -3.4 - (d // 5) * 1.35, 0), keys, manager, d)
    key(o, "KeyDelete", "Delete", (9.05, -3.4, 0), keys, manager, -1, width=1.9, colour=CRIMSON)
    key(o, "KeyCheck", "Check", (9.05, -4.75, 0), keys, manager, -2, width=1.9, colour=GREEN)
    # The learn aid: the eight identities while the pointer rests on it.
    aid = o.add("LearnAid", parent=stage, transform=pose((-8.3, -0.5, 0), scale=(2.4, 0.9, 0.3)),
                components=mesh("Cube", AMBER, collider={"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}))
    o.add("Caption", parent=aid, transform=pose((0, 0, -0.6), scale=(1 / 2.4, 1 / 0.9, 1 / 0.3)),
          components=[label3d("Identities", 0.45, INK, fontStyle="Bold")])
    sheet = o.add("Equations", parent=stage, active=False, transform=pose((1.3, 0.4, -1.5)))
    o.add("Sheet", parent=sheet, transform=pose((0, 0, 0.2), scale=(15.8, 7.6, 0.1)),
          components=mesh("Cube", material=unlit("Sheet", "#FFF7E6")))
    lines = "\n".join(t[0] for t in TEMPLATES)
    text_mesh(o, "EquationsText", lines, (0, 0, 0), sheet, size=0.5)
    o.components(aid).append({"type": NS + "FactorizationLearn", "fields": {"equation": ref(sheet)}})
    return lhs, [xf, yf, zf], [ylab, zlab], [alab, blab]


def game(ar):
    name = GAME + ("AR" if ar else "")
    o = Objects(keep_empty_components=True)
    root = o.add(name, transform=pose())
    stage = root
    if ar:
        o.add("ARCamera", parent=root, components=[{"type": "ArCamera"}])
        stage = o.add("ImageTarget", parent=root, components=scene_kit.image_target(TARGET))
    manager = o.add("FactorizationManager", parent=root)
    lhs, xyz, yz, ab = board(o, stage, manager)

    ui = o.add("GameCanvas", parent=root, rect={}, components=[canvas(1)])
    top = lambda x, w, side: {"anchor": [side, 1], "pivot": [side, 1], "position": [x, -80], "size": [w, 48]}
    label(o, ui, "HealthLabel", "Lives", top(20, 90, 0), size=26, colour=MUTED, align="MiddleLeft")
    health = label(o, ui, "HealthTxt", "▐▐▐", top(110, 140, 0), size=34, colour=CRIMSON, align="MiddleLeft")
    label(o, ui, "ScoreLabel", "Score", top(-90, 100, 1), size=26, colour=MUTED, align="MiddleRight")
    score = label(o, ui, "ScoreTxt", "0", top(-20, 70, 1), size=34, colour=GREEN, align="MiddleRight")
    warning = o.add("WarningPanel", parent=ui, active=False,
                    rect={"anchor": [0.5, 0.5], "position": [0, 40], "size": [620, 90]}, components=[image(AMBER)])
    label(o, warning, "WarningText", "Fill in x, y and every term first", fill(20), size=28, colour=INK)
    panels = []
    for pname, message, colour, again, who in [
            ("YouWonPanel", "You won! 10 numbers factorised.", GREEN, ("PlayAgainButton", "Play again"), "Won"),
            ("YouLostPanel", "No lives left.", CRIMSON, ("TryAgainButton", "Try again"), "Lost")]:
        p = o.add(pname, parent=ui, active=False, rect={"anchor": [0.5, 0.5], "position": [0, 20], "size": [600, 250]},
                  components=[image(WHITE)])
        o.add("Band", parent=p, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 14]},
              components=[image(colour, raycast=False)])
        label(o, p, "Message", message, {"anchorMin": [0, 0.45], "anchorMax": [1, 1], "size": [-40, 0]}, size=34,
              colour=INK)
        button(o, again[0], p, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-130, 28],
                                "size": [230, 64]}, again[1],
               [call(manager, "ResetGame", component=MANAGER)], colour=GREEN)
        button(o, who + "KeepPlayingButton", p, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [130, 28],
                                           "size": [230, 64]}, "Keep playing", [call(p, "SetActive", False)],
               colour=INK)
        panels.append(p)
    if ar:
        # Under the header, clear of the lives, the score and the board.
        label(o, ui, "ScanHint", "Point the camera at the print",
              {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -68], "size": [320, 30]}, size=20, colour=MUTED)
    o.components(manager).append({"type": MANAGER, "fields": {
        "HealthTxt": ref(health, "Text"), "ScoreTxt": ref(score, "Text"), "initHealth": 3,
        "youLostPanel": ref(panels[1]), "youWonPanel": ref(panels[0]), "warningPanel": ref(warning),
        "restartTime": 2, "winningScore": 10, "EquationList": [ref(l, LHS) for l in lhs],
        "YZ": [ref(g) for g in yz], "AB": [ref(g) for g in ab], "XYZ": [ref(f, FIELD) for f in xyz], "isAR": ar}})
    write_json(os.path.join(RESOURCES, name + ".json"), {"objects": o.objects})


def glyphs():
    material = unlit("Digit", INK)
    for d in range(10):
        write_json(os.path.join(RESOURCES, "Digit%d.json" % d), {"objects": [
            {"id": 1, "name": "Digit%d" % d, "transform": pose(scale=(6, 6, 6)), "components": [
                {"type": "MeshFilter", "fields": {"mesh": digit_mesh(d, centre_one=True)}},
                {"type": "MeshRenderer", "fields": {"material": material}}]}]})
    write_json(os.path.join(RESOURCES, "Minus.json"), {"objects": [
        {"id": 1, "name": "Minus", "transform": pose(scale=(3.4, 0.8, 0.6)),
         "components": mesh("Cube", material=material)}]})


def target_picture():
    """A print with corners and blocks a tracker can hold on to. Written only where none is: the
    committed picture is the printed sheet's, and its sheet and features are made from it."""
    path = os.path.join(TARGETS, TARGET + ".png")
    if os.path.exists(path):
        return
    os.makedirs(TARGETS, exist_ok=True)

    def pixel(x, y):
        bx, by = x // 32, y // 32
        if bx in (0, 15) or by in (0, 15):
            return (31, 42, 68)
        v = (bx * 2654435761 + by * 40503 + 0x9E37) >> 5
        return (23, 166, 115) if v & 1 else (244, 246, 251)

    write_png(path, 512, 512, pixel)


def chapter():
    s = Scene(CHAPTER, SCENES, keep_empty_components=True)
    camera(s, (0, 0, -20), orthographic=True, size=6.2, fit=camera_fit(6, ortho_dist=12.4), sun=(30, -20, 0))
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": "80424",
                                                                           "chapterName": "Factorisation"}}])
    s.add("Navigator", components=[{"type": "Class8.loadscene"}])
    s.add("Text3D", components=[{"type": "Class8.Text3D", "fields": {
        "Numbers": [{"resource": "Digit%d" % d} for d in range(10)], "Subtraction": {"resource": "Minus"}}}])
    switcher = s.add("gameManager")
    menu = s.add("FactorisationMenu", rect={}, components=[canvas(0)])
    s.add("Backdrop", parent=menu, rect=fill(), components=[image(PAPER, raycast=False)])
    label(s, menu, "MenuTitle", "Factorisation", {"anchor": [0.5, 0.5], "position": [0, 170], "size": [640, 80]},
          size=52, colour=INK)
    label(s, menu, "MenuNote", "Factorise a number by an identity: type x, y (or a, b) and every term.",
          {"anchor": [0.5, 0.5], "position": [0, 95], "size": [660, 70]}, size=24, colour=MUTED)
    play = button(s, "PlayButton", menu, {"anchor": [0.5, 0.5], "position": [0, 0], "size": [300, 80]}, "Play",
                  [call(switcher, "mainGameScene", component="LoaderScript")], colour=GREEN, size=30)
    toggle = s.add("ArToggle", parent=menu, rect={"anchor": [0.5, 0.5], "position": [-70, -100], "size": [56, 56]},
                   components=[image(WHITE)])
    check = s.add("ArCheck", parent=toggle, rect={"anchor": [0.5, 0.5], "size": [36, 36]},
                  components=[image(ACCENT, raycast=False)])
    s.components(toggle).append({"type": "Toggle", "fields": {
        "isOn": False, "graphic": ref(check, "Image"), "targetGraphic": ref(toggle, "Image"),
        "onValueChanged": [call(switcher, "onClickToogle", component="LoaderScript")]}})
    label(s, menu, "ArLabel", "AR mode", {"anchor": [0.5, 0.5], "position": [50, -100], "size": [160, 56]}, size=28,
          colour=INK, align="MiddleLeft")
    s.components(switcher).append({"type": "LoaderScript", "fields": {
        "Menuscene": ref(menu), "ArScene": {"resource": GAME + "AR"}, "normalScene": {"resource": GAME},
        "toogle": ref(toggle, "Toggle")}})
    bar = s.add("ChapterBar", rect={}, components=[canvas(5)])
    header_bar(s, bar, "Class 8 - Factorisation", height=66, size=26,
               title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-340, 0]})
    button(s, "HomeButton", bar, {"anchor": [0, 1], "pivot": [0, 1], "position": [10, -8], "size": [150, 50]},
           "Subjects", [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour="#3A4A6B", size=24)
    # Back to the menu only from the game; entering the menu through the switcher makes it current,
    # so the next Play hides it.
    back = button(s, "MenuButton", bar, {"anchor": [1, 1], "pivot": [1, 1], "position": [-10, -8], "size": [130, 50]},
                  "Menu", [call(switcher, "startScenes", ref(menu), component="LoaderScript")], colour="#3A4A6B",
                  size=24, active=False)
    s.components(back)[1]["fields"]["onClick"].append(call(back, "SetActive", False))
    s.components(play)[1]["fields"]["onClick"].append(call(back, "SetActive", True))
    s.write(CHAPTER + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "factorisation", "scenes": [{"name": CHAPTER, "path": "scenes/%s.json" % CHAPTER}],
        "resources": "resources"})


def main():
    for folder in (SCENES, RESOURCES):
        if os.path.isdir(folder):
            shutil.rmtree(folder)
        os.makedirs(folder)
    glyphs()
    game(False)
    game(True)
    target_picture()
    chapter()
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
