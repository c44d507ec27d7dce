#!/usr/bin/env python3
"""Writes grade 8 "Mensuration": the paint-can game (plain, then AR) and the manifest that keeps that order.

A wall of bricks stands centred on x = 0 above y = 0.27; the cans line up leftwards from the bottom
right corner at y = -3.25. A perspective camera at z = -14 looks along +z; its portrait fit pulls it
back to z = -26, so that a 10 x 10 wall and eleven cans stay in view. Four 3D buttons sit on anchors
that the room creator moves to the screen edges, each standing inward of its anchor: Info and Help
beside the gap under the wall, Add can and Submit below the cans.

Run from anywhere: python3 content/chapters/class8/mensuration_8/make_scenes.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (AMBER, BLUE, BRICK, CORAL, GREEN, INK, MUTED, VIOLET, WHITE, Scene, box_collider, button,  # noqa: E402
                       call, camera, camera_fit, canvas, fill, header_bar, image, label3d, mesh, pose, ref, stretch,
                       text, write_json)

PLAIN = "Mensuration8"
AR = "Mensuration8AR"
TARGET = "mensuration_8"
MANAGER = "Class8.c_M811_Manager"
PAINT = "#F7D774"
FAR = (0, -40, 0)


def templates(s):
    """The can, roller and brick the game copies; inactive, out of view."""
    can = s.add("CanTemplate", active=False, transform=pose(FAR))
    s.add("Tin", parent=can, transform=pose(scale=(0.7, 0.42, 0.7)), components=mesh("Cylinder", BLUE, "Standard"))
    s.add("Lid", parent=can, transform=pose((0, 0.44, 0), scale=(0.74, 0.04, 0.74)),
          components=mesh("Cylinder", "#9AA5B8", "Standard"))
    s.add("Paint", parent=can, transform=pose((0, 0, -0.36), scale=(0.5, 0.3, 0.02)),
          components=mesh("Cube", PAINT, "Unlit"))
    # The trigger is thin and under 0.5 high: resting on a brick it touches that brick alone, and at
    # z -0.45 it clears the wall (bricks reach z -0.05).
    roller = s.add("RollerTemplate", active=False, transform=pose(FAR), components=[
        box_collider((0.3, 0.4, 0.1), trigger=True),
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
        {"type": "Class8.c_M811_paintBrush", "fields": {"BrickPaintColor": PAINT}}])
    s.add("Drum", parent=roller, transform=pose(scale=(0.3, 0.2, 0.3)), components=mesh("Cylinder", PAINT, "Standard"))
    s.add("Handle", parent=roller, transform=pose((0.28, -0.3, -0.1), (0, 0, 35), (0.06, 0.6, 0.06)),
          components=mesh("Cube", INK, "Unlit"))
    brick = s.add("BrickTemplate", active=False, tag="Player", transform=pose(FAR, scale=(0.96, 0.46, 0.1)),
                  components=mesh("Cube", BRICK, "Standard", collider=box_collider()))
    return can, roller, brick


def button3d(s, parent, name, side, y, caption, colour, calls):
    """A 3D button on an anchor at a screen edge (side +1 right, -1 left), standing inward of it."""
    anchor = s.add(name + "Anchor", parent=parent, transform=pose((side * 8, y, -0.1)))
    b = s.add(name, parent=anchor, transform=pose((-side * 1.25, 0, 0), scale=(2.0, 1.0, 0.2)),
              components=mesh("Cube", colour, "Unlit", collider=box_collider(), extra=[
                  {"type": "Class8.c_M811_Button3D", "fields": {"_HighLight": AMBER, "_OnButtonClick": calls}}]))
    s.add(name + "Label", parent=anchor, transform=pose((-side * 1.25, 0, -0.15)),
          components=[label3d(caption, 0.12, WHITE, fontSize=40)])
    return anchor, b


def scene(folder, name, ar, other):
    s = Scene(name, folder, keep_empty_components=True)
    camera(s, (0, 0.8, -14), fov=50, fit=camera_fit(8, distance=12), sun=(35, -25, 0), ar=ar)
    s.add("Analytics", components=[{"type": "Class8.Analytics",
                                    "fields": {"gameId": "80453", "chapterName": "Mensuration"}}])
    nav = s.add("LevelNavigator", components=[{"type": "Class8.loadscene"}])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    root = None
    if ar:
        root = s.add("ImageTarget", components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}}, {"type": "DefaultTrackableEventHandler"}])
    can, roller, brick = templates(s)
    manager = s.add("PaintManager", components=[])
    count = s.add("CanCount", parent=root, transform=pose((0, -1.5, 0)),
                  components=[label3d("x 0", 0.13, INK, fontSize=48)])
    c = s.add("GameCanvas", rect={}, components=[canvas()])
    bar_ = header_bar(s, c, "Paint the wall", height=70, size=26, title_rect=fill(360))
    button(s, "HomeButton", bar_, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [130, 50]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=BLUE)
    button(s, "ModeButton", bar_, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [110, 50]},
           "3D" if ar else "AR", [call(nav, "loadlevels", other, component="Class8.loadscene")], colour=GREEN)
    result = s.add("ResultPanel", parent=c, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 12],
                                                  "size": [460, 70]}, components=[image("#1F2A44E6")], active=False)
    s.add("ResultText", parent=result, rect=stretch(10, 6, 10, 6), components=[text("", 40, WHITE)])
    detail = s.add("DetailPanel", parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 20], "size": [560, 260]},
                   components=[image(WHITE)], active=False)
    dets = s.add("DetailText", parent=detail, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20],
                                                    "size": [520, 150]}, components=[text("", 26, INK)])
    button(s, "DetailCloseButton", detail, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
                                            "size": [180, 54]}, "Close", [call(detail, "SetActive", False)], colour=INK)
    tut = s.add("TutorialPanel", parent=c, rect=stretch(top=70), components=[image("#1F2A44CC")])
    card = s.add("TutorialCard", parent=tut, rect={"anchor": [0.5, 0.5], "size": [640, 340]},
                 components=[image(WHITE, raycast=False)])
    how = ("How many cans of paint cover the whole wall?\n"
           "Info gives the size of one brick face and the area one can paints.\n"
           "Press Add can once for each can, then Submit: the roller paints the wall.")
    if ar:
        how += "\nPoint the camera at the printed target first."
    s.add("TutorialText", parent=card, rect={"anchor": [0.5, 0.5], "position": [0, 40], "size": [590, 220]},
          components=[text(how, 22, INK)])
    button(s, "TutorialCloseButton", card, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 22],
                                            "size": [200, 56]}, "Start", [call(tut, "SetActive", False)],
           colour=GREEN, size=24)
    m = lambda op, arg=None: call(manager, op, arg, component=MANAGER)  # noqa: E731
    bucket, _ = button3d(s, root, "CanButton", -1, -4.7, "Add can", BLUE, [m("f_ClickCan")])
    info, _ = button3d(s, root, "InfoButton", -1, -1.0, "Info", VIOLET, [m("f_ClickInfo", ref(detail))])
    submit, _ = button3d(s, root, "SubmitButton", 1, -4.7, "Submit", GREEN, [m("f_Submit")])
    help_, _ = button3d(s, root, "TutorialButton", 1, -1.0, "Help", CORAL, [call(tut, "SetActive", True)])
    s.add("RoomCreator", components=[{"type": "Class8.c_M811_RoomCreator", "fields": {
        "ButtonSubmit": ref(submit), "ButtonPaintBucket": ref(bucket), "ButtonQuestionInfo": ref(info),
        "ButtonTutorial": ref(help_)}}])
    s.components(manager).append({"type": MANAGER, "fields": {
        "canTemplate": ref(can), "roller": ref(roller), "brickTemplate": ref(brick),
        "canNumText": ref(count, "TextMesh"), "detsText": ref(dets, "Text"), "resultPanel": ref(result),
        "detailPanel": ref(detail), "isAR": ar}})
    s.write(name + ".json")


def main():
    scenes = os.path.join(HERE, "scenes")
    os.makedirs(scenes, exist_ok=True)
    scene(scenes, PLAIN, False, AR)
    scene(scenes, AR, True, PLAIN)
    write_json(os.path.join(HERE, "manifest.json"), {"name": "mensuration_8", "scenes": [
        {"name": n, "path": "scenes/%s.json" % n} for n in (PLAIN, AR)]})


if __name__ == "__main__":
    main()
