#!/usr/bin/env python3
"""Writes the grade 6 chapter "Data Handling": its menu, the bar graph game in AR and plain, and a learn
scene (a pie of a day's hours and the parts of a bar graph).

Run from anywhere: python3 content/chapters/class6/data_handling_6/make_scenes.py
manifest.json opens the menu first; targets/ holds the AR version's image target (then
`make_ar_targets content` for its sheet).
"""

import functools
import math
import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import bar_graph_scenes  # noqa: E402
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import INK, Scene, canvas, image, label3d, pose, ref, stretch, text  # noqa: E402

SCENES = os.path.join(HERE, "scenes")
TARGETS = os.path.join(HERE, "targets")
TARGET = "data_handling_6"
MENU = "DataHandling6"
AR_SCENE = MENU + "AR"
PLAIN = MENU + "Game"
LEARN = MENU + "Learn"
CHAPTER = "Data Handling"
GAME_ID = "60419"
NAV = "Class6.loadscene"

navigation = functools.partial(number_chapters.navigation, nav=NAV)
header = functools.partial(number_chapters.header, nav_type=NAV)

ROWS = [
    {"input": "Five friends counted the books they read in a month. Draw the bar graph of the table.",
     "quantity": "Books read", "items": ["Ravi", "Meena", "Arjun", "Sara", "Kiran"], "values": [12, 20, 8, 15, 25]},
    {"input": "The favourite fruits of the students of class 6. Draw the bar graph of the table.",
     "quantity": "Students", "items": ["Mango", "Apple", "Banana", "Grapes"], "values": [30, 15, 20, 10]},
    {"input": "Trees planted by six schools on Van Mahotsav. Draw the bar graph of the table.",
     "quantity": "Trees planted", "items": ["School A", "School B", "School C", "School D", "School E", "School F"],
     "values": [40, 25, 35, 10, 45, 30]},
    {"input": "Runs a school team scored in four matches. Draw the bar graph of the table.",
     "quantity": "Runs", "items": ["Match 1", "Match 2", "Match 3", "Match 4"], "values": [35, 50, 20, 45]},
]

# A day of a student of class 6: hours, shown as the slices of a pie.
DAY = [("Sleep", 8, "#3B82F6"), ("School", 6, "#17A673"), ("Play", 3, "#F2A93B"), ("Homework", 3, "#7C5CD6"),
       ("Other", 4, "#D7263D")]


def menu():
    number_chapters.menu_scene(
        MENU, SCENES, bar_graph_scenes.view, NAV, CHAPTER,
        "Show data as a bar graph: one bar for each item, as high as its value.",
        [("PlayARButton", "Bar graph in AR", AR_SCENE), ("PlayButton", "Bar graph", PLAIN),
         ("LearnButton", "Learn: pie and bar graphs", LEARN)])


