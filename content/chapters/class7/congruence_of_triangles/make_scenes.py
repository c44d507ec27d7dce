#!/usr/bin/env python3
"""Writes grade 7 "Congruence of Triangles": the rule game ("CongruenceOfTriangles") and its learn page
("CongruenceOfTrianglesLearn"), and the manifest.

Run from anywhere: python3 content/chapters/class7/congruence_of_triangles/make_scenes.py
Each of the four templates is drawn in its own y-z plane (z to the right, y up): the game turns a
copy by 90 degrees about y to face the camera and spins it in its plane about x. After that turn the
template's +x points at the camera, so its marks stand at +x of the face. Equal sides carry
the same number of ticks, equal angles an arc, the right angle its square mark.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from angle_scene import header  # noqa: E402
from geometry_scene import ortho_camera  # noqa: E402
from scene_kit import (AMBER, BLUE, CRIMSON, GREEN, INK, MUTED, ROYAL, WHITE, Scene, button, call,  # noqa: E402
                       canvas, image, mesh, note, pose, ref, stretch, text, write_json)

SCENES = os.path.join(HERE, "scenes")
GAME_ID = "70453"
CHAPTER = "Congruence of Triangles"
GAME = "CongruenceOfTriangles"
LEARN = GAME + "Learn"
FACE = "#CFE0FB"

# Per rule: corners A, B, C as (z, y); the ticks per side (AB, BC, CA); arcs at corners; the right angle.
TEMPLATES = [
    ("SSS", [(-1.5, -1.0), (0.3, 1.3), (1.5, -1.0)], (1, 2, 3), (), None),
    ("SAS", [(-1.6, -1.0), (-0.6, 1.2), (1.6, -1.0)], (1, 0, 2), (0,), None),
    ("ASA", [(-1.6, -1.0), (0.4, 1.2), (1.6, -1.0)], (0, 0, 1), (0, 2), None),
    ("RHS", [(-1.5, -1.0), (1.2, 1.3), (1.2, -1.0)], (1, 2, 0), (), 2),
]


def turn_to(dz, dy):
    """The x turn (degrees) that points a bar's local +z along (dz, dy) of the y-z plane."""
    return round(-math.degrees(math.atan2(dy, dz)), 3)


def segment(s, name, parent, p, q, width, colour, depth):
    (z0, y0), (z1, y1) = p, q
    length = math.hypot(z1 - z0, y1 - y0)
    return s.add(name, parent=parent, transform=pose((depth, (y0 + y1) / 2, (z0 + z1) / 2), (turn_to(z1 - z0, y1 - y0), 0, 0),
                                                     (0.02, width, length), digits=4),
                 components=mesh("Cube", colour, shader="Unlit"))


def fan(name, centre, a0, a1, radius, steps=10):
    """A flat sector in the y-z plane, both faces."""
    zc, yc = centre
    pts = [[0, yc, zc]] + [[0, round(yc + radius * math.sin(math.radians(a0 + (a1 - a0) * k / steps)), 4),
                            round(zc + radius * math.cos(math.radians(a0 + (a1 - a0) * k / steps)), 4)]
                           for k in range(steps + 1)]
    tris = []
    for k in range(1, steps + 1):
        tris += [0, k, k + 1, 0, k + 1, k]
    return {"name": name, "vertices": pts, "triangles": tris}


def direction(p, q):
    return math.degrees(math.atan2(q[1] - p[1], q[0] - p[0]))


