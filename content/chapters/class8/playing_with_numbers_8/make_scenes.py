#!/usr/bin/env python3
"""Writes the grade 8 chapter "Playing with Numbers": a menu, the learn scene with a worked letter
sum and letter product, and the letter-for-digit game.

Run from anywhere: python3 content/chapters/class8/playing_with_numbers_8/make_scenes.py
manifest.json opens the menu first. The game's puzzles are built at run time from the tile and sign
templates, right-aligned at the screen's right edge and down to its bottom; the dial pad stands
2.75 units in from the left edge. A wide screen shows them side by side; a portrait one keeps 14
units across, the widest puzzle (an eight-digit product and its sign), with the dial pad above it.
"""

import functools
import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import (BLUE, CRIMSON, GREEN, INK, MUTED, WHITE, Scene, box_collider, call,  # noqa: E402
                       camera, canvas, digit_mesh, image, label3d, mesh, perspective_fit, pose, ref,
                       stretch, text, unlit)

SCENES = os.path.join(HERE, "scenes")
MENU = "PlayingWithNumbers8"
LEARN_SCENE = MENU + "Learn"
GAME_SCENE = MENU + "Game"
CHAPTER = "Playing with Numbers"
GAME_ID = "80426"
NS = "Class8.PlayingWithNumbers."
MANAGER = NS + "PlayingWithNumbersManager"
TILE = NS + "NumberValue"
BUTTON = NS + "Button3D"
LEARN_BUTTON = NS + "LearnButton"
LEARN = NS + "PlayingWithNumbersLearn"
NAV = "Class8.loadscene"

LETTERS = "ABCDE"
TILE_FACE = "#E8EEFB"
TILE_HOVER = "#C9D8F6"
TILE_SELECTED = "#FFD27A"
KEY_FACE = "#DDF3EA"
KEY_HOVER = "#A8E2CB"

button = functools.partial(scene_kit.button, colour=BLUE, size=26, inset=0)


navigation = functools.partial(number_chapters.navigation, nav=NAV)
header = functools.partial(number_chapters.header, nav_type=NAV)


def flat_camera(s, portrait_width):
    # 16:9 keeps 19.4 x 10.9 units in view; a portrait screen is pulled back to `portrait_width`
    # units across.
    position = (0, 0, -15)
    camera(s, position, fov=40, fit=perspective_fit(8, position, portrait_width, 40), sun=(30, 20, 0))


def menu():
    number_chapters.menu_scene(MENU,
                               SCENES,
                               lambda s: flat_camera(s, 14),
                               NAV,
                               CHAPTER,
                               "Letters stand for digits in a sum or a product: learn how to find them, then crack the "
                "puzzles.",
                               [("LearnButton", "Learn: letters for digits", LEARN_SCENE),
                                                ("PlayButton", "Play: find the hidden digits", GAME_SCENE)])


def glyph(s, name, parent, position, d=None, letter=None, colour=INK, active=True, size=0.85):
    """A seven-segment digit, or a letter in 3D text, facing the camera."""
    if d is not None:
        comps = [{"type": "MeshFilter", "fields": {"mesh": digit_mesh(d, 0.5 * size, size, 0.13 * size)}},
                 {"type": "MeshRenderer", "fields": {"material": unlit("Digit", colour)}}]
    else:
        comps = [label3d(letter, 0.16 * size, colour, fontSize=64, fontStyle="Bold")]
    return s.add(name, parent, transform=pose(position), components=comps, active=active)


# ---- learn ----

# Each worked example: its rows (operands, then the result with its sign), and the reasoning.
EXAMPLES = {
    "Addition": {
        "rows": [("", "3A"), ("+", "25"), ("=", "B2")],
        "steps": ["Ones: A + 5 ends in 2,",
                  "so A = 7, carry 1.",
                  "Tens: 3 + 2 + 1 = 6: B = 6.",
                  "Check: 37 + 25 = 62."],
    },
    "Multiplication": {
        "rows": [("", "BA"), ("\u00d7", "B3"), ("=", "57A")],
        "steps": ["Ones: A x 3 ends in A,",
                  "so A is 0 or 5.",
                  "57A is 5 hundreds: B x B near 5,",
                  "B = 2; 25 x 23 = 575: A = 5."],
    },
}


