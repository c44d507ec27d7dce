#!/usr/bin/env python3
"""Writes grade 9 "Introduction to Euclid's Geometry": the term links game ("IntroductionToEuclidsGeometry"),
its learn pages ("IntroductionToEuclidsGeometryLearn") with their pictures, and the manifest.

Run from anywhere: python3 content/chapters/class9/introduction_to_euclids_geometry/make_scenes.py
The board lies in the plane z = 0 of an orthographic view: six terms on the left (x -6.2 .. -3.8), each
with its arrow head just right of it, and six meanings on the right (x -1.4 .. 6.2) in another order,
rows 1.5 apart about y = 0. A meaning's box collider stands behind the board (z 0.3); its first child is
the anchor where a linked arrow sits, at the box's left end. Portrait screens widen the view to keep
the board's width.
"""

import math
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from angle_scene import header  # noqa: E402
from geometry_scene import ortho_camera  # noqa: E402
from scene_kit import (AMBER, CRIMSON, GREEN, INK, ROYAL, WHITE, Scene, box_collider, button,  # noqa: E402
                       call, camera, canvas, image, label3d, mesh, pose, ref, stretch, text, write_json, write_png)

SCENES = os.path.join(HERE, "scenes")
MEDIA = os.path.join(HERE, "media")
GAME_ID = "90452"
CHAPTER = "Introduction to Euclid's Geometry"
GAME = "IntroductionToEuclidsGeometry"
LEARN = GAME + "Learn"
MANAGER = "Class9.c_M95_Manager"
LEARNER = "Class9.c_M95_Learn"

# The terms, top to bottom, with their meanings as Euclid and the grade 9 book give them.
TERMS = [
    ("Point", "That which has no part."),
    ("Line", "Breadthless length: it has length\nbut no breadth."),
    ("Surface", "That which has length and breadth\nonly."),
    ("Axiom", "An assumption used all through\nmathematics, such as: the whole is\ngreater than the part."),
    ("Postulate", "An assumption about geometry only,\nsuch as: all right angles are equal\nto one another."),
    ("Theorem", "A statement that is proved from\ndefinitions, axioms, postulates and\nresults proved before."),
]
# Which term's meaning each row of the right column shows: no meaning stands beside its own term.
MEANING_ROWS = [2, 3, 0, 5, 1, 4]

ROW_STEP = 1.5
TERM_X, TERM_W, TERM_H = -5.0, 2.4, 1.0
HANDLE_X = -3.4
BOX_LEFT, BOX_W, BOX_H = -1.4, 7.6, 1.3
BOARD_Z = 0.3
TERM_FILL = ROYAL
BOX_FILL = "#DCE6F7"
ARROW = AMBER


def row_y(i):
    return round((len(TERMS) - 1) / 2 * ROW_STEP - i * ROW_STEP, 4)


def cone(name, length=0.6, radius=0.22, sides=12):
    """An arrow head along +z, its middle at the origin; both faces of every triangle."""
    verts = [[0, 0, length / 2], [0, 0, -length / 2]]
    for k in range(sides):
        a = 2 * math.pi * k / sides
        verts.append([round(radius * math.cos(a), 4), round(radius * math.sin(a), 4), -length / 2])
    tris = []
    for k in range(sides):
        p, q = 2 + k, 2 + (k + 1) % sides
        tris += [0, p, q, 0, q, p, 1, q, p, 1, p, q]
    return {"name": name, "vertices": verts, "triangles": tris}


