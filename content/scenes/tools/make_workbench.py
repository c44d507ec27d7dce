#!/usr/bin/env python3
"""Writes the construction workbench scenes of grades 6, 8 and 9 and their task banks.

Run from anywhere: python3 content/scenes/tools/make_workbench.py
Writes, beside the bare fixture scenes the workbench tests load (tests/construction/fixtures/,
the board without the way home):
- grade 6: the chapter menu PracticalGeometry (AR toggle, the task bank, the compass practice)
  and the bank's plain and AR versions as templates that the menu copies (resources/);
- grade 8: the board Constructions with its bank;
- grade 9: the chapter menu Constructions9 (report button) and the board Constructions9Tasks.
The compass practice scene and the grade 6 manifest come from the chapter's own make_compass.py.

The board: the workbench object at the origin (manager, the three creators, the pinch zoom), a
perspective camera at (0, 0, -10) looking along +z (a bank's board pulls it back until every task shows
clear of the bars), the marker templates, and a canvas with the UI
guard, a two-row tool bar along the top (one button per tool, then Undo), the tool labels near the
bottom and, in grades 6 and 8, the ruler reading. Grade 8 adds an info button and its panel. A
bank's board keeps the midpoint and bisector buttons in the two groups the bank unlocks.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from scene_kit import (CRIMSON as BAD, CRIMSON as SELECTED, GOLD as WARN, GREEN as GIVEN, GREEN as GOOD, INK,  # noqa: E402
                       INK as MARK, NAVY as LINE, ORANGE as ARC, Objects, ROYAL as BUTTON, SLATE as GUIDE,
                       Scene, WHITE, call, camera, canvas, fill, image, label3d, ref, text, unlit, write_json)

BAR = "#DDE3F0"
UNDO = "#B23A48"

# (label, creator, operation, hint) per tool, in tool-bar order.
TOOLS_68 = [
    ("Point", "PointCreator", "CreatePoint", "Point: drag the marker and lift to place it"),
    ("Cross", "PointCreator", "CreateIntersectionPoint", "Intersection: lift on a crossing"),
    ("Select", "PointCreator", "CreateSelPoint", "Select: lift on a point of your answer"),
    ("Midpoint", "PointCreator", "CreateMidPoint", "Midpoint: tap two points"),
    ("Segment", "LineCreator", "CreateLineSegment", "Segment: drag from start to end"),
    ("Ray", "LineCreator", "CreateRay", "Ray: drag from start through a point"),
    ("Line", "LineCreator", "CreateLine", "Line: drag through two points"),
    ("Bisector", "LineCreator", "CreateAngleBisector", "Angle bisector: tap arm, vertex, arm"),
    ("Circle", "CircleCreator", "CreateCircle", "Circle: drag centre to radius, then sweep arcs"),
    ("Copy", "CircleCreator", "CreateCopyCircle", "Copy circle: take a radius, move it, sweep arcs"),
    ("Ruler", "CircleCreator", "CreateRulerCircle", "Ruler circle: read the radius, move it, sweep arcs"),
]
TOOLS_9 = [t for t in TOOLS_68 if t[0] != "Ruler"]
# The task bank's `toolSet`: the midpoint tool, unlocked by the first task, and the angle bisector,
# unlocked by the second (each would otherwise answer its task in one step).
TOOL_GROUPS = [("MidpointTools", ["Midpoint"]), ("BisectorTools", ["Bisector"])]


def marker(scene, name, colour, size):
    return scene.add(name, active=False, transform={"scale": [size, size, size]},
                     components=[{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                                 {"type": "MeshRenderer", "fields": {"color": colour}}])


# What each grade's task bank draws and asks for, on its drawing plane: (least x, y), (most x, y),
# the plane's z. The bank's board keeps all of it in view and clear of the bars.
TASK_REGION = {
    6: ([-3.5, -2], [3.5, 5.8], 0),
    8: ([-5, -3], [5, 5.8], 0),
    9: ([-8, -4], [8, 5.2], -1),
}
# Canvas units the bars take: the tool bar along the top, the tool hints along the bottom, a margin
# at the sides.
BAR_ROOM = {"clearTop": 116, "clearBottom": 80, "clearSides": 16}


def board_view(grade, ui):
    low, high, z = TASK_REGION[grade]
    return {"type": "Construction.BoardView",
            "fields": dict(BAR_ROOM, showMin=low, showMax=high, planeZ=z, pad=0.4, canvas=ref(ui, "Canvas"))}


def board(grade, scene_name, folder, way_home, s=None, groups=False, with_camera=True, fit=False):
    """The board; with `groups` the tools that the task bank unlocks sit in the two `toolSet` groups
    (returned in s.tool_groups). `s` may be a template's object list; `with_camera` False leaves the
    camera to the scene that copies the template. With `fit` the view is fitted to the grade's tasks
    and the pan ranges about the centre."""
    ns = "Class%d.Construction" % grade
    tools = TOOLS_9 if grade == 9 else TOOLS_68
    if s is None:
        s = Scene(scene_name, folder)
    if with_camera:
        camera(s, sun=None)
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}]) if way_home else None

    t1 = marker(s, "PointTemplate", MARK, 0.22)
    t2 = marker(s, "GivenPointTemplate", GIVEN, 0.32)
    t3 = marker(s, "SelectedPointTemplate", SELECTED, 0.36)

    ui = s.add("ConstructionUI", rect={}, components=[canvas(5), {"type": ns + ".UIManager"}])
    s.add("ToolBar", parent=ui, rect={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                      "position": [0, -4], "size": [612, 100]},
          components=[image(BAR)])

    labels = []
    for label, _, _, hint in tools:
        labels.append(s.add(label + "Label", parent=ui,
                            rect={"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                  "position": [0, 24], "size": [680, 44]},
                            components=[dict(text(hint, 26, INK), enabled=False)]))

    bench = s.add("Workbench", transform={"position": [0, 0, 0]})
    creators = {
        "PointCreator": {"pointTemplate1": ref(t1), "pointTemplate2": ref(t2), "selPointTemplate": ref(t3)},
        "LineCreator": {"LineMat": unlit("Line", LINE)},
        "CircleCreator": {"CircleMaterial": unlit("Guide", GUIDE), "ArcMaterial": unlit("Arc", ARC)},
    }
    ruler = None
    if grade != 9:
        ruler = s.add("RulerText", parent=ui, rect={"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                                                   "position": [-24, 80], "size": [160, 60]},
                      components=[text("", 40, ARC)])
        creators["CircleCreator"]["RulerText"] = ref(ruler, "Text")

    comps = [{"type": ns + ".ConstructionToolsManager"}]
    for name in ("PointCreator", "LineCreator", "CircleCreator"):
        comps.append({"type": ns + "." + name, "fields": creators[name]})
    if fit:
        # Ranges about the fitted view, so a first pan does not jump the figure under the bar.
        comps.append({"type": ns + ".PinchZoom", "fields": {"BoundsX": [-6, 6], "BoundsY": [-6, 6]}})
        comps.append(board_view(grade, ui))
    else:
        comps.append({"type": ns + ".PinchZoom"})
    s.objects[bench - 1]["components"] = comps

    buttons = [(label, creator, op, i) for i, (label, creator, op, _) in enumerate(tools)]
    buttons.append(("Undo", "ConstructionToolsManager", "UndoSteps", None))
    s.tool_groups = []
    group_of = {}
    if groups:
        # Full-size groups, so the buttons inside keep the places they have without them.
        for name, members in TOOL_GROUPS:
            g = s.add(name, parent=ui, rect=fill())
            s.tool_groups.append(g)
            for m in members:
                group_of[m] = g
    for n, (label, creator, op, index) in enumerate(buttons):
        row, col = divmod(n, 6)
        calls = [call(bench, op, component=ns + "." + creator)]
        if index is not None:
            calls.append(call(ui, "SetText", arg=ref(labels[index], "Text"), component=ns + ".UIManager"))
        b = s.add(label + "Button", parent=group_of.get(label, ui),
                  rect={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                        "position": [-250 + col * 100, -8 - row * 48], "size": [96, 44]},
                  components=[image(UNDO if label == "Undo" else BUTTON),
                              {"type": "Button", "fields": {"onClick": calls}}])
        s.add("Text", parent=b, rect=fill(),
              components=[text(label, 20, "#FFFFFF")])
    s.objects[ui - 1]["components"][1]["fields"] = {"TextArray": [ref(o, "Text") for o in labels]}

    if grade == 8:
        panel = s.add("InfoPanel", parent=ui, active=False,
                      rect={"anchor": [0.5, 0.5], "size": [560, 220]}, components=[image("#FFFFFF")])
        info = s.add("InfoText", parent=panel, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -40]},
                     components=[text("", 24, INK)])
        # Below and left of every task's figure, named, so it reads as a button and not a point.
        s.add("InfoButton", transform={"position": [-4.6, -5.4, 0], "scale": [0.5, 0.5, 0.5]},
              components=[{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                          {"type": "MeshRenderer", "fields": {"color": BUTTON}},
                          {"type": "SphereCollider"},
                          {"type": "Class8.ConstructionLearn",
                           "fields": {"Panel": ref(panel), "InfoText": ref(info, "Text"),
                                      "text": "Use the compass and the ruler to construct the figure "
                                              "step by step. Undo takes back the last step."}}])
        s.add("InfoLabel", transform={"position": [-4.2, -5.4, 0]},
              components=[label3d("Info", 0.6, INK, anchor="MiddleLeft", alignment="Left")])

    if way_home:
        b = s.add("HomeButton", parent=ui, rect={"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                 "position": [8, -8], "size": [44, 44]},
                  components=[image(INK), {"type": "Button", "fields": {"onClick": [
                      call(nav, "LoadClass", arg="MainHomeMenu", component="Main_LoadScene")]}}])
        s.add("Text", parent=b, rect=fill(),
              components=[text("<", 28, "#FFFFFF")])
    s.ui = ui
    s.nav = nav
    return s


SHADE = "#1F2A44CC"

# grade: (bank type, poster, navigator, gameId, chapter name)
BANKS = {
    6: ("Class6.Construction6.QuestionBank", "Class6.Analytics", "Class6.loadscene", "60401", "Practical Geometry"),
    8: ("Class8.Construction8.QuestionBank", "Class8.Analytics", "Class8.loadscene", "80401", "Constructions"),
    9: ("Class9.Construction.QuestionBank", "Class9.Analytics", "Class9.loadscene", "90403", "Constructions"),
}


def corner(s, parent, name, anchor, position, size, colour, label, calls, font=22):
    b = s.add(name, parent=parent, rect={"anchorMin": anchor, "anchorMax": anchor, "pivot": anchor,
                                         "position": position, "size": size},
              components=[image(colour), {"type": "Button", "fields": {"onClick": calls}}])
    s.add("Text", parent=b, rect=fill(),
          components=[text(label, font, WHITE)])
    return b


def card(s, parent, name, message, colour, cover=False, height=120, y=0):
    """A hidden message card; with `cover` it sits on a shade over the whole screen, so nothing
    under it takes a touch while it shows."""
    if cover:
        holder = s.add(name, parent=parent, active=False, rect={"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                               "size": [0, 0]}, components=[image(SHADE)])
        box = s.add(name + "Card", parent=holder, rect={"anchor": [0.5, 0.5], "size": [560, height]},
                    components=[image(WHITE)])
    else:
        holder = box = s.add(name, parent=parent, active=False,
                             rect={"anchor": [0.5, 0.5], "position": [0, y], "size": [560, height]},
                             components=[image(WHITE)])
    s.add(name + "Bar", parent=box, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "size": [0, 10]}, components=[image(colour, raycast=False)])
    s.add(name + "Text", parent=box, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -20]},
          components=[text(message, 30, INK)])
    return holder, box


def bank_ui(s, grade, is_in_ar, home_scene):
    """The task bank on a board made with groups: question panel, countdown, check button, the
    feedback panels, the tutorial and the bank itself. Every panel starts hidden."""
    bank_type, poster, navigator, game_id, chapter = BANKS[grade]
    ui = s.ui
    layer = s.add("TaskUI", rect={}, components=[canvas(6)])
    bank = s.add("QuestionBank")
    s.add("ResultPoster", components=[{"type": poster, "fields": {"gameId": game_id, "chapterName": chapter}}])
    nav = s.add("Navigator", components=[{"type": navigator}])

    timer = s.add("TimerText", parent=layer, rect={"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                                   "position": [-12, -112], "size": [120, 44]},
                  components=[image(INK), ])
    timer_text = s.add("Time", parent=timer, rect=fill(),
                       components=[text("", 26, WHITE)])
    # Under every panel, so a panel that shows covers them.
    corner(s, layer, "QuestionButton", [0, 1], [8, -112], [96, 44], INK, "Task",
           [call(bank, "ShowQuestionPanel", component=bank_type)])
    help_button = corner(s, layer, "HelpButton", [0, 1], [112, -112], [96, 44], INK, "Help", [])
    corner(s, layer, "CheckButton", [1, 0], [-16, 96], [150, 60], GIVEN, "Check",
           [call(bank, "CheckAnswerButtonClick", component=bank_type)], font=26)

    # A shade over the whole screen: while the task is read, nothing under it (the check button
    # above all) takes a touch.
    question = s.add("QuestionPanel", parent=layer, active=False,
                     rect=fill(), components=[image(SHADE)])
    question_card = s.add("QuestionCard", parent=question, rect={"anchor": [0.5, 0.5], "size": [620, 300]},
                          components=[image(WHITE)])
    s.add("QuestionBar", parent=question_card, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "size": [0, 10]}, components=[image(BUTTON, raycast=False)])
    holder = s.add("QuestionText", parent=question_card, rect={"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                          "position": [0, 30], "size": [-48, -100]},
                   components=[text("", 28, INK)])

    tutorial = s.add("TutorialPanel", parent=layer, active=False,
                     rect={"anchor": [0.5, 0.5], "size": [620, 300]}, components=[image(WHITE)])
    s.add("TutorialText", parent=tutorial, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 30],
                                                 "size": [-48, -100]},
          components=[text("Draw with the tools, then pick Select and tap the points of your answer. "
                           "Press Check. The clock waits while this help is open.", 26, INK)])
    corner(s, tutorial, "TutorialCloseButton", [0.5, 0], [0, 16], [160, 48], BUTTON, "Close",
           [call(tutorial, "SetActive", arg=False)])

    less, _ = card(s, layer, "LessPanel", "Select more points for your answer.", WARN, y=-150, height=90)
    more, _ = card(s, layer, "MorePanel", "Too many points are selected.", WARN, y=-150, height=90)
    again, _ = card(s, layer, "CheckAgainPanel", "Not yet. Check your construction again.", BAD, y=-150,
                    height=90)
    well, _ = card(s, layer, "WellDonePanel", "Well done! The next task follows.", GOOD, cover=True)
    won, won_box = card(s, layer, "YouWonPanel", "You won! Every task is solved.", GOOD, cover=True, height=200)
    # The bank goes on after a loss: a small card in the corner under the clock, clear of the board.
    lost = lost_box = s.add("YouLoosePanel", parent=layer, active=False,
                            rect={"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                  "position": [-12, -164], "size": [300, 128]}, components=[image(WHITE)])
    s.add("YouLoosePanelBar", parent=lost, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                 "size": [0, 8]}, components=[image(BAD, raycast=False)])
    s.add("YouLoosePanelText", parent=lost, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                  "position": [0, -12], "size": [-24, 50]},
          components=[text("Time is up. You lost this game.", 20, INK)])

    for box, button in ((won_box, "WonMenuButton"), (lost_box, "LostMenuButton")):
        corner(s, box, button, [0.5, 0], [0, 12], [160, 44], INK, "Menu",
               [call(nav, "loadlevels", arg=home_scene, component=navigator)])

    corner(s, question_card, "QuestionCloseButton", [0.5, 0], [0, 16], [160, 48], BUTTON, "Start",
           [call(bank, "ShowQuestionPanel", component=bank_type)])
    s.objects[help_button - 1]["components"][1]["fields"]["onClick"] = [call(tutorial, "SetActive", arg=True)]

    fields = {"WellDonePanel": ref(well), "CheckAgainPanel": ref(again), "YouWonPanel": ref(won),
              "YouLoosePanel": ref(lost), "timerText": ref(timer_text, "Text"), "isInAr": is_in_ar,
              "TutorialPanel": ref(tutorial), "panelDisplayTime": 2, "LessPanel": ref(less),
              "MorePanel": ref(more), "QuestionPanel": ref(question), "questionHolder": ref(holder, "Text"),
              "toolSet": [ref(g) for g in s.tool_groups], "errorMargin": 0.1}
    s.objects[bank - 1]["components"] = [{"type": bank_type, "fields": fields}]
    return bank, nav, layer


def board_scene(grade, name, folder, home_scene):
    s = board(grade, name, folder, True, groups=True, fit=True)
    bank_ui(s, grade, False, home_scene)
    return s


def chapter_menu(grade, name, folder, buttons, extra=None):
    """A chapter menu: a title, one button per (caption, calls maker) and the way home."""
    s = Scene(name, folder)
    camera(s, sun=None)
    menu = s.add("ChapterMenu", rect={}, components=[canvas(2)])
    s.add("Title", parent=menu, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -40],
                                      "size": [640, 70]}, components=[text(BANKS[grade][4], 44, INK)])
    s.menu = menu
    if extra:
        extra(s)
    for i, (caption, calls) in enumerate(buttons):
        b = s.add(caption.replace(" ", "") + "Button", parent=menu,
                  rect={"anchor": [0.5, 0.5], "position": [0, 90 - i * 100], "size": [420, 80]},
                  components=[image(BUTTON), {"type": "Button", "fields": {"onClick": calls(s)}}])
        s.add("Text", parent=b, rect=fill(),
              components=[text(caption, 30, WHITE)])
    return s


def grade9_menu(folder):
    def shell(s):
        s.poster = s.add("ResultPoster", components=[{"type": "Class9.Analytics",
                                                     "fields": {"gameId": "90403", "chapterName": "Constructions"}}])
        s.nav = s.add("Navigator", components=[{"type": "Class9.loadscene"}])
        s.add("ChapterMenuPrefs", components=[{"type": "Class9.GetAnalytics",
                                              "fields": {"chapterName": "Constructions", "chapter": "Constructions"}}])
        s.home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])

    s = chapter_menu(9, "Constructions9", folder, [
        ("Construction Tasks", lambda s: [call(s.nav, "loadlevels", arg="Constructions9Tasks",
                                               component="Class9.loadscene")]),
        ("Progress Report", lambda s: [call(s.nav, "loadPieChart", arg="ProgressReport",
                                            component="Class9.loadscene")]),
        ("Home", lambda s: [call(s.home, "LoadClass", arg="MainHomeMenu", component="Main_LoadScene")]),
    ], extra=shell)
    return s


def grade6_bank_template(resources, name, is_in_ar):
    """The grade 6 task bank as a template that the chapter menu copies; the AR one adds an image
    target and an AR camera."""
    s = Objects()
    root = s.add(name)
    # In AR the device places the view.
    board(6, name, resources, False, s=s, groups=True, with_camera=False, fit=not is_in_ar)
    _, nav, layer = bank_ui(s, 6, is_in_ar, "PracticalGeometry")
    corner(s, layer, "BackButton", [0, 1], [8, -8], [44, 44], INK, "<",
           [call(nav, "loadlevels", arg="PracticalGeometry", component="Class6.loadscene")], font=28)
    if is_in_ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
        s.add("ImageTarget", transform={"position": [0, 0, 1]}, components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": "practical_geometry"}},
            {"type": "DefaultTrackableEventHandler"}])
    # The copy's parts hang under its root; the poster is the menu scene's, one per scene load.
    keep = [o for o in s.objects if o["name"] != "ResultPoster"]
    for o in keep:
        if o["id"] != root and "parent" not in o:
            o["parent"] = root
    write_json(os.path.join(resources, name + ".json"), {"objects": keep})


def grade6_menu(folder):
    def shell(s):
        s.add("ResultPoster", components=[{"type": "Class6.Analytics",
                                          "fields": {"gameId": "60401", "chapterName": "Practical Geometry"}}])
        s.nav = s.add("Navigator", components=[{"type": "Class6.loadscene"}])
        s.home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
        toggle = s.add("ArToggle", parent=s.menu, rect={"anchor": [0.5, 0.5], "position": [0, 190],
                                                        "size": [420, 56]},
                       components=[image(BAR)])
        check = s.add("ArCheck", parent=toggle, rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                      "position": [34, 0], "size": [36, 36]},
                      components=[image(BUTTON, raycast=False)])
        s.add("ArLabel", parent=toggle, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [30, 0],
                                              "size": [-60, 0]}, components=[text("Play in AR", 26, INK)])
        s.loader = s.add("gameManager", components=[])
        s.objects[toggle - 1]["components"].append(
            {"type": "Toggle", "fields": {"isOn": False, "graphic": ref(check, "Image"),
                                          "targetGraphic": ref(toggle, "Image"),
                                          "onValueChanged": [call(s.loader, "onClickToogle",
                                                                  component="LoaderScript")]}})
        s.objects[s.loader - 1]["components"] = [{"type": "LoaderScript", "fields": {
            "Menuscene": ref(s.menu), "ArScene": {"resource": "PracticalGeometryBankAr"},
            "normalScene": {"resource": "PracticalGeometryBankPlain"}, "toogle": ref(toggle, "Toggle")}}]

    return chapter_menu(6, "PracticalGeometry", folder, [
        ("Construction Tasks", lambda s: [call(s.loader, "mainGameScene", component="LoaderScript")]),
        ("Compass Practice", lambda s: [call(s.nav, "loadlevels", arg="CompassPractice",
                                             component="Class6.loadscene")]),
        ("Home", lambda s: [call(s.home, "LoadClass", arg="MainHomeMenu", component="Main_LoadScene")]),
    ], extra=shell)


CHAPTERS = [
    (6, "PracticalGeometry", os.path.join("class6", "practical_geometry")),
    (8, "Constructions", os.path.join("class8", "constructions")),
    (9, "Constructions9", os.path.join("class9", "constructions_9")),
]


def main():
    chapters = os.path.join(ROOT, "content", "chapters")
    fixtures = os.path.join(ROOT, "tests", "construction", "fixtures")
    os.makedirs(fixtures, exist_ok=True)
    for grade, _, folder in CHAPTERS:
        os.makedirs(os.path.join(chapters, folder, "scenes"), exist_ok=True)
        board(grade, "Workbench%d" % grade, fixtures, False).write("workbench_%d.json" % grade)

    g6 = os.path.join(chapters, "class6", "practical_geometry")
    os.makedirs(os.path.join(g6, "resources"), exist_ok=True)
    grade6_menu(os.path.join(g6, "scenes")).write("PracticalGeometry.json")
    grade6_bank_template(os.path.join(g6, "resources"), "PracticalGeometryBankPlain", False)
    grade6_bank_template(os.path.join(g6, "resources"), "PracticalGeometryBankAr", True)

    g8 = os.path.join(chapters, "class8", "constructions", "scenes")
    board_scene(8, "Constructions", g8, "MainHomeMenu").write("Constructions.json")

    g9 = os.path.join(chapters, "class9", "constructions_9", "scenes")
    grade9_menu(g9).write("Constructions9.json")
    board_scene(9, "Constructions9Tasks", g9, "Constructions9").write("Constructions9Tasks.json")
    print("wrote the construction chapters and the workbench fixtures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
