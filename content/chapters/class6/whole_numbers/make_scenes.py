#!/usr/bin/env python3
"""Writes grade 6 "Whole Numbers": the chapter scene (its menu, the header and the switcher) and the
templates the switcher copies in: the number-line game in a plain and an AR version.

Run from anywhere: python3 content/chapters/class6/whole_numbers/make_scenes.py
The line's points 0 to 14 stand GAP apart from START, at the height where the ball's centre rests
on the ground, so a ball that lands stops on its point; each label sits 1 below its point (the
line's `points` puts it there). The camera looks at the line from the front; portrait screens
pull it back to keep the whole line in view. targets/ holds the AR version's print (then
`make_ar_targets content` for its sheet).
"""

import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (AMBER, CRIMSON, GREEN, INK, MUTED, ORANGE, PAPER, ROYAL, WHITE, Objects, Scene,  # noqa: E402
                       box_collider, button, call, camera, canvas, header_bar, image, label, label3d, mesh,
                       perspective_fit, pose, ref, stretch, text, write_json)
from geometry_scene import slider  # noqa: E402

FIRST = "WholeNumbers"
CHAPTER = "Whole Numbers"
GAME_ID = "60412"
TARGET = "whole_numbers"
PLAIN, AR = "WholeNumbersLine", "WholeNumbersLineAR"
SCENES = os.path.join(HERE, "scenes")
RESOURCES = os.path.join(HERE, "resources")
TARGETS = os.path.join(HERE, "targets")

NUMBERS = 15
GAP = 1.0
START = (-7.0, 0.0, 0.0)
BALL_RADIUS = 0.25
CAMERA = (0, 1.6, -12.5)
FOV = 50


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    return {"anchor": list(anchor), "pivot": list(pivot or anchor), "position": [x, y], "size": [w, h]}


def hover_text(n):
    if n == 0:
        return "0 is the smallest whole number. It has no whole-number predecessor; its successor is 1."
    return "%d is a whole number. Its predecessor is %d and its successor is %d." % (n, n - 1, n + 1)


def components(o, oid):
    return o.objects[oid - 1].setdefault("components", [])


def line(o, stage):
    """The ground, its marks, the labels 0 to 14 (placed by `points`) and the points' holder."""
    ground_top = START[1] - BALL_RADIUS
    width = GAP * (NUMBERS - 1) + 2.0
    middle = START[0] + GAP * (NUMBERS - 1) / 2
    o.add("Ground", stage, transform=pose((middle, ground_top - 0.1, 0), scale=(width, 0.2, 1.2)),
          components=mesh("Cube", "#C9D3EA", collider=box_collider()))
    o.add("LineStrip", stage, transform=pose((middle, ground_top + 0.005, -0.45), scale=(width - 1.0, 0.04, 0.06)),
          components=mesh("Cube", INK))
    for i in range(NUMBERS):
        o.add("Mark%d" % i, stage, transform=pose((START[0] + GAP * i, ground_top + 0.06, -0.45),
                                                  scale=(0.05, 0.16, 0.06)), components=mesh("Cube", INK))
    holder = o.add("PointsHolder", stage)
    labels = []
    for i in range(NUMBERS):
        # Placed under their points by the line; the collider catches the pointer for the hover text.
        labels.append(o.add("Number%d" % i, stage, transform=pose((START[0] + GAP * i, START[1] - 1, -0.45)),
                            components=[label3d(str(i), 0.6, INK, fontStyle="Bold"),
                                        box_collider((0.8, 0.8, 0.2))]))
    return holder, labels


def ball(o, stage):
    return o.add("Ball", stage, transform=pose(START, scale=(2 * BALL_RADIUS,) * 3),
                 components=mesh("Sphere", ORANGE) + [
                     {"type": "SphereCollider", "fields": {"radius": 0.5}},
                     {"type": "Rigidbody", "fields": {"constraints": "FreezeRotation", "sleepThreshold": 0}}])


