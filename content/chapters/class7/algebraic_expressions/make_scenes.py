#!/usr/bin/env python3
"""Writes the grade 7 chapter "Algebraic Expressions": a menu, the learn scene of three prepared
expressions and the sorting game, where a built expression is dragged onto the holder of its
number of terms.

Run from anywhere: python3 content/chapters/class7/algebraic_expressions/make_scenes.py
manifest.json opens the menu first. The glyphs are flat strokes in the x-y plane, one unit apart,
drawn from both sides: digits as seven segments, the variables and signs as bars. The game's box
stands at the world origin, where the glyphs are laid out; its holders stand 8 units apart and 4.5
below it, so a drop (the box comes forward to z -2) is within reach of one holder at most and the
box at rest of none. The row of holders is 21.4 units across, inside the 23 the portrait pull-back
keeps in view.
"""

import functools
import math
import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import number_chapters  # noqa: E402
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE, CRIMSON, GREEN, INK, MUTED, TEAL, VIOLET, WHITE, Scene, box_collider,  # noqa: E402
                       call, camera, canvas, digit_mesh, image, label3d, perspective_fit, pose, ref, stretch,
                       text, unlit)

SCENES = os.path.join(HERE, "scenes")
MENU = "AlgebraicExpressions"
LEARN_SCENE = MENU + "Learn"
GAME_SCENE = MENU + "Game"
CHAPTER = "Algebraic Expressions"
GAME_ID = "70422"
NAV = "Class7.loadscene"
GLYPH = "Class7.GameChar"
BOX = "Class7.SelectBox"
BUILDER = "Class7.AlgebricExpression"
HOLDER = "Class7.Holder"
LEARN = "Class7.ColorChanger"

PLATE = "#E8EDF7"
HIGHLIGHT = AMBER

navigation = functools.partial(number_chapters.navigation, nav=NAV)
header = functools.partial(number_chapters.header, nav_type=NAV)


def flat_camera(s, width):
    position = (0, 0, -12)
    camera(s, position, fov=60, fit=perspective_fit(6, position, width, 60), sun=(30, 20, 0))


# ---- glyphs ----

T = 0.13  # stroke thickness, as the digits'


def quads(rects):
    """A flat mesh of quads, each given by its four corners, drawn from both sides."""
    verts, tris = [], []
    for corners in rects:
        base = len(verts)
        verts += [[round(x, 4), round(y, 4), 0] for x, y in corners]
        tris += [base, base + 2, base + 1, base, base + 3, base + 2]
        tris += [base, base + 1, base + 2, base, base + 2, base + 3]
    return {"vertices": verts, "triangles": tris}


def bar(x0, y0, x1, y1, t=T):
    """A stroke of thickness t from (x0, y0) to (x1, y1)."""
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = -(y1 - y0) / length * t / 2, (x1 - x0) / length * t / 2
    return [(x0 - nx, y0 - ny), (x1 - nx, y1 - ny), (x1 + nx, y1 + ny), (x0 + nx, y0 + ny)]


def square(x, y, r):
    return [(x - r, y - r), (x + r, y - r), (x + r, y + r), (x - r, y + r)]


# Lower-case letters sit on the digits' baseline, 0.7 high.
STROKES = {
    "x": [bar(-0.27, -0.5, 0.27, 0.2), bar(-0.27, 0.2, 0.27, -0.5)],
    "y": [bar(-0.27, 0.2, 0.02, -0.22), bar(0.27, 0.2, -0.2, -0.62)],
    "z": [bar(-0.27, 0.2 - T / 2, 0.27, 0.2 - T / 2), bar(0.22, 0.2 - T, -0.22, -0.5 + T),
          bar(-0.27, -0.5 + T / 2, 0.27, -0.5 + T / 2)],
    "+": [bar(-0.3, 0, 0.3, 0), bar(0, -0.3, 0, 0.3)],
    "-": [bar(-0.3, 0, 0.3, 0)],
    "*": [bar(-0.22, -0.22, 0.22, 0.22), bar(-0.22, 0.22, 0.22, -0.22)],
    "/": [bar(-0.3, 0, 0.3, 0), square(0, 0.24, 0.08), square(0, -0.24, 0.08)],
}
VARIABLES = ["x", "y", "z"]
# Index 0, 1 begin a new term; 2, 3 join a further factor to the same term.
OPERATORS = [("Plus", "+"), ("Minus", "-"), ("Times", "*"), ("Divide", "/")]
COLOURS = {"digit": INK, "variable": VIOLET, "operator": CRIMSON}


def glyph_mesh(char):
    if char.isdigit():
        return digit_mesh(int(char), 0.56, 1.0, T, centre_one=True, name="Digit" + char)
    return dict({"name": "Glyph_" + {"*": "times", "/": "divide", "+": "plus", "-": "minus"}.get(char, char)},
                **quads(STROKES[char]))


