#!/usr/bin/env python3
"""Writes grade 7 "Simple Equations": the chapter scene (its menu, the header and the switcher) and
the templates the switcher copies in: the learn panel and the catch game in a plain and an AR
version, with the falling number they share.

Run from anywhere: python3 content/chapters/class7/simple_equations/make_scenes.py
The game's numbers appear at height 9 across -8.5..8.5 and vanish below -5.75, the basket runs along
-3.33. The camera looks at y = 1.6 with an orthographic half height of 8.9 (wide screens show the
numbers coming out from under the header), and portrait screens widen it to keep x within 9 in view. A band above 9.6 hides where the numbers appear and a floor
below -5.75 where they vanish.
"""

import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import (AMBER, GREEN, INK, MUTED, NAVY, ORANGE, ROYAL, WHITE, Objects, Scene,  # noqa: E402
                       box_collider, button, call, canvas, image, label, label3d, mesh, pose, ref,
                       stretch, text, write_json)
from geometry_scene import ortho_camera  # noqa: E402

FIRST = "SimpleEquations"
CHAPTER = "Simple Equations"
GAME_ID = "70414"
TARGET = "simple_equations"
GAME = "Class7.c_GameManager"
LEARN = "Class7.c_SELearnManager"
PLAIN, AR, LEARN_VIEW, NUMBER = "EquationCatch", "EquationCatchAR", "EquationLearn", "EquationNumber"
RESOURCES = os.path.join(HERE, "resources")
SKY = "#C9DAF5"
GROUND = "#7FA46A"


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    return {"anchor": list(anchor), "pivot": list(pivot or anchor), "position": [x, y], "size": [w, h]}


def number_template():
    """The falling number: a tagged kinematic body whose collider the basket's trigger meets, a ball
    and its value in front of it."""
    o = Objects()
    n = o.add(NUMBER, tag="numVal", components=[
        box_collider((1.2, 1.0, 1.0)), {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "Class7.c_Valuescript", "fields": {"speed": 1.5}}])
    o.add("Ball", n, transform=pose(scale=(1.2, 1.2, 0.4)),
          components=mesh("Sphere", material={"shader": "Unlit", "color": AMBER}))
    o.add("Value", n, transform=pose((0, 0, -0.4)), components=[label3d("0", 0.68, INK, fontStyle="Bold")])
    write_json(os.path.join(RESOURCES, NUMBER + ".json"), {"objects": o.objects})


def play_area(o, stage):
    """The band the numbers come from and the floor they vanish into."""
    o.add("Sky", stage, transform=pose((0, 15.6, -1.2), scale=(60, 12, 0.1)),
          components=mesh("Cube", material={"shader": "Unlit", "color": SKY}))
    o.add("SkyEdge", stage, transform=pose((0, 9.6, -1.2), scale=(60, 0.12, 0.1)),
          components=mesh("Cube", material={"shader": "Unlit", "color": NAVY}))
    o.add("Floor", stage, transform=pose((0, -11.75, 0.8), scale=(60, 12, 0.1)),
          components=mesh("Cube", material={"shader": "Unlit", "color": GROUND}))


def basket(o, stage):
    b = o.add("Basket", stage, transform=pose((0, -3.33, 0)), components=[
        box_collider((4.0, 0.8, 2.0), trigger=True), {"type": "Class7.c_BasketScript"}])
    o.add("BasketBody", b, transform=pose((0, 0, 0.2), scale=(4.0, 0.9, 0.4)),
          components=mesh("Cube", material={"shader": "Unlit", "color": ROYAL}))
    o.add("BasketRim", b, transform=pose((0, 0.5, 0.1), scale=(4.3, 0.14, 0.4)),
          components=mesh("Cube", material={"shader": "Unlit", "color": NAVY}))
    o.add("EquationText", b, transform=pose((0, 0, -0.3)), components=[label3d("", 0.5, WHITE, fontStyle="Bold")])
    return b


