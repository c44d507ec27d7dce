#!/usr/bin/env python3
"""Writes grade 9's chapter on the fundamental unit of life into
content/chapters/class9/fundamental_unit_of_life/: the menu, the two-stage cell labelling game and
the learn screen.

Run from anywhere: python3 content/chapters/class9/fundamental_unit_of_life/make_cell_labels.py
The game looks along +z through an orthographic camera of size 5 that the grade 6 fit widens on
portrait screens; labels are dragged in the plane z = 1.5 in front of the cells.
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "science", "biology", "tools"))
import figures  # noqa: E402
from make_labelling_chapters import ROOT, button, header, label3d, panel  # noqa: E402
from scene_kit import (BLUE as ACCENT, GREEN, INK, MUTED, PAPER, Scene, box_collider, call, camera,  # noqa: E402
                       camera_fit, canvas, fill, header_bar, image, mesh, pose, ref, text)

FOLDER = os.path.join(ROOT, "content", "chapters", "class9", "fundamental_unit_of_life", "scenes")
MENU = "FundamentalUnitOfLife"
LOAD = "Class9.loadscene"

LABEL_CARD = "#334155"

# Part name, colour, where it sits on the cell (x, y), and on which side its slot is.
PLANT = [("Cell Wall", "#2E8B57", (-2.3, 1.2), -1), ("Nucleus", "#7C5CD6", (-0.8, 0.5), -1),
         ("Chloroplast", "#17A673", (-1.0, -1.2), -1), ("Vacuole", "#1B9AAA", (0.9, 0.2), 1),
         ("Cytoplasm", "#F2A93B", (1.6, 1.4), 1), ("Cell Membrane", "#7BC96F", (2.2, -1.2), 1)]
ANIMAL = [("Cell Membrane", "#E4572E", (-1.9, 1.1), -1), ("Nucleus", "#7C5CD6", (0.1, 0.3), -1),
          ("Mitochondria", "#D35D8A", (-1.0, -1.2), -1), ("Cytoplasm", "#F2A93B", (1.3, 1.2), 1),
          ("Golgi Body", "#8B5E34", (1.5, -1.0), 1)]


def shell(s):
    s.add("ResultPoster", components=[{"type": "Class9.Analytics",
                                       "fields": {"gameId": "90301", "chapterName": "The Fundamental Unit of Life"}}])
    return s.add("Navigator", components=[{"type": LOAD}])


# The figures' own plane (u right, v up) stands upright behind the labels, facing the camera.
FIGURE_V = -0.9
FIGURE_Z = 2.4


def draw_cell(s, root, prefix, builder, parts):
    """The cell's figure, back to front, its shapes named <prefix><Part>Figure, ...; returns where each
    part's pointer ends."""
    shapes, where = builder({p: c for p, c, _, _ in parts})
    plane = s.add(prefix + "Figure", parent=root, transform=pose((0, FIGURE_V, FIGURE_Z), (-90, 0, 0)))
    seen = {}
    for i, (part, kind, (u, v), (w, h), turn, c) in enumerate(shapes):
        key = prefix + (part.replace(" ", "") if part else "Detail")
        seen[key] = seen.get(key, 0) + 1
        s.add(key + "Figure" + (str(seen[key]) if seen[key] > 1 else ""), parent=plane,
              transform=pose((u, 0.005 * i, v), (0, turn, 0), (w, 0.004, h), digits=4), components=mesh(kind, c))
    return {p: (u, v + FIGURE_V) for p, (u, v) in where.items()}


# The names 15 px or more high at both screen sizes, on cards wide enough for the longest, two rows of
# them in the bank; the slots as wide as a card, just inside a portrait screen's edge.
NAME_SIZE = 0.23
CARD_W = 2.0
SLOT_W = 2.1
SLOT_X = 4.35
BANK_STEP = 2.3
# The learn scene's pointers end just outside the cell, its names a little further out: the longest
# still inside a portrait screen.
TAG_X = 3.35
TAG_GAP = 0.15


