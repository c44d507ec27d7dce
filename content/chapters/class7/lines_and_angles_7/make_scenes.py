#!/usr/bin/env python3
"""Writes grade 7 "Lines and Angles": the angle-value game ("LinesAndAngles7") and its manifest.

Run from anywhere: python3 content/chapters/class7/lines_and_angles_7/make_scenes.py
The given angle is blue, the student's orange; both stay inside |x| <= 10 and |y| <= 5 of an
orthographic view of half height 6 that the grade's fit widens on portrait screens.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from angle_scene import digit_places, end_panel, header, world_slider  # noqa: E402
from geometry_scene import ortho_camera  # noqa: E402
from scene_kit import (BLUE, CRIMSON, GREEN, INK, MUTED, ORANGE, Scene, canvas, label3d, mesh, note,  # noqa: E402
                       pose, ref, write_json)

SCENES = os.path.join(HERE, "scenes")
GAME_ID = "70451"
CHAPTER = "Lines and Angles"
LIFE = "\u2590"
ARM = 3.0

PROMPTS = [
    "Make the complementary angle:\ntogether they make 90\u00b0",
    "Make the supplementary angle:\ntogether they make 180\u00b0",
    "Make an angle adjacent to the given one:\nthe same vertex and one arm shared",
    "Make the angle that forms a linear pair\nwith the given one",
    "Make the angle vertically opposite\nto the given one",
]


def angle(s, name, colour, digits_x):
    """An angle at the origin: two arms turning about its vertex (each a bar along its own +x), a vertex
    dot and its opening on three digit places below."""
    a = s.add(name)
    arms = []
    for i in range(2):
        arm = s.add("%sArm%d" % (name, i), parent=a)
        s.add("%sBar%d" % (name, i), parent=arm, transform=pose((ARM / 2, 0, 0), scale=(ARM, 0.12, 0.05)),
              components=mesh("Cube", colour, shader="Unlit"))
        arms.append(arm)
    s.add(name + "Vertex", parent=a, transform=pose((0, 0, -0.05), scale=(0.3, 0.3, 0.05)),
          components=mesh("Sphere", INK, shader="Unlit"))
    places = digit_places(s, name, a, (digits_x, -3.7), colour)
    s.objects[a - 1].setdefault("components", []).append({"type": "Class7.Angle", "fields": {
        "AngleValuePosition": ref(places[1]), "AngleArms": [ref(x) for x in arms],
        "AngleNumbers": [ref(p, "Class7.Numbers") for p in places]}})
    return a


def game():
    s = Scene("LinesAndAngles7", SCENES)
    ortho_camera(s, 0, 6, 10.3)
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])

    given = angle(s, "GivenAngle", BLUE, -1.4)
    student = angle(s, "StudentAngle", ORANGE, 1.4)
    prompts = [s.add("AngleText%d" % i, transform=pose((0, 3.95, -0.3)), components=[label3d(p, 0.55, INK)],
                     active=False) for i, p in enumerate(PROMPTS)]
    s.add("HealthLabel", transform=pose((-9.6, 3.9, -0.3)), components=[label3d("Lives", 0.55, MUTED, anchor="MiddleLeft",
                                                                                 alignment="Left")])
    health = s.add("HealthTxt", transform=pose((-9.6, 3.0, -0.3)),
                   components=[label3d(LIFE * 3, 0.8, CRIMSON, anchor="MiddleLeft", alignment="Left")])
    s.add("ScoreLabel", transform=pose((9.6, 3.9, -0.3)), components=[label3d("Score", 0.55, MUTED, anchor="MiddleRight",
                                                                               alignment="Right")])
    score = s.add("ScoreTxt", transform=pose((9.6, 3.0, -0.3)),
                  components=[label3d("0", 0.8, INK, anchor="MiddleRight", alignment="Right")])
    _, handle = world_slider(s, "AngleSlider", -5.0, 10, 0, 180, ORANGE)

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, 7, "Lines and Angles")
    won = end_panel(s, c, "youWonPanel", "You Won !", GREEN, "Ten right answers! A new game follows.")
    lost = end_panel(s, c, "youLostPanel", "You Lost", CRIMSON, "No lives left. A new game follows.")
    note(s, c, "Help", "Blue: the given angle. Orange: yours. Drag the orange handle and let go to answer.",
         y=8, height=40, size=20)

    # Last, so that the digit places have hidden their glyphs before the first question is drawn.
    s.add("AngleManager", components=[{"type": "Class7.AngleManager", "fields": {
        "HealthTxt": ref(health, "TextMesh"), "ScoreTxt": ref(score, "TextMesh"), "initHealth": 3,
        "youLostPanel": ref(lost), "youWonPanel": ref(won), "restartTime": 3, "winningScore": 10,
        "AngleText": [ref(p, "TextMesh") for p in prompts],
        "Angles": [ref(given, "Class7.Angle"), ref(student, "Class7.Angle")],
        "AngleSlider": ref(handle, "Class7.Slidermath")}}])
    s.write("LinesAndAngles7.json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game()
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "lines_and_angles_7",
        "scenes": [{"name": "LinesAndAngles7", "path": "scenes/LinesAndAngles7.json"}]})


if __name__ == "__main__":
    main()
