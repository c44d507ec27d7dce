#!/usr/bin/env python3
"""Writes grade 8 "Visualising Solid Shapes": the counting quiz, then the viewer, and the manifest that
keeps that order.

Six polyhedra (cube, cuboid, triangular prism, square pyramid, tetrahedron, pentagonal prism) with
their true counts, each with highlight objects for its vertices (red balls), edges (blue bars) and
faces (a colour per face), stand in one holder that a drag turns. Every solid keeps within 1.3 of the
holder at (0, 0.5, 0), seen by a perspective camera at z = -8 whose portrait fit pulls it back.

Run from anywhere: python3 content/chapters/class8/visualising_solid_shapes/make_scenes.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (BLUE as ACCENT, CORAL, GREEN, INK, MUTED, WHITE, Scene, call, camera, camera_fit,  # noqa: E402
                       canvas, fill, header_bar, image, pose, ref, text, write_json)

QUIZ = "VisualisingSolidShapes"
VIEWER = QUIZ + "Viewer"
HOLDER = (0, 0.5, 0)
FACE_COLOURS = ["#F2A93B", "#17A673", "#7C5CD6", "#E4572E", "#1B9AAA", "#D94A8C", "#3B82F6", "#C0392B"]


def button(*args, **kw):
    kw.setdefault("colour", ACCENT)
    return scene_kit.button(*args, **kw)


def prism(n, r, h, turn=90.0):
    ring = [(r * math.cos(math.radians(turn + 360.0 * k / n)), r * math.sin(math.radians(turn + 360.0 * k / n)))
            for k in range(n)]
    verts = [(x, -h / 2, z) for x, z in ring] + [(x, h / 2, z) for x, z in ring]
    faces = [list(range(n)), list(range(n, 2 * n))] + [[k, (k + 1) % n, n + (k + 1) % n, n + k] for k in range(n)]
    return verts, faces


def box(a, b, c):
    verts = [(x, y, z) for x in (-a, a) for y in (-b, b) for z in (-c, c)]
    faces = [[0, 1, 3, 2], [4, 5, 7, 6], [0, 1, 5, 4], [2, 3, 7, 6], [0, 2, 6, 4], [1, 3, 7, 5]]
    return verts, faces


def pyramid(n, r, h, turn=45.0):
    ring = [(r * math.cos(math.radians(turn + 360.0 * k / n)), r * math.sin(math.radians(turn + 360.0 * k / n)))
            for k in range(n)]
    verts = [(x, -h / 3, z) for x, z in ring] + [(0, 2 * h / 3, 0)]
    faces = [list(range(n))] + [[k, (k + 1) % n, n] for k in range(n)]
    return verts, faces


# name, caption, (vertices, faces): the counts follow from the faces.
SOLIDS = [
    ("Cube", "Cube", box(0.8, 0.8, 0.8)),
    ("Cuboid", "Cuboid", box(1.2, 0.6, 0.7)),
    ("TriangularPrism", "Triangular prism", prism(3, 0.9, 1.6)),
    ("SquarePyramid", "Square pyramid", pyramid(4, 1.1, 1.8)),
    ("Tetrahedron", "Tetrahedron", pyramid(3, 1.1, 1.6, 90.0)),
    ("PentagonalPrism", "Pentagonal prism", prism(5, 0.9, 1.4)),
]


def sub(p, q):
    return (p[0] - q[0], p[1] - q[1], p[2] - q[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def outward(verts, face):
    """The face's corners in the order whose normal points away from the solid's centre."""
    centre = tuple(sum(v[i] for v in verts) / len(verts) for i in range(3))
    pts = [verts[k] for k in face]
    fc = tuple(sum(p[i] for p in pts) / len(pts) for i in range(3))
    n = cross(sub(pts[1], pts[0]), sub(pts[2], pts[0]))
    return face if dot(n, sub(fc, centre)) > 0 else face[::-1]


def face_mesh(verts, faces, push=0.0):
    vs, tris = [], []
    centre = tuple(sum(v[i] for v in verts) / len(verts) for i in range(3))
    for face in faces:
        f = outward(verts, face)
        pts = [verts[k] for k in f]
        fc = tuple(sum(p[i] for p in pts) / len(pts) for i in range(3))
        d = sub(fc, centre)
        n = math.sqrt(dot(d, d)) or 1
        base = len(vs)
        vs += [[round(p[i] + push * d[i] / n, 4) for i in range(3)] for p in pts]
        for i in range(1, len(pts) - 1):
            tris += [base, base + i, base + i + 1]
    return {"vertices": vs, "triangles": tris}


def edges_of(faces):
    seen = []
    for f in faces:
        for i in range(len(f)):
            e = tuple(sorted((f[i], f[(i + 1) % len(f)])))
            if e not in seen:
                seen.append(e)
    return seen


def solid(s, parent, name, verts, faces, colour, active):
    edges = edges_of(faces)
    counts = {"verticeCount": len(verts), "FaceCount": len(faces), "EdgeCount": len(edges)}
    assert len(verts) - len(edges) + len(faces) == 2, name
    o = s.add(name, parent=parent, active=active, components=[
        {"type": "MeshFilter", "fields": {"mesh": face_mesh(verts, faces)}},
        {"type": "MeshRenderer", "fields": {"material": {"shader": "Standard", "color": colour}}}])
    dots = s.add("VertexMarks", parent=o, active=False)
    for i, v in enumerate(verts):
        s.add("Vertex%d" % i, parent=dots, transform=pose(v, scale=(0.2, 0.2, 0.2), digits=4),
              components=scene_kit.mesh("Sphere", shader="Unlit", colour="#D7263D"))
    bars = s.add("EdgeMarks", parent=o, active=False)
    for i, (a, b) in enumerate(edges):
        p, q = verts[a], verts[b]
        mid = tuple((p[k] + q[k]) / 2 for k in range(3))
        d = sub(q, p)
        length = math.sqrt(dot(d, d))
        # A bar along the edge: its local x turned onto the edge.
        yaw = math.degrees(math.atan2(-d[2], d[0]))
        pitch = math.degrees(math.asin(d[1] / length))
        s.add("Edge%d" % i, parent=bars, transform=pose(mid, (0, yaw, pitch), (length, 0.07, 0.07), digits=4),
              components=scene_kit.mesh("Cube", shader="Unlit", colour="#1F3C88"))
    tiles = s.add("FaceMarks", parent=o, active=False)
    for i, f in enumerate(faces):
        s.add("Face%d" % i, parent=tiles, components=[
            {"type": "MeshFilter", "fields": {"mesh": face_mesh(verts, [f], push=0.01)}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit",
                                                              "color": FACE_COLOURS[i % len(FACE_COLOURS)]}}}])
    # The viewer's "Faces" control calls SetFace, which shows the Edge object, and "Edges" calls SetEdge,
    # which shows the Face object: the face tiles go in Edge and the edge bars in Face.
    fields = dict(counts, Vertice=ref(dots), Face=ref(bars), Edge=ref(tiles))
    s.components(o).append({"type": "Class8.PropertyDecider", "fields": fields})
    return o


def stage(s):
    camera(s, (0, 0.5, -8), fov=40, fit=camera_fit(8, distance=7), sun=(40, -35, 0))
    holder = s.add("SolidHolder", transform=pose(HOLDER, (15, -25, 0)))
    made = [solid(s, holder, name, v, f, "#A8C5F0", False) for name, _, (v, f) in SOLIDS]
    s.add("Rotation", components=[{"type": "Class8.RotationManager", "fields": {"Shape3D": ref(holder),
                                                                              "rotationRate": 0.2}}])
    return made


def header(s, c, title, other, caption):
    nav = s.add("LevelNavigator", components=[{"type": "Class8.loadscene"}])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    bar_ = header_bar(s, c, title, height=70, size=26, title_rect=fill(360))
    button(s, "HomeButton", bar_, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [130, 50]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])
    button(s, "SwitchButton", bar_, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [120, 50]},
           caption, [call(nav, "loadlevels", other, component="Class8.loadscene")], colour=GREEN)


def end_panel(s, c, name, caption, colour, again, manager):
    p = s.add(name, parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 60], "size": [440, 210]},
              components=[image(colour)], active=False)
    s.add("Text", parent=p, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [400, 80]},
          components=[text(caption, 34, WHITE)])
    button(s, name + "Button", p, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 22], "size": [220, 58]},
           again, [call(manager, "ResetGame", component="Class8.ShapeManager")], colour=INK, size=24)
    return p


def quiz(folder):
    s = Scene(QUIZ, folder, keep_empty_components=True)
    s.add("Analytics", components=[{"type": "Class8.Analytics",
                                    "fields": {"gameId": "80452", "chapterName": "Visualising Solid Shapes"}}])
    made = stage(s)
    manager = s.add("ShapeManager", components=[])
    c = s.add("QuizCanvas", rect={}, components=[canvas()])
    header(s, c, "Count the parts", VIEWER, "Viewer")
    row = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -76], "size": [-32, 46]}
    stats = s.add("Stats", parent=c, rect=row)
    health = s.add("HealthText", parent=stats, rect=fill(left=0, right=0.3), components=[text("", 30, CORAL,
                                                                                             "MiddleLeft")])
    s.add("AskText", parent=stats, rect=fill(left=0.2, right=0.5), components=[text("How many", 26, MUTED,
                                                                                       "MiddleRight")])
    asked = s.add("AskedProperty", parent=stats, rect=fill(left=0.51, right=0.74),
                  components=[text("", 30, INK, "MiddleLeft")])
    s.add("ScoreLabel", parent=stats, rect=fill(left=0.74, right=0.9), components=[text("Score", 24, MUTED,
                                                                                        "MiddleRight")])
    score = s.add("ScoreText", parent=stats, rect=fill(left=0.9, right=1), components=[text("0", 30, INK,
                                                                                            "MiddleRight")])
    box_ = s.add("AnswerBox", parent=c, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 150],
                                              "size": [260, 54]}, components=[image("#FFFFFF")])
    answer = s.add("AnswerField", parent=box_, rect=fill(), components=[text("Answer", 30, INK)])
    keys = [[0, 1, 2, 3, 4, -1], [5, 6, 7, 8, 9, None]]
    for r, row_keys in enumerate(keys):
        for k, key in enumerate(row_keys):
            rect = {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-260 + 104 * k, 82 - 66 * r],
                    "size": [96, 58]}
            if key is None:
                button(s, "SubmitButton", c, rect, "Submit", [call(manager, "CheckPlayerInput",
                                                                   component="Class8.ShapeManager")],
                       colour=GREEN, size=20)
            else:
                button(s, "Key%s" % ("Del" if key < 0 else key), c, rect, "Del" if key < 0 else str(key),
                       [call(manager, "UpdatePlayerValue", key, component="Class8.ShapeManager")],
                       colour=INK if key < 0 else ACCENT, size=26)
    won = end_panel(s, c, "WonPanel", "You Won!", GREEN, "Play again", manager)
    lost = end_panel(s, c, "LostPanel", "You Lost!", CORAL, "Try again", manager)
    s.components(manager).append({"type": "Class8.ShapeManager", "fields": {
        "HealthTxt": ref(health, "Text"), "ScoreTxt": ref(score, "Text"), "initHealth": 3,
        "youLostPanel": ref(lost), "youWonPanel": ref(won), "restartTime": 3, "winningScore": 10,
        "DynamicTextHolder": ref(asked, "Text"), "ShapeArray": [ref(o, "Class8.PropertyDecider") for o in made],
        "AnswerField": ref(answer, "Text")}})
    s.write(QUIZ + ".json")


def viewer(folder):
    s = Scene(VIEWER, folder, keep_empty_components=True)
    made = stage(s)
    learn = s.add("VSSLearn", components=[])
    c = s.add("ViewerCanvas", rect={}, components=[canvas()])
    header(s, c, "Solids and their parts", QUIZ, "Quiz")
    lc = "Class8.VSSLearn"
    for i, (name, caption, _) in enumerate(SOLIDS):
        button(s, name + "Button", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [-285 + 114 * i, -80],
                                       "size": [108, 62]}, caption, [call(learn, "ShapeToShow", i, component=lc)],
               size=17)
    name_text = s.add("NameHolder", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -150],
                                                    "size": [500, 44]}, components=[text("Pick a solid", 30, INK)])
    value_text = s.add("ValueHolder", parent=c, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 90],
                                                      "size": [200, 54]}, components=[text("", 36, INK)])
    for i, (prop, op) in enumerate([("Vertices", "SetVertice"), ("Faces", "SetFace"), ("Edges", "SetEdge")]):
        calls = [call(learn, "PropertyToShow", prop, component=lc)] + [
            call(o, op, component="Class8.PropertyDecider") for o in made]
        button(s, prop + "Button", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-190 + 190 * i, 20],
                                       "size": [170, 58]}, prop, calls, colour=[CORAL, GREEN, "#1F3C88"][i], size=24)
    s.add("Hint", parent=c, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 148], "size": [600, 36]},
          components=[text("Drag to turn the solid.", 20, MUTED)])
    s.components(learn).append({"type": lc, "fields": {
        "NameHolder": ref(name_text, "Text"), "ValueHolder": ref(value_text, "Text"),
        "ShapeArray": [ref(o, "Class8.PropertyDecider") for o in made]}})
    s.write(VIEWER + ".json")


def main():
    scenes = os.path.join(HERE, "scenes")
    os.makedirs(scenes, exist_ok=True)
    quiz(scenes)
    viewer(scenes)
    write_json(os.path.join(HERE, "manifest.json"), {"name": "visualising_solid_shapes", "scenes": [
        {"name": n, "path": "scenes/%s.json" % n} for n in (QUIZ, VIEWER)]})


if __name__ == "__main__":
    main()
