#!/usr/bin/env python3
"""Writes grade 8's metals and non-metals chapter: the menu scene with its activity switcher and, as
templates the switcher copies, the element properties panel and the reactions game in an AR and a
plain version, with the substance (its solid, liquid and gas models) a template of its own.

Run from anywhere: python3 science/chemistry/scene_tools/make_metals_chapter.py
then `make_ar_targets content` for the target picture and sheet.
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.normpath(os.path.join(HERE, "..", "..", "..", "content", "scenes", "tools")))

from make_chemistry_chapters import CHAPTERS, game_stage, manifest, panel, rect, switcher_menu  # noqa: E402
from scene_kit import (BLUE, GREEN, INK, ORANGE, Objects, Scene, WHITE, box_collider, button, call,  # noqa: E402
                       camera, canvas, fill, header_bar, image, label, label3d, mesh, pose, ref,
                       perspective_fit, text, write_json)

KEY, MENU, CHAPTER, GAME_ID = "metals_and_non_metals", "MetalsAndNonMetals", "Materials: Metals and Non-Metals", "80203"
MANAGER = "Class8.c_GameManager"
LEARN = "Class8.c_LearnManager"

# The offer row's eight places (two rows of four, above the table so a piece at home is off it).
PLACES = [(x, y) for y in (3.4, 0.1) for x in (-6.0, -2.0, 2.0, 6.0)]
# The table: its position and scale are the drop zone (x inside its width, y below position + scale).
TABLE_AT, TABLE_SCALE = (0, -7.2, 0), (8.0, 5.2, 2.0)
DROP_AT = (0, -2.6, 0)
CAMERA_AT = (0, 0.6, -14)

ELEMENTS = ["Select", "Copper", "Iron", "Sodium", "Magnesium", "Sulphur", "Zinc", "Chlorine", "Carbon", "Calcium"]
PROPERTY_BUTTONS = [("LusterButton", "Lustre", "f_SetLuster"), ("ConductorButton", "Conduction", "f_SetConductor"),
                    ("MaleabilityButton", "Malleability", "f_SetMaleability"),
                    ("DuctilityButton", "Ductility", "f_SetDuctility"), ("SonorousButton", "Sonority", "f_SetSonorous"),
                    ("PropertiesButton", "Properties", "f_SetProperties"),
                    ("ReactionsButton", "Reactions", "f_SetReactions")]


def folder(kind):
    return os.path.join(CHAPTERS, "class8", KEY, kind)


def local(world, at=TABLE_AT, scale=TABLE_SCALE):
    return tuple((w - a) / s for w, a, s in zip(world, at, scale))


def curve(path, prop, frm, to, end):
    return {"path": path, "property": prop, "keys": [{"time": 0, "value": list(frm)}, {"time": end, "value": list(to)}]}


def hold(path, prop, value):
    return {"path": path, "property": prop, "keys": [{"time": 0, "value": list(value)}]}


LID_SHUT = (0, 0.95, 0)


def substance_animator():
    # Each model's pour; the idle state puts every model back, since a reused substance starts there.
    idle = [hold("Solid", "position", (0, 0, 0)), hold("Liquid", "rotation", (0, 0, 0)),
            hold("Gas/Lid", "position", LID_SHUT), hold("Gas/Lid", "rotation", (0, 0, 0))]
    states = [{"name": "Idle", "duration": 1.0, "loop": True, "curves": idle},
              {"name": "SolidDrop", "duration": 1.0, "loop": False,
               "curves": [curve("Solid", "position", (0, 0, 0), (0, -1.2, 0), 1.0)]},
              {"name": "FlaskTilt", "duration": 1.0, "loop": False,
               "curves": [curve("Liquid", "rotation", (0, 0, 0), (0, 0, -110), 1.0)]},
              {"name": "LidOpen", "duration": 1.0, "loop": False,
               "curves": [curve("Gas/Lid", "position", LID_SHUT, (0.9, 1.5, 0), 1.0),
                          curve("Gas/Lid", "rotation", (0, 0, 0), (0, 0, -70), 1.0)]}]
    params = [("SolidAnimate", "SolidDrop"), ("LiquidAnimation", "FlaskTilt"), ("GasAnimation", "LidOpen")]
    transitions = []
    for p, st in params:
        transitions.append({"from": "Idle", "to": st, "conditions": [{"parameter": p, "mode": "If"}]})
        transitions.append({"from": st, "to": "Idle", "conditions": [{"parameter": p, "mode": "IfNot"}]})
    return {"type": "Animator", "fields": {"controller": {
        "name": "SubstancePour", "defaultState": "Idle",
        "parameters": [{"name": p, "type": "Bool"} for p, _ in params], "states": states,
        "transitions": transitions}}}


def formula_label(s, parent, y):
    s.add("Formula", parent=parent, transform=pose((0, y, -0.8)), components=[label3d("", 0.75, INK, richText=True)])


def substance_template():
    s = Objects()
    root = s.add("Substance", components=[box_collider((2.6, 2.8, 1.6), center=(0, -0.2, 0)), substance_animator(),
                                          {"type": "Class8.c_Coumpund"}])
    solid = s.add("Solid", parent=root)
    s.add("Lump", parent=solid, transform=pose((0, 0.2, 0), (15, 25, 10), (1.3, 0.95, 0.95)), components=mesh("Cube", "#78716C"))
    s.add("Chip", parent=solid, transform=pose((0.65, -0.25, -0.1), (0, 40, 30), (0.6, 0.55, 0.55)), components=mesh("Cube", "#A8A29E"))
    formula_label(s, solid, -1.15)
    liquid = s.add("Liquid", parent=root)
    s.add("Flask", parent=liquid, transform=pose((0, -0.05, 0), scale=(1.4, 0.6, 1.4)), components=mesh("Cylinder", "#7DD3FC"))
    s.add("Neck", parent=liquid, transform=pose((0, 0.8, 0), scale=(0.45, 0.3, 0.45)), components=mesh("Cylinder", "#E0F2FE"))
    formula_label(s, liquid, -1.15)
    gas = s.add("Gas", parent=root)
    s.add("Jar", parent=gas, transform=pose((0, 0, 0), scale=(1.1, 0.9, 1.1)), components=mesh("Cylinder", "#BBF7D0"))
    s.add("Lid", parent=gas, transform=pose(LID_SHUT, scale=(1.3, 0.08, 1.3)), components=mesh("Cylinder", "#334155"))
    formula_label(s, gas, -1.3)
    s.add("Pour", parent=root, transform=pose((0.4, 0.2, -0.4)), components=[{"type": "ParticleSystem", "fields": {
        "playOnAwake": False, "loop": False, "duration": 1.0, "startColor": "#60A5FA", "startSize": 0.25,
        "startSpeed": 1.5, "startLifetime": 0.8, "emissionRate": 40, "spread": 0.4, "gravityModifier": 0.6}}])
    for name in ("Solid", "Liquid", "Gas"):
        s.objects[root - 1]["components"][2].setdefault("fields", {})[name] = ref(solid if name == "Solid" else
                                                                                  liquid if name == "Liquid" else gas)
    write_json(os.path.join(folder("resources"), "Substance.json"), {"objects": s.objects})
    return {"resource": "Substance"}


def game_template(ar, substance):
    name = "MetalReactions" + ("Ar" if ar else "Plain")
    s = Objects()
    root = s.add(name)
    home = s.add("Navigation", parent=root, components=[{"type": "Main_LoadScene"}])
    stage = game_stage(s, root, ar, "ImageTargetMetals", KEY)
    on = not ar  # AR content starts hidden: the target's handler shows it when found
    table = s.add("ReactionTable", parent=stage, transform=pose(TABLE_AT, scale=TABLE_SCALE))
    # The beaker first: the game switches off the first mesh renderer of the table.
    s.add("Beaker", parent=table, transform=pose(local((0, -4.5, 0.1)), scale=(1.7 / 8, 0.95 / 5.2, 1.7 / 2)),
          components=mesh("Cylinder", "#BAE6FD", enabled=on))
    s.add("TableTop", parent=table, transform=pose(local((0, -5.6, 0.1)), scale=(1.0, 0.3 / 5.2, 2.2 / 2)),
          components=mesh("Cube", "#92400E", enabled=on))
    for i, x in enumerate((-3.6, 3.6)):
        s.add("Leg%d" % i, parent=table, transform=pose(local((x, -6.4, 0.1)), scale=(0.3 / 8, 1.6 / 5.2 / 2, 0.3 / 2)),
              components=mesh("Cylinder", "#78350F", enabled=on))
    s.add("WrongBlast", parent=table, transform=pose(local((0, -3.8, -0.6)), scale=(1 / 8, 1 / 5.2, 1 / 2)),
          components=[{"type": "ParticleSystem", "fields": {
              "playOnAwake": False, "loop": False, "duration": 0.6, "startColor": "#F97316", "startSize": 0.5,
              "startSpeed": 5.0, "startLifetime": 0.9, "emissionRate": 120, "spread": 1.0, "gravityModifier": 0.3}}])
    s.add("TableLabel", parent=table, transform=pose(local((0, -6.6, -0.4)), scale=(1 / 8, 1 / 5.2, 1 / 2)),
          components=[label3d("Reaction table", 0.7, INK, hidden=ar)])
    drop = s.add("DropPoint", parent=stage, transform=pose(DROP_AT))
    places = [s.add("Place%d" % i, parent=stage, transform=pose((x, y, 0))) for i, (x, y) in enumerate(PLACES)]
    manager = s.add("GameManager", parent=stage)

    c = s.add("ReactionsCanvas", parent=root, rect={}, components=[canvas()])
    h = header_bar(s, c, None, height=70)
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE, size=24)
    s.add("Title", parent=h, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [-20, 0], "size": [-380, 0]},
          components=[text("Find the reactants" + (" (AR)" if ar else ""), 26, WHITE)])
    score = s.add("Score", parent=h, rect=rect((1, 0.5), (1, 0.5), (-14, 0), (190, 50)), components=[text("", 26, WHITE, "MiddleRight")])
    # The caption goes with the question: both hide while a result shows.
    question = s.add("QuestionText", parent=c, rect={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                                     "position": [0, -122], "size": [680, 54]},
                     components=[text("", 34, ORANGE)])
    label(s, question, "QuestionCaption", ("Point the camera at the print, then drag onto the table what reacts to give:" if ar
                                     else "Drag onto the table what reacts to give:"),
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 0], "position": [0, 0], "size": [0, 56]}, 22, INK)
    answer = panel(s, c, "AnswerPanel", {"anchor": [0.5, 0.5], "position": [0, 40], "size": [660, 300]}, colour="#FFF7ED")
    s.add("ResultText", parent=answer, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 30],
                                             "size": [-40, -90]}, components=[text("", 32, INK)])
    again = button(s, "PlayAgainButton", answer, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                  "position": [0, 20], "size": [240, 60]}, "Play again",
                   [call(manager, "PlayAgain", component=MANAGER)], colour=GREEN, size=26)

    s.objects[manager - 1]["components"] = [{"type": MANAGER, "fields": {
        "compoundTemplate": substance, "questionText": ref(question, "Text"), "ReactionTable": ref(table),
        "DropPoint": ref(drop), "AnswerPanel": ref(answer), "positions": [ref(p) for p in places], "isAR": ar,
        "scoretxt": ref(score), "playAgainButton": ref(again)}}]
    write_json(os.path.join(folder("resources"), name + ".json"), {"objects": s.objects})
    return name


def learn_template():
    name = "ElementProperties"
    s = Objects()
    root = s.add(name)
    home = s.add("Navigation", parent=root, components=[{"type": "Main_LoadScene"}])
    c = s.add("PropertiesCanvas", parent=root, rect={}, components=[canvas()])
    s.add("Backdrop", parent=c, rect=fill(), components=[image("#F1F5F9", raycast=False)])
    h = header_bar(s, c, "Metals and non-metals", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE, size=24)
    manager = s.add("LearnManager", parent=root)
    label(s, c, "Help", "Choose an element, then a property.",
          {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "position": [0, -78], "size": [680, 36]}, 22, INK)
    d = s.add("ElementDropdown", parent=c, rect={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                                 "position": [0, -118], "size": [420, 56]}, components=[image("#94A3B8")])
    s.add("Face", parent=d, rect=fill(2), components=[image(WHITE, raycast=False)])
    caption = s.add("Caption", parent=d, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [-14, 0], "size": [-60, 0]},
                    components=[text(ELEMENTS[0], 26, INK, "MiddleLeft")])
    s.add("Arrow", parent=d, rect={"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "position": [-12, 0],
                                   "size": [30, 0]}, components=[text("v", 24, INK)])
    s.components(d).append({"type": "Dropdown", "fields": {
        "captionText": ref(caption, "Text"), "options": [{"text": e} for e in ELEMENTS], "itemHeight": 48,
        "onValueChanged": [dict(call(manager, "OnValueChange", component=LEARN), dynamic=True)]}})
    buttons = s.add("PropertyButtons", parent=c, active=False, rect={"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                                       "pivot": [0.5, 1], "position": [0, -186],
                                                                       "size": [688, 120]})
    for i, (bname, caption_text, op) in enumerate(PROPERTY_BUTTONS):
        row, col = divmod(i, 4)
        x = -258 + col * 172 + (86 if row else 0)
        button(s, bname, buttons, {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                   "position": [x, -row * 62], "size": [164, 54]}, caption_text,
               [call(manager, op, component=LEARN)], colour=GREEN if row == 0 else ORANGE, size=22)
    info = s.add("InfoBox", parent=c, rect={"anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                                          "position": [0, -318], "size": [680, -332]},
                 components=[image(WHITE, raycast=False)])
    body = s.add("InfoText", parent=info, rect=fill(14), active=False, components=[text("", 24, INK, "UpperLeft")])
    s.objects[manager - 1]["components"] = [{"type": LEARN, "fields": {"ButtonParent": ref(buttons),
                                                                       "g_InfoText": ref(body, "Text")}}]
    write_json(os.path.join(folder("resources"), name + ".json"), {"objects": s.objects})
    return name


def menu(learn, ar_template, plain_template):
    s = Scene(MENU, folder("scenes"))
    camera(s, CAMERA_AT, (0, 0, 0), orthographic=False, fov=60, fit=perspective_fit(8, CAMERA_AT, 16.5, 60))
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    switcher_menu(s, "MetalsMenu", "Class 8 - Chemistry", CHAPTER, learn, ar_template, plain_template,
                  "Properties of elements", "Find the reactants")
    s.write(MENU + ".json")


def main():
    for kind in ("scenes", "resources"):
        if os.path.isdir(folder(kind)):
            shutil.rmtree(folder(kind))
        os.makedirs(folder(kind))
    substance = substance_template()
    menu(learn_template(), game_template(True, substance), game_template(False, substance))
    manifest(os.path.join(CHAPTERS, "class8", KEY), KEY, [MENU])


if __name__ == "__main__":
    main()
