#!/usr/bin/env python3
"""Writes the grade 6 chapter "Light, Shadows and Reflections": the chapter scene (learn stage with
hotspots, the AR switch and the way into the game) and the game's AR and plain templates, which the
chapter's switcher copies in.

Run from anywhere: python3 content/chapters/class6/light_shadows_and_reflections/make_light_shadows.py
"""

import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from reflection_game import CAMERA, game, game_canvas, learn_stage, props  # noqa: E402
from scene_kit import (INK, LEAF as GREEN, Objects, ROYAL as BUTTON, Scene, button, call, camera, camera_fit,  # noqa: E402
                       header_bar, image, ref, stretch, text, write_json)

TARGET = "light_shadows_and_reflections"
GAME_ID = "60102"
CHAPTER = "Light, Shadows and Reflections"


def chapter_scene():
    s = Scene("LightShadowsAndReflections", os.path.join(HERE, "scenes"))
    camera(s, CAMERA["position"], CAMERA["rotation"], fov=50, fit=camera_fit(6, 14), sun=(60, -30, 0))
    s.add("ResultPoster", components=[{"type": "Class6.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    menu = s.add("LearnMenu")
    mirror, _, _ = props(s, menu, with_colliders=False)
    c = game_canvas(s, menu, "MenuCanvas")
    header = header_bar(s, c, CHAPTER, height=76, size=28, title_rect=stretch(170, 0, 170, 0))
    button(s, "HomeButton", header, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [150, 56]}, "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], inset=4)
    switcher = s.add("gameManager")
    row = s.add("PlayRow", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -88], "size": [560, 60]})
    toggle = s.add("ArToggle", row, {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [250, 56]})
    check_box = s.add("Box", toggle, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [8, 0], "size": [40, 40]},
                      [image("#C9D3EA")])
    check = s.add("Checkmark", check_box, stretch(8, 8, 8, 8), [image("#E4572E", raycast=False)])
    s.add("Label", toggle, stretch(58, 0, 0, 0), [text("Play in AR", 24, INK, "MiddleLeft")])
    s.objects[toggle - 1]["components"] = [
        image("#FFFFFFE0"),
        {"type": "Toggle", "fields": {"isOn": False, "graphic": ref(check, "Image"), "targetGraphic": ref(check_box, "Image"),
                                      "onValueChanged": [call(switcher, "onClickToogle", component="LoaderScript")]}}]
    button(s, "PlayGameButton", row, {"anchor": [1, 0.5], "pivot": [1, 0.5], "size": [290, 56]}, "Play the ray game", [call(switcher, "mainGameScene", component="LoaderScript")], colour=GREEN, inset=4)
    learn_stage(s, 6, c, menu, mirror)
    s.objects[switcher - 1]["components"] = [{"type": "LoaderScript", "fields": {
        "Menuscene": ref(menu), "ArScene": {"resource": "ReflectionGameAr"},
        "normalScene": {"resource": "ReflectionGamePlain"}, "toogle": ref(toggle, "Toggle")}}]
    s.write("LightShadowsAndReflections.json")


def template(name, ar):
    s = Objects()
    root = s.add(name)
    home = s.add("HomeNavigation", root, components=[{"type": "Main_LoadScene"}])
    parent = root
    if ar:
        s.add("ARCamera", root, components=[{"type": "ArCamera"}])
        parent = s.add("ImageTarget", root, components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}}, {"type": "DefaultTrackableEventHandler"}])
    c = game_canvas(s, root)
    button(s, "HomeButton", c, {"anchor": [0, 1], "pivot": [0, 1], "position": [16, -16], "size": [150, 56]}, "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=BUTTON, inset=4)
    if ar:
        s.add("FindTarget", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -16], "size": [600, 44]},
              [text("Point the camera at the light picture.", 22, INK)])
    game(s, 6, c, parent, [], home)
    write_json(os.path.join(HERE, "resources", name + ".json"), {"objects": s.objects})


def main():
    os.makedirs(os.path.join(HERE, "scenes"), exist_ok=True)
    os.makedirs(os.path.join(HERE, "resources"), exist_ok=True)
    chapter_scene()
    template("ReflectionGamePlain", False)
    template("ReflectionGameAr", True)


if __name__ == "__main__":
    main()
