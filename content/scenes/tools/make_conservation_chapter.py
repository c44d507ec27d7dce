#!/usr/bin/env python3
"""Writes grade 8's conservation of plants and animals chapter: the menu, the forest farm of four
plots with its sapling and stump templates, and the learn objects with their text records in
media/.

Run from anywhere: python3 content/scenes/tools/make_conservation_chapter.py
"""

import os
import shutil

import make_chemistry_chapters as chem
from make_chemistry_chapters import CHAPTERS, button, manifest, panel, rect  # noqa: E402
from make_environment_chapters import info_panels, text_panel  # noqa: E402
from scene_kit import (AMBER, BLUE, GREEN, INK, MUTED, ORANGE, Objects, Scene, WHITE, box_collider, call, camera,  # noqa: E402
                       camera_fit, canvas, fill, header_bar, image, label, label3d, mesh, pose, ref, stretch, text,
                       write_json)

KEY, MENU, FARM, LEARN = ("conservation_of_plants_and_animals", "ConservationOfPlantsAndAnimals", "Conservation_Farm",
                          "Conservation_Learn")
CHAPTER = "Conservation of Plants and Animals"
GAP = 0.55
PLOTS = [("f1", (-2.6, 0, 1.9), 0), ("f2", (2.6, 0, 1.9), 20), ("f3", (-2.6, 0, -1.5), 30), ("f4", (2.6, 0, -1.5), 40)]

LEARN_OBJECTS = [  # object, title, text, drawing colour and kind
    ("Flora", "Flora", "Flora are the plants found in an area, like the sal, teak, mango and jamun trees of a forest.",
     "#2E9E5B", "Sphere"),
    ("Fauna", "Fauna", "Fauna are the animals found in an area, like the tiger, leopard, deer and peacock of a forest.",
     "#F2A93B", "Capsule"),
    ("Sanctuary", "Wildlife sanctuary", "A wildlife sanctuary protects wild animals and their homes: hunting and "
                                        "capturing them there is not allowed.", "#8B5A2B", "Cube"),
    ("NationalPark", "National park", "A national park is a large protected area that keeps a whole ecosystem: its "
                                      "plants, animals and the land they live on.", "#17A673", "Cylinder"),
    ("BiosphereReserve", "Biosphere reserve", "A biosphere reserve is a large area that protects wildlife and also "
                                              "the ways of life of the people living there.", "#1B9AAA", "Sphere"),
    ("Endangered", "Endangered species", "Endangered animals are those whose numbers have fallen so low that they "
                                         "might die out, like the tiger and the one-horned rhinoceros.", "#E5484D",
     "Capsule"),
]


def folder(*parts):
    return os.path.join(CHAPTERS, "class8", KEY, *parts)


def tree_template():
    s = Objects()
    root = s.add("Sapling", transform=pose(scale=(0.35, 0.35, 0.35)), components=[
        {"type": "Class8.TreeScript", "fields": {"TimeToGrow": 1.0}}])
    s.add("Trunk", parent=root, transform=pose((0, 0.5, 0), scale=(0.25, 0.5, 0.25)), components=mesh("Cylinder", "#8B5A2B"))
    s.add("Crown", parent=root, transform=pose((0, 1.3, 0), scale=(0.9, 0.9, 0.9)), components=mesh("Sphere", "#2E9E5B"))
    write_json(folder("resources", "ForestSapling.json"), {"objects": s.objects})
    return {"resource": "ForestSapling"}


def stump_template():
    s = Objects()
    root = s.add("Stump", components=[{"type": "Class8.Cutree"}])
    s.add("Cut", parent=root, transform=pose((0, 0.08, 0), scale=(0.16, 0.08, 0.16)), components=mesh("Cylinder", "#C8A165"))
    write_json(folder("resources", "ForestStump.json"), {"objects": s.objects})
    return {"resource": "ForestStump"}


