#!/usr/bin/env python3
"""Writes the lens chapter's scenes: the menu (also as "Menu_Lens_7") and three lens levels, each
as its AR scene followed by its plain scene, in the order of the chapter's manifest (the next
level of the same mode lies two build indexes further).

Run from anywhere: python3 content/chapters/class7/light/make_lens.py
"""

import functools
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (INK, LEAF as GREEN, MUTED as GREY, ORANGE as ACCENT, ROYAL as BUTTON, Scene, button,  # noqa: E402
                       call, camera, camera_fit, canvas, header_bar, image, mesh, ref, stretch, text,
                       write_json)

SCENES = os.path.join(HERE, "scenes")
BEAM_Y = 0.5
SOURCE = (-4.5, 0.3, 0.0)
BEND = {"convex": -45, "concave": -135}

# Each level: its lenses (kind, where they start) in the order the light meets them, where the
# first lens stands and the light's run from each lens to the next (the last to the paper). Level 3
# turns the light back: short runs keep its paper clear of the source.
LEVELS = [
    {"lenses": [("convex", (-1.0, -2.4))], "first": -1.0, "steps": [2.2]},
    {"lenses": [("convex", (-2.8, -2.4)), ("convex", (0.6, -2.4))], "first": -2.0, "steps": [1.6, 2.2]},
    {"lenses": [("concave", (0.8, -2.4)), ("convex", (2.2, -2.4))], "first": -1.0, "steps": [1.6, 1.2],
     "paper_label": (-1.25, 0.0)},
]
# The countdown lies in the table's front left corner, clear of every level's light and pieces.
CLOCK = (-4.9, 0.1, -2.3)
# A label 0.8 in front of its lens, on the table, tilted to the camera like the others.
LABEL_OFFSET = (0.0, 0.05 - BEAM_Y, -0.8)
LABEL_TILT = (60, 0, 0)


# The lens bench's labels: 15 px or more high at both screen sizes, the far paper's too.
label_object = functools.partial(scene_kit.label_object, size=0.26)


def solution(spec):
    """Where each lens stands in the working arrangement, its yaw, and the paper's place."""
    x, z, yaw = spec["first"], 0.0, 90.0
    places = []
    for (kind, _), step in zip(spec["lenses"], spec["steps"]):
        places.append((x, z, yaw))
        yaw = yaw + BEND[kind]
        x, z = x + math.sin(math.radians(yaw)) * step, z + math.cos(math.radians(yaw)) * step
    return places, (round(x, 4), round(z, 4), yaw)


def quat(euler):
    """The rotation of Euler angles in degrees, z first, then x, then y, as (x, y, z, w)."""
    def axis(i, deg):
        h = math.radians(deg) / 2
        v = [0.0, 0.0, 0.0]
        v[i] = math.sin(h)
        return (v[0], v[1], v[2], math.cos(h))
    return qmul(qmul(axis(1, euler[1]), axis(0, euler[0])), axis(2, euler[2]))


def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


def qinv(q):
    return (-q[0], -q[1], -q[2], q[3])


def qrot(q, v):
    x, y, z, _ = qmul(qmul(q, (v[0], v[1], v[2], 0.0)), qinv(q))
    return (x, y, z)


def follower(lens_euler):
    """The local pose under a lens turned by `lens_euler` that puts a label at LABEL_OFFSET from the
    lens, turned LABEL_TILT in the world: the label goes wherever the lens is dragged."""
    q = quat(lens_euler)
    position = [round(v, 4) for v in qrot(qinv(q), LABEL_OFFSET)]
    rotation = [round(v, 6) for v in qmul(qinv(q), quat(LABEL_TILT))]
    return position, rotation


def line(colour="#FFC83D"):
    return {"type": "LineRenderer", "fields": {"startWidth": 0.06, "endWidth": 0.06, "startColor": colour, "endColor": colour,
                                               "positions": [[0, 0, 0], [0, 0, 0]]}}


def level_name(k, ar):
    return "Level%d_Lens%s" % (k, "_AR" if ar else "")


