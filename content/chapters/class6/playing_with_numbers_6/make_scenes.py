#!/usr/bin/env python3
"""Writes the grade 6 chapter "Playing with Numbers": the multiples grid game and its learn panel.

Run from anywhere: python3 content/chapters/class6/playing_with_numbers_6/make_scenes.py
One scene, PlayingWithNumbers6: 100 tiles 1..100 in a 10 x 10 grid (orthographic view, widened on
portrait screens), the question, lives, score and verdict texts, submit, the game-over panel with its
restart, and a learn panel over the game opened from the header.
"""

import functools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (AMBER as MARKED, BLUE as ACCENT, INK, PAPER, Scene, WHITE as TILE, call, camera,  # noqa: E402
                       camera_fit, canvas, header_bar, image, pose, ref, stretch, text)

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "scenes")
NAME = "PlayingWithNumbers6"
MANAGER = "Class6.PlayingWithNumbers.c_gameManager"
LEARN = "Class6.PlayingWithNumbers.c_LearnManager"


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT, size=26, inset=0)


def main():
    os.makedirs(SCENES, exist_ok=True)
    s = Scene(NAME, SCENES, keep_empty_components=True)
    camera(s, (0, 0.2, -10), orthographic=True, size=7.2, fit=camera_fit(6, 0, ortho_dist=4.0), sun=[15, 10, 0],
           background="#D3DBEA")
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class6.Analytics", "fields": {
        "gameId": "60413", "chapterName": "Playing with Numbers"}}])
    manager = s.add("GameManager")
    grid = s.add("Grid", transform=pose((0, -0.3, 0)))
    tiles = []
    for i in range(100):
        row, col = divmod(i, 10)
        tile = s.add("Tile%d" % (i + 1), parent=grid, transform=pose((-4.5 + col, 4.5 - row, 0), scale=(0.92, 0.92, 0.2)),
                     components=[{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                                 {"type": "MeshRenderer", "fields": {"color": TILE}},
                                 {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}])
        caption = s.add("Caption", parent=tile, transform=pose((0, 0, -0.6), scale=(1 / 0.92, 1 / 0.92, 5)), components=[
            {"type": "TextMesh", "fields": {"text": str(i + 1), "characterSize": 0.3, "color": INK,
                                            "anchor": "MiddleCenter", "alignment": "Center", "fontStyle": "Bold",
                                            "richText": True}}])
        s.components(tile).append({"type": "Class6.PlayingWithNumbers.c_NumberValue", "fields": {
            "g_numText": ref(caption, "TextMesh"), "cols": [TILE, MARKED]}})
        tiles.append(tile)

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header = header_bar(s, c, None, height=70)
    button(s, "BackButton", header, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [130, 52]},
           "Back", [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], size=22)
    question = s.add("QuestionText", parent=header, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-300, 0]},
                     components=[text("Select all multiples of", 28, "#FFFFFF")])
    learn_panel_holder = []
    learn_button = button(s, "LearnButton", header,
                          {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0],
                           "size": [130, 52]},
                          "Learn", [], size=22)
    bar = s.add("StatusBar", parent=c, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "position": [0, -74], "size": [-20, 44]})
    lives = s.add("LivesText", parent=bar, rect={"anchorMin": [0, 0], "anchorMax": [0.3, 1], "size": [0, 0]},
                  components=[text("Lives : 3", 26, INK, "MiddleLeft")])
    report = s.add("ReportText", parent=bar, rect={"anchorMin": [0.3, 0], "anchorMax": [0.7, 1], "size": [0, 0]},
                   components=[text("", 28, INK)])
    score = s.add("ScoreText", parent=bar, rect={"anchorMin": [0.7, 0], "anchorMax": [1, 1], "size": [0, 0]},
                  components=[text("Score : 0", 26, INK, "MiddleRight")])
    button(s, "SubmitButton", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 12], "size": [240, 56]},
           "Submit", [call(manager, "f_Submit", component=MANAGER)], colour="#17A673")
    over = s.add("GameOverPanel", parent=c, rect=stretch(), components=[image("#1F2A44CC")])
    s.add("GameOverText", parent=over, rect={"anchor": [0.5, 0.5], "position": [0, 60], "size": [600, 80]},
          components=[text("Game Over", 48, "#FFFFFF")])
    button(s, "RestartButton", over, {"anchor": [0.5, 0.5], "position": [0, -40], "size": [260, 64]}, "Restart",
           [call(manager, "f_ResetGame", component=MANAGER)])

    # The learn panel, over the game.
    learn = s.add("LearnPanel", parent=c, active=False, rect=stretch(), components=[image(PAPER)])
    learn_panel_holder.append(learn)
    s.add("LearnTitle", parent=learn, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [640, 60]},
          components=[text("Type a whole number", 34, INK)])
    field = s.add("NumberField", parent=learn, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -90],
                                                     "size": [420, 64]}, components=[image("#FFFFFF")])
    hint = s.add("Placeholder", parent=field, rect=stretch(16, 0, 16, 0), components=[text("a number", 26, "#9AA3B5", "MiddleLeft")])
    typed = s.add("Text", parent=field, rect=stretch(16, 0, 16, 0), components=[text("", 28, INK, "MiddleLeft")])
    s.components(field).append({"type": "InputField", "fields": {"textComponent": ref(typed, "Text"),
                                                                 "placeholder": ref(hint, "Text")}})
    learner = s.add("LearnManager")
    names = [("MultiplesButton", "Multiples", 1), ("FactorsButton", "Prime factors", 2),
             ("PrimeButton", "Prime?", 3), ("EvenButton", "Even or odd", 4)]
    for i, (name, label, n) in enumerate(names):
        col, row = i % 2, i // 2
        button(s, name, learn,
               {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [-135 + 270 * col, -170 - 70 * row],
                "size": [250, 58]},
               label, [call(learner, "f_ButtonClick", n, component=LEARN)], size=24)
    result = s.add("ResultText", parent=learn, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -150],
                                                    "size": [-80, -420]}, components=[text("", 26, INK)])
    button(s, "CloseLearnButton", learn,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [240, 56]}, "Back to game",
           [{"target": ref(learn), "op": "SetActive", "arg": False}], colour=INK, size=24)
    s.components(learner).append({"type": LEARN, "fields": {"g_NumberText": ref(field, "InputField"),
                                                           "g_ResultText": ref(result, "Text")}})
    s.components(learn_button)[1]["fields"]["onClick"] = [{"target": ref(learn), "op": "SetActive", "arg": True}]

    s.components(manager).append({"type": MANAGER, "fields": {
        "g_numberArray": [ref(t, "Class6.PlayingWithNumbers.c_NumberValue") for t in tiles],
        "questionText": ref(question, "Text"), "livesText": ref(lives, "Text"), "ScoreText": ref(score, "Text"),
        "Reporttxt": ref(report, "Text"), "gameOverPanel": ref(over)}})
    s.write(NAME + ".json")
    print("wrote %s" % SCENES)


if __name__ == "__main__":
    sys.exit(main())
