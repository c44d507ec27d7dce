"""The pie chart scene of the grade 8 chapter "Data Handling", written by make_scenes.py beside this file
through write(scenes_dir): for now its frame alone, a header and the way back to the chapter menu."""

import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import BLUE, INK, Scene, call, camera, canvas, header_bar, perspective_fit, text  # noqa: E402

SCENE = "DataHandlingPieChart"
MENU = "DataHandling8"
NAV = "Class8.loadscene"


def write(scenes_dir):
    s = Scene(SCENE, scenes_dir, keep_empty_components=True)
    position = (0, 0, -12)
    camera(s, position, fov=60, fit=perspective_fit(6, position, 14.6, 60), sun=(30, 20, 0))
    nav = s.add("Navigation", components=[{"type": NAV}, {"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": "80415",
                                                                           "chapterName": "Data Handling"}}])
    c = s.add("PieCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Pie chart", height=70, size=28, title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                      "size": [-340, 0]})
    scene_kit.button(s, "BackButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0],
                                          "size": [150, 50]},
                     "Back", [call(nav, "loadlevels", MENU, component=NAV)], colour=BLUE, size=24, inset=0)
    s.add("PieNote", c, {"anchor": [0.5, 0.5], "size": [640, 110]}, [text("Pie chart", 30, INK)])
    s.write(SCENE + ".json")
