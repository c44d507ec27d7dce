#!/usr/bin/env python3
"""Writes the grade 8 chapter "Algebraic Expressions and Identities": a menu, the learn scene on
monomials, binomials and trinomials, and the expression-boxes game.

Run from anywhere: python3 content/chapters/class8/algebraic_expressions_and_identities/make_scenes.py
manifest.json opens the menu first. The game's question bank is checked here before it is written:
every row's two expressions have the kinds its boxes are labelled with, differ from each other, and
give its answer by its operation (box 1 + box 2, box 1 - box 2, box 1 x box 2). The game is laid out
round the world origin within 14.6 units across, the width the portrait pull-back keeps in view; the
learn scene's three expressions stay within 20 units of its camera at both sizes, the reach of its
tap.
"""

import functools
import os
import re
import shutil
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE, CRIMSON, GREEN, INK, MUTED, TEAL, VIOLET, WHITE, Scene, call, camera,  # noqa: E402
                       canvas, image, label3d, mesh, perspective_fit, pose, ref, stretch, text,
                       box_collider)

SCENES = os.path.join(HERE, "scenes")
MENU = "AlgebraicExpressionsAndIdentities"
LEARN_SCENE = MENU + "Learn"
GAME_SCENE = MENU + "Game"
CHAPTER = "Algebraic Expressions and Identities"
GAME_ID = "80419"
MANAGER = "Class8.c_M89_Manager"
LEARN = "Class8.c_M89_Learn"
NAV = "Class8.loadscene"

KINDS = {1: "Monomial", 2: "Binomial", 3: "Trinomial"}
# questionState in its order: operation, then the kinds named.
STATES = ["AddMonoMono", "AddMonoBi", "AddMonoTri", "AddBiBi", "AddBiTri", "AddTriTri", "SubMonoMono", "SubBiMono",
          "SubBiBi", "SubTriTri", "MulMonoMono", "MulMonoBi", "MulMonoTri", "MulBiBi", "MulBiTri", "MulTriTri"]

# (State, expression1, expression2, AnswerExpression): the answer is box 1's expression combined
# with box 2's. Subtraction names its kinds the other way round (SubBiMono: a binomial taken from a
# monomial), so expression1 is the monomial there too.
BANK = [
    ("AddMonoMono", "3x", "5x", "8x"),
    ("AddMonoMono", "4xy", "-7xy", "-3xy"),
    ("AddMonoBi", "2a", "3a + 4b", "5a + 4b"),
    ("AddMonoTri", "5y", "x + 2y + 3", "x + 7y + 3"),
    ("AddBiBi", "3x + 2y", "x - 5y", "4x - 3y"),
    ("AddBiBi", "a\u00b2 + 2b", "3a\u00b2 - b", "4a\u00b2 + b"),
    ("AddBiTri", "4x - 1", "x\u00b2 + 2x + 6", "x\u00b2 + 6x + 5"),
    ("AddTriTri", "a + b + c", "2a - b + 3c", "3a + 4c"),
    ("SubMonoMono", "9y", "4y", "5y"),
    ("SubMonoMono", "6ab", "-2ab", "8ab"),
    ("SubBiMono", "7x", "2x + 3y", "5x - 3y"),
    ("SubBiBi", "5a + 3b", "2a - b", "3a + 4b"),
    ("SubTriTri", "4x\u00b2 + 3x + 2", "x\u00b2 - x + 5", "3x\u00b2 + 4x - 3"),
    ("MulMonoMono", "3x", "4y", "12xy"),
    ("MulMonoMono", "-2a", "5a", "-10a\u00b2"),
    ("MulMonoBi", "2x", "3x + 5", "6x\u00b2 + 10x"),
    ("MulMonoTri", "3a", "a\u00b2 + 2a - 1", "3a\u00b3 + 6a\u00b2 - 3a"),
    ("MulBiBi", "x + 3", "x + 2", "x\u00b2 + 5x + 6"),
    ("MulBiBi", "a + b", "a - b", "a\u00b2 - b\u00b2"),
    ("MulBiTri", "x + 1", "x\u00b2 + x + 1", "x\u00b3 + 2x\u00b2 + 2x + 1"),
    ("MulTriTri", "a + b + 1", "a + b - 1", "a\u00b2 + 2ab + b\u00b2 - 1"),
]

POWERS = {"\u00b2": 2, "\u00b3": 3}
TERM = re.compile(r"^(\d*)((?:[a-z][\u00b2\u00b3]?)*)$")


