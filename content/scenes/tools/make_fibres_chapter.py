#!/usr/bin/env python3
"""Writes grade 8's synthetic fibres and plastics chapter: the menu, the information objects with
their text records in media/, and the matching board.

Run from anywhere: python3 content/scenes/tools/make_fibres_chapter.py
"""

import os

import make_chemistry_chapters as chem
from make_chemistry_chapters import CHAPTERS, button, manifest, rect  # noqa: E402
from make_environment_chapters import info_panels, text_panel  # noqa: E402
from scene_kit import (BLUE, GREEN, INK, MUTED, ORANGE, Scene, WHITE, box_collider, call, camera, camera_fit,  # noqa: E402
                       canvas, fill, header_bar, label, label3d, mesh, pose, ref, text, write_json)

KEY, MENU, LEARN, BOARD = "synthetic_fibres_and_plastics", "SyntheticFibresAndPlastics", "Fibres_Learn", "Fibres_Board"
CHAPTER = "Synthetic Fibres and Plastics"


def d(kind, colour, p=(0, 0, 0), sc=(1, 1, 1), rot=None):
    return (kind, colour, p, sc, rot)


# The places, left to right, and the item of each material with its drawing (about 1.6 units across).
MATERIALS = [
    ("Nylon", "#60A5FA"), ("Polythene", "#E2E8F0"), ("Jute", "#C8A165"), ("Cotton", "#FFFFFF"), ("PVC", "#94A3B8")]
ITEMS = [  # item, material, drawing; listed in the order they lie at the start
    ("PVC pipe", "PVC", [d("Cylinder", "#94A3B8", (0, 0.35, 0), (0.5, 0.9, 0.5), (0, 0, 90)),
                         d("Cylinder", "#64748B", (0.95, 0.35, 0), (0.62, 0.15, 0.62), (0, 0, 90))]),
    ("Jute sack", "Jute", [d("Sphere", "#C8A165", (0, 0.6, 0), (1.2, 1.3, 1.0)),
                           d("Cylinder", "#8B5A2B", (0, 1.3, 0), (0.35, 0.2, 0.35))]),
    ("Nylon rope", "Nylon", [d("Cylinder", "#60A5FA", (0, 0.15, 0), (1.4, 0.12, 1.4)),
                             d("Cylinder", "#3B82F6", (0, 0.3, 0), (1.0, 0.12, 1.0))]),
    ("Cotton shirt", "Cotton", [d("Cube", WHITE, (0, 0.6, 0), (0.9, 1.1, 0.2)),
                                d("Cube", WHITE, (-0.6, 0.9, 0), (0.6, 0.3, 0.2), (0, 0, 30)),
                                d("Cube", WHITE, (0.6, 0.9, 0), (0.6, 0.3, 0.2), (0, 0, -30))]),
    ("Polythene bag", "Polythene", [d("Cube", "#E2E8F0", (0, 0.6, 0), (1.0, 1.1, 0.1)),
                                    d("Capsule", "#CBD5E1", (0, 1.3, 0), (0.08, 0.3, 0.08), (0, 0, 90))]),
]

INFO = [  # object, title, text, drawing
    ("Nylon", "Nylon", "Nylon is a synthetic fibre made from chemicals. It is strong, light and elastic: "
                       "ropes, socks, tents and parachutes are made of it.",
     [d("Cylinder", "#60A5FA", (0, 0, 0), (1.2, 0.15, 1.2)), d("Cylinder", "#3B82F6", (0, 0.15, 0), (0.8, 0.15, 0.8))]),
    ("Polythene", "Polythene", "Polythene is a plastic. It is light and does not let water through, so bags "
                               "and wrappers are made of it; it does not rot away.",
     [d("Cube", "#E2E8F0", (0, 0, 0), (1.0, 1.1, 0.1))]),
    ("Acrylic", "Acrylic", "Acrylic is a synthetic fibre that looks and feels like wool: sweaters and "
                           "blankets are made of it, and it costs less than wool.",
     [d("Sphere", "#F472B6", (0, 0, 0), (1.1, 1.1, 1.1))]),
    ("PVC", "PVC", "PVC is a plastic that stays hard and strong: pipes, wire coverings and "
                   "raincoats are made of it.",
     [d("Cylinder", "#94A3B8", (0, 0, 0), (0.5, 0.9, 0.5), (0, 0, 90))]),
]


def chapter_dir(*parts):
    return os.path.join(CHAPTERS, "class8", KEY, *parts)


def drawing(s, parent, parts):
    for i, (kind, colour, p, sc, rot) in enumerate(parts):
        s.add("Part%d" % i, parent=parent, transform=pose(p, rot, sc), components=mesh(kind, colour))


