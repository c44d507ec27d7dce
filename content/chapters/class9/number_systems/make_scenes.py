#!/usr/bin/env python3
"""Writes the grade 9 chapter "Number Systems": a menu, the learn panels on rational and irrational
numbers, and the number-types game against the clock in an AR scene and a plain one.

Run from anywhere: python3 content/chapters/class9/number_systems/make_scenes.py
manifest.json opens the menu NumberSystems first; each game version is a scene of its own, so its
replay (a reload of the active scene) replays that version. targets/ holds the AR version's print;
`make_ar_targets content` makes its sheet.
"""

import functools
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE, GREEN, INK, MUTED, TEAL, VIOLET, WHITE, Scene, call, camera, canvas,  # noqa: E402
                       fill, image, label3d, perspective_fit, pose, ref, stretch, text, write_json)

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "scenes")
TARGETS = os.path.join(HERE, "targets")
MENU = "NumberSystems"
CHAPTER = "Number Systems"
GAME_ID = "90401"
MANAGER = "Class9.c_M91_Manager"
LEARN = "Class9.c_M91_LearnManager"
NAV = "Class9.loadscene"
TARGET = "number_systems"

# e_numTypes: Integer 0, Irrational 1, Decimal 2.
TYPES = [("Integer", TEAL), ("Irrational", VIOLET), ("Decimal", AMBER)]
# The numbers in the order they are asked, each of one clear type.
NUMBERS = [("-7", 0), ("\u221a2", 1), ("0.75", 2), ("15", 0), ("\u03c0", 1), ("2.5", 2), ("0", 0),
           ("\u221a7", 1), ("0.125", 2), ("-12", 0)]

RATIONAL = [
    "A rational number can be written as p/q,%where p and q are integers and q is not 0.",
    "Integers are rational: -7 = -7/1, 0 = 0/1, 15 = 15/1.",
    "Terminating decimals are rational:%0.75 = 3/4,  2.5 = 5/2,  0.125 = 1/8.",
    "Repeating decimals are rational too:%0.333... = 1/3.",
]
IRRATIONAL = [
    "An irrational number cannot be written as p/q.",
    "Its decimal never ends and never repeats:%\u221a2 = 1.41421356...",
    "\u221a3, \u221a5, \u221a7 and \u03c0 = 3.14159265... are irrational.",
    "Rational and irrational numbers together%make up the real numbers.",
]

button = functools.partial(scene_kit.button, colour=BLUE, size=26, inset=0)


def target_picture():
    scene_kit.block_print(os.path.join(TARGETS, TARGET + ".png"), (31, 42, 68), (124, 92, 214))


navigation = functools.partial(number_chapters.navigation, nav=NAV)
header = functools.partial(number_chapters.header, nav_type=NAV, title_rect=fill(170))


def flat_camera(s):
    position = (0, 0.6, -11.5)
    camera(s, position, fov=60, fit=perspective_fit(6, position, 14.5, 60), sun=(30, 20, 0))


def menu():
    number_chapters.menu_scene(
        MENU, SCENES, flat_camera, NAV, CHAPTER,
        "Integer, irrational or decimal? Learn the number types, then name each one before its 4 seconds run out.",
        [("LearnButton", "Learn: rational and irrational", MENU + "Learn"), ("PlayARButton", "Play in AR", MENU + "AR"),
         ("PlayButton", "Play in 3D", MENU + "Plain")],
        title_rect=fill(170), note_rect={"anchor": [0.5, 0.5], "position": [0, 170], "size": [640, 80]}, note_size=24,
        first_y=50, step=95)