def farm_scene():
    s = Scene(FARM, folder("scenes"))
    camera(s, (0, 10, -8.5), (52, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 8.0))
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {"gameId": "80302", "chapterName": CHAPTER}}])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("Account", components=[{"type": "Class8.Account"}])
    s.add("Ground", transform=pose((0, -0.02, 0.2), scale=(1.3, 1, 0.9)), components=mesh("Plane", "#A3C98A"))
    tree, stump = tree_template(), stump_template()
    farms = []
    for name, at, price, in PLOTS:
        plot = s.add("Plot" + name[1], tag="Respawn", transform=pose(at), components=[box_collider((4.6, 0.2, 3.2))])
        s.add("Soil", parent=plot, transform=pose((0, 0.01, 0), scale=(4.6, 0.02, 3.2)),
              components=mesh("Cube", "#8D6E4C" if name == "f1" else "#B7A489"))
        start = s.add("SowStart", parent=plot, transform=pose((-3 * GAP, 0.02, -2 * GAP)))
        s.add("PlotLabel", parent=plot, transform=pose((0, 0.05, -1.85), (52, 0, 0)),
              components=[label3d("Farm %s" % name[1] + ("" if name == "f1" else " (%d coins)" % price), 0.3, INK)])
        s.components(plot).append({"type": "Class8.TreeFarm", "fields": {
            "SowStartpoint": ref(start), "Tree": tree, "LeftTree": stump, "Farm": name, "Gap": GAP, "price": price}})
        farms.append(plot)
    c = s.add("FarmCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Forest farm", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE)
    ui = s.add("FarmUI")
    t = "Class8.UIConservation"
    bar = s.add("Counts", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -80], "size": [600, 56]},
                components=[image(WHITE, raycast=False)])
    texts = {}
    for i, (field, caption) in enumerate([("Money", "Coins"), ("WoodCount", "Wood"), ("TotalTreeCount", "Trees")]):
        cell = s.add(field + "Cell", parent=bar, rect={"anchorMin": [i / 3, 0], "anchorMax": [(i + 1) / 3, 1], "size": [0, 0]})
        label(s, cell, field + "Caption", caption, {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "size": [0, 0]}, 22, MUTED)
        texts[field] = label(s, cell, field + "Text", "0", {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "size": [0, 0]}, 28, INK)
    label(s, c, "Help", "Tap a farm. Plant all four farms full of trees: 140 trees win.",
          {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [-40, 50]}, 22, MUTED)

    def card(name, message, width=560, height=240, colour=WHITE, active=False):
        p = panel(s, c, name, rect((0.5, 0.5), (0.5, 0.5), (0, 0), (width, height)), colour, active=active)
        msg = s.add(name + "Text", parent=p, rect={"anchorMin": [0, 0.45], "anchorMax": [1, 1], "size": [-40, -20]},
                    components=[text(message, 24, INK)])
        return p, msg

    confirm, _ = card("ConfirmPanel", "What will you do with this farm?")
    for i, (bname, caption, op, colour) in enumerate([("SowButton", "Sow", "SowTrees", GREEN),
                                                      ("HarvestButton", "Harvest", "HarvestTrees", AMBER),
                                                      ("ConfirmCloseButton", "Close", "ShutPanel", MUTED)]):
        button(s, bname, confirm, {"anchorMin": [(i + 0.5) / 3, 0], "anchorMax": [(i + 0.5) / 3, 0], "pivot": [0.5, 0],
                                   "position": [0, 24], "size": [160, 60]}, caption, [call(ui, op, component=t)], colour=colour)
    harvest, _ = card("HarvestPanel", "How many trees will you cut?", height=280)
    slider_obj = s.add("HarvestSlider", parent=harvest, rect={"anchorMin": [0.1, 0.5], "anchorMax": [0.75, 0.5],
                                                             "position": [0, 0], "size": [0, 30]}, components=[image("#DDE3EE")])
    area = s.add("Fill Area", slider_obj, stretch(6, 6, 6, 6))
    fill_obj = s.add("Fill", area, stretch(), [image(GREEN, raycast=False)])
    handle_area = s.add("Handle Slide Area", slider_obj, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [28, 16]},
                   [image(INK, raycast=False)])
    s.components(slider_obj).append({"type": "Slider", "fields": {
        "minValue": 1, "maxValue": 35, "value": 1, "wholeNumbers": True, "fillRect": ref(fill_obj), "handleRect": ref(handle)}})
    value = s.add("HarvestValue", parent=harvest, rect={"anchorMin": [0.78, 0.5], "anchorMax": [0.95, 0.5], "size": [0, 50]},
                  components=[text("1", 30, INK)])
    for i, (bname, caption, op, colour) in enumerate([("HarvestOkButton", "Cut", "HarvestOkay", GREEN),
                                                      ("HarvestCloseButton", "Close", "ShutPanel", MUTED)]):
        button(s, bname, harvest, {"anchorMin": [(i + 0.5) / 2, 0], "anchorMax": [(i + 0.5) / 2, 0], "pivot": [0.5, 0],
                                   "position": [0, 24], "size": [180, 60]}, caption, [call(ui, op, component=t)], colour=colour)
    buy, _ = card("BuyPanel", "Buy this farm for")
    cost = s.add("Cost", parent=buy, rect={"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "position": [0, 10],
                                           "size": [200, 50]}, components=[text("0", 34, ORANGE)])
    for i, (bname, caption, op, colour) in enumerate([("BuyButton", "Buy", "BuyNow", GREEN),
                                                      ("BuyCloseButton", "Close", "ShutPanel", MUTED)]):
        button(s, bname, buy, {"anchorMin": [(i + 0.5) / 2, 0], "anchorMax": [(i + 0.5) / 2, 0], "pivot": [0.5, 0],
                               "position": [0, 24], "size": [180, 60]}, caption, [call(ui, op, component=t)], colour=colour)
    prob = panel(s, c, "ProbPanel", rect((0.5, 1), (0.5, 1), (0, -150), (460, 64)), INK, active=False)
    problem = s.add("Problem", parent=prob, rect=fill(10), components=[text("", 26, WHITE)])
    start, _ = card("StartPanel", "You own Farm 1 and 50 coins. Sow saplings (a coin each), cut trees for wood\n"
                    "and buy more farms. Keep the forest alive: fill all four farms!", width=640, height=280, active=True)
    button(s, "ContinueButton", start, rect((0.5, 0), (0.5, 0), (0, 24), (200, 60)), "Start",
           [call(ui, "Continue", component=t)], colour=GREEN)
    win, _ = card("WinPanel", "You grew a whole forest: 140 trees!", colour="#DCFCE7")
    lost, _ = card("LostPanel", "The forest is gone: 4 trees or fewer are left.", colour="#FDE2E1")
    for p, bname in ((win, "WinRetryButton"), (lost, "LostRetryButton")):
        button(s, bname, p, {"anchorMin": [0.3, 0], "anchorMax": [0.3, 0], "pivot": [0.5, 0], "position": [0, 24],
                             "size": [200, 60]}, "Reset coins", [call(ui, "Retry", component=t), call(p, "SetActive", False)],
               colour=ORANGE)
        button(s, bname.replace("Retry", "Close"), p, {"anchorMin": [0.72, 0], "anchorMax": [0.72, 0], "pivot": [0.5, 0],
                                                      "position": [0, 24], "size": [200, 60]}, "Keep playing",
               [call(p, "SetActive", False)], colour=GREEN)
    s.objects[ui - 1]["components"] = [{"type": t, "fields": {
        "ConfirmPanel": ref(confirm), "HarvestPanel": ref(harvest), "BuyPanel": ref(buy), "ProbPanel": ref(prob),
        "WinPanel": ref(win), "LostPanel": ref(lost), "StartPanel": ref(start), "HarvestValue": ref(value, "Text"),
        "Money": ref(texts["Money"], "Text"), "WoodCount": ref(texts["WoodCount"], "Text"),
        "TotalTreeCount": ref(texts["TotalTreeCount"], "Text"), "Cost": ref(cost, "Text"), "Problem": ref(problem, "Text"),
        "Farms": [ref(f, "Class8.TreeFarm") for f in farms], "HarvestSlider": ref(slider_obj, "Slider")}}]
    s.write(FARM + ".json")