def level(k, ar):
    lenses = LEVELS[k - 1]["lenses"]
    places, (px, pz, pyaw) = solution(LEVELS[k - 1])
    s = Scene(level_name(k, ar), SCENES)
    camera(s, (-1.5, 9.5, -7.5), (55, 0, 0), fov=50, fit=camera_fit(8, 10), clear=False, ar=ar)
    nav = s.add("Navigation", components=[{"type": "Class7.loadscene"}])
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": "70101", "chapterName": "Light"}}])
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    h = header_bar(s, c, "Lens level %d" % k, height=72, size=26, title_rect=stretch(280, 0, 280, 0))
    button(s, "MenuButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [8, 0], "size": [130, 52]}, "Menu", [call(nav, "loadlevels", "Menu_Lens_7", "Class7.loadscene")], size=20, inset=4)
    button(s, "MainMenuButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [144, 0], "size": [130, 52]}, "Main Menu", [call(nav, "loadlevels", "PhysicsMainMenu", "Class7.loadscene")], size=20, inset=4)
    s.add("Help", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -78], "size": [-40, 34]},
          [text("Press Start, then drag the lenses onto the marks so the light sets the paper on fire.", 21, GREY)])
    root = None
    if ar:
        root = s.add("ImageTargetLens", components=[{"type": "ImageTargetBehaviour", "fields": {"targetName": "lens"}},
                                                    {"type": "DefaultTrackableEventHandler"}])
    s.add("Table", root, transform={"position": [-1.5, -0.1, 0.6], "scale": [10, 0.2, 7]}, components=mesh("Cube", "#D8C3A5"))
    src = s.add("LightSource", root, transform={"position": list(SOURCE), "rotation": [0, 90, 0]},
                components=[line(), {"type": "Class7.ray", "fields": {"_lenstype": "simple", "ishit": True, "yoffset": 0.2}}])
    s.add("Torch", src, transform={"position": [0, 0.2, -0.3], "scale": [0.35, 0.35, 0.6]}, components=mesh("Cube", "#3C4454"))
    label_object(s, "SourceLabel", "Light", (SOURCE[0], 0.05, -0.7), parent=root)
    for i, ((kind, (sx, sz)), (x, z, yaw)) in enumerate(zip(lenses, places)):
        s.add("Mark%d" % (i + 1), root, transform={"position": [x, 0.01, z], "rotation": [0, yaw, 0], "scale": [1.0, 0.02, 0.3]},
              components=mesh("Cube", "#C9D3EA"))
        lens = s.add("Lens%d" % (i + 1), root, tag=kind, transform={"position": [sx, BEAM_Y, sz], "rotation": [0, yaw, 90]},
                     components=[{"type": "BoxCollider", "fields": {"size": [1.0, 1.0, 0.25]}}, line(),
                                 {"type": "Class7.ray", "fields": {"_lenstype": kind}},
                                 {"type": "Class8.Draggers"}])
        s.add("Glass", lens, transform={"scale": [0.9, 0.9, 0.12 if kind == "convex" else 0.2]},
              components=mesh("Sphere", "#8FC9F0A0" if kind == "convex" else "#B7A6E8A0", "Transparent"))
        at, turn = follower((0, yaw, 90))
        label = label_object(s, "LensLabel", kind.capitalize(), at, parent=lens)
        s.objects[label - 1]["transform"]["rotation"] = turn
    paper = s.add("Paper", root, tag="final", transform={"position": [px, BEAM_Y, pz], "rotation": [0, pyaw, 0]},
                  components=[{"type": "BoxCollider", "fields": {"size": [1.0, 1.0, 0.1]}}] + mesh("Cube", "#FFFDF5"))
    s.objects[paper - 1]["transform"]["scale"] = [1.0, 1.0, 1.0]
    s.add("Sheet", paper, transform={"scale": [0.9, 0.9, 0.05]}, components=mesh("Cube", "#FFFDF5"))
    flames = []
    for j, dx in enumerate((-0.25, 0.0, 0.25)):
        flames.append(ref(s.add("Flame%d" % (j + 1), paper, transform={"position": [dx, 0.55, 0], "scale": [0.22, 0.45, 0.22]},
                                components=mesh("Sphere", "#FF8C1A", "Highlight"), active=False)))
    s.objects[paper - 1]["components"].append({"type": "Class7.fianl", "fields": {"allsource": flames}})
    # In front of the paper, or where the level says when the light's way runs there.
    lx, lz = LEVELS[k - 1].get("paper_label", (0.0, -0.8))
    label_object(s, "PaperLabel", "Paper", (px + lx, 0.05, pz + lz), parent=root)

    win_text = s.add("WinningText", c, {"anchor": [0.5, 0.5], "position": [0, 80], "size": [640, 70]},
                     [image("#FFFFFFE8"), ], active=False)
    s.add("Text", win_text, stretch(), [text("The paper is on fire: you focused the light!", 26, GREEN)])
    controls = s.add("NextControls", c, {"anchor": [0.5, 0.5], "position": [0, 0], "size": [480, 64]}, active=False)
    ui_id = s.next_id + (2 if k < len(LEVELS) else 0) + 2
    if k < len(LEVELS):
        button(s, "NextButton", controls, {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [230, 64]}, "Next level", [call(ui_id, "nextlevel", component="Class7.canvasui")], inset=4)
    button(s, "WinMenu", controls, {"anchor": [1, 0.5], "pivot": [1, 0.5], "size": [230, 64]}, "Menu", [call(nav, "loadlevels", "Menu_Lens_7", "Class7.loadscene")], colour=GREEN, inset=4)
    ui = s.add("LevelUi", components=[{"type": "Class7.canvasui", "fields": {"winningtext": ref(win_text), "ui_show": ref(controls)}}])
    assert ui == ui_id, (ui, ui_id)

    # "Try again" opens the level afresh, as its menu button does.
    lost = s.add("LostPanel", c, stretch(), [image("#000000A0")], active=False)
    lbox = s.add("Box", lost, {"anchor": [0.5, 0.5], "size": [560, 240]}, [image("#FFFFFF")])
    s.add("LostText", lbox, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -24],
                             "size": [-40, 60]}, [text("Time is up!", 34, ACCENT)])
    button(s, "LostRetry", lbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-120, 24], "size": [200, 60]}, "Try again", [call(nav, "loadlevels", level_name(k, ar), "Class7.loadscene")], inset=4)
    button(s, "LostMenu", lbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [120, 24], "size": [200, 60]}, "Menu", [call(nav, "loadlevels", "Menu_Lens_7", "Class7.loadscene")], colour=GREEN, inset=4)
    clock_text = label_object(s, "ClockText", "Time Left:60", CLOCK, size=0.3, parent=root)
    clock = s.add("Clock", components=[{"type": "Class7.clocklens", "fields": {
        "timeleft": 60, "_text": ref(clock_text, "TextMesh"), "lostpanel": ref(lost), "TrackerFound": not ar}}])
    start = s.next_id
    button(s, "StartButton", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-20, 20], "size": [180, 64]}, "Start", [call(clock, "pressbutton", component="Class7.clocklens"), call(start, "SetActive", False)], colour=GREEN, size=26, inset=4)
    s.write(level_name(k, ar) + ".json")