def learn_panel(s, c, name, title, text_name, entries, other, learner):
    """A panel: its title, the typed text, the entries' buttons (shown once typed), the back button last."""
    panel = s.add(name, c, stretch(0, 0, 0, 70), [image("#F4F6FBFF", raycast=False)], active=False)
    s.add(name + "Title", panel, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -16], "size": [700, 50]},
          [text(title, 32, INK)])
    typed = s.add(text_name, panel, {"anchor": [0.5, 0.5], "position": [0, 10], "size": [640, 420]},
                  [text("", 24, INK, "UpperLeft")])
    rows = [{"str": e} for e in entries]
    other_name, other_panel = other
    more = button(s, name + "NextButton", panel,
                  {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-130, 24], "size": [240, 60]},
                  other_name, [call(learner, "f_ActivatePanel", other_panel, component=LEARN)], colour=GREEN,
                  size=24, active=False)
    rows[-1]["button"] = ref(more)
    button(s, name + "BackButton", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [130, 24],
                                           "size": [240, 60]},
           "Back", [call(learner, "f_ActivatePanel", 2, component=LEARN)], colour=INK, size=24, active=False)
    return panel, typed, rows


def learn():
    s = Scene(MENU + "Learn", SCENES, keep_empty_components=True)
    flat_camera(s)
    nav = navigation(s)
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Rational and irrational", MENU)
    learner = s.add("LearnManager")
    main = s.add("MainPanel", c, stretch(0, 0, 0, 70))
    s.add("MainText", main, {"anchor": [0.5, 0.5], "position": [0, 120], "size": [640, 140]},
          [text("Every real number is rational or irrational.\nChoose a kind to read about it.", 28, INK)])
    button(s, "RationalButton", main, {"anchor": [0.5, 0.5], "position": [0, -10], "size": [420, 72]},
           "Rational numbers", [call(learner, "f_ActivatePanel", 0, component=LEARN)], colour=TEAL)
    button(s, "IrrationalButton", main, {"anchor": [0.5, 0.5], "position": [0, -110], "size": [420, 72]},
           "Irrational numbers", [call(learner, "f_ActivatePanel", 1, component=LEARN)], colour=VIOLET)
    rational, rational_text, rational_rows = learn_panel(
        s, c, "RationalPanel", "Rational numbers", "RationalText", RATIONAL, ("Irrational numbers", 1), learner)
    irrational, irrational_text, irrational_rows = learn_panel(
        s, c, "IrrationalPanel", "Irrational numbers", "IrrationalText", IRRATIONAL, ("Rational numbers", 0),
        learner)
    s.components(learner).append({"type": LEARN, "fields": {
        "rationalNumMode": rational_rows, "irrationalNumMode": irrational_rows, "mainPanel": ref(main),
        "RationalPanel": ref(rational), "IrrationalPanel": ref(irrational),
        "rationalText": ref(rational_text, "Text"), "irrationalText": ref(irrational_text, "Text")}})
    s.write(MENU + "Learn.json")


def cube(colour, scale, position=(0, 0, 0)):
    return pose(position, scale=scale), [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                                         {"type": "MeshRenderer", "fields": {"color": colour}}]