def glyph(s, name, parent, char, role, position=(0, 0, 0)):
    """One glyph: its mesh in its own material and the GameChar that lights it."""
    return s.add(name, parent, transform=pose(position), components=[
        {"type": "MeshFilter", "fields": {"mesh": glyph_mesh(char)}},
        {"type": "MeshRenderer", "fields": {"material": unlit("Glyph" + role.title(), COLOURS[role])}},
        {"type": GLYPH, "fields": {"_Char": char}}])


def role_of(char):
    return "digit" if char.isdigit() else "variable" if char in VARIABLES else "operator"


def plate(width, height, z=0.2):
    """A flat board behind a row of glyphs."""
    w, h = width / 2, height / 2
    return {"name": "Plate", "vertices": [[-w, -h, z], [w, -h, z], [w, h, z], [-w, h, z]],
            "triangles": [0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3]}


# ---- menu ----

def menu():
    number_chapters.menu_scene(MENU, SCENES, lambda s: flat_camera(s, 14.6), NAV, CHAPTER,
                               "Monomials, binomials and trinomials: see how terms are counted, then sort "
                               "expressions by their number of terms.",
                               [("LearnButton", "Learn: counting terms", LEARN_SCENE),
                                ("PlayButton", "Play: sort the expressions", GAME_SCENE)])


# ---- learn ----

# Each prepared expression: its name, its glyphs, the button's caption and the explanation shown.
PREPARED = [
    ("Expression1", "5x", "Monomial",
     "5x is a monomial: it has one term.\nA term is a number, a variable or their product, like 5x."),
    ("Expression2", "3x+2y", "Binomial",
     "3x + 2y is a binomial: it has two terms, 3x and 2y.\nA + or - sign starts a new term."),
    ("Expression3", "4xy-7y+2", "Trinomial",
     "4xy - 7y + 2 is a trinomial: it has three terms,\n4xy, 7y and 2."),
]


def chosen_controller():
    """Rest at full size; chosen ("selected" false once the button is pressed) it grows a little."""
    def state(name, scale):
        return {"name": name, "duration": 0.3,
                "curves": [{"path": "", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]},
                                                                    {"time": 0.3, "value": [scale] * 3}]}
                           if scale != 1 else
                           {"path": "", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]}
    return {"name": "Chosen", "defaultState": "Rest", "parameters": [{"name": "selected", "type": "Bool"}],
            "states": [state("Rest", 1), state("Chosen", 1.15)],
            "transitions": [
                {"from": "Rest", "to": "Chosen", "conditions": [{"parameter": "selected", "mode": "IfNot"}]},
                {"from": "Chosen", "to": "Rest", "conditions": [{"parameter": "selected", "mode": "If"}]}]}


def learn():
    s = Scene(LEARN_SCENE, SCENES, keep_empty_components=True)
    flat_camera(s, 12)
    nav = navigation(s)
    animators = []
    for i, (name, chars, _, _) in enumerate(PREPARED):
        y = 3.4 - 2.2 * i
        # The animator waits for its first button: enabled, it would grow its expression at once.
        o = s.add(name, transform=pose((0, y, 0)),
                  components=[{"type": "Animator", "enabled": False, "fields": {"controller": chosen_controller()}}])
        start = -(len(chars) // 2)
        for j, ch in enumerate(chars):
            glyph(s, "Glyph%d" % (j + 1), o, ch, role_of(ch), (start + j, 0, 0))
        animators.append(o)
    learner = s.add("LearnManager")
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Counting terms", MENU)
    s.add("Ask", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -80], "size": [640, 40]},
          [text("Press a button to light its expression", 24, MUTED)])
    texts = []
    for name, chars, caption, explanation in PREPARED:
        t = s.add(name + "Text", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 110],
                                      "size": [660, 120]}, [image(INK)], active=False)
        s.add("Text", t, stretch(16, 8, 16, 8), [text(explanation, 24, WHITE)])
        texts.append(t)
    for i, (_, _, caption, _) in enumerate(PREPARED):
        scene_kit.button(s, caption + "Button", c, {"anchor": [0.5, 0], "pivot": [0.5, 0],
                                                     "position": [-220 + 220 * i, 24], "size": [200, 64]},
                         caption, [call(learner, "BtnClick", i, component=LEARN)], colour=[AMBER, TEAL, VIOLET][i],
                         size=26, inset=0)
    s.components(learner).append({"type": LEARN, "fields": {
        "HighColor": HIGHLIGHT, "ExpressionList": [ref(o, "Animator") for o in animators],
        "ExpressionTextList": [ref(t) for t in texts]}})
    s.write(LEARN_SCENE + ".json")


# ---- game ----

HOLDERS = [(1, "Monomial", -8), (2, "Binomial", 0), (3, "Trinomial", 8)]
HOLDER_Y = -4.5
TRAY = (5.4, 2.2)


