#!/usr/bin/env python3
"""Writes the scenes of the chemistry chapters built on science/chemistry: the wool farm of grades 6
and 7 (fibre_to_fabric_6, fibre_to_fabric), physical and chemical changes, structure of the atom and
natural resources.

Run from anywhere: python3 content/scenes/tools/make_chemistry_chapters.py
Each chapter gets a manifest listing its menu first, so reloads by build index stay in the chapter.
"""

import functools
import os
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
import scene_kit
from scene_kit import (AMBER, BLUE as ACCENT, GREEN, INK, MUTED, ORANGE as RED, PAPER, Scene, TEAL, VIOLET,  # noqa: E402
                       WHITE, call, camera, camera_fit, canvas, fill, header_bar, image, label, label3d,
                       mesh, pose, ref, text, write_json)

CHAPTERS = os.path.join(ROOT, "content", "chapters")
TARGET_PICTURE = os.path.join(CHAPTERS, "class9", "kit_widgets", "targets", "stones.png")


# ---- pieces ----


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT, size=24)


# The chemistry colliders stand on their centre.
box = functools.partial(scene_kit.box_collider, center=(0, 0, 0))

def rect(anchor, pivot=None, position=(0, 0), size=(100, 40)):
    return {"anchor": list(anchor), "pivot": list(pivot or anchor), "position": list(position), "size": list(size)}


def panel(s, parent, name, r, colour=WHITE, active=True):
    return s.add(name, parent=parent, rect=r, active=active, components=[image(colour, raycast=True)])


def header(s, c, title, back_calls, back_text="Back", colour=INK):
    h = header_bar(s, c, title, colour=colour)
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (12, 0), (150, 56)), back_text, back_calls)
    return h


def poster(s, grade, game_id, chapter):
    s.add("Analytics", components=[{"type": "Class%d.Analytics" % grade,
                                    "fields": {"gameId": game_id, "chapterName": chapter}}])


def navigator(s, grade):
    return s.add("Navigation", components=[{"type": "Class%d.loadscene" % grade}])


def leave(nav, grade, scene):
    return [call(nav, "loadlevels", scene, component="Class%d.loadscene" % grade)]


def image_target(s, name, target_name, at=(0, 0, 0), scene_width=None):
    """`scene_width`: how many scene units the print's width stands for, when its content is laid on it."""
    s.add("ARCamera", components=[{"type": "ArCamera"}])
    fields = {"targetName": target_name}
    if scene_width is not None:
        fields["sceneWidth"] = scene_width
    return s.add(name, transform=pose(at), components=[
        {"type": "ImageTargetBehaviour", "fields": fields},
        {"type": "DefaultTrackableEventHandler"}])


def game_stage(s, root, ar, target_object, target_name):
    """What an activity template's content stands under: in AR the camera and the image target
    waiting for `target_name`'s print, else a plain "Stage"."""
    if not ar:
        return s.add("Stage", parent=root)
    s.add("ARCamera", parent=root, components=[{"type": "ArCamera"}])
    return s.add(target_object, parent=root, components=scene_kit.image_target(target_name))


def add_target_picture(chapter_dir, target_name):
    os.makedirs(os.path.join(chapter_dir, "targets"), exist_ok=True)
    # A chapter's own picture, once made, is kept: its sheet is printed from it.
    path = os.path.join(chapter_dir, "targets", target_name + ".png")
    if not os.path.exists(path):
        shutil.copyfile(TARGET_PICTURE, path)


def menu_scene(folder, name, grade, subject_title, title, entries, note_text):
    """A chapter menu: one button per activity, and the way back to the subjects."""
    s = Scene(name, folder)
    camera(s, (0, 1, -10), (0, 0, 0), orthographic=False, size=5.0, fov=60, fit=camera_fit(6, 0.0, 0.0))
    nav = s.add("MenuNavigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("ChapterCanvas", rect={}, components=[canvas()])
    s.add("Background", parent=c, rect=fill(), components=[image(PAPER, raycast=False)])
    h = header_bar(s, c, "Class %d - %s" % (grade, subject_title), height=110,
                   title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, 0]}, title_name="Grade",
                   colour=GREEN)
    label(s, c, "Title", title, rect((0.5, 1), (0.5, 1), (0, -130), (1000, 80)), 48)
    label(s, c, "Note", note_text, rect((0.5, 1), (0.5, 1), (0, -205), (640, 60)), 22, MUTED)
    for i, (button_name, caption, scene) in enumerate(entries):
        button(s, button_name, c, rect((0.5, 1), (0.5, 1), (0, -280 - i * 76), (440, 64)), caption,
               [call(nav, "LoadClass", scene, component="Main_LoadScene")], colour=WHITE, ink=INK)
    button(s, "HomeButton", c, rect((0.5, 0), (0.5, 0), (0, 40), (320, 64)), "Back to subjects",
           [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=INK)
    s.write(name + ".json")


def switcher_menu(s, menu_name, grade_label, chapter, learn, ar_template, plain_template, learn_caption,
                  play_caption):
    """A chapter menu whose learn view and games are its switcher's templates: the AR toggle, Learn,
    Play and the way back to the subjects."""
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    menu_obj = s.add(menu_name, parent=c, rect=fill(), components=[image(PAPER, raycast=False)])
    header_bar(s, menu_obj, grade_label, height=110,
               title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, 0]}, title_name="Grade", colour=GREEN)
    s.add("Title", parent=menu_obj, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "position": [0, -130], "size": [-40, 80]}, components=[text(chapter, 44, INK)])
    loader = s.add("gameManager")
    toggle = s.add("ArToggle", parent=menu_obj, rect={"anchor": [0.5, 0.5], "position": [0, 80], "size": [420, 56]},
                   components=[image("#E2E8F0")])
    s.add("ArBox", parent=toggle, rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [34, 0],
                                        "size": [44, 44]}, components=[image(WHITE, raycast=False)])
    check = s.add("ArCheck", parent=toggle, rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [34, 0],
                                                  "size": [36, 36]}, components=[image(ACCENT, raycast=False)])
    s.add("ArLabel", parent=toggle, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [30, 0],
                                          "size": [-60, 0]}, components=[text("Play in AR", 26, INK)])
    s.components(toggle).append(
        {"type": "Toggle", "fields": {"isOn": False, "graphic": ref(check, "Image"), "targetGraphic": ref(toggle, "Image"),
                                      "onValueChanged": [call(loader, "onClickToogle", component="LoaderScript")]}})
    s.objects[loader - 1]["components"] = [{"type": "LoaderScript", "fields": {
        "Menuscene": ref(menu_obj), "LearnScene": {"resource": learn}, "ArScene": {"resource": ar_template},
        "normalScene": {"resource": plain_template}, "toogle": ref(toggle, "Toggle")}}]
    button(s, "LearnButton", menu_obj, {"anchor": [0.5, 0.5], "position": [0, 170], "size": [460, 68]},
           learn_caption, [call(loader, "openlearn", component="LoaderScript")], colour=ACCENT, size=26)
    button(s, "PlayButton", menu_obj, {"anchor": [0.5, 0.5], "position": [0, -10], "size": [460, 68]},
           play_caption, [call(loader, "mainGameScene", component="LoaderScript")], colour=INK, size=26)
    button(s, "HomeButton", menu_obj, rect((0.5, 0), (0.5, 0), (0, 50), (320, 64)), "Back to subjects",
           [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=ACCENT, size=26)


def manifest(chapter_dir, key, scenes):
    write_json(os.path.join(chapter_dir, "manifest.json"),
               {"name": key, "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in scenes]})


def fresh(chapter_dir):
    scenes = os.path.join(chapter_dir, "scenes")
    if os.path.isdir(scenes):
        shutil.rmtree(scenes)
    os.makedirs(scenes)
    return scenes


# ---- the wool farm ----

FIBRES = [
    ("Wool", "#EDE7DA", "Wool comes from the fleece of sheep,\ngoats and yaks. It keeps us warm."),
    ("Silk", "#F5D0E6", "Silk is spun by silkworms around\ntheir cocoons. It is soft and shiny."),
    ("Cotton", "#FFFFFF", "Cotton grows in the fluffy bolls of\nthe cotton plant. It is cool to wear."),
    ("Jute", "#C8A165", "Jute comes from the stem of the jute\nplant. It makes sacks and ropes."),
]


def fibre_scene(folder, name, grade, menu):
    s = Scene(name, folder)
    camera(s, (0, 0.4, -10), (0, 0, 0), orthographic=False, size=5.0, fov=60, fit=camera_fit(6, 6, 0.0))
    nav = navigator(s, grade)
    c = s.add("FibreCanvas", rect={}, components=[canvas()])
    header(s, c, "Fibres", leave(nav, grade, menu))
    for i, (fibre, colour, info) in enumerate(FIBRES):
        x, y = (-1.8 if i % 2 == 0 else 1.8), (1.7 if i < 2 else -1.3)
        info_panel = panel(s, c, fibre + "Info", rect((0.5, 0), (0.5, 0), (0, 30), (620, 140)), INK, active=False)
        label(s, info_panel, "Text", fibre + ": " + info, fill(), 24, WHITE)
        ball = fibre in ("Wool", "Cotton")
        s.add(fibre, transform=pose((x, y, 0), (10, 0, 0), (1.6, 1.6, 1.6) if ball else (1.3, 0.8, 1.3)),
              components=mesh("Sphere" if ball else "Cylinder", colour) +
              [box((1.0, 1.0, 1.0) if ball else (1.0, 2.0, 1.0)),
               {"type": "Class%d.FibreLearn" % grade,
                "fields": {"thisPanel": ref(info_panel), "newScale": [2.1, 2.1, 2.1] if ball else [1.7, 1.05, 1.7]}}])
        s.add(fibre + "Label", transform=pose((x, y - 1.25, 0)), components=[label3d(fibre, 0.3)])
    label(s, c, "Help", "Rest the pointer on a fibre to read where it comes from.",
          rect((0.5, 1), (0.5, 1), (0, -100), (900, 40)), 22, MUTED)
    s.write(name + ".json")


def player(s, at, parent=None):
    controller = {"name": "Walker", "defaultState": "Idle",
                  "parameters": [{"name": "Walk", "type": "Bool"}],
                  "states": [{"name": "Idle", "duration": 1.0, "loop": True, "curves": []},
                             {"name": "Walk", "duration": 0.5, "loop": True, "curves": [
                                 {"path": "Body", "property": "position",
                                  "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.25, "value": [0, 0.15, 0]},
                                           {"time": 0.5, "value": [0, 0, 0]}]}]}],
                  "transitions": [
                      {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "If"}]},
                      {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "mode": "IfNot"}]}]}
    p = s.add("Player", parent=parent, transform=pose(at), components=[{"type": "Animator", "fields": {"controller": controller}}])
    body = s.add("Body", parent=p, transform=pose((0, 0, 0)))
    s.add("Shape", parent=body, transform=pose((0, 0.5, 0), scale=(0.5, 0.5, 0.5)), components=mesh("Capsule", VIOLET))
    s.add("Head", parent=body, transform=pose((0, 1.15, 0), scale=(0.35, 0.35, 0.35)), components=mesh("Sphere",
                                                                                                       "#F2C9A0"))
    return p


