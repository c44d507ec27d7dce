#!/usr/bin/env python3
"""Writes grade 7 "Lines and Angles": the angle-value game ("LinesAndAngles7"), the angle-pair game at a
transversal ("LinesAndAngles7Pairs") with its learn mode ("LinesAndAngles7PairsLearn"), and the manifest.

Run from anywhere: python3 content/chapters/class7/lines_and_angles_7/make_scenes.py
The given angle is blue, the student's orange; both stay inside |x| <= 10 and |y| <= 5 of an
orthographic view of half height 6 that the grade's fit widens on portrait screens. The header's
"SwitchButton" leads from the angle-value game to the pair game, on to its learn mode and back.
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from angle_scene import digit_places, end_panel, header, world_slider  # noqa: E402
from geometry_scene import ortho_camera  # noqa: E402
from scene_kit import (AMBER, BLUE, CRIMSON, GREEN, INK, MUTED, ORANGE, TEAL, WHITE, Scene, box_collider,  # noqa: E402
                       button, call, canvas, image, label3d, mesh, note, pose, ref, stretch, text, write_json)

SCENES = os.path.join(HERE, "scenes")
VALUES = "LinesAndAngles7"
PAIRS = "LinesAndAngles7Pairs"
LEARN = "LinesAndAngles7PairsLearn"
GAME_ID = "70451"
CHAPTER = "Lines and Angles"
LIFE = "\u2590"
ARM = 3.0

PROMPTS = [
    "Make the complementary angle:\ntogether they make 90\u00b0",
    "Make the supplementary angle:\ntogether they make 180\u00b0",
    "Make an angle adjacent to the given one:\nthe same vertex and one arm shared",
    "Make the angle that forms a linear pair\nwith the given one",
    "Make the angle vertically opposite\nto the given one",
]


def angle(s, name, colour, digits_x):
    """An angle at the origin: two arms turning about its vertex (each a bar along its own +x), a vertex
    dot and its opening on three digit places below."""
    a = s.add(name)
    arms = []
    for i in range(2):
        arm = s.add("%sArm%d" % (name, i), parent=a)
        s.add("%sBar%d" % (name, i), parent=arm, transform=pose((ARM / 2, 0, 0), scale=(ARM, 0.12, 0.05)),
              components=mesh("Cube", colour, shader="Unlit"))
        arms.append(arm)
    s.add(name + "Vertex", parent=a, transform=pose((0, 0, -0.05), scale=(0.3, 0.3, 0.05)),
          components=mesh("Sphere", INK, shader="Unlit"))
    places = digit_places(s, name, a, (digits_x, -3.7), colour)
    s.objects[a - 1].setdefault("components", []).append({"type": "Class7.Angle", "fields": {
        "AngleValuePosition": ref(places[1]), "AngleArms": [ref(x) for x in arms],
        "AngleNumbers": [ref(p, "Class7.Numbers") for p in places]}})
    return a


def game():
    s = Scene(VALUES, SCENES)
    ortho_camera(s, 0, 6, 10.3)
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])

    given = angle(s, "GivenAngle", BLUE, -1.4)
    student = angle(s, "StudentAngle", ORANGE, 1.4)
    prompts = [s.add("AngleText%d" % i, transform=pose((0, 3.95, -0.3)), components=[label3d(p, 0.55, INK)],
                     active=False) for i, p in enumerate(PROMPTS)]
    s.add("HealthLabel", transform=pose((-9.6, 3.9, -0.3)), components=[label3d("Lives", 0.55, MUTED, anchor="MiddleLeft",
                                                                                 alignment="Left")])
    health = s.add("HealthTxt", transform=pose((-9.6, 3.0, -0.3)),
                   components=[label3d(LIFE * 3, 0.8, CRIMSON, anchor="MiddleLeft", alignment="Left")])
    s.add("ScoreLabel", transform=pose((9.6, 3.9, -0.3)), components=[label3d("Score", 0.55, MUTED, anchor="MiddleRight",
                                                                               alignment="Right")])
    score = s.add("ScoreTxt", transform=pose((9.6, 3.0, -0.3)),
                  components=[label3d("0", 0.8, INK, anchor="MiddleRight", alignment="Right")])
    _, handle = world_slider(s, "AngleSlider", -5.0, 10, 0, 180, ORANGE)

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, 7, "Lines and Angles", ("Angle pairs", PAIRS))
    won = end_panel(s, c, "youWonPanel", "You Won !", GREEN, "Ten right answers! A new game follows.")
    lost = end_panel(s, c, "youLostPanel", "You Lost", CRIMSON, "No lives left. A new game follows.")
    note(s, c, "Help", "Blue: the given angle. Orange: yours. Drag the orange handle and let go to answer.",
         y=8, height=40, size=20)

    # Last, so that the digit places have hidden their glyphs before the first question is drawn.
    s.add("AngleManager", components=[{"type": "Class7.AngleManager", "fields": {
        "HealthTxt": ref(health, "TextMesh"), "ScoreTxt": ref(score, "TextMesh"), "initHealth": 3,
        "youLostPanel": ref(lost), "youWonPanel": ref(won), "restartTime": 3, "winningScore": 10,
        "AngleText": [ref(p, "TextMesh") for p in prompts],
        "Angles": [ref(given, "Class7.Angle"), ref(student, "Class7.Angle")],
        "AngleSlider": ref(handle, "Class7.Slidermath")}}])
    s.write(VALUES + ".json")


# ---- angle pairs at a transversal ----

# Two parallel lines cut by a transversal at 60 degrees; angles 1-4 at the upper crossing (top-left,
# top-right, bottom-left, bottom-right), 5-8 likewise at the lower one.
UPPER_Y, LOWER_Y = 1.5, -2.5
SLOPE = 60
RADIUS = 3.0  # of a sector at scale 1; angles rest at a third of it
KINDS = ["Corresponding", "AlternateInterior", "AlternateExterior", "ConsecutiveInterior"]
KIND_NAMES = ["corresponding", "alternate interior", "alternate exterior", "consecutive interior"]
PARTNERS = {
    "Corresponding": [(1, 5), (2, 6), (3, 7), (4, 8)],
    "AlternateInterior": [(3, 6), (4, 5)],
    "AlternateExterior": [(1, 8), (2, 7)],
    "ConsecutiveInterior": [(3, 5), (4, 6)],
}
DEFINITIONS = [
    "Corresponding angles sit in the same corner at each crossing.\nWith parallel lines they are equal.",
    "Alternate interior angles lie between the lines, on opposite\nsides of the transversal. They are equal.",
    "Alternate exterior angles lie outside the lines, on opposite\nsides of the transversal. They are equal.",
    "Consecutive interior angles lie between the lines, on the same\nside of the transversal. They add up to 180\u00b0.",
]
PAIR_PROMPTS = ["Tap the %s angle\nof the big angle" % k for k in KIND_NAMES]


def partner(number, kind):
    for a, b in PARTNERS[kind]:
        if number == a:
            return b
        if number == b:
            return a
    return 0


def crossing(upper):
    y = UPPER_Y if upper else LOWER_Y
    x = (y - (UPPER_Y + LOWER_Y) / 2) / math.tan(math.radians(SLOPE))
    return round(x, 3), y


def spans():
    """Each angle's number, crossing and the directions (degrees) of its two arms."""
    out = []
    for upper, first in ((True, 1), (False, 5)):
        for i, (a0, a1) in enumerate(((SLOPE, 180), (0, SLOPE), (180, 180 + SLOPE), (180 + SLOPE, 360))):
            out.append((first + i, crossing(upper), a0, a1))
    return out


