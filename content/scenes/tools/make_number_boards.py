#!/usr/bin/env python3
"""Writes the fraction and decimal chapters: grade 6 Fractions (the board, AR and plain, under the
chapter's switcher), grade 6 Decimals (menu, learn, plain and AR game) and grade 7 Fractions and
Decimals (menu, the grade 7 board, comparing fractions).

Run from anywhere: python3 content/scenes/tools/make_number_boards.py
Digits are flat seven-segment meshes made here. The boards' digit templates are mirrored, since the
board turns every printed digit 180 degrees about y. Scenes open in file-name order, so each
chapter's menu (the shortest name) comes first.
"""

import functools
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CHAPTERS = os.path.normpath(os.path.join(HERE, "..", "..", "chapters"))
import scene_kit
from scene_kit import digit_mesh  # noqa: E402
from scene_kit import (AMBER, AMBER as CELL_MARKED, CRIMSON as RED, GREEN, INK, MUTED, Objects, PAPER,  # noqa: E402
                       ROYAL as ACCENT, Scene, WHITE as TILE, box_collider, call, camera, camera_fit, canvas,
                       fill, image, mesh, pose, ref, stretch, unlit, write_json)

CELL = "#DCE4F2"
CELL_HOVER = "#A9C1EE"
TILE_MARKED = "#9BE3C6"



# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, size=26)
# The boards' header bars, their titles clear of the buttons at both ends.
header = functools.partial(scene_kit.header_bar, height=76, size=26,
                           title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-340, 0]})


# This generator's label: the kit's, with its own defaults.
label = functools.partial(scene_kit.label, size=26)


def top_left(x, y, w, h):
    return {"anchor": [0, 1], "pivot": [0, 1], "position": [x, y], "size": [w, h]}


def top_right(x, y, w, h):
    return {"anchor": [1, 1], "pivot": [1, 1], "position": [x, y], "size": [w, h]}


def bottom(x, y, w, h, side=0.5):
    return {"anchor": [side, 0], "pivot": [side, 0], "position": [x, y], "size": [w, h]}


def centre(x, y, w, h):
    return {"anchor": [0.5, 0.5], "position": [x, y], "size": [w, h]}


def end_panel(s, parent, name, message, calls, button_name="RestartButton", caption="Restart", active=False):
    panel = s.add(name, parent=parent, active=active, rect=centre(0, 0, 560, 260),
                  components=[image("#FFFFFF")])
    label(s, panel, "Message", message, {"anchorMin": [0, 0.45], "anchorMax": [1, 1], "size": [-40, 0]}, size=40,
          colour=INK)
    button(s, button_name, panel, bottom(0, 30, 240, 70), caption, calls)
    return panel


def digit_objects(s, parent, prefix, mirrored, colour, scale=1.0, active=False, tag=None):
    out = []
    for d in range(10):
        out.append(s.add("%s%d" % (prefix, d), parent=parent, active=active, tag=tag,
                         transform=pose(scale=(scale, scale, scale)),
                         components=[{"type": "MeshFilter", "fields": {"mesh": digit_mesh(d, mirrored=mirrored)}},
                                     {"type": "MeshRenderer", "fields": {"material": unlit("Digit", colour)}}]))
    return out


# ---- grade 6 Fractions: the board under the switcher ----

G6_CELL = 1.25
G6_STEP = 1.35