PLACES = [  # name, link, pad position, colour, caption
    ("SheepFarm", 1, (-5, 0, 1), GREEN, "Sheep farm"),
    ("Factory", 2, (0, 0, 3.5), "#8892A6", "Factory"),
    ("Shop", 3, (5, 0, 1), AMBER, "Shop"),
]


def farm_world(s, grade, places=PLACES, parent=None):
    ids = {}
    ground = s.add("Ground", parent=parent, transform=pose((0, 0, 1.5), scale=(1.6, 1, 1.0)),
                   components=mesh("Plane", "#CFE8C4") + [box((10, 0.02, 10)),
                                                          {"type": "Class%d.CanvasEnums" % grade,
                                                           "fields": {"LinkCanvas": 4}}])
    ids["Ground"] = ground
    for name, link, at, colour, caption in places:
        # The pad takes the taps for its building too; the walker stands on the pad.
        pad = s.add(name, parent=parent, transform=pose(at), components=[
            box((2.4, 1.8, 3.4), center=(0, 0.9, 0.9)),
            {"type": "Class%d.CanvasEnums" % grade, "fields": {"LinkCanvas": link}}])
        s.add("Mat", parent=pad, transform=pose((0, 0.01, 0), scale=(1.6, 0.01, 1.0)), components=mesh("Cylinder",
                                                                                                       "#E8E2D0"))
        s.add("Building", parent=pad, transform=pose((0, 0.7, 1.4), scale=(2.0, 1.4, 1.6)), components=mesh("Cube",
                                                                                                            colour))
        s.add("Roof", parent=pad, transform=pose((0, 1.5, 1.4), scale=(2.3, 0.2, 1.9)), components=mesh("Cube", RED))
        s.add("Caption", parent=pad, transform=pose((0, 2.0, 0.4), (48, 0, 0)), components=[label3d(caption, 0.45)])
        ids[name] = pad
    return ids