def learn():
    s = Scene(LEARN_SCENE, SCENES, keep_empty_components=True)
    # 12 units across a portrait screen; the buttons stand left of x = -1.5, the examples right of it
    # there, and far right of the buttons on a wide screen.
    flat_camera(s, 12)
    nav = navigation(s)
    learner = s.add("LearnManager")
    examples = {}
    for kind, ex in EXAMPLES.items():
        # Laid out left of and above its origin: the learn panel puts that at the screen's bottom right.
        o = s.add(kind, transform=pose((0, 0, 0)), active=kind == "Addition")
        top = 8.6
        for r, (sign, chars) in enumerate(ex["rows"]):
            y = top - 1.4 * r - (0.2 if r == len(ex["rows"]) - 1 else 0)
            n = len(chars)
            for j, ch in enumerate(chars):
                x = -1.0 - 1.4 * (n - 1 - j)
                s.add("Cell%d%d" % (r, j), o, transform=pose((x, y, 0.1), scale=(1.2, 1.2, 0.2)),
                      components=mesh("Cube", TILE_FACE))
                if ch.isdigit():
                    glyph(s, "Glyph%d%d" % (r, j), o, (x, y, -0.1), d=int(ch))
                else:
                    glyph(s, "Glyph%d%d" % (r, j), o, (x, y, -0.1), letter=ch, colour=CRIMSON)
            if sign:
                s.add("Sign%d" % r, o, transform=pose((-1.0 - 1.4 * n, y, -0.1)),
                      components=[label3d(sign, 0.16, INK, fontSize=64, fontStyle="Bold")])
        for i, line in enumerate(ex["steps"]):
            s.add("Step%d" % i, o, transform=pose((-0.4, 3.9 - 0.85 * i, -0.1)),
                  components=[label3d(line, 0.07, INK, anchor="MiddleRight", alignment="Right", fontSize=64)])
        examples[kind] = o
    # Two 3D buttons on the left show one example each.
    for i, (kind, caption) in enumerate((("Addition", "Sum"), ("Multiplication", "Product"))):
        key = s.add(kind + "Button", transform=pose((-3.9, 1.6 - 2.2 * i, 0), scale=(3.6, 1.6, 0.4)),
                    components=mesh("Cube", KEY_FACE, collider=box_collider()))
        other = examples["Multiplication" if kind == "Addition" else "Addition"]
        s.components(key).append({"type": LEARN_BUTTON, "fields": {
            "_HighLight": KEY_HOVER,
            "_OnButtonClick": [{"target": ref(examples[kind]), "op": "SetActive", "arg": True},
                               {"target": ref(other), "op": "SetActive", "arg": False}]}})
        s.add("Caption", key, transform=pose((0, 0, -0.6), scale=(1 / 3.6, 1 / 1.6, 1)),
              components=[label3d(caption, 0.09, INK, fontSize=64, fontStyle="Bold")])
    s.add("Ask", transform=pose((-3.9, 3.4, 0)),
          components=[label3d("Tap to see", 0.07, MUTED, fontSize=64)])
    s.components(learner).append({"type": LEARN, "fields": {"Addition": ref(examples["Addition"]),
                                                            "Multiplication": ref(examples["Multiplication"])}})
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Letters for digits", MENU)
    s.write(LEARN_SCENE + ".json")


# ---- game ----