def board6(ar):
    """The board template; in AR the board stands on the image target and waits for it."""
    name = "FractionBoardAR" if ar else "FractionBoard"
    o = Objects()
    root = o.add(name, transform=pose())
    digits_parent = o.add("Digits", parent=root, active=False)
    digits = digit_objects(o, digits_parent, "Digit", True, INK, 0.9, active=True)
    stage = root
    if ar:
        stage = o.add("ImageTarget", parent=root, components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": "fractions"}},
            {"type": "DefaultTrackableEventHandler"}])
    holder = o.add("NumberHolder", parent=stage)
    o.add("FractionBar", parent=stage, transform=pose((-7.2, 0, 0), scale=(1.9, 0.12, 0.05)),
          components=mesh("Cube", material=unlit("Flat", INK)))
    board = o.add("Board", parent=stage)
    cells = []
    for row in range(4):
        for col in range(5):
            x = -3.0 + col * G6_STEP
            y = 2.025 - row * G6_STEP
            cells.append(o.add("Cell%d" % (row * 5 + col + 1), parent=board, transform=pose((x, y, 0), scale=(
                G6_CELL, G6_CELL, 0.2)), components=mesh("Cube", material=unlit("Cell", CELL), collider=box_collider()) + [
                {"type": "Class6.GridCell", "fields": {"NormalColor": CELL, "HighLightColor": CELL_HOVER,
                                                       "SelectedColor": CELL_MARKED}}]))

    if ar:
        # Hidden until the target is found, as a printed page shows nothing by itself.
        for obj in o.objects:
            if obj["id"] in cells or obj["name"] == "FractionBar":
                for c in obj["components"]:
                    if c["type"] in ("MeshRenderer", "BoxCollider"):
                        c["enabled"] = False
    ui = o.add("BoardCanvas", parent=root, rect={}, components=[canvas(1)])
    label(o, ui, "HealthLabel", "Health", top_left(20, -90, 120, 44), size=26, colour=MUTED, align="MiddleLeft")
    health = label(o, ui, "HealthTxt", "3", top_left(120, -90, 80, 44), size=30, colour=RED, align="MiddleLeft")
    label(o, ui, "ScoreLabel", "Score", top_right(-100, -90, 120, 44), size=26, colour=MUTED, align="MiddleRight")
    score = label(o, ui, "ScoreTxt", "0", top_right(-20, -90, 70, 44), size=30, colour=GREEN, align="MiddleRight")
    label(o, ui, "Hint", "Mark the part of the board that the fraction shows", bottom(0, 110, 680, 40), size=24,
          colour=MUTED)
    button(o, "CheckButton", ui, bottom(0, 30, 240, 70), "Check",
           [call(board, "CheckCondition", component="Class6.BoardManager")], colour=GREEN)
    lost = end_panel(o, ui, "PanelLost", "Out of health! Try again.",
                     [call(board, "RestartGame", component="Class6.BoardManager")])
    tut = o.add("TutorialPanel", parent=ui, rect=centre(0, -10, 640, 330), components=[image("#FFFFFF")])
    label(o, tut, "TutorialTitle", "How to play",
          {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20],
            "size": [600, 50]}, size=34,
          colour=INK)
    label(o, tut, "TutorialText",
          "The board has 20 cells. Tap the cells that make up the fraction on the left, "
"then press Check. Ten right answers win; three wrong ones end the game.",
          {"anchor": [0.5, 0.5], "position": [0, 10], "size": [580, 150]}, size=24, colour=MUTED)
    button(o, "TutorialClose", tut, bottom(0, 24, 220, 64), "Start",
           [call(board, "TutFlagSwitch", False, component="Class6.BoardManager"), call(tut, "SetActive", False)])
    o.objects[board - 1]["components"] = [{"type": "Class6.BoardManager", "fields": {
        "Numbers": [ref(d) for d in digits], "Selected": unlit("Selected", ACCENT),
        "Deselected": unlit("Deselected", INK), "PanelLost": ref(lost), "NumberHolder": ref(holder),
        "initealHealth": 3, "HealthTxt": ref(health, "Text"), "ScoreTxt": ref(score, "Text"),
        "ArrayCell": [ref(c, "Class6.GridCell") for c in cells], "isAR": ar}}]
    return o


