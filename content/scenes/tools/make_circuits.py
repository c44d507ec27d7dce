#!/usr/bin/env python3
"""Writes the circuit-building scenes of grades 6 and 7: grade 6's one board
(content/chapters/class6/electricity_and_circuits/) and grade 7's chapter menu, learn scene and
four levels, each as an AR scene followed by its plain scene, in the order of the chapter's
manifest (the next level of the same mode lies two build indexes further).

Run from anywhere: python3 content/scenes/tools/make_circuits.py
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CHAPTERS = os.path.normpath(os.path.join(HERE, "..", "..", "chapters"))
from scene_kit import (INK, LEAF as GREEN, MUTED as GREY, ORANGE as ACCENT, PAPER, ROYAL as BUTTON, Scene,  # noqa: E402
                       button, call, camera, camera_fit, canvas, header_bar, image, label_object, mesh, ref,
                       stretch, text, write_json)

CHAPTER7 = os.path.join(CHAPTERS, "class7", "electric_current_and_its_effects")
SCENES7 = os.path.join(CHAPTER7, "scenes")
SCENES6 = os.path.join(CHAPTERS, "class6", "electricity_and_circuits", "scenes")
METAL = "#B8C2CC"

# Level k: sockets, then the loose pieces (type, name).
LEVELS = [
    (3, [("Battery", "Battery"), ("Metal", "MetalStrip1"), ("Metal", "MetalStrip2"), ("NonMetal", "Wood")]),
    (4, [("Battery", "Battery"), ("Metal", "MetalStrip1"), ("NonMetal", "Plastic"), ("Metal", "MetalStrip2"),
         ("Metal", "MetalStrip3"), ("NonMetal", "Wood")]),
    (4, [("NonMetal", "Rubber"), ("Metal", "MetalStrip1"), ("Battery", "Battery"), ("Metal", "MetalStrip2"),
         ("NonMetal", "Wood"), ("Metal", "MetalStrip3")]),
    (5, [("Metal", "MetalStrip1"), ("Battery", "Battery"), ("NonMetal", "Plastic"), ("Metal", "MetalStrip2"),
         ("Metal", "MetalStrip3"), ("NonMetal", "Wood"), ("Metal", "MetalStrip4")]),
]
LOOKS = {"Metal": METAL, "NonMetal": None, "Battery": "#3C4454"}
INSULATOR_LOOKS = {"Wood": "#B7833F", "Plastic": "#3BA3D9", "Rubber": "#2B2B2B"}
# 3D label sizes that stand 15 px or more high at 720x1280 and 1280x720: the board's far row sits
# deeper, so its labels are a little larger than those of the loose pieces in front
FAR_LABEL = 0.29
NEAR_LABEL = 0.27
PIECE_LABEL = 0.26


def message(s, name, parent, y, words, colour=ACCENT, active=False):
    # across the screen with a margin, so a portrait screen shows the whole line
    p = s.add(name, parent, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, y],
                             "size": [-40, 56]}, [image("#FFFFFFF0")], active=active)
    s.add("Text", p, stretch(10, 0, 10, 0), [text(words, 24, colour)])
    return p


def battery_controller():
    def state(name, angle):
        return {"name": name, "duration": 0.3, "loop": False, "curves": [
            {"path": "", "property": "rotation", "keys": [{"time": 0.3, "value": [0, angle, 0]}]}]}
    return {"defaultState": "Normal", "parameters": [{"name": "Okay", "type": "Bool"}],
            "states": [state("Normal", 0), state("Switched", 180)],
            "transitions": [{"from": "Normal", "to": "Switched", "conditions": [{"parameter": "Okay", "mode": "If"}]},
                            {"from": "Switched", "to": "Normal",
                             "conditions": [{"parameter": "Okay", "mode": "IfNot"}]}]}


def board(s, grade, sockets, pieces, root, c, levelnum=None):
    """The board, its sockets, the loose pieces, the switch, the bulb and the check's panels."""
    ns = "Class%d." % grade
    holder = ns + ("holder_ES" if grade == 7 else "holder1")
    piece_type = ns + ("selectbox_ES" if grade == 7 else "selectbox1")
    span = (sockets - 1) * 2.0
    s.add("Board", root, transform={"position": [0, -0.1, 0.9], "scale": [span + 4.6, 0.2, 3.4]},
          components=mesh("Cube", "#E7D9C2"))
    socket_ids = []
    for i in range(sockets):
        x = -span / 2 + i * 2.0 - 0.8
        sid = s.add("Socket%d" % (i + 1), root, transform={"position": [x, 0.15, 0.4]}, components=[{"type": holder}])
        s.add("Pad", sid, transform={"position": [0, -0.13, 0], "scale": [1.3, 0.04, 0.8]}, components=mesh("Cube", "#C9D3EA"))
        socket_ids.append(sid)
    # wires along the board from the first socket to the bulb and the switch
    s.add("WireBack", root, transform={"position": [-0.8, 0.06, 1.9], "scale": [span + 2.0, 0.05, 0.06]},
          components=mesh("Cube", "#C8743A"))
    bulb = s.add("Bulb", root, transform={"position": [-0.8, 0.55, 1.9], "scale": [0.7, 0.7, 0.7]},
                 components=mesh("Sphere", "#FFF7D6"))
    lit = s.add("BulbLight", root, transform={"position": [-0.8, 0.55, 1.9], "scale": [0.9, 0.9, 0.9]},
                components=mesh("Sphere", "#FFD84D", "Highlight") +
                [{"type": "Light", "fields": {"type": "Point", "intensity": 2, "range": 5, "color": "#FFE066"}}],
                active=False)
    # beside the bulb, which would hide a name behind it
    label_object(s, "BulbLabel", "Bulb", (0.15, 0.2, 2.25), size=FAR_LABEL, parent=root)

    sx = span / 2 + 1.0
    off = s.add("SwitchOff", root, tag="switchoff", transform={"position": [sx, 0.3, 0.4], "rotation": [0, 0, 30]},
                components=mesh("Cube", "#B23A48") + [{"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}])
    s.objects[off - 1]["transform"]["scale"] = [1.2, 0.15, 0.35]
    on = s.add("SwitchOn", root, tag="switchon", transform={"position": [sx, 0.15, 0.4], "scale": [1.2, 0.15, 0.35]},
               components=mesh("Cube", GREEN) + [{"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}], active=False)
    lbl_on = label_object(s, "OnLabel", "ON", (sx, 0.2, -0.25), size=NEAR_LABEL, colour=GREEN, parent=root)
    s.objects[lbl_on - 1]["active"] = False
    lbl_off = label_object(s, "OffLabel", "OFF", (sx, 0.2, -0.25), size=NEAR_LABEL, colour=ACCENT, parent=root)
    kon = label_object(s, "SwitchHint", "Tap the switch", (sx, 0.2, 1.2), size=0.28, colour=GREY, parent=root)
    lon = s.add("SwitchClosedMark", root, transform={"position": [sx, 0.5, 0.4], "scale": [0.2, 0.2, 0.2]},
                components=mesh("Sphere", "#FFE066"), active=False)
    label_object(s, "SwitchLabel", "Switch", (sx, 0.2, -0.7), size=NEAR_LABEL, parent=root)

    # the check's panels, stacked so several can show at once
    empty = message(s, "EmptySlot", c, 150, "Fill every socket of the board.")
    battery_panel = message(s, "InsertBatteryPanel", c, 90, "There is no battery in the circuit.")
    insul = message(s, "RemoveInsulatorsPanel", c, 30, "Take out the insulators: they do not let current pass.")
    terminal = message(s, "SwitchTerminalPanel", c, 210,
                       "The battery is turned round: double tap it to turn it back.", colour=BUTTON)
    win = s.add("WinPanel", c, stretch(), [image("#000000A0")], active=False)
    wbox = s.add("Box", win, {"anchor": [0.5, 0.5], "size": [620, 260]}, [image("#FFFFFF")])
    s.add("WinText", wbox, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -20],
                            "size": [-40, 90]}, [text("Well done! The bulb glows:\nthe circuit is complete.", 28, GREEN)])

    # loose pieces in a row before the board
    n = len(pieces)
    piece_ids = {}
    battery_anim = None
    for i, (kind, name) in enumerate(pieces):
        x = -(n - 1) * 0.8 + i * 1.6
        pid = s.add(name, root, transform={"position": [x, 0.15, -2.1]},
                    components=[{"type": "BoxCollider", "fields": {"size": [1.3, 1.0, 0.8]}}])
        colour = LOOKS[kind] or INSULATOR_LOOKS[name]
        if kind == "Battery":
            look = s.add("Cell", pid, components=[{"type": "Animator", "fields": {"controller": battery_controller()}}])
            s.add("Body", look, transform={"scale": [1.1, 0.35, 0.5]}, components=mesh("Cube", colour))
            s.add("Plus", look, transform={"position": [0.62, 0, 0], "scale": [0.14, 0.2, 0.2]}, components=mesh("Cube", ACCENT))
            label_object(s, "Sign", "+", (0.35, 0.3, 0), size=PIECE_LABEL, colour="#FFFFFF", parent=look)
            battery_anim = look
        else:
            s.add("Look", pid, transform={"scale": [1.1, 0.12, 0.4]}, components=mesh("Cube", colour))
        # every other name a row further forward, so neighbouring names never run into each other
        label_object(s, "Label", name.rstrip("0123456789").replace("MetalStrip", "Metal strip"),
                     (x, 0.05, -2.75 - 0.45 * (i % 2)), size=PIECE_LABEL, parent=root)
        piece_ids[name] = pid
    for name, pid in piece_ids.items():
        kind = [k for k, nm in pieces if nm == name][0]
        s.objects[pid - 1]["components"].append({"type": piece_type, "fields": {
            "_type": kind, "SwitchTerminalPanel": ref(terminal), "pointcontain1": [ref(x) for x in socket_ids]}})

    checks = s.add("Circuit")
    tap = ns + "DoubleTap"
    sw = ns + "SwitchandTerminal"
    check_fields = {"Sockets": sockets, "Light": ref(lit), "RemoveInsulatorsPanel": ref(insul),
                    "InsertBatteryPanel": ref(battery_panel), "EmptySlot": ref(empty), "WinPanel": ref(win)}
    if levelnum is not None:
        check_fields["levelnum"] = levelnum
    s.objects[checks - 1]["components"] = [
        {"type": ns + "Type", "fields": check_fields},
        {"type": tap, "fields": {"Anim": ref(battery_anim, "Animator")}},
        {"type": sw, "fields": {"switchon": ref(on), "switchoff": ref(off), "On": ref(lbl_on), "Off": ref(lbl_off),
                                "Kon": ref(kon), "Lon": ref(lon)}}]
    return wbox


def header(s, c, title, buttons, title_rect=None):
    h = header_bar(s, c, title, height=72, size=26, title_rect=title_rect or stretch(280, 0, 280, 0))
    left = [b for b in buttons if b[2] == "left"]
    right = [b for b in buttons if b[2] == "right"]
    for i, (name, label, _, on_click) in enumerate(left):
        button(s, name, h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [8 + i * 136, 0], "size": [130, 52]}, label, on_click, size=20, inset=4)
    for i, (name, label, _, on_click) in enumerate(right):
        button(s, name, h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-8 - i * 136, 0], "size": [130, 52]}, label, on_click, colour=GREEN, size=20, inset=4)
    return h


def help_line(s, c, words):
    s.add("Help", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -78],
                      "size": [-40, 34]}, [text(words, 21, GREY)])