def learn_scene(folder):
    s = Scene(LEARN, folder)
    camera(s, (0, 0.6, -10), (0, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 5.0))
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Fibres and plastics", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE)
    label(s, c, "Help", "Tap a material to read about it.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -90], "size": [-40, 50]}, 24, INK)
    info_panels(s, c, "Class8.PanelWork_Fibre", "Nylon, acrylic, polythene and PVC are made from chemicals.\n"
                "Tap each one to read what it is used for.")
    os.makedirs(chapter_dir("media"), exist_ok=True)
    for i, (obj, title, info_text, parts) in enumerate(INFO):
        write_json(chapter_dir("media", obj.lower() + ".json"), {"MainText": title, "Info": info_text})
        x, y = (-1.8 if i % 2 == 0 else 1.8), (1.9 if i < 2 else -0.6)
        o = s.add(obj, transform=pose((x, y, 0)), components=[box_collider((2.0, 1.8, 1.6)), {
            "type": "Class8.Learn_Fibre", "fields": {"ThisPanel": "media/%s.json" % obj.lower()}}])
        drawing(s, o, parts)
        s.add(obj + "Label", transform=pose((x, y - 1.2, -0.6)), components=[label3d(title, 0.3, INK)])
    s.write(LEARN + ".json")


def board_scene(folder):
    s = Scene(BOARD, folder)
    camera(s, (0, 9.5, -7.5), (50, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 15.0))
    poster = s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": "80202",
                                                                                     "chapterName": CHAPTER}}])
    del poster
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("Table", transform=pose((0, -0.05, 0.5), scale=(1.7, 1, 1.0)), components=mesh("Plane", "#E8E2D0"))
    bar = s.add("BoardBar", transform=pose((0, 0.02, 4.4), scale=(15, 0.04, 0.3)), components=mesh("Cube", "#E5484D"))
    places = {}
    for i, (material, colour) in enumerate(MATERIALS):
        x = -6 + 3 * i
        p = s.add(material + "Place", tag="Respawn", transform=pose((x, 0, 2.8)), components=[
            {"type": "Class8.HolderEnums", "fields": {"TypeOfFibre": material}}])
        s.add("Pad", parent=p, transform=pose((0, 0.01, 0), scale=(2.4, 0.02, 2.4)), components=mesh("Cylinder", colour))
        s.add("Rim", parent=p, transform=pose((0, 0.005, 0), scale=(2.7, 0.01, 2.7)), components=mesh("Cylinder", INK))
        s.add(material + "PlaceLabel", parent=p, transform=pose((0, 0.1, -1.75), (50, 0, 0)),
              components=[label3d(material, 0.42, INK)])
        places[material] = p
    makers = []
    for i, (item, material, parts) in enumerate(ITEMS):
        x = -6 + 3 * i
        o = s.add(item.replace(" ", ""), tag="Player", transform=pose((x, 0, -2.2)), components=[
            box_collider((2.0, 1.8, 2.0), center=(0, 0.8, 0)), {"type": "Class8.HolderEnums", "fields": {"TypeOfFibre": material}}])
        look = s.add("Look", parent=o, transform=pose(rotation=(30, 0, 0)))
        drawing(s, look, parts)
        side = s.add("SideName", parent=o, active=False, transform=pose((0, 2.0, 0.3), (50, 0, 0)),
                     components=[label3d(item, 0.36, INK)])
        down = s.add("DownName", parent=o, transform=pose((0, 0.05, -1.4), (50, 0, 0)), components=[label3d(item, 0.34, INK)])
        s.components(o).append({"type": "Class8.MatchMaker", "fields": {
            "FibrePlaces": [ref(places[m]) for m, _ in MATERIALS], "sensetivity": 1.5, "SideName": ref(side),
            "DownName": ref(down)}})
        makers.append(o)
    c = s.add("BoardCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Match each thing to its material", height=70, size=24, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE)
    board = s.add("Board")
    button(s, "SubmitButton", c, rect((0.5, 0), (0.5, 0), (0, 30), (260, 64)), "Submit",
           [call(board, "Checker", component="Class8.CheckCorrect")], colour=GREEN, size=26)

    def end_panel(name, message, colour, buttons, active=False):
        p = text_panel(s, c, name, message, rect((0.5, 0.5), (0.5, 0.5), (0, 20), (620, 260)), colour=colour, active=active)
        s.objects[p].update({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 36], "size": [-48, -110]}})
        for i, (bname, caption, calls, bcolour) in enumerate(buttons):
            k = len(buttons)
            button(s, bname, p, {"anchorMin": [(i + 0.5) / k, 0], "anchorMax": [(i + 0.5) / k, 0], "pivot": [0.5, 0],
                                 "position": [0, 20], "size": [220, 60]}, caption, calls, colour=bcolour)
        return p

    retry = [call(board, "Retry", component="Class8.CheckCorrect")]
    start = end_panel("StartPanel", "Drag each thing onto the place of the material it is made of,\nthen press Submit.",
                      WHITE, [("ContinueButton", "Start", [call(board, "Continue", component="Class8.CheckCorrect")], GREEN)],
                      active=True)
    lost = end_panel("LostPanel", "Not quite: some things are on the wrong material.", "#FDE2E1",
                     [("RetryButton", "Try again", retry, ORANGE)])
    won = end_panel("WinPanel", "Well done! Every thing is on its own material.", "#DCFCE7",
                    [("PlayAgainButton", "Play again", retry, GREEN),
                     ("WinMenuButton", "Menu", [call(home, "LoadClass", MENU, component="Main_LoadScene")], BLUE)])
    s.objects[board - 1]["components"] = [{"type": "Class8.CheckCorrect", "fields": {
        "AllMatchMakers": [ref(o, "Class8.MatchMaker") for o in makers], "StartPanel": ref(start), "LostPanel": ref(lost),
        "WinPanel": ref(won), "rend": ref(bar, "MeshRenderer")}}]
    s.write(BOARD + ".json")


def main():
    folder = chem.fresh(chapter_dir())
    chem.menu_scene(folder, MENU, 8, "Chemistry", CHAPTER,
                    [("LearnButton", "Fibres and plastics", LEARN), ("BoardButton", "Match the materials", BOARD)],
                    "Fibres and plastics made from chemicals.")
    learn_scene(folder)
    board_scene(folder)
    manifest(chapter_dir(), KEY, [MENU, LEARN, BOARD])


if __name__ == "__main__":
    main()
