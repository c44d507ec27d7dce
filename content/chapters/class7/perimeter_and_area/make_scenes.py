#!/usr/bin/env python3
"""Writes grade 7 "Perimeter and Area": the area and perimeter grid of content/scenes/tools/area_grid.py.

Run from anywhere: python3 content/chapters/class7/perimeter_and_area/make_scenes.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from area_grid import write_scene  # noqa: E402

if __name__ == "__main__":
    write_scene(7, "PerimeterAndArea", os.path.join(HERE, "scenes"), "70454", "Perimeter and Area")