def terms(expression):
    """The terms of an expression as (coefficient, monomial), in the order written."""
    tokens = expression.split(" ")
    out = []
    sign = 1
    for i, token in enumerate(tokens):
        if i % 2 == 1:
            assert token in "+-", "%r: %r is not a sign" % (expression, token)
            sign = 1 if token == "+" else -1
            continue
        if token.startswith("-"):
            assert i == 0, expression
            sign, token = -sign, token[1:]
        m = TERM.match(token)
        assert m and token, "%r: %r is not a term" % (expression, token)
        powers = {}
        for v, p in re.findall(r"([a-z])([\u00b2\u00b3]?)", m.group(2)):
            powers[v] = powers.get(v, 0) + POWERS.get(p, 1)
        out.append((sign * int(m.group(1) or "1"), tuple(sorted(powers.items()))))
    return out


def polynomial(expression):
    p = {}
    seen = set()
    for c, mono in terms(expression):
        assert mono not in seen, "%r has like terms" % expression
        seen.add(mono)
        p[mono] = p.get(mono, 0) + c
    return {k: v for k, v in p.items() if v}


def combine(a, b, operation):
    out = {}
    if operation == "Mul":
        for ma, ca in a.items():
            for mb, cb in b.items():
                powers = dict(ma)
                for v, e in mb:
                    powers[v] = powers.get(v, 0) + e
                key = tuple(sorted(powers.items()))
                out[key] = out.get(key, 0) + ca * cb
    else:
        sign = 1 if operation == "Add" else -1
        out = dict(a)
        for m, c in b.items():
            out[m] = out.get(m, 0) + sign * c
    return {k: v for k, v in out.items() if v}


def kinds_of(state):
    """Box 1's and box 2's kinds, as the game labels them."""
    names = re.findall(r"Mono|Bi|Tri", state[3:])
    count = {"Mono": 1, "Bi": 2, "Tri": 3}
    first, second = count[names[0]], count[names[1]]
    return (second, first) if state.startswith("Sub") else (first, second)


def check_bank():
    assert 12 <= len(BANK) <= 30, len(BANK)
    assert {row[0] for row in BANK} == set(STATES), "every kind of question is asked"
    for state, e1, e2, answer in BANK:
        assert e1 != e2, (state, e1)
        assert (len(terms(e1)), len(terms(e2))) == kinds_of(state), (state, e1, e2)
        got = combine(polynomial(e1), polynomial(e2), state[:3])
        assert got == polynomial(answer), "%s: %s, %s give %r, not %s" % (state, e1, e2, got, answer)


button = functools.partial(scene_kit.button, colour=BLUE, size=26, inset=0)


navigation = functools.partial(number_chapters.navigation, nav=NAV)
header = functools.partial(number_chapters.header, nav_type=NAV)


def flat_camera(s, width):
    position = (0, 0, -12)
    camera(s, position, fov=60, fit=perspective_fit(6, position, width, 60), sun=(30, 20, 0))


def menu():
    number_chapters.menu_scene(MENU,
                               SCENES,
                               lambda s: flat_camera(s, 14.6),
                               NAV,
                               CHAPTER,
                               "Monomials, binomials and trinomials: learn the kinds, then open the boxes whose "
                "expressions make the result.",
                               [("LearnButton", "Learn: kinds of expressions", LEARN_SCENE),
                                                ("PlayButton", "Play: open the boxes", GAME_SCENE)])


def tile(s, name, parent, position, size, colour, caption, text_size=0.1, tag=None):
    """A flat tile with its collider on the object itself, a coloured face and a 3D text in front."""
    o = s.add(name, parent, transform=pose(position), tag=tag,
              components=[box_collider((size[0], size[1], 0.4))])
    s.add("Edge", o, transform=pose((0, 0, 0.1), scale=(size[0] + 0.16, size[1] + 0.16, 0.2)),
          components=mesh("Cube", colour))
    s.add("Face", o, transform=pose((0, 0, 0), scale=(size[0], size[1], 0.3)), components=mesh("Cube", WHITE))
    t = s.add("Text", o, transform=pose((0, 0, -0.2)),
              components=[label3d(caption, text_size, INK, fontSize=64, fontStyle="Bold")])
    return o, t


