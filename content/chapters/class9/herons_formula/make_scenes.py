#!/usr/bin/env python3
"""Writes grade 9 "Heron's Formula": three triangles with their side and area labels, answer boxes
and draggable answer numbers, drawn by the game's glyph builder from 3D text glyphs.

Run from anywhere: python3 content/chapters/class9/herons_formula/make_scenes.py
The triangles stand at x = -9, 0 and 9 (corners within 3 of their centre, their labels within 4.4),
the numbers lie below them, all inside |x| <= 13.5 and -3.3 <= y <= 5.8 of an orthographic view of
size 7.7 centred on y = 1.3, clear of the bars above and below; portrait screens widen it to show
the same width.
"""

import functools
import os
import string
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE as ACCENT, GREEN, INK, ORANGE as RED, Scene, call, camera, camera_fit,  # noqa: E402
                       canvas, fill, header_bar, image, pose, ref, text)

SCENES = os.path.join(HERE, "scenes")
NAME = "HeronsFormula"


# Glyph height in the units of a label row (scaled 0.03 and 0.025 by the game): a digit's ink is
# about 13 wide in its cell of 16. Letters are smaller so that an m fits its cell too; a power, in its
# half cell, still reads 15 px or more on a portrait screen.
GLYPH = 24
LETTER = 18
POWER = 19
# Glyphs stand this far in front of their row (in row units), so labels show over the prisms.
FRONT = -10
# Digits, letters and the point stand on one baseline, the digits centred on the row.
BASE = -9.5


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT)


def glyph(value, size=GLYPH, colour=INK, anchor="LowerCenter"):
    """One glyph template; a lower anchor stands its ink on the template's height."""
    return [{"type": "TextMesh", "fields": {"text": value, "characterSize": size, "color": colour,
                                            "anchor": anchor, "alignment": "Center"}}]