def tile_template(s):
    """One tile: a flat block with its collider, the ten digits and the letters in front, all hidden."""
    t = s.add("NumberTile", active=False, transform=pose(scale=(1.25, 1.25, 0.3)),
              components=mesh("Cube", TILE_FACE, collider=box_collider()))
    # The glyphs undo the block's scale.
    inv = (1 / 1.25, 1 / 1.25, 1 / 0.3)
    digits = [s.add("Digit%d" % d, t, transform=pose((0, 0, -0.55), scale=inv), active=False,
                    components=[{"type": "MeshFilter", "fields": {"mesh": digit_mesh(d, 0.46, 0.84, 0.12)}},
                                {"type": "MeshRenderer", "fields": {"material": unlit("Digit", INK)}}])
              for d in range(10)]
    letters = [s.add("Letter" + ch, t, transform=pose((0, 0, -0.55), scale=inv), active=False,
                     components=[label3d(ch, 0.14, CRIMSON, fontSize=64, fontStyle="Bold")])
               for ch in LETTERS]
    s.components(t).append({"type": TILE, "fields": {
        "_HighLight": TILE_HOVER, "SelectedColor": TILE_SELECTED,
        "_OnButtonClick": [call(t, "ButtonClick", component=TILE)],
        "Numbers": [ref(d) for d in digits], "Alphabets": [ref(x) for x in letters]}})
    return t


def bar(s, name, parent, position, scale, rotation=None):
    return s.add(name, parent, transform=pose(position, rotation, scale), components=mesh("Cube", INK))


def sign_templates(s):
    plus = s.add("PlusSign", active=False)
    bar(s, "Across", plus, (0, 0, -0.1), (0.8, 0.16, 0.1))
    bar(s, "Down", plus, (0, 0, -0.1), (0.16, 0.8, 0.1))
    times = s.add("TimesSign", active=False)
    bar(s, "Rising", times, (0, 0, -0.1), (0.8, 0.16, 0.1), (0, 0, 45))
    bar(s, "Falling", times, (0, 0, -0.1), (0.8, 0.16, 0.1), (0, 0, -45))
    equal = s.add("EqualSign", active=False)
    bar(s, "Upper", equal, (0, 0.18, -0.1), (0.8, 0.15, 0.1))
    bar(s, "Lower", equal, (0, -0.18, -0.1), (0.8, 0.15, 0.1))
    return plus, times, equal


def dial_pad(s, manager):
    """Digits 1 to 9 in three rows, 0 below them; the health above."""
    pad = s.add("DialPad", transform=pose((0, -0.6, 0)))
    for d in range(10):
        col, row = (1, 3) if d == 0 else ((d - 1) % 3, (d - 1) // 3)
        key = s.add("Dial%d" % d, pad, transform=pose((-1.5 + 1.5 * col, 2.25 - 1.5 * row, 0),
                                                      scale=(1.3, 1.3, 0.3)),
                    components=mesh("Cube", KEY_FACE, collider=box_collider()))
        s.components(key).append({"type": BUTTON, "fields": {
            "_HighLight": KEY_HOVER, "_OnButtonClick": [call(manager, "SetBlankField", d, component=MANAGER)]}})
        s.add("Face", key, transform=pose((0, 0, -0.55), scale=(1 / 1.3, 1 / 1.3, 1 / 0.3)),
              components=[{"type": "MeshFilter", "fields": {"mesh": digit_mesh(d, 0.4, 0.74, 0.11)}},
                          {"type": "MeshRenderer", "fields": {"material": unlit("Digit", INK)}}])
    s.add("HealthCaption", pad, transform=pose((0.4, 3.75, 0)),
          components=[label3d("Health:", 0.085, MUTED, anchor="MiddleRight", alignment="Right", fontSize=64,
                              fontStyle="Bold")])
    health = s.add("HealthText", pad, transform=pose((0.6, 3.75, 0)),
                   components=[label3d("3", 0.1, CRIMSON, anchor="MiddleLeft", alignment="Left", fontSize=64,
                                       fontStyle="Bold")])
    return pad, health


def end_panel(s, c, manager, nav, name, title, colour, again):
    """A card above the board, clear of the dial pad, the puzzle and the check button: play goes on
    behind it, so a win can still follow a loss."""
    card = s.add(name, c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [-100, -150], "size": [400, 120]},
                 [image(WHITE)], active=False)
    s.add(name + "Text", card, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -8], "size": [380, 46]},
          [text(title, 32, colour)])
    button(s, name + "Again", card, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-95, 10],
                                     "size": [170, 52]},
           again, [call(manager, "SceneReload", component=MANAGER)], colour=GREEN, size=24)
    button(s, name + "Menu", card, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [95, 10],
                                    "size": [170, 52]},
           "Menu", [call(nav, "loadlevels", MENU, component=NAV)], colour=INK, size=24)
    return card