def fractions6():
    folder = os.path.join(CHAPTERS, "class6", "fractions")
    scenes = os.path.join(folder, "scenes")
    resources = os.path.join(folder, "resources")
    os.makedirs(scenes, exist_ok=True)
    os.makedirs(resources, exist_ok=True)
    for ar in (False, True):
        o = board6(ar)
        write_json(os.path.join(resources, o.objects[0]["name"] + ".json"), {"objects": o.objects})

    s = Scene("Fractions", scenes)
    camera(s, (-2.6, 0.2, -10), orthographic=True, size=4.6, fit=camera_fit(6, ortho_dist=6.0))
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class6.Analytics",
                                    "fields": {"gameId": "60417", "chapterName": "Fractions"}}])
    s.add("Navigator", components=[{"type": "Class6.loadscene"}])
    manager = s.add("gameManager")
    menu = s.add("FractionsMenu", rect={}, components=[canvas(0)])
    s.add("Backdrop", parent=menu, rect=fill(),
          components=[image(PAPER, raycast=False)])
    label(s, menu, "MenuTitle", "Fractions", centre(0, 170, 640, 80), size=52, colour=INK)
    label(s, menu, "MenuNote", "Mark the share of a board of 20 cells that a fraction names.", centre(0, 100, 640, 60),
          size=24, colour=MUTED)
    play = button(s, "PlayButton", menu, centre(0, 0, 300, 80), "Play",
                  [call(manager, "mainGameScene", component="LoaderScript")], colour=GREEN, size=30)
    toggle = s.add("ArToggle", parent=menu, rect=centre(-70, -100, 56, 56), components=[image("#FFFFFF")])
    check = s.add("ArCheck", parent=toggle, rect=centre(0, 0, 36, 36), components=[image(ACCENT, raycast=False)])
    s.objects[toggle - 1]["components"].append({"type": "Toggle", "fields": {
        "isOn": False, "graphic": ref(check, "Image"), "targetGraphic": ref(toggle, "Image"),
        "onValueChanged": [call(manager, "onClickToogle", component="LoaderScript")]}})
    label(s, menu, "ArLabel", "AR mode", centre(50, -100, 160, 56), size=28, colour=INK, align="MiddleLeft")
    s.objects[manager - 1]["components"] = [{"type": "LoaderScript", "fields": {
        "Menuscene": ref(menu), "ArScene": {"resource": "FractionBoardAR"},
        "normalScene": {"resource": "FractionBoard"}, "toogle": ref(toggle, "Toggle")}}]
    bar = s.add("ChapterBar", rect={}, components=[canvas(5)])
    header(s, bar, "Class 6 - Fractions")
    button(s, "HomeButton", bar, top_left(10, -10, 150, 56), "Subjects",
           [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour="#3A4A6B", size=24)
    # Back to the menu only from the board. Entering the menu object through the switcher makes it
    # current again, so the next Play hides it.
    back = button(s, "MenuButton", bar, top_right(-10, -10, 130, 56), "Menu",
                  [call(manager, "startScenes", ref(menu), component="LoaderScript")], colour="#3A4A6B", size=24)
    s.objects[back - 1]["active"] = False
    s.components(back)[1]["fields"]["onClick"].append(call(back, "SetActive", False))
    s.components(play)[1]["fields"]["onClick"].append(call(back, "SetActive", True))
    s.write("Fractions.json")


# ---- grade 6 Decimals ----

def tile_object(o, name, size, material, tapped):
    """An unscaled tile root (tagged "Cube" and with the collider when it is tapped) over its face."""
    root = o.add(name, tag="Cube" if tapped else None, active=False,
                 components=[box_collider((size[0], size[1], 1.0))] if tapped else None)
    face = o.add("Face", parent=root, transform=pose(scale=(size[0], size[1], 1.0)),
                 components=mesh("Cube", material=material))
    return root, face


def tile_slots(o, parent, colour, dot=False):
    """Digit slots in front of a tile: numerator over denominator (or n.d beside each other)."""
    slots = {}
    blank = digit_mesh(8)
    if dot:
        places = {"numMesh": (-0.3, 0), "denMesh": (0.3, 0)}
        o.add("Point", parent=parent, transform=pose((0, -0.21, -0.6), scale=(0.08, 0.08, 0.02)),
              components=mesh("Cube", material=unlit("Flat", colour)))
        scale = 0.5
    else:
        places = {"numMesh": (0, 0.25), "numMesh1": (-0.17, 0.25), "numMesh2": (0.17, 0.25),
                  "denMesh": (0, -0.25), "denMesh1": (-0.17, -0.25), "denMesh2": (0.17, -0.25)}
        o.add("Bar", parent=parent, transform=pose((0, 0, -0.6), scale=(0.62, 0.035, 0.02)),
              components=mesh("Cube", material=unlit("Flat", colour)))
        scale = 0.28
    for slot, (x, y) in places.items():
        slots[slot] = o.add(slot, parent=parent, transform=pose((x, y, -0.6), scale=(scale, scale, scale)),
                            components=[{"type": "MeshFilter", "fields": {"mesh": blank}},
                                        {"type": "MeshRenderer", "fields": {"material": unlit("Digit", colour)}}])
    return {k: ref(v, "MeshFilter") for k, v in slots.items()}


def decimals_game(ar):
    name = "DecimalsGameAR" if ar else "DecimalsGame"
    scenes = os.path.join(CHAPTERS, "class6", "decimals", "scenes")
    s = Scene(name, scenes)
    camera(s, (0.0, 0.2, -10), orthographic=True, size=4.4, fit=camera_fit(6, ortho_dist=5.0))
    nav = s.add("Navigation", components=[{"type": "Class6.loadscene"}])
    s.add("Analytics", components=[{"type": "Class6.Analytics",
                                    "fields": {"gameId": "60418", "chapterName": "Decimals"}}])
    normal = unlit("Tile", TILE)
    tile, face = tile_object(s, "Tile", (1.4, 1.05), normal, True)
    slots = tile_slots(s, tile, INK)
    s.objects[tile - 1]["components"] += [{"type": "Class6.FractionClass", "fields": slots},
                                          {"type": "Class6.Propert",
                                           "fields": dict(slots, mesh=ref(face, "MeshRenderer"))}]
    stage = None
    if ar:
        stage = s.add("ImageTarget", components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": "decimals"}},
            {"type": "DefaultTrackableEventHandler"}])
    manager = s.add("TileBoard", parent=stage)
    parent = s.add("positionsParent", parent=manager, transform=pose((0, -0.25, 0)))
    rows = {}
    for r, row_name in enumerate(("FirstRow", "SecondRow", "ThirdRow")):
        rows[row_name] = [ref(s.add("%s%d" % (row_name, c + 1), parent=parent,
                                    transform=pose((-3.2 + 3.2 * c, 2.3 - 2.3 * r, 0)))) for c in range(3)]
    ui = s.add("GameCanvas", rect={}, components=[canvas(1)])
    header(s, ui, "Decimals" + (" in AR" if ar else ""))
    button(s, "MenuButton", ui, top_left(10, -10, 130, 56), "Menu",
           [call(nav, "loadlevels", "Decimals", component="Class6.loadscene")], colour="#3A4A6B", size=24)
    question = label(s, ui, "Question", "", top_left(0, -84, 0, 50), size=30, colour=INK)
    s.objects[question - 1]["rect"] = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                       "position": [0, -84], "size": [-40, 50]}
    label(s, ui, "HealthLabel", "Health", top_right(-90, -140, 120, 40), size=24, colour=MUTED, align="MiddleRight")
    health = label(s, ui, "HealthText", "", top_right(-20, -140, 60, 40), size=28, colour=RED, align="MiddleRight")
    button(s, "CheckButton", ui, bottom(-140, 24, 240, 66), "Check",
           [call(manager, "check", component="Class6.DecimalScript")], colour=GREEN)
    button(s, "RestartButton", ui, bottom(140, 24, 240, 66), "Restart",
           [call(manager, "RestartGame", component="Class6.DecimalScript")])
    message = s.add("MessageText", parent=ui, active=False, rect=bottom(0, 110, 520, 56),
                    components=[image(RED, raycast=False)])
    label(s, message, "Text", "Not quite: look at every tile again", stretch(), size=24, colour="#FFFFFF")
    # Dark, so it stands out over the white tiles.
    area = s.add("ResultArea", parent=ui, active=False, rect=centre(0, 0, 520, 240), components=[image(INK)])
    result = label(s, area, "ResultText", "", {"anchorMin": [0, 0.4], "anchorMax": [1, 1], "size": [0, 0]}, size=42,
                   colour="#FFFFFF")
    button(s, "PlayAgainButton", area, bottom(0, 24, 240, 64), "Play again",
           [call(manager, "RestartGame", component="Class6.DecimalScript")])
    s.objects[manager - 1]["components"] = [{"type": "Class6.DecimalScript", "fields": {
        "Tile": ref(tile), "messageText": ref(message), "selectedMaterial": unlit("Marked", TILE_MARKED),
        "normalMaterial": normal, "question": ref(question, "Text"), "resultText": ref(result, "Text"),
        "healthText": ref(health, "Text"), "numbersMesh": [digit_mesh(d) for d in range(10)],
        "positionsParent": ref(parent), "FirstRow": rows["FirstRow"], "SecondRow": rows["SecondRow"],
        "ThirdRow": rows["ThirdRow"], "_FlagAR": ar}}]
    s.write(name + ".json")