def learn():
    s = Scene(LEARN_SCENE, SCENES, keep_empty_components=True)
    # 11.6 units across keep the camera 17.9 units away on a portrait screen, inside the tap's reach.
    flat_camera(s, 11.6)
    nav = navigation(s)
    s.add("Ask", transform=pose((0, 2.6, 0)),
          components=[label3d("Tap an expression to learn its kind", 0.075, MUTED, fontSize=64)])
    for i, (name, example, colour) in enumerate([("Monomial", "3xy", AMBER), ("Binomial", "5xy + 8", TEAL),
                                                 ("Trinomial", "a + b + c", VIOLET)]):
        x = -3.8 + 3.8 * i
        tile(s, name, None, (x, 0.6, 0), (3.4, 1.6), colour, example)
        s.add(name + "Caption", transform=pose((x, -0.8, 0)),
              components=[label3d(name, 0.08, colour, fontSize=64, fontStyle="Bold")])
    learner = s.add("LearnManager")
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Kinds of expressions", MENU)
    panel = s.add("InfoPanel", c, {"anchor": [0.5, 0.5], "position": [0, -40], "size": [680, 460]},
                  [image(INK)])
    info = s.add("InfoText", panel, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -24],
                                     "size": [620, 250]}, [text("", 26, WHITE, "UpperLeft")])
    for i, caption in enumerate(["Add", "Subtract", "Divide", "Multiply"]):
        button(s, caption + "Button", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0],
                                              "position": [-240 + 160 * i, 100], "size": [150, 60]},
               caption, [call(learner, "f_Button", i + 1, component=LEARN)], colour=TEAL, size=24)
    button(s, "ClosePanelButton", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
                                          "size": [200, 60]},
           "Close", [call(learner, "f_ClosePanel", component=LEARN)], colour=MUTED, size=24)
    s.components(learner).append({"type": LEARN, "fields": {"gamePanel": ref(panel),
                                                            "infoText": ref(info, "Text")}})
    s.write(LEARN_SCENE + ".json")