def game():
    s = Scene(GAME_SCENE, SCENES, keep_empty_components=True)
    # 14 units across a portrait screen hold the widest puzzle; the dial pad stands above it there.
    flat_camera(s, 14)
    nav = navigation(s)
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    tile = tile_template(s)
    plus, times, equal = sign_templates(s)
    # The manager stands at the origin with no children: each puzzle is its children alone.
    manager = s.add("PlayingWithNumbersManager")
    pad, health = dial_pad(s, manager)

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Letters for digits", MENU)
    button(s, "CheckButton", c, {"anchor": [1, 1], "pivot": [1, 1], "position": [-20, -82], "size": [170, 58]},
           "Check", [call(manager, "CheckButtonClicked", component=MANAGER)], colour=GREEN)
    button(s, "RestartButton", c, {"anchor": [1, 1], "pivot": [1, 1], "position": [-200, -82], "size": [170, 58]},
           "Restart", [call(manager, "SceneReload", component=MANAGER)], colour=INK)
    result = s.add("ResultPanel", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [-100, -280],
                                      "size": [240, 62]}, [image(INK)], active=False)
    result_text = s.add("ResultText", result, stretch(), [text("", 40, WHITE)])
    # The win card drawn over the lose card: a win after a loss shows.
    lose = end_panel(s, c, manager, nav, "LosePanel", "No health left", CRIMSON, "Try again")
    win = end_panel(s, c, manager, nav, "WinPanel", "You won! All 12 solved", GREEN, "Play again")
    tut = s.add("TutorialPanel", c, stretch(0, 0, 0, 70), [image("#1F2A44EE")])
    s.add("TutorialText", tut, {"anchor": [0.5, 0.5], "position": [0, 60], "size": [640, 330]},
          [text("Each letter hides one digit of the sum or the product.\n\n"
                "Tap a letter tile, then tap a digit on the dial pad: every tile of that letter takes it. "
                "When every letter has a digit, press Check.\n\n"
                "A right answer scores a point; a wrong one costs one health. Every 4 points one more digit "
                "is hidden. 12 points win.", 26, WHITE)])
    button(s, "TutorialCloseButton", tut, {"anchor": [0.5, 0.5], "position": [0, -170], "size": [220, 64]},
           "Start", [call(manager, "TutButtonClick", component=MANAGER),
                     {"target": ref(tut), "op": "SetActive", "arg": False}], colour=GREEN)
    s.components(manager).append({"type": MANAGER, "fields": {
        "DialPad": ref(pad), "numberTemplate": ref(tile), "AdditionSign": ref(plus),
        "MultiplicationSign": ref(times), "EqualSign": ref(equal), "InitHealth": 3, "winningScore": 12,
        "HealthText": ref(health, "TextMesh"), "resultText": ref(result_text, "Text"),
        "winPanel": ref(win), "loosePanel": ref(lose), "resultPanel": ref(result)}})
    s.write(GAME_SCENE + ".json")


def manifest():
    names = [MENU, LEARN_SCENE, GAME_SCENE]
    scene_kit.write_manifest(HERE, "playing_with_numbers_8", names)


def main():
    scene_kit.fresh_folder(SCENES)
    menu()
    learn()
    game()
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