def farm_scene(folder, name, grade, menu, game_id, chapter, ar, with_target):
    s = Scene(name, folder)
    camera(s, (0, 9, -8), (48, 0, 0), orthographic=False, size=5.0, fov=60, fit=camera_fit(6, 9, 0.0))
    on_print = None
    if ar:
        # The farm lies on the print, its ground as wide as the picture, its middle on the picture's.
        target = image_target(s, "ImageTargetFarm", "fibre_farm", scene_width=16.0)
        on_print = s.add("FarmOnPrint", parent=target, transform=pose((0, 0, -1.5)))
    nav = navigator(s, grade)
    poster(s, grade, game_id, chapter)
    ids = farm_world(s, grade, parent=on_print)
    p = player(s, (0, 0.2, -1.5), on_print)
    arrows = {}
    for place, _, at, _, _ in PLACES:
        arrows[place] = s.add(place + "Arrow", parent=on_print, active=False, transform=pose((at[0], 3.6, at[2] + 1.4), (0, 0, 180), (0.5, 0.5, 0.5)),
                              components=mesh("Capsule", RED))

    c = s.add("FarmCanvas", rect={}, components=[canvas()])
    header(s, c, "Fibre to Fabric: the wool farm", leave(nav, grade, menu))
    hud = panel(s, c, "Stock", rect((0.5, 1), (0.5, 1), (0, -96), (390, 56)), WHITE)
    texts = {}
    for i, (what, colour) in enumerate([("Wool", "#BFB6A0"), ("Yarn", VIOLET), ("Coins", AMBER)]):
        cell = s.add(what + "Cell", parent=hud, rect=rect((0, 0.5), (0, 0.5), (6 + i * 128, 0), (122, 44)),
                     components=[image(colour, raycast=False)])
        label(s, cell, what + "Caption", what, rect((0, 0.5), (0, 0.5), (6, 0), (70, 40)), 20, WHITE, "MiddleLeft")
        texts[what] = label(s, cell, what + "Count", "0", rect((1, 0.5), (1, 0.5), (-6, 0), (52, 40)), 24, WHITE,
                            "MiddleRight")

    def popup(pname, message, caption, calls, close_calls=None):
        pp = panel(s, c, pname, rect((0.5, 0.5), (0.5, 0.5), (0, 0), (460, 220)), WHITE, active=False)
        label(s, pp, "Message", message, rect((0.5, 1), (0.5, 1), (0, -20), (420, 90)), 28)
        if close_calls:
            button(s, pname + "Button", pp, rect((0.5, 0), (0.5, 0), (-110, 24), (200, 64)), caption, calls,
                   colour=GREEN)
            button(s, pname + "Close", pp, rect((0.5, 0), (0.5, 0), (110, 24), (200, 64)), "Close", close_calls,
                   colour=MUTED)
        else:
            button(s, pname + "Button", pp, rect((0.5, 0), (0.5, 0), (0, 24), (260, 64)), caption, calls, colour=GREEN)
        return pp

    def timer_panel(tname, message):
        tp = panel(s, c, tname, rect((0.5, 1), (0.5, 1), (0, -100), (420, 120)), WHITE, active=False)
        label(s, tp, "Message", message, rect((0.5, 1), (0.5, 1), (0, -10), (400, 40)), 24, MUTED)
        t = label(s, tp, tname + "Text", "10", rect((0.5, 0), (0.5, 0), (0, 10), (200, 64)), 48, INK)
        return tp, t

    panel_click = s.add("PanelClick")
    pc_type = "Class%d.PanelClick" % grade
    farm_pop = popup("FarmPopPanel", "Your wool is ready!", "Take wool", [call(panel_click, "Panel", 1, component=pc_type)])
    factory_pop = popup("FactoryPopPanel", "Your yarn is spun!", "Take yarn", [call(panel_click, "Panel", 2, component=pc_type)])
    shop_pop = popup("ShopPopPanel", "Sell all your yarn?", "Sell", [call(panel_click, "Panel", 3, component=pc_type)],
                     [call(panel_click, "no", component=pc_type)])
    farm_timer_panel, farm_timer = timer_panel("FarmTimerPanel", "The sheep are being sheared")
    factory_timer_panel, factory_timer = timer_panel("FactoryTimerPanel", "The wool is being spun")
    wool_warn = panel(s, c, "WoolWarn", rect((0.5, 1), (0.5, 1), (0, -100), (560, 70)), RED, active=False)
    label(s, wool_warn, "Text", "No wool to spin: visit the sheep farm first.", fill(), 24, WHITE)
    yarn_warn = panel(s, c, "YarnWarn", rect((0.5, 1), (0.5, 1), (0, -100), (560, 70)), RED, active=False)
    label(s, yarn_warn, "Text", "No yarn to sell: visit the factory first.", fill(), 24, WHITE)

    tutorials = s.add("Tutorials")
    tut_type = "Class%d.Tutorials" % grade
    tut_button = button(s, "TUTButton", c, rect((0, 0), (0, 0), (16, 16), (200, 60)), "Tutorial",
                        [call(tutorials, "StartTUT", component=tut_type)], colour=TEAL)
    stop_button = button(s, "StopButton", c, rect((0, 0), (0, 0), (16, 16), (200, 60)), "Stop tutorial",
                         [call(tutorials, "StopTUT", component=tut_type)], colour=MUTED, active=False)
    hints = {}
    for place, message in [("Farm", "Tap the sheep farm to get wool."),
                           ("Factory", "Take the wool to the factory to spin yarn."),
                           ("Shop", "Sell your yarn at the shop for coins.")]:
        hp = panel(s, c, place + "Tut", rect((0, 0), (0, 0), (228, 16), (440, 60)), TEAL, active=False)
        label(s, hp, "Text", message, fill(), 22, WHITE)
        hints[place] = hp
    good_job = panel(s, c, "GoodJob", rect((0.5, 0.5), (0.5, 0.5), (0, 150), (420, 70)), GREEN, active=False)
    label(s, good_job, "Text", "Good job! You sold your yarn.", fill(), 26, WHITE)

    # The upgrade shop.
    buy = s.add("Buy")
    buy_type = "Class%d.Buy" % grade
    button(s, "UpgradeButton", c, rect((1, 0), (1, 0), (-16, 16), (200, 60)), "Upgrades",
           [call(buy, "buybutton", component=buy_type)], colour=VIOLET)
    buy_panel = panel(s, c, "BuyPanel", fill(), "#1F2A44E0",
                      active=False)
    box_panel = panel(s, buy_panel, "ShopBox", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (680, 460)), WHITE)
    label(s, box_panel, "ShopTitle", "Upgrade shop", rect((0.5, 1), (0.5, 1), (0, -16), (400, 50)), 32)
    label(s, box_panel, "MoneyCaption", "Coins:", rect((0.5, 1), (1, 1), (0, -70), (120, 40)), 24, MUTED, "MiddleRight")
    buy_money = label(s, box_panel, "BuyMoney", "0", rect((0.5, 1), (0, 1), (8, -70), (120, 40)), 24, INK, "MiddleLeft")
    offers = {}
    for i, (key, caption, price, op) in enumerate([("sheep", "More sheep\nfarm 1 s faster", 3, "buysheep"),
                                                    ("factory", "Better factory\nspins 2 s faster", 10, "buyfactory"),
                                                    ("shop", "Better shop\n2 coins per yarn", 20, "buyshop")]):
        x = -220 + i * 220
        owned = s.add(key.capitalize() + "Owned", parent=box_panel, rect=rect((0.5, 0.5), (0.5, 0.5), (x, -40), (200, 200)),
                      components=[image("#DDF3E8", raycast=False)], active=False)
        label(s, owned, "Text", caption.split("\n")[0] + "\nowned", fill(), 22, GREEN)
        offer = s.add(key.capitalize() + "Offer", parent=box_panel, rect=rect((0.5, 0.5), (0.5, 0.5), (x, -40), (200, 200)),
                      components=[image("#EEF1F7", raycast=False)])
        label(s, offer, "Text", caption, rect((0.5, 1), (0.5, 1), (0, -10), (190, 90)), 20)
        button(s, key.capitalize() + "BuyButton", offer, rect((0.5, 0), (0.5, 0), (0, 12), (180, 52)),
               "Buy: %d coins" % price, [call(buy, op, component=buy_type)], colour=GREEN, size=20)
        offers[key] = (owned, offer)
    button(s, "ShopBackButton", box_panel, rect((0.5, 0), (0.5, 0), (0, 16), (280, 56)), "Back to the farm",
           [call(buy, "BackButton", component=buy_type)], colour=INK)
    reg = panel(s, box_panel, "RegPanel", rect((0.5, 1), (0.5, 1), (0, -110), (420, 50)), RED, active=False)
    label(s, reg, "Text", "Not enough coins for this upgrade.", fill(), 22, WHITE)

    s.objects[buy - 1]["components"] = [{"type": buy_type, "fields": {
        "BuyOnsheep": ref(offers["sheep"][0]), "buyonfactory": ref(offers["factory"][0]), "buyonshop": ref(offers["shop"][0]),
        "BuyPanel": ref(buy_panel), "Money": ref(buy_money, "Text"), "RegPanel": ref(reg),
        "sheepimage": ref(offers["sheep"][1]), "factoryimage": ref(offers["factory"][1]), "ShopImage": ref(offers["shop"][1])}}]

    s.objects[tutorials - 1]["components"] = [{"type": tut_type, "fields": {
        "FarmArrow": ref(arrows["SheepFarm"]), "FactoryArrow": ref(arrows["Factory"]), "ShopArrow": ref(arrows["Shop"]),
        "FarmTut": ref(hints["Farm"]), "FactoryTut": ref(hints["Factory"]), "ShopTut": ref(hints["Shop"]),
        "GoodJob": ref(good_job), "TUTButton": ref(tut_button), "StopButton": ref(stop_button)}}]

    s.objects[panel_click - 1]["components"] = [{"type": pc_type, "fields": {
        "FarmPanel": ref(farm_pop), "FactoryPanel": ref(factory_pop), "ShopPanel": ref(shop_pop),
        "wool": ref(texts["Wool"], "Text"), "yarn": ref(texts["Yarn"], "Text"), "money": ref(texts["Coins"], "Text")}}]

    s.add("Places", components=[{"type": "Class%d.Places" % grade, "fields": {
        "Player": ref(p), "Speed": 4.0, "anim": ref(p, "Animator"),
        "farmTimerPanel": ref(farm_timer_panel), "farmPopPanel": ref(farm_pop),
        "factoryTimerPanel": ref(factory_timer_panel), "factoryPopPanel": ref(factory_pop), "shopPopPanel": ref(shop_pop),
        "farmTimer": ref(farm_timer, "Text"), "factoryTimer": ref(factory_timer, "Text"),
        "woolWarn": ref(wool_warn), "yarnWarn": ref(yarn_warn)}}])

    if grade == 7:
        task = panel(s, c, "TaskPanel", rect((0, 1), (0, 1), (12, -164), (470, 110 if ar else 44)), WHITE)
        instruction = label(s, task, "Instruction", "Task: ", rect((0, 1), (0, 1), (10, -4), (450, 40)), 20, INK,
                            "MiddleLeft")
        target = label(s, task, "CoinTarget", "Coin Target: ", rect((0, 1), (0, 1), (10, -38), (410, 34)), 22, GREEN,
                       "MiddleLeft")
        countdown = label(s, task, "CountDown", "Time Left: 00:00", rect((0, 1), (0, 1), (10, -70), (410, 34)), 22, RED,
                          "MiddleLeft")
        s.add("WinLooseChecker", components=[{"type": "Class7.WinLooseChecker", "fields": {
            "instructionText": ref(instruction, "Text"), "countDownTimeText": ref(countdown, "Text"),
            "CoinTargetText": ref(target, "Text"), "isar": ar}}])
        s.add("Recorder", components=[{"type": "Class7.fibretofabricanalytics"}])
    s.write(name + ".json")