def decimals_learn():
    scenes = os.path.join(CHAPTERS, "class6", "decimals", "scenes")
    s = Scene("DecimalsLearn", scenes)
    camera(s, (0.0, 0.0, -10), orthographic=True, size=4.4, fit=camera_fit(6, ortho_dist=5.0))
    nav = s.add("Navigation", components=[{"type": "Class6.loadscene"}])
    normal = unlit("Tile", TILE)
    tile, face = tile_object(s, "OptionTile", (1.6, 1.1), normal, True)
    slots = tile_slots(s, tile, INK, dot=True)
    s.objects[tile - 1]["components"].append({"type": "Class6.Propert",
                                              "fields": dict(slots, mesh=ref(face, "MeshRenderer"))})
    answer, _ = tile_object(s, "AnswerFraction", (1.5, 1.3), unlit("Answer", "#EEF2FA"), False)
    s.objects[answer - 1]["components"] = [{"type": "Class6.FractionClass",
                                            "fields": tile_slots(s, answer, ACCENT)}]
    panel = s.add("LearnPanel")
    options = [ref(s.add("Option%d" % (i + 1), parent=panel, transform=pose((-3.6 + 3.6 * i, 1.7, 0))))
               for i in range(3)]
    answers = [ref(s.add("Answer%d" % (i + 1), parent=panel, transform=pose((-1.8 + 3.6 * i, -2.2, 0))))
               for i in range(2)]
    marks = []
    result = s.add("Result", parent=panel, active=False)
    for i, (colour, x) in enumerate(((GREEN, -3.0), (RED, 0.6))):
        marks.append(ref(s.add("Mark%d" % (i + 1), parent=result, active=False,
                               transform=pose((x, -2.2, 0), (0, 0, 45), (0.35, 0.35, 0.1)),
                               components=mesh("Cube", material=unlit("Flat", colour)))))
    ui = s.add("LearnCanvas", rect={}, components=[canvas(1)])
    header(s, ui, "Decimals: learn")
    button(s, "MenuButton", ui, top_left(10, -10, 130, 56), "Menu",
           [call(nav, "loadlevels", "Decimals", component="Class6.loadscene")], colour="#3A4A6B", size=24)
    button(s, "RestartButton", ui, top_right(-10, -10, 170, 56), "New tiles",
           [call(panel, "restart", component="Class6.DecimalLearn")], colour="#3A4A6B", size=24)
    message = label(s, ui, "Message", "Tap a decimal to turn it into a fraction", top_left(0, -90, 0, 44), size=26,
                    colour=MUTED)
    s.objects[message - 1]["rect"] = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                      "position": [0, -90], "size": [-40, 44]}
    box_ui = s.add("Description", parent=ui, active=False,
                   rect={"anchor": [0.5, 0.5], "position": [0, 10], "size": [660, 110]},
                   components=[image("#FFFFFF", raycast=False)])
    desc = label(s, box_ui, "DescriptionText", "", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-30, -10]},
                 size=24, colour=INK)
    s.objects[panel - 1]["components"] = [{"type": "Class6.DecimalLearn", "fields": {
        "Tile": ref(tile), "fraction": ref(answer), "selectedMaterial": unlit("Marked", TILE_MARKED),
        "normalMaterial": normal, "result": ref(result), "rightWrong": marks, "message": ref(message),
        "descriptionText": ref(desc, "Text"), "numbersMesh": [digit_mesh(d) for d in range(10)],
        "AnswerPositions": answers, "OptionPositions": options}}]
    s.write("DecimalsLearn.json")