# ---- grade 6 ----

def grade6():
    s = Scene("ElectricityAndCircuits", SCENES6)
    camera(s, (0, 10.5, -7.5), (58, 0, 0), fov=50, fit=camera_fit(8, 13), clear=False, ar=False)
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class6.Analytics", "fields": {"gameId": "60103",
                                                                           "chapterName": "Electricity and Circuits"}}])
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    header(s, c, "Build a circuit", [("BackButton", "Back", "left", [call(nav, "LoadClass", "MainHomeMenu", "Main_LoadScene")])])
    help_line(s, c, "Drag pieces into the sockets, then tap the switch. Double tap the battery to turn it round.")
    wbox = board(s, 6, 3, [("Metal", "MetalStrip1"), ("NonMetal", "Wood"), ("Battery", "Battery"),
                           ("Metal", "MetalStrip2"), ("NonMetal", "Plastic")], None, c)
    button(s, "PlayAgain", wbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-130, 24], "size": [220, 60]}, "Play again", [call(nav, "LoadClass", "ElectricityAndCircuits", "Main_LoadScene")], inset=4)
    button(s, "Home", wbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [130, 24], "size": [220, 60]}, "Home", [call(nav, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=GREEN, inset=4)
    s.write("ElectricityAndCircuits.json")


# ---- grade 7 ----

def level_name(k, ar):
    return "Level%d_EC%s" % (k, "_AR" if ar else "")


def level(k, ar):
    sockets, pieces = LEVELS[k - 1]
    s = Scene(level_name(k, ar), SCENES7)
    camera(s, (0, 10.5, -7.5), (58, 0, 0), fov=50, fit=camera_fit(8, 13), clear=False, ar=ar)
    nav = s.add("Navigation", components=[{"type": "Class7.loadscene"}])
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {
        "gameId": "70102", "chapterName": "Electric Current and its Effects"}}])
    ui = s.add("LevelNavigation", components=[{"type": "Class7.UiManager_EC"}])
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    buttons = [("MenuButton", "Menu", "left", [call(nav, "loadlevels", "Menu_EC_7", "Class7.loadscene")]),
               ("MainMenuButton", "Main Menu", "left", [call(nav, "loadlevels", "PhysicsMainMenu", "Class7.loadscene")])]
    if k < len(LEVELS):
        buttons.append(("NextButton", "Next level", "right", [call(ui, "NextLevel", component="Class7.UiManager_EC")]))
    header(s, c, "Level %d" % k, buttons)
    help_line(s, c, "Press Start, fill the sockets and close the switch before the time runs out.")
    root = None
    if ar:
        root = s.add("ImageTargetCircuit", components=[{"type": "ImageTargetBehaviour", "fields": {"targetName": "circuit"}},
                                                       {"type": "DefaultTrackableEventHandler"}])
    wbox = board(s, 7, sockets, pieces, root, c, levelnum=k)
    if k < len(LEVELS):
        button(s, "WinNext", wbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-130, 24], "size": [220, 60]}, "Next level", [call(ui, "NextLevel", component="Class7.UiManager_EC")], inset=4)
    button(s, "WinMenu", wbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [130 if k < len(LEVELS) else 0, 24],
                                "size": [220, 60]}, "Menu", [call(nav, "loadlevels", "Menu_EC_7", "Class7.loadscene")], colour=GREEN, inset=4)
    lost = s.add("LostPanel", c, stretch(), [image("#000000A0")], active=False)
    lbox = s.add("Box", lost, {"anchor": [0.5, 0.5], "size": [560, 240]}, [image("#FFFFFF")])
    s.add("LostText", lbox, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -24],
                             "size": [-40, 60]}, [text("Time is up!", 34, ACCENT)])
    # the level has no activity switcher to replay through: "Try again" opens the level afresh
    button(s, "LostRetry", lbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-120, 24], "size": [200, 60]}, "Try again", [call(nav, "loadlevels", level_name(k, ar), "Class7.loadscene")], inset=4)
    button(s, "LostMenu", lbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [120, 24], "size": [200, 60]}, "Menu", [call(nav, "loadlevels", "Menu_EC_7", "Class7.loadscene")], colour=GREEN, inset=4)
    clock_text = label_object(s, "ClockText", "Time Left:90", (0, 0.2, 3.3), size=0.3, colour=INK, parent=root)
    clock = s.add("Clock", components=[{"type": "Class7.clock", "fields": {
        "timeleft": 90, "_text": ref(clock_text, "TextMesh"), "lostpanel": ref(lost), "TrackerFound": not ar}}])
    start = s.next_id
    button(s, "StartButton", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-20, 20], "size": [180, 64]}, "Start", [call(clock, "pressbutton", component="Class7.clock"), call(start, "SetActive", False)], colour=GREEN, size=26, inset=4)
    s.write(level_name(k, ar) + ".json")


