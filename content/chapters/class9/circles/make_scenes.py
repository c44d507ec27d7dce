#!/usr/bin/env python3
"""Writes grade 9 "Circles": the theorem quiz (a statement over three circle figures, one of them its
own) and the learn pager of eight word cards.

Run from anywhere: python3 content/chapters/class9/circles/make_scenes.py
The quiz's figures stand at x = -6, 0 and 6 (radius 2.6, their taps within 2.8 of their centre) at
y = -1.3 of an orthographic view of size 5.4, below the statement band; portrait screens widen it to
show |x| <= 8.75. The pager's canvas matches the screen's width, so its pages of 1190 canvas units
line up at any size.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (BLUE, CRIMSON, GREEN, INK, MUTED, ORANGE, VIOLET, WHITE, Scene, canvas, image,  # noqa: E402
                       note, pose, ref, stretch, switch_header, text)
from geometry_scene import end_panel, ortho_camera  # noqa: E402

SCENES = os.path.join(HERE, "scenes")
NAME = "Circles"
LEARN = NAME + "Learn"
MANAGER = "Class9.circles.CirclesManager"
R = 2.6
FIGURE_Y = -1.3


def pt(deg, r=R):
    a = math.radians(deg)
    return (r * math.cos(a), r * math.sin(a))


def line(s, parent, name, points, colour=INK, width=0.07, loop=False):
    return s.add(name, parent, components=[{"type": "LineRenderer", "fields": {
        "positions": [[round(x, 4), round(y, 4), -0.05] for x, y in points], "useWorldSpace": False, "loop": loop,
        "startWidth": width, "endWidth": width, "startColor": colour, "endColor": colour}}])


def dot(s, parent, name, at, colour=INK):
    s.add(name, parent, transform=pose((round(at[0], 4), round(at[1], 4), -0.1), scale=(0.16, 0.16, 0.16)),
          components=[{"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                      {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": colour}}}])


def corner(s, parent, name, at, u, v, size=0.28, colour=INK):
    """A right-angle mark at `at` between the unit directions u and v."""
    a = (at[0] + u[0] * size, at[1] + u[1] * size)
    b = (a[0] + v[0] * size, a[1] + v[1] * size)
    c = (at[0] + v[0] * size, at[1] + v[1] * size)
    line(s, parent, name, [a, b, c], colour, 0.04)


def unit(p, q):
    dx, dy = q[0] - p[0], q[1] - p[1]
    n = math.hypot(dx, dy)
    return (dx / n, dy / n)


def figure(s, name):
    """A figure's root: hidden until the quiz lays it out, with the collider the tap ray finds."""
    f = s.add(name, transform=pose((0, FIGURE_Y, 0)), active=False,
              components=[{"type": "BoxCollider", "fields": {"size": [2 * R + 0.4, 2 * R + 0.4, 0.4]}}])
    line(s, f, "Circle", [pt(360.0 * i / 72) for i in range(72)], INK, 0.07, loop=True)
    dot(s, f, "Centre", (0, 0))
    return f


def equal_chords(s, name, a0, a1, b0, b1):
    f = figure(s, name)
    for tag, (p, q), colour in (("AB", (a0, a1), BLUE), ("CD", (b0, b1), BLUE)):
        P, Q = pt(p), pt(q)
        line(s, f, "Chord" + tag, [P, Q], colour, 0.08)
        line(s, f, "Radii" + tag, [P, (0, 0), Q], ORANGE, 0.05)
    return f


def perpendicular(s, name, p, q):
    f = figure(s, name)
    P, Q = pt(p), pt(q)
    M = ((P[0] + Q[0]) / 2, (P[1] + Q[1]) / 2)
    line(s, f, "Chord", [P, Q], BLUE, 0.08)
    line(s, f, "Perpendicular", [(0, 0), M], ORANGE, 0.06)
    corner(s, f, "RightAngle", M, unit(M, P), unit(M, (0, 0)))
    # Equal halves, one tick each.
    for i, E in enumerate((P, Q)):
        mid = ((E[0] + M[0]) / 2, (E[1] + M[1]) / 2)
        n = unit(M, (0, 0))
        line(s, f, "Tick%d" % i, [(mid[0] - n[0] * 0.18, mid[1] - n[1] * 0.18), (mid[0] + n[0] * 0.18, mid[1] + n[1] * 0.18)],
             INK, 0.04)
    return f


