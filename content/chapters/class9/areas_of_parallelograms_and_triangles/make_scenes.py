#!/usr/bin/env python3
"""Writes grade 9 "Areas of Parallelograms and Triangles": the coin game inside the grade's mini-game
frame. A coin stands at one of eight places named by their heights 2 to 9; the prompt asks for an
area; the student sets the parallelogram's height (base 20 M) so that base x height matches and
grabs, and the player flies to the coin.

Run from anywhere: python3 content/chapters/class9/areas_of_parallelograms_and_triangles/make_scenes.py
The coins stand within -1 <= y <= 3.2 and |x| <= 6.2 of an orthographic view of size 5.5 centred on
y = 0.4, the figure at the lower left (its sides lean to x >= -7.3), the player below the coins; portrait
screens widen the view to show |x| <= 7.6.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (AMBER, BLUE, CRIMSON, GOLD, GREEN, INK, MUTED, TEAL, WHITE, Scene,  # noqa: E402
                       button, call, canvas, image, label3d, mesh, pose, ref, stretch, switch_header, text)
from geometry_scene import ortho_camera  # noqa: E402

SCENES = os.path.join(HERE, "scenes")
NAME = "AreasOfParallelogramsAndTriangles"
FRAME = "Class9.Parallel.UIManager"
PLAYER = "Class9.Parallel.Player"
# Spawn places by height: spread over the upper band, apart from one another.
PLACES = {2: (-1.5, 0.6), 3: (1.0, 2.4), 4: (3.2, 0.3), 5: (5.4, 2.2), 6: (-2.8, 2.6), 7: (0.0, -0.8),
          8: (5.8, -0.8), 9: (3.4, 3.0)}
FIGURE = (-4.6, -2.1)


def panel(s, c, name, rect, colour, active=True):
    return s.add(name, c, rect, [image(colour)], active=active)


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchor": list(anchor), "pivot": list(pivot), "position": [x, y], "size": [w, h]}


def figure(s):
    """The parallelogram: a base of 20 M, two slanted sides on turning pivots, the side-line marker."""
    root = s.add("Figure", components=[])
    bx, by = FIGURE
    s.add("Base", root, transform=pose((bx, by, 0), scale=(3.2, 0.09, 0.09)), components=mesh("Cube", INK))
    s.add("BaseLabel", root, transform=pose((bx, by - 0.45, -0.1)), components=[label3d("20 M", 0.38, INK)])
    sides = []
    tip = None
    for i, x in enumerate((bx - 1.6, bx + 1.6)):
        pivot = s.add("Side%d" % i, transform=pose((x, by, 0)))
        bar = s.add("Bar", pivot, transform=pose((0.55, 1.0, 0), rotation=(0, 0, -28.8), scale=(0.08, 2.28, 0.08)),
                    components=mesh("Cube", BLUE))
        if i == 0:
            tip = s.add("Top", pivot, transform=pose((1.1, 2.0, 0)))
        sides.append(pivot)
    # The top side: it follows the first side's top, where the second side's top stands too.
    marker = s.add("SideLine", transform=pose((bx - 0.5, by + 2.0, 0)))
    s.add("TopBar", marker, transform=pose((1.6, 0, 0), scale=(3.2, 0.09, 0.09)), components=mesh("Cube", INK))
    s.add("HeightCaption", transform=pose((bx, by + 2.6, -0.1)), components=[label3d("height ?", 0.34, MUTED)])
    return root, sides, marker, tip


def game():
    s = Scene(NAME, SCENES, keep_empty_components=True)
    ortho_camera(s, 0.4, 5.5, 7.6)
    c = s.add("GameCanvas", rect={}, components=[canvas()])
    nav_bar = switch_header(s, c, 9, "Areas of parallelograms", NAME, "Restart")
    frame = s.add("GameFrame")

    # Counters under the header.
    s.add("ScoreCaption", c, at(20, -80, 90, 40, (0, 1), (0, 1)), [text("Coins", 24, MUTED, "MiddleLeft")])
    score = s.add("ScoreText", c, at(100, -80, 60, 40, (0, 1), (0, 1)), [text("0", 28, INK, "MiddleLeft")])
    s.add("HealthCaption", c, at(-70, -80, 100, 40, (1, 1), (1, 1)), [text("Lives", 24, MUTED, "MiddleRight")])
    health = s.add("HealthText", c, at(-20, -80, 50, 40, (1, 1), (1, 1)), [text("5", 28, CRIMSON, "MiddleRight")])

    # The coins' places, the coin template and the prompt.
    spawner = s.add("Spawner")
    points = []
    for n, (x, y) in sorted(PLACES.items()):
        points.append(s.add(str(n), transform=pose((x, y, 0))))
    coin = s.add("Coin", transform=pose((0, -40, 0)), active=False,
                 components=[{"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}},
                             {"type": "Class9.Parallel.Collectible"}])
    s.add("Face", coin, transform=pose(rotation=(90, 0, 0), scale=(0.8, 0.06, 0.8)), components=mesh("Cylinder", GOLD))
    s.add("Rim", coin, transform=pose((0, 0, -0.06), rotation=(90, 0, 0), scale=(0.56, 0.02, 0.56)),
          components=mesh("Cylinder", AMBER))
    question = s.add("Question", transform=pose((0, 3.9, 0)),
                     components=[label3d("", 0.36, INK, richText=True)])
    s.components(spawner).append({"type": "Class9.Parallel.Spawner", "fields": {
        "SpawnPoints": [ref(p) for p in points], "Collectible": ref(coin), "QuestionToSpawn": ref(question, "TextMesh")}})

    # The player: a kinematic body the coins' triggers meet.
    player = s.add("Player", transform=pose((1.5, -2.4, 0)),
                   components=[{"type": "SphereCollider", "fields": {"radius": 0.45}},
                               {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                               {"type": "Class9.Parallel.Enums", "fields": {"ObjectType": "Player"}},
                               {"type": PLAYER}])
    s.add("Body", player, transform=pose(scale=(0.8, 0.8, 0.8)), components=mesh("Sphere", TEAL))
    s.add("Eye", player, transform=pose((0.15, 0.15, -0.35), scale=(0.18, 0.18, 0.05)), components=mesh("Sphere", WHITE))

    root, sides, marker, tip = figure(s)

    # The height control and the grab button.
    bar = panel(s, c, "HeightPanel", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                       "size": [-40, 120]}, "#FFFFFFE6")
    s.add("HeightCaption", bar, at(16, -8, 420, 34, (0, 1), (0, 1)), [text("Height of the parallelogram", 22, INK,
                                                                           "MiddleLeft")])
    sl = s.add("HeightSlider", bar, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "position": [16, 22],
                                     "size": [-370, 36]}, [image("#DDE3EE")])
    area = s.add("Fill Area", sl, stretch(6, 6, 6, 6))
    fill_obj = s.add("Fill", area, stretch(), [image(BLUE, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [30, 16]},
                   [image(INK, raycast=False)])
    # The read-out is the maximum minus the value: the slider runs right to left, so right is higher.
    s.components(sl).append({"type": "Slider", "fields": {
        "minValue": 0, "maxValue": 10, "value": 5, "wholeNumbers": True, "direction": "RightToLeft",
        "fillRect": ref(fill_obj), "handleRect": ref(handle)}})
    readout = s.add("HeightText", bar, {"anchor": [1, 0], "pivot": [1, 0], "position": [-220, 16], "size": [120, 50]},
                    [text("5 M", 30, INK)])
    button(s, "GrabButton", bar, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 14], "size": [190, 60]},
           "Grab", [call(player, "Grab", component=PLAYER)], colour=GREEN, size=28)
    s.components(root).append({"type": "Class9.Parallel.Parallelogram", "fields": {
        "Height": ref(sl, "Slider"), "Sides": [ref(x) for x in sides], "SliderText": ref(readout, "Text"),
        "SideLine": ref(marker), "toSideLine": ref(tip)}})

    # The frame's panels.
    message = panel(s, c, "MessagePanel", at(0, 150, 420, 64), AMBER, active=False)
    message_text = s.add("MessageText", message, stretch(), [text("", 30, WHITE)])
    pause = button(s, "PauseButton", c, at(-20, -126, 120, 44, (1, 1), (1, 1)), "Pause", [], colour=INK, size=20)
    paused = panel(s, c, "PausePanel", at(0, 0, 460, 250), INK, active=False)
    s.add("PausedTitle", paused, at(0, 60, 420, 60), [text("Paused", 34, WHITE)])
    resume = button(s, "ResumeButton", paused, at(-105, -60, 180, 60), "Resume", [], colour=GREEN)
    retry = button(s, "PauseRetryButton", paused, at(105, -60, 180, 60), "Restart", [], colour=AMBER)
    ends = {}
    for name, caption, colour, again in (("WinPanel", "Ten coins: you won!", GREEN, "Play again"),
                                         ("LosePanel", "No lives left", CRIMSON, "Try again")):
        p = panel(s, c, name, at(0, 10, 480, 240), colour, active=False)
        s.add(name + "Title", p, at(0, 55, 440, 70), [text(caption, 34, WHITE)])
        button(s, name + "Retry", p, at(0, -60, 220, 60), again, [call(frame, "Retry", component=FRAME)], colour=INK)
        ends[name] = p
    start = panel(s, c, "StartPanel", at(0, -10, 660, 400), WHITE)
    s.add("StoryTitle", start, at(0, 160, 620, 50), [text("Coins for areas", 32, INK)])
    box_a = s.add("StoryA", start, at(0, 75, 620, 90), [text("", 24, BLUE)])
    box_b = s.add("StoryB", start, at(0, -25, 620, 90), [text("", 24, INK)])
    go_on = button(s, "ContinueButton", start, at(0, -145, 220, 60), "Start", [], colour=GREEN)
    s.add("Story", components=[{"type": "Class9.Parallel.StorySet", "fields": {
        "Dialogues": ["A parallelogram's area is its base times its height.",
                      "Each coin asks for an area. The base is 20 M: set the height to match, then Grab.",
                      "Ten coins win. A wrong height costs a life."],
        "Box": [ref(box_a), ref(box_b)], "TimeBetweenDialogues": 1.0, "DialogueSpeed": 40}}])
    s.objects[frame - 1]["components"] = [{"type": FRAME, "fields": {
        "StartPanel": ref(start), "LosePanel": ref(ends["LosePanel"]), "WinPanel": ref(ends["WinPanel"]),
        "PausePanel": ref(paused), "MessagePanel": ref(message), "ScoreText": ref(score, "Text"),
        "HealthText": ref(health, "Text"), "MessageText": ref(message_text, "Text"), "ContniueButton": ref(go_on),
        "PauseButton": ref(pause), "RetryButton": ref(retry), "ResumeButton": ref(resume)}}]
    s.write(NAME + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game()


if __name__ == "__main__":
    main()
