"""The symmetry halves game and its learn demonstration, for grades 6 and 7: imported by the chapters'
make_scenes.py.

Each figure stands at the world origin, built of four pieces: its quarters about the two axes ("1"
top left, "2" bottom left, "3" top right, "4" bottom right), each piece's pivot at the figure's
centre. A vertical line splits {1, 2} from {3, 4}, a horizontal one {1, 3} from {2, 4}. Figures keep
within 1.5 of the origin and the holders carry the halves to (-1.6, 0.7) and (1.6, -0.7); the
answer buttons lie in a row at y = -3.4, all inside |x| <= 4.6 and |y| <= 3.8 of an orthographic
view of size 5 (widened on portrait screens to keep that width).
"""

import functools

import scene_kit
from geometry_scene import ortho_camera
from scene_kit import (BLUE as ACCENT, CORAL, GREEN, INK, MUTED, WHITE, Scene, call, canvas, fill, header_bar, stretch,
                       image, label3d, pose, ref, text)

button = functools.partial(scene_kit.button, colour=ACCENT)

END1 = (-1.6, 0.7, 0)
END2 = (1.6, -0.7, 0)
BUTTON_Y = -3.4
PIECE_Z = 0.0


def bar(x0, y0, x1, y1):
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


# name: (caption, convex parts, vertical line, horizontal line)
FIGURES = {
    "H": ("Letter H", [bar(-1.3, -1.5, -0.7, 1.5), bar(0.7, -1.5, 1.3, 1.5), bar(-0.7, -0.3, 0.7, 0.3)], True, True),
    "A": ("Letter A", [[(-1.4, -1.5), (-0.3, 1.5), (0.3, 1.5), (-0.8, -1.5)],
                       [(1.4, -1.5), (0.8, -1.5), (-0.3, 1.5), (0.3, 1.5)], bar(-0.6, -0.6, 0.6, -0.15)], True, False),
    "E": ("Letter E", [bar(-1.2, -1.5, -0.6, 1.5), bar(-0.6, 0.9, 1.2, 1.5), bar(-0.6, -0.3, 0.9, 0.3),
                       bar(-0.6, -1.5, 1.2, -0.9)], False, True),
    "F": ("Letter F", [bar(-1.1, -1.5, -0.5, 1.5), bar(-0.5, 0.9, 1.2, 1.5), bar(-0.5, -0.1, 0.8, 0.5)], False, False),
    "T": ("Letter T", [bar(-1.5, 0.9, 1.5, 1.5), bar(-0.3, -1.5, 0.3, 0.9)], True, False),
    "Triangle": ("Isosceles triangle", [[(-1.5, -1.3), (0, 1.5), (1.5, -1.3)]], True, False),
    "Arrow": ("Arrow", [bar(-1.5, -0.4, 0.3, 0.4), [(0.3, -1.2), (0.3, 1.2), (1.5, 0)]], False, True),
    "Parallelogram": ("Parallelogram", [[(-1.5, -1.0), (-0.6, 1.0), (1.5, 1.0), (0.6, -1.0)]], False, False),
    "Rectangle": ("Rectangle", [bar(-1.5, -0.9, 1.5, 0.9)], True, True),
    "C": ("Letter C", [bar(-1.2, -1.5, -0.6, 1.5), bar(-0.6, 0.9, 1.2, 1.5), bar(-0.6, -1.5, 1.2, -0.9)], False, True),
    "Kite": ("Kite", [[(0, 1.5), (1.1, 0.6), (0, -1.5), (-1.1, 0.6)]], True, False),
    "Trapezium": ("Isosceles trapezium", [[(-1.5, -1.0), (-0.8, 1.0), (0.8, 1.0), (1.5, -1.0)]], True, False),
}
COLOURS = ["#3B82F6", "#E4572E", "#17A673", "#7C5CD6", "#F2A93B", "#1B9AAA", "#D94A8C", "#C0392B", "#2E86C1"]

# Quarter k (pieces "1" to "4"): x side, y side.
QUARTERS = [(-1, 1), (-1, -1), (1, 1), (1, -1)]


def clip(poly, axis, sign):
    """The part of a convex polygon where sign * coordinate >= 0."""
    out = []
    n = len(poly)
    for i in range(n):
        p, q = poly[i], poly[(i + 1) % n]
        dp, dq = sign * p[axis], sign * q[axis]
        if dp >= 0:
            out.append(p)
        if (dp >= 0) != (dq >= 0):
            t = dp / (dp - dq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def area(poly):
    return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly))) / 2