def template(s, holder, rule, corners, ticks, arcs, right):
    t = s.add("Template" + rule, parent=holder, components=[{"type": "Class7.Triangle", "fields": {"congurancy": rule}}])
    a, b, c = corners
    face = {"name": "Face" + rule, "vertices": [[0, y, z] for z, y in corners], "triangles": [0, 1, 2, 0, 2, 1]}
    s.add("Face", parent=t, transform=pose((-0.03, 0, 0)),
          components=[{"type": "MeshFilter", "fields": {"mesh": face}},
                      {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": FACE}}}])
    sides = [(a, b), (b, c), (c, a)]
    for i, (p, q) in enumerate(sides):
        segment(s, "Side%d" % i, t, p, q, 0.07, INK, 0.03)
        n = ticks[i]
        if not n:
            continue
        (z0, y0), (z1, y1) = p, q
        length = math.hypot(z1 - z0, y1 - y0)
        uz, uy = (z1 - z0) / length, (y1 - y0) / length
        for k in range(n):
            off = (k - (n - 1) / 2) * 0.2
            mz, my = (z0 + z1) / 2 + uz * off, (y0 + y1) / 2 + uy * off
            segment(s, "Tick%d_%d" % (i, k), t, (mz + uy * 0.24, my - uz * 0.24), (mz - uy * 0.24, my + uz * 0.24),
                    0.07, CRIMSON, 0.06)
    for k in arcs:
        v = corners[k]
        d1 = direction(v, corners[(k + 1) % 3])
        d2 = direction(v, corners[(k + 2) % 3])
        lo, hi = sorted((d1, d2))
        if hi - lo > 180:
            lo, hi = hi, lo + 360
        s.add("Arc%d" % k, parent=t, transform=pose((0.05, 0, 0)),
              components=[{"type": "MeshFilter", "fields": {"mesh": fan("Arc%s%d" % (rule, k), v, lo, hi, 0.45)}},
                          {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": AMBER}}}])
    if right is not None:
        v = corners[right]
        u1 = [(corners[(right + 1) % 3][i] - v[i]) for i in range(2)]
        u2 = [(corners[(right + 2) % 3][i] - v[i]) for i in range(2)]
        n1, n2 = math.hypot(*u1), math.hypot(*u2)
        p1 = (v[0] + u1[0] / n1 * 0.35, v[1] + u1[1] / n1 * 0.35)
        p2 = (v[0] + u2[0] / n2 * 0.35, v[1] + u2[1] / n2 * 0.35)
        corner = (p1[0] + u2[0] / n2 * 0.35, p1[1] + u2[1] / n2 * 0.35)
        segment(s, "RightMark0", t, p1, corner, 0.06, AMBER, 0.06)
        segment(s, "RightMark1", t, p2, corner, 0.06, AMBER, 0.06)
    return t


def templates(s):
    holder = s.add("Templates", active=False)
    return [template(s, holder, *row) for row in TEMPLATES]


def game():
    s = Scene(GAME, SCENES)
    ortho_camera(s, -0.3, 5, 5.6)
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    kinds = templates(s)
    container = s.add("TriangleContainer")
    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, 7, "Congruence rules", ("Learn", LEARN))
    s.add("Question", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -80], "size": [700, 40]},
          [text("By which rule are these two triangles congruent?", 24, INK)])
    for name, x, caption in (("ScoreLabel", 20, "Score"), ("HealthLabel", -20, "Lives")):
        anchor = [0, 1] if x > 0 else [1, 1]
        s.add(name, c, {"anchor": anchor, "pivot": anchor, "position": [x, -125], "size": [120, 34]},
              [text(caption, 22, MUTED, "MiddleLeft" if x > 0 else "MiddleRight")])
    score = s.add("ScoreTxt", c, {"anchor": [0, 1], "pivot": [0, 1], "position": [20, -158], "size": [120, 46]},
                  [text("0", 36, INK, "MiddleLeft")])
    health = s.add("HealthTxt", c, {"anchor": [1, 1], "pivot": [1, 1], "position": [-20, -158], "size": [120, 46]},
                   [text("3", 36, CRIMSON, "MiddleRight")])
    manager = s.add("TriangleManager")
    rules = []
    for i, (rule, *_rest) in enumerate(TEMPLATES):
        rules.append(button(s, rule + "Button", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-240 + 160 * i, 60],
                                                    "size": [150, 64]},
                            rule, [call(manager, "ButtonClick", rule, component="Class7.TriangleManager")], colour=ROYAL,
                            size=28))
    lost = s.add("LostPanel", c, {"anchor": [0.5, 0.5], "position": [0, 10], "size": [440, 200]}, [image(INK)], active=False)
    s.add("Text", lost, {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, -20]}, [text(" ", 34, WHITE)])
    # The whole panel replays: its one button, under the "-Replay-" line.
    s.components(lost).append({"type": "Button", "fields": {"onClick": [
        call(manager, "ReplayButtonClick", component="Class7.TriangleManager")]}})
    note(s, c, "Help", "Equal marks show equal sides and angles. Tap the rule that proves the pair congruent.",
         y=8, height=40, size=20)
    s.objects[manager - 1]["components"] = [{"type": "Class7.TriangleManager", "fields": {
        "TriangleList": [ref(k, "Class7.Triangle") for k in kinds], "TriangleContainer": ref(container),
        "position": [3.0, -0.4, 0], "ScoreTxt": ref(score, "Text"), "HealthTxt": ref(health, "Text"), "Health": 3,
        "LostPanel": ref(lost), "ButtonList": [ref(b, "Button") for b in rules]}}]
    s.write(GAME + ".json")


def learn():
    s = Scene(LEARN, SCENES)
    ortho_camera(s, -0.3, 5, 5.6)
    kinds = templates(s)
    container = s.add("TriangleContainer")
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, 7, "Congruence rules: learn", ("Game", GAME))
    shown = s.add("RuleName", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -84], "size": [700, 50]},
                  [text("Choose a rule below", 30, ROYAL)])
    learn_obj = s.add("LearnCongurancy")
    for i, (rule, *_rest) in enumerate(TEMPLATES):
        button(s, "Learn" + rule + "Button", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-240 + 160 * i, 60],
                                                 "size": [150, 64]},
               rule, [call(learn_obj, "ButtonClick", i, component="Class7.LearnCongurancy")], colour=GREEN, size=28)
    note(s, c, "Help", "Two triangles are congruent when the marked parts of one equal those of the other.",
         y=8, height=40, size=20)
    s.objects[learn_obj - 1]["components"] = [{"type": "Class7.LearnCongurancy", "fields": {
        "TriangleList": [ref(k, "Class7.Triangle") for k in kinds], "TriangleContainer": ref(container),
        "position": [3.0, -0.4, 0], "showtxt": ref(shown, "Text")}}]
    s.write(LEARN + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game()
    learn()
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "congruence_of_triangles",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (GAME, LEARN)]})


if __name__ == "__main__":
    main()