def centre_angle(s, name, a, b, p):
    f = figure(s, name)
    A, B, P = pt(a), pt(b), pt(p)
    line(s, f, "AtCentre", [A, (0, 0), B], ORANGE, 0.07)
    line(s, f, "AtCircle", [A, P, B], BLUE, 0.07)
    dot(s, f, "PointP", P, BLUE)
    return f


def same_segment(s, name, a, b, p, q):
    f = figure(s, name)
    A, B, P, Q = pt(a), pt(b), pt(p), pt(q)
    line(s, f, "Chord", [A, B], INK, 0.06)
    line(s, f, "AtP", [A, P, B], BLUE, 0.07)
    line(s, f, "AtQ", [A, Q, B], VIOLET, 0.07)
    return f


def semicircle(s, name, d, p):
    f = figure(s, name)
    A, B, P = pt(d), pt(d + 180), pt(p)
    line(s, f, "Diameter", [A, B], ORANGE, 0.07)
    line(s, f, "Angle", [A, P, B], BLUE, 0.07)
    corner(s, f, "RightAngle", P, unit(P, A), unit(P, B))
    return f


def cyclic(s, name, corners):
    f = figure(s, name)
    pts = [pt(c) for c in corners]
    line(s, f, "Quadrilateral", pts, BLUE, 0.08, loop=True)
    for i, P in enumerate(pts):
        dot(s, f, "Vertex%d" % i, P, ORANGE if i % 2 == 0 else VIOLET)
    return f


THEOREMS = [
    ("Equal chords of a circle subtend equal angles at the centre.",
     lambda s: [equal_chords(s, "EqualChordsA", 100, 170, 280, 350), equal_chords(s, "EqualChordsB", 30, 130, 200, 300)]),
    ("The perpendicular from the centre of a circle to a chord bisects the chord.",
     lambda s: [perpendicular(s, "PerpendicularA", 200, 340), perpendicular(s, "PerpendicularB", 60, 170)]),
    ("The angle an arc subtends at the centre is double the angle it subtends at any point on the rest of the "
     "circle.",
     lambda s: [centre_angle(s, "CentreAngleA", 230, 310, 100), centre_angle(s, "CentreAngleB", 330, 60, 200)]),
    ("Angles in the same segment of a circle are equal.",
     lambda s: [same_segment(s, "SameSegmentA", 200, 340, 60, 130), same_segment(s, "SameSegmentB", 250, 10, 110, 170)]),
    ("The angle in a semicircle is a right angle.",
     lambda s: [semicircle(s, "SemicircleA", 180, 60), semicircle(s, "SemicircleB", 200, 300)]),
    ("The opposite angles of a cyclic quadrilateral add up to 180\u00b0.",
     lambda s: [cyclic(s, "CyclicA", [20, 110, 200, 300]), cyclic(s, "CyclicB", [70, 150, 230, 340])]),
]