def quarter_mesh(parts, quarter):
    sx, sy = QUARTERS[quarter]
    vertices, triangles = [], []
    for part in parts:
        poly = []
        for x, y in clip(clip(part, 0, sx), 1, sy):
            q = (round(x, 4) + 0.0, round(y, 4) + 0.0)
            if not poly or q != poly[-1]:
                poly.append(q)
        while len(poly) > 1 and poly[0] == poly[-1]:
            poly.pop()
        if len(poly) < 3 or abs(area(poly)) < 1e-6:
            continue
        if area(poly) > 0:
            poly = poly[::-1]  # clockwise as the camera sees it
        base = len(vertices)
        vertices += [[x, y, 0] for x, y in poly]
        for i in range(1, len(poly) - 1):
            triangles += [base, base + i, base + i + 1]
    return {"vertices": vertices, "triangles": triangles}


def pieces(s, figure, parts, colour, enabled=True):
    """The four quarters, pivots at the figure's centre."""
    return [s.add(str(k + 1), parent=figure, transform=pose((0, 0, PIECE_Z)),
                  components=_renderer(quarter_mesh(parts, k), colour, enabled)) for k in range(4)]


def mark(s, parent, kind, at, enabled=True):
    """The line a button proposes, drawn on its face: a vertical or horizontal bar, or a cross for none."""
    x, y = at
    bars = {"vertical": [((0, 0, 0), (0.08, 0.6, 0.05))], "horizontal": [((0, 0, 0), (0.6, 0.08, 0.05))],
            "none": [((0, 0, 0), (0.55, 0.08, 0.05), 45), ((0, 0, 0), (0.55, 0.08, 0.05), -45)]}[kind]
    for i, b in enumerate(bars):
        rot = (0, 0, b[2]) if len(b) > 2 else None
        s.add("Mark%d" % i, parent=parent, transform=pose((x, y, -0.1), rot, b[1]),
              components=_renderer("Cube", WHITE, enabled))


def _renderer(kind, colour, enabled=True):
    r = {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": colour}}}
    if not enabled:
        r["enabled"] = False
    return [{"type": "MeshFilter", "fields": {"mesh": kind}}, r]


def answer_button(s, group, name, x, caption, kind, component, fields, enabled=True, visuals=None):
    """A 3D answer button: a flat box with a collider, its line mark and caption. With `visuals`, the box,
    mark and caption go there and the pressed object keeps only its collider."""
    collider = {"type": "BoxCollider", "fields": {"size": [1, 1, 1]}}
    if not enabled:
        collider["enabled"] = False
    box = _renderer("Cube", INK, enabled)
    comps = ([] if visuals else box) + [collider, {"type": component, "fields": fields}]
    b = s.add(name, parent=group, transform=pose((x, BUTTON_Y, 0), scale=(2.7, 0.9, 0.2)), components=comps)
    if visuals:
        s.add(name + "Box", parent=visuals, transform=pose((x, BUTTON_Y, 0), scale=(2.7, 0.9, 0.2)), components=box)
    face = s.add(name + "Face", parent=visuals or group, transform=pose((x, BUTTON_Y, 0)))
    tm = label3d(caption, 0.26, WHITE, hidden=not enabled)
    # The mark rides with the caption, so hiding a caption hides the whole face.
    cap = s.add("Caption", parent=face, transform=pose((0.3, 0, -0.15)), components=[tm])
    mark(s, cap, kind, (-1.2, 0), enabled)
    return b


KINDS = [("vertical", "Vertical"), ("horizontal", "Horizontal"), ("none", "No line")]


def game_figure(s, grade, key, colour, parent, ar):
    """One figure with its buttons; returns the figure and its first (moving) button."""
    caption, parts, vertical, horizontal = FIGURES[key]
    f = s.add("Figure" + key, parent=parent, active=False)
    ps = pieces(s, f, parts, colour, enabled=not ar)
    s.add("Name", parent=f, transform=pose((0, 1.9, 0)), components=[label3d(caption, 0.3, MUTED, hidden=ar)])
    group = s.add("Buttons", parent=f)
    right = [vertical, horizontal, not vertical and not horizontal]
    kinds = KINDS if grade == 6 else KINDS[:2]
    xs = [-3.0, 0.0, 3.0] if grade == 6 else [-1.6, 1.6]
    halves = [([ps[0], ps[1]], [ps[2], ps[3]]), ([ps[0], ps[2]], [ps[1], ps[3]])]
    buttons = []
    for i, (kind, label) in enumerate(kinds):
        fields = {"LerpTime": 0, "isSymmetrical": right[i]}
        if grade == 7:
            fields.update({"Obj1": [ref(o) for o in halves[i][0]], "Obj2": [ref(o) for o in halves[i][1]],
                           "parent": ref(f)})
        buttons.append(answer_button(s, group, "Button%d" % (i + 1), xs[i], label, kind,
                                     "Class%d.Button3D" % grade, fields, enabled=not ar))
    return f, buttons[0]


def band(s, c, name, caption, colour, top=130):
    p = s.add(name, parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -top], "size": [480, 50]},
              components=[image(colour)], active=False)
    s.add("Text", parent=p, rect=fill(), components=[text(caption, 26, WHITE)])
    return p