def learn_scene():
    s = Scene(LEARN, folder("scenes"))
    camera(s, (0, 0.6, -10), (0, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 6.0))
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Protecting plants and animals", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(home, "LoadClass", MENU, component="Main_LoadScene")], colour=BLUE)
    label(s, c, "Help", "Tap a word to read what it means.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -90], "size": [-40, 50]}, 24, INK)
    info_panels(s, c, "Class8.PanelWork_Conservation", "Forests are home to many plants and animals.\n"
                "Tap each word to learn how we protect them.")
    os.makedirs(folder("media"), exist_ok=True)
    for i, (obj, title, info_text, colour, kind) in enumerate(LEARN_OBJECTS):
        write_json(folder("media", obj.lower() + ".json"), {"MainText": title, "Info": info_text})
        x, y = -2.2 + 2.2 * (i % 3), 1.8 - 2.4 * (i // 3)
        o = s.add(obj, transform=pose((x, y, 0)), components=[box_collider((1.8, 1.8, 1.2)), {
            "type": "Class8.Learn_Conservation", "fields": {"ThisPanel": "media/%s.json" % obj.lower()}}])
        s.add("Look", parent=o, transform=pose(scale=(1.0, 1.0, 1.0)), components=mesh(kind, colour))
        s.add(obj + "Label", transform=pose((x, y - 1.05, -0.6)), components=[label3d(title, 0.24, INK)])
    s.write(LEARN + ".json")


def main():
    for kind in ("scenes", "resources"):
        if os.path.isdir(folder(kind)):
            shutil.rmtree(folder(kind))
        os.makedirs(folder(kind))
    chem.menu_scene(folder("scenes"), MENU, 8, "Biology", CHAPTER,
                    [("FarmButton", "Forest farm", FARM), ("LearnButton", "Protecting forests", LEARN)],
                    "Grow a forest, and learn how we protect wildlife.")
    farm_scene()
    learn_scene()
    manifest(folder(), KEY, [MENU, FARM, LEARN])


if __name__ == "__main__":
    main()