def walk_scene(folder, name, grade, menu):
    """The farm on its own: walk to it, wait for the shearing, take the wool."""
    s = Scene(name, folder)
    camera(s, (0, 9, -8), (48, 0, 0), orthographic=False, size=5.0, fov=60, fit=camera_fit(6, 9, 0.0))
    nav = navigator(s, grade)
    farm_world(s, grade, PLACES[:1])
    p = player(s, (2, 0.2, -1.5))
    c = s.add("WalkCanvas", rect={}, components=[canvas()])
    header(s, c, "Walk to the sheep farm", leave(nav, grade, menu))
    panel_click = s.add("PanelClick")
    pc_type = "Class%d.PanelClick" % grade
    farm_pop = panel(s, c, "FarmPopPanel", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (460, 220)), WHITE, active=False)
    label(s, farm_pop, "Message", "Your wool is ready!", rect((0.5, 1), (0.5, 1), (0, -20), (420, 90)), 28)
    button(s, "FarmPopPanelButton", farm_pop, rect((0.5, 0), (0.5, 0), (0, 24), (260, 64)), "Take wool",
           [call(panel_click, "Panel", 1, component=pc_type)], colour=GREEN)
    timer_panel = panel(s, c, "FarmTimerPanel", rect((0.5, 1), (0.5, 1), (0, -100), (420, 120)), WHITE, active=False)
    label(s, timer_panel, "Message", "The sheep are being sheared", rect((0.5, 1), (0.5, 1), (0, -10), (400, 40)), 24,
          MUTED)
    timer = label(s, timer_panel, "TimerText", "10", rect((0.5, 0), (0.5, 0), (0, 10), (200, 64)), 48)
    stock = panel(s, c, "Stock", rect((1, 1), (1, 1), (-12, -96), (160, 56)), "#BFB6A0")
    label(s, stock, "WoolCaption", "Wool", rect((0, 0.5), (0, 0.5), (8, 0), (80, 40)), 20, WHITE, "MiddleLeft")
    wool = label(s, stock, "WoolCount", "0", rect((1, 0.5), (1, 0.5), (-8, 0), (60, 40)), 24, WHITE, "MiddleRight")
    label(s, c, "Help", "Tap the sheep farm: the shepherd walks there and the shearing starts.",
          rect((0.5, 0), (0.5, 0), (0, 20), (900, 50)), 22, MUTED)
    s.objects[panel_click - 1]["components"] = [{"type": pc_type, "fields": {
        "FarmPanel": ref(farm_pop), "wool": ref(wool, "Text")}}]
    s.add("Animators", components=[{"type": "Class%d.Animators" % grade, "fields": {
        "Player": ref(p), "anim": ref(p, "Animator"), "Speed": 4.0, "farmtimerPanel": ref(timer_panel),
        "farmPanel": ref(farm_pop), "TimerText": ref(timer, "Text")}}])
    s.write(name + ".json")


def wool_farm_chapter(grade):
    if grade == 7:
        key, menu, prefix, game_id = "fibre_to_fabric", "Menu_FTF", "FTF", "70206"
    else:
        key, menu, prefix, game_id = "fibre_to_fabric_6", "FibreToFabric6", "FTF6", "60207"
    chapter_dir = os.path.join(CHAPTERS, "class%d" % grade, key)
    folder = fresh(chapter_dir)
    names = [menu, prefix + "_Fibres", prefix + "_Walk", prefix + "_FarmAR", prefix + "_Farm"]
    menu_scene(folder, menu, grade, "Chemistry", "Fibre to Fabric",
               [("FibresButton", "Fibres around us", names[1]), ("WalkButton", "Walk to the farm", names[2]),
                ("FarmArButton", "Wool farm game (AR)", names[3]), ("FarmButton", "Wool farm game", names[4])],
               "From fleece to yarn: learn the fibres, then run the farm.")
    fibre_scene(folder, names[1], grade, menu)
    walk_scene(folder, names[2], grade, menu)
    farm_scene(folder, names[3], grade, menu, game_id, "Fibre to Fabric", True, True)
    farm_scene(folder, names[4], grade, menu, game_id, "Fibre to Fabric", False, False)
    add_target_picture(chapter_dir, "fibre_farm")
    manifest(chapter_dir, key, names)
    return names


# ---- physical and chemical changes ----

# name, identity (Water 0, Oil 1, Milk 2, Acid 3, Fire 4), colour
SOLVENTS = [("Water", 0, "#7EC8F0"), ("Milk", 2, "#FAFAF2"), ("Water (2)", 0, "#7EC8F0"), ("Oil", 1, "#E9C46A"),
            ("Vinegar", 3, "#D8F0C0"), ("Burner", 4, "#F4A261")]
P, C = 1, 0
# name, colour, change with water, oil, milk, acid, fire
SOLUTES = [
    ("Salt", "#FFFFFF", (P, P, P, P, P)),
    ("Lemon juice", "#F7E463", (P, P, C, P, P)),
    ("Sugar", "#F1E9DA", (P, P, P, P, C)),
    ("Ice", "#CDEBFA", (P, P, P, P, P)),
    ("Baking soda", "#EDEDED", (P, P, P, C, C)),
    ("Paper", "#FFF8E1", (P, P, P, P, C)),
]


def pour_effect(s, name, colour):
    return s.add(name, transform=pose((0, -60, 0)), components=[{"type": "ParticleSystem", "fields": {
        "duration": 2.0, "loop": False, "playOnAwake": True, "startColor": colour, "startSize": 0.15,
        "startSpeed": 1.0, "startLifetime": 1.0, "emissionRate": 30}}])


def vessel_animator(parameter):
    return {"type": "Animator", "fields": {"controller": {
        "name": "Pour" + parameter, "defaultState": "Stand", "parameters": [{"name": parameter, "type": "Bool"}],
        "states": [{"name": "Stand", "duration": 1.0, "loop": True, "curves": []},
                   {"name": "Tilt", "duration": 1.0, "loop": False, "curves": [
                       {"path": "Body", "property": "rotation",
                        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 0, -50]}]}]}],
        "transitions": [{"from": "Stand", "to": "Tilt", "conditions": [{"parameter": parameter, "mode": "If"}]},
                        {"from": "Tilt", "to": "Stand", "conditions": [{"parameter": parameter, "mode": "IfNot"}]}]}}}


