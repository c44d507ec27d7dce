#!/usr/bin/env python3
"""Writes grade 8 "Linear Equations in One Variable": the chapter scene (its menu, the header and the
switcher) and the templates the switcher copies in: the learn panel and the catch game in a plain and
an AR version.

Run from anywhere: python3 content/chapters/class8/linear_equations_in_one_variable/make_scenes.py
(then `make_ar_targets content` for the print's sheet).
The game's numbers appear at a height of 7.25, above the top edge of the view, fall past the
catcher at -3.9 and are put away at -5.17; the orthographic camera looks from y = 0.8 with a half
height of 6 (7.5 on portrait screens, where the numbers start behind the header), and the manager
takes the play area's half-width from the screen.
"""

import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import (AMBER, CRIMSON, GREEN, INK, MUTED, ORANGE, PAPER, ROYAL, TEAL, WHITE, Objects, Scene,  # noqa: E402
                       box_collider, button, call, camera, camera_fit, canvas, image, label, label3d,
                       mesh, pose, ref, stretch, text, write_json)

FIRST = "LinearEquationsInOneVariable"
CHAPTER = "Linear Equations in One Variable"
GAME_ID = "80412"
TARGET = "linear_equations_in_one_variable"
TARGETS = os.path.join(HERE, "targets")
GAME = "Class8.c_M82_Manager"
NUMS = "Class8.c_M82_Nums"
PLAYER = "Class8.c_M82_Player"
LEARN = "Class8.c_M82_Learn"
PLAIN, AR, LEARN_VIEW = "EquationCatch", "EquationCatchAR", "EquationLearn"
TOP = 7.25
CATCHER_Y = -3.9
CATCHER_W = 4.0

# The worked equation, a form per step, and the five steps' buttons.
FORMS = ["(6x + 4) / (4x + 2) = 4 / 3", "(3x + 2) / (2x + 1) = 4 / 3", "3(3x + 2) = 4(2x + 1)",
         "9x + 6 = 8x + 4", "9x - 8x = 4 - 6", "x = -2"]
STEPS = ["Simplify", "Cross multiply", "Open brackets", "Regroup", "Solve"]


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    return {"anchor": list(anchor), "pivot": list(pivot or anchor), "position": [x, y], "size": [w, h]}


def number_template(o, parent):
    """The falling number: a tile with its value, a collider tagged "Player" on a kinematic body so
    that the catcher's trigger hears it."""
    n = o.add("NumberTemplate", parent, transform=pose((0, TOP, 0)), tag="Player", active=False, components=[
        {"type": NUMS}, box_collider((1.1, 1.1, 1)),
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}])
    o.add("Tile", n, transform=pose((0, 0, 0.1), scale=(1.1, 1.1, 0.2)),
          components=mesh("Cube", material={"shader": "Unlit", "color": AMBER}))
    o.add("Value", n, transform=pose((0, 0, -0.1)), components=[label3d("0", 0.5, INK, fontStyle="Bold")])
    return n


def catcher(o, parent):
    """The catcher: a tray with the equation on it, its trigger a little taller than the tray."""
    c = o.add("Catcher", parent, transform=pose((0, CATCHER_Y, 0)), components=[
        box_collider((CATCHER_W, 0.9, 1), trigger=True), {"type": PLAYER}])
    o.add("Tray", c, transform=pose((0, 0, 0.1), scale=(CATCHER_W, 0.8, 0.2)),
          components=mesh("Cube", material={"shader": "Unlit", "color": TEAL}))
    o.add("Rim", c, transform=pose((0, 0.43, 0.05), scale=(CATCHER_W + 0.1, 0.08, 0.2)),
          components=mesh("Cube", material={"shader": "Unlit", "color": INK}))
    # The longest equation, "15x + 30 = 15x + 45", fits the tray.
    o.add("Equation", c, transform=pose((0, 0, -0.1)), components=[label3d("", 0.32, WHITE, fontStyle="Bold")])
    return c


def card(o, parent, name, caption, colour, active=False):
    """A verdict under the score, clear of the end panel (a loss shows both)."""
    panel = o.add(name, parent, at(0, -180, 340, 80, (0.5, 1)), [image(colour, raycast=False)], active=active)
    o.add(name + "Text", panel, stretch(8, 8, 8, 8), [text(caption, 40, WHITE)])
    return panel


