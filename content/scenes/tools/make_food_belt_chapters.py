#!/usr/bin/env python3
"""Writes grade 6's two food belt chapters (where food comes from, and the components of food) into
content/chapters/class6/: the chapter menu with its activity switcher, and the belt in an AR and a
plain version as templates the switcher copies, each with its own food templates.

Run from anywhere: python3 content/scenes/tools/make_food_belt_chapters.py
The belt runs along x from -7.5 to 7.5 seen from the front by an orthographic camera of size 5,
which the grade 6 fit widens to 14 on portrait screens so that the whole belt stays in view.
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
from make_labelling_chapters import ROOT, button, label3d, panel  # noqa: E402
from scene_kit import (BLUE as ACCENT, GREEN, INK, ORANGE as RED, Objects, PAPER, Scene, box_collider, call,  # noqa: E402
                       camera, camera_fit, canvas, fill, header_bar, image, mesh, pose, ref, text,
                       write_json)

CHAPTERS = [
    {"key": "food_where_does_it_come_from", "menu": "FoodWhereDoesItComeFrom", "id": 60304,
     "chapter": "Food: Where Does It Come From?", "ns": "Class6.FoodWhereDoesItComeFrom", "prefix": "FoodWhere",
     "question": "Where does it come from?",
     "answers": [("PlantButton", "Plant", 1), ("AnimalButton", "Animal", 2), ("BothButton", "Both", 3)],
     "foods": [("Apple", "Plant", "#E4572E"), ("Rice", "Plant", "#F4E1C1"), ("Spinach", "Plant", "#17A673"),
               ("Honey", "Animals", "#F2A93B"), ("Egg", "Animals", "#FFF5D6"), ("Milk", "Animals", "#FFFFFF"),
               ("Fish", "Animals", "#7FB3D5"), ("Cake", "Both", "#D35D8A"), ("Kheer", "Both", "#F7E1B5"),
               ("Sandwich", "Both", "#C8A165")],
     "info": "Plants give us fruits, grains and vegetables. Animals give us milk, eggs, honey and meat. "
             "Many dishes use both."},
    {"key": "components_of_food", "menu": "ComponentsOfFood", "id": 60305, "chapter": "Components of Food",
     "ns": "Class6.FoodAndItsComponents", "prefix": "FoodParts", "question": "What is it rich in?",
     "answers": [("ProteinButton", "Proteins", 0), ("CarbohydrateButton", "Carbohydrates", 1),
                 ("FatButton", "Fats", 2), ("VitaminButton", "Vitamins", 3)],
     "foods": [("Dal", "Protiens", "#F2A93B"), ("Egg", "Protiens", "#FFF5D6"), ("Paneer", "Protiens", "#FFFFFF"),
               ("Rice", "Carbohydrates", "#F4E1C1"), ("Potato", "Carbohydrates", "#C8A165"),
               ("Bread", "Carbohydrates", "#E9B44C"), ("Butter", "Fats", "#FCE38A"), ("Ghee", "Fats", "#F7D154"),
               ("Orange", "Vitamin", "#F39C12"), ("Carrot", "Vitamin", "#E67E22")],
     "info": "Proteins build the body, carbohydrates and fats give energy, vitamins keep us healthy."},
]


def folder(m, kind):
    return os.path.join(ROOT, "content", "chapters", "class6", m["key"], kind)


def food_template(m, food, kind, colour, ar):
    name = "%s%s%s" % (m["prefix"], "Ar" if ar else "Plain", food)
    s = Objects()
    root = s.add(food, components=[{"type": m["ns"] + ".FoodObject", "fields": {
        "foodType": kind, "foodName": food, "isInARMode": ar}}])
    # Four times the size it rides at: the manager sets the copy's scale to 0.25.
    s.add("Look", parent=root, transform=pose(scale=(4, 4, 4)), components=mesh("Sphere", colour))
    s.add("Name", parent=root, transform=pose((0, 3.6, -1.0), scale=(4, 4, 4)), components=[label3d(food, size=0.22,
                                                                                                    colour=INK)])
    write_json(os.path.join(folder(m, "resources"), name + ".json"), {"objects": s.objects})
    return name


def belt_template(m, ar):
    name = m["prefix"] + ("BeltAr" if ar else "BeltPlain")
    s = Objects()
    root = s.add(name)
    nav = s.add("Navigator", parent=root, components=[{"type": "Class6.loadscene"}])
    parent = root
    if ar:
        s.add("ARCamera", parent=root, components=[{"type": "ArCamera"}])
        parent = s.add("ImageTarget", parent=root, components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": m["key"]}},
            {"type": "DefaultTrackableEventHandler"}])
    s.add("BeltFrame", parent=parent, transform=pose((0, -1.25, 0.2), scale=(15.4, 0.3, 1.6)),
          components=mesh("Cube", "#4A5568"))
    for i in range(10):
        x = -7.5 + 1.5 * i + 0.75
        s.add("Segment%d" % i, parent=parent, transform=pose((x, -1.0, 0), scale=(1.4, 0.2, 1.2)),
              components=mesh("Cube", "#A0AEC0" if i % 2 else "#CBD5E0") + [
                  {"type": m["ns"] + ".ConveyorBelt", "fields": {"bounds": 7.5}}])
    spawn = s.add("SpawnPoint", parent=parent, transform=pose((-6.5, -0.4, 0)))
    s.add("EndMark", parent=parent, transform=pose((7.5, -0.4, 0), scale=(0.1, 1.2, 1.2)), components=mesh("Cube", RED))
    food_name = s.add("FoodNameText", parent=parent, transform=pose((0, 1.0, 0)),
                      components=[label3d("", size=0.3, colour=INK, richText=True)])
    info = s.add("InfoBoard", parent=parent, transform=pose((0, 2.6, 0), scale=(2.6, 0.7, 0.2)),
                 components=mesh("Cube", ACCENT, collider=box_collider()))
    s.add("InfoLabel", parent=info, transform=pose((0, 0, -0.6), scale=(1 / 2.6, 1 / 0.7, 1 / 0.2)),
          components=[label3d("Tap to learn", size=0.16, colour="#FFFFFF")])

    c = s.add("BeltCanvas", parent=root, rect={}, components=[canvas()])
    bar = header_bar(s, c, m["question"] + (" (AR)" if ar else ""), size=26,
                     title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [60, 0], "size": [-360, 0]})
    button(s, "BackButton", bar, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [150, 56]},
           "Menu", [call(nav, "loadlevels", m["menu"], component="Class6.loadscene")])
    score_box = s.add("ScoreBox", parent=c, rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -96],
                                                  "size": [160, 56]}, components=[image("#FFFFFF", raycast=False)])
    score = s.add("ScoreText", parent=score_box, rect=fill(),
                  components=[text("0", 30, INK)])
    manager = s.add("FoodManager", parent=root)
    mtype = m["ns"] + ".FoodManager"
    k = len(m["answers"])
    for i, (bname, caption, choice) in enumerate(m["answers"]):
        # Shares of the width, so four answers fit a portrait screen too.
        button(s, bname, c,
               {"anchorMin": [0.05 + 0.9 * i / k, 0], "anchorMax": [0.05 + 0.9 * (i + 1) / k, 0],
                "pivot": [0.5, 0], "position": [0, 24], "size": [-12, 72]},
               caption, [call(manager, "ButtonClick", choice, component=mtype)], colour=INK, size=22 if k < 4 else 18)
    good, _ = panel(s, c, "Good_Panel", "Good job!", [], colour="#DCFCE7")
    start, _ = panel(s, c, "StartPanel", "Sort each food before it falls off the belt.", [])
    s.objects[start - 1]["active"] = True
    button(s, "ContinueButton", start,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24],
            "size": [190, 60]}, "Start",
           [call(manager, "Continue", component=mtype), call(start, "SetActive", False)], colour=GREEN)
    lost, _ = panel(s, c, "Lost_Panel", "Game over! Score:", [("RetryButton", "Retry", [call(manager, "Retry", component=mtype)])])
    s.objects[next(o["id"] for o in s.objects if o["name"] == "Lost_PanelText") - 1]["rect"]["size"] = [-40, 60]
    high = s.add("HighScore", parent=lost, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -84],
                                                 "size": [300, 50]}, components=[text("0", 34, GREEN)])
    info_panel, _ = panel(s, c, "InfoPanel", m["info"], [])
    s.objects[info_panel - 1]["rect"]["size"] = [640, 280]
    button(s, "InfoCloseButton", info_panel,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
            "size": [190, 56]}, "Close",
           [call(info_panel, "SetActive", False)])
    s.objects[info - 1]["components"].append({"type": "Class6.FoodUtility.Learn", "fields": {
        "InfoPanel": ref(info_panel), "_Canvas": ref(c)}})
    foods = [food_template(m, f, kind, colour, ar) for f, kind, colour in m["foods"]]
    s.objects[manager - 1]["components"] = [{"type": mtype, "fields": {
        "FoodNameText": ref(food_name, "TextMesh"), "ScoreText": ref(score, "Text"), "HighScore": ref(high, "Text"),
        "Good_Panel": ref(good), "Lost_Panel": ref(lost), "isInARMode": ar, "speed": 0.02,
        "Foods": [{"resource": f} for f in foods], "spawnPoint": ref(spawn)}}]
    write_json(os.path.join(folder(m, "resources"), name + ".json"), {"objects": s.objects})
    return name


def menu(m, ar_template, plain_template):
    s = Scene(m["menu"], folder(m, "scenes"))
    camera(s, orthographic=True, size=5, fit=camera_fit(6, 0, ortho_dist=9), sun=(30, 20, 0))
    s.add("ResultPoster", components=[{"type": "Class6.Analytics",
                                       "fields": {"gameId": str(m["id"]), "chapterName": m["chapter"]}}])
    s.add("Navigator", components=[{"type": "Class6.loadscene"}])
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    menu_obj = s.add("FoodMenu", parent=c, rect=fill(),
                     components=[image(PAPER, raycast=False)])
    bar = header_bar(s, menu_obj, "Class 6 - Biology", height=110,
                     title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, 0]}, title_name="Grade",
                     colour="#F59E0B")
    s.add("Title", parent=menu_obj, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "position": [0, -130], "size": [-40, 80]},
          components=[text(m["chapter"], 44, INK)])
    toggle = s.add("ArToggle", parent=menu_obj, rect={"anchor": [0.5, 0.5], "position": [0, 100], "size": [420, 56]},
                   components=[image("#E2E8F0")])
    check = s.add("ArCheck", parent=toggle, rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [34, 0],
                                                  "size": [36, 36]}, components=[image(ACCENT, raycast=False)])
    s.add("ArLabel", parent=toggle, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [30, 0],
                                          "size": [-60, 0]}, components=[text("Play in AR", 26, INK)])
    loader = s.add("gameManager")
    s.objects[toggle - 1]["components"].append(
        {"type": "Toggle", "fields": {"isOn": False, "graphic": ref(check, "Image"), "targetGraphic": ref(toggle, "Image"),
                                      "onValueChanged": [call(loader, "onClickToogle", component="LoaderScript")]}})
    s.objects[loader - 1]["components"] = [{"type": "LoaderScript", "fields": {
        "Menuscene": ref(menu_obj), "ArScene": {"resource": ar_template}, "normalScene": {"resource": plain_template},
        "toogle": ref(toggle, "Toggle")}}]
    button(s, "PlayButton", menu_obj, {"anchor": [0.5, 0.5], "position": [0, 10], "size": [460, 68]},
           "Play the food belt", [call(loader, "mainGameScene", component="LoaderScript")], colour=INK, size=26)
    button(s, "HomeButton", menu_obj,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 50],
          "size": [320, 64]},
           "Back to subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=ACCENT,
           size=26)
    s.write(m["menu"] + ".json")


def main():
    for m in CHAPTERS:
        # targets/ holds the printed picture (make_ar_targets): only what is written here is made afresh.
        for kind in ("scenes", "resources"):
            if os.path.isdir(folder(m, kind)):
                shutil.rmtree(folder(m, kind))
            os.makedirs(folder(m, kind))
        menu(m, belt_template(m, True), belt_template(m, False))
    print("wrote the food belt chapters")
    return 0


if __name__ == "__main__":
    sys.exit(main())