def menu(name):
    s = Scene(name, SCENES)
    camera(s, (0, 1, -10), (0, 0, 0), fov=50, fit=camera_fit(8, 21), clear=False, ar=False)
    s.add("Navigation", components=[{"type": "Class7.loadscene"}])
    c = s.add("ChapterCanvas", rect={}, components=[canvas(0)])
    loading = s.add("LoadingCanvas", rect={}, components=[canvas(5)], active=False)
    s.add("Backdrop", loading, stretch(), [image(INK, raycast=False)])
    s.add("LoadingText", loading, {"anchor": [0.5, 0.5], "size": [600, 80]}, [text("Loading...", 36, "#FFFFFF")])
    s.add("Loader", components=[{"type": "Class7.Loader", "fields": {"mainCanvas": ref(c), "loadingCanvas": ref(loading)}}])
    h = header_bar(s, c, "Light", size=32, title_rect=stretch(170, 0, 170, 0))
    manager = s.add("MenuManager")
    # home, the shell's way out of every chapter; the physics menu, the menu's own way back
    home = s.add("Home", components=[{"type": "Main_LoadScene"}])
    button(s, "BackButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [150, 56]}, "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], inset=4)
    button(s, "PhysicsMenuButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0], "size": [150, 56]}, "Physics", [call(manager, "MainMenu", component="Class7.loadlevel")], colour=GREEN, inset=4)
    t = s.add("ARToggle", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -104], "size": [260, 48]})
    box = s.add("Box", t, {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [40, 40]}, [image("#C9D3EA")])
    check = s.add("Checkmark", box, stretch(8, 8, 8, 8), [image(ACCENT, raycast=False)])
    s.add("Label", t, stretch(52, 0, 0, 0), [text("AR mode", 26, INK, "MiddleLeft")])
    s.objects[t - 1]["components"] = [
        image("#00000000"),
        {"type": "Toggle", "fields": {"isOn": True, "graphic": ref(check, "Image"), "targetGraphic": ref(box, "Image"),
                                      "onValueChanged": [call(manager, "changebool", component="Class7.loadlevel")]}}]
    s.objects[manager - 1]["components"] = [{"type": "Class7.loadlevel", "fields": {"_tog": ref(t, "Toggle")}}]
    row = s.add("Levels", c, {"anchor": [0.5, 0.5], "position": [0, 10], "size": [660, 90]})
    buttons = []
    for k in range(1, len(LEVELS) + 1):
        bid = s.add("Level%dButton" % k, row, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [(k - 1) * 225, 0],
                                               "size": [210, 90]})
        s.objects[bid - 1]["components"] = [
            image(BUTTON), {"type": "Button", "fields": {"onClick": [call(bid, "changescene", component="Class7.loadlevel")]}},
            {"type": "Class7.loadlevel", "fields": {"sceneAR": level_name(k, True), "sceneNonAR": level_name(k, False)}}]
        s.add("Text", bid, stretch(), [text("Level %d" % k, 30, "#FFFFFF")])
        buttons.append(ref(bid, "Button"))
    s.add("LevelButtons", components=[{"type": "Class7.LevelControl_Lens", "fields": {"totallevels": len(LEVELS), "_button": buttons}}])

    # lens learn panel
    panel = s.add("LensLearnPanel", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 230]},
                  [image("#FFFFFFF0")], active=False)
    learn = s.add("LensLearn")
    holder = s.add("TextHolder", panel, stretch(20, 80, 20, 10), [image("#EEF2FA", raycast=False)], active=False)
    itext = s.add("Text", holder, stretch(10, 4, 10, 4), [text("", 22, INK)])
    button(s, "ConvexButton", panel, {"anchor": [0, 0], "pivot": [0, 0], "position": [20, 14], "size": [200, 56]}, "Convex lens", [call(learn, "convexbutton", component="Class7.lenslearn")], inset=4)
    button(s, "ConcaveButton", panel, {"anchor": [0, 0], "pivot": [0, 0], "position": [236, 14], "size": [200, 56]}, "Concave lens", [call(learn, "concavebutton", component="Class7.lenslearn")], inset=4)
    button(s, "LearnClose", panel, {"anchor": [1, 0], "pivot": [1, 0], "position": [-20, 14], "size": [150, 56]}, "Close", [call(panel, "SetActive", False), call(row, "SetActive", True)], colour=ACCENT, inset=4)
    button(s, "LearnButton", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 250], "size": [320, 64]}, "Learn about lenses", [call(panel, "SetActive", True), call(row, "SetActive", False)], colour=GREEN, size=24, inset=4)
    axis = s.add("PrincipleAxis", transform={"position": [0, 1.4, 0], "scale": [5, 0.04, 0.04]}, components=mesh("Cube", INK),
                 active=False)
    convex = s.add("ConvexLens", transform={"position": [0, 1.4, 0], "scale": [0.25, 1.6, 1.6]},
                   components=mesh("Sphere", "#8FC9F0"), active=False)
    concave = s.add("ConcaveLens", transform={"position": [0, 1.4, 0]}, active=False)
    for dy in (0.7, -0.7):
        s.add("Edge", concave, transform={"position": [0, dy, 0], "scale": [0.35, 0.3, 0.35]}, components=mesh("Cube", "#B7A6E8"))
    s.add("Middle", concave, transform={"scale": [0.12, 1.2, 0.3]}, components=mesh("Cube", "#B7A6E8"))
    s.objects[learn - 1]["components"] = [{"type": "Class7.lenslearn", "fields": {
        "convexlens": ref(convex), "concavelens": ref(concave), "principleaxis": ref(axis), "textholder": ref(holder),
        "itext": ref(itext, "Text"),
        "convexstr": "A convex lens is thicker in the middle. It bends the light that passes through it towards "
                     "the principal axis and can bring it to a point: it converges light.",
        "concavestr": "A concave lens is thinner in the middle. It spreads the light that passes through it away "
                      "from the principal axis: it diverges light."}}]
    s.write(name + ".json")


def manifest():
    names = ["Menu_lens", "Menu_Lens_7"]
    for k in range(1, len(LEVELS) + 1):
        names += [level_name(k, True), level_name(k, False)]
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "light", "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in names], "resources": "resources"})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    menu("Menu_lens")
    menu("Menu_Lens_7")
    for k in range(1, len(LEVELS) + 1):
        level(k, True)
        level(k, False)
    manifest()