def cell(s, name, parts, builder, active, prefix):
    root = s.add(name, active=active)
    where = draw_cell(s, root, prefix, builder, parts)
    assert sorted(where) == sorted(p for p, _, _, _ in parts), name
    parts = [(p, c, where[p], side) for p, c, _, side in parts]
    slots, labels = [], []
    counts = {-1: 0, 1: 0}
    for part, c, (x, y), side in parts:
        # Where the part's pointer ends, on its shape.
        s.add(prefix + part.replace(" ", "") + "Part", parent=root, transform=pose((x, y, 2.3), digits=4))
        row = counts[side]
        counts[side] += 1
        sy = 2.0 - row * 1.6
        sx = side * SLOT_X
        # The slot's box stands behind the labels' plane (z 1.6 to 1.8), so a label placed on it shows
        # in front; its place is back in that plane.
        slot = s.add(prefix + "Slot%d" % len(slots), parent=root, transform=pose((sx, sy, 1.7), scale=(SLOT_W, 0.6, 0.2)),
                     components=mesh("Cube", "#FFFFFF", collider=box_collider()) + [{"type": "Class9.objectholder"}])
        s.add("Place", parent=slot, transform=pose((0, 0, -1.0)))
        # A fixed pointer from the slot to its part.
        s.add(prefix + "Pointer%d" % len(slots), parent=root, components=[{"type": "LineRenderer", "fields": {
            "positions": [[sx - side * SLOT_W / 2, sy, 1.8], [x, y, 2.2]], "startWidth": 0.03, "endWidth": 0.03,
            "color": "#C9D2E3"}}])
        slots.append((slot, part))
    # The labels start in a bank of two rows under the cell; each one's anchor is its own part.
    per_row = (len(parts) + 1) // 2
    for i, (part, c, (x, y), side) in enumerate(parts):
        row, col = divmod(i, per_row)
        in_row = min(per_row, len(parts) - row * per_row)
        bx = (col - (in_row - 1) / 2) * BANK_STEP
        start = s.add(prefix + part.replace(" ", "") + "Start", parent=root,
                      transform=pose((bx, -3.2 - row * 0.8, 1.5)))
        line = s.add(prefix + part.replace(" ", "") + "Line", parent=root, components=[{"type": "LineRenderer",
                                                                                        "fields": {"positions": [[0, 0, 0], [0, 0, 0]], "startWidth": 0.04,
                                                                                                   "endWidth": 0.04}}])
        lab = s.add(prefix + part.replace(" ", "") + "Label", parent=root, transform=pose((x, y, 1.5)),
                    components=[{"type": "BoxCollider", "fields": {"size": [CARD_W, 0.5, 0.3]}},
                                {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}])
        # The name faces the camera whichever way the label turns; its card sits just behind it.
        name = s.add("Name", parent=lab, components=[label3d(part, size=NAME_SIZE, colour="#FFFFFF"), {"type": "Class7.lookat2"}])
        # One plain card for every label: a card in its part's colour would give the answer away.
        s.add("Card", parent=name, transform=pose((0, 0, 0.05), scale=(CARD_W, 0.5, 0.01)),
              components=mesh("Cube", LABEL_CARD))
        head = s.add("Arrow", parent=lab, transform=pose((0, 0, 0.3), scale=(0.15, 0.15, 0.15)),
                     components=mesh("Sphere", LABEL_CARD))
        s.objects[lab - 1]["components"].append({"type": "Class9.cells.LinkPiece1", "fields": {
            "color": c, "lineRenderer": ref(line, "LineRenderer"), "arrowHeads": [ref(head, "MeshRenderer")],
            "objname": part, "startpoint": ref(start)}})
        labels.append(lab)
    return root, slots, labels


def game():
    s = Scene(MENU + "_Cells", FOLDER)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(30, 20, 0))
    nav = shell(s)
    c, bar = header(s, "Label the cells", nav, 9, MENU)
    plant, plant_slots, _ = cell(s, "PlantCell", PLANT, figures.plant_cell, True, "Plant")
    animal, animal_slots, _ = cell(s, "AnimalCell", ANIMAL, figures.animal_cell, False, "Animal")
    result_panel, _ = panel(s, c, "ResultPanel", "", [
        ("AgainButton", "Play again", [call(nav, "loadlevels", MENU + "_Cells", component=LOAD)]),
        ("ResultMenuButton", "Menu", [call(nav, "loadlevels", MENU, component=LOAD)])])
    tutorial, _ = panel(s, c, "TutorialPanel", "Drag each label into the box beside its part.", [])
    s.objects[tutorial - 1]["active"] = True
    checker = s.add("Result")
    s.objects[checker - 1]["components"] = [{"type": "Class9.result", "fields": {
        "correctval1": [p for _, p in plant_slots], "correctval2": [p for _, p in animal_slots],
        "allobj1": [ref(o, "Class9.objectholder") for o, _ in plant_slots],
        "allobj2": [ref(o, "Class9.objectholder") for o, _ in animal_slots],
        "plantcell": ref(plant), "animalcell": ref(animal), "tutorialPanel": ref(tutorial),
        "resultPanel": ref(result_panel)}}]
    button(s, "TutorialOkButton", tutorial,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24],
            "size": [190, 60]}, "OK",
           [call(checker, "hideTutorial", component="Class9.result")])
    button(s, "SubmitButton", c,
           {"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -96],
            "size": [170, 60]}, "Submit",
           [call(checker, "Submit", component="Class9.result")], colour=GREEN, size=28)
    s.write(MENU + "_Cells.json")