def analytics():
    return {"type": "Class6.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}


def game(ar):
    name = AR_SCENE if ar else PLAIN
    s = Scene(name, SCENES, keep_empty_components=True)
    bar_graph_scenes.view(s)
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
    nav = navigation(s)
    bar_graph_scenes.game(s, 6, nav, header, MENU, ROWS, analytics(), ar=ar, target=TARGET)
    s.write(name + ".json")


def wedge(a0, a1, radius=2.2, steps=24):
    verts, tris = [[0, 0, 0]], []
    n = max(2, int(steps * (a1 - a0) / (2 * math.pi)) + 1)
    for i in range(n + 1):
        a = a0 + (a1 - a0) * i / n
        verts.append([round(radius * math.cos(a), 4), round(radius * math.sin(a), 4), 0])
    for i in range(1, n + 1):
        tris += [0, i, i + 1, 0, i + 1, i]
    return {"vertices": verts, "triangles": tris}


# The learn scene's view: the pie keeps PIE_IN units in from the screen's left edge (pielarn puts it
# there: maxXForPieChart = 2 * camera x + PIE_IN), the sample graph to its right, 14 units kept across.
LEARN_CAMERA = (0.0, 2.6, -14)
PIE_IN = 3.6
PIE_Y = 2.6


def learn():
    s = Scene(LEARN, SCENES, keep_empty_components=True)
    scene_kit.camera(s, LEARN_CAMERA, fov=60, fit=scene_kit.perspective_fit(6, LEARN_CAMERA, 14, 60), sun=(30, 20, 0))
    nav = navigation(s)
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Pie and bar graphs", MENU)
    s.add("LearnNote", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -76],
                           "size": [-16, 60]},
          [text("Rest the pointer on a slice of the pie, or on a part of the bar graph.", 22, INK)])
    pie = s.add("PieChart", transform=pose((0, PIE_Y, 0)))
    info = s.add("PieText", transform=pose((LEARN_CAMERA[0] + 1.0, -1.9, -0.2)),
                 components=[label3d("", 0.1, INK, fontSize=64, richText=True)])
    total = sum(h for _, h, _ in DAY)
    a = math.pi / 2
    for k, (what, hours, colour) in enumerate(DAY):
        a1 = a - 2 * math.pi * hours / total
        m = wedge(a1, a)
        s.add("Slice%d" % (k + 1), pie, transform=pose((0, 0, -0.01 * k)), components=[
            {"type": "MeshFilter", "fields": {"mesh": m}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": colour}}},
            {"type": "MeshCollider", "fields": m},
            {"type": "Class6.pielarn", "fields": {
                "itext": ref(info, "TextMesh"), "stringColor": colour, "Graph": ref(pie),
                "maxXForPieChart": 2 * LEARN_CAMERA[0] + PIE_IN,
                "istring": "%s: %d hours, %d/%d of the day" % (what, hours, hours, total)}}])
        mid = (a + a1) / 2
        s.add("SliceLabel%d" % (k + 1), pie, transform=pose((1.35 * math.cos(mid), 1.35 * math.sin(mid), -0.2)),
              components=[label3d(what, 0.08, "#FFFFFF", fontSize=64)])
        a = a1
    panel = s.add("PartPanel", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 12], "size": [640, 110]},
                  [image("#E8F1FFEE")], active=False)
    part_text = s.add("PartText", panel, stretch(12, 6, 12, 6), [text("", 22, INK)])
    graph = s.add("SampleGraph", transform=pose((-0.6, 0, 0)))
    for k, (what, hours, colour) in enumerate(DAY):
        s.add("SampleBar%d" % (k + 1), graph, transform=pose((1.1 * k + 0.7, hours / 3, 0), scale=(0.7, hours / 1.5, 0.3)),
              components=scene_kit.mesh("Cube", colour))
        s.add("SampleItem%d" % (k + 1), graph, transform=pose((1.1 * k + 0.7, -0.35 - 0.4 * (k % 2), -0.2)),
              components=[label3d(what, 0.08, INK, fontSize=64)])
    parts = [("BarsLearn", (2.9, 2.8, 0), (5.4, 5.6, 0.1), "The bars: one for each item, all the same width. "
              "The higher the bar, the bigger the value."),
             ("ValueAxisLearn", (0, 3.0, 0), (0.08, 6.0, 0.08), "The value axis: the scale that tells how much "
              "each bar stands for; here 1.5 hours to a unit."),
             ("ItemAxisLearn", (2.9, 0, 0), (5.8, 0.08, 0.08), "The item axis: the names of the items, one under "
              "each bar.")]
    for name, at, size, say in parts:
        o = s.add(name, graph, transform=pose(at), components=[scene_kit.box_collider((size[0] + 0.3, size[1] + 0.3,
                                                                                      0.4))])
        s.add(name + "Look", o, transform=pose(scale=size),
              components=scene_kit.mesh("Cube", material={"name": "Graph" + name, "color": "#1F2A44"} if
                                        name != "BarsLearn" else {"name": "GraphClear", "color": "#FFFFFF00"}))
        s.components(o).append({"type": "Class6.learngraph", "fields": {
            "Itext": ref(part_text, "Text"), "istring": say, "panel": ref(panel),
            "HighLightMat": {"name": "GraphHighlight", "color": "#F2A93B"}}})
    s.write(LEARN + ".json")


def manifest():
    scene_kit.write_manifest(HERE, "data_handling_6", (MENU, AR_SCENE, PLAIN, LEARN))


def main():
    bar_graph_scenes.check_rows(ROWS)
    # The committed print is the sheet tool's: it stays.
    scene_kit.fresh_folder(SCENES)
    scene_kit.block_print(os.path.join(TARGETS, TARGET + ".png"), (31, 60, 136), (23, 166, 115))
    menu()
    game(True)
    game(False)
    learn()
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