def end_panel(s, c, name, caption, colour, manager, component, retry):
    p = s.add(name, parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 40], "size": [460, 230]},
              components=[image(colour)], active=False)
    s.add("Text", parent=p, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [420, 100]},
          components=[text(caption, 36, WHITE)])
    if retry:
        button(s, "RetryButton", p, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 22], "size": [220, 60]},
               "Try again", [call(manager, "ResetGame", component=component)], colour=INK, size=24)
    return p


def game(folder, grade, name, ar, other_mode, learn, figures, chapter, game_id, target):
    """The game scene of a grade, plain or AR."""
    g = "Class%d" % grade
    hc = g + ".ObjectHandler"
    s = Scene(name, folder, keep_empty_components=True)
    ortho_camera(s, 0, 5, 4.8)
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
    s.add("Analytics", components=[{"type": g + ".Analytics", "fields": {"gameId": game_id, "chapterName": chapter}}])
    nav = s.add("LevelNavigator", components=[{"type": g + ".loadscene"}])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    root = None
    if ar:
        root = s.add("ImageTarget", components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": target}}, {"type": "DefaultTrackableEventHandler"}])
    h1 = s.add("Holder1", parent=root)
    h2 = s.add("Holder2", parent=root)
    made = [game_figure(s, grade, key, COLOURS[i % len(COLOURS)], root, ar) for i, key in enumerate(figures)]
    manager = s.add("ObjectHandler", components=[])
    c = s.add("GameCanvas", rect={}, components=[canvas()])
    bar_ = header_bar(s, c, "Is it a line of symmetry?", height=70, size=26, title_rect=fill(480))
    button(s, "HomeButton", bar_, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [130, 50]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])
    button(s, "SwitchButton", bar_, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [110, 50]},
           "Learn", [call(nav, "loadlevels", learn, component=g + ".loadscene")], colour=GREEN)
    button(s, "ModeButton", bar_, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-130, 0], "size": [90, 50]},
           "3D" if ar else "AR", [call(nav, "loadlevels", other_mode, component=g + ".loadscene")])
    row = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -78], "size": [-32, 48]}
    stats = s.add("Stats", parent=c, rect=row)
    score = s.add("ScoreText", parent=stats, rect=fill(left=0, right=0.33),
                  components=[text("", 28, INK, "MiddleLeft")])
    timer = s.add("TimerText", parent=stats, rect=fill(left=0.33, right=0.67),
                  components=[text("Time Left: 20.0", 28, INK)])
    health = s.add("HealthText", parent=stats, rect=fill(left=0.67, right=1),
                   components=[text("", 28, CORAL, "MiddleRight")])
    hint = "Press the line that cuts the figure into two matching halves."
    if ar:
        hint = "Point the camera at the printed target, then press a line."
    s.add("Hint", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 12],
                                  "size": [-40, 40]}, components=[text(hint, 22, MUTED)])
    well = band(s, c, "WellDonePanel", "Well done! The halves match.", GREEN)
    wrong = band(s, c, "WrongChoicePanel", "Not a line of symmetry", CORAL)
    won = end_panel(s, c, "WinPanel", "You Won!", GREEN, manager, hc, grade == 6)
    lost = end_panel(s, c, "LostPanel", "You Lost!", CORAL, manager, hc, True)
    fields = {"holder1": ref(h1), "holder2": ref(h2), "EndPos1": list(END1), "EndPos2": list(END2),
              "ButtonObjects": [ref(b, g + ".Button3D") for _, b in made], "HealthTxt": ref(health, "Text"),
              "initHealth": 3, "ScoreTxt": ref(score, "Text"), "TimerTxt": ref(timer, "Text"), "timeLimit": 20,
              "pause": 1, "LostPanel": ref(lost), "WinPanel": ref(won), "WrongChoicePanel": ref(wrong),
              "WellDonePanel": ref(well)}
    s.components(manager).append({"type": hc, "fields": fields})
    if grade == 6:
        tut = s.add("TutorialPanel", parent=c, rect=stretch(top=70), components=[image("#1F2A44CC")])  # the header stays usable
        card = s.add("TutorialCard", parent=tut, rect={"anchor": [0.5, 0.5], "size": [620, 330]},
                     components=[image(WHITE, raycast=False)])
        s.add("TutorialText", parent=card, rect={"anchor": [0.5, 0.5], "position": [0, 40], "size": [560, 200]},
              components=[text("A line of symmetry cuts a figure into two halves that match.\n"
                               "Press Vertical or Horizontal for the line that does it, or No line.\n"
                               "Answer each figure within 20 seconds: 10 right answers win.", 22, INK)])
        button(s, "TutorialCloseButton", card, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24],
                                                "size": [200, 56]}, "Start",
               [call(manager, "SwitchTutFlag", component=hc), call(tut, "SetActive", False)], colour=GREEN, size=24)
    s.write(name + ".json")