def pcc_game(folder, name, menu):
    s = Scene(name, folder)
    camera(s, (0, 6.5, -5.0), (50, 0, 0), orthographic=False, size=5.0, fov=60, fit=camera_fit(6, 9, 0.0))
    nav = navigator(s, 7)
    poster(s, 7, "70202", "Physical and Chemical Changes")
    s.add("Table", transform=pose((0, -0.05, 1), scale=(1.6, 1, 0.9)), components=mesh("Plane", "#E7DCC8"))
    s.add("SolventShelf", transform=pose((-4.6, 0.3, 3.4), (50, 0, 0)), components=[label3d("Solvents", 0.25, MUTED)])
    s.add("SoluteShelf", transform=pose((-4.6, 0.3, 1.9), (50, 0, 0)), components=[label3d("Solutes", 0.25, MUTED)])
    stand_solvent = s.add("SolventStand", transform=pose((-0.9, 0, 0.2), scale=(1.1, 0.04, 1.1)),
                          components=mesh("Cylinder", "#9AA5B8"))
    stand_solute = s.add("SoluteStand", transform=pose((0.9, 0, 0.2), scale=(1.1, 0.04, 1.1)),
                         components=mesh("Cylinder", "#9AA5B8"))
    s.add("StandsCaption", transform=pose((0, 0.05, -0.9), (60, 0, 0)), components=[label3d("Solvent   +   Solute",
                                                                                            0.25)])
    cylinder = s.add("Cylinder", transform=pose((0, 1.5, 0.2)))
    fx_p = s.add("PhysicalEffect", transform=pose((0, 1.5, 0.2)), components=[{"type": "ParticleSystem", "fields": {
        "duration": 1.5, "loop": False, "playOnAwake": False, "startColor": "#7EC8F0", "startSize": 0.2,
        "startSpeed": 1.5, "startLifetime": 1.0, "emissionRate": 40}}])
    fx_c = s.add("ChemicalEffect", transform=pose((0, 1.5, 0.2)), components=[{"type": "ParticleSystem", "fields": {
        "duration": 1.5, "loop": False, "playOnAwake": False, "startColor": "#F4A261", "startSize": 0.25,
        "startSpeed": 2.0, "startLifetime": 1.2, "emissionRate": 50}}])
    ps_solvent = s.add("ParticleSolvent", transform=pose((-0.9, 1.2, 0.2)))
    ps_solute = s.add("ParticleSolute", transform=pose((0.9, 1.4, 0.2)))
    for i, (n, ident, colour) in enumerate(SOLVENTS):
        x = -3.25 + i * 1.3
        z = 3.4
        fx = pour_effect(s, n + "Pour", colour)
        v = s.add(n, transform=pose((x, 0.45, z)), components=[box((0.8, 0.9, 0.8)), vessel_animator("Poured")])
        body = s.add("Body", parent=v)
        s.add("Glass", parent=body, transform=pose(scale=(0.6, 0.45, 0.6)), components=mesh("Cylinder", colour))
        lab = s.add(n + "Name", parent=v, transform=pose((0, 0.75, -0.5), (50, 0, 0)),
                    components=[label3d(n.replace(" (2)", ""), 0.24)])
        s.objects[v - 1]["components"].append({"type": "Class7.Enums_Solvents_Chem", "fields": {
            "Solv": ident, "Name": ref(lab), "Particles": ref(fx)}})
        s.objects[v - 1]["components"].append({"type": "Class7.Base_Enums_Chem", "fields": {"type": 1}})
    for i, (n, colour, table) in enumerate(SOLUTES):
        x = -3.25 + i * 1.3
        z = 1.9
        fx = pour_effect(s, n + "Pour", colour)
        v = s.add(n, transform=pose((x, 0.35, z)), components=[box((0.7, 0.7, 0.7)), vessel_animator("SolPour")])
        body = s.add("Body", parent=v)
        s.add("Jar", parent=body, transform=pose(scale=(0.5, 0.5, 0.5)), components=mesh("Cube", colour))
        lab = s.add(n + "Name", parent=v, transform=pose((0, 0.65, -0.5), (50, 0, 0)), components=[label3d(n, 0.22)])
        fields = {"Name": ref(lab), "Particles": ref(fx)}
        for k, solvent in zip(table, ["Water", "Oil", "Milk", "Acid", "Fire"]):
            fields["React_" + solvent] = k
        s.objects[v - 1]["components"].append({"type": "Class7.Enums_Solutes_Chem", "fields": fields})
        s.objects[v - 1]["components"].append({"type": "Class7.Base_Enums_Chem", "fields": {"type": 1}})
    arrow_solvent = s.add("ArrowSolvent", active=False, transform=pose((-3.25, 1.6, 3.4), (0, 0, 180), (0.3, 0.3, 0.3)),
                          components=mesh("Capsule", RED))
    arrow_solute = s.add("ArrowSolute", active=False, transform=pose((-3.25, 1.4, 1.9), (0, 0, 180), (0.3, 0.3, 0.3)),
                         components=mesh("Capsule", RED))

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, "Physical and chemical changes", leave(nav, 7, menu))
    ui = s.add("UI")
    start_panel = panel(s, c, "StartPanel", fill(), "#1F2A44E0")
    sp_box = panel(s, start_panel, "StartBox", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (680, 330)), WHITE)
    label(s, sp_box, "Text",
          "Carry a solvent onto the left stand, then a solute onto the right stand to pour it. "
"Make six changes in this order: physical, chemical, physical, physical, chemical, chemical.",
          rect((0.5, 1), (0.5, 1), (0, -20), (640, 180)), 24)
    button(s, "StartButton", sp_box, rect((0.5, 0), (0.5, 0), (0, 24), (220, 64)), "Start",
           [call(ui, "fun", component="Class7.UI_Chem")], colour=GREEN)

    def hint_panel(pname, message, colour):
        hp = panel(s, c, pname, rect((0.5, 1), (0.5, 1), (0, -100), (600, 70)), colour, active=False)
        label(s, hp, "Text", message, fill(), 26, WHITE)
        return hp

    physical = hint_panel("PhysicalPanel", "Make a physical change.", TEAL)
    chemical = hint_panel("ChemicalPanel", "Now make a chemical change.", RED)
    physical2 = hint_panel("PhysicalPanel2", "Now two physical changes.", TEAL)
    chemical2 = hint_panel("ChemicalPanel2", "Now two chemical changes.", RED)
    wrong = panel(s, c, "WrongPanel", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 160)), RED, active=False)
    label(s, wrong, "Text", "That was the wrong kind of change.\nThe game starts again.", fill(), 28, WHITE)
    won = panel(s, c, "WonPanel", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 160)), GREEN, active=False)
    label(s, won, "Text", "Well done! All six changes are right.", fill(), 28, WHITE)
    s.objects[ui - 1]["components"] = [{"type": "Class7.UI_Chem", "fields": {
        "StartPanel": ref(start_panel), "PhysicalPanel": ref(physical), "ChemicalPanel": ref(chemical),
        "PhysicalPanel2": ref(physical2), "ChemicalPanel2": ref(chemical2), "WrongPanel": ref(wrong), "WonPanel": ref(won)}}]

    game = s.add("Game")
    tut = button(s, "TutorialButton", c, rect((0, 0), (0, 0), (16, 16), (220, 60)), "Show me how",
                 [call(game, "Tutorials", component="Class7.NewChoosee_Chem")], colour=TEAL)
    stop = button(s, "StopTutorialButton", c, rect((0, 0), (0, 0), (16, 16), (220, 60)), "Hide the hints",
                  [call(game, "StopTuturials", component="Class7.NewChoosee_Chem")], colour=MUTED, active=False)
    solvent_hint = panel(s, c, "SolventPanel", rect((0, 0), (0, 0), (250, 16), (520, 60)), TEAL, active=False)
    label(s, solvent_hint, "Text", "Drag a solvent from the back row onto the left stand.", fill(), 20, WHITE)
    solute_hint = panel(s, c, "SolutePanel", rect((0, 0), (0, 0), (250, 16), (520, 60)), TEAL, active=False)
    label(s, solute_hint, "Text", "Now drag a solute from the front row onto the right stand.", fill(), 20, WHITE)
    hints = s.add("Hints", components=[{"type": "Class7.GameUI_Chem_Chem", "fields": {
        "Panels": [ref(physical), ref(chemical), ref(physical2), ref(chemical2)]}}])
    button(s, "HintButton", c, rect((1, 0), (1, 0), (-16, 16), (200, 60)), "Next hint",
           [call(hints, "starting", component="Class7.GameUI_Chem_Chem")], colour=VIOLET)
    s.objects[game - 1]["components"] = [{"type": "Class7.NewChoosee_Chem", "fields": {
        "SpawnSolvent": ref(stand_solvent), "SpawnSolute": ref(stand_solute),
        "Effect": [ref(fx_p, "ParticleSystem"), ref(fx_c, "ParticleSystem")],
        "particlesolvent": ref(ps_solvent), "particlesolute": ref(ps_solute), "Senstivity": 1.0,
        "ArrowSolvent": ref(arrow_solvent), "ArrowSolute": ref(arrow_solute), "SolventPanel": ref(solvent_hint),
        "SolutePanel": ref(solute_hint), "StopTutorialButton": ref(stop), "TutorialButton": ref(tut), "WaitTime": 4.5}}]
    s.objects[game - 1]["components"][0]["fields"]["Cylinder"] = ref(cylinder)
    s.write(name + ".json")