def sector(a0, a1, radius=RADIUS, steps=12):
    """A flat fan from a0 to a1 degrees, wound clockwise as the camera sees it."""
    pts = [[0, 0, 0]] + [[round(radius * math.cos(math.radians(a0 + (a1 - a0) * k / steps)), 4),
                          round(radius * math.sin(math.radians(a0 + (a1 - a0) * k / steps)), 4), 0]
                         for k in range(steps + 1)]
    tris = []
    for k in range(1, steps + 1):
        tris += [0, k + 1, k]
    return pts, tris


def figure(s, extra):
    """The lines and the eight angles; `extra(number)` gives each angle's own components. Returns the
    angles' object ids by number."""
    for name, y in (("LineL", UPPER_Y), ("LineM", LOWER_Y)):
        s.add(name, transform=pose((0, y, -0.1), scale=(17, 0.1, 0.05)), components=mesh("Cube", INK, shader="Unlit"))
    s.add("Transversal", transform=pose((0, (UPPER_Y + LOWER_Y) / 2, -0.1), (0, 0, SLOPE), (8.0, 0.1, 0.05)),
          components=mesh("Cube", INK, shader="Unlit"))
    for name, value, at in (("NameL", "l", (-8.2, UPPER_Y + 0.4)), ("NameM", "m", (-8.2, LOWER_Y + 0.4)),
                            ("NameT", "t", (2.6, 3.2))):
        s.add(name, transform=pose((at[0], at[1], -0.3)), components=[label3d(value, 0.5, MUTED)])
    angles = {}
    for number, (x, y), a0, a1 in spans():
        pts, tris = sector(a0, a1)
        acute = (a1 - a0) < 90
        o = s.add("Angle%d" % number, transform=pose((x, y, 0), scale=(1 / 3, 1 / 3, 1 / 3), digits=4), components=[
            {"type": "MeshFilter", "fields": {"mesh": {"name": "Sector%d" % number, "vertices": pts, "triangles": tris}}},
            {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": TEAL if acute else AMBER}}},
            {"type": "MeshCollider", "fields": {"vertices": pts, "triangles": tris}}])
        mid = math.radians((a0 + a1) / 2)
        s.add("Angle%dNumber" % number, parent=o, transform=pose((2.0 * math.cos(mid), 2.0 * math.sin(mid), -0.6), digits=3),
              components=[label3d(str(number), 1.8, INK)])
        angles[number] = o
    for number, o in angles.items():
        s.objects[o - 1]["components"] += extra(number, o, angles)
    return angles


def pairs_game():
    s = Scene(PAIRS, SCENES)
    ortho_camera(s, 0, 6, 9.0)
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    angles = figure(s, lambda number, o, _: [{"type": "Class7.AngleID", "fields": dict(
        {"ScaleFactor": 2, "thisTransform": ref(o), "SelfID": number},
        **{k + "ID": partner(number, k) for k in KINDS})}])
    prompts = [s.add("PairText%d" % i, transform=pose((0, 4.05, -0.3)), components=[label3d(p, 0.5, INK)], active=False)
               for i, p in enumerate(PAIR_PROMPTS)]
    health = s.add("TextHealth", transform=pose((-8.6, 3.4, -0.3)),
                   components=[label3d(LIFE * 3 + " :H", 0.6, CRIMSON, anchor="MiddleLeft", alignment="Left")])
    score = s.add("TextScore", transform=pose((8.6, 3.4, -0.3)),
                  components=[label3d("0 :S", 0.6, INK, anchor="MiddleRight", alignment="Right")])

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, 7, "Angle pairs", ("Learn", LEARN))
    manager = s.add("ChoiceManager")
    # The panel fills the screen without taking taps: the tap that costs the last life must not land
    # on its button, which stands in a corner clear of the figure.
    lost = s.add("LostPanel", c, stretch(), [image("#00000000", raycast=False)], active=False)
    band = s.add("LostBand", lost, {"anchor": [0.5, 0.5], "size": [460, 110]}, [image(CRIMSON, raycast=False)])
    s.add("Text", band, stretch(10, 10, 10, 10), [text("You Lost: no lives left", 34, WHITE)])
    button(s, "ReplayButton", lost, {"anchor": [1, 0], "pivot": [1, 0], "position": [-20, 60], "size": [200, 56]},
           "Play again", [call(manager, "ResetGame", component="Class7.ChoiceManager")], colour=INK, size=24)
    note(s, c, "Help", "One angle is big. Tap its partner of the kind asked; a point for each right tap.",
         y=8, height=40, size=20)
    s.objects[manager - 1]["components"] = [{"type": "Class7.ChoiceManager", "fields": {
        "textArray": [ref(p, "TextMesh") for p in prompts],
        "angleArray": [ref(angles[n], "Class7.AngleID") for n in sorted(angles)],
        "LostPanel": ref(lost), "LostPanelDuration": 2.0, "TextHealth": ref(health, "TextMesh"),
        "TextScore": ref(score, "TextMesh"), "initHealth": 3}}]
    s.write(PAIRS + ".json")