def learn():
    s = Scene(MENU + "_Learn", FOLDER)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(30, 20, 0))
    nav = shell(s)
    c, bar = header(s, "Parts of a cell", nav, 9, MENU)
    s.add("Help", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                  "size": [-40, 64]}, components=[text("Press a part of the cell to read about it.", 24, MUTED)])
    s.add("CellBody", transform=pose((0, 0.1, 2.5), scale=(6.0, 3.8, 0.2)), components=mesh("Cube", "#DDF3D0"))
    facts = {"Cell Wall": "Cell wall: a stiff outer layer of plant cells",
             "Nucleus": "Nucleus: holds the cell's genetic material",
             "Chloroplast": "Chloroplast: makes food from sunlight",
             "Vacuole": "Vacuole: a store of water and food",
             "Cytoplasm": "Cytoplasm: the jelly that fills the cell",
             "Cell Membrane": "Cell membrane: lets some things in and out"}
    for part, colour, (x, y), side in PLANT:
        key = part.replace(" ", "")
        end = s.add(key + "End", transform=pose((side * TAG_X, y, 1.8)))
        start = s.add(key + "Start", transform=pose((x, y, 2.2)))
        desc = s.add(key + "Description", active=False, transform=pose((0, -3.0, 1.5)),
                     components=[label3d(facts[part], size=NAME_SIZE, colour=INK)])
        line = s.add(key + "Line", components=[{"type": "LineRenderer", "fields": {
            "positions": [[0, 0, 0], [0, 0, 0]], "startWidth": 0.03, "endWidth": 0.03, "color": MUTED}}])
        # each name runs outwards from its pointer's end
        s.add(key + "Tag", transform=pose((side * (TAG_X + TAG_GAP), y, 1.8)), components=[label3d(
            part, size=NAME_SIZE, colour=INK, anchor="MiddleLeft" if side > 0 else "MiddleRight",
            alignment="Left" if side > 0 else "Right")])
        s.add(key, transform=pose((x, y, 2.2), scale=(0.8, 0.8, 0.2)), components=mesh("Sphere", colour,
                                                                                       collider=box_collider()) + [
            {"type": "Class9.FundamentalUnitOfLife.FundamentalUnitOfLifeLearn", "fields": {
                "_Discription": ref(desc), "_PointLine": ref(line, "LineRenderer"), "Start": ref(start),
                "End": ref(end)}}])
    s.write(MENU + "_Learn.json")


def menu():
    s = Scene(MENU, FOLDER)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(30, 20, 0))
    nav = shell(s)
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    s.add("Background", parent=c, rect=fill(),
          components=[image(PAPER, raycast=False)])
    bar = header_bar(s, c, "Class 9 - Biology", height=110,
                     title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, 0]}, title_name="Grade",
                     colour="#F59E0B")
    s.add("Title", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -130], "size": [1000, 80]},
          components=[text("The Fundamental Unit of Life", 46, INK)])
    for i, (bname, caption, scene) in enumerate([("CellsButton", "Label the cells", MENU + "_Cells"),
                                                 ("LearnButton", "Parts of a cell", MENU + "_Learn")]):
        button(s, bname, c, {"anchor": [0.5, 0.5], "position": [0, 40 - i * 84], "size": [460, 68]}, caption,
               [call(nav, "loadlevels", scene, component=LOAD)], colour=INK, size=26)
    button(s, "HomeButton", c,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 50],
           "size": [320, 64]},
           "Back to subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=ACCENT,
           size=26)
    s.write(MENU + ".json")


def main():
    if os.path.isdir(FOLDER):
        shutil.rmtree(FOLDER)
    os.makedirs(FOLDER)
    menu()
    game()
    learn()
    print("wrote the fundamental unit of life")
    return 0


if __name__ == "__main__":
    sys.exit(main())