def pcc_learn(folder, name, menu):
    s = Scene(name, folder)
    camera(s, (0, 1.5, -9), (8, 0, 0), orthographic=False, size=5.0, fov=60, fit=camera_fit(6, 6, 0.0))
    nav = navigator(s, 7)

    def reaction(rname, state, at, colour, keys):
        controller = {"name": rname, "defaultState": "Rest",
                      "states": [{"name": "Rest", "duration": 1.0, "loop": True, "curves": []},
                                 {"name": state, "duration": 2.0, "loop": False, "curves": [
                                     {"path": "", "property": "scale", "keys": keys}]}]}
        return s.add(rname, transform=pose(at, scale=(1, 1, 1)),
                     components=mesh("Cube" if state == "physicalreaction" else "Sphere", colour) +
                     [{"type": "Animator", "fields": {"controller": controller}}])

    phys = reaction("PaperSheet", "physicalreaction", (-3, 1.4, 0), "#FFF8E1",
                    [{"time": 0, "value": [1.6, 1.6, 0.05]}, {"time": 1.0, "value": [0.8, 1.6, 0.1]},
                     {"time": 2.0, "value": [0.8, 0.8, 0.2]}])
    s.objects[phys - 1]["transform"]["scale"] = [1.6, 1.6, 0.05]
    chem = reaction("MilkToCurd", "chemicalreaction", (3, 1.4, 0), "#FAFAF2",
                    [{"time": 0, "value": [1.4, 1.4, 1.4]}, {"time": 1.0, "value": [1.0, 0.8, 1.0]},
                     {"time": 2.0, "value": [1.2, 0.6, 1.2]}])
    s.objects[chem - 1]["transform"]["scale"] = [1.4, 1.4, 1.4]
    s.add("PaperCaption", transform=pose((-3, 0.1, 0)), components=[label3d("Folding paper", 0.25)])
    s.add("CurdCaption", transform=pose((3, 0.1, 0)), components=[label3d("Milk into curd", 0.25)])
    info = s.add("InfoText", transform=pose((0, -1.6, 0)), components=[label3d("Choose a kind of change.", 0.23)])
    learn = s.add("Learn", components=[{"type": "Class7.Learnphysicalchemicalreaction", "fields": {
        "text": ref(info, "TextMesh"), "physicalreaction": ref(phys, "Animator"), "chemicalreaction": ref(chem, "Animator")}}])
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, "Physical and chemical changes", leave(nav, 7, menu))
    button(s, "PhysicalButton", c, rect((0.5, 1), (1, 1), (-10, -100), (260, 60)), "Physical change",
           [call(learn, "physical", component="Class7.Learnphysicalchemicalreaction")], colour=TEAL)
    button(s, "ChemicalButton", c, rect((0.5, 1), (0, 1), (10, -100), (260, 60)), "Chemical change",
           [call(learn, "chemical", component="Class7.Learnphysicalchemicalreaction")], colour=RED)
    s.write(name + ".json")


def pcc_chapter():
    chapter_dir = os.path.join(CHAPTERS, "class7", "physical_and_chemical_changes")
    folder = fresh(chapter_dir)
    names = ["Menu_PCC", "PCC_Learn", "PCC_Game"]
    menu_scene(folder, names[0], 7, "Chemistry", "Physical and Chemical Changes",
               [("LearnButton", "Learn the two kinds", names[1]), ("GameButton", "Pouring game", names[2])],
               "Some changes can be undone; others make new substances.")
    pcc_learn(folder, names[1], names[0])
    pcc_game(folder, names[2], names[0])
    manifest(chapter_dir, "physical_and_chemical_changes", names)
    return names


# ---- the grade 9 story frame ----

def typewriter_panel(s, c, name, dialogues, colour, active=True):
    """A panel carrying a typewriter; one box per dialogue, each with its own text."""
    p = s.add(name, parent=c, rect=rect((0.5, 0.5), (0.5, 0.5), (0, 0), (760, 240)), active=active,
              components=[image("#00000000", raycast=False)])
    boxes = []
    for i, line in enumerate(dialogues):
        b = s.add(name + "Box%d" % (i + 1), parent=p, rect=fill(), active=False,
                  components=[image(colour, raycast=False)])
        t = s.add("Text", parent=b, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -30]},
                  components=[text("", 26, WHITE)])
        boxes.append({"dialogue": line, "itext": ref(t, "Text"), "box": ref(b)})
    s.objects[p - 1]["components"].append({"type": "Class9.ModelofAtom.c_textanim", "fields": {"dialogList": boxes}})
    return p


# ---- structure of the atom ----

ELEMENTS = [("Hydrogen", "H", "1"), ("Helium", "He", "0"), ("Lithium", "Li", "1"), ("Beryllium", "Be", "2"),
            ("Boron", "B", "3"), ("Carbon", "C", "4"), ("Nitrogen", "N", "3"), ("Oxygen", "O", "2"),
            ("Fluorine", "F", "1"), ("Neon", "Ne", "0"), ("Sodium", "Na", "1"), ("Magnesium", "Mg", "2"),
            ("Aluminium", "Al", "3"), ("Silicon", "Si", "4"), ("Phosphorus", "P", "3, 5"), ("Sulphur", "S", "2"),
            ("Chlorine", "Cl", "1"), ("Argon", "Ar", "0")]