def menu(name):
    s = Scene(name, SCENES7)
    camera(s, [0, 1, -10], sun=None, clear=False)
    s.add("Navigation", components=[{"type": "Class7.loadscene"}])
    c = s.add("MenuCanvas", rect={}, components=[canvas(0)])
    s.add("Background", c, stretch(), [image(PAPER, raycast=False)])
    loading = s.add("LoadingCanvas", rect={}, components=[canvas(5)], active=False)
    s.add("Backdrop", loading, stretch(), [image(INK, raycast=False)])
    s.add("LoadingText", loading, {"anchor": [0.5, 0.5], "size": [600, 80]}, [text("Loading...", 36, "#FFFFFF")])
    s.add("Loader", components=[{"type": "Class7.Loader", "fields": {"mainCanvas": ref(c), "loadingCanvas": ref(loading)}}])
    s.add("TimeSpent", components=[{"type": "Class7.circuitanalytics"}])
    manager = s.add("MenuManager")
    h = header_bar(s, c, "Electric Current and its Effects", size=28, title_rect=stretch(170, 0, 170, 0))
    # home, the shell's way out of every chapter; the physics menu, the menu's own way back
    home = s.add("Home", components=[{"type": "Main_LoadScene"}])
    button(s, "BackButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [150, 56]}, "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], inset=4)
    button(s, "PhysicsMenuButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0], "size": [150, 56]}, "Physics", [call(manager, "MainMenu", component="Class7.UiManager_EC")], colour=GREEN, inset=4)
    t = s.add("ARToggle", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -104], "size": [260, 48]})
    box = s.add("Box", t, {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [40, 40]}, [image("#C9D3EA")])
    check = s.add("Checkmark", box, stretch(8, 8, 8, 8), [image(ACCENT, raycast=False)])
    s.add("Label", t, stretch(52, 0, 0, 0), [text("AR mode", 26, INK, "MiddleLeft")])
    s.objects[t - 1]["components"] = [
        image("#00000000"),
        {"type": "Toggle", "fields": {"isOn": True, "graphic": ref(check, "Image"), "targetGraphic": ref(box, "Image"),
                                      "onValueChanged": [call(manager, "changebool", component="Class7.UiManager_EC")]}}]
    s.objects[manager - 1]["components"] = [{"type": "Class7.UiManager_EC", "fields": {"_tog": ref(t, "Toggle")}}]
    grid = s.add("Levels", c, {"anchor": [0.5, 0.5], "position": [0, -10], "size": [600, 240]})
    level_buttons = []
    for k in range(1, len(LEVELS) + 1):
        col, row = (k - 1) % 2, (k - 1) // 2
        bid = s.add("Level%dButton" % k, grid, {"anchor": [0, 1], "pivot": [0, 1], "position": [col * 310, -row * 110],
                                                "size": [290, 90]})
        s.objects[bid - 1]["components"] = [
            image(BUTTON), {"type": "Button", "fields": {"onClick": [call(bid, "changescene", component="Class7.UiManager_EC")]}},
            {"type": "Class7.UiManager_EC", "fields": {"ARscene": level_name(k, True), "NonARscene": level_name(k, False)}}]
        s.add("Text", bid, stretch(), [text("Level %d" % k, 30, "#FFFFFF")])
        level_buttons.append(ref(bid, "Button"))
    s.add("LevelButtons", components=[{"type": "Class7.LevelControl_EC", "fields": {
        "totallevels": len(LEVELS), "_button": level_buttons}}])
    learn = s.add("LearnButton", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 60], "size": [320, 72]})
    s.objects[learn - 1]["components"] = [
        image(GREEN), {"type": "Button", "fields": {"onClick": [call(learn, "changescene", component="Class7.UiManager_EC")]}},
        {"type": "Class7.UiManager_EC", "fields": {"ARscene": "Learn_EC", "NonARscene": "Learn_EC"}}]
    s.add("Text", learn, stretch(), [text("Learn", 28, "#FFFFFF")])
    s.add("Note", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 150], "size": [900, 36]},
          [text("Each level you finish opens the next one.", 22, GREY)])
    s.write(name + ".json")


