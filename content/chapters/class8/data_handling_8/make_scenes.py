#!/usr/bin/env python3
"""Writes the grade 8 chapter "Data Handling": its menu, the bar graph and histogram game, and (through
make_pie_chart.py beside this file) the pie chart.

Run from anywhere: python3 content/chapters/class8/data_handling_8/make_scenes.py
manifest.json opens the menu first. The graph stands nine units right of the screen's left edge (the game
puts it there), its bars rising from y -4; the table and the buttons keep to the right-hand corners of the
screen, clear of the graph at 1280x720 and, with the portrait pull-back keeping 17 units across, at 720x1280.
"""

import functools
import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import (BLUE, CRIMSON, GREEN, INK, MUTED, SLATE, TEAL, WHITE, Scene, box_collider, call,  # noqa: E402
                       camera, canvas, image, label3d, mesh, perspective_fit, pose, ref, stretch, text)

SCENES = os.path.join(HERE, "scenes")
MENU = "DataHandling8"
GAME = "DataHandlingHistogram"
PIE = "DataHandlingPieChart"
CHAPTER = "Data Handling"
GAME_ID = "80415"
NS = "Class8.DataHandling."
NAV = "Class8.loadscene"

# (question, class column, frequency column): the classes and frequencies are drawn by the game.
BANK = [
    ("The marks scored by the students of a class in a test, grouped in classes of equal width. "
     "Make the graph of the table.", "Marks", "Number of students"),
    ("The heights of the plants in a school garden, in centimetres. Make the graph of the table.",
     "Height (cm)", "Number of plants"),
    ("The time the students of a school spend on homework each day, in minutes. Make the graph of the table.",
     "Time (minutes)", "Number of students"),
    ("The ages of the people who came to a village health camp, in years. Make the graph of the table.",
     "Age (years)", "Number of people"),
    ("The weekly pocket money of the students of a class, in rupees. Make the graph of the table.",
     "Pocket money (Rs)", "Number of students"),
]

# The graph, in its own frame: bar k stands at x = BAR_X + k on the base line, full height BAR_H.
BAR_X, BASE_Y, BAR_H = -3.5, -4.0, 7.0
AXIS_X = BAR_X - 0.5
AXIS_END = 7.0
TEXT = 0.1  # character size of the graph's texts at font size 64: 0.64 units a line
ROW = 40  # the table's row height: the game sets the scroll content's height from it
# The check and restart buttons stand left of the value axis, clear of its marks: 1 to 3.6 units from the
# screen's left edge.
BUTTON_X, BUTTON_W, CHECK_Y = -6.7, 2.5, 0.2

button = functools.partial(scene_kit.button, colour=BLUE, size=24, inset=0)


navigation = functools.partial(number_chapters.navigation, nav=NAV)
header = functools.partial(number_chapters.header, nav_type=NAV)


def flat_camera(s, width):
    position = (0, 0, -12)
    camera(s, position, fov=60, fit=perspective_fit(6, position, width, 60), sun=(30, 20, 0))


def menu():
    number_chapters.menu_scene(
        MENU, SCENES, lambda s: flat_camera(s, 14.6), NAV, CHAPTER,
        "Grouped data drawn as bar graphs and histograms, and a day's work shared out in a pie chart.",
        [("HistogramButton", "Bar graphs and histograms", GAME), ("PieChartButton", "Pie chart", PIE)])


def text3d(s, name, parent, position, value="", colour=INK, anchor="MiddleCenter", alignment="Center",
           size=TEXT, hidden=False):
    return s.add(name, parent, transform=pose(position), active=not hidden,
                 components=[label3d(value, size, colour, anchor=anchor, alignment=alignment, fontSize=64)])


def line(s, name, parent, start, end, thickness=0.06, colour=INK):
    """A thin bar from `start` to `end`, horizontal or vertical, in the graph's plane."""
    (x0, y0), (x1, y1) = start, end
    centre = ((x0 + x1) / 2, (y0 + y1) / 2, 0.05)
    size = (abs(x1 - x0) or thickness, abs(y1 - y0) or thickness, 0.05)
    return s.add(name, parent, transform=pose(centre, scale=size), components=mesh("Cube", colour))


def decoration(s, name, graph, broken):
    """The axes with a light grid at every mark; the histogram's x axis is broken by a zig-zag next to
    the origin, as its first class does not start at 0."""
    d = s.add(name, graph)
    line(s, "YAxis", d, (AXIS_X, BASE_Y), (AXIS_X, BASE_Y + BAR_H + 0.3))
    for i in range(10):
        y = BASE_Y + BAR_H * (i + 1) / 10
        line(s, "Grid%d" % (i + 1), d, (AXIS_X, y), (AXIS_END, y), thickness=0.025, colour=SLATE)
        line(s, "Tick%d" % (i + 1), d, (AXIS_X - 0.15, y), (AXIS_X, y))
    line(s, "XAxis", d, (AXIS_X, BASE_Y), (AXIS_END, BASE_Y))
    if broken:
        # In front of the first bar's foot: the classes do not start at 0.
        for i in range(4):
            s.add("Kink%d" % (i + 1), d, transform=pose((AXIS_X + 0.12 + 0.16 * i, BASE_Y, -0.3),
                                                        rotation=(0, 0, 60 if i % 2 == 0 else -60),
                                                        scale=(0.34, 0.07, 0.05)), components=mesh("Cube", INK))
    return d