def cards_scene(folder, name, menu):
    s = Scene(name, folder)
    camera(s, (0, 0.6, -10), (0, 0, 0), orthographic=True, size=5.2, fov=60, fit=camera_fit(6, 0.0, 6))
    nav = navigator(s, 9)
    bob = {"name": "Bob", "defaultState": "Bob", "parameters": [{"name": "speed", "type": "Float"}],
           "states": [{"name": "Bob", "duration": 2.0, "loop": True, "curves": [
               {"path": "Body", "property": "position", "keys": [
                   {"time": 0, "value": [0, 0, 0]}, {"time": 1.0, "value": [0, 0.12, 0]}, {"time": 2.0, "value": [0, 0, 0]}]}]}]}
    for i, (elem, symbol, valency) in enumerate(ELEMENTS):
        col, row = i % 6, i // 6
        x = -5.0 + col * 2.0
        y = 2.6 - row * 1.9
        card = s.add(elem, transform=pose((x, y, 0)), components=[
            {"type": "Animator", "fields": {"controller": bob}},
            {"type": "Class9.c_LearnElem", "fields": {"atomicNum": i + 1, "valency": valency, "Symbol": symbol}}])
        body = s.add("Body", parent=card, transform=pose(scale=(1.7, 1.6, 0.1)), components=mesh("Cube", "#C7D2E8") + [box()])
        s.add("Name", parent=body, transform=pose((0, -0.28, -0.6), scale=(1 / 1.7, 1 / 1.6, 10)),
              components=[label3d(elem, 0.24)])
        s.add("Symbol", parent=card, transform=pose((0, 0.2, -0.1)), components=[label3d(symbol, 0.45, INK)])
        s.add("Number", parent=card, transform=pose((-0.6, 0.6, -0.1)), components=[label3d(str(i + 1), 0.24, MUTED)])
    c = s.add("CardsCanvas", rect={}, components=[canvas()])
    header(s, c, "Elements 1 to 18", leave(nav, 9, menu))
    info = panel(s, c, "InfoPanel", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [-40, 70],
                                     "position": [0, 16]}, WHITE)
    texts = {}
    for i, (field, caption) in enumerate([("nameText", "Name"), ("atomicNum", "Atomic number"),
                                          ("valency", "Valency"), ("Symbol", "Symbol")]):
        cell = s.add(caption.replace(" ", "") + "Cell", parent=info,
                     rect={"anchorMin": [i / 4, 0], "anchorMax": [(i + 1) / 4, 1], "size": [-8, -8]})
        label(s, cell, "Caption", caption, {"anchorMin": [0, 0.5], "anchorMax": [1, 1], "size": [0, 0]}, 18, MUTED)
        texts[field] = label(s, cell, caption.replace(" ", "") + "Value", "-",
                             {"anchorMin": [0, 0], "anchorMax": [1, 0.55], "size": [0, 0]}, 24, INK)
    s.add("Learn", components=[{"type": "Class9.c_Learn", "fields": {k: ref(v, "Text") for k, v in texts.items()}}])
    s.write(name + ".json")


def disc_collider(segments=32):
    """The top face of a unit cylinder as a round collider, both windings so a ray meets it from
    either side: a box would reach past the ring into the next one at its corners."""
    import math
    vertices = [[0, 1, 0]] + [[round(0.5 * math.cos(2 * math.pi * i / segments), 5), 1,
                               round(0.5 * math.sin(2 * math.pi * i / segments), 5)] for i in range(segments)]
    triangles = []
    for i in range(segments):
        a, b = 1 + i, 1 + (i + 1) % segments
        triangles += [0, a, b, 0, b, a]
    return {"type": "MeshCollider", "fields": {"vertices": vertices, "triangles": triangles}}


def atom_game(folder, name, menu, plain):
    s = Scene(name, folder)
    camera(s, (0, 30, 6.4), (90, 0, 0), orthographic=True, size=14.5, fov=60, fit=camera_fit(6, 0.0, 11))
    on_print = None
    if not plain:
        # The table lies on the print, as wide as the picture, the nucleus on the picture's middle.
        target = image_target(s, "ImageTargetAtom", "atom_shells", scene_width=30.0)
        on_print = s.add("AtomOnPrint", parent=target, transform=pose((0, 0, -6.4)))
    nav = navigator(s, 9)
    poster(s, 9, "90204", "Structure of the Atom")
    table = 6.0 if plain else 3.0
    s.add("Table", parent=on_print, transform=pose((0, -0.3, 6.4), scale=(table, 1, table)),
          components=mesh("Plane", "#EEF1F7"))
    manager = s.add("gameManager", parent=on_print)
    nucleus = s.add("Nucleus", parent=manager, transform=pose((0, 0, 6.4)), components=[])
    s.add("NucleusBall", parent=nucleus, transform=pose((0, 0.2, 0), scale=(1.2, 0.2, 1.2)), components=mesh("Sphere",
                                                                                                             RED))
    symbol = s.add("SymbolText", parent=nucleus, active=False, transform=pose((0, 1.2, 1.4), (90, 0, 0)),
                   components=[label3d("H", 0.9, INK)])
    s.objects[nucleus - 1]["components"] = [{"type": "Class9.c_94_Element", "fields": {"nameText": ref(symbol, "TextMesh")}}]
    rings = {}
    # Thicker inner rings stand higher, so a drop over two rings lands on the inner one.
    for shell, radius, thickness, start, colour in [("K", 2.2, 0.08, (-7, 0, 16), "#9AD1F5"),
                                                     ("L", 3.6, 0.06, (7, 0, 16), "#A8E6CF"),
                                                     ("M", 5.0, 0.04, (-6.5, 0, -2.5), "#FFD3A5"),
                                                     ("N", 6.4, 0.02, (6.5, 0, -2.5), "#D5C6F5")]:
        d = 2 * radius  # the cylinder primitive is one unit across
        # Each ring keeps its own shade at rest: nested on the nucleus they read as separate bands.
        ring = s.add(shell + "Shell", parent=manager, tag="Respawn", transform=pose(start, scale=(d, thickness, d)),
                     components=mesh("Cylinder", colour) + [disc_collider(), {"type": "Class9.c_94_Orbit", "fields": {
                         "normalMat": {"shader": "Standard", "color": colour}}}])
        s.add(shell + "Handle", parent=ring, transform=pose((0, 1.0 / thickness, 0), scale=(0.9 / d, 0.3 / thickness, 0.9 / d)),
              components=mesh("Sphere", INK) + [{"type": "SphereCollider", "fields": {"radius": 0.5}}])
        # Turned to face the camera: its own y runs along the ring's z, its z along the ring's y. It
        # stands in the ring's own band, inside its edge, so the letters of nested rings stay apart, and
        # below the nucleus, clear of the element's symbol above it.
        s.add(shell + "Label", parent=ring, transform=pose((0, 1.2 / thickness, -(radius - 0.7) / d), (90, 0, 0),
                                                           (1 / d, 1 / d, 1 / thickness)),
              components=[label3d(shell, 0.6, INK)])
        rings[shell] = ring
    electron = s.add("Electron", parent=on_print, tag="Player", active=True, transform=pose((0, -40, 0), scale=(0.7, 0.7, 0.7)),
                     components=mesh("Sphere", ACCENT) + [{"type": "SphereCollider", "fields": {"radius": 0.5}}])
    c = s.add("AtomCanvas", rect={}, components=[canvas()])
    header(s, c, "Build the atom", leave(nav, 9, menu))
    result = panel(s, c, "ResultPanel", rect((0.5, 1), (0.5, 1), (0, -100), (420, 70)), GREEN, active=False)
    label(s, result, "Text", "Right! On to the next element.", fill(), 26, WHITE)
    blink = {"shader": "Standard", "color": "#E4572E"}
    normal = {"shader": "Standard", "color": "#C7D2E8"}
    s.objects[manager - 1]["components"] = [{"type": "Class9.c_94_Manager", "fields": {
        "questionElement": ref(nucleus, "Class9.c_94_Element"), "Kshell": ref(rings["K"], "Class9.c_94_Orbit"),
        "Lshell": ref(rings["L"], "Class9.c_94_Orbit"), "Mshell": ref(rings["M"], "Class9.c_94_Orbit"),
        "Nshell": ref(rings["N"], "Class9.c_94_Orbit"), "electronPrefab": ref(electron), "blinkMat": blink,
        "normalMat": normal, "resultPanel": ref(result)}}]
    story = typewriter_panel(s, c, "StoryPanel", [
        "Every atom has a nucleus, and its electrons move in shells around it: K, L, M and N.",
        "K holds up to 2 electrons, L up to 8, M up to 18. Fill them from the inside out.",
        "Drag the four rings onto the nucleus, then every electron onto a ring."], INK)
    win = typewriter_panel(s, c, "WinPanel", ["Brilliant! You built every atom from hydrogen to argon."], GREEN, False)
    wrong = typewriter_panel(s, c, "WrongPanel", ["Not quite: check how many electrons each shell may hold."], AMBER, False)
    lose = typewriter_panel(s, c, "LosePanel", ["Two wrong arrangements: the game is over. Try again!"], RED, False)
    over = panel(s, c, "GameOverPanel", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (460, 200)), WHITE, active=False)
    lost = label(s, over, "Text", "Game over", rect((0.5, 1), (0.5, 1), (0, -20), (400, 60)), 34, RED)
    won = label(s, over, "WinText", "You won! Every atom built.", rect((0.5, 1), (0.5, 1), (0, -20), (440, 60)), 30,
                GREEN, active=False)
    frame = s.add("AtomUI")
    button(s, "RestartButton", over, rect((0.5, 0), (0.5, 0), (0, 24), (220, 64)), "Restart",
           [call(frame, "f_Restart", component="Class9.c_94_UI")], colour=GREEN)
    s.objects[frame - 1]["components"] = [{"type": "Class9.c_94_UI", "fields": {
        "storyPanel": ref(story), "winPanel": ref(win), "wrongPanel": ref(wrong), "losePanel": ref(lose),
        "gameManager": ref(manager), "gameOverPanel": ref(over), "gameOverLoseText": ref(lost),
        "gameOverWinText": ref(won), "isNormal": plain}}]
    s.write(name + ".json")