def game(ar):
    name = MENU + ("AR" if ar else "Plain")
    s = Scene(name, SCENES, keep_empty_components=True)
    flat_camera(s)
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
    nav = navigation(s)
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    root = None
    if ar:
        root = s.add("ImageTarget", components=scene_kit.image_target(TARGET))
    board_pose, board = cube(WHITE, (7, 3.2, 0.2), (0, 1.6, 0.4))
    s.add("NumberBoard", root, transform=board_pose, components=board)
    frame_pose, frame = cube(INK, (7.3, 3.5, 0.2), (0, 1.6, 0.6))
    s.add("NumberFrame", root, transform=frame_pose, components=frame)
    numbers = s.add("Numbers", root)
    number_objs = []
    for i, (shown, kind) in enumerate(NUMBERS):
        number_objs.append(s.add("Number%d" % (i + 1), numbers, active=False,
                                 transform=pose((0, 1.6, 0)),
                                 components=[label3d(shown, 0.22, INK, fontSize=96, fontStyle="Bold"),
                                             {"type": "Class9.c_M91_NumberType", "fields": {"thisType": kind}}]))
    score = s.add("ScoreText", root, transform=pose((-3.3, 4.4, 0)),
                  components=[label3d("SCORE : 0", 0.1, INK, fontSize=64, fontStyle="Bold")])
    timer = s.add("TimerText", root, transform=pose((3.3, 4.4, 0)),
                  components=[label3d("Timer : 4", 0.1, INK, fontSize=64, fontStyle="Bold")])
    s.add("AskText", root, transform=pose((0, -0.9, 0)),
          components=[label3d("Which type is this number?", 0.08, MUTED, fontSize=64)])
    panel = s.add("GamePanel", root, active=False)
    for i, (caption, colour) in enumerate(TYPES):
        x = -4.6 + 4.6 * i
        b = s.add(caption + "Button", panel, transform=pose((x, -2.6, 0)), components=[
            {"type": "BoxCollider", "fields": {"size": [4.0, 1.6, 0.6]}},
            {"type": "Class9.c_M91_NumberType", "fields": {"thisType": i}},
            {"type": "Class9.c_M91_button"}])
        face_pose, face = cube(WHITE, (4.0, 1.6, 0.3))
        s.add("Face", b, transform=face_pose, components=face)
        s.add("Caption", b, transform=pose((0, 0, -0.3)),
              components=[label3d(caption, 0.1, INK, fontSize=64, fontStyle="Bold")])
        edge_pose, edge = cube(colour, (4.3, 1.9, 0.2), (0, 0, 0.2))
        s.add("Edge", b, transform=edge_pose, components=edge)
    manager = s.add("NumberTypesManager", root)

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Name the number type", MENU)
    # Below the header, so its Menu button stays in reach.
    info = s.add("InfoPanel", c, stretch(0, 0, 0, 70), [image("#1F2A44DD")])
    s.add("InfoText", info, {"anchor": [0.5, 0.5], "position": [0, 60], "size": [640, 300]},
          [text("Ten numbers come one at a time, 4 seconds each.\n"
                "Tap Integer, Irrational or Decimal for each. Your first tap counts: "
                "right +1, wrong -1 (never below 0), no tap 0.\nScore 7 or more to win."
                + ("\nPoint the camera at the printed target: the clock runs while it is seen." if ar else ""),
                26, WHITE)])
    button(s, "StartButton", info, {"anchor": [0.5, 0.5], "position": [0, -150], "size": [240, 64]}, "Start",
           [{"target": ref(info), "op": "SetActive", "arg": False}], colour=GREEN)
    over = s.add("GameOverPanel", c, stretch(0, 0, 0, 70), [image("#1F2A44DD")], active=False)
    box = s.add("GameOverBox", over, {"anchor": [0.5, 0.5], "size": [460, 240]}, [image(WHITE)])
    s.add("VerdictText", box, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -24], "size": [420, 80]},
          [text("", 44, INK)])
    button(s, "ReplayButton", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-110, 28],
                                    "size": [190, 60]},
           "Replay", [call(manager, "f_Replay", component=MANAGER)], colour=GREEN, size=24)
    button(s, "EndMenuButton", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [110, 28],
                                     "size": [190, 60]},
           "Menu", [call(nav, "loadlevels", MENU, component=NAV)], colour=INK, size=24)
    s.components(manager).append({"type": MANAGER, "fields": {
        "numberObjs": [ref(o) for o in number_objs], "scoreText": ref(score, "TextMesh"),
        "timeText": ref(timer, "TextMesh"), "infoPanel": ref(info), "gamePanel": ref(panel),
        "gameOverPanel": ref(over), "isNormal": not ar}})
    s.write(name + ".json")


def manifest():
    names = [MENU, MENU + "Learn", MENU + "AR", MENU + "Plain"]
    scene_kit.write_manifest(HERE, TARGET, names)


def main():
    if os.path.isdir(SCENES):
        shutil.rmtree(SCENES)
    os.makedirs(SCENES)
    target_picture()
    menu()
    learn()
    game(False)
    game(True)
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