def decimals_menu():
    scenes = os.path.join(CHAPTERS, "class6", "decimals", "scenes")
    s = Scene("Decimals", scenes)
    camera(s, (0.0, 0.0, -10), orthographic=True, size=5.0, fit=camera_fit(6, ortho_dist=5.0))
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    nav = s.add("Navigator", components=[{"type": "Class6.loadscene"}])
    ui = s.add("DecimalsMenu", rect={}, components=[canvas(0)])
    header(s, ui, "Class 6 - Decimals")
    button(s, "HomeButton", ui, top_left(10, -10, 150, 56), "Subjects",
           [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour="#3A4A6B", size=24)
    label(s, ui, "MenuTitle", "Fractions and decimals", centre(0, 170, 660, 70), size=44, colour=INK)
    for i, (name, caption, scene, colour) in enumerate((
            ("LearnButton", "Learn", "DecimalsLearn", ACCENT),
            ("PlayButton", "Play", "DecimalsGame", GREEN),
            ("PlayArButton", "Play in AR", "DecimalsGameAR", "#7C5CD6"))):
        button(s, name, ui, centre(0, 60 - 100 * i, 320, 76), caption,
               [call(nav, "loadlevels", scene, component="Class6.loadscene")], colour=colour, size=30)
    s.write("Decimals.json")


def decimals6():
    os.makedirs(os.path.join(CHAPTERS, "class6", "decimals", "scenes"), exist_ok=True)
    decimals_menu()
    decimals_learn()
    decimals_game(False)
    decimals_game(True)


# ---- grade 7 Fractions and Decimals ----

G7 = os.path.join(CHAPTERS, "class7", "fractions_and_decimals", "scenes")
BOARD7 = "FractionsAndDecimalsBoard"
COMPARE7 = "FractionsAndDecimalsCompare"
PARKED = (40, 0, 0)
MENU7 = "FractionsAndDecimals"


def menu7():
    s = Scene(MENU7, G7)
    camera(s, (0.0, 0.0, -10), orthographic=True, size=5.0, fit=camera_fit(6, ortho_dist=5.0))
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    nav = s.add("Navigator", components=[{"type": "Class7.loadscene"}])
    ui = s.add("ChapterMenu", rect={}, components=[canvas(0)])
    header(s, ui, "Fractions and Decimals")
    button(s, "HomeButton", ui, top_left(10, -10, 150, 56), "Subjects",
           [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour="#3A4A6B", size=24)
    label(s, ui, "MenuTitle", "Fractions and Decimals", centre(0, 150, 660, 70), size=44, colour=INK)
    button(s, "BoardButton", ui, centre(0, 30, 360, 76), "Fraction board",
           [call(nav, "loadlevels", BOARD7, component="Class7.loadscene")], colour=GREEN, size=30)
    button(s, "CompareButton", ui, centre(0, -70, 360, 76), "Compare fractions",
           [call(nav, "loadlevels", COMPARE7, component="Class7.loadscene")], colour=ACCENT, size=30)
    s.write(MENU7 + ".json")


def game_ui7(s, nav, title):
    ui = s.add("GameCanvas", rect={}, components=[canvas(1)])
    header(s, ui, title)
    button(s, "MenuButton", ui, top_left(10, -10, 130, 56), "Menu",
           [call(nav, "loadlevels", MENU7, component="Class7.loadscene")], colour="#3A4A6B", size=24)
    return ui


def board7():
    s = Scene(BOARD7, G7)
    camera(s, (-1.9, 0.6, -10), orthographic=True, size=5.8, fit=camera_fit(6, ortho_dist=6.2))
    nav = s.add("Navigator", components=[{"type": "Class7.loadscene"}])
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {
        "gameId": "70401", "chapterName": "Fractions and Decimals"}}])
    digits_parent = s.add("Digits", active=False)
    digits = digit_objects(s, digits_parent, "Digit", True, INK, 0.9, active=True)
    cell = s.add("CellTemplate", active=False, transform=pose(scale=(1.35, 1.35, 0.2)),
                 components=mesh("Cube", material=unlit("Cell", CELL), collider=box_collider()) + [
                     {"type": "Class7.GridCell", "fields": {"NormalColor": CELL, "HighLightColor": CELL_HOVER,
                                                            "SelectedColor": CELL_MARKED}}])
    holder = s.add("NumberHolder")
    s.add("FractionBar", transform=pose((-7.2, 0, -0.25), scale=(1.9, 0.12, 0.05)), components=mesh("Cube",
                                                                                                    material=unlit("Flat", INK)))
    manager = s.add("CheckButton", transform=pose((-7.2, -3.4, 0)), components=[box_collider((2.6, 1.2, 0.4))])
    visible = s.add("ButtonObj", parent=manager, transform=pose(scale=(2.6, 1.2, 0.3)),
                    components=mesh("Cube", material=unlit("Button", GREEN)))
    s.add("CheckLabel", parent=manager, transform=pose((0, 0, -0.3)), components=[
        {"type": "TextMesh", "fields": {"text": "Check", "characterSize": 0.32, "color": "#FFFFFF",
                                        "anchor": "MiddleCenter", "alignment": "Center"}}])
    ui = game_ui7(s, nav, "Fraction board")
    health = label(s, ui, "HealthTxt", "Health: 3", top_left(20, -90, 220, 44), size=28, colour=RED, align="MiddleLeft")
    score = label(s, ui, "ScoreTxt", "Score: 0", top_right(-20, -90, 220, 44), size=28, colour=GREEN,
                  align="MiddleRight")
    label(s, ui, "Hint", "Mark the fraction's share of the board, then press Check", bottom(0, 20, 680, 40), size=24,
          colour=MUTED)
    lost = end_panel(s, ui, "PanelLost", "Out of health! Try again.",
                     [call(manager, "RestartGame", component="Class7.BoardManager")])
    s.objects[manager - 1]["components"].append({"type": "Class7.BoardManager", "fields": {
        "Numbers": [ref(d) for d in digits], "Selected": unlit("Selected", ACCENT),
        "Deselected": unlit("Deselected", INK), "Cell": ref(cell, "Class7.GridCell"), "PanelLost": ref(lost),
        "NumberHolder": ref(holder), "ButtonObj": ref(visible), "NormalColor": GREEN, "HighLightColor": "#3CC48F",
        "SelectedColor": "#0F7A55", "initealHealth": 3, "HealthTxt": ref(health, "Text"),
        "ScoreTxt": ref(score, "Text")}})
    s.write(BOARD7 + ".json")


