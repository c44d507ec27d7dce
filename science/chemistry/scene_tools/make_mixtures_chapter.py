#!/usr/bin/env python3
"""Writes grade 9's chapter "Is Matter Around Us Pure?" into content/chapters/class9/is_matter_around_us_pure/:
the chapter menu and the mixtures table, where six everyday mixtures are dragged from their slots into the tray
for homogeneous or the tray for heterogeneous mixtures and judged by Submit.

Run from anywhere: python3 science/chemistry/scene_tools/make_mixtures_chapter.py

The table lies in the plane y = 0 and the camera looks down at it from the front. An item lands in a tray when
it is released within 2 units of the tray's centre along x and z, so each tray is drawn about 4 by 4 and the two
lie more than 4 apart; the slots stand more than 2 in front of them.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))

from make_chemistry_chapters import CHAPTERS, fresh, manifest, menu_scene, panel, poster, rect  # noqa: E402
from make_labelling_chapters import SNAP, write_snap  # noqa: E402
from scene_kit import (BLUE, GREEN, INK, MUTED, ORANGE, Scene, TEAL, WHITE, box_collider, button, call,  # noqa: E402
                       camera, camera_fit, canvas, fill, header_bar, label, label3d, mesh, pose, ref, text)

KEY = "is_matter_around_us_pure"
CHAPTER_DIR = os.path.join(CHAPTERS, "class9", KEY)
MENU, GAME = "IsMatterAroundUsPure", "Mixtures_Sorting"
CHAPTER, GAME_ID = "Is Matter Around Us Pure?", "90203"
LOADER = "Main_LoadScene"
MANAGER = "Class9.Class9Mixtures.MixtureManager"

PITCH = 52  # the camera's tilt; the 3D texts lean back by as much, so they face it
CAMERA_AT = (0, 9.5, -8)
PORTRAIT_PULL = 5
# Negative: the item rides this many pixels above the finger, where the student still sees it.
ELEVATION = -50

TRAY_X, TRAY_Z, TRAY_SIZE = 2.6, 1.5, 3.8
SLOT_X = [-3.3, 0.0, 3.3]
SLOT_Z = [-2.0, -4.6]
ITEM_Y = 0.08  # standing on a tray's floor once placed
GLASS = "#E2E8F0"


def glass(layers, specks=None):
    """A tumbler on its pale foot, filled from the bottom: (height, colour) per layer, its top open to the camera."""
    parts, y = [("Cylinder", GLASS, (0, 0.04, 0), (1.0, 0.04, 1.0))], 0.08
    for h, colour in layers:
        parts.append(("Cylinder", colour, (0, y + h / 2, 0), (0.9, h / 2, 0.9)))
        y += h
    for p in specks or []:
        parts.append(("Sphere", "#4A3219", p, (0.14, 0.14, 0.14)))
    return parts


def balloon():
    return [("Sphere", "#BFE3F7", (0, 1.0, 0), (0.95, 1.05, 0.95)), ("Sphere", "#93C5FD", (0, 0.45, 0), (0.16, 0.12, 0.16)),
            ("Cylinder", "#64748B", (0, 0.2, 0), (0.03, 0.2, 0.03))]


def brass_pot():
    return [("Sphere", "#C9A227", (0, 0.5, 0), (1.1, 0.95, 1.1)), ("Cylinder", "#B8901C", (0, 1.05, 0), (0.45, 0.16, 0.45)),
            ("Cylinder", "#D9B640", (0, 1.24, 0), (0.7, 0.05, 0.7))]


# Name, what the student reads, homogeneous, drawing. Salt water, air and brass are the same all through
# (a solution, a mixture of gases, an alloy); sand in water, oil and water and muddy water show their parts.
ITEMS = [
    ("SaltWater", "Salt water", True, glass([(1.1, "#9BD3F2")])),
    ("Air", "Air", True, balloon()),
    ("Brass", "Brass", True, brass_pot()),
    ("SandInWater", "Sand in water", False, glass([(0.35, "#D6B36A"), (0.8, "#9BD3F2")])),
    ("OilAndWater", "Oil and water", False, glass([(0.7, "#5AB0E6"), (0.4, "#F4C430")])),
    ("MuddyWater", "Muddy water", False,
     glass([(1.1, "#8B6B43")], specks=[(-0.2, 0.6, -0.44), (0.22, 0.35, -0.44), (0.05, 0.85, -0.44)])),
]
# The slots from the back left: mixed, so neither row is one kind.
ORDER = ["OilAndWater", "SaltWater", "MuddyWater", "Air", "SandInWater", "Brass"]


def facing(position):
    return pose(position, (PITCH, 0, 0))


def girl_controller():
    arm = "RightArm"
    still = [{"path": arm, "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 8]}]},
             {"path": arm + "/Thumb", "property": "scale", "keys": [{"time": 0, "value": [0, 0, 0]}]}]
    thumb = [{"path": arm, "property": "rotation",
              "keys": [{"time": 0, "value": [0, 0, 8]}, {"time": 0.5, "value": [0, 0, 150]}]},
             {"path": arm + "/Thumb", "property": "scale",
              "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0.09, 0.16, 0.09]}]},
             {"path": "Head", "property": "rotation",
              "keys": [{"time": 0.5, "value": [0, 0, 0]}, {"time": 0.8, "value": [0, 0, -10]}, {"time": 1.2, "value": [0, 0, 0]}]}]
    return {"type": "Animator", "fields": {"controller": {
        "name": "Girl", "defaultState": "Idle", "parameters": [],
        "states": [{"name": "Idle", "duration": 1.0, "loop": True, "curves": still},
                   {"name": "PlayThumb", "duration": 1.2, "loop": False, "curves": thumb}],
        "transitions": []}}}


def girl(s):
    g = s.add("Girl", transform=pose((0, 0, 5.0), scale=(1.2, 1.2, 1.2)), components=[girl_controller()])
    for x in (-0.16, 0.16):
        s.add("Leg", parent=g, transform=pose((x, 0.45, 0), scale=(0.22, 0.45, 0.22)), components=mesh("Capsule", "#1E3A8A"))
    s.add("Dress", parent=g, transform=pose((0, 1.2, 0), scale=(0.75, 0.55, 0.45)), components=mesh("Capsule", "#EC4899"))
    head = s.add("Head", parent=g, transform=pose((0, 1.95, 0)))
    s.add("Face", parent=head, transform=pose(scale=(0.5, 0.5, 0.5)), components=mesh("Sphere", "#F2C29B"))
    s.add("Hair", parent=head, transform=pose((0, 0.08, 0.06), scale=(0.54, 0.5, 0.5)), components=mesh("Sphere", "#3F2A1D"))
    for x in (-0.1, 0.1):
        s.add("Eye", parent=head, transform=pose((x, 0.02, -0.23), scale=(0.07, 0.07, 0.04)), components=mesh("Sphere", INK))
    s.add("Smile", parent=head, transform=pose((0, -0.12, -0.23), scale=(0.16, 0.035, 0.04)), components=mesh("Cube", "#B91C1C"))
    left = s.add("LeftArm", parent=g, transform=pose((-0.45, 1.5, 0), (0, 0, -8)))
    s.add("Sleeve", parent=left, transform=pose((0, -0.38, 0), scale=(0.16, 0.38, 0.16)), components=mesh("Capsule", "#F2C29B"))
    right = s.add("RightArm", parent=g, transform=pose((0.45, 1.5, 0), (0, 0, 8)))
    s.add("Sleeve", parent=right, transform=pose((0, -0.38, 0), scale=(0.16, 0.38, 0.16)), components=mesh("Capsule", "#F2C29B"))
    s.add("Fist", parent=right, transform=pose((0, -0.8, 0), scale=(0.2, 0.2, 0.2)), components=mesh("Sphere", "#E8B48A"))
    s.add("Thumb", parent=right, transform=pose((-0.12, -0.9, 0), scale=(0, 0, 0)), components=mesh("Capsule", "#E8B48A"))
    return g


def tray(s, name, caption, x, colour):
    t = s.add(name, transform=pose((x, 0, TRAY_Z)))
    h = TRAY_SIZE / 2
    # Flat, its border a darker slab just below the floor: nothing of it stands in front of the names of the
    # items lying at its edge.
    s.add("Border", parent=t, transform=pose((0, 0.02, 0), scale=(TRAY_SIZE + 0.24, 0.04, TRAY_SIZE + 0.24)),
          components=mesh("Cube", INK))
    s.add("Floor", parent=t, transform=pose((0, 0.03, 0), scale=(TRAY_SIZE, 0.06, TRAY_SIZE)), components=mesh("Cube", colour))
    # Above the tray's back edge: the items of the slots' first row and those at its back stay below it.
    s.add(name + "Caption", parent=t, transform=facing((0, 2.0, h + 0.3)),
          components=[label3d(caption, 0.38, INK, fontStyle="Bold")])
    return t


def game():
    s = Scene(GAME, os.path.join(CHAPTER_DIR, "scenes"))
    camera(s, CAMERA_AT, (PITCH, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, PORTRAIT_PULL), sun=(50, -20, 0))
    poster(s, 9, GAME_ID, CHAPTER)
    nav = s.add("Navigation", components=[{"type": LOADER}])
    s.add("Table", transform=pose((0, -0.1, -1.0), scale=(11.6, 0.2, 9.6)), components=mesh("Cube", "#D9B98C"))
    homogeneous = tray(s, "HomogeneousTray", "Homogeneous", -TRAY_X, "#CCFBF1")
    heterogeneous = tray(s, "HeterogeneousTray", "Heterogeneous", TRAY_X, "#FEF3C7")
    drag_holder = s.add("DragHolder")
    girl_obj = girl(s)
    manager = s.add("MixtureManager", components=[{"type": "AudioSource", "fields": {"playOnAwake": False}}])

    items = {}
    spots = [(x, z) for z in SLOT_Z for x in SLOT_X]
    for i, (key, (x, z)) in enumerate(zip(ORDER, spots)):
        caption, homo, parts = next((c, h, p) for k, c, h, p in ITEMS if k == key)
        slot = s.add("Slot%d" % (i + 1), transform=pose((x, 0, z)))
        marker = s.add("Marker", parent=slot, transform=pose((0, 0.01, 0), scale=(1.5, 0.01, 1.5)),
                       components=mesh("Cylinder", "#94A3B8"))
        s.objects[slot - 1]["components"] = [{"type": "Class9.Class9Mixtures.HolderType",
                                              "fields": {"thisMesh": ref(marker, "MeshRenderer")}}]
        item = s.add(key, parent=slot, transform=pose((0, ITEM_Y, 0)),
                     components=[box_collider((1.3, 1.5, 1.3), center=(0, 0.7, 0))])
        for n, (kind, colour, p, sc) in enumerate(parts):
            s.add("Part%d" % n, parent=item, transform=pose(p, scale=sc), components=mesh(kind, colour))
        # Two short lines, about as wide as two items standing side by side in a tray.
        # Just above the item, so nothing on the table stands in front of it.
        s.add(key + "Caption", parent=item, transform=facing((0, 1.55, 0)),
              components=[label3d("\n".join(caption.rsplit(" ", 1)) if len(caption) > 6 else caption, 0.4, INK,
                                  anchor="LowerCenter")])
        held = s.add(key + "Name", parent=item, transform=facing((0, 2.75, 0)),
                     components=[label3d(caption, 0.48, "#7C2D12", fontStyle="Bold")])
        s.components(item).append({"type": "Class9.Class9Mixtures.DragDrop", "fields": {
            "elevationValue": ELEVATION, "isHomogeneous": homo, "HomogeneousHolder": ref(homogeneous),
            "HetrogeneousHolder": ref(heterogeneous), "TempHolder": ref(drag_holder), "thisText": ref(held),
            "foodClip": SNAP}})
        items[key] = item

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Sort the mixtures", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(nav, "LoadClass", MENU, component=LOADER)], colour=BLUE)
    hint = panel(s, c, "Hint", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "position": [0, -82],
                                "size": [600, 50]}, colour=TEAL)
    s.components(hint)[0]["fields"]["raycastTarget"] = False
    label(s, hint, "HintText", "Drag each mixture into the tray it belongs to.", fill(), 22, WHITE)
    s.add("Help", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                  "size": [-40, 64]},
          components=[text("Homogeneous: the same all through. Heterogeneous: you can tell its parts apart.", 20, MUTED)])
    button(s, "SubmitButton", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 84], "size": [200, 64]}, "Submit",
           [call(manager, "SubmitButtonClick", component=MANAGER)], colour=GREEN, size=28)

    def verdict(name, message, colour, buttons):
        p = panel(s, c, name, rect((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 260)), colour=colour, active=False)
        label(s, p, name + "Text", message, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                              "position": [0, -20], "size": [-40, 130]}, 28, INK)
        for k, (bname, caption, calls, bcolour) in enumerate(buttons):
            button(s, bname, p, {"anchorMin": [0.27 + 0.46 * k, 0], "anchorMax": [0.27 + 0.46 * k, 0], "pivot": [0.5, 0],
                                 "position": [0, 24], "size": [250, 64]}, caption, calls, colour=bcolour, size=26)
        return p

    menu_call = [call(nav, "LoadClass", MENU, component=LOADER)]
    win = verdict("WinPanel", "Well done! Every mixture is in its right tray.", "#DCFCE7",
                  [("PlayAgainButton", "Play again", [call(nav, "LoadClass", GAME, component=LOADER)], GREEN),
                   ("WinMenuButton", "Menu", menu_call, BLUE)])
    lost = verdict("LostPanel", "Not yet: some mixture is not in its right tray.", "#FFE4E6",
                   [("TryAgainButton", "Try again", [call(manager, "ResetGame", component=MANAGER)], ORANGE),
                    ("LostMenuButton", "Menu", menu_call, BLUE)])

    start = panel(s, c, "StartPanel", fill(), colour="#1F2A44E0")
    box = panel(s, start, "StartBox", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (660, 440)), colour=WHITE)
    label(s, box, "StartTitle", CHAPTER, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "position": [0, -18], "size": [-40, 50]}, 32, INK)
    label(s, box, "StartText",
          "A homogeneous mixture is the same all through: you cannot see its parts, as in salt dissolved in water.\n"
          "In a heterogeneous mixture you can tell the parts apart, as with sand settling in water.\n"
          "Drag each of the six mixtures into its tray, then press Submit.",
          {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 10], "size": [-48, -170]}, 23, INK)
    button(s, "StartButton", box, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "position": [0, 22],
                                   "size": [220, 64]}, "Start",
           [call(start, "SetActive", False), call(manager, "HideHint", component=MANAGER)], colour=GREEN, size=28)

    s.components(manager).append({"type": MANAGER, "fields": {
        "Girl": ref(girl_obj, "Animator"), "Hint": ref(hint), "WinPanel": ref(win), "LostPanel": ref(lost),
        "ObjectsList": [ref(items[k], "Class9.Class9Mixtures.DragDrop") for k, _, _, _ in ITEMS],
        "foodAsource": ref(manager, "AudioSource")}})
    s.write(GAME + ".json")


def main():
    folder = fresh(CHAPTER_DIR)
    write_snap(CHAPTER_DIR)
    menu_scene(folder, MENU, 9, "Chemistry", CHAPTER, [("GameButton", "Sort the mixtures", GAME)],
               "Homogeneous or heterogeneous: sort six everyday mixtures.")
    game()
    manifest(CHAPTER_DIR, KEY, [MENU, GAME])
    print("wrote the mixtures chapter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
