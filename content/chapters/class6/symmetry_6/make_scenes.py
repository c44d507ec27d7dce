#!/usr/bin/env python3
"""Writes grade 6 "Symmetry": the symmetry halves game (plain, then AR), then the learn
demonstration, and the manifest that keeps that order. The game shows eight figures, letters and shapes, with a vertical, a horizontal, both or no line of symmetry; three 3D answer buttons each (vertical line, horizontal line, no line) and a tutorial.
The layout is content/scenes/tools/symmetry_halves.py.

Run from anywhere: python3 content/chapters/class6/symmetry_6/make_scenes.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import write_json  # noqa: E402
from symmetry_halves import game, learn_scene  # noqa: E402

GAME = "Symmetry6"
AR = "Symmetry6AR"
LEARN = "Symmetry6Learn"
FIGURES = ["H", "A", "E", "F", "Triangle", "Arrow", "Parallelogram", "Rectangle"]


def main():
    scenes = os.path.join(HERE, "scenes")
    os.makedirs(scenes, exist_ok=True)
    game(scenes, 6, GAME, False, AR, LEARN, FIGURES, "Symmetry", "60454", "symmetry_6")
    game(scenes, 6, AR, True, GAME, LEARN, FIGURES, "Symmetry", "60454", "symmetry_6")
    learn_scene(scenes, 6, LEARN, GAME)
    write_json(os.path.join(HERE, "manifest.json"), {"name": "symmetry_6", "scenes": [
        {"name": n, "path": "scenes/%s.json" % n} for n in (GAME, AR, LEARN)]})


if __name__ == "__main__":
    main()
