#!/usr/bin/env python3
"""Writes the grade 6 chapter "Algebra": the equation in x and y on two number grids, and its learn panel.

Run from anywhere: python3 content/chapters/class6/algebra/make_scenes.py
One scene, Algebra. The manager makes the 30 cells from the inactive cell template; the grids start
at (-7.8, 1.75, 0) and (0.6, 1.75, 0) and the view (orthographic, widened on portrait screens) is
centred on both. The learn panel (4x + 5y = 31) opens over the game from the header.
"""

import functools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (BLUE as ACCENT, GREEN, INK, PAPER, Scene, call, camera, camera_fit, canvas,  # noqa: E402
                       header_bar, image, ref, stretch, text)

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "scenes")
NAME = "Algebra"
MANAGER = "Class6.c_M611Manager"
LEARN = "Class6.c_M611_Learn"


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT, size=26, inset=0)


# The board's 3D texts are bold.
label3d = functools.partial(scene_kit.label3d, fontStyle="Bold")


def toggle(target, on):
    return {"target": ref(target), "op": "SetActive", "arg": on}


def main():
    os.makedirs(SCENES, exist_ok=True)
    s = Scene(NAME, SCENES, keep_empty_components=True)
    camera(s, [0.6, 0.2, -10], orthographic=True, size=5, fit=camera_fit(6, 0, ortho_dist=9.5), sun=[15, 10, 0],
           background="#D3DBEA")
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class6.Analytics", "fields": {"gameId": "60421", "chapterName": "Algebra"}}])
    manager = s.add("GameManager")
    cell = s.add("NumberCell", parent=manager, active=False, tag="Player", transform={"scale": [1.2, 1.2, 0.2]},
                 components=[{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                             {"type": "MeshRenderer", "fields": {"color": "#FFFFFF"}},
                             {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}])
    caption = s.add("Value", parent=cell, transform={"position": [0, 0, -0.6], "scale": [1 / 1.2, 1 / 1.2, 5]},
                    components=[dict(label3d("0", 0.32), fields=dict(label3d("0", 0.32)["fields"], richText=True))])
    s.components(cell).append({"type": "Class6.c_Number", "fields": {"valText": ref(caption, "TextMesh")}})
    meshes = s.add("TextMeshes")
    s.add("XLabel", parent=meshes, transform={"position": [-3.6, 3.05, 0]}, components=[label3d("Values of x", 0.3,
                                                                                                "#2F6FDE")])
    s.add("YLabel", parent=meshes, transform={"position": [4.8, 3.05, 0]}, components=[label3d("Values of y", 0.3,
                                                                                               "#C2410C")])

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header = header_bar(s, c, None, height=70)
    button(s, "BackButton", header, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [120, 52]},
           "Back", [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], size=22)
    question = s.add("QuestionText", parent=header, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-280, 0]},
                     components=[text("", 32, "#FFFFFF")])
    learn_button = button(s, "LearnButton", header,
                          {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0],
                           "size": [120, 52]},
                          "Learn", [], size=22)
    game = s.add("GamePanel", parent=c, rect=stretch())
    score = s.add("ScoreText", parent=game, rect={"anchor": [0, 1], "pivot": [0, 1], "position": [20, -80], "size": [300, 44]},
                  components=[text("SCORE : 0", 28, INK, "MiddleLeft")])
    lives = s.add("LivesText", parent=game, rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-20, -80], "size": [300, 44]},
                  components=[text("LIVES : 3", 28, INK, "MiddleRight")])
    button(s, "SubmitButton", game, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [240, 60]},
           "Submit", [call(manager, "f_submit", component=MANAGER)], colour=GREEN)
    button(s, "TutorialButton", game, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 16], "size": [170, 60]},
           "How to play", [call(manager, "f_ShowHideTut", component=MANAGER)], colour=INK, size=22)
    result = s.add("ResultPanel", parent=c, active=False, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 96],
                                                               "size": [360, 70]}, components=[image("#FFFFFFEE", raycast=False)])
    result_text = s.add("ResultText", parent=result, rect=stretch(), components=[text("", 40, INK)])
    over = s.add("GameOverPanel", parent=c, active=False, rect=stretch(), components=[image("#1F2A44CC")])
    s.add("GameOverText", parent=over, rect={"anchor": [0.5, 0.5], "position": [0, 60], "size": [600, 80]},
          components=[text("Game Over", 48, "#FFFFFF")])
    button(s, "ReplayButton", over, {"anchor": [0.5, 0.5], "position": [0, -40], "size": [260, 64]}, "Replay",
           [call(manager, "f_Replay", component=MANAGER)])
    tut = s.add("TutorialPanel", parent=c, rect=stretch(), components=[image("#1F2A44DD")])
    s.add("TutorialText", parent=tut, rect={"anchor": [0.5, 0.5], "position": [0, 50], "size": [620, 260]},
          components=[text("Pick one number for x on the left and one for y on the right so that the equation is "
                           "true, then press Submit. Tap a picked number again to unpick it.\n\n"
                           "Ten right answers win; three wrong ones end the game.", 28, "#FFFFFF")])
    button(s, "TutorialCloseButton", tut, {"anchor": [0.5, 0.5], "position": [0, -130], "size": [240, 64]}, "Start",
           [call(manager, "f_ShowHideTut", component=MANAGER)], colour=GREEN)

    # Learn panel: 4x + 5y = 31 in five steps.
    learn = s.add("LearnPanel", parent=c, active=False, rect=stretch(), components=[image(PAPER)])
    learner = s.add("LearnManager")
    lq = s.add("LearnQuestion", parent=learn, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -90], "size": [700, 70]},
               components=[text("4x + 5y = 31", 44, INK)])
    step = s.add("StepText", parent=learn, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -170], "size": [660, 120]},
                 components=[text("", 26, INK)])
    for side, (op, x0, colour, letter) in enumerate([("InputX", -330, "#2F6FDE", "x"), ("InputY", 330, "#C2410C", "y")]):
        s.add("Label" + letter.upper(), parent=learn, rect={"anchor": [0.5, 0.5], "position": [x0, 70], "size": [240, 40]},
              components=[text(letter + " =", 28, colour)])
        for n in range(1, 10):
            col, row = (n - 1) % 3, (n - 1) // 3
            button(s, "%s%d" % (letter.upper(), n), learn,
                   {"anchor": [0.5, 0.5], "position": [x0 - 80 + 80 * col, 10 - 70 * row], "size": [70, 60]}, str(n),
                   [call(learner, op, n, component=LEARN)], colour=colour, size=28)
    nxt = button(s, "NextButton", learn, {"anchor": [0.5, 0.5], "position": [0, -150], "size": [200, 60]}, "Next",
                 [call(learner, "NextStep", component=LEARN)], colour=GREEN)
    button(s, "CloseLearnButton", learn,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [240, 56]}, "Back to game",
           [toggle(learn, False)], colour=INK, size=24)
    s.components(learner).append({"type": LEARN, "fields": {"questionText": ref(lq, "Text"), "StepText": ref(step, "Text"),
                                                           "nextButton": ref(nxt)}})
    s.components(learn_button)[1]["fields"]["onClick"] = [toggle(learn, True)]

    s.components(manager).append({"type": MANAGER, "fields": {
        "questionText": ref(question, "Text"), "numberCell": ref(cell), "resultPanel": ref(result),
        "resultText": ref(result_text, "Text"), "gameOverPanel": ref(over), "gamePanel": ref(game),
        "tutorialPanel": ref(tut), "scoreText": ref(score, "Text"), "LivesText": ref(lives, "Text"),
        "textMeshes": ref(meshes)}})
    s.write(NAME + ".json")
    print("wrote %s" % SCENES)


if __name__ == "__main__":
    sys.exit(main())