def pairs_learn():
    s = Scene(LEARN, SCENES)
    ortho_camera(s, 0, 6, 9.4)
    s.add("AngleDecider", components=[{"type": "Class7.AngleDecider"}])

    def zoom(number, o, angles):
        fields = {"ZoomValue": 2, "thisTransform": ref(o)}
        for k in KINDS:
            if partner(number, k):
                fields[k] = ref(angles[partner(number, k)])
        return [{"type": "Class7.AngleSelected", "fields": fields}]

    figure(s, zoom)
    for i, (kind, name) in enumerate(zip(KINDS, KIND_NAMES)):
        x = -6.9 + 4.6 * i
        info = s.add(kind + "Info", transform=pose((0, 4.1, -0.3)), components=[label3d(DEFINITIONS[i], 0.42, INK)])
        b = s.add(kind + "Button", transform=pose((x, -4.75, 0), scale=(4.3, 1.0, 0.2)),
                  components=mesh("Cube", BLUE, shader="Unlit", collider=box_collider()) + [
                      {"type": "Class7.AngleType", "fields": {"AngleID": i}},
                      {"type": "Class7.LearnAngles", "fields": {"Panel": ref(info)}}])
        s.add(kind + "Label", parent=b, transform=pose((0, 0, -0.8), scale=(1 / 4.3, 1 / 1.0, 1)),
              components=[label3d(name.replace(" ", "\n", 1) if " " in name else name, 0.46, WHITE)])
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, 7, "Angle pairs: learn", ("Angles", VALUES))
    note(s, c, "Help", "Choose a kind below, then rest on an angle: it and its partner grow.", y=8, height=40, size=20)
    s.write(LEARN + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game()
    pairs_game()
    pairs_learn()
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "lines_and_angles_7",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (VALUES, PAIRS, LEARN)]})


if __name__ == "__main__":
    main()
