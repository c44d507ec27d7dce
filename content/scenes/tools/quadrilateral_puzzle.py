"""The quadrilateral assembly puzzle and info panel of grades 8 and 9, as one layout: imported by the
chapters' make_scenes.py.

Each figure is built at HOME (outline and red pieces scattered round it), glides to END when every
piece is home, then shows its parts (sides, angle markers, one diagonal, letters) and its word groups
on the right, one at a time, last child first. Everything stays inside |x| <= 5.3 and |y| <= 3.4 of
an orthographic view of size 5 (widened on portrait screens), so it reads at 1280x720 and 720x1280.
"""

import functools
import json
import math
import os

import scene_kit
from scene_kit import (BLUE as ACCENT, GREEN, INK, MUTED, ORANGE as RED, Scene, call, camera, camera_fit,
                       canvas, fill, header_bar, image, pose, ref, switch_header, text)

HOME = (0.0, 0.4)
END = (-2.7, 0.2)
PIECE_Z = -0.5
WORDS_X = 2.6

# name: (corners A B C D clockwise from bottom left, cut, word groups (caption, targets[, dots]))
# A group of one target has one dot for it; a group of more takes one dot per target (or `dots`),
# each free to go to any of its targets, in either order.
FIGURES = {
    "Parallelogram": ([(-1.7, -0.9), (-0.7, 0.9), (1.7, 0.9), (0.7, -0.9)], "diagonals",
                      [("A diagonal", ["AC"]), ("Opposite angles", ["AngleA", "AngleC"]),
                       ("Opposite sides", ["AB", "CD"])]),
    "Rhombus": ([(-1.1, -0.8), (-0.4, 1.05), (1.1, 0.8), (0.4, -1.05)], "diagonals",
                [("A diagonal", ["BD"]), ("Opposite angles", ["AngleB", "AngleD"]),
                 ("Adjacent sides", ["AB", "BC"])]),
    "Trapezium": ([(-1.7, -0.9), (-0.8, 0.9), (0.8, 0.9), (1.7, -0.9)], "trapezium",
                  [("A diagonal", ["AC"]), ("Adjacent angles", ["AngleA", "AngleB"]),
                   ("Parallel sides", ["BC", "DA"])]),
    "Rectangle": ([(-1.6, -0.9), (-1.6, 0.9), (1.6, 0.9), (1.6, -0.9)], "diagonals",
                  [("A diagonal", ["BD"]), ("Right angles", ["AngleA", "AngleB", "AngleC", "AngleD"], 2),
                   ("Opposite sides", ["BC", "DA"])]),
    "Square": ([(-1.0, -1.0), (-1.0, 1.0), (1.0, 1.0), (1.0, -1.0)], "trisect",
               [("A diagonal", ["AC"]), ("Opposite angles", ["AngleA", "AngleC"]),
                ("Adjacent sides", ["AB", "BC"])]),
}
PIECE_COLOURS = ["#F4B6A6", "#F7D08A", "#BFD7EA", "#C9E4C5"]
LETTERS = "ABCD"


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT)


# The figures' letters face the camera.
label_object = functools.partial(scene_kit.label_object, size=0.32, rotation=None)


def cuts(corners, kind):
    """The pieces as corner lists, each clockwise seen from the camera."""
    a, b, c, d = corners
    if kind == "diagonals":
        o = (sum(p[0] for p in corners) / 4, sum(p[1] for p in corners) / 4)
        return [[a, b, o], [b, c, o], [c, d, o], [d, a, o]]
    if kind == "trisect":
        o = ((a[0] + c[0]) / 2, (a[1] + c[1]) / 2)
        return [[a, b, c], [c, d, o], [d, a, o]]
    bb = (b[0], a[1])
    cc = (c[0], d[1])
    return [[a, b, bb], [bb, b, c, cc], [cc, c, d]]


def flat_mesh(points):
    tris = []
    for i in range(1, len(points) - 1):
        tris += [0, i, i + 1]
    return {"vertices": [[x, y, 0] for x, y in points], "triangles": tris}