def game(name, ar):
    o = Objects(keep_empty_components=True)
    root = o.add(name)
    stage = root
    if ar:
        o.add("ARCamera", root, components=[{"type": "ArCamera"}])
        stage = o.add("ImageTarget", root, components=scene_kit.image_target(TARGET))
    manager = o.add("GameManager", stage)
    template = number_template(o, stage)
    player = catcher(o, stage)
    o.add("Floor", stage, transform=pose((0, CATCHER_Y - 0.75, 0.2), scale=(40, 0.06, 0.1)),
          components=mesh("Cube", material={"shader": "Unlit", "color": MUTED}))

    c = o.add("GameCanvas", root, rect={}, components=[canvas()])
    panel = o.add("GamePanel", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                   "position": [0, -72], "size": [0, 96]}, [image("#FFFFFFD0", raycast=False)])
    score = label(o, panel, "ScoreText", "SCORE : 0", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                       "position": [16, -4], "size": [220, 48]}, 28, INK,
                  "MiddleLeft")
    lives = label(o, panel, "LivesText", "LIVES : 3", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                                       "position": [-16, -4], "size": [220, 48]}, 28, CRIMSON,
                  "MiddleRight")
    o.add("GameHelp", panel, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 4],
                              "size": [-32, 40]},
          [text("Drag the tray to catch the x that solves its equation", 22, MUTED)])
    right = card(o, c, "ResultRightPanel", "Right!", GREEN)
    wrong = card(o, c, "ResultWrongPanel", "Wrong!", CRIMSON)
    over = o.add("GameOverPanel", c, at(0, -70, 520, 230), [image(INK)], active=False)
    o.add("GameOverText", over, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -20],
                                 "size": [-40, 110]}, [text("", 34, WHITE)])
    button(o, "ReplayButton", over, at(0, 24, 220, 64, (0.5, 0)), "Replay",
           [call(manager, "f_Replay", component=GAME)], colour=GREEN, size=28)

    o.components(manager).append({"type": GAME, "fields": {
        "playObj": ref(player, PLAYER), "NumberTemplate": ref(template), "gamePanel": ref(panel),
        "gameOverPanel": ref(over), "resultRightPanel": ref(right), "resultWrongPanel": ref(wrong),
        "scoreText": ref(score, "Text"), "livesText": ref(lives, "Text"), "isNormal": not ar}})
    write_json(os.path.join(HERE, "resources", name + ".json"), {"objects": o.objects})


def learn():
    o = Objects()
    root = o.add(LEARN_VIEW)
    c = o.add("LearnCanvas", root, rect={}, components=[canvas()])
    o.add("Backdrop", c, stretch(), [image(PAPER, raycast=False)])
    label(o, c, "LearnTitle", "Solving an equation step by step", at(0, -84, 680, 44, (0.5, 1)), 30, INK)
    label(o, c, "LearnNote", "Press the steps 1 to 5 in order; each step shows its hint.",
          at(0, -132, 680, 40, (0.5, 1)), 22, MUTED)
    board = o.add("EquationBoard", c, at(0, 110, 660, 110), [image(WHITE, raycast=False)])
    forms = [o.add("Form%d" % i, board, stretch(10, 10, 10, 10), [text(f, 40, INK)], active=i == 0)
             for i, f in enumerate(FORMS)]
    learner = o.add("Learn", root)
    hint = label(o, c, "HintText", "", at(0, -150, 660, 110), 24, ROYAL)
    width = 128
    for k, caption in enumerate(STEPS, start=1):
        b = button(o, "StepButton%d" % k, c, at((k - 3) * (width + 6), -20, width, 76),
                   "%d\n%s" % (k, caption), [call(learner, "f_ButtonClick", k - 1, component=LEARN)],
                   colour=ORANGE if k % 2 else ROYAL, size=20)
        o.components(b).append({"type": "EventTrigger", "fields": {"triggers": [
            {"eventID": "PointerEnter", "callback": [call(learner, "f_MouseOver", k, component=LEARN)]}]}})
    o.objects[learner - 1]["components"] = [{"type": LEARN, "fields": {
        "equationObjs": [ref(f) for f in forms], "mouseOverText": ref(hint, "Text")}}]
    write_json(os.path.join(HERE, "resources", LEARN_VIEW + ".json"), {"objects": o.objects})


def chapter_scene():
    s = Scene(FIRST, os.path.join(HERE, "scenes"))
    # Portrait screens widen the view by 1.5: the play area stays as wide as a phone allows.
    camera(s, (0, 0.8, -10), orthographic=True, size=6.0, fit=camera_fit(6, 0, ortho_dist=1.5))
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    number_chapters.switcher_menu(s, 8, CHAPTER, "LinearEquationsMenu",
                                  "Catch the falling number that solves the equation on the tray.",
                                  "In AR, point the camera at the chapter's picture to start the numbers.",
                                  LEARN_VIEW, AR, PLAIN)
    s.write(FIRST + ".json")


def main():
    scene_kit.fresh_folder(os.path.join(HERE, "scenes"))
    scene_kit.fresh_folder(os.path.join(HERE, "resources"))
    chapter_scene()
    game(PLAIN, False)
    game(AR, True)
    learn()
    scene_kit.block_print(os.path.join(TARGETS, TARGET + ".png"), (31, 60, 136), (228, 87, 46),
                          (19349663, 83492791, 0x2545F491, 8))
    scene_kit.write_manifest(HERE, TARGET, [FIRST])


if __name__ == "__main__":
    main()