def quiz():
    s = Scene(NAME, SCENES, keep_empty_components=True)
    ortho_camera(s, 0.0, 5.4, 8.75)
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": "90456", "chapterName": "Circles"}}])
    c = s.add("GameCanvas", rect={}, components=[canvas()])
    switch_header(s, c, 9, "Circle theorems", LEARN, "Learn")
    band = s.add("StatementBand", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -78],
                                      "size": [-40, 112]}, [image("#FFFFFF", raycast=False)])
    manager = s.add("CirclesManager")
    theorems = []
    for i, (statement, figures) in enumerate(THEOREMS):
        t = s.add("Statement%d" % i, band, stretch(16, 6, 16, 6), [text(statement, 26, INK)], active=False)
        theorems.append({"m_Text": ref(t), "m_Circles": [ref(f) for f in figures(s)]})
    s.add("LivesLabel", c, {"anchor": [0, 1], "pivot": [0, 1], "position": [20, -196], "size": [90, 44]},
          [text("Lives", 24, MUTED, "MiddleLeft")])
    health = s.add("HealthText", c, {"anchor": [0, 1], "pivot": [0, 1], "position": [100, -196], "size": [200, 44]},
                   [text("", 28, CRIMSON, "MiddleLeft")])
    s.add("ScoreLabel", c, {"anchor": [1, 1], "pivot": [1, 1], "position": [-70, -196], "size": [110, 44]},
          [text("Score", 24, MUTED, "MiddleRight")])
    score = s.add("ScoreText", c, {"anchor": [1, 1], "pivot": [1, 1], "position": [-20, -196], "size": [44, 44]},
                  [text("0", 28, INK, "MiddleRight")])
    note(s, c, "Help", "Tap the figure that shows this theorem. Four right answers win.", y=16, size=22)
    won = end_panel(s, c, "WinPanel", "You Won!", GREEN, manager, MANAGER, "Play again")
    lost = end_panel(s, c, "LostPanel", "You Lost!", CRIMSON, manager, MANAGER, "Try again")
    s.components(manager).append({"type": MANAGER, "fields": {
        "initealhealth": 3, "HealthText": ref(health, "Text"), "ScoreText": ref(score, "Text"), "WinPanel": ref(won),
        "LostPanel": ref(lost), "m_Theorems": theorems}})
    s.write(NAME + ".json")


WORDS = [
    ("Circle", "All the points of a plane at one distance from a fixed point."),
    ("Centre", "The fixed point every point of the circle is equally far from."),
    ("Radius", "A line from the centre to the circle; all radii are equal."),
    ("Chord", "A line joining two points of the circle."),
    ("Diameter", "A chord through the centre: the longest chord, two radii long."),
    ("Arc", "A piece of the circle between two of its points."),
    ("Segment", "The region between a chord and one of its arcs."),
    ("Sector", "The region between two radii and the arc they cut off."),
]


def learn():
    s = Scene(LEARN, SCENES, keep_empty_components=True)
    ortho_camera(s, 0.0, 5.0, 5.0)
    c = s.add("LearnCanvas", rect={}, components=[canvas(1)])
    switch_header(s, c, 9, "Words of the circle", NAME, "Play")
    note(s, c, "Help", "Swipe left or right for the next word.", y=24, size=24)
    # Pages of 1190 in a canvas that always spans 1280 across: page 0 starts 45 in from the left.
    pc = s.add("PagerCanvas", rect={}, components=[{"type": "Canvas", "fields": {
        "sortingOrder": 0, "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
        "matchWidthOrHeight": 0}}])
    view = s.add("WordPager", pc, {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [0, -20],
                                   "size": [0, 460]}, [image("#FFFFFF00")])
    content = s.add("Content", view, {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                      "position": [45, 0], "size": [8 * 1190, 460]})
    cards = []
    for i, (word, meaning) in enumerate(WORDS):
        page = s.add("Page%d" % i, content, {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                             "position": [i * 1190 + 45, 0], "size": [1100, 440]},
                     [image("#FFFFFF", raycast=False)])
        s.add("PageNumber", page, {"anchor": [1, 1], "pivot": [1, 1], "position": [-20, -14], "size": [140, 40]},
              [text("%d / 8" % (i + 1), 30, MUTED, "MiddleRight")])
        card = s.add("Word%d" % i, page, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "position": [0, -60], "size": [-80, 120]}, [image(BLUE, raycast=False)])
        s.add("Text", card, stretch(), [text(word, 64, WHITE)])
        s.add("Meaning", page, stretch(50, 40, 50, 200), [text(meaning, 44, INK)])
        cards.append(ref(card))
    s.components(view).extend([
        {"type": "ScrollRect", "fields": {"content": ref(content), "horizontal": True, "vertical": False,
                                          "movementType": "Unrestricted"}},
        {"type": "Class9.CirclesLearn", "fields": {"childWidth": 1190, "WordsList": cards}}])
    s.write(LEARN + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    quiz()
    learn()


if __name__ == "__main__":
    main()