def board(s):
    """The meanings (targets) and the terms with their arrows; the arrows' component rows."""
    meanings = s.add("Meanings")
    anchors = {}
    for row, term in enumerate(MEANING_ROWS):
        y = row_y(row)
        name, meaning = TERMS[term]
        centre = BOX_LEFT + BOX_W / 2
        t = s.add("Meaning" + name, meanings, transform=pose((centre, y, BOARD_Z)), tag="Player",
                  components=[box_collider((BOX_W, BOX_H, 0.1))])
        # First child: the anchor, where a linked arrow sits, inside the box's left end so that a tap on
        # the arrow there drops it back on its box.
        anchors[term] = s.add("Anchor", t, transform=pose((-BOX_W / 2 + 0.35, 0, -BOARD_Z)))
        s.add("Face", t, transform=pose(scale=(BOX_W, BOX_H, 0.05)), components=mesh("Cube", BOX_FILL, shader="Unlit"))
        s.add("Text", t, transform=pose((-BOX_W / 2 + 0.8, 0, -0.1)),
              components=[label3d(meaning, 0.3, INK, anchor="MiddleLeft", alignment="Left")])
    terms = s.add("Terms")
    handles = []
    for i, (name, _meaning) in enumerate(TERMS):
        y = row_y(i)
        t = s.add("Term" + name, terms, transform=pose((TERM_X, y, BOARD_Z)))
        s.add("Face", t, transform=pose(scale=(TERM_W, TERM_H, 0.05)), components=mesh("Cube", TERM_FILL, shader="Unlit"))
        s.add("Text", t, transform=pose((0, 0, -0.1)),
              components=[label3d(name, 0.32, WHITE, fontStyle="Bold")])
        h = s.add("Handle" + name, transform=pose((HANDLE_X, y, 0), (0, 90, 0)), components=mesh(
            cone("Arrow" + name), ARROW, shader="Unlit",
            collider={"type": "SphereCollider", "fields": {"radius": 0.45}},
            extra=[{"type": "LineRenderer", "fields": {
                "positions": [[HANDLE_X, y, 0], [HANDLE_X, y, 0]], "useWorldSpace": True, "startWidth": 0.08,
                "endWidth": 0.08, "startColor": ARROW, "endColor": ARROW}},
                {"type": "Class9.c_Linkscript", "fields": {"CorrectLink": ref(anchors[i])}}]))
        handles.append(h)
    return handles


def game():
    s = Scene(GAME, SCENES)
    ortho_camera(s, 0.3, 6.3, 6.4)
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    handles = board(s)
    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, 9, "Match Euclid's terms", ("Learn", LEARN))
    s.add("Instruction", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -76], "size": [700, 40]},
          [text("Drag each term's arrow to its meaning, then Submit.", 22, INK)])
    manager = s.add("EuclidManager")
    panel = s.add("GameOverPanel", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -72], "size": [720, 50]},
                  [image(INK, raycast=False)], active=False)
    s.add("Text", panel, stretch(10, 0, 10, 0), [text("", 34, WHITE)])
    button(s, "SubmitButton", c, {"anchor": [0.5, 0], "pivot": [1, 0], "position": [-10, 16], "size": [200, 60]},
           "Submit", [call(manager, "f_Submit", component=MANAGER)], colour=GREEN, size=26)
    button(s, "ReplayButton", c, {"anchor": [0.5, 0], "pivot": [0, 0], "position": [10, 16], "size": [200, 60]},
           "Replay", [call(manager, "f_Replay", component=MANAGER)], colour=INK, size=26)
    s.objects[manager - 1]["components"] = [{"type": MANAGER, "fields": {
        "links": [ref(h, "Class9.c_Linkscript") for h in handles], "gameOverPanel": ref(panel)}}]
    s.write(GAME + ".json")


# ---- learn pages ----

def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def picture(name, shapes, width=480, height=280):
    """A flat picture on white: the last shape holding a pixel colours it. Shapes: ("disc", colour, (x, y, r)),
    ("seg", colour, (x0, y0, x1, y1, half_width)), ("ring", colour, (x, y, r, half_width)),
    ("poly", colour, [(x, y), ...]) (convex, either winding), ("rect", colour, (x0, y0, x1, y1))."""
    def inside(shape, x, y):
        kind, _, v = shape
        if kind == "disc":
            return (x - v[0]) ** 2 + (y - v[1]) ** 2 <= v[2] ** 2
        if kind == "ring":
            return abs(math.hypot(x - v[0], y - v[1]) - v[2]) <= v[3]
        if kind == "rect":
            return v[0] <= x < v[2] and v[1] <= y < v[3]
        if kind == "seg":
            x0, y0, x1, y1, w = v
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
            return math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= w
        if kind == "poly":
            signs = set()
            for k in range(len(v)):
                (ax, ay), (bx, by) = v[k], v[(k + 1) % len(v)]
                cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax)
                if cross:
                    signs.add(cross > 0)
            return len(signs) < 2
        return False
    colours = [rgb(sh[1]) for sh in shapes]
    back = rgb(WHITE)

    def pixel(x, y):
        for k in range(len(shapes) - 1, -1, -1):
            if inside(shapes[k], x + 0.5, y + 0.5):
                return colours[k]
        return back
    write_png(os.path.join(MEDIA, name + ".png"), width, height, pixel)
    return "media/" + name + ".png"


def dot(x, y, colour=INK, r=9):
    return ("disc", colour, (x, y, r))


def seg(x0, y0, x1, y1, colour=INK, w=3):
    return ("seg", colour, (x0, y0, x1, y1, w))