def bar_template(s, graph):
    """One bar: its collider covers the whole column so a press anywhere on it grabs the bar; the Handle
    stands on the base line, so its y scale is the bar's height."""
    b = s.add("Bar", graph, transform=pose((BAR_X, BASE_Y, 0)), active=False,
              components=[box_collider((0.9, BAR_H, 0.6), center=(0, BAR_H / 2, 0))])
    handle = s.add("Handle", b, transform=pose(scale=(1, 0.5, 1)))
    s.add("Body", handle, transform=pose((0, BAR_H / 2, 0), scale=(0.84, BAR_H, 0.4)), components=mesh("Cube", BLUE))
    value = text3d(s, "ValueText", b, (0, BAR_H + 0.45, -0.4), "", CRIMSON, hidden=True)
    label = text3d(s, "MaxXValueText", b, (0.5, -0.42, -0.1), "")
    s.components(b).append({"type": NS + "Bar", "fields": {
        "Handle": ref(handle), "valueText": ref(value, "TextMesh"), "maxXValueText": ref(label, "TextMesh"),
        "colorEven": INK, "colorOdd": TEAL}})
    return b


def table(s, c):
    """The question over a two-column table: class intervals on the left, frequencies on the right, under
    their heads; four rows show at a time and the list scrolls."""
    panel = s.add("TablePanel", c, {"anchor": [1, 1], "pivot": [1, 1], "position": [-10, -80], "size": [440, 300]},
                  [image(WHITE)])
    question = s.add("QuestionText", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "position": [0, -6], "size": [-24, 88]},
                     [text("", 20, INK, "UpperLeft")])
    view = s.add("TableView", panel, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                      "position": [0, 6], "size": [-12, ROW * 5]},
                 [image("#E8EDF7"), {"type": "Mask", "fields": {"showMaskGraphic": True}}])
    content = s.add("TableContent", view, stretch())
    columns = []
    for side, (lo, hi) in (("X", (0, 0.5)), ("Y", (0.5, 1))):
        holder = s.add(side + "Column", content, {"anchorMin": [lo, 0], "anchorMax": [hi, 1], "pivot": [0.5, 1],
                                                  "size": [-4, 0]},
                       [{"type": "VerticalLayoutGroup", "fields": {"childControlWidth": True,
                                                                   "childControlHeight": False,
                                                                   "childForceExpandHeight": False}}])
        head = s.add(side + "Head", holder, {"anchor": [0.5, 1], "pivot": [0.5, 1], "size": [210, ROW]},
                     [text("", 20, INK)])
        columns.append((holder, head))
    line_rect = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -ROW], "size": [0, 2]}
    s.add("HeadRule", content, line_rect, [image(MUTED, raycast=False)])
    s.add("ColumnRule", content, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "size": [2, 0]},
          [image(MUTED, raycast=False)])
    s.components(view).append({"type": "ScrollRect", "fields": {"content": ref(content), "horizontal": False,
                                                                "vertical": True, "movementType": "Clamped"}})
    return question, content, columns


def push_button(s, name, graph, y, caption, colour, click):
    """A 3D push button in the strip left of the value axis, which the graph keeps on screen; its caption
    is a sibling in front of it, so the face's scale leaves the text alone."""
    b = s.add(name, graph, transform=pose((BUTTON_X, y, 0), scale=(BUTTON_W, 1.2, 0.4)),
              components=mesh("Cube", colour, collider=box_collider()) + [
                  {"type": NS + "Button3D", "fields": {"_HighLight": "#F2A93B", "_OnButtonClick": [click]}}])
    s.add(name + "Text", graph, transform=pose((BUTTON_X, y, -0.3)),
          components=[label3d(caption, TEXT * 1.1, WHITE, fontSize=64)])
    return b


def verdict(s, c, name, caption, colour):
    p = s.add(name, c, {"anchor": [0.5, 0.5], "position": [0, 0], "size": [420, 90]}, [image(colour)])
    s.add(name + "Text", p, stretch(), [text(caption, 36, WHITE)])
    return p