def compare7():
    """A table seen from above: the signs slide on it in x and z at their own height."""
    s = Scene(COMPARE7, G7)
    camera(s, (0, 10, 0.4), (90, 0, 0), orthographic=True, size=4.6, fit=camera_fit(6, 0, ortho_dist=4.3))
    flat = (90, 0, 0)
    nav = s.add("Navigator", components=[{"type": "Class7.loadscene"}])
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {
        "gameId": "70401", "chapterName": "Fractions and Decimals"}}])
    # Digits not in use wait far beside the table, out of view.
    res = s.add("Res", transform=pose(PARKED))
    parent = s.add("Parent")
    numbers = digit_objects(s, parent, "Number", False, INK, 1.1, active=True)
    for oid in numbers:
        s.objects[oid - 1]["transform"].update({"position": list(PARKED), "rotation": list(flat)})
    left = s.add("LeftDiv")
    right = s.add("RightDiv")
    places = {}
    for name, (x, z) in {"LeftNum": (-3, 2.4), "LeftDenum": (-3, 0.6), "RightNum": (3, 2.4),
                         "RightDenum": (3, 0.6)}.items():
        places[name] = s.add(name, transform=pose((x, 0, z)))
    for x in (-3, 3):
        s.add("Bar", transform=pose((x, 0, 1.5), scale=(1.1, 0.05, 0.1)), components=mesh("Cube",
                                                                                          material=unlit("Flat", INK)))
    slot = s.add("Slot", transform=pose((0, 0, 1.5), scale=(1.5, 0.05, 1.5)), components=mesh("Cube",
                                                                                              material=unlit("Flat", CELL)))
    for name, side, x, glyph in (("GreaterSign", 0, -2.2, ">"), ("LessSign", 1, 2.2, "<")):
        sign = s.add(name, transform=pose((x, 0, -1.9), scale=(1.2, 0.3, 1.2)),
                     components=mesh("Cube", material=unlit("Sign", AMBER)) + [box_collider()])
        s.add("Glyph", parent=sign, transform=pose((0, 0.6, 0), flat, (1 / 1.2, 1 / 1.2, 1)), components=[
            {"type": "TextMesh", "fields": {"text": glyph, "characterSize": 0.6, "color": INK,
                                            "anchor": "MiddleCenter", "alignment": "Center"}}])
        s.components(sign).append({"type": "Class7.DragAndDrop", "fields": {"dragHere": ref(slot), "rect": side}})
    bars = []
    health = s.add("HealthBars")
    for i in range(5):
        bars.append(ref(s.add("HealthBar%d" % (i + 1), parent=health, transform=pose((-3.1 + 0.5 * i, 0, 3.6), scale=(0.4, 0.1, 0.4)), components=mesh("Cube",
                                                                                                                                                       material=unlit("Flat", RED)))))
    # What the bars and the three digits count, read beside them (inside the narrow portrait view too).
    for name, caption, x in (("HealthLabel", "Health", -3.5), ("ScoreLabel", "Score", 2.55)):
        s.add(name, transform=pose((x, 0, 3.6), flat), components=[
            {"type": "TextMesh", "fields": {"text": caption, "characterSize": 0.35, "color": MUTED,
                                            "anchor": "MiddleRight", "alignment": "Right"}}])
    s.objects[health - 1]["components"] = [{"type": "Class7.Health",
                                            "fields": {"HealthBars": bars, "HealthValue": 4}}]
    score = s.add("Score")
    lists = [digit_objects(s, score, "Score%d_" % k, False, GREEN, 0.6, active=True) for k in range(3)]
    pos = [ref(s.add("ScorePos%d" % k, parent=score, transform=pose((2.9 + 0.5 * k, 0, 3.6)))) for k in range(3)]
    for k, group in enumerate(lists):
        for d, oid in enumerate(group):
            # The scene starts at 1 with 0 0 0 shown: the display counts right drops.
            at = [2.9 + 0.5 * k, 0, 3.6] if d == 0 else list(PARKED)
            s.objects[oid - 1]["transform"].update({"position": at, "rotation": list(flat)})
    s.objects[score - 1]["components"] = [{"type": "Class7.Score", "fields": {
        "ScoreValue": 1, "NumberScore": [ref(o) for o in lists[0]], "NumberScore1": [ref(o) for o in lists[1]],
        "NumberScore2": [ref(o) for o in lists[2]], "Pos": pos, "Res": ref(res)}}]
    ui = game_ui7(s, nav, "Compare fractions")
    label(s, ui, "Hint", "Drag > or < into the box to make it true", bottom(0, 20, 680, 40), size=24, colour=MUTED)
    win = s.add("WinShow", parent=ui, active=False, rect=bottom(0, 70, 300, 60), components=[image(GREEN)])
    label(s, win, "Text", "Right!", stretch(), size=30, colour="#FFFFFF")
    lose = s.add("LoseShow", parent=ui, active=False, rect=bottom(0, 70, 300, 60), components=[image(RED)])
    label(s, lose, "Text", "Wrong!", stretch(), size=30, colour="#FFFFFF")
    lists_obj = s.add("Lists")
    over = end_panel(s, ui, "GameOverPanel", "Game over",
                     [call(lists_obj, "Retry", component="Class7.Lists")], "RetryButton", "Retry")
    front = s.add("FrontPanel", parent=ui, rect=centre(0, -10, 640, 320), components=[image("#FFFFFF")])
    label(s, front, "FrontTitle", "Which fraction is larger?",
          {"anchor": [0.5, 1], "pivot": [0.5, 1],
           "position": [0, -20], "size": [600, 50]}, size=32,
          colour=INK)
    label(s, front, "FrontText",
          "Drag > into the box when the left fraction is larger, < when the right one is. "
"Five wrong answers end the game.",
          centre(0, 10, 580, 130), size=24, colour=MUTED)
    button(s, "ContinueButton", front, bottom(0, 24, 220, 64), "Start",
           [call(lists_obj, "Continue", component="Class7.Lists")])
    s.objects[lists_obj - 1]["components"] = [{"type": "Class7.Lists", "fields": {
        "Numbers": [ref(n) for n in numbers], "LeftNum": ref(places["LeftNum"]),
        "LeftDenum": ref(places["LeftDenum"]), "RightNum": ref(places["RightNum"]),
        "RightDenum": ref(places["RightDenum"]), "LeftDiv": ref(left), "RightDiv": ref(right),
        "Parent": ref(parent), "Res": ref(res), "FrontPanel": ref(front), "WinShow": ref(win),
        "LoseShow": ref(lose), "GameOverPanel": ref(over)}}]
    s.write(COMPARE7 + ".json")


def fractions7():
    os.makedirs(G7, exist_ok=True)
    menu7()
    board7()
    compare7()


def main():
    fractions6()
    decimals6()
    fractions7()
    print("wrote the fraction and decimal chapters")
    return 0


if __name__ == "__main__":
    sys.exit(main())
