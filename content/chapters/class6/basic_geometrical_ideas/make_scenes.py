#!/usr/bin/env python3
"""Writes grade 6 "Basic Geometrical Ideas": the polygon sorting game (plain, then AR), then the learn
scene, and the manifest that keeps that order.

The game holds five polygons and five shapes that are not (curved or open), flat, each with a
collider and a body without gravity (rotation frozen, z held by pushes in the plane), inside four walls that keep them within
|x| <= 5.4 and -3.2 <= y <= 2.4 of an orthographic view of size 5 centred on the origin, widened on
portrait screens to keep that width. The learn scene lays six hexagon tiles out in rows (x 2 to 8,
y 0.2 to 2.5, its caption above) over four shapes that open an information panel on a tap and grow under the pointer.

Run from anywhere: python3 content/chapters/class6/basic_geometrical_ideas/make_scenes.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from geometry_scene import ortho_camera  # noqa: E402
from scene_kit import (BLUE as ACCENT, CORAL, GREEN, INK, MUTED, SLATE, WHITE, Scene, box_collider, call,  # noqa: E402
                       canvas, fill, header_bar, image, label3d, pose, ref, stretch, text, write_json)

GAME = "BasicGeometricalIdeas"
AR = GAME + "AR"
LEARN = GAME + "Learn"
TARGET = "basic_geometrical_ideas"
HALF_W, TOP, BOTTOM = 5.4, 2.4, -3.2
# Scene data names one constraint, so the rotations are frozen; z stays put as every push, wall and
# neighbour acts in the x-y plane.
FROZEN = "FreezeRotation"


def button(*args, **kw):
    kw.setdefault("colour", ACCENT)
    return scene_kit.button(*args, **kw)


def regular(n, r, turn=90.0):
    return [(r * math.cos(math.radians(turn + 360.0 * k / n)), r * math.sin(math.radians(turn + 360.0 * k / n)))
            for k in range(n)]


def fan(points):
    """A filled convex outline, as the camera sees it (clockwise)."""
    pts = points if _area(points) < 0 else points[::-1]
    tris = []
    for i in range(1, len(pts) - 1):
        tris += [0, i, i + 1]
    return {"vertices": [[round(x, 4), round(y, 4), 0] for x, y in pts], "triangles": tris}


def strip(points, width=0.14):
    """An open line of the given points, drawn as a band."""
    verts, tris = [], []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1
        ox, oy = -dy / n * width / 2, dx / n * width / 2
        b = len(verts)
        quad = [(x0 - ox, y0 - oy), (x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy)]
        if _area(quad) > 0:
            quad = quad[::-1]
        verts += [[round(x, 4), round(y, 4), 0] for x, y in quad]
        tris += [b, b + 1, b + 2, b, b + 2, b + 3]
    return {"vertices": verts, "triangles": tris}


def _area(p):
    return sum(p[i][0] * p[(i + 1) % len(p)][1] - p[(i + 1) % len(p)][0] * p[i][1] for i in range(len(p))) / 2


def arc(r, start, end, steps=20, sx=1.0, sy=1.0):
    return [(sx * r * math.cos(math.radians(start + (end - start) * k / steps)),
             sy * r * math.sin(math.radians(start + (end - start) * k / steps))) for k in range(steps + 1)]


# (name, mesh, colour, is polygon)
SHAPES = [
    ("Triangle", fan(regular(3, 0.75)), "#3B82F6", True),
    ("Square", fan(regular(4, 0.75, 45)), "#17A673", True),
    ("Pentagon", fan(regular(5, 0.72)), "#7C5CD6", True),
    ("Hexagon", fan(regular(6, 0.7)), "#F2A93B", True),
    ("Trapezium", fan([(-0.75, -0.45), (-0.4, 0.45), (0.4, 0.45), (0.75, -0.45)]), "#1B9AAA", True),
    ("Circle", fan(arc(0.7, 0, 360, 36)[:-1]), "#E4572E", False),
    ("Oval", fan(arc(0.75, 0, 360, 36, 1.0, 0.6)[:-1]), "#D94A8C", False),
    ("Semicircle", fan(arc(0.75, 0, 180, 24)), "#C0392B", False),
    ("OpenZigzag", strip([(-0.75, -0.35), (-0.25, 0.35), (0.25, -0.35), (0.75, 0.35)]), "#2E86C1", False),
    ("OpenCurve", strip(arc(0.65, 40, 320, 24)), "#8E44AD", False),
]
PLACES = [(-4.2, 1.4), (-2.1, 1.4), (0, 1.4), (2.1, 1.4), (4.2, 1.4),
          (-4.2, -1.6), (-2.1, -1.6), (0, -1.6), (2.1, -1.6), (4.2, -1.6)]


def walls(s, parent, ar):
    """Four solid walls round the play area, drawn as thin grey bars."""
    w, h = 2 * HALF_W, TOP - BOTTOM
    cy = (TOP + BOTTOM) / 2
    for name, at, size in [("WallTop", (0, TOP + 0.1), (w + 0.4, 0.2)), ("WallBottom", (0, BOTTOM - 0.1), (w + 0.4, 0.2)),
                           ("WallLeft", (-HALF_W - 0.1, cy), (0.2, h + 0.4)),
                           ("WallRight", (HALF_W + 0.1, cy), (0.2, h + 0.4))]:
        s.add(name, parent=parent, transform=pose((at[0], at[1], 0), scale=(size[0], size[1], 2)),
              components=scene_kit.mesh("Cube", shader="Unlit", colour=SLATE, collider=box_collider(enabled=not ar),
                                        enabled=not ar))


def end_panel(s, c, name, caption, colour, again, manager):
    p = s.add(name, parent=c, rect={"anchor": [0.5, 0.5], "size": [480, 230]}, components=[image(colour)],
              active=False)
    s.add("Text", parent=p, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [440, 100]},
          components=[text(caption, 32, WHITE)])
    button(s, name + "Button", p, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 22], "size": [220, 60]},
           again, [call(manager, "winLoosePanelClick", component="Class6.sorting")], colour=INK, size=24)
    return p


def game(folder, name, ar, other):
    s = Scene(name, folder, keep_empty_components=True)
    ortho_camera(s, 0, 5, HALF_W + 0.5)
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
    s.add("Analytics", components=[{"type": "Class6.Analytics",
                                    "fields": {"gameId": "60451", "chapterName": "Basic Geometrical Ideas"}}])
    nav = s.add("LevelNavigator", components=[{"type": "Class6.loadscene"}])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    root = None
    if ar:
        root = s.add("ImageTarget", components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}}, {"type": "DefaultTrackableEventHandler"}])
    walls(s, root, ar)
    shapes = {True: [], False: []}
    for (shape, m, colour, polygon), (x, y) in zip(SHAPES, PLACES):
        renderer = {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": colour}}}
        collider = {"type": "SphereCollider", "fields": {"radius": 0.72}}
        if ar:
            renderer["enabled"] = False
            collider["enabled"] = False
        o = s.add(shape, parent=root, active=False, transform=pose((x, y, 0)), components=[
            {"type": "MeshFilter", "fields": {"mesh": m}}, renderer, collider,
            {"type": "Rigidbody", "fields": {"useGravity": False, "constraints": FROZEN, "drag": 0.5,
                                             "angularDrag": 0.5}},
            {"type": "Class6.applyforce", "fields": {"Type": 0 if polygon else 1}}])
        shapes[polygon].append(o)
    manager = s.add("Sorting", components=[])
    c = s.add("GameCanvas", rect={}, components=[canvas()])
    bar_ = header_bar(s, c, "Polygon or not?", height=70, size=26, title_rect=fill(480))
    button(s, "HomeButton", bar_, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [130, 50]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])
    button(s, "SwitchButton", bar_, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [110, 50]},
           "Learn", [call(nav, "loadlevels", LEARN, component="Class6.loadscene")], colour=GREEN)
    button(s, "ModeButton", bar_, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-130, 0], "size": [90, 50]},
           "3D" if ar else "AR", [call(nav, "loadlevels", other, component="Class6.loadscene")])
    question = s.add("QuestionText", parent=c, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                     "position": [0, -76], "size": [-40, 44]},
                     components=[text("", 28, INK)])
    hint = "Tap a shape to select it (it turns red), tap again to let it go; then Check."
    if ar:
        hint = "Point the camera at the printed target; tap shapes, then Check."
    s.add("Hint", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 86],
                                  "size": [-40, 36]}, components=[text(hint, 20, MUTED)])
    button(s, "CheckButton", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 16], "size": [220, 60]},
           "Check", [call(manager, "checkresult", component="Class6.sorting")], colour=GREEN, size=26)
    won = end_panel(s, c, "WinPanel", "Well done!\nYou found them all.", GREEN, "Play again", manager)
    lost = end_panel(s, c, "LosePanel", "Not quite.\nLook at the sides again.", CORAL, "Try again", manager)
    tut = s.add("TutorialPanel", parent=c, rect=stretch(top=70), components=[image("#1F2A44CC")])  # the header stays usable
    card = s.add("TutorialCard", parent=tut, rect={"anchor": [0.5, 0.5], "size": [640, 320]},
                 components=[image(WHITE, raycast=False)])
    s.add("TutorialText", parent=card, rect={"anchor": [0.5, 0.5], "position": [0, 40], "size": [580, 190]},
          components=[text("A polygon is a simple closed figure made only of straight sides.\n"
                           "Circles, ovals and curved shapes are not polygons; nor are open figures.\n"
                           "Select every shape of the kind asked, then press Check.", 22, INK)])
    button(s, "TutorialCloseButton", card, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 22],
                                            "size": [200, 56]}, "Start",
           [call(manager, "HidePanel", component="Class6.sorting")], colour=GREEN, size=24)
    s.components(manager).append({"type": "Class6.sorting", "fields": {
        "_polygon": [ref(o) for o in shapes[True]], "_nonpolygon": [ref(o) for o in shapes[False]],
        "qusetionText": ref(question, "Text"), "_polygonstring": "Select all the polygons",
        "_nonpolygonalstring": "Select all the shapes that are not polygons",
        "winpanel": ref(won), "loosepanel": ref(lost), "tutorialPanel": ref(tut), "isNormal": not ar}})
    s.write(name + ".json")


INFO = [
    ("Triangle", True, "A triangle is a polygon: a closed figure of three straight sides."),
    ("Hexagon", True, "A hexagon is a polygon: a closed figure of six straight sides."),
    ("Circle", False, "A circle is not a polygon: its boundary is curved, with no straight sides."),
    ("OpenZigzag", False, "This zigzag is not a polygon: its straight sides do not close up."),
]


def learn(folder):
    s = Scene(LEARN, folder, keep_empty_components=True)
    ortho_camera(s, 0.3, 5, 6.0, x=5.0)
    nav = s.add("LevelNavigator", components=[{"type": "Class6.loadscene"}])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("GeometryLearn", components=[{"type": "Class6.geometrylearn"}])
    s.add("ClickGeo", components=[{"type": "Class6.Click_Geo"}])
    models = s.add("Models", active=False)
    tile = s.add("HexTile", parent=models, transform=pose(scale=(0.8, 0.8, 0.8)), components=[
        {"type": "MeshFilter", "fields": {"mesh": fan(regular(6, 0.7))}},
        {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": "#F2A93B"}}}])
    start = s.add("TableStart", transform=pose((0, 0.2, 0)))
    end = s.add("TableEnd", transform=pose((2, 0.6, 0)))
    s.add("Table", components=[{"type": "Class6.tableforce", "fields": {
        "initpos": ref(start), "finalpos": ref(end), "noofrows": 2, "noofcolumn": 3, "character": ref(tile),
        "spawnpointy": 0.2}}])
    s.add("TableCaption", transform=pose((5, 3.6, 0)),
          components=[label3d("Hexagons tile a floor: polygons of six sides", 0.3, MUTED)])
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    bar_ = header_bar(s, c, "Polygons and other shapes", height=70, size=26, title_rect=fill(360))
    button(s, "HomeButton", bar_, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [130, 50]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])
    button(s, "SwitchButton", bar_, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [110, 50]},
           "Play", [call(nav, "loadlevels", GAME, component="Class6.loadscene")], colour=GREEN)
    s.add("Hint", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 14],
                                  "size": [-40, 40]},
          components=[text("Tap a shape to read about it; a shape grows while the pointer rests on it.", 20, MUTED)])
    meshes = {name: (m, colour) for name, m, colour, _ in SHAPES}
    for i, (shape, _, body) in enumerate(INFO):
        x = 1.5 + 2.5 * i
        panel = s.add(shape + "Info", parent=c, rect={"anchor": [0.5, 0.5], "size": [600, 220]},
                      components=[image(WHITE)], active=False)
        s.add("InfoText", parent=panel, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20],
                                              "size": [560, 110]}, components=[text(body, 24, INK)])
        item = s.add(shape, transform=pose((x, -2.2, 0)), components=[
            {"type": "MeshFilter", "fields": {"mesh": meshes[shape][0]}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": meshes[shape][1]}}},
            {"type": "SphereCollider", "fields": {"radius": 0.75}},
            {"type": "Class6.NUM_Geo", "fields": {"InfoPanel": ref(panel)}}, {"type": "Class6.Touch_Geo"}])
        button(s, shape + "CloseButton", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
                                                 "size": [180, 54]}, "Close",
               [call(item, "Simple", component="Class6.NUM_Geo")], colour=INK)
        s.add(shape + "Caption", transform=pose((x, -3.3, 0)), components=[label3d(shape if shape != "OpenZigzag"
                                                                                   else "Open zigzag", 0.26, INK)])
    s.write(LEARN + ".json")


def main():
    scenes = os.path.join(HERE, "scenes")
    os.makedirs(scenes, exist_ok=True)
    game(scenes, GAME, False, AR)
    game(scenes, AR, True, GAME)
    learn(scenes)
    write_json(os.path.join(HERE, "manifest.json"), {"name": "basic_geometrical_ideas", "scenes": [
        {"name": n, "path": "scenes/%s.json" % n} for n in (GAME, AR, LEARN)]})


if __name__ == "__main__":
    main()
