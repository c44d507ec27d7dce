#!/usr/bin/env python3
"""Writes the grade 6 chapter "Ratio and Proportion": the menu, the learn panel and the tree shadow game.

Run from anywhere: python3 content/chapters/class6/ratio_and_proportion/make_scenes.py
Two trees stand on a plinth in the sun, each with a height rod beside it and its shadow on the ground;
their lengths are printed on the plinth's front in 3D digits by the grade 6 number printer, whose
digit glyphs are in resources/. The student drags the slider under the plinth to set the shadow of the
second tree. The slider's track is centred on x = 0, as the grade 6 slider reads world x.
"""

import os
import shutil
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE, BRICK, CRIMSON, GOLD, GREEN, INK, LEAF, MUTED, NAVY, PAPER, WHITE, Scene, call,  # noqa: E402
                       camera, camera_fit, canvas, image, label3d, mesh, perspective_fit, pose, ref, text,
                       write_json)

SCENES = os.path.join(HERE, "scenes")
RESOURCES = os.path.join(HERE, "resources")
MENU = "RatioAndProportion"
GAME = MENU + "Game"
LEARN = MENU + "Learn"
CHAPTER = "Ratio and Proportion"
GAME_ID = "60422"
NAV = "Class6.loadscene"
TREE = "Class6.TreeManager"
MANAGER = "Class6.RPManager"
LEARNER = "Class6.RPLearn"
HEALTH = 3
# The learn panel's verdict stands over its lesson, clear of the trees.
VERDICT = {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -72], "size": [700, 140]}

TRUNK = "#8B5A2B"
SHADE = "#3A4150"
PLINTH = "#EFE6CF"
LAWN = "#9ACD7A"
FRONT = -2.05  # the plinth's front face, where the lengths are printed
STAGE = 0.8  # the stage is drawn smaller than its scale units, so the printed lengths read larger
CAMERA = (0.0, 2.7, -10.0)
TILT = (18, 0, 0)


def glyphs():
    if os.path.isdir(RESOURCES):
        shutil.rmtree(RESOURCES)
    os.makedirs(RESOURCES)
    for d in range(10):
        name = "Digit%d" % d
        write_json(os.path.join(RESOURCES, name + ".json"), {"objects": [
            {"id": 1, "name": name, "components": [{"type": "TextMesh", "fields": {
                "text": str(d), "characterSize": 1.15, "color": INK, "anchor": "MiddleCenter",
                "alignment": "Center", "fontStyle": "Bold"}}]}]})


def view(s):
    camera(s, CAMERA, TILT, fov=60, fit=perspective_fit(6, CAMERA, 12.6, 60), sun=(40, 60, 0), background=PAPER)


def caption(s, name, value, position, size=0.1, colour=INK, alignment="Right", anchor="MiddleRight", parent=None):
    return s.add(name, parent, transform=pose(position), components=[
        label3d(value, size, colour, anchor=anchor, alignment=alignment, fontSize=64, fontStyle="Bold")])


