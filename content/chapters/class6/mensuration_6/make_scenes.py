#!/usr/bin/env python3
"""Writes grade 6 "Mensuration": the area and perimeter grid of content/scenes/tools/area_grid.py.

Run from anywhere: python3 content/chapters/class6/mensuration_6/make_scenes.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from area_grid import write_scene  # noqa: E402

if __name__ == "__main__":
    write_scene(6, "Mensuration6", os.path.join(HERE, "scenes"), "60453", "Mensuration")