def box_controller():
    """Closed: both flaps down and the expression shrunk inside; open: the flaps fold out and the
    expression rises above the box."""
    def pose_curves(t, left, right, scale, lift):
        return [{"path": "LidLeft", "property": "rotation", "keys": [{"time": t, "value": [0, 0, left]}]},
                {"path": "LidRight", "property": "rotation", "keys": [{"time": t, "value": [0, 0, right]}]},
                {"path": "Expression", "property": "scale", "keys": [{"time": t, "value": [scale] * 3}]},
                {"path": "Expression", "property": "position", "keys": [{"time": t, "value": [0, lift, -0.6]}]}]
    opening = [{"path": "LidLeft", "property": "rotation", "keys": [
                   {"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, 135]}]},
               {"path": "LidRight", "property": "rotation", "keys": [
                   {"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, -135]}]},
               {"path": "Expression", "property": "scale", "keys": [
                   {"time": 0, "value": [0.01] * 3}, {"time": 0.5, "value": [1, 1, 1]}]},
               {"path": "Expression", "property": "position", "keys": [
                   {"time": 0, "value": [0, 0.2, -0.6]}, {"time": 0.5, "value": [0, 1.6, -0.6]}]}]
    return {"name": "Box", "defaultState": "Closed", "parameters": [{"name": "Openbox", "type": "Bool"}],
            "states": [{"name": "Closed", "duration": 0.5, "curves": pose_curves(0, 0, 0, 0.01, 0.2)},
                       {"name": "Open", "duration": 0.5, "curves": opening}],
            "transitions": [
                {"from": "Closed", "to": "Open", "conditions": [{"parameter": "Openbox", "mode": "If"}]},
                {"from": "Open", "to": "Closed", "conditions": [{"parameter": "Openbox", "mode": "IfNot"}]}]}


BOX_W, BOX_H = 3.8, 1.8


def box(s, name, x, colour):
    """A box with two flaps on top, its kind on the front and its expression inside."""
    o = s.add(name, transform=pose((x, 1.1, 0)))
    s.add("Body", o, transform=pose(scale=(BOX_W, BOX_H, 1.0)), components=mesh("Cube", colour))
    kind = s.add("Kind", o, transform=pose((0, 0, -0.6)),
                 components=[label3d("", 0.085, WHITE, fontSize=64, fontStyle="Bold")])
    for side, hinge, towards in (("LidLeft", -BOX_W / 2, 1), ("LidRight", BOX_W / 2, -1)):
        flap = s.add(side, o, transform=pose((hinge, BOX_H / 2, 0)))
        s.add("Flap", flap, transform=pose((towards * BOX_W / 4, 0.06, 0), scale=(BOX_W / 2, 0.12, 1.04)),
              components=mesh("Cube", INK))
    inside = s.add("Expression", o, transform=pose((0, 0.2, -0.6), scale=(0.01, 0.01, 0.01)),
                   components=[label3d("", 0.1, INK, fontSize=64, fontStyle="Bold")])
    s.components(o).append({"type": "Animator", "fields": {"controller": box_controller()}})
    return o, kind, inside


def game():
    s = Scene(GAME_SCENE, SCENES, keep_empty_components=True)
    flat_camera(s, 14.6)
    nav = navigation(s)
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    s.add("Ask", transform=pose((0, 5.0, 0)),
          components=[label3d("Tap the two expressions that make", 0.07, MUTED, fontSize=64)])
    question = s.add("QuestionText", transform=pose((0, 4.1, 0)),
                     components=[label3d("", 0.13, INK, fontSize=64, fontStyle="Bold")])
    box1, kind1, inside1 = box(s, "Box1", -3.5, AMBER)
    box2, kind2, inside2 = box(s, "Box2", 3.5, TEAL)
    signs = []
    for name, shown in (("Plus", "+"), ("Minus", "\u2212"), ("Times", "\u00d7")):
        signs.append(s.add(name + "Sign", transform=pose((0, 1.1, 0)),
                           components=[label3d(shown, 0.2, INK, fontSize=64, fontStyle="Bold")]))
    texts = []
    for i in range(6):
        x, y = -4.7 + 4.7 * (i % 3), -2.0 - 1.9 * (i // 3)
        _, t = tile(s, "Expression%d" % (i + 1), None, (x, y, 0), (3.9, 1.3), BLUE, "", tag="Player")
        texts.append(t)
    manager = s.add("ExpressionManager")

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Open the boxes", MENU)
    panel = s.add("GamePanel", c, stretch(0, 0, 0, 70))
    score = s.add("ScoreText", panel, {"anchor": [0, 0], "pivot": [0, 0], "position": [20, 14], "size": [260, 50]},
                  [text("SCORE : 0", 30, INK, "MiddleLeft")])
    lives = s.add("LivesText", panel, {"anchor": [1, 0], "pivot": [1, 0], "position": [-20, 14], "size": [260, 50]},
                  [text("LIVES : 3", 30, CRIMSON, "MiddleRight")])
    result = s.add("ResultPanel", c, {"anchor": [0.5, 0.5], "position": [0, 0], "size": [420, 110]},
                   [image(GREEN)], active=False)
    s.add("ResultText", result, stretch(), [text("Well done!", 40, WHITE)])
    over = s.add("GameOverPanel", c, stretch(0, 0, 0, 70), [image("#1F2A44DD")], active=False)
    board = s.add("GameOverBox", over, {"anchor": [0.5, 0.5], "position": [0, 40], "size": [460, 240]},
                  [image(WHITE)])
    s.add("GameOverText", board, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -24], "size": [420, 80]},
          [text("Game Over", 44, INK)])
    # Its buttons sit in the band between the boxes and the tiles, so a press on them reaches no tile.
    button(s, "ReplayButton", board, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-110, 25],
                                      "size": [190, 56]},
           "Replay", [call(manager, "f_Replay", component=MANAGER)], colour=GREEN, size=24)
    button(s, "EndMenuButton", board, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [110, 25],
                                       "size": [190, 56]},
           "Menu", [call(nav, "loadlevels", MENU, component=NAV)], colour=INK, size=24)
    s.components(manager).append({"type": MANAGER, "fields": {
        "expressionTexts": [ref(t, "TextMesh") for t in texts],
        "box1obj": ref(box1), "box2obj": ref(box2),
        "box1type": ref(kind1, "TextMesh"), "box2type": ref(kind2, "TextMesh"),
        "box1exp": ref(inside1, "TextMesh"), "box2exp": ref(inside2, "TextMesh"),
        "Operators": [ref(o) for o in signs],
        "scoreText": ref(score, "Text"), "livesText": ref(lives, "Text"),
        "questionText": ref(question, "TextMesh"),
        "resultPanel": ref(result), "gamePanel": ref(panel), "gameOverPanel": ref(over),
        "questionBank": [{"AnswerExpression": a, "expression1": e1, "expression2": e2, "State": st}
                         for st, e1, e2, a in BANK]}})
    s.write(GAME_SCENE + ".json")


def manifest():
    names = [MENU, LEARN_SCENE, GAME_SCENE]
    scene_kit.write_manifest(HERE, "algebraic_expressions_and_identities", names)


def main():
    check_bank()
    if os.path.isdir(SCENES):
        shutil.rmtree(SCENES)
    os.makedirs(SCENES)
    menu()
    learn()
    game()
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