def tree(s, stage_root, prefix, base, title, lengths=None, shadow_hint=None):
    """A tree at `base` on the plinth: returns (Tree, Shadow) objects. `lengths` (tree, shadow) in tenths
    draws it as the learn panel shows it, with its labels written in."""
    x = base
    t = (lengths[0] / 10.0) if lengths else 1.0
    sh = (lengths[1] / 10.0) if lengths else 1.0
    body = s.add(prefix + "TreeBody", stage_root, transform=pose((x, 0, 0), scale=(t, t, t)))
    s.add("Trunk", body, transform=pose((0, 0.3, 0), scale=(0.14, 0.3, 0.14)), components=mesh("Cylinder", TRUNK))
    s.add("Crown", body, transform=pose((0, 0.72, 0), scale=(0.56, 0.56, 0.56)), components=mesh("Sphere", LEAF))
    rod = s.add(prefix + "HeightRod", stage_root, transform=pose((x - 0.55, 0, -0.3), scale=(1, t, 1)))
    s.add("Rod", rod, transform=pose((0, 0.5, 0), scale=(0.05, 1, 0.05)), components=mesh("Cube", BLUE))
    patch = s.add(prefix + "ShadowPatch", stage_root, transform=pose((x, 0.01, 0), scale=(sh, 1, sh)))
    s.add("Shade", patch, transform=pose((0.5, 0, 0), scale=(1, 0.02, 0.7)), components=mesh("Sphere", SHADE))
    tape = s.add(prefix + "ShadowTape", stage_root, transform=pose((x, 0.02, -0.75), scale=(sh, 1, 1)))
    s.add("Tape", tape, transform=pose((0.5, 0, 0), scale=(1, 0.04, 0.06)), components=mesh("Cube", CRIMSON))
    caption(s, prefix + "Title", title, (x + 1.5, -0.35, FRONT), colour=INK, alignment="Center",
            anchor="MiddleCenter", parent=stage_root)
    caption(s, prefix + "HeightCaption", "Height", (x + 1.3, -1.0, FRONT), colour=NAVY, parent=stage_root)
    caption(s, prefix + "ShadowCaption", "Shadow", (x + 1.3, -1.65, FRONT), colour=BRICK, parent=stage_root)
    tree_anchor = s.add(prefix + "HeightLabel", stage_root, transform=pose((x + 1.6, -1.0, FRONT)))
    shadow_anchor = s.add(prefix + "ShadowLabel", stage_root, transform=pose((x + 1.6, -1.65, FRONT)))
    labels = {}
    if lengths:
        # The learn panel's lengths, written as the printer would leave them.
        for key, anchor, value in (("TreeNumbers", tree_anchor, str(lengths[0])),
                                   ("ShadowNumbers", shadow_anchor, shadow_hint or str(lengths[1]))):
            o = s.add(prefix + key, anchor, components=[label3d(value, 0.48, INK, anchor="MiddleLeft",
                                                                  alignment="Left", fontStyle="Bold")],
                      transform=pose((-0.12, 0, 0)))
            labels[key] = ref(o)
    fields = {"Tree": [ref(body), ref(rod), ref(tree_anchor)], "Shadow": [ref(patch), ref(tape), ref(shadow_anchor)]}
    if lengths:
        fields.update({"treeLength": lengths[0], "shadowLength": lengths[1] if not shadow_hint else 0,
                       "ratio": lengths[0] / lengths[1] if lengths[1] else 0.0})
        fields.update(labels)
    return s.add(prefix + "Tree", components=[{"type": TREE, "fields": fields}])


def stage(s):
    """Plinth, lawn, sun and the printer: what both scenes stand on."""
    root = s.add("Stage", transform=pose((-0.24, 0, 0), scale=(STAGE, STAGE, STAGE)))
    s.add("Plinth", root, transform=pose((0.3, -1.0, 0), scale=(14.4, 2.0, 4.0)), components=mesh("Cube", PLINTH))
    s.add("Lawn", root, transform=pose((0.3, 0.0, 0), scale=(14.4, 0.02, 4.0)), components=mesh("Cube", LAWN))
    s.add("SunDisc", root, transform=pose((-7.0, 3.4, 3.5), scale=(0.9, 0.9, 0.9)), components=mesh("Sphere", GOLD))
    s.add("Text3D", components=[{"type": "Class6.Text3D", "fields": {
        "Numbers": [{"resource": "Digit%d" % d} for d in range(10)]}}])
    return root


def slider(s):
    """The student's shadow: 0 to 5 scale units along a 10-unit track, marked in tenths every 10."""
    root = s.add("ShadowSlider", transform=pose((0, -2.35, -2.3)))
    track = s.add("SliderTrack", root, transform=pose(scale=(10, 0.12, 0.12)), components=mesh("Cube", "#9AA3B8"))
    handle = s.add("SliderHandle", root, transform=pose((-5, 0, 0), scale=(0.6, 0.6, 0.6)), components=mesh(
        "Sphere", AMBER, collider={"type": "SphereCollider", "fields": {"radius": 0.9}}) + [
        {"type": "Class6.Slider3D", "fields": {"Min": 0, "Max": 5, "SliderLengthObj": ref(track)}}])
    for k in range(6):
        caption(s, "SliderMark%d" % (10 * k), str(10 * k), (-5 + 2 * k, -3.05, -2.3), size=0.085, colour=MUTED,
                alignment="Center", anchor="MiddleCenter")
    return handle


def card(s, c, name, title, line, colour, button_calls):
    panel = s.add(name, c, {"anchor": [0.5, 0.5], "position": [0, 60], "size": [560, 250]}, [image(colour)],
                  active=False)
    s.add(name + "Title", panel, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -18], "size": [520, 60]},
          [text(title, 38, WHITE)])
    body = s.add(name + "Text", panel, {"anchor": [0.5, 0.5], "position": [0, 0], "size": [520, 90]},
                 [text(line, 24, WHITE)])
    scene_kit.button(s, name + "Button", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 18],
                                                 "size": [220, 56]},
                     "Restart", button_calls, colour=INK, size=24, inset=0)
    return panel, body


