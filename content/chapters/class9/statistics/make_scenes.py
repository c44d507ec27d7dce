#!/usr/bin/env python3
"""Writes the grade 9 chapter "Statistics": one scene, the bar graph game, with its learn parts.

Run from anywhere: python3 content/chapters/class9/statistics/make_scenes.py
"""

import functools
import json
import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import bar_graph_scenes  # noqa: E402
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import Scene  # noqa: E402

SCENES = os.path.join(HERE, "scenes")
SCENE = "Statistics"
CHAPTER = "Statistics"
GAME_ID = "90424"
NAV = "Class9.loadscene"

navigation = functools.partial(number_chapters.navigation, nav=NAV)
header = functools.partial(number_chapters.header, nav_type=NAV)

ROWS = [
    {"input": "The marks (out of 50) a student scored in five subjects. Draw the bar graph of the data.",
     "quantity": "Marks", "items": ["Maths", "Science", "English", "Hindi", "Social Sc."],
     "values": [42, 38, 31, 45, 27]},
    {"input": "The rainfall in a town in six weeks of the monsoon, in millimetres. Draw the bar graph of the data.",
     "quantity": "Rainfall (mm)", "items": ["Week 1", "Week 2", "Week 3", "Week 4", "Week 5", "Week 6"],
     "values": [12, 28, 47, 33, 19, 6]},
    {"input": "The members of four sports clubs of a school. Draw the bar graph of the data.",
     "quantity": "Members", "items": ["Cricket", "Football", "Chess", "Hockey"], "values": [36, 24, 13, 29]},
    {"input": "The number of vehicles that crossed a signal in five hours of a day. Draw the bar graph of the data.",
     "quantity": "Vehicles", "items": ["8-9 am", "9-10 am", "10-11 am", "11-12", "12-1 pm"],
     "values": [48, 41, 22, 17, 34]},
]


def main():
    bar_graph_scenes.check_rows(ROWS)
    scene_kit.fresh_folder(SCENES)
    s = Scene(SCENE, SCENES, keep_empty_components=True)
    bar_graph_scenes.view(s)
    nav = navigation(s)
    analytics = {"type": "Class9.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}
    bar_graph_scenes.game(s, 9, nav, header, "MainHomeMenu", ROWS, analytics)
    s.write(SCENE + ".json")
    with open(os.path.join(HERE, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump({"name": "statistics", "scenes": [{"name": SCENE, "path": "scenes/%s.json" % SCENE}]}, f, indent=1)
        f.write("\n")
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