def main():
    os.makedirs(SCENES, exist_ok=True)
    s = Scene(NAME, SCENES, keep_empty_components=True)
    camera(s, (0, 1.3, -10), orthographic=True, size=7.7, fit=camera_fit(6, 0, ortho_dist=16.8))
    s.add("Analytics", components=[{"type": "Class9.Analytics",
                                    "fields": {"gameId": "90457", "chapterName": "Heron's Formula"}}])
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])

    # Glyph templates, kept hidden: the builder copies them into rows. A full-width glyph stands on
    # its advance, a half-width one (point, degree sign, raised digit) in the middle of the half
    # cell after it, so the point of 412.31 sits apart between the 2 and the 3.
    glyphs = s.add("GlyphTemplates", active=False)
    letters = [s.add("Glyph" + c, parent=glyphs, transform=pose((0, BASE, FRONT)),
                     components=glyph(c.lower(), LETTER)) for c in string.ascii_uppercase]
    digits = [s.add("Digit%d" % d, parent=glyphs, transform=pose((0, BASE, FRONT)), components=glyph(str(d)))
              for d in range(10)]
    # Raised digits: a little right of their half cell's middle, clear of the letter before them,
    # their tops level with the digits'.
    powers = [s.add("Power%d" % d, parent=glyphs, transform=pose((6, -1, FRONT)), components=glyph(str(d), POWER))
              for d in range(10)]
    signs = {}
    for field, char in (("Divition", "/"), ("Multiplication", "*"), ("Subtraction", "-"), ("Addition", "+"),
                        ("Equal", "="), ("DegreeSign", "\u00b0"), ("DecimalPoint", "."), ("OpeningBracket", "("),
                        ("ClosingBracket", ")")):
        if field == "DecimalPoint":
            at, anchor = (4, BASE, FRONT), "LowerCenter"
        elif field == "DegreeSign":
            at, anchor = (4, 6, FRONT), "MiddleCenter"
        else:
            at, anchor = (0, 0, FRONT), "MiddleCenter"
        signs[field] = ref(s.add("Sign" + field, parent=glyphs, transform=pose(at), components=glyph(char, anchor=anchor)))
    fields = {"Characters": [ref(o) for o in letters], "Numbers": [ref(o) for o in digits],
              "Powers": [ref(o) for o in powers]}
    fields.update(signs)
    s.add("Text3D", components=[{"type": "Class9.HeronsFormula.Text3D", "fields": fields}])

    # The triangle template and its answer box (pivot where the hidden label's row starts).
    templates = s.add("Templates", active=False)
    box = s.add("AnswerBox", parent=templates)
    s.add("BoxFace", parent=box, transform=pose((0.72, 0, -0.2), scale=(1.15, 0.75, 0.05)),
          components=[{"type": "MeshFilter", "fields": {"mesh": "Cube"}},
                      {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": AMBER}}}])
    tri = s.add("Triangle", parent=templates, components=[
        {"type": "Class9.HeronsFormula.HeronsTriangleGenerator", "fields": {"inputHolder": ref(box)}}])

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    bar = header_bar(s, c, "Find the missing sides", height=70, size=26, title_rect=fill(340))
    button(s, "HomeButton", bar,
           {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0],
            "size": [140, 50]}, "Subjects",
           [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])
    health = s.add("HealthText", parent=c, rect={"anchor": [0, 1], "pivot": [0, 1], "position": [16, -80],
                                                "size": [240, 50]}, components=[text("", 30, RED, "MiddleLeft")])
    s.add("ScoreLabel", parent=c, rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-76, -80], "size": [120, 50]},
          components=[text("Score", 26, "#5B6478", "MiddleRight")])
    score = s.add("ScoreText", parent=c, rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -80],
                                              "size": [60, 50]}, components=[text("0", 30, INK, "MiddleRight")])
    s.add("Hint", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 84],
                                  "size": [-40, 40]},
          components=[text("Drag each missing length onto its yellow box, then Check.", 22, INK)])
    manager = s.add("HeronsManager", components=[])
    hc = "Class9.HeronsFormula.HeronsManager"
    button(s, "CheckButton", c,
           {"anchor": [0.5, 0], "pivot": [1, 0], "position": [-10, 16],
            "size": [200, 60]}, "Check",
           [call(manager, "CheckAnswer", component=hc)], colour=GREEN, size=26)
    button(s, "RestartButton", c,
           {"anchor": [0.5, 0], "pivot": [0, 0], "position": [10, 16],
            "size": [200, 60]}, "Restart",
           [call(manager, "ResetGame", component=hc)], colour=INK, size=26)

    def end_panel(name, caption, colour, retry):
        p = s.add(name, parent=c, rect={"anchor": [0.5, 0.5], "size": [460, 240]},
                  components=[image(colour)], active=False)
        s.add("Text", parent=p, rect={"anchorMin": [0, 0.35], "anchorMax": [1, 1], "size": [-20, -10]},
              components=[text(caption, 36, "#FFFFFF")])
        if retry:
            button(s, "RetryButton", p,
                   {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
                    "size": [220, 56]},
                   "Try again", [call(manager, "ResetGame", component=hc)], colour=INK)
        return p

    won = end_panel("WinPanel", "You Won!", GREEN, False)
    lost = end_panel("LostPanel", "You Lost!", RED, True)
    s.components(manager).append({"type": hc, "fields": {
        "RestartTime": 3, "initealhealth": 3, "HealthText": ref(health, "Text"), "ScoreText": ref(score, "Text"),
        "WinPanel": ref(won), "LostPanel": ref(lost), "triangleMaxSize": 3, "triangleMinSize": 1,
        "DistanceBetweenTriangles": 9, "triTemplate": ref(tri),
        "colorList": ["#9DB8F2", "#A8E0C4", "#F6C9A8"], "optionsCount": 6}})
    s.write(NAME + ".json")


if __name__ == "__main__":
    main()
