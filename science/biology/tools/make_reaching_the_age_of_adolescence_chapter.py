#!/usr/bin/env python3
"""Writes grade 8's chapter on reaching the age of adolescence into
content/chapters/class8/reaching_the_age_of_adolescence/: the menu, the gland matching game (five glands
dragged onto the holders under the texts that describe them, then Submit) and the learn scene, whose body
models open a text about the gland tapped.

Run from anywhere: python3 science/biology/tools/make_reaching_the_age_of_adolescence_chapter.py
The game looks along +z through an orthographic camera of size 5 that the grade 6 fit widens on portrait
screens, where about |x| <= 5.6 stays in view: the glands' row (2.5 apart from x = -5) just fits, and
the function texts, the longest near ninety characters, run centred over the holders' column.
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from grade9_menu import write_chapter  # noqa: E402
from make_labelling_chapters import button, camera, header, label3d, mesh, panel, pose, shell  # noqa: E402
from scene_kit import (BLUE as ACCENT, GREEN, INK, MUTED, PAPER, Objects, Scene, box_collider, call,  # noqa: E402
                       camera_fit, canvas, fill, header_bar, image, ref, text, write_json)

KEY = "reaching_the_age_of_adolescence"
CHAPTER_DIR = os.path.join(ROOT, "content", "chapters", "class8", KEY)
FOLDER = os.path.join(CHAPTER_DIR, "scenes")
RESOURCES = os.path.join(CHAPTER_DIR, "resources")
MENU = "ReachingTheAgeOfAdolescence"
GAME, LEARN = MENU + "_Game", MENU + "_Learn"
LOAD = "Class8.loadscene"
M = {"grade": 8, "id": 80306, "chapter": "Reaching the Age of Adolescence"}

# The models in the manager's list order: adrenal, ovary, pituitary, thyroid, pancreas, testes.
MODELS = ["Adrenal", "Ovary", "Pituitary", "Thyroid", "Pancreas", "Testes"]
START = (-5.0, -4.3, 0.0)
HOLDER_Y = [2.6, 1.2, -0.2, -1.6, -3.0]
HOLDER = (1.5, 1.05, 1.0)
TEXT_ABOVE = 0.7
# The function texts are condensed, so that the longest still fits a portrait screen at a readable size.
TEXT_SIZE, TEXT_WIDTH = 0.23, 0.85
# The figures are flat and pale, so the texts over them read well.
SKIN = "#FBE3D2"


# ---- the gland models (about 1.2 x 0.7, in front of the gland's card; the name under them) ----

def adrenal(s, root, colour="#F59E0B"):
    # A cap on top of each kidney.
    for x in (-0.3, 0.3):
        s.add("Kidney", parent=root, transform=pose((x, -0.05, -0.05), scale=(0.3, 0.45, 0.1)),
              components=mesh("Sphere", "#B45309"))
        s.add("Cap", parent=root, transform=pose((x, 0.22, -0.1), (0, 0, 45), (0.2, 0.2, 0.08)),
              components=mesh("Cube", colour))


def ovary(s, root):
    # The uterus between two ovaries on their tubes.
    s.add("Uterus", parent=root, transform=pose((0, -0.05, -0.05), scale=(0.32, 0.42, 0.1)), components=mesh("Sphere", "#F472B6"))
    for x in (-0.38, 0.38):
        s.add("Tube", parent=root, transform=pose((x / 2, 0.12, -0.06), (0, 0, 90), (0.05, 0.2, 0.05)),
              components=mesh("Cylinder", "#DB2777"))
        s.add("Ovary", parent=root, transform=pose((x, 0.1, -0.08), scale=(0.22, 0.16, 0.08)), components=mesh("Sphere", "#BE185D"))


def pituitary(s, root):
    # A pea under the brain.
    s.add("Brain", parent=root, transform=pose((0, 0.08, -0.04), scale=(0.9, 0.5, 0.05)), components=mesh("Sphere", "#FBCFE8"))
    s.add("Stalk", parent=root, transform=pose((0, -0.2, -0.06), scale=(0.05, 0.1, 0.05)), components=mesh("Cylinder", "#9D174D"))
    s.add("Pea", parent=root, transform=pose((0, -0.3, -0.1), scale=(0.18, 0.16, 0.08)), components=mesh("Sphere", "#7C3AED"))


def thyroid(s, root):
    # A butterfly: two lobes joined by the isthmus, round the windpipe.
    s.add("Windpipe", parent=root, transform=pose((0, 0, -0.03), scale=(0.16, 0.35, 0.05)), components=mesh("Cylinder", "#CBD5E1"))
    for x in (-0.22, 0.22):
        s.add("Lobe", parent=root, transform=pose((x, 0, -0.08), (0, 0, 15 if x < 0 else -15), (0.24, 0.5, 0.08)),
              components=mesh("Sphere", "#DC2626"))
    s.add("Isthmus", parent=root, transform=pose((0, -0.08, -0.09), scale=(0.3, 0.1, 0.06)), components=mesh("Cube", "#DC2626"))


def pancreas(s, root):
    # A long leaf-shaped gland with its duct.
    s.add("Body", parent=root, transform=pose((0, 0, -0.06), (0, 0, 80), (0.3, 0.55, 0.1)), components=mesh("Capsule", "#F59E0B"))
    s.add("Head", parent=root, transform=pose((-0.42, -0.05, -0.07), scale=(0.3, 0.3, 0.1)), components=mesh("Sphere", "#D97706"))
    s.add("Duct", parent=root, transform=pose((0, 0, -0.12), (0, 0, 90), (0.03, 0.45, 0.03)), components=mesh("Cylinder", "#92400E"))


def testes(s, root):
    # Two oval testes side by side.
    for x in (-0.2, 0.2):
        s.add("Testis", parent=root, transform=pose((x, -0.05, -0.06), scale=(0.3, 0.42, 0.1)), components=mesh("Sphere", "#60A5FA"))
        s.add("Duct", parent=root, transform=pose((x * 0.6, 0.25, -0.07), (0, 0, -20 if x < 0 else 20), (0.04, 0.15, 0.04)),
              components=mesh("Cylinder", "#1D4ED8"))


DRAWINGS = {"Adrenal": adrenal, "Ovary": ovary, "Pituitary": pituitary, "Thyroid": thyroid, "Pancreas": pancreas,
            "Testes": testes}
SHOWN_NAMES = {"Adrenal": "Adrenal", "Ovary": "Ovaries", "Pituitary": "Pituitary", "Thyroid": "Thyroid",
               "Pancreas": "Pancreas", "Testes": "Testes"}


def model_template(key):
    name = key + "Model"
    s = Objects()
    root = s.add(name)
    look = s.add("Look", parent=root, transform=pose((0, 0.12, 0)))
    DRAWINGS[key](s, look)
    s.add("Name", parent=root, transform=pose((0, -0.38, -0.15)), components=[label3d(SHOWN_NAMES[key], size=0.22, colour=INK)])
    write_json(os.path.join(RESOURCES, name + ".json"), {"objects": s.objects})
    return name


def gland_template():
    s = Objects()
    root = s.add("Gland", tag="Player", components=[
        box_collider((1.3, 1.0, 0.4)), {"type": "Class8.c_gland"}])
    s.add("Card", parent=root, transform=pose((0, 0, 0.1), scale=(1.3, 1.0, 0.05)), components=mesh("Cube", "#FFFBEB"))
    write_json(os.path.join(RESOURCES, "GlandTemplate.json"), {"objects": s.objects})
    return "GlandTemplate"


def body(s, parent_name, x, y, scale=1.0, skin=SKIN):
    """A standing figure centred at (x, y): head, neck, trunk, arms and legs, flat behind what lies on it."""
    root = s.add(parent_name, transform=pose((x, y, 1.5), scale=(scale, scale, 1)))
    parts = [("Head", "Sphere", (0, 2.6, 0), (0, 0, 0), (1.1, 1.25, 0.1)),
             ("Neck", "Cube", (0, 1.85, 0), (0, 0, 0), (0.45, 0.5, 0.1)),
             ("Trunk", "Capsule", (0, 0.35, 0), (0, 0, 0), (1.9, 1.45, 0.1)),
             ("LeftArm", "Capsule", (-1.25, 0.55, 0), (0, 0, -12), (0.42, 1.25, 0.1)),
             ("RightArm", "Capsule", (1.25, 0.55, 0), (0, 0, 12), (0.42, 1.25, 0.1)),
             ("LeftLeg", "Capsule", (-0.45, -2.2, 0), (0, 0, 0), (0.6, 1.3, 0.1)),
             ("RightLeg", "Capsule", (0.45, -2.2, 0), (0, 0, 0), (0.6, 1.3, 0.1))]
    for name, kind, at, turn, size in parts:
        s.add(name, parent=root, transform=pose(at, turn, size), components=mesh(kind, skin, shader="Unlit"))
    return root


# ---- scenes ----

def game():
    s = Scene(GAME, FOLDER)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(30, 20, 0))
    nav = shell(s, M)
    c, bar = header(s, "Match each gland to what it does", nav, 8, MENU)
    body(s, "BodyPicture", 0, -0.4, 1.25)
    holders, texts = [], []
    for i, y in enumerate(HOLDER_Y):
        h = s.add("Holder%d" % i, transform=pose((0, y, 0), scale=HOLDER))
        s.add("Frame", parent=h, transform=pose((0, 0, 0.5), scale=(1.06, 1.08, 0.05)), components=mesh("Cube", "#64748B"))
        s.add("Pad", parent=h, transform=pose((0, 0, 0.45), scale=(1.0, 1.0, 0.05)), components=mesh("Cube", "#F8FAFC"))
        t = s.add("Function%d" % i, transform=pose((0, y + TEXT_ABOVE, -0.2), scale=(TEXT_WIDTH, 1, 1)),
                  components=[label3d("", size=TEXT_SIZE, colour=INK)])
        holders.append(h)
        texts.append(t)
    models = [model_template(k) for k in MODELS]
    manager = s.add("GlandManager")
    tutorial, _ = panel(s, c, "TutorialPanel",
                        "Read the text over each holder. Drag the gland it describes onto that holder, then press Submit.",
                        [("StartButton", "Start", [call(manager, "hideTutorial", component="Class8.c_810_Manager")])])
    s.objects[tutorial - 1]["active"] = True
    s.objects[tutorial - 1]["rect"]["size"] = [640, 260]
    won, _ = panel(s, c, "YouWonPanel", "Well done! Every gland is where it belongs.", [
        ("WonReplayButton", "Play again", [call(manager, "f_Replay", component="Class8.c_810_Manager")]),
        ("WonMenuButton", "Menu", [call(nav, "loadlevels", MENU, component=LOAD)])])
    lost, _ = panel(s, c, "YouLoosePanel", "Not quite: a gland is on a text that does not describe it.", [
        ("LostReplayButton", "Play again", [call(manager, "f_Replay", component="Class8.c_810_Manager")]),
        ("LostMenuButton", "Menu", [call(nav, "loadlevels", MENU, component=LOAD)])])
    s.objects[manager - 1]["components"] = [{"type": "Class8.c_810_Manager", "fields": {
        "glandModels": [{"resource": m} for m in models], "glandTemplate": {"resource": gland_template()},
        "functionList": [ref(t, "TextMesh") for t in texts], "holderArray": [ref(h) for h in holders],
        "startPos": list(START), "YouWonPanel": ref(won), "YouLoosePanel": ref(lost), "tutorialPanel": ref(tutorial)}}]
    button(s, "SubmitButton", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 16], "size": [200, 64]}, "Submit",
           [call(manager, "f_Submit", component="Class8.c_810_Manager")], colour=GREEN, size=28)
    s.write(GAME + ".json")


# The learn scene's glands: object name, where on which figure, size, colour, the label and its side.
LEARN_GLANDS = [
    ("PituitaryObj", "Girl", (0, 2.45), (0.3, 0.3), "#7C3AED", "Pituitary", -1),
    ("ThyroidObj", "Girl", (0, 1.8), (0.55, 0.35), "#DC2626", "Thyroid", -1),
    ("kidneyObj", "Girl", (0.45, 0.55), (0.4, 0.4), "#F59E0B", "Adrenal glands", 1),
    ("PancreasObj", "Girl", (-0.25, 0.05), (0.75, 0.3), "#D97706", "Pancreas", -1),
    ("OvaryObj", "Girl", (0, -0.6), (0.9, 0.3), "#DB2777", "Ovaries", -1),
    ("TestesObj", "Boy", (0, -1.05), (0.6, 0.35), "#2563EB", "Testes", 1),
]
FIGURES = {"Girl": (-2.3, 0.45), "Boy": (2.3, 0.45)}
FIGURE_SCALE = 0.8


def learn():
    s = Scene(LEARN, FOLDER)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(30, 20, 0))
    nav = shell(s, M)
    c, bar = header(s, "The endocrine glands", nav, 8, MENU)
    for name, (x, y) in FIGURES.items():
        body(s, name + "Body", x, y, FIGURE_SCALE)
        s.add(name + "Caption", transform=pose((x, y - 3.85 * FIGURE_SCALE, -0.2)),
              components=[label3d(name, size=0.24, colour=MUTED)])
    for name, fig, (gx, gy), (w, h), colour, caption, side in LEARN_GLANDS:
        fx, fy = FIGURES[fig]
        at = (fx + gx * FIGURE_SCALE, fy + gy * FIGURE_SCALE, 0)
        g = s.add(name, transform=pose(at), components=[box_collider((max(w, 0.6), max(h, 0.6), 0.4))])
        s.add("Look", parent=g, transform=pose((0, 0, 0.2), scale=(w, h, 0.1)), components=mesh("Sphere", colour))
        s.add(name + "Label", transform=pose((at[0] + side * 1.0, at[1], -0.2)),
              components=[label3d(caption, size=0.24, colour=INK, anchor="MiddleLeft" if side > 0 else "MiddleRight",
                                  alignment="Left" if side > 0 else "Right")])
        s.add("Lead", transform=pose((at[0] + side * 0.62, at[1], 0.1), (0, 0, 90), (0.03, 0.3, 0.03)),
              components=mesh("Cylinder", MUTED))
    s.add("Help", parent=c, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -90],
                                  "size": [-40, 40]},
          components=[text("Tap a gland to read what it does.", 24, MUTED)])
    info = s.add("InfoPanel", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                             "position": [0, 16], "size": [-40, 220]}, components=[image("#FFFFFF")])
    s.add("InfoText", parent=info, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -10],
                                         "size": [-60, -60]},
          components=[text("", 24, INK, align="UpperLeft")])
    learner = s.add("LearnManager")
    button(s, "CloseInfoButton", info, {"anchor": [1, 1], "pivot": [1, 1], "position": [-10, -10], "size": [130, 48]},
           "Close", [call(learner, "f_CloseInfo", component="Class8.Adolescence.c_810_LearnManager")], colour=INK, size=24)
    s.objects[learner - 1]["components"] = [{"type": "Class8.Adolescence.c_810_LearnManager",
                                              "fields": {"infoPanel": ref(info)}}]
    s.write(LEARN + ".json")


def menu():
    s = Scene(MENU, FOLDER)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(30, 20, 0))
    nav = shell(s, M)
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    s.add("Background", parent=c, rect=fill(), components=[image(PAPER, raycast=False)])
    header_bar(s, c, "Class 8 - Biology", height=110, title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, 0]},
               title_name="Grade", colour="#F59E0B")
    s.add("Title", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -130], "size": [680, 120]},
          components=[text(M["chapter"], 44, INK)])
    for i, (bname, caption, scene) in enumerate([("GameButton", "Match the glands", GAME),
                                                 ("LearnButton", "Learn about the glands", LEARN)]):
        button(s, bname, c, {"anchor": [0.5, 0.5], "position": [0, 20 - i * 84], "size": [460, 68]}, caption,
               [call(nav, "loadlevels", scene, component=LOAD)], colour=INK, size=26)
    button(s, "HomeButton", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 50], "size": [320, 64]},
           "Back to subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=ACCENT, size=26)
    s.write(MENU + ".json")


def main():
    if os.path.isdir(RESOURCES):
        shutil.rmtree(RESOURCES)
    os.makedirs(RESOURCES)
    write_chapter(CHAPTER_DIR, KEY, (MENU, GAME, LEARN), (menu, game, learn))
    print("wrote the reaching the age of adolescence chapter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
