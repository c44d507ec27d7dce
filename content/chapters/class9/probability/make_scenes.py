#!/usr/bin/env python3
"""Writes the grade 9 chapter "Probability": one scene in the probability mini-game frame, with its
story, three learn stages of tap-to-read objects, and the quiz of coin, dice and card events.

Run from anywhere: python3 content/chapters/class9/probability/make_scenes.py
The scene's stages stand side by side along x: the quiz at x = 0, the learn stages to its right;
the camera glides between them keeping its height. resources/ holds the models the quiz places,
one per event. The view is orthographic, so the stage markers share the camera's z in any shape of
screen; a portrait screen widens it.
"""

import functools
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE, CRIMSON, GOLD, GREEN, INK, MUTED, NAVY, Objects, Scene, TEAL,  # noqa: E402
                       VIOLET, WHITE, box_collider, call, camera, camera_fit, canvas, fill, header_bar, image,
                       label, label3d, mesh, pose, ref, stretch, text, write_json)

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "scenes")
RESOURCES = os.path.join(HERE, "resources")
SCENE = "Probability"
CHAPTER = "Probability"
GAME_ID = "90425"
NS = "Class9.Proabability."
FRAME = NS + "UIManager"
SPAWNER = NS + "EventSpawner"
LEARN = NS + "LearnManager"
NAV = "Class9.loadscene"

FELT = "#2E7D5B"
WOOD = "#8A5A3B"
PAPER = "#F4F6FB"
PIP = "#1F2A44"

# The camera looks down at the table; every stage marker stands where the camera is to be.
CAMERA = (0, 5.5, -8)
PITCH = 32
STAGE_GAP = 16
STAGES = [0, STAGE_GAP, 2 * STAGE_GAP, 3 * STAGE_GAP]

STORY = [
    "A coin, a die, a deck of cards: each can fall out in several equally likely ways.",
    "An event is a set of those outcomes; its probability is a fraction between 0 and 1.",
    "Watch each event, then pick its probability. One wrong answer ends the game!",
]

# Each event: its name, its model (a resource of its own), the question and the right option.
EVENTS = [
    ("One coin", "ProbabilityOneCoin",
     "A coin is tossed. What is the probability of getting a head?", "1/2"),
    ("Two coins", "ProbabilityTwoCoins",
     "Two coins are tossed together. What is the probability of getting two heads?", "1/4"),
    ("One die", "ProbabilityOneDie",
     "A die is rolled. What is the probability of getting a number greater than 4?", "1/3"),
    ("Two dice", "ProbabilityTwoDice",
     "Two dice are rolled. What is the probability that the two numbers add up to 7?", "1/6"),
    ("A card", "ProbabilityCardDraw",
     "A card is drawn from a well-shuffled deck of 52 cards. What is the probability that it is an ace?",
     "1/13"),
]

# The learn stages: a title, a line under it, and the objects to tap (kind, x, z, title, info).
LEARN_STAGES = [
    ("Outcomes", "Tap each thing to read its outcomes", [
        ("coin", -2.6, 0.4, "A coin",
         "Tossing a coin has 2 equally likely outcomes: head (H) and tail (T)."),
        ("coins", 0, 0.4, "Two coins",
         "Two coins have 2 \u00d7 2 = 4 outcomes: HH, HT, TH and TT."),
        ("die", 2.6, 0.4, "A die",
         "Rolling a die has 6 equally likely outcomes: 1, 2, 3, 4, 5 and 6."),
    ]),
    ("Events", "An event is some of the outcomes", [
        ("die", -2.6, 0.4, "Greater than 4",
         "On one die the event \"greater than 4\" holds 2 of the 6 outcomes: 5 and 6."),
        ("dice", 0, 0.4, "A sum of 7",
         "Two dice have 6 \u00d7 6 = 36 outcomes. A sum of 7 holds 6 of them: "
         "1+6, 2+5, 3+4, 4+3, 5+2 and 6+1."),
        ("deck", 2.6, 0.4, "An ace",
         "A deck has 52 cards in 4 suits of 13. The event \"an ace\" holds 4 of the 52 cards."),
    ]),
    ("Probability", "P(E) = outcomes in E / all outcomes", [
        ("coin", -2.6, 0.4, "P(head)",
         "1 outcome of 2 is a head: P(head) = 1/2."),
        ("die", 0, 0.4, "P(greater than 4)",
         "2 outcomes of 6: P = 2/6 = 1/3. A probability is never below 0 nor above 1."),
        ("deck", 2.6, 0.4, "P(ace)",
         "4 aces among 52 cards: P(ace) = 4/52 = 1/13."),
    ]),
]

