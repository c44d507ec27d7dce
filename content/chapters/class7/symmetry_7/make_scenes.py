#!/usr/bin/env python3
"""Writes grade 7 "Symmetry": the symmetry halves game (plain, then AR), then the learn
demonstration, and the manifest that keeps that order. The game shows eight figures, letters and shapes, each with one line of symmetry, vertical or horizontal; two 3D answer buttons each (vertical line, horizontal line), both moving the halves.
The layout is content/scenes/tools/symmetry_halves.py.

Run from anywhere: python3 content/chapters/class7/symmetry_7/make_scenes.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import write_json  # noqa: E402
from symmetry_halves import game, learn_scene  # noqa: E402

GAME = "Symmetry7"
AR = "Symmetry7AR"
LEARN = "Symmetry7Learn"
FIGURES = ["A", "E", "T", "C", "Triangle", "Arrow", "Kite", "Trapezium"]


def main():
    scenes = os.path.join(HERE, "scenes")
    os.makedirs(scenes, exist_ok=True)
    game(scenes, 7, GAME, False, AR, LEARN, FIGURES, "Symmetry", "70455", "symmetry_7")
    game(scenes, 7, AR, True, GAME, LEARN, FIGURES, "Symmetry", "70455", "symmetry_7")
    learn_scene(scenes, 7, LEARN, GAME)
    write_json(os.path.join(HERE, "manifest.json"), {"name": "symmetry_7", "scenes": [
        {"name": n, "path": "scenes/%s.json" % n} for n in (GAME, AR, LEARN)]})


if __name__ == "__main__":
    main()