def learn_scene(folder, grade, name, game_scene):
    """The demonstration: a letter A, its vertical line right and its horizontal line wrong."""
    g = "Class%d" % grade
    lc = g + ".LearnSymmetry"
    s = Scene(name, folder, keep_empty_components=True)
    ortho_camera(s, 0, 5, 4.8)
    nav = s.add("LevelNavigator", components=[{"type": g + ".loadscene"}])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    h1 = s.add("LearnHolder1")
    h2 = s.add("LearnHolder2")
    caption, parts, _, _ = FIGURES["A"]
    f = s.add("LearnFigure")
    ps = pieces(s, f, parts, COLOURS[1])
    group = s.add("LearnButtons")
    # Grade 6 hides its buttons' faces during the move, so what is pressed stands apart from them.
    hits = s.add("LearnHits") if grade == 6 else group
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    bar_ = header_bar(s, c, "Try a line of symmetry", height=70, size=26, title_rect=fill(360))
    button(s, "HomeButton", bar_, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [130, 50]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])
    button(s, "SwitchButton", bar_, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [110, 50]},
           "Play", [call(nav, "loadlevels", game_scene, component=g + ".loadscene")], colour=GREEN)
    s.add("Hint", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 12],
                                  "size": [-40, 40]},
          components=[text("Press a line: the halves move apart so you can compare them.", 22, MUTED)])
    halves = [([ps[0], ps[1]], [ps[2], ps[3]]), ([ps[0], ps[2]], [ps[1], ps[3]])]
    if grade == 6:
        right = band(s, c, "RightText", "Yes: the two halves match.", GREEN, top=82)
        wrong = band(s, c, "WrongText", "No: the halves do not match.", CORAL, top=82)
    else:
        right = band(s, c, "WellDonePanel", "Well done! The halves match.", GREEN, top=82)
        wrong = band(s, c, "WrongChoicePanel", "Not a line of symmetry", CORAL, top=82)
    made = []
    for i, (kind, label) in enumerate(KINDS[:2]):
        b = answer_button(s, hits, "LearnButton%d" % (i + 1), [-1.6, 1.6][i], label, kind, lc, {},
                          visuals=group if grade == 6 else None)
        made.append(b)
    for i, b in enumerate(made):
        fields = {"LerpTime": 0, "Obj1": [ref(o) for o in halves[i][0]], "Obj2": [ref(o) for o in halves[i][1]],
                  "isSymmetrical": i == 0, "parent": ref(f)}
        if grade == 6:
            fields.update({"Obj1Holder": ref(h1), "Obj2Holder": ref(h2), "Obj1EndPos": [-2, 1, 0],
                           "Obj2EndPos": [2, -1, 0], "VertualParent": ref(group), "RightText": ref(right),
                           "WrongText": ref(wrong)})
        else:
            faces = [m + 1 for m in made]
            fields.update({"holder1": ref(h1), "holder2": ref(h2), "EndPos1": [-2, 1, 0], "EndPos2": [2, -1, 0],
                           "pause": 1.5, "WrongChoicePanel": ref(wrong), "WellDonePanel": ref(right),
                           "meshRenderer": [ref(m, "MeshRenderer") for m in made] + [ref(made[0], "MeshRenderer")],
                           "text": [ref(_caption_of(s, fo), "TextMesh") for fo in faces] +
                                   [ref(_caption_of(s, faces[0]), "TextMesh")]})
        s.components(b)[-1]["fields"] = fields
    s.write(name + ".json")


def _caption_of(s, face):
    for o in s.objects:
        if o.get("parent") == face and o["name"] == "Caption":
            return o["id"]
    raise KeyError(face)