def game(name, ar):
    o = Objects()
    root = o.add(name)
    stage = root
    if ar:
        o.add("ARCamera", root, components=[{"type": "ArCamera"}])
        stage = o.add("ImageTarget", root, components=scene_kit.image_target(TARGET))
    play_area(o, stage)
    manager = o.add("GameManager", stage)
    b = basket(o, stage)

    c = o.add("GameCanvas", root, rect={}, components=[canvas()])
    score = label(o, c, "ScoreText", "SCORE : 0", at(20, -84, 260, 44, (0, 1)), 28, INK, "MiddleLeft")
    lives = label(o, c, "LivesText", "LIVES : 3", at(-20, -84, 260, 44, (1, 1)), 28, INK, "MiddleRight")
    band = o.add("HelpBand", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0],
                                 "size": [0, 64 if ar else 44]}, [image("#1F2A44C8", raycast=False)])
    label(o, band, "GameHelp", "Drag the basket to catch the number that solves its equation.",
          at(0, -4, 680, 34, (0.5, 1)), 22, WHITE)
    if ar:
        label(o, band, "ArHelp", "Point the camera at the chapter's picture to play.", at(0, 2, 680, 30, (0.5, 0)),
              20, "#DCE3F2")
    over = o.add("GameOverPanel", c, at(0, 0, 420, 230), [image("#1F2A44F0")], active=False)
    o.add("GameOverText", over, at(0, 52, 380, 60), [text("Game over", 40, WHITE)])
    o.add("GameOverNote", over, at(0, 4, 380, 36), [text("No lives left.", 24, "#DCE3F2")])
    button(o, "RetryButton", over, at(0, -64, 220, 60), "Try again", [call(manager, "ResetGame", component=GAME)],
           colour=GREEN, size=26)

    fields = {"numberTemplate": {"resource": NUMBER}, "Basket": ref(b), "g_scoreText": ref(score, "Text"),
              "g_livesText": ref(lives, "Text"), "gameOverPanel": ref(over)}
    if ar:
        # Nothing runs until the print is found.
        fields["_TrackFound"] = False
    o.objects[manager - 1]["components"] = [{"type": GAME, "fields": fields}]
    write_json(os.path.join(RESOURCES, name + ".json"), {"objects": o.objects})


STEPS = [("Multiply", "Step 1: open the brackets"), ("Subtract", "Step 2: take 9 from both sides"),
         ("Divide", "Step 3: divide both sides by 5"), ("Add", "Step 4: add 4 to both sides")]
INFO = ("An equation is like a balance: both sides have the same value. It stays true when you do the "
        "same thing to both sides.\n\nTo find x, undo what was done to it, one step at a time: take away "
        "what was added, divide by what it was multiplied by.")


def learn():
    o = Objects()
    root = o.add(LEARN_VIEW)
    manager = o.add("LearnManager", root)
    eq = o.add("Equation", root, transform=pose((0, 4.2, 0)),
               components=[label3d("5(x-4) + 9 = 34", 1.1, INK, fontStyle="Bold")])
    c = o.add("LearnCanvas", root, rect={}, components=[canvas()])
    header = label(o, c, "HeaderText", "Solve 5(x-4) + 9 = 34 step by step", at(0, -84, 560, 44, (0.5, 1)), 28, INK)
    buttons = o.add("ButtonPanel", c, at(0, 20, 700, 250, (0.5, 0)))
    for i, (caption, hint) in enumerate(STEPS):
        x, y = (-175 if i % 2 == 0 else 175), (185 if i < 2 else 65)
        button(o, "Step%dButton" % (i + 1), buttons, at(x, y, 330, 64, (0.5, 0)), "%d. %s" % (i + 1, caption),
               [call(manager, "f_CheckClicked", i + 1, component=LEARN)], colour=ROYAL, size=26)
        label(o, buttons, "Step%dHint" % (i + 1), hint, at(x, y - 34, 340, 30, (0.5, 0)), 20, MUTED)
    button(o, "InfoButton", buttons, at(0, 262, 160, 50, (0.5, 0)), "Help", [call(manager, "ShowInfo", component=LEARN)],
           colour=ORANGE, size=24)
    info = o.add("InfoPanel", c, at(0, -20, 660, 420), [image("#FFFFFFF2")])
    o.add("InfoTitle", info, at(0, -24, 600, 44, (0.5, 1)), [text("Solving an equation", 32, INK)])
    o.add("InfoText", info, stretch(30, 100, 30, 80), [text(INFO, 24, INK, "UpperLeft")])
    button(o, "SolveButton", info, at(0, 24, 240, 60, (0.5, 0)), "Solve it", [call(manager, "HideInfo",
                                                                                     component=LEARN)],
           colour=GREEN, size=26)
    o.objects[manager - 1]["components"] = [{"type": LEARN, "fields": {
        "equation": ref(eq, "TextMesh"), "InfoPanel": ref(info), "ButtonPanel": ref(buttons),
        "headerText": ref(header, "Text")}}]
    write_json(os.path.join(RESOURCES, LEARN_VIEW + ".json"), {"objects": o.objects})


def chapter_scene():
    s = Scene(FIRST, os.path.join(HERE, "scenes"))
    ortho_camera(s, 1.6, 8.9, 9.0)
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    number_chapters.switcher_menu(s, 7, CHAPTER, "SimpleEquationsMenu",
                                  "Catch the number that solves the equation on the basket.",
                                  "In AR, point the camera at the chapter's picture to play.",
                                  LEARN_VIEW, AR, PLAIN)
    s.write(FIRST + ".json")


def main():
    scene_kit.fresh_folder(os.path.join(HERE, "scenes"))
    scene_kit.fresh_folder(RESOURCES)
    scene_kit.block_print(os.path.join(HERE, "targets", TARGET + ".png"), (31, 60, 136), (228, 87, 46))
    chapter_scene()
    number_template()
    game(PLAIN, False)
    game(AR, True)
    learn()
    scene_kit.write_manifest(HERE, TARGET, [FIRST])


if __name__ == "__main__":
    main()
