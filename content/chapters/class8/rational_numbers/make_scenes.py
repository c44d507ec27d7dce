#!/usr/bin/env python3
"""Writes the grade 8 chapter "Rational Numbers": one scene, the fraction comparison game.

Run from anywhere: python3 content/chapters/class8/rational_numbers/make_scenes.py
Two fraction pieces of seven-segment digits stand side by side above the drop area; the student
drags the smaller or the bigger one there, as the question asks. The pieces hold their digit
models 0 to 9 for the numerator and the denominator, all hidden until the game shows a pair. The
board is laid out round the world origin within 14.6 units across, the width the portrait pull-back
keeps in view, and between the header band and the foot of a landscape screen.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (AMBER, CRIMSON, GREEN, INK, MUTED, PAPER, SLATE, TEAL, WHITE, Scene, call, camera,  # noqa: E402
                       canvas, digit_mesh, header_bar, image, label3d, mesh, perspective_fit, pose, ref, stretch,
                       text, box_collider)

SCENES = os.path.join(HERE, "scenes")
NAME = "RationalNumbers"
CHAPTER = "Rational Numbers"
GAME_ID = "80411"
MANAGER = "Class8.RationalNumbers.RationalNumbersManager"
DRAG = "Class8.RationalNumbers.DragDrop"
BUTTON = "Class8.RationalNumbers.Button3D"

PIECE_W, PIECE_H = 2.2, 3.4
PIECE_Y = 0.6
PIECE_X = 2.2
DROP = (0, -3.6, 0.3)
DROP_DISTANCE = 1.5
HEALTH = 3


def digits(s, parent, y, size):
    """Ten digit models, 0 to 9, one above the other at `y` of `parent`, all hidden."""
    holder = s.add("Digits", parent, transform=pose((0, y, -0.25)))
    return [digit_model(s, holder, d, size) for d in range(10)]


def digit_model(s, parent, d, size, position=None):
    """Digit `d` as a hidden seven-segment model of (width, height, thickness), its one centred."""
    shape = digit_mesh(d, *size, centre_one=True)
    return s.add("Digit%d" % d, parent, transform=pose(position), active=False,
                 components=[{"type": "MeshFilter", "fields": {"mesh": shape}},
                             {"type": "MeshRenderer", "fields": {"color": INK}}])


def piece(s, name, parent, x, colour):
    """A fraction card: numerator digits over a bar over denominator digits, its collider on itself."""
    o = s.add(name, parent, transform=pose((x, PIECE_Y, 0)),
              components=[box_collider((PIECE_W, PIECE_H, 0.4))])
    s.add("Edge", o, transform=pose((0, 0, 0.1), scale=(PIECE_W + 0.16, PIECE_H + 0.16, 0.2)),
          components=mesh("Cube", colour))
    s.add("Face", o, transform=pose(scale=(PIECE_W, PIECE_H, 0.3)), components=mesh("Cube", WHITE))
    s.add("Bar", o, transform=pose((0, 0, -0.2), scale=(1.3, 0.14, 0.05)), components=mesh("Cube", INK))
    size = (0.78, 1.25, 0.17)
    numerator = digits(s, o, 0.86, size)
    denominator = digits(s, o, -0.86, size)
    return o, numerator, denominator


def button3d(s, name, position, caption, colour, calls, panels=()):
    """A 3D push button: a coloured slab with its caption, growing while the pointer rests on it."""
    o = s.add(name, transform=pose(position), components=[box_collider((2.7, 1.0, 0.4))])
    s.add("Slab", o, transform=pose(scale=(2.7, 1.0, 0.3)), components=mesh("Cube", colour))
    s.add("Caption", o, transform=pose((0, 0, -0.2)),
          components=[label3d(caption, 0.09, WHITE, fontSize=64, fontStyle="Bold")])
    s.components(o).append({"type": BUTTON, "fields": {"Panels": [ref(p) for p in panels], "_OnButtonClick": calls}})
    return o


def card(s, c, name, title, line, colour):
    """An end panel: a card across the middle with its title and a line under it, hidden."""
    panel = s.add(name, c, {"anchor": [0.5, 0.5], "position": [0, 40], "size": [500, 220]}, [image(colour)],
                  active=False)
    s.add(name + "Title", panel, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -22], "size": [460, 70]},
          [text(title, 44, WHITE)])
    s.add(name + "Text", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 26], "size": [460, 90]},
          [text(line, 26, WHITE)])
    return panel


def flash(s, c, name, caption, colour):
    panel = s.add(name, c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -140], "size": [360, 70]},
                  [image(colour)], active=False)
    s.add(name + "Text", panel, stretch(), [text(caption, 34, WHITE)])
    return panel


def game():
    s = Scene(NAME, SCENES, keep_empty_components=True)
    position = (0, 0, -12)
    camera(s, position, fov=60, fit=perspective_fit(6, position, 14.6, 60), sun=(30, 20, 0), background=PAPER)
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    manager = s.add("RationalNumbersManager")
    drop = s.add("DropArea", transform=pose(DROP))
    s.add("Frame", drop, transform=pose((0, 0, 0.1), scale=(PIECE_W + 0.5, PIECE_H + 0.3, 0.1)),
          components=mesh("Cube", TEAL))
    s.add("Well", drop, transform=pose(scale=(PIECE_W + 0.2, PIECE_H, 0.1)), components=mesh("Cube", "#DDE7FA"))
    s.add("DropText", drop, transform=pose((0, 0, -0.1)),
          components=[label3d("Drop\nhere", 0.085, MUTED, fontSize=64, fontStyle="Bold")])
    pieces = []
    for i, (x, colour) in enumerate(((-PIECE_X, AMBER), (PIECE_X, TEAL))):
        o, n, d = piece(s, "Fraction%d" % (i + 1), manager, x, colour)
        s.components(o).append({"type": DRAG, "fields": {"DropArea": ref(drop),
                                                         "distanceForCalculation": DROP_DISTANCE}})
        pieces.append((o, n, d))

    # Health on the left, the score's three digits on the right, both under the question.
    s.add("HealthLabel", transform=pose((-5.6, 4.3, 0)),
          components=[label3d("Health", 0.09, INK, fontSize=64, fontStyle="Bold")])
    bars = [s.add("HealthBar%d" % (i + 1), transform=pose((-6.3 + 0.7 * i, 3.4, 0), scale=(0.5, 0.9, 0.3)),
                  components=mesh("Cube", CRIMSON)) for i in range(HEALTH)]
    s.add("ScoreLabel", transform=pose((5.6, 4.3, 0)),
          components=[label3d("Score", 0.09, INK, fontSize=64, fontStyle="Bold")])
    places = {}
    for name, x in (("Hundreds", 4.9), ("Tens", 5.6), ("Ones", 6.3)):
        slot = s.add(name, transform=pose((x, 3.4, 0)))
        s.add("Back", slot, transform=pose((0, 0, 0.1), scale=(0.62, 1.0, 0.1)), components=mesh("Cube", SLATE))
        places[name] = [digit_model(s, slot, d, (0.42, 0.8, 0.1), (0, 0, -0.05)) for d in range(10)]

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header_bar(s, c, CHAPTER, height=70, size=30, title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1]})
    questions = [s.add(name, c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -76], "size": [520, 56]},
                       [text(caption, 30, INK)], active=False)
                 for name, caption in (("QuestionSmaller", "Drag the smaller fraction"),
                                       ("QuestionBigger", "Drag the bigger fraction"))]
    right = flash(s, c, "RightPanel", "Right answer!", GREEN)
    wrong = flash(s, c, "WrongPanel", "Wrong answer!", CRIMSON)
    over = card(s, c, "GameOverPanel", "Game Over", "No health left. Press Restart to try again.", INK)
    won = card(s, c, "YouWonPanel", "You Won!", "Ten right answers. Press Restart to play again.", GREEN)

    button3d(s, "RestartButton", (-5.6, DROP[1], 0), "Restart", AMBER,
             [call(manager, "ResetGame", component=MANAGER)], panels=(over, won))
    button3d(s, "HomeButton", (5.6, DROP[1], 0), "Subjects", INK,
             [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])

    s.components(manager).append({"type": MANAGER, "fields": {
        "HealthBars": [ref(b) for b in bars],
        "Ones": [ref(o) for o in places["Ones"]], "Tens": [ref(o) for o in places["Tens"]],
        "Hundreds": [ref(o) for o in places["Hundreds"]],
        "RightPanel": ref(right), "WrongPanel": ref(wrong), "GameOverPanel": ref(over), "YouWonPanel": ref(won),
        "Frac1N": [ref(o) for o in pieces[0][1]], "Frac1D": [ref(o) for o in pieces[0][2]],
        "Frac2N": [ref(o) for o in pieces[1][1]], "Frac2D": [ref(o) for o in pieces[1][2]],
        "frac1": ref(pieces[0][0]), "frac2": ref(pieces[1][0]),
        "QuestionText": [ref(q) for q in questions]}})
    s.write(NAME + ".json")


def manifest():
    doc = {"name": "rational_numbers", "scenes": [{"name": NAME, "path": "scenes/%s.json" % NAME}]}
    with open(os.path.join(HERE, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    scene_kit.fresh_folder(SCENES)
    game()
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
