#!/usr/bin/env python3
"""Writes the heat chapter's scenes: the menu, the conductors table in AR and plain versions, and
the temperature sliders with the box sort.

Run from anywhere: python3 content/chapters/class7/heat/make_heat.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from scene_kit import (INK, LEAF as GREEN, MUTED as GREY, ORANGE as ACCENT, ROYAL as BUTTON, Scene, button,  # noqa: E402
                       call, camera, canvas, header_bar, image, mesh, ref, stretch, text, top_band)

SCENES = os.path.join(HERE, "scenes")
GAME_ID = "70103"
CHAPTER = "Heat"

# Objects on the conductors table: name, label, conductor?, mesh, colour, scale, answer texts.
TABLE = [
    ("Spoon", "Steel spoon", True, "Cylinder", "#B8C2CC", (0.25, 0.9, 0.25)),
    ("Pan", "Iron pan", True, "Cylinder", "#4A5568", (1.1, 0.25, 1.1)),
    ("Wire", "Copper wire", True, "Cylinder", "#C8743A", (0.12, 1.0, 0.12)),
    ("Foil", "Aluminium foil", True, "Cube", "#D9DEE4", (1.0, 0.05, 0.8)),
    ("Ruler", "Wooden ruler", False, "Cube", "#B7833F", (1.4, 0.08, 0.3)),
    ("Cup", "Plastic cup", False, "Cylinder", "#3BA3D9", (0.6, 0.4, 0.6)),
    ("Glove", "Woollen glove", False, "Sphere", "#B23A48", (0.7, 0.5, 0.7)),
    ("Eraser", "Rubber eraser", False, "Cube", "#F2A93B", (0.6, 0.25, 0.35)),
]


def collider(kind):
    return {"type": "SphereCollider", "fields": {"radius": 0.5}} if kind == "Sphere" else \
        {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}


def portrait_fit(position, width=11.0):
    """Pulls the camera back on a portrait screen so about `width` units across stay in view."""
    dist = sum(c * c for c in position) ** 0.5
    return {"type": "Class8.CameraAdjustScript", "fields": {"Distance": round(max(0.0, width / 0.527 - dist), 2)}}


def header(s, c, title, nav, with_back=True):
    h = header_bar(s, c, title, title_rect=stretch(170, 0, 170, 0))
    if with_back:
        button(s, "MenuButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [150, 56]}, "Menu", [call(nav, "loadlevels", "Menu_Heat", "Class7.loadscene")], colour=BUTTON, size=24, inset=0)
        button(s, "MainMenuButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0],
                                        "size": [150, 56]}, "Main Menu", [call(nav, "loadlevels", "PhysicsMainMenu", "Class7.loadscene")], colour=BUTTON, size=24, inset=0)


def shell_objects(s):
    nav = s.add("Navigation", components=[{"type": "Class7.loadscene"}])
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    return nav


# ---- menu ----

def menu():
    s = Scene("Menu_Heat", SCENES)
    camera(s, (0, 1, -10), (0, 0, 0), fov=50, fit=portrait_fit((0, 1, -10)), clear=False)
    nav = s.add("Navigation", components=[{"type": "Class7.loadscene"}])
    manager = s.add("HeatMenu")
    c = s.add("ChapterCanvas", rect={}, components=[canvas(0)])
    loading = s.add("LoadingCanvas", rect={}, components=[canvas(5)], active=False)
    s.add("Backdrop", loading, stretch(), [image(INK, raycast=False)])
    s.add("LoadingText", loading, {"anchor": [0.5, 0.5], "size": [600, 80]}, [text("Loading...", 36, "#FFFFFF")])
    s.add("Loader", components=[{"type": "Class7.Loader", "fields": {"mainCanvas": ref(c), "loadingCanvas": ref(loading)}}])

    h = header_bar(s, c, "Heat", size=32, title_rect=stretch(170, 0, 170, 0))
    # home, the shell's way out of every chapter; the physics menu, the menu's own way back
    home = s.add("Home", components=[{"type": "Main_LoadScene"}])
    button(s, "BackButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [150, 56]}, "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=BUTTON, size=24, inset=0)
    button(s, "PhysicsMenuButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0], "size": [150, 56]}, "Physics", [call(manager, "MainMenu", component="Class7.UiManagerHeat")], colour=GREEN, size=24, inset=0)

    # AR toggle
    t = s.add("ARToggle", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -110], "size": [260, 48]})
    box = s.add("Box", t, {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [40, 40]}, [image("#C9D3EA")])
    check = s.add("Checkmark", box, stretch(8, 8, 8, 8), [image(ACCENT, raycast=False)])
    s.add("Label", t, stretch(52, 0, 0, 0), [text("AR mode", 26, INK, "MiddleLeft")])
    s.objects[t - 1]["components"] = [
        image("#00000000"),
        {"type": "Toggle", "fields": {"isOn": True, "graphic": ref(check, "Image"), "targetGraphic": ref(box, "Image"),
                                      "onValueChanged": [call(manager, "ChangeMode", component="Class7.UiManagerHeat")]}}]
    s.objects[manager - 1]["components"] = [{"type": "Class7.UiManagerHeat", "fields": {"ARmode": ref(t, "Toggle")}}]

    col = s.add("Buttons", c, {"anchor": [0.5, 0.5], "position": [0, 0], "size": [520, 300]})
    button(s, "ConductorButton", col, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, 0], "size": [520, 80]}, "Conductors and Insulators", [call(manager, "Conductor", component="Class7.UiManagerHeat")], colour=BUTTON, size=28, inset=0)
    button(s, "TemperatureButton", col, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -110],
                                         "size": [520, 80]}, "Temperature and Sorting", [call(manager, "Temperature", component="Class7.UiManagerHeat")], colour=BUTTON, size=28, inset=0)

    # learn panel: one model at a time with its description
    learn = s.add("HeatLearn")
    button(s, "LearnButton", col, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -220], "size": [520, 80]}, "Learn", [call(learn, "checkcomponent", 0, "Class7.heatlearn"), call(col, "SetActive", False)], colour=GREEN, size=28, inset=0)
    # the panel along the bottom, the model above it where the buttons were
    panel = s.add("LearnPanel", c, stretch(), active=False)
    pbox = s.add("Box", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20], "size": [1000, 250]},
                 [image("#FFFFFF")])
    itext = s.add("Description", pbox, stretch(30, 90, 30, 20), [text("", 24, INK, "MiddleCenter")])
    comps = [("Conductor", "Cylinder", "#B8C2CC", (0.5, 1.2, 0.5),
              "A conductor lets heat pass through it easily. Metals such as steel, iron, copper and aluminium "
              "are good conductors of heat."),
             ("Insulator", "Cube", "#B7833F", (1.6, 0.4, 0.8),
              "An insulator does not let heat pass through it easily. Wood, plastic, wool and rubber are "
              "poor conductors of heat."),
             ("Thermometer", "Cylinder", "#E4572E", (0.2, 1.6, 0.2),
              "A thermometer measures temperature. In science we use the Celsius and the Kelvin scales: "
              "K = C + 273.15.")]
    comp_records = []
    for i, (name, kind, colour, scale, desc) in enumerate(comps):
        g = s.add(name + "Model", transform={"position": [0, 1.6, 0], "rotation": [15, 30, 0], "scale": list(scale)},
                  components=mesh(kind, colour), active=False)
        comp_records.append({"_gamo": ref(g), "_str": desc})
        button(s, "Learn" + name, pbox, {"anchor": [0, 0], "pivot": [0, 0], "position": [30 + i * 230, 20],
                                        "size": [210, 56]}, name, [call(learn, "checkcomponent", i, "Class7.heatlearn")], colour=BUTTON, size=22, inset=0)
    button(s, "LearnClose", pbox, {"anchor": [1, 0], "pivot": [1, 0], "position": [-30, 20], "size": [160, 56]}, "Close", [call(learn, "closebutton", component="Class7.heatlearn"), call(col, "SetActive", True)], colour=ACCENT, size=22, inset=0)
    s.objects[learn - 1]["components"] = [{"type": "Class7.heatlearn", "fields": {
        "itext": ref(itext, "Text"), "_panel": ref(panel), "_comp": comp_records}}]
    s.write("Menu_Heat.json")


# ---- conductors and insulators ----

def conductors(name, ar):
    s = Scene(name, SCENES)
    camera(s, (0, 6.5, -8.5), (35, 0, 0), fov=50, fit=portrait_fit((0, 6.5, -8.5)), clear=False)
    nav = shell_objects(s)
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    header(s, c, "Conductors and Insulators", nav)
    prompt = s.add("Prompt", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -92],
                                 "size": [0, 44]}, [text("", 28, ACCENT)])
    s.add("Hint", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -132],
                      "size": [0, 36]}, [text("Tap an object on the table to answer for it.", 22, GREY)])
    prompter = s.add("PromptText", components=[{"type": "Class7.randonText", "fields": {"selectdisplay": ref(prompt, "Text")}}])
    checker = s.add("QuestionCheck", components=[{"type": "Class7.questionCheck"}])

    ques = s.add("QuestionPanel", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20], "size": [680, 170]},
                 [image("#FFFFFF")], active=False)
    s.add("Question", ques, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -10],
                             "size": [-40, 60]}, [text("Is it a conductor or an insulator of heat?", 26, INK)])
    button(s, "ConductorAnswer", ques, {"anchor": [0, 0], "pivot": [0, 0], "position": [30, 20], "size": [290, 70]}, "Conductor", [call(checker, "CheckConductor", component="Class7.questionCheck")], colour=BUTTON, size=26, inset=0)
    button(s, "InsulatorAnswer", ques, {"anchor": [1, 0], "pivot": [1, 0], "position": [-30, 20], "size": [290, 70]}, "Insulator", [call(checker, "CheckInsulator", component="Class7.questionCheck")], colour=GREEN, size=26, inset=0)

    def answer_panel(pname, title, colour):
        p = s.add(pname, c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20], "size": [680, 170]},
                  [image("#FFFFFF")], active=False)
        s.add("Title", p, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -8],
                           "size": [-40, 40]}, [text(title, 26, colour)])
        t = s.add("AnswerText", p, stretch(20, 70, 20, 50), [text("", 22, INK)])
        button(s, "CloseButton", p, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 12], "size": [200, 52]}, "OK", [call(p, "SetActive", False), call(prompter, "CallNext", component="Class7.randonText")], colour=BUTTON, size=22, inset=0)
        return p, t
    cpanel, ctext = answer_panel("ConductorPanel", "You chose: conductor", BUTTON)
    ipanel, itext = answer_panel("InsulatorPanel", "You chose: insulator", GREEN)

    root = None
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
        root = s.add("ImageTargetHeat", components=[{"type": "ImageTargetBehaviour", "fields": {"targetName": "heat"}},
                                                    {"type": "DefaultTrackableEventHandler"}])
    s.add("Table", root, transform={"position": [0, -0.25, 0.5], "scale": [9, 0.5, 4.6]},
          components=mesh("Cube", "#D8C3A5"))
    hits = []
    for i, (oname, label, conductor, shape, colour, scale) in enumerate(TABLE):
        x = -3.3 + (i % 4) * 2.2
        # the rows far enough apart that the front row's objects and markers leave the back row's names clear
        z = 2.0 if i < 4 else -0.9
        y = scale[1] / 2 if shape != "Cylinder" else scale[1]
        kind = "conductor" if conductor else "insulator"
        o = s.add(oname, root, transform={"position": [x, y, z], "scale": list(scale)},
                  components=mesh(shape, colour) + [collider(shape)])
        marker = s.add("TapMarker", root, transform={"position": [x, y + scale[1] + 0.45, z], "scale": [0.22, 0.22, 0.22]},
                       components=mesh("Sphere", ACCENT))
        chosen = s.add("ChosenMarker", root, transform={"position": [x, y + scale[1] + 0.45, z],
                                                        "scale": [0.3, 0.3, 0.3]},
                       components=mesh("Cube", GREEN), active=False)
        # stood up square to the camera (lying on the table it reads squashed), the far row's a size larger
        s.add("Label", root, transform={"position": [x, 0.3, z - (1.05 if i < 4 else 0.8)], "rotation": [35, 0, 0]},
              components=[{"type": "TextMesh", "fields": {"text": label, "characterSize": 0.27 if i < 4 else 0.24,
                                                          "anchor": "MiddleCenter",
                                                          "alignment": "Center", "color": INK}}])
        right = "Right! %s is a %s of heat." % (label, kind)
        wrong_kind = "insulator" if conductor else "conductor"
        wrong = "Not quite: %s is a %s of heat, not an %s." % (label, kind, wrong_kind) if wrong_kind == "insulator" \
            else "Not quite: %s is an %s of heat, not a %s." % (label, kind, wrong_kind)
        s.objects[o - 1]["components"].append({"type": "Class7.objecthit", "fields": {
            "IsConductor": conductor, "IsInsulator": not conductor, "hit_obj": ref(marker), "targetObject": ref(chosen),
            "conductorText": ref(ctext, "Text"), "insulatorText": ref(itext, "Text"),
            "conText": right if conductor else wrong, "insText": wrong if conductor else right,
            "conductorPanel": ref(cpanel), "insulatorPanel": ref(ipanel), "quesPanel": ref(ques)}})
        hits.append(ref(o, "Class7.objecthit"))
    s.add("HeatResult", components=[{"type": "Class7.heatanalytics", "fields": {"_hit": hits, "_toshow": True}}])
    s.write(name + ".json")


# ---- temperature sliders and box sort ----

def slider(s, name, parent, y, lo, hi, colour):
    sl = s.add(name, parent, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, y], "size": [560, 36]},
               [image("#DDE3EE")])
    fill_area = s.add("Fill Area", sl, stretch(10, 10, 10, 10))
    fill = s.add("Fill", fill_area, stretch(), [image(colour, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [28, 12]},
                   [image(INK, raycast=False)])
    return sl, fill, handle


def temperature_scene():
    s = Scene("Scene3_Heat", SCENES)
    # looks a little down the table, so the items stand clear of the slider band at the top
    camera(s, (0, 7, -6), (45, 0, 0), fov=50, fit=portrait_fit((0, 7, -6)), clear=False)
    nav = shell_objects(s)
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    header(s, c, "Temperature Scales", nav)
    temp = s.add("Temperature")
    # a band across the screen: the label, the slider and the reading with its unit on each row
    panel = s.add("SliderPanel", c, top_band(150, top=92, left=16, right=16), [image("#FFFFFFE0", raycast=False)])
    out = {}
    for key, label, y, lo, hi, start, colour, op in (
            ("cel", "Celsius", -14, -273.15, 226.85, 0, ACCENT, "CheckCelsius"),
            ("kel", "Kelvin", -84, 0, 500, 273.15, BUTTON, "CheckKelvin")):
        s.add(label + "Label", panel, {"anchor": [0, 1], "pivot": [0, 1], "position": [14, y], "size": [120, 52]},
              [text(label, 24, INK, "MiddleLeft")])
        sl, fill, handle = slider(s, label + "Slider", panel, y, lo, hi, colour)
        s.objects[sl - 1]["rect"] = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                     "position": [(140 - 200) / 2, y - 8], "size": [-(140 + 200), 36]}
        s.objects[sl - 1]["components"] += [
            {"type": "Slider", "fields": {"minValue": lo, "maxValue": hi, "value": start, "fillRect": ref(fill),
                                          "handleRect": ref(handle)}},
            {"type": "EventTrigger", "fields": {"triggers": [
                {"eventID": "PointerDown", "callback": [call(temp, op, component="Class7.temperature")]}]}}]
        t = s.add(label + "Value", panel, {"anchor": [1, 1], "pivot": [1, 1], "position": [-62, y], "size": [130, 52]},
                  [text("%.2f" % start, 26, colour, "MiddleRight")])
        s.add(label + "Unit", panel, {"anchor": [1, 1], "pivot": [1, 1], "position": [-12, y], "size": [46, 52]},
              [text("°C" if key == "cel" else "K", 22, GREY, "MiddleLeft")])
        out[key] = (sl, t)
    s.objects[temp - 1]["components"] = [{"type": "Class7.temperature", "fields": {
        "CelsiusSlider": ref(out["cel"][0], "Slider"), "KelvinSlider": ref(out["kel"][0], "Slider"),
        "celText": ref(out["cel"][1], "Text"), "kelText": ref(out["kel"][1], "Text")}}]

    # box sort: each example goes into the box of its kind of heat transfer
    held = s.add("HeldLabel", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 52],
                                  "size": [-32, 40]}, [text("", 26, INK)])
    win = s.add("WinText", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 8],
                               "size": [-32, 44]}, [text("", 28, GREEN)])
    s.add("SortHint", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 96],
                          "size": [-32, 34]}, [text("Drag each example into a box of its kind of heat transfer.", 22, GREY)])
    items = [("Spoon in hot tea", "Conduction", "#B8C2CC"), ("Hot pan handle", "Conduction", "#4A5568"),
             ("Boiling water", "Convection", "#3BA3D9"), ("Sea breeze", "Convection", "#7FC8A9"),
             ("Warmth of the Sun", "Radiation", "#F2A93B"), ("Heat from a fire", "Radiation", ACCENT)]
    sorter = s.add("BoxSort")
    refs = []
    for i, (label, kind, colour) in enumerate(items):
        bx = -4.0 + i * 1.6
        box = s.add("Box" + str(i + 1), transform={"position": [bx, 0.25, -1.0], "scale": [1.3, 0.5, 1.1]},
                    components=mesh("Cube", "#C9D3EA"))
        s.add("BoxLabel" + str(i + 1), transform={"position": [bx, 0.15, -1.85], "rotation": [45, 0, 0]},
              components=[{"type": "TextMesh", "fields": {"text": kind, "characterSize": 0.2, "anchor": "MiddleCenter",
                                                          "alignment": "Center", "color": INK}}])
        spot = s.add("Spot" + str(i + 1), box, transform={"position": [0, 0.9, 0]})
        slot = (3, 5, 0, 4, 1, 2)[i]
        ix = -4.0 + slot * 1.6
        item = s.add("Item" + str(i + 1), transform={"position": [ix, 0.35, 1.6], "scale": [0.7, 0.7, 0.7]},
                     components=[{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                                 {"type": "MeshRenderer", "fields": {"color": colour}},
                                 {"type": "BoxCollider", "fields": {"size": [2.3, 2.0, 2.3]}}])
        s.add("Look", item, transform={"scale": [1, 1, 1]}, components=mesh("Sphere", colour))
        # above the ball and below the next one in turn, clear of it and of its neighbours' names
        s.add("ItemLabel", item, transform={"position": [0, 1.0 if slot % 2 == 0 else -1.0, 0], "rotation": [45, 0, 0]},
              components=[{"type": "TextMesh", "fields": {"text": label, "characterSize": 0.33,
                                                          "anchor": "MiddleCenter", "alignment": "Center",
                                                          "color": INK}}])
        s.objects[item - 1]["components"].append({"type": "Class7.selectbox_Heat", "fields": {
            "flowertext": ref(held, "Text"), "textstring": label + ": " + kind, "pointcontain": ref(spot),
            "maxYHightOnTouch": 40, "kind": kind}})
        refs.append(ref(item, "Class7.selectbox_Heat"))
    s.objects[sorter - 1]["components"] = [{"type": "Class7.elementcontain", "fields": {
        "allcheck": refs, "win_text": ref(win, "Text"), "totalcount": len(items),
        "winstring": "Well done! Every example is in its box."}}]
    s.write("Scene3_Heat.json")


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    menu()
    conductors("Scene2_Heat", True)
    conductors("Scene2_Heatwithout", False)
    temperature_scene()
