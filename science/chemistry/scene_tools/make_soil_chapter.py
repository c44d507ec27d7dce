#!/usr/bin/env python3
"""Writes grade 7's chapter "Soil" into content/chapters/class7/soil/: the chapter menu "Menu_Soil" (the
scene the fixed Chemistry menu opens), the stacking game, where the student builds a soil profile from
the bed rock up, and the learn view, where a tapped layer slides out beside its description.

Run from anywhere: python3 science/chemistry/scene_tools/make_soil_chapter.py
Then run content/scenes/tools/grade_menus.py, which lists the chapter's scenes in content/build-class7.json.

A layer's pivot is its bottom face on the stack's axis: the game puts the next layer's pivot on the top of
the layer below, so each body and collider stand above their object's origin.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))

from make_chemistry_chapters import (CHAPTERS, button, fresh, header, leave, manifest, menu_scene,  # noqa: E402
                                     navigator, panel, poster, rect)
from scene_kit import (BLUE, GREEN, INK, MUTED, ORANGE, Scene, WHITE, box_collider, call, camera,  # noqa: E402
                       camera_fit, canvas, fill, label, label3d, mesh, pose, ref)

KEY = "soil"
CHAPTER_DIR = os.path.join(CHAPTERS, "class7", KEY)
MENU, LEARN, GAME = "Menu_Soil", "Soil_Learn", "Soil_Game"
CHAPTER, GAME_ID = "Soil", "70203"
LAYER, CHECK = "Class7.layer", "Class7.CheckLayer"

WIDTH, DEPTH = 4.0, 2.0
# From the bottom up: (object name, caption, thickness, colour). The objects carry the names the learn
# view's descriptions are chosen by.
LAYERS = [
    ("bed rock", "Bed rock", 0.8, "#6B7280"),
    ("parent rock", "Parent rock", 0.7, "#A08C78"),
    ("sub soil", "Sub soil", 0.6, "#C9975B"),
    ("top soil", "Top soil", 0.55, "#6B4226"),
    ("organic soil", "Organic soil", 0.35, "#2F2A1E"),
]
# The buttons' order, as the drop-down lists them: the top of the profile first, so the student must
# work out that the stack starts at the bottom.
BUTTON_ORDER = [4, 2, 0, 3, 1]

WIN_TEXT = "Well done! Roots grow in the top soil: the plant has grown."
WRONG_TEXT = "That is not a soil profile yet. Stack the layers from the bed rock up."


def layer_body(s, oid, index, thickness, colour):
    """The layer's slab and what makes it recognisable: boulders in the rocks, sand grains in the sub soil,
    roots in the top soil, leaf litter on the organic soil."""
    s.add("Body", parent=oid, transform=pose((0, thickness / 2, 0), scale=(WIDTH, thickness, DEPTH)),
          components=mesh("Cube", colour))
    if index <= 1:
        for k, bx in enumerate((-1.4, -0.5, 0.5, 1.4)):
            size = 0.34 if index == 0 else 0.24
            s.add("Stone%d" % k, parent=oid, transform=pose((bx, thickness * (0.35 + 0.3 * (k % 2)), -DEPTH / 2),
                                                              scale=(size * 1.4, size, 0.1)),
                  components=mesh("Sphere", "#4B5563" if index == 0 else "#7C6A58"))
    elif index == 2:
        for k in range(7):
            s.add("Grain%d" % k, parent=oid, transform=pose((-1.65 + k * 0.55, thickness * (0.3 + 0.4 * (k % 2)),
                                                              -DEPTH / 2), scale=(0.12, 0.12, 0.06)),
                  components=mesh("Sphere", "#E7C48F"))
    elif index == 3:
        for k, rx in enumerate((-1.2, 0.1, 1.3)):
            s.add("Root%d" % k, parent=oid, transform=pose((rx, thickness * 0.55, -DEPTH / 2), (0, 0, 15 - 15 * k),
                                                             (0.05, thickness * 0.8, 0.05)),
                  components=mesh("Cube", "#D9B98C"))
    else:
        for k in range(6):
            s.add("Leaf%d" % k, parent=oid, transform=pose((-1.6 + k * 0.64, thickness, -0.4 + 0.3 * (k % 3)),
                                                             (0, 30 * k, 0), (0.32, 0.05, 0.18)),
                  components=mesh("Sphere", "#5E8C31" if k % 2 else "#8A6B2E"))


def add_layer(s, index, at, active=True):
    name, caption, thickness, colour = LAYERS[index]
    oid = s.add(name, transform=pose(at), active=active,
                components=[box_collider((WIDTH, thickness, DEPTH), center=(0, thickness / 2, 0))])
    layer_body(s, oid, index, thickness, colour)
    s.add("Caption", parent=oid, transform=pose((WIDTH / 2 + 0.15, thickness / 2, -DEPTH / 2)),
          components=[label3d(caption, 0.22, INK, anchor="MiddleLeft", alignment="Left", fontStyle="Bold")])
    return oid


def plant(s, at):
    p = s.add("Plant", transform=pose(at, scale=(0, 0, 0)))
    s.add("Stem", parent=p, transform=pose((0, 0.5, 0), scale=(0.08, 0.5, 0.08)), components=mesh("Cylinder", "#3F8F3A"))
    for k, (lx, ly, rz) in enumerate(((-0.25, 0.6, 35), (0.25, 0.8, -35), (0, 1.05, 0))):
        s.add("Leaf%d" % k, parent=p, transform=pose((lx, ly, 0), (0, 0, rz), (0.42, 0.16, 0.2)),
              components=mesh("Sphere", "#4CAF50"))
    return p


def dropdown_controller():
    def slide(*keys):
        return [{"path": "", "property": "anchoredPosition", "keys": [{"time": t, "value": v} for t, v in keys]}]

    hidden, shown = [0, -260], [0, 12]
    states = [
        {"name": "Closed", "duration": 1.0, "loop": True, "curves": slide((0, hidden))},
        {"name": "dropdown", "duration": 0.35, "loop": False, "curves": slide((0, hidden), (0.35, shown))},
        {"name": "dropdownup", "duration": 0.35, "loop": False, "curves": slide((0, shown), (0.35, hidden))},
    ]
    return {"type": "Animator", "fields": {"controller": {"name": "LayerDropDown", "defaultState": "Closed",
                                                          "parameters": [], "states": states, "transitions": []}}}


def message_box(s, c, calls):
    box_ = panel(s, c, "MessageBox", rect((0.5, 0.5), (0.5, 0.5), (0, 40), (620, 230)), colour="#FFFFFFF0",
                 active=False)
    label(s, box_, "MessageText", "", rect((0.5, 1), (0.5, 1), (0, -16), (580, 130)), 26, INK)
    button(s, "CloseButton", box_, rect((0.5, 0), (0.5, 0), (0, 18), (200, 60)), "Close", calls, colour=BLUE,
           size=26)
    return box_


def game():
    s = Scene(GAME, os.path.join(CHAPTER_DIR, "scenes"))
    camera(s, (1.2, 2.6, -9.5), (8, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 6))
    nav = navigator(s, 7)
    poster(s, 7, GAME_ID, CHAPTER)
    s.add("Ground", transform=pose((0, -0.1, 0), scale=(7, 0.2, 3.5)), components=mesh("Cube", "#D9CBB0"))
    base = s.add("StackBase", transform=pose((0, 0, 0)))
    layers = [add_layer(s, i, (0, 0, 0), active=False) for i in range(len(LAYERS))]
    top = sum(t for _, _, t, _ in LAYERS)
    grown = plant(s, (0, top, 0))

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, "Build the soil profile", leave(nav, 7, MENU))
    game_obj = s.add("SoilGame")
    label(s, c, "Help", "Open Layers and add the layers from the bottom of the profile up, then Submit.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -168], "size": [-40, 56]},
          22, MUTED)
    button(s, "LayersButton", c, rect((0, 1), (0, 1), (16, -96), (220, 60)), "Layers",
           [call(game_obj, "buttonswitch", component=LAYER)], colour=ORANGE, size=26)
    button(s, "SubmitButton", c, rect((1, 1), (1, 1), (-16, -96), (220, 60)), "Submit",
           [call(game_obj, "Submmit", component=LAYER)], colour=GREEN, size=26)

    drop = s.add("ButtonPanel", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                 "position": [0, -260], "size": [-24, 150]},
                 components=[{"type": "Image", "fields": {"color": "#FFFFFFE8", "raycastTarget": True}},
                             dropdown_controller()])
    label(s, drop, "PanelTitle", "Tap a layer to add it on top; tap it again to take it out.",
          rect((0.5, 1), (0.5, 1), (0, -4), (680, 36)), 18, MUTED)
    icons = [None] * len(LAYERS)
    n = len(BUTTON_ORDER)
    for slot, order in enumerate(BUTTON_ORDER):
        name, caption, _, colour = LAYERS[order]
        b = button(s, caption.replace(" ", "") + "Button", drop,
                   {"anchorMin": [slot / n, 0], "anchorMax": [(slot + 1) / n, 0], "pivot": [0.5, 0],
                    "position": [0, 14], "size": [-12, 72]}, caption,
                   [call(game_obj, "showonbox", order, component=LAYER)], colour=colour, size=20)
        icons[order] = s.add(caption.replace(" ", "") + "Mark", parent=b,
                             rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 0], "position": [0, 2],
                                   "size": [0, 22]},
                             active=False, components=[{"type": "Image", "fields": {"color": GREEN,
                                                                                    "raycastTarget": False}}])
        label(s, icons[order], "Text", "in the stack", fill(), 16, WHITE)

    box_ = message_box(s, c, [call(game_obj, "Dissolve", component=LAYER)])
    s.objects[game_obj - 1]["components"] = [{"type": LAYER, "fields": {
        "allobj": [ref(o) for o in layers], "Correct": [ref(o) for o in layers], "startobj": ref(base),
        "_allbool": [True] * len(LAYERS), "_icon": [ref(i) for i in icons], "_anim": ref(drop, "Animator"),
        "_plant": ref(grown), "_img": ref(box_), "str1": WIN_TEXT, "str2": WRONG_TEXT, "ButtonPanel": ref(drop)}}]
    s.write(GAME + ".json")


def learn():
    s = Scene(LEARN, os.path.join(CHAPTER_DIR, "scenes"))
    camera(s, (0.6, 1.8, -9.5), (5, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 6))
    nav = navigator(s, 7)
    y = -0.2
    first = None
    for i in range(len(LAYERS)):
        oid = add_layer(s, i, (-1.8, y, 0))
        first = first or oid
        y += LAYERS[i][2]
    arrow = s.add("Arrow", transform=pose((-3.5, y + 0.5, -0.6), (0, 0, -90), (0.35, 0.5, 0.35)),
                  components=mesh("Capsule", ORANGE))
    # Centred over the camera's axis, so a portrait screen shows it whole.
    info = s.add("Description", transform=pose((0.6, 4.6, -1.2)),
                 components=[label3d("Tap a layer of the soil profile.", 0.2, INK, anchor="UpperCenter",
                                     alignment="Center")])
    s.add("SoilLearn", components=[{"type": CHECK, "fields": {"text": ref(info, "TextMesh"), "Arrow": ref(arrow)}}])
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, "Layers of soil", leave(nav, 7, MENU))
    s.write(LEARN + ".json")


def main():
    folder = fresh(CHAPTER_DIR)
    menu_scene(folder, MENU, 7, "Chemistry", CHAPTER,
               [("LearnButton", "Learn the soil layers", LEARN), ("GameButton", "Build a soil profile", GAME)],
               "Soil lies in layers, from the organic soil down to the bed rock.")
    learn()
    game()
    manifest(CHAPTER_DIR, KEY, [MENU, LEARN, GAME])
    print("wrote the soil chapter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