button = functools.partial(scene_kit.button, colour=BLUE, size=26, inset=0, named_caption=True)


def rect(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    r = {"anchor": list(anchor), "position": [x, y], "size": [w, h]}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


# ---- models ----

# Pips of a face in its own two axes, 0.22 apart.
PIPS = {
    1: [(0, 0)],
    2: [(-1, 1), (1, -1)],
    3: [(-1, 1), (0, 0), (1, -1)],
    4: [(-1, -1), (-1, 1), (1, -1), (1, 1)],
    5: [(-1, -1), (-1, 1), (0, 0), (1, -1), (1, 1)],
    6: [(-1, -1), (-1, 0), (-1, 1), (1, -1), (1, 0), (1, 1)],
}
# Each face: its number, its outward normal and its two axes (opposite faces add up to 7).
FACES = [
    (1, (0, 1, 0), (1, 0, 0), (0, 0, 1)),
    (6, (0, -1, 0), (1, 0, 0), (0, 0, 1)),
    (2, (0, 0, -1), (1, 0, 0), (0, 1, 0)),
    (5, (0, 0, 1), (1, 0, 0), (0, 1, 0)),
    (3, (1, 0, 0), (0, 1, 0), (0, 0, 1)),
    (4, (-1, 0, 0), (0, 1, 0), (0, 0, 1)),
]
DIE = 0.8


def add(a, b, k=1.0):
    return tuple(round(x + k * y, 4) for x, y in zip(a, b))


def die_body(o, name, parent, position, rotation=(0, 0, 0), sensors=True, components=()):
    """A white die with its pips; with `sensors`, a face sensor on each face."""
    d = o.add(name, parent, transform=pose(position, rotation), components=list(components))
    o.add("Body", d, transform=pose(scale=(DIE, DIE, DIE)), components=mesh("Cube", WHITE))
    half = DIE / 2
    for number, normal, u, v in FACES:
        centre = tuple(half * n for n in normal)
        for i, (a, b) in enumerate(PIPS[number]):
            at = add(add(centre, u, 0.2 * a), v, 0.2 * b)
            o.add("Pip%d_%d" % (number, i + 1), d, transform=pose(at, scale=(0.13, 0.13, 0.13)),
                  components=mesh("Sphere", PIP))
        if sensors:
            size = [0.6 if abs(n) == 0 else 0.1 for n in normal]
            o.add("Face%d" % number, d, transform=pose(tuple(half * n for n in normal)),
                  components=[box_collider(size, trigger=True), {"type": NS + "Diceside"}])
    return d


def coin_body(o, name, parent, position, rotation=(0, 0, 0), components=()):
    """A gold coin lying flat, H on top and T below."""
    c = o.add(name, parent, transform=pose(position, rotation), components=list(components))
    o.add("Face", c, transform=pose(scale=(1.1, 0.05, 1.1)), components=mesh("Cylinder", GOLD))
    o.add("Rim", c, transform=pose(scale=(1.16, 0.04, 1.16)), components=mesh("Cylinder", "#B07D00"))
    o.add("Heads", c, transform=pose((0, 0.052, 0), (90, 0, 0)),
          components=[label3d("H", 0.09, INK, fontSize=64, fontStyle="Bold")])
    o.add("Tails", c, transform=pose((0, -0.052, 0), (-90, 0, 0)),
          components=[label3d("T", 0.09, INK, fontSize=64, fontStyle="Bold")])
    return c


def tossed(kind, mass):
    """The body of a tossed model: its spin capped, so the large torques give a visible tumble."""
    return [{"type": "Rigidbody", "fields": {"mass": mass, "maxAngularVelocity": 7, "angularDrag": 0.3}},
            {"type": NS + kind}]


def coin_model(o, name, parent, position):
    return coin_body(o, name, parent, position, components=[box_collider((1.1, 0.1, 1.1))] + tossed("Coin", 2))


def die_model(o, name, parent, position, rotation):
    return die_body(o, name, parent, position, rotation,
                    components=[box_collider((DIE, DIE, DIE))] + tossed("Dice", 2.5))


def card_body(o, name, parent, position, rotation):
    """The ace of hearts: a white face on the -z side, a navy back."""
    c = o.add(name, parent, transform=pose(position, rotation))
    o.add("Front", c, transform=pose((0, 0, 0), scale=(1.0, 1.4, 0.02)), components=mesh("Cube", WHITE))
    o.add("Back", c, transform=pose((0, 0, 0.012), scale=(0.98, 1.38, 0.01)), components=mesh("Cube", NAVY))
    for i, (x, y, rot) in enumerate([(-0.36, 0.5, 0), (0.36, -0.5, 180)]):
        o.add("Rank%d" % (i + 1), c, transform=pose((x, y, -0.02), (0, 0, rot)),
              components=[label3d("A", 0.05, CRIMSON, fontSize=64, fontStyle="Bold")])
    heart = o.add("Heart", c, transform=pose((0, 0.02, -0.02)))
    for x in (-0.1, 0.1):
        o.add("Lobe", heart, transform=pose((x, 0.08, 0), scale=(0.25, 0.25, 0.02)), components=mesh("Sphere", CRIMSON))
    o.add("Point", heart, transform=pose((0, -0.04, 0), (0, 0, 45), (0.25, 0.25, 0.02)), components=mesh("Cube", CRIMSON))
    return c


def deck_body(o, name, parent, position, components=()):
    d = o.add(name, parent, transform=pose(position), components=list(components))
    o.add("Pages", d, transform=pose((0, 0.16, 0), scale=(1.0, 0.32, 1.4)), components=mesh("Cube", "#E9E4D8"))
    o.add("Top", d, transform=pose((0, 0.33, 0), scale=(1.0, 0.02, 1.4)), components=mesh("Cube", NAVY))
    return d


def write_resource(name, o):
    write_json(os.path.join(RESOURCES, name + ".json"), {"objects": o.objects})


def models():
    o = Objects()
    root = o.add("OneCoin")
    coin_model(o, "Coin", root, (0, 0.06, 0))
    write_resource("ProbabilityOneCoin", o)

    o = Objects()
    root = o.add("TwoCoins")
    coin_model(o, "Coin1", root, (-1.0, 0.06, 0))
    coin_model(o, "Coin2", root, (1.0, 0.06, 0))
    write_resource("ProbabilityTwoCoins", o)

    o = Objects()
    root = o.add("OneDie")
    die_model(o, "Die", root, (0, DIE / 2 + 0.01, 0), (0, 20, 0))
    write_resource("ProbabilityOneDie", o)

    o = Objects()
    root = o.add("TwoDice")
    die_model(o, "Die1", root, (-1.0, DIE / 2 + 0.01, 0), (0, 20, 0))
    die_model(o, "Die2", root, (1.0, DIE / 2 + 0.01, 0), (0, -25, 0))
    write_resource("ProbabilityTwoDice", o)

    # The card rises off the deck, turns its face to the camera and grows.
    o = Objects()
    up, lying = (0.6, 0.36, 0), (-90, 0, 0)
    shown, facing = (0.7, 1.5, -0.8), (PITCH, 0, 0)
    controller = {"defaultState": "Draw", "states": [{"name": "Draw", "duration": 1.2, "curves": [
        {"path": "DrawnCard", "property": "position", "keys": [
            {"time": 0, "value": list(up)}, {"time": 0.5, "value": [0.6, 1.4, 0.2]}, {"time": 1.2, "value": list(shown)}]},
        {"path": "DrawnCard", "property": "rotation", "keys": [
            {"time": 0, "value": list(lying)}, {"time": 0.5, "value": [-90, 0, 0]}, {"time": 1.2, "value": list(facing)}]},
        {"path": "DrawnCard", "property": "scale", "keys": [
            {"time": 0.5, "value": [1, 1, 1]}, {"time": 1.2, "value": [1.5, 1.5, 1.5]}]}]}]}
    root = o.add("CardDraw", components=[
        {"type": "Animator", "enabled": False, "fields": {"controller": controller}},
        {"type": NS + "Card", "fields": {"Question": EVENTS[4][2], "RightAnswer": "1/52"}}])
    deck_body(o, "Deck", root, (0.6, 0, 0))
    card_body(o, "DrawnCard", root, up, lying)
    write_resource("ProbabilityCardDraw", o)


# ---- the scene ----

def table(s, x):
    """The felt floor the models land on, marked as the plane, and its rim, marked as other."""
    s.add("Floor" if x == 0 else "Floor%d" % x, transform=pose((x, -0.1, 0.3), scale=(7.4, 0.2, 4.2)),
          components=mesh("Cube", FELT, collider=box_collider()) + [
              {"type": NS + "Enums", "fields": {"Type": "Plane"}}])
    if x != 0:
        return
    for name, at, size in [("RimBack", (0, 0.12, 2.5), (7.8, 0.25, 0.2)), ("RimFront", (0, 0.12, -1.9), (7.8, 0.25, 0.2)),
                           ("RimLeft", (-3.8, 0.12, 0.3), (0.2, 0.25, 4.6)), ("RimRight", (3.8, 0.12, 0.3), (0.2, 0.25, 4.6))]:
        # The rim's collider stands taller than it looks, so a tossed model stays on the table.
        s.add(name, transform=pose(at, scale=size),
              components=mesh("Cube", WOOD, collider=box_collider((1, 10, 1), center=(0, 4.5, 0))) + [
                  {"type": NS + "Enums", "fields": {"Type": "other"}}])


def spinners(s):
    """Two decorations over the back corners: a die turning about a drawn direction, a coin flipping."""
    die_body(s, "SpinningDie", None, (-2.9, 0.55, 2.0), sensors=False,
             components=[{"type": NS + "Rottor", "fields": {"Speed": 90}}])
    coin_body(s, "FlippingCoin", None, (2.9, 0.55, 2.0), (0, 0, 0),
              components=[{"type": NS + "iorroor", "fields": {"Speed": 120}}])


def learn_stage(s, i, x, title, line, items):
    s.add("Stage%dTitle" % (i + 1), transform=pose((x, 2.3, 1.6), (PITCH, 0, 0)),
          components=[label3d(title, 0.1, INK, fontSize=64, fontStyle="Bold")])
    s.add("Stage%dLine" % (i + 1), transform=pose((x, 1.55, 1.2), (PITCH, 0, 0)),
          components=[label3d(line, 0.065, MUTED, fontSize=64)])
    table(s, x)
    for k, (kind, dx, z, name, info) in enumerate(items):
        learn = {"type": NS + "ClickToLearn", "fields": {"Title": name, "Info": info}}
        at = (x + dx, 0, z - 0.5)
        obj = "Learn%d_%d" % (i + 1, k + 1)
        if kind == "coin":
            coin_body(s, obj, None, add(at, (0, 0.5, 0)), (-50, 0, 0),
                      components=[box_collider((1.3, 0.3, 1.3)), learn])
        elif kind == "coins":
            g = s.add(obj, transform=pose(at), components=[box_collider((2.4, 1.2, 1.4), center=(0, 0.4, 0)), learn])
            coin_body(s, "CoinA", g, (-0.6, 0.5, 0), (-50, 0, 0))
            coin_body(s, "CoinB", g, (0.6, 0.5, 0), (-50, 0, 0))
        elif kind == "die":
            die_body(s, obj, None, add(at, (0, DIE / 2, 0)), (-20, 30, 0), sensors=False,
                     components=[box_collider((1.0, 1.0, 1.0)), learn])
        elif kind == "dice":
            g = s.add(obj, transform=pose(at), components=[box_collider((2.2, 1.0, 1.2), center=(0, 0.4, 0)), learn])
            die_body(s, "DieA", g, (-0.55, DIE / 2, 0), (-20, 30, 0), sensors=False)
            die_body(s, "DieB", g, (0.55, DIE / 2, 0), (10, -35, 0), sensors=False)
        elif kind == "deck":
            g = deck_body(s, obj, None, at, components=[box_collider((1.1, 1.0, 1.5), center=(0, 0.4, 0)), learn])
            card_body(s, "Card", g, (0.1, 0.7, -0.5), (PITCH, 0, 8))


def navigation(s):
    return s.add("Navigation", components=[{"type": NAV}, {"type": "Main_LoadScene"}])


def panel(s, parent, name, r, colour, active=True, raycast=True):
    return s.add(name, parent, r, [image(colour, raycast)], active=active)


def end_panel(s, c, name, title, line, colour, frame, home, retry_caption):
    p = panel(s, c, name, rect(0, 0, 560, 300), colour, active=False)
    label(s, p, name + "Title", title, rect(0, 90, 520, 60), 40, WHITE)
    label(s, p, name + "Line", line, rect(0, 25, 520, 60), 26, WHITE)
    button(s, name + "Retry", p, rect(-130, -80, 230, 64), retry_caption, [call(frame, "Retry", component=FRAME)],
           colour=INK)
    button(s, name + "Home", p, rect(130, -80, 230, 64), "Subjects",
           [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=INK)
    return p


def scene():
    s = Scene(SCENE, SCENES, keep_empty_components=True)
    cam = camera(s, CAMERA, (PITCH, 0, 0), orthographic=True, size=4.2, fit=camera_fit(6, ortho_dist=3.3),
                 sun=(50, -30, 0))
    nav = navigation(s)
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])

    # The quiz's table, the spinners and the spawner the models are placed under.
    table(s, 0)
    spinners(s)
    spawner = s.add("EventSpawner", transform=pose((0, 0, 0.3)))

    # The learn stages to the right, and the stage markers the camera glides to.
    for i, (title, line, items) in enumerate(LEARN_STAGES):
        learn_stage(s, i, STAGES[i + 1], title, line, items)
    markers = [s.add("Stage%d" % i, transform=pose((x, 0, CAMERA[2]))) for i, x in enumerate(STAGES)]

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    frame = s.add("ProbabilityFrame")
    h = header_bar(s, c, "Probability", height=70, size=28, title_rect=stretch(170, 0, 170, 0))
    button(s, "HomeButton", h, rect(10, 0, 150, 50, anchor=(0, 0.5), pivot=(0, 0.5)), "Subjects",
           [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], size=24)
    pause = button(s, "PauseButton", h, rect(-10, 0, 130, 50, anchor=(1, 0.5), pivot=(1, 0.5)), "Pause", [],
                   colour=AMBER, size=24)

    # The question band under the header and the four options at the bottom.
    band = panel(s, c, "QuestionBand", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                        "position": [0, -76], "size": [-24, 120]}, "#FFFFFFE6", raycast=False)
    question = s.add("QuestionText", band, stretch(16, 6, 16, 6), [text("", 26, INK)])
    options_panel = panel(s, c, "OptionsPanel", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                 "position": [0, 0], "size": [0, 170]}, "#FFFFFF99", raycast=False)
    options = []
    for k in range(4):
        col, row = k % 2, k // 2
        b = button(s, "Option%dButton" % (k + 1), options_panel, rect(-160 + 320 * col, 160 - 78 * row, 300, 66,
                                                                        anchor=(0.5, 0), pivot=(0.5, 1)),
                   "", [call(spawner, "Checkanswer", k, component=SPAWNER)], colour=TEAL, size=32)
        options.append(b + 1)

    # The learn bar covers the options while the stages are visited.
    bar = panel(s, c, "LearnBar", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0],
                                   "size": [0, 170]}, PAPER, active=False)
    label(s, bar, "LearnNote", "Tap a coin, a die or a card to read about it.", rect(0, 145, 680, 36, anchor=(0.5, 0)),
          22, INK)
    previous = button(s, "PreviousButton", bar, rect(-225, 85, 200, 64, anchor=(0.5, 0)), "< Previous", [],
                      colour=INK, size=24, active=False)
    nxt = button(s, "NextButton", bar, rect(225, 85, 200, 64, anchor=(0.5, 0)), "Next >", [], colour=INK, size=24)
    # Back to the quiz: the frame's retry opens the scene afresh at its story.
    button(s, "PlayButton", bar, rect(0, 85, 200, 64, anchor=(0.5, 0)), "Play", [call(frame, "Retry", component=FRAME)],
           colour=GREEN, size=24)

    # The tap-to-read panel of the learn stages.
    # Above the learn bar: below the table on a portrait screen, so the stage stays in view.
    info = panel(s, c, "InfoPanel", rect(0, 345, 620, 300, anchor=(0.5, 0)), VIOLET, active=False)
    info_title = label(s, info, "InfoTitle", "", rect(0, 100, 580, 50), 32, WHITE)
    info_text = label(s, info, "InfoText", "", rect(0, 10, 580, 120), 26, WHITE)
    close = button(s, "InfoCloseButton", info, rect(0, -100, 180, 56), "Close", [], colour=INK, size=24)
    s.add("Container", components=[{"type": NS + "Container", "fields": {
        "Panel": ref(info), "Title": ref(info_title), "Info": ref(info_text), "ClosePanelButton": ref(close)}}])

    message = panel(s, c, "MessagePanel", rect(0, 60, 380, 84), AMBER, active=False)
    message_text = label(s, message, "MessageText", "", fill(), 36, WHITE)
    paused = panel(s, c, "PausePanel", rect(0, 0, 500, 260), INK, active=False)
    label(s, paused, "PausedTitle", "Paused", rect(0, 60, 460, 60), 38, WHITE)
    resume = button(s, "ResumeButton", paused, rect(-115, -60, 200, 64), "Resume", [], colour=GREEN, size=26)
    retry = button(s, "PauseRetryButton", paused, rect(115, -60, 200, 64), "Retry", [], colour=AMBER, size=26)
    win = end_panel(s, c, "WinPanel", "You win!", "Every event answered right.", GREEN, frame, nav, "Play again")
    lose = end_panel(s, c, "LosePanel", "Game over", "One wrong answer ends the game.", CRIMSON, frame, nav,
                     "Try again")

    # The story and the way in: learn first, or continue to the quiz.
    # Over everything below the header, so the quiz waits unseen behind its story.
    start = panel(s, c, "StartPanel", stretch(0, 0, 0, 70), "#1F2A44DD")
    card = panel(s, start, "StoryCard", rect(0, -20, 680, 470), WHITE)
    label(s, card, "StoryTitle", "Chance and the quiz", rect(0, 190, 640, 50), 32, INK)
    boxes = [label(s, card, "StoryLine%d" % (i + 1), "", rect(0, 110 - 95 * i, 640, 90), 26,
                   [BLUE, VIOLET, CRIMSON][i]) for i in range(3)]
    go_on = button(s, "ContinueButton", card, rect(140, -185, 260, 68), "Continue", [], colour=GREEN)
    learn_host = s.add("LearnStages")
    # The start panel, which holds this button, is hidden last.
    hide = [{"target": ref(o), "op": "SetActive", "arg": False} for o in (options_panel, band, start)]
    button(s, "LearnFirstButton", card, rect(-140, -185, 260, 68), "Learn first",
           [{"target": ref(bar), "op": "SetActive", "arg": True}, call(learn_host, "Next", component=LEARN)] + hide,
           colour=VIOLET)
    s.add("Story", components=[{"type": NS + "StorySet", "fields": {
        "Dialogues": STORY, "Box": [ref(b) for b in boxes], "TimeBetweenDialogues": 0.8, "DialogueSpeed": 45}}])
    s.components(learn_host).append({"type": LEARN, "fields": {
        "Stages": [ref(m) for m in markers], "MainCam": ref(cam), "NextButton": ref(nxt),
        "PreviousButton": ref(previous)}})

    s.components(frame).append({"type": FRAME, "fields": {
        "StartPanel": ref(start), "LosePanel": ref(lose), "WinPanel": ref(win), "PausePanel": ref(paused),
        "MessagePanel": ref(message), "MessageText": ref(message_text), "ContniueButton": ref(go_on),
        "PauseButton": ref(pause), "RetryButton": ref(retry), "ResumeButton": ref(resume)}})
    s.components(spawner).append({"type": SPAWNER, "fields": {
        "Events": [{"name": n, "Model": {"resource": m}, "Question": q, "Answer": a} for n, m, q, a in EVENTS],
        "question": ref(question, "Text"), "Options": [ref(o, "Text") for o in options]}})
    s.write(SCENE + ".json")


def manifest():
    doc = {"name": "probability", "scenes": [{"name": SCENE, "path": "scenes/%s.json" % SCENE}]}
    with open(os.path.join(HERE, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    for d in (SCENES, RESOURCES):
        if os.path.isdir(d):
            shutil.rmtree(d)
        os.makedirs(d)
    models()
    scene()
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