def learn_scene():
    s = Scene("Learn_EC", SCENES7)
    camera(s, (0, 10.5, -7.5), (58, 0, 0), fov=50, fit=camera_fit(8, 13), clear=False, ar=False)
    nav = s.add("Navigation", components=[{"type": "Class7.loadscene"}])
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    header(s, c, "Conductors and insulators in a circuit",
           [("MenuButton", "Menu", "left", [call(nav, "loadlevels", "Menu_EC_7", "Class7.loadscene")])],
           title_rect=stretch(150, 0, 16, 0))
    info = s.add("LearnText", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 30],
                                  "size": [-40, 110]}, [image("#FFFFFFE8")])
    itext = s.add("Text", info, stretch(16, 6, 16, 6), [text("", 24, INK)])
    s.add("Board", transform={"position": [0, -0.1, 0.9], "scale": [8, 0.2, 3.4]}, components=mesh("Cube", "#E7D9C2"))
    s.add("Slot", transform={"position": [0, 0.05, 0.4], "scale": [1.3, 0.04, 0.8]}, components=mesh("Cube", "#C9D3EA"))
    s.add("Bulb", transform={"position": [0, 0.55, 1.9], "scale": [0.7, 0.7, 0.7]}, components=mesh("Sphere", "#FFF7D6"))
    light = s.add("BulbLight", transform={"position": [0, 0.55, 1.9], "scale": [0.9, 0.9, 0.9]},
                  components=mesh("Sphere", "#FFD84D", "Highlight"), active=False)
    # one loop: the cell on the left side, the bulb at the back, the gap to test at the front
    cell = s.add("Cell", transform={"position": [-2.5, 0.25, 1.15]})
    s.add("Body", cell, transform={"scale": [0.5, 0.4, 1.0]}, components=mesh("Cube", "#3C4454"))
    s.add("Plus", cell, transform={"position": [0, 0, 0.56], "scale": [0.2, 0.2, 0.12]}, components=mesh("Cube", ACCENT))
    label_object(s, "CellLabel", "Cell", (-3.4, 0.2, 1.15), size=FAR_LABEL)
    label_object(s, "BulbLabel", "Bulb", (0.9, 0.2, 2.3), size=FAR_LABEL)
    for i, (p, sc) in enumerate([((-1.425, 0.06, 1.9), (2.15, 0.05, 0.06)), ((1.425, 0.06, 1.9), (2.15, 0.05, 0.06)),
                                 ((2.5, 0.06, 1.15), (0.06, 0.05, 1.56)), ((1.575, 0.06, 0.4), (1.9, 0.05, 0.06)),
                                 ((-1.575, 0.06, 0.4), (1.9, 0.05, 0.06)), ((-2.5, 0.06, 0.52), (0.06, 0.05, 0.3)),
                                 ((-2.5, 0.06, 1.78), (0.06, 0.05, 0.3))]):
        s.add("Wire%d" % (i + 1), transform={"position": list(p), "scale": list(sc)}, components=mesh("Cube", "#C8743A"))

    def mover(name, colour, start, states):
        o = s.add(name, transform={"position": list(start)}, components=[{"type": "Animator", "fields": {"controller": {
            "defaultState": "Idle", "parameters": [],
            "states": [{"name": "Idle", "duration": 1, "loop": True}] + [
                {"name": st, "duration": d, "loop": False, "curves": [
                    {"path": "", "property": "position", "keys": [{"time": 0, "value": list(a)}, {"time": d, "value": list(b)}]}]}
                for st, a, b, d in states]}}}])
        s.add("Look", o, transform={"scale": [1.1, 0.12, 0.4]}, components=mesh("Cube", colour))
        return o
    slot = (0, 0.15, 0.4)
    wood_home = (-2.5, 0.15, -1.6)
    key_home = (2.5, 0.15, -1.6)
    wood = mover("WoodPiece", "#B7833F", wood_home, [("woodtoslot", wood_home, slot, 1.0),
                                                     ("slottowood", slot, wood_home, 1.0)])
    # the key reaches the gap as the bulb lights, 0.5 s after it sets off
    key = mover("MetalKey", METAL, key_home, [("key animationtoslot", key_home, slot, 0.5)])
    # each name travels with its piece
    label_object(s, "WoodLabel", "Wood", (0, -0.1, -0.7), size=PIECE_LABEL, parent=wood)
    label_object(s, "KeyLabel", "Metal key", (0, -0.1, -0.7), size=PIECE_LABEL, parent=key)
    lines = ["Let us test which materials let electric current pass.",
             "First we put a piece of wood into the gap of the circuit.",
             "The bulb does not glow: wood is an insulator. Now we try a metal key.",
             "The bulb glows: the metal key is a conductor and completes the circuit."]
    s.objects[itext - 1]["components"][0]["fields"]["text"] = lines[0]
    s.add("CircuitLearn", components=[{"type": "Class7.circuitlearn", "fields": {
        "itext": ref(itext, "Text"), "line1": lines[0], "line2": lines[1], "line3": lines[2], "line4": lines[3],
        "animinsulator": ref(wood, "Animator"), "animconductor": ref(key, "Animator"), "light": ref(light)}}])
    s.write("Learn_EC.json")


def manifest():
    names = ["Menu_EC", "Menu_EC_7", "Learn_EC"]
    for k in range(1, len(LEVELS) + 1):
        names += [level_name(k, True), level_name(k, False)]
    write_json(os.path.join(CHAPTER7, "manifest.json"), {
        "name": "electric_current_and_its_effects",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in names], "resources": "resources"})
    return names


if __name__ == "__main__":
    os.makedirs(SCENES7, exist_ok=True)
    os.makedirs(SCENES6, exist_ok=True)
    grade6()
    menu("Menu_EC")
    menu("Menu_EC_7")
    learn_scene()
    for k in range(1, len(LEVELS) + 1):
        level(k, True)
        level(k, False)
    manifest()