def atom_chapter():
    chapter_dir = os.path.join(CHAPTERS, "class9", "structure_of_the_atom")
    folder = fresh(chapter_dir)
    names = ["StructureOfTheAtom", "Atom_Elements", "Atom_GameAR", "Atom_Game"]
    menu_scene(folder, names[0], 9, "Chemistry", "Structure of the Atom",
               [("ElementsButton", "Element cards", names[1]), ("GameArButton", "Atom game (AR)", names[2]),
                ("GameButton", "Atom game", names[3])],
               "Meet the first 18 elements, then build their electron shells.")
    cards_scene(folder, names[1], names[0])
    atom_game(folder, names[2], names[0], False)
    atom_game(folder, names[3], names[0], True)
    add_target_picture(chapter_dir, "atom_shells")
    manifest(chapter_dir, "structure_of_the_atom", names)
    return names


# ---- natural resources ----

CONTAINERS = [("River", "#5DADE2"), ("Reservoir", "#2E86C1"), ("Treatment", "#48C9B0"), ("Tank", "#AAB7B8"),
              ("Houses", "#E59866")]


def pipeline_scene(folder, name, menu, plain):
    s = Scene(name, folder)
    camera(s, (0, 0.3, -20), (0, 0, 0), orthographic=True, size=5.0, fov=60, fit=camera_fit(6, 0.0, 11))
    if not plain:
        image_target(s, "ImageTargetPipeline", "water_pipeline")
    nav = navigator(s, 9)
    poster(s, 9, "90205", "Natural Resources")
    manager = s.add("gameManager")
    parts, inlets, ends = [], [], []
    for i, (cname, colour) in enumerate(CONTAINERS):
        x = -7.0 + i * 3.5
        cont = s.add(cname, parent=manager, tag="Respawn", transform=pose((x, 0, 0)), components=[box((2, 2, 2))])
        s.add("Shape", parent=cont, transform=pose(scale=(1.9, 1.9, 1.9)),
              components=mesh("Cube", colour))
        s.add("Caption", parent=cont, transform=pose((0, -1.35, -1.1)), components=[label3d(cname, 0.22)])
        inlet = s.add("Inlet", parent=cont, transform=pose((-1.2, 0.5, 0), scale=(0.35, 0.35, 0.35)),
                      components=mesh("Sphere", "#2ECC71"))
        end = None
        if i < len(CONTAINERS) - 1:
            pipe = s.add("Pipe", parent=cont, transform=pose((1.0, 0.5, 0)))
            end = s.add("PipeEnd", parent=pipe, tag="Player", transform=pose((0.45, 0, 0), scale=(0.4, 0.4, 0.4)),
                        components=mesh("Sphere", INK) + [{"type": "SphereCollider", "fields": {"radius": 0.6}}])
            s.objects[pipe - 1]["components"] = [
                {"type": "LineRenderer", "fields": {"startWidth": 0.18, "endWidth": 0.18, "startColor": "#34495E",
                                                    "endColor": "#34495E", "positions": [[0, 0, 0], [0, 0, 0]]}},
                {"type": "Class6.NewBehaviourScript", "fields": {"_line": ref(pipe, "LineRenderer"), "point1": ref(pipe),
                                                                 "point2": ref(end)}}]
        parts.append(cont)
        inlets.append(inlet)
        ends.append(end)
    for i, cont in enumerate(parts):
        fields = {}
        if ends[i]:
            fields = {"thisPipeEnd": ref(ends[i]), "nextConnect": ref(inlets[i + 1])}
        s.objects[cont - 1]["components"].append({"type": "Class9.c_914_Parts", "fields": fields})
    s.objects[manager - 1]["components"] = [{"type": "Class9.c_914_Manager", "fields": {
        "inletList": [ref(i) for i in inlets], "containers": [ref(p, "Class9.c_914_Parts") for p in parts]}}]
    c = s.add("PipelineCanvas", rect={}, components=[canvas()])
    header(s, c, "Water to every house", leave(nav, 9, menu))
    label(s, c, "Help",
          "Drop a container on another to swap them. Drag each dark pipe end onto the green inlet "
"of the next container.",
          {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 90],
           "size": [-60, 60]},
          22, MUTED)
    story = typewriter_panel(s, c, "StoryPanel", [
        "Water from the river is stored in a reservoir, cleaned at a treatment plant,",
        "kept in a tank and sent through pipes to our houses. Rebuild the chain!"], INK)
    win = typewriter_panel(s, c, "WinPanel", ["Well done! Clean water reaches every house."], GREEN, False)
    wrong = typewriter_panel(s, c, "WrongPanel", ["The water cannot flow this way. Try again!"], RED, False)
    s.add("PipelineUI", components=[{"type": "Class9.c_914_UI", "fields": {
        "storyPanel": ref(story), "winPanel": ref(win), "wrongPanel": ref(wrong), "gameManager": ref(manager),
        "isNormal": plain}}])
    learn_info = label(s, c, "LearnInfo", "",
                       {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                        "position": [-90, -110], "size": [-240, 80]},
                       24, INK, active=False)
    learn = s.add("Learn", components=[{"type": "Class9.c_914_Learn", "fields": {"infoText": ref(learn_info, "Text")}}])
    for i, (bname, caption, info) in enumerate([
            ("WaterButton", "Water", "Water is a natural resource: all life needs it, so we must not waste it."),
            ("AirButton", "Air", "Air gives us oxygen to breathe and carries the rain clouds over the land."),
            ("SoilButton", "Soil", "Soil holds water and the minerals that plants take up through their roots.")]):
        button(s, bname, c, rect((1, 1), (1, 1), (-16, -100 - i * 64), (150, 56)), caption,
               [call(learn, "f_ButtonClick", info, component="Class9.c_914_Learn")], colour=TEAL)
    s.write(name + ".json")


def resources_chapter():
    chapter_dir = os.path.join(CHAPTERS, "class9", "natural_resources")
    folder = fresh(chapter_dir)
    names = ["NaturalResources", "Resources_PipelineAR", "Resources_Pipeline"]
    menu_scene(folder, names[0], 9, "Chemistry", "Natural Resources",
               [("PipelineArButton", "Water pipeline (AR)", names[1]), ("PipelineButton", "Water pipeline", names[2])],
               "From the river to the tap: rebuild the water supply.")
    pipeline_scene(folder, names[1], names[0], False)
    pipeline_scene(folder, names[2], names[0], True)
    add_target_picture(chapter_dir, "water_pipeline")
    manifest(chapter_dir, "natural_resources", names)
    return names


if __name__ == "__main__":
    wool_farm_chapter(7)
    wool_farm_chapter(6)
    pcc_chapter()
    atom_chapter()
    resources_chapter()