def bar(s, name, parent, p, q, z, width, colour, collider, shorten=0.0):
    """A thin box from p to q (world x, y), its ends pulled in by `shorten`."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) - 2 * shorten
    mid = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2, z)
    angle = math.degrees(math.atan2(dy, dx))
    comps = [{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
             {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": colour}}}]
    if collider:
        comps.append({"type": "BoxCollider", "fields": {"size": [1, 4, 1]}})
    return s.add(name, parent=parent, transform=pose(mid, (0, 0, angle), (length, width, 0.05)), components=comps)


def figure(s, title, layout, grade):
    corners, kind, groups = layout
    g = "Class8" if grade == 8 else "Class9.Quardrilaterals"
    f = s.add(title, active=False)
    home = [(x + HOME[0], y + HOME[1]) for x, y in corners]
    end = [(x + END[0], y + END[1]) for x, y in corners]
    # The outline the pieces go back into: a pale fill and its edges, behind the pieces.
    boundry = s.add("Boundry", parent=f)
    s.add("Fill", parent=boundry, transform=pose((HOME[0], HOME[1], 0.2)), components=[
        {"type": "MeshFilter", "fields": {"mesh": flat_mesh(corners)}},
        {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": "#DDE3EE"}}}])
    for i in range(4):
        bar(s, "Edge%d" % i, boundry, home[i], home[(i + 1) % 4], 0.1, 0.05, MUTED, False)
    # Pieces hang under "Pieces" at the figure's home, which glides to END.
    pieces = s.add("Pieces", parent=f, transform=pose((HOME[0], HOME[1], PIECE_Z)))
    for i, pts in enumerate(cuts(corners, kind)):
        cx = sum(p[0] for p in pts) / len(pts)
        cy = sum(p[1] for p in pts) / len(pts)
        local = [(x - cx, y - cy) for x, y in pts]
        mesh = flat_mesh(local)
        s.add("Piece%d" % (i + 1), parent=pieces, transform=pose((cx, cy, 0)), components=[
            {"type": "MeshFilter", "fields": {"mesh": mesh}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": PIECE_COLOURS[i]}}},
            {"type": "MeshCollider", "fields": {"vertices": mesh["vertices"], "triangles": mesh["triangles"]}}])
    s.add("EndPos", parent=f, transform=pose((END[0], END[1], PIECE_Z)))
    # The parts the words name, over the assembled figure at END.
    details = s.add("Details", parent=f)
    for i in range(4):
        p, q = end[i], end[(i + 1) % 4]
        bar(s, LETTERS[i] + LETTERS[(i + 1) % 4], details, p, q, -0.7, 0.09, INK, True, shorten=0.32)
    cx = sum(p[0] for p in end) / 4
    cy = sum(p[1] for p in end) / 4
    for i, (x, y) in enumerate(end):
        s.add("Angle" + LETTERS[i], parent=details, transform=pose((x, y, -0.7), scale=(0.36, 0.36, 0.05)), components=[
            {"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": "#7C5CD6"}}},
            {"type": "SphereCollider", "fields": {"radius": 1.0}}])
        ox, oy = x - cx, y - cy
        n = math.hypot(ox, oy) or 1
        label_object(s, "Letter" + LETTERS[i], LETTERS[i], (x + 0.42 * ox / n, y + 0.42 * oy / n, -0.7), size=0.3,
                     parent=details)
    diagonal = [t for g in groups for t in g[1] if t in ("AC", "BD")]
    for name in diagonal:
        i, j = LETTERS.index(name[0]), LETTERS.index(name[1])
        bar(s, name, details, end[i], end[j], -0.65, 0.07, "#3B82F6", True, shorten=0.35)
    label_object(s, "FigureName", title, (END[0], END[1] - 1.55, -0.7), size=0.34, colour=MUTED, parent=details)
    # Word groups: a caption and its arrows, shown one at a time.
    links = s.add("Links", parent=f)
    arrows = []
    parts = [LETTERS[i] + LETTERS[(i + 1) % 4] for i in range(4)] + ["Angle" + c for c in LETTERS] + diagonal
    # An empty TargetName takes any part no arrow of its `unpaired` list names: a dot that may go to
    # any of its group's targets lists one stand-in arrow, never shown, for every other part.
    claims_holder = s.add("Claims", parent=f, active=False)
    claims = {}

    def claim(part):
        if part not in claims:
            claims[part] = s.add("Claim" + part, parent=claims_holder)
            s.components(claims[part]).append({"type": g + ".LinkPiece", "fields": {"TargetName": part}})
        return ref(claims[part], g + ".LinkPiece")

    for k, entry in enumerate(groups):
        caption, targets = entry[0], entry[1]
        dots = entry[2] if len(entry) > 2 else len(targets)
        group = s.add("Group%d" % (k + 1), parent=links)
        queue = s.add("Queue", parent=group)
        label_object(s, "Word", caption, (WORDS_X, 1.55, -0.5), size=0.4, parent=queue)
        label_object(s, "Hint", "Drag each dot onto the part", (WORDS_X, 1.0, -0.5), size=0.22, colour=MUTED,
                     parent=queue)
        group_arrows = []
        for j in range(dots):
            target = targets[0] if len(targets) == 1 else ""
            x = WORDS_X - 0.7 * (dots - 1) + 1.4 * j
            name = "Link" if j == 0 else "Link (%d)" % j
            a = s.add(name, parent=queue, transform=pose((x, 0.3, -0.5), scale=(0.4, 0.4, 0.4)), components=[
                {"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
                {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": RED}}},
                {"type": "SphereCollider", "fields": {"radius": 0.5}},
                {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                {"type": "LineRenderer", "fields": {"startWidth": 0.06, "endWidth": 0.06}}])
            group_arrows.append((a, target))
        arrows.append((group_arrows, targets))
    for group_arrows, targets in arrows:
        for a, target in group_arrows:
            others = [ref(o, g + ".LinkPiece") for o, _ in group_arrows if o != a]
            if not target:
                others += [claim(p) for p in parts if p not in targets]
            fields = {"TargetName": target, "thisObj": ref(f, g + ".ObjectBehavior"), "unpaired": others,
                      "lineMat": {"name": "Link", "shader": "Unlit", "color": RED}, "color": RED}
            if grade == 9:
                # Grade 8 collects its arrowheads itself.
                fields["arrowHeads"] = [ref(a, "MeshRenderer")]
            s.components(a).append({"type": g + ".LinkPiece", "fields": fields})
    s.components(f).append({"type": g + ".ObjectBehavior", "fields": {"Offset": [HOME[0], HOME[1], 0]}})
    return f


def end_panel(s, c, name, caption, colour, manager, manager_type):
    p = s.add(name, parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 40], "size": [440, 220]},
              components=[image(colour)], active=False)
    s.add("Text", parent=p, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [400, 90]},
          components=[text(caption, 38, "#FFFFFF")])
    button(s, name.replace("Panel", "") + "RestartButton", p,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "size": [220, 60]}, "Play again",
           [call(manager, "ResetGame", component=manager_type)], colour=INK)
    return p


def puzzle(folder, name, grade, ar, titles, other_mode, next_scene, next_caption, target):
    """One puzzle scene; `ar` the AR version (the clock waits for the image target)."""
    g = "Class8" if grade == 8 else "Class9.Quardrilaterals"
    manager_type = g + ".UQManager"
    s = Scene(name, folder, keep_empty_components=True)
    # Grade 9 scatters over a fixed 10 units across: portrait screens widen further.
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0 if grade == 8 else 7.0), sun=None)
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
    nav = s.add("LevelNavigator", components=[{"type": "Class%d.loadscene" % grade}])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    if grade == 8:
        s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {
            "gameId": "80451", "chapterName": "Understanding Quadrilaterals"}}])
    # The target stands apart from the figures: its found/lost switch would re-show hidden arrowheads.
    if ar:
        s.add("ImageTarget", components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": target}}, {"type": "DefaultTrackableEventHandler"}])
    figures = [figure(s, t, FIGURES[t], grade) for t in titles]
    manager = s.add("UQManager", components=[])
    c = s.add("PuzzleCanvas", rect={}, components=[canvas()])
    bar_ = header_bar(s, c, "Build the shape, then link its parts", height=70, size=24, title_rect=fill(470))
    button(s, "HomeButton", bar_,
           {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0],
            "size": [130, 50]}, "Subjects",
           [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])
    button(s, "SwitchButton", bar_,
           {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0],
            "size": [110, 50]}, next_caption,
           [call(nav, "loadlevels", next_scene, component="Class%d.loadscene" % grade)], colour=GREEN)
    button(s, "ModeButton", bar_,
           {"anchor": [1, 0.5], "pivot": [1, 0.5],
            "position": [-130, 0], "size": [90, 50]},
           "3D" if ar else "AR", [call(nav, "loadlevels", other_mode, component="Class%d.loadscene" % grade)],
           colour=ACCENT)
    s.add("TimerLabel", parent=c, rect={"anchor": [0, 1], "pivot": [0, 1], "position": [16, -80], "size": [90, 44]},
          components=[text("Time", 24, MUTED, "MiddleLeft")])
    timer = s.add("TimerText", parent=c, rect={"anchor": [0, 1], "pivot": [0, 1], "position": [90, -80],
                                              "size": [140, 44]},
                  components=[text("%.1f" % (660.0 if grade == 8 else 600.0), 30, INK, "MiddleLeft")])
    s.add("Prompt", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                    "position": [0, 14], "size": [-40, 40]},
          components=[text("Drag the red pieces into the outline; then drag each dot onto its part.", 22, MUTED)])
    if ar:
        s.add("ScanHint", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                          "position": [0, 54], "size": [-40, 36]},
              components=[text("The clock runs while the printed target is in view", 20, ACCENT)])
    won = end_panel(s, c, "YouWonPanel", "You Won!", GREEN, manager, manager_type)
    lost = end_panel(s, c, "YouLostPanel", "Time is up!", RED, manager, manager_type)
    s.components(manager).append({"type": manager_type, "fields": {
        "youLostPanel": ref(lost), "youWonPanel": ref(won), "timerText": ref(timer, "Text"), "isARGame": ar,
        "ListObjects": [ref(f, g + ".ObjectBehavior") for f in figures]}})
    s.write(name + ".json")


# (key, title, text, corners, colour)
SHAPES = [
    ("parallelogram", "Parallelogram",
     "A quadrilateral whose opposite sides are parallel. Its opposite sides are equal, its opposite angles "
     "are equal, and its diagonals bisect each other.",
     [(-1.2, -0.7), (-0.5, 0.7), (1.2, 0.7), (0.5, -0.7)], "#7C5CD6"),
    ("rhombus", "Rhombus",
     "A parallelogram whose four sides are all equal. Its diagonals bisect each other at right angles and "
     "bisect its angles.",
     [(0, -1.0), (-0.7, 0), (0, 1.0), (0.7, 0)], "#E4572E"),
    ("rectangle", "Rectangle",
     "A parallelogram whose every angle is a right angle. Its opposite sides are equal and its diagonals are "
     "equal and bisect each other.",
     [(-1.1, -0.65), (-1.1, 0.65), (1.1, 0.65), (1.1, -0.65)], "#3B82F6"),
    ("square", "Square",
     "A rectangle whose four sides are all equal. Its diagonals are equal, bisect each other at right angles "
     "and bisect its angles.",
     [(-0.8, -0.8), (-0.8, 0.8), (0.8, 0.8), (0.8, -0.8)], "#17A673"),
    ("trapezium", "Trapezium",
     "A quadrilateral with one pair of parallel sides. When its other two sides are equal it is an isosceles "
     "trapezium.",
     [(-1.2, -0.65), (-0.6, 0.65), (0.6, 0.65), (1.2, -0.65)], "#F2A93B"),
]


PLACES = [(-3.6, 1.6), (0, 1.6), (3.6, 1.6), (-1.8, -1.6), (1.8, -1.6)]


def labelling_figure(s):
    """A free figure to label: two arrows that stay on whatever part they are dropped on."""
    x0, y0 = 4.3, -1.8
    corners = [(-0.7, -0.5), (-0.7, 0.5), (0.7, 0.5), (0.7, -0.5)]
    fig = s.add("LabelFigure", transform=pose((x0, y0, 0)), components=[
        {"type": "MeshFilter", "fields": {"mesh": {"vertices": [[x, y, 0] for x, y in corners],
                                                   "triangles": [0, 1, 2, 0, 2, 3]}}},
        {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": "#DDE3EE"}}}])
    for name, pos, size in [("Side", (0, 0.5, -0.1), (1.4, 0.12, 0.05)), ("Corner", (0.7, -0.5, -0.1),
                                                                          (0.3, 0.3, 0.05))]:
        s.add(name, parent=fig, transform=pose(pos, scale=size), components=[
            {"type": "MeshFilter", "fields": {"mesh": "Cube" if name == "Side" else "Sphere"}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": INK}}},
            {"type": "BoxCollider" if name == "Side" else "SphereCollider"}])
    s.add("LabelCaption", transform=pose((x0, y0 - 1.0, 0)), components=[
        {"type": "TextMesh", "fields": {"text": "Label it: side, corner", "characterSize": 0.22, "color": INK,
                                        "anchor": "MiddleCenter", "alignment": "Center"}}])
    for i, word in enumerate(["side", "corner"]):
        wx, wy = x0 - 0.55 + 1.1 * i, y0 + 1.35
        s.add("LabelWord%d" % i, transform=pose((wx, wy + 0.35, 0)), components=[
            {"type": "TextMesh", "fields": {"text": word, "characterSize": 0.22, "color": INK,
                                            "anchor": "MiddleCenter", "alignment": "Center"}}])
        arrow = s.add("LabelArrow%d" % i, transform=pose((wx, wy, -0.5), scale=(0.3, 0.3, 0.3)), components=[
            {"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": "#E4572E"}}},
            {"type": "SphereCollider", "fields": {"radius": 0.5}},
            {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
            {"type": "LineRenderer", "fields": {"startWidth": 0.05, "endWidth": 0.05}}])
        s.components(arrow).append({"type": "Class8.LinkPiece1", "fields": {
            "lineMat": {"name": "Label", "shader": "Unlit", "color": "#E4572E"}, "color": "#E4572E",
            "lineRenderer": ref(arrow, "LineRenderer"), "arrowHeads": [ref(arrow, "MeshRenderer")]}})


def info_scene(grade, name, folder, other, caption, labelling=False):
    g = "Class%d" % grade
    media = os.path.join(folder, "media")
    os.makedirs(media, exist_ok=True)
    s = Scene(name, os.path.join(folder, "scenes"), keep_empty_components=True)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0), sun=None)
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    switch_header(s, c, grade, "Tap a shape to learn about it", other, caption)
    for (key, title, body, corners, colour), (x, y) in zip(SHAPES, PLACES):
        with open(os.path.join(media, key + ".json"), "w", encoding="utf-8") as f:
            json.dump({"MainText": title, "Info": body}, f, indent=1)
            f.write("\n")
        shape_mesh = {"vertices": [[cx, cy, 0] for cx, cy in corners], "triangles": [0, 1, 2, 0, 2, 3]}
        s.add(title, transform=pose((x, y, 0)), components=[
            {"type": "MeshFilter", "fields": {"mesh": shape_mesh}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": colour}}},
            {"type": "BoxCollider", "fields": {"size": [2.4, 2.0, 0.2]}},
            {"type": g + ".Learn_Polygons", "fields": {"ThisPanel": "media/%s.json" % key}}])
        s.add(title + "Caption", transform=pose((x, y - 1.25, 0)), components=[
            {"type": "TextMesh", "fields": {"text": title, "characterSize": 0.3, "color": INK,
                                            "anchor": "MiddleCenter", "alignment": "Center"}}])
    if labelling:
        labelling_figure(s)
    work = s.add("PanelWork", components=[])
    info = s.add("InfoPanel", parent=c, rect={"anchor": [0.5, 0.5], "size": [620, 330]},
                 components=[image("#FFFFFF")], active=False)
    main = s.add("InfoTitle", parent=info, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -18],
                                                "size": [560, 50]}, components=[text("", 32, INK)])
    body = s.add("InfoText", parent=info, rect={"anchor": [0.5, 0.5], "position": [0, 0], "size": [560, 160]},
                 components=[text("", 22, INK)])
    wc = g + ".PanelWork"
    button(s, "InfoCloseButton", info,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 18],
            "size": [180, 54]}, "Close",
           [call(work, "Close", component=wc)], colour=INK)
    start = s.add("StartPanel", parent=c, rect=fill(), components=[image("#1F2A44CC")])
    card = s.add("StartCard", parent=start, rect={"anchor": [0.5, 0.5], "size": [600, 300]},
                 components=[image("#FFFFFF", raycast=False)])
    s.add("StartText", parent=card, rect={"anchor": [0.5, 0.5], "position": [0, 40], "size": [540, 160]},
          components=[text("Five kinds of quadrilateral stand on the page.\nTap one to read what makes it special.",
                           24, INK)])
    button(s, "StartButton", card,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24],
            "size": [200, 56]}, "Start",
           [call(work, "Continue", component=wc)], colour=GREEN, size=24)
    s.components(work).append({"type": wc, "fields": {"StartPanel": ref(start), "main": ref(main, "Text"),
                                                     "info": ref(body, "Text"), "InfoPanel": ref(info)}})
    s.write(name + ".json")