def verdict(s, c, name, title, line, colour):
    """The learn panel's verdict: a band over the lesson, clear of the trees, closed by its own button."""
    panel = s.add(name, c, VERDICT, [image(colour)], active=False)
    s.add(name + "Title", panel, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -6], "size": [660, 44]},
          [text(title, 30, WHITE)])
    body = s.add(name + "Text", panel, {"anchor": [0, 0], "pivot": [0, 0], "position": [16, 12], "size": [500, 80]},
                 [text(line, 22, WHITE)])
    scene_kit.button(s, name + "Button", panel, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 20],
                                                 "size": [150, 52]},
                     "Close", [{"target": ref(panel), "op": "SetActive", "arg": False}], colour=INK, size=24, inset=0)
    return panel, body


def menu():
    number_chapters.menu_scene(
        MENU, SCENES,
        lambda s: camera(s, (0, 0, -10), orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0)),
        NAV, CHAPTER,
        "A tree's shadow and its height keep one ratio at a given hour:\nfind the shadow in the same proportion.",
        [("LearnButton", "Learn: same ratio, same sun", LEARN), ("PlayButton", "Play: tree shadows", GAME)])


def game():
    s = Scene(GAME, SCENES, keep_empty_components=True)
    view(s)
    nav = number_chapters.navigation(s, NAV)
    s.add("Analytics", components=[{"type": "Class6.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    root = stage(s)
    cpu = tree(s, root, "CPU", -5.6, "Sun tree")
    player = tree(s, root, "Player", 1.2, "Your tree")
    handle = slider(s)
    manager = s.add("RPManager")

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, "Tree shadows", MENU, NAV)
    s.add("Question", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -76], "size": [700, 64]},
          [text("Drag the slider: give your tree a shadow in the sun tree's ratio.", 24, INK)])
    bar = s.add("ScoreBar", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -144], "size": [560, 44]})
    s.add("ScoreCaption", bar, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [0, 0], "size": [110, 44]},
          [text("Score", 26, MUTED, "MiddleRight")])
    score = s.add("ScoreText", bar, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [120, 0], "size": [80, 44]},
                  [text("0", 30, INK, "MiddleLeft")])
    s.add("HealthCaption", bar, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-130, 0], "size": [110, 44]},
          [text("Lives", 26, MUTED, "MiddleRight")])
    health = s.add("HealthText", bar, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [0, 0], "size": [120, 44]},
                   [text("", 30, CRIMSON, "MiddleLeft")])
    lost, _ = card(s, c, "LostPanel", "No lives left", "A shadow must keep the sun tree's ratio.\nPress Restart "
                   "to play again.", CRIMSON, [call(manager, "f_Restart", component=MANAGER)])
    scene_kit.button(s, "RestartButton", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 16],
                                             "size": [170, 56]},
                     "Restart", [call(manager, "f_Restart", component=MANAGER)], colour=INK, size=24, inset=0)
    s.components(manager).append({"type": MANAGER, "fields": {
        "CPUTree": ref(cpu, TREE), "PlayerTree": ref(player, TREE), "slider": ref(handle, "Class6.Slider3D"),
        "LostPanel": ref(lost), "HealthText": ref(health, "Text"), "ScoreText": ref(score, "Text"),
        "initHealth": HEALTH}})
    s.write(GAME + ".json")


def learn():
    s = Scene(LEARN, SCENES, keep_empty_components=True)
    view(s)
    nav = number_chapters.navigation(s, NAV)
    root = stage(s)
    cpu = tree(s, root, "CPU", -5.6, "Sun tree", (21, 30))
    player = tree(s, root, "Player", 1.2, "Your tree", (28, 0), shadow_hint="?")
    handle = slider(s)
    learner = s.add("RPLearn")

    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, "Same ratio, same sun", MENU, NAV)
    s.add("Lesson", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -76], "size": [700, 110]},
          [text("The sun tree is 21 tall; its shadow is 30. 21 : 30 = 7 : 10.\n"
                "Your tree is 28 tall. Drag the slider to give it a shadow\nin the same ratio.", 22, INK)])
    right, _ = verdict(s, c, "RightPanel", "Well done!", "28 : 40 = 7 : 10, the same ratio as the sun tree's.", GREEN)
    wrong, wrong_text = verdict(s, c, "WrongPanel", "Not quite", "28 : your shadow must make 7 : 10. You gave ",
                                CRIMSON)
    s.components(learner).append({"type": LEARNER, "fields": {
        "CPUTree": ref(cpu, TREE), "PlayerTree": ref(player, TREE), "slider": ref(handle, "Class6.Slider3D"),
        "RightPanel": ref(right), "WrongPanel": ref(wrong), "WrongText": ref(wrong_text, "Text")}})
    s.write(LEARN + ".json")


def manifest():
    scene_kit.write_manifest(HERE, "ratio_and_proportion", (MENU, LEARN, GAME))


def main():
    scene_kit.fresh_folder(SCENES)
    glyphs()
    menu()
    learn()
    game()
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