def game():
    s = Scene(GAME_SCENE, SCENES, keep_empty_components=True)
    flat_camera(s, 23)
    nav = navigation(s)
    s.add("Analytics", components=[{"type": "Class7.Analytics", "fields": {"gameId": GAME_ID,
                                                                           "chapterName": CHAPTER}}])
    # The glyph templates, copied into the box; never shown themselves.
    templates = s.add("GlyphTemplates", active=False)
    chars = [glyph(s, "Char_" + v, templates, v, "variable") for v in VARIABLES]
    nums = [glyph(s, "Num%d" % d, templates, str(d), "digit") for d in range(10)]
    ops = [glyph(s, "Op" + name, templates, ch, "operator") for name, ch in OPERATORS]

    holders = []
    for hid, name, x in HOLDERS:
        h = s.add(name + "Holder", transform=pose((x, HOLDER_Y, 0)))
        s.add("Tray", h, transform=pose((0, 0, 0.3), scale=(TRAY[0], TRAY[1], 0.2)),
              components=scene_kit.mesh("Cube", [AMBER, TEAL, VIOLET][hid - 1]))
        s.add("Inside", h, transform=pose((0, 0, 0.15), scale=(TRAY[0] - 0.3, TRAY[1] - 0.3, 0.1)),
              components=scene_kit.mesh("Cube", WHITE))
        label = s.add(name + "Label", h, transform=pose((0, 0, 0)),
                      components=[label3d(name, 0.16, INK, fontSize=64, fontStyle="Bold")])
        s.components(h).append({"type": HOLDER, "fields": {"ID": hid, "initColor": INK,
                                                           "highLightColor": GREEN,
                                                           "thisText": ref(label, "TextMesh")}})
        holders.append(h)

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Sort by number of terms", MENU)
    s.add("Ask", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -78], "size": [680, 36]},
          [text("Drag the expression onto its number of terms", 24, MUTED)])
    shown = {}
    for side, name, caption, value, colour in ((0, "Score", "Score", "0", INK), (1, "Health", "Lives", "3", CRIMSON)):
        x = 30 if side == 0 else -30
        s.add(name + "Label", c, {"anchor": [side, 1], "pivot": [side, 1], "position": [x, -126], "size": [100, 44]},
              [text(caption, 28, colour, "MiddleLeft" if side == 0 else "MiddleRight")])
        shown[name] = s.add(name + "Text", c, {"anchor": [side, 1], "pivot": [side, 1],
                                 "position": [x + (110 if side == 0 else -110), -126], "size": [70, 44]},
              [text(value, 32, colour, "MiddleLeft" if side == 0 else "MiddleRight")])
    # Above the box and below the help line, so the box can still be dragged past a win.
    panel = s.add("WarningPanel", c, {"anchor": [0.5, 0.5], "position": [0, 140], "size": [460, 160]},
                  [image(WHITE)], active=False)
    s.add("Edge", panel, stretch(-4, -4, -4, -4), [image(INK, raycast=False)])
    s.add("Face", panel, stretch(), [image(WHITE, raycast=False)])
    s.add("WarningText", panel, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -12], "size": [420, 64]},
          [text("", 44, INK)])
    box = s.add("ExpressionBox", transform=pose((0, 0, 0)))
    scene_kit.button(s, "ReplayButton", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-105, 18],
                                                "size": [190, 60]},
                     "Play again", [call(box, "LoadCurruntScene", component=BOX)], colour=GREEN, size=26, inset=0)
    scene_kit.button(s, "EndMenuButton", panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [105, 18],
                                                 "size": [190, 60]},
                     "Menu", [call(nav, "loadlevels", MENU, component=NAV)], colour=BLUE, size=26, inset=0)
    # The box is the expression object: its glyphs are its only children, its board its own mesh.
    s.components(box).extend([
        {"type": "MeshFilter", "fields": {"mesh": plate(9.8, 1.7)}},
        {"type": "MeshRenderer", "fields": {"material": unlit("Board", PLATE)}},
        box_collider((9.8, 1.7, 0.6)),
        {"type": BUILDER, "fields": {"_ExpressionLength": 9,
                                     "_CharText": [ref(o, GLYPH) for o in chars],
                                     "_NumText": [ref(o, GLYPH) for o in nums],
                                     "_OpText": [ref(o, GLYPH) for o in ops]}},
        {"type": BOX, "fields": {"HolderList": [ref(h, HOLDER) for h in holders], "TimeForSpawn": 10,
                                 "ScoreTxt": ref(shown["Score"], "Text"),
                                 "HealthTxt": ref(shown["Health"], "Text"),
                                 "_Health": 3, "warningPanel": ref(panel)}}])
    s.write(GAME_SCENE + ".json")


def manifest():
    names = [MENU, LEARN_SCENE, GAME_SCENE]
    scene_kit.write_manifest(HERE, "algebraic_expressions", names)


def main():
    scene_kit.fresh_folder(SCENES)
    menu()
    learn()
    game()
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
