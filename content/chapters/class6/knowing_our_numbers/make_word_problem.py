#!/usr/bin/env python3
"""Writes the scene WordProblem of the grade 6 chapter "Knowing Our Numbers": a word problem of the
steps a captain walks in three hours, drawn anew at each visit, under a trail of his footprints.

The chapter's make_scenes.py calls write(SCENES); run on its own it writes the scene beside it:
python3 content/chapters/class6/knowing_our_numbers/make_word_problem.py
The problem takes no answer, so the scene has no poster; its Menu button leads back to the
chapter menu.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.join(HERE, "..", "..", "..", "scenes", "tools")
if TOOLS not in sys.path:
    sys.path.insert(0, TOOLS)
import number_chapters  # noqa: E402
from scene_kit import (AMBER, INK, MUTED, PAPER, TEAL, VIOLET, WHITE, Scene, camera, canvas, image, mesh,  # noqa: E402
                       perspective_fit, pose, ref, text)

NAME = "WordProblem"
MENU = "KnowingOurNumbers"
NAV = "Class6.loadscene"
COMPONENT = "WordProblem5"

# One colour for each hour's footprints, left to right.
HOURS = (AMBER, TEAL, VIOLET)
STEPS_PER_HOUR = 4
TRAIL_Y = -3.9


def footprint(s, parent, name, x, y, left, colour):
    """A footprint seen from above, walking towards +x: a sole, a heel and three toes."""
    o = s.add(name, parent, transform=pose((x, y + (0.28 if left else -0.28), 0)))
    s.add("Sole", o, transform=pose((0.08, 0, 0), scale=(0.62, 0.34, 0.06)), components=mesh("Sphere", colour))
    s.add("Heel", o, transform=pose((-0.3, 0, 0), scale=(0.32, 0.28, 0.06)), components=mesh("Sphere", colour))
    for i, (dx, dy) in enumerate(((0.48, -0.12), (0.5, 0.02), (0.46, 0.15))):
        s.add("Toe%d" % (i + 1), o, transform=pose((dx, dy if left else -dy, 0), scale=(0.12, 0.11, 0.06)),
              components=mesh("Sphere", colour))
    return o


def trail(s):
    """The captain's walk across the foot of the view, each hour's steps in its own colour."""
    root = s.add("Footprints")
    count = len(HOURS) * STEPS_PER_HOUR
    for i in range(count):
        x = -4.6 + 9.2 * i / (count - 1)
        y = TRAIL_Y + 0.35 * math.sin(x * 0.6)
        footprint(s, root, "Footprint%d" % (i + 1), round(x, 3), round(y, 3), i % 2 == 0,
                  HOURS[i // STEPS_PER_HOUR])
    return root


def scene(scenes_dir):
    s = Scene(NAME, scenes_dir, keep_empty_components=True)
    position = (0, 0, -10)
    camera(s, position, fov=60, fit=perspective_fit(6, position, 12, 60), sun=(30, 20, 0), background=PAPER)
    nav = number_chapters.navigation(s, NAV)
    trail(s)

    c = s.add("WordProblemCanvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, "Word problem", MENU, NAV)
    card = s.add("ProblemCard", c, {"anchor": [0.5, 0.5], "position": [0, 70], "size": [660, 340]},
                 [image(WHITE, raycast=False)])
    s.add("ProblemEdge", card, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 8]},
          [image(TEAL, raycast=False)])
    s.add("ProblemTitle", card, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -22], "size": [600, 46]},
          [text("Steps in three hours", 32, INK)])
    question = s.add("Questext", card, {"anchor": [0.5, 0.5], "position": [0, -4], "size": [600, 190]},
                     [text("", 27, INK)])
    s.add("ProblemHint", card, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [600, 40]},
          [text("Add the three numbers to find the total.", 22, MUTED)])

    s.add("WordProblem", components=[{"type": COMPONENT, "fields": {
        "Questext": ref(question, "Text"), "optionlist": []}}])
    s.write(NAME + ".json")


def write(scenes_dir):
    """Writes scenes_dir/WordProblem.json."""
    os.makedirs(scenes_dir, exist_ok=True)
    scene(scenes_dir)


def main():
    write(os.path.join(HERE, "scenes"))
    print("wrote %s" % os.path.join(HERE, "scenes", NAME + ".json"))


if __name__ == "__main__":
    sys.exit(main())