def end_panel(s, c, manager, nav, name, caption, colour):
    over = s.add(name, c, stretch(0, 0, 0, 70), [image("#1F2A44DD")])
    box = s.add(name + "Box", over, {"anchor": [0.5, 0.5], "position": [0, 0], "size": [480, 250]}, [image(WHITE)])
    s.add(name + "Text", box, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -24], "size": [440, 110]},
          [text(caption, 34, colour)])
    button(s, name + "Again", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-115, 25], "size": [200, 60]},
           "Play again", [call(manager, "GameReset", component=NS + "GraphManager")], colour=GREEN)
    button(s, name + "Menu", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [115, 25], "size": [200, 60]},
           "Menu", [call(nav, "loadlevels", MENU, component=NAV)], colour=INK)
    return over


def game():
    s = Scene(GAME, SCENES, keep_empty_components=True)
    flat_camera(s, 17)
    nav = navigation(s)
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    graph = s.add("Graph")
    normal = decoration(s, "NormalGraph", graph, broken=False)
    histogram = decoration(s, "HistogramGraph", graph, broken=True)
    template = bar_template(s, graph)
    x_axis = text3d(s, "XAxisText", graph, (0, BASE_Y - 1.2, 0), "", MUTED)
    x_min = text3d(s, "XMinValueText", graph, (AXIS_X, BASE_Y - 0.42, -0.1), "0")
    y_axis = text3d(s, "YAxisText", graph, (AXIS_X - 0.9, BASE_Y + BAR_H + 0.75, 0), "", MUTED,
                    anchor="MiddleLeft", alignment="Left")
    y_min = text3d(s, "YMinValueText", graph, (AXIS_X - 0.25, BASE_Y, -0.1), "0", anchor="MiddleRight",
                   alignment="Right")
    marks = [text3d(s, "YMark%d" % (i + 1), graph, (AXIS_X - 0.25, BASE_Y + BAR_H * (i + 1) / 10, -0.1), "",
                    anchor="MiddleRight", alignment="Right") for i in range(10)]
    manager = s.add("GraphManager")

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Bar graphs and histograms", MENU)
    question, content, ((x_holder, x_head), (y_holder, y_head)) = table(s, c)
    controls = s.add("Controls", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-10, 10], "size": [440, 120]},
                     [image(WHITE)])
    s.add("HowTo", controls, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -6],
                              "size": [-20, 60]},
          [text("Drag each bar up or down to the frequency of its class, then press Check.", 20, MUTED)])
    s.add("LivesLabel", controls, {"anchor": [0.5, 0], "pivot": [1, 0], "position": [0, 6], "size": [100, 50]},
          [text("Lives", 24, INK, "MiddleRight")])
    health = s.add("HealthText", controls, {"anchor": [0.5, 0], "pivot": [0, 0], "position": [14, 6],
                                            "size": [60, 50]}, [text("3", 30, CRIMSON, "MiddleLeft")])
    push_button(s, "CheckButton", graph, CHECK_Y, "Check", GREEN,
                call(manager, "CheckValueButtonClick", component=NS + "GraphManager"))
    push_button(s, "RestartButton", graph, CHECK_Y - 1.7, "Restart", MUTED,
                call(manager, "GameReset", component=NS + "GraphManager"))
    won = verdict(s, c, "PanelWon", "Right!", GREEN)
    lost = verdict(s, c, "PanelLoose", "Wrong!", CRIMSON)
    over = end_panel(s, c, manager, nav, "PanelGameOver", "Game over: no lives left", CRIMSON)
    win = end_panel(s, c, manager, nav, "PanelGameWon", "You won! Five graphs drawn right.", GREEN)

    s.components(graph).append({"type": NS + "Graph", "fields": {
        "NormalGraphObject": ref(normal), "HistorieanGraphObject": ref(histogram),
        "barTemplate": ref(template),
        "X_AxisText": ref(x_axis, "TextMesh"), "X_MinValueText": ref(x_min, "TextMesh"),
        "Y_AxisText": ref(y_axis, "TextMesh"), "Y_MinValueText": ref(y_min, "TextMesh"),
        "Y_AxisNoText": [ref(m, "TextMesh") for m in marks],
        "questionList": [{"questionText": q, "xAxisColumnName": x, "yAxisColumnName": y} for q, x, y in BANK],
        "xAxisHolder": ref(x_holder), "yAxisHolder": ref(y_holder), "contentPanel": ref(content),
        "xValueTemplate": ref(x_head, "Text"), "yValueTemplate": ref(y_head, "Text"),
        "questionText": ref(question, "Text")}})
    s.components(manager).append({"type": NS + "GraphManager", "fields": {
        "graph": ref(graph, NS + "Graph"), "PanelWon": ref(won), "PanelLoose": ref(lost),
        "PanelGameOver": ref(over), "PanelGameWon": ref(win), "HealthText": ref(health, "Text")}})
    s.write(GAME + ".json")


def manifest():
    scene_kit.write_manifest(HERE, "data_handling_8", (MENU, GAME, PIE))


def main():
    assert len(BANK) >= 4 and all(q and x and y for q, x, y in BANK)
    scene_kit.fresh_folder(SCENES)
    menu()
    game()
    import make_pie_chart  # noqa: E402
    make_pie_chart.write(SCENES)
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