def right_angle(x, y, ux, uy, arm=110, mark=22, colour=INK):
    """Two arms from (x, y): along the unit direction (ux, uy) and a quarter turn up from it, with the square mark."""
    vx, vy = uy, -ux
    return [seg(x, y, x + ux * arm, y + uy * arm, colour), seg(x, y, x + vx * arm, y + vy * arm, colour),
            seg(x + ux * mark, y + uy * mark, x + ux * mark + vx * mark, y + uy * mark + vy * mark, CRIMSON, 2),
            seg(x + vx * mark, y + vy * mark, x + ux * mark + vx * mark, y + uy * mark + vy * mark, CRIMSON, 2)]


def pages():
    if os.path.isdir(MEDIA):
        shutil.rmtree(MEDIA)
    os.makedirs(MEDIA)
    diag = 1 / math.sqrt(2)
    return [
        ("Point: that which has no part.",
         picture("point", [dot(120, 150), dot(250, 90), dot(370, 190)])),
        ("Line: breadthless length. The ends of a line are points.",
         picture("line", [seg(70, 200, 410, 80, ROYAL, 3), dot(70, 200), dot(410, 80)])),
        ("Surface: that which has length and breadth only. The edges of a surface are lines.",
         picture("surface", [("poly", BOX_FILL, [(60, 220), (340, 220), (420, 60), (140, 60)]),
                             seg(60, 220, 340, 220), seg(340, 220, 420, 60), seg(420, 60, 140, 60),
                             seg(140, 60, 60, 220)])),
        ("Postulate 1: a straight line may be drawn from any one point to any other point.",
         picture("postulate_line", [seg(90, 190, 390, 90, ROYAL, 3), dot(90, 190), dot(390, 90)])),
        ("Postulate 3: a circle can be drawn with any centre and any radius.",
         picture("postulate_circle", [("ring", ROYAL, (240, 140, 105, 2.5)), seg(240, 140, 345, 140, CRIMSON, 2.5),
                                      dot(240, 140, INK, 7)])),
        ("Postulate 4: all right angles are equal to one another.",
         picture("postulate_right_angles", right_angle(60, 220, 1, 0) + [
             s for s in right_angle(330, 230, diag, -diag)])),
        ("Postulate 5, in an equivalent form: through a point not on a line, exactly one line parallel to it can "
         "be drawn.",
         picture("postulate_parallel", [seg(40, 210, 440, 210, INK, 3), seg(40, 90, 440, 90, GREEN, 3),
                                        dot(240, 90, CRIMSON, 9)])),
        ("Axiom: the whole is greater than the part.",
         picture("axiom_whole", [("rect", INK, (60, 100, 420, 180)), ("rect", WHITE, (64, 104, 416, 176)),
                                 ("rect", AMBER, (64, 104, 200, 176))])),
        ("Theorem: two distinct lines cannot have more than one point in common.",
         picture("theorem_lines", [seg(60, 230, 420, 50, ROYAL, 3), seg(60, 60, 420, 220, GREEN, 3),
                                   dot(240, 140, CRIMSON, 9)])),
    ]


def learn():
    s = Scene(LEARN, SCENES)
    camera(s, (0, 0, -10), orthographic=True, size=5, sun=None)
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, 9, "Euclid's geometry: learn", ("Play", GAME))
    panel = s.add("ShowPanel", c, {"anchor": [0.5, 0.5], "position": [0, -10], "size": [660, 470]}, [image(WHITE)])
    s.add("TopicText", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -14],
                               "size": [-40, 100]}, [text("", 26, INK)])
    s.add("TopicImage", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 30], "size": [480, 280]},
          [image(WHITE, raycast=False)])
    learner = s.add("EuclidLearn")
    button(s, "BackButton", c, {"anchor": [0.5, 0], "pivot": [1, 0], "position": [-10, 16], "size": [200, 60]},
           "Back", [call(learner, "Back", component=LEARNER)], colour=ROYAL, size=26)
    button(s, "NextButton", c, {"anchor": [0.5, 0], "pivot": [0, 0], "position": [10, 16], "size": [200, 60]},
           "Next", [call(learner, "Next", component=LEARNER)], colour=ROYAL, size=26)
    s.objects[learner - 1]["components"] = [{"type": LEARNER, "fields": {
        "showPanel": ref(panel), "learnData": [{"topicName": t, "sprite": p} for t, p in pages()]}}]
    s.write(LEARN + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game()
    learn()
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "introduction_to_euclids_geometry",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (GAME, LEARN)]})


if __name__ == "__main__":
    main()