def game(name, ar):
    o = Objects()
    root = o.add(name)
    stage = root
    if ar:
        o.add("ARCamera", root, components=[{"type": "ArCamera"}])
        stage = o.add("ImageTarget", root, components=scene_kit.image_target(TARGET))
    line_object = o.add("NumberLine", stage)
    holder, labels = line(o, line_object)
    ball_object = ball(o, stage)
    manager = o.add("LineManager", root)

    c = o.add("GameCanvas", root, rect={}, components=[canvas(1)])
    question = label(o, c, "QuestionText", "", at(0, -80, 680, 96, (0.5, 1)), 26, INK)
    jumps = label(o, c, "JumpsText", "", at(20, -182, 260, 40, (0, 1)), 26, ROYAL, "MiddleLeft")
    label(o, c, "ScoreLabel", "Score", at(-80, -182, 100, 40, (1, 1)), 24, MUTED, "MiddleRight")
    score = label(o, c, "ScoreText", "0", at(-20, -182, 50, 40, (1, 1)), 28, GREEN, "MiddleRight")
    label(o, c, "HealthLabel", "Health", at(-80, -226, 100, 40, (1, 1)), 24, MUTED, "MiddleRight")
    health = label(o, c, "HealthText", "3", at(-20, -226, 50, 40, (1, 1)), 28, CRIMSON, "MiddleRight")
    hover = label(o, c, "HoverText", "", at(0, -272, 660, 60, (0.5, 1)), 22, INK, active=False)

    panel = o.add("JumpPanel", c, at(0, 10, 560, 190, (0.5, 0)), [image("#FFFFFFE6", raycast=False)])
    length = label(o, panel, "JumpLengthText", "jump length: 1", at(0, -8, 400, 40, (0.5, 1)), 26, INK)
    sl, _ = slider(o, panel, "JumpSlider", at(0, -56, 520, 56, (0.5, 1)), 1, NUMBERS - 1, 1,
                   [call(manager, "Changeval", component="Class6.linemanager")], "Length", caption_width=100,
                   value_width=0)
    for obj in o.objects:
        if obj["name"] == "JumpSliderValue":
            obj["components"][0]["fields"]["text"] = ""
    button(o, "JumpButton", panel, at(0, 14, 220, 64, (0.5, 0)), "Jump",
           [call(manager, "Startjumping", component="Class6.linemanager")], colour=GREEN, size=28)

    lose = o.add("LosePanel", c, at(0, 20, 460, 230), [image("#1F2A44F0")], active=False)
    o.add("LoseTitle", lose, at(0, -24, 420, 60, (0.5, 1)), [text("Out of health!", 38, WHITE)])
    o.add("LoseText", lose, at(0, -86, 420, 40, (0.5, 1)), [text("Three rounds went wrong.", 24, WHITE)])
    button(o, "ReplayButton", lose, at(0, 22, 220, 64, (0.5, 0)), "Play again",
           [call(line_object, "f_ReplayGame", component="Class6.points")], colour=AMBER, size=26)

    components(o, line_object).append({"type": "Class6.points", "fields": {
        "_component": [ref(n) for n in labels], "startpos": list(START), "gap": GAP, "holder": ref(holder)}})
    for i, n in enumerate(labels):
        components(o, n).append({"type": "Class6.howerwholeno", "fields": {
            "itext": ref(hover, "Text"), "content": hover_text(i)}})
    components(o, ball_object).append({"type": "Class6.jump", "fields": {
        "LaunchAngle": 45, "rigid": ref(ball_object, "Rigidbody")}})
    o.objects[manager - 1]["components"] = [{"type": "Class6.linemanager", "fields": {
        "_ijump": ref(ball_object, "Class6.jump"), "pointval": ref(line_object, "Class6.points"),
        "player": ref(ball_object), "_slider": ref(sl, "Slider"), "_itext": ref(length, "Text"),
        "question": ref(question, "Text"), "jumps": ref(jumps, "Text"), "score": ref(score, "Text"),
        "health": ref(health, "Text"), "loosepanel": ref(lose), "jumplength": 1}}]
    write_json(os.path.join(RESOURCES, name + ".json"), {"objects": o.objects})


def chapter_scene():
    s = Scene(FIRST, SCENES)
    camera(s, CAMERA, rotation=(5, 0, 0), fov=FOV, fit=perspective_fit(6, CAMERA, 16.5, FOV))
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class6.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    switcher = s.add("gameManager")
    menu = s.add("WholeNumbersMenu", rect={}, components=[canvas(0)])
    s.add("Backdrop", menu, stretch(), [image(PAPER, raycast=False)])
    label(s, menu, "MenuTitle", CHAPTER, at(0, 190, 640, 80), 48, INK)
    label(s, menu, "MenuNote", "Jump the ball along the number line: cover a distance in equal jumps.",
          at(0, 110, 640, 70), 24, MUTED)
    play = button(s, "PlayButton", menu, at(0, 0, 300, 80), "Play",
                  [call(switcher, "mainGameScene", component="LoaderScript")], colour=GREEN, size=30)
    toggle = s.add("ArToggle", menu, at(-80, -100, 56, 56), [image("#C9D3EA")])
    check = s.add("ArCheck", toggle, at(0, 0, 36, 36), [image(ORANGE, raycast=False)])
    s.components(toggle).append({"type": "Toggle", "fields": {
        "isOn": False, "graphic": ref(check, "Image"), "targetGraphic": ref(toggle, "Image"),
        "onValueChanged": [call(switcher, "onClickToogle", component="LoaderScript")]}})
    label(s, menu, "ArLabel", "AR mode", at(40, -100, 160, 56), 28, INK, "MiddleLeft")
    label(s, menu, "ArNote", "In AR, point the camera at the chapter's picture to see the line.",
          at(0, -170, 640, 40), 22, MUTED)
    s.objects[switcher - 1]["components"] = [{"type": "LoaderScript", "fields": {
        "Menuscene": ref(menu), "ArScene": {"resource": AR}, "normalScene": {"resource": PLAIN},
        "toogle": ref(toggle, "Toggle")}}]
    bar = s.add("ChapterBar", rect={}, components=[canvas(5)])
    header_bar(s, bar, "Class 6 - " + CHAPTER, height=70, size=24, title_rect=stretch(170, 0, 150, 0))
    button(s, "HomeButton", bar, at(10, -7, 150, 56, (0, 1)), "Subjects",
           [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour="#3A4A6B", size=24)
    # Back to the menu from the game; entering the menu object makes it current again.
    back = button(s, "MenuButton", bar, at(-10, -7, 130, 56, (1, 1)), "Menu",
                  [call(switcher, "startScenes", ref(menu), component="LoaderScript")], colour="#3A4A6B", size=24)
    s.objects[back - 1]["active"] = False
    s.components(back)[1]["fields"]["onClick"].append(call(back, "SetActive", False))
    s.components(play)[1]["fields"]["onClick"].append(call(back, "SetActive", True))
    s.write(FIRST + ".json")


def main():
    scene_kit.fresh_folder(SCENES)
    scene_kit.fresh_folder(RESOURCES)
    scene_kit.block_print(os.path.join(TARGETS, TARGET + ".png"), (120, 40, 20), (228, 87, 46),
                          (2246822519, 3266489917, 0x3C6EF372, 7))
    chapter_scene()
    game(PLAIN, False)
    game(AR, True)
    scene_kit.write_manifest(HERE, TARGET, (FIRST,))
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
