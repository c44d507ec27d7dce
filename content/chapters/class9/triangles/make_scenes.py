#!/usr/bin/env python3
"""Writes grade 9 "Triangles": the pen game inside the grade's triangle frame ("Triangles"), the free
pen ("TrianglesPractice") and the manifest.

Run from anywhere: python3 content/chapters/class9/triangles/make_scenes.py
The game is seen from straight above (screen right is +x, screen up is +z), so the pen's x-z plane
faces the student. The shown triangle lies in its board's x-y plane, the board turned flat beside the
drawing paper; its labels stand in a layer just above the prism so they are never hidden by it.
Corners lie within 3 of the board's centre and the redrawn triangle starts at the paper's start dot
and reaches at most 2.4 left of it, 7 right and 6.5 up; both fit a view of half height 6 centred
between them, and portrait screens widen it to keep the same width.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from angle_scene import header  # noqa: E402
from scene_kit import (AMBER, BLUE, CRIMSON, GREEN, INK, MUTED, ORANGE, WHITE, Scene, button,  # noqa: E402
                       call, camera, camera_fit, canvas, image, label3d, mesh, pose, ref, stretch, text, write_json)

SCENES = os.path.join(HERE, "scenes")
GAME = "Triangles"
PRACTICE = GAME + "Practice"
GAME_ID = "90402"
FRAME = "Class9.triangle.UIManager"
PEN = "Class9.triangle.Rotatteanddraw"
FREE = "Class9.Triangles"

# World layout of the game (x, z); y = 0 is the drawing plane.
BOARD = (-5.4, 0.4)
START = (1.6, -2.6)
VIEW = (0.2, -0.3)
VIEW_SIZE = 6.3
HALF_WIDTH = 9.6
FACE = "#BFD4FA"
LINE = "#1F3C88"
LABEL = 0.6
FLAT = (90, 0, 0)


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"anchor": list(anchor), "pivot": list(pivot), "position": [x, y], "size": [w, h]}


def ui_slider(s, parent, name, rect, low, high, whole, caption, calls=(), active=True, readout=True):
    """A slider whose caption and read-out (if any) are its own children, so they hide with it. Returns
    the slider's object and the read-out's."""
    sl = s.add(name, parent, rect, [image("#DDE3EE")], active=active)
    s.add(name + "Caption", sl, {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [1, 0.5], "position": [-12, 0],
                                 "size": [100, 0]}, [text(caption, 24, INK, "MiddleRight")])
    area = s.add("Fill Area", sl, stretch(6, 6, 6, 6))
    fill_obj = s.add("Fill", area, stretch(), [image(BLUE, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(12, 0, 12, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [30, 18]},
                   [image(INK, raycast=False)])
    value = None
    if readout:
        value = s.add(name + "Value", sl, {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                                           "position": [12, 0], "size": [90, 0]}, [text("0", 30, INK, "MiddleLeft")])
    fields = {"minValue": low, "maxValue": high, "value": low, "wholeNumbers": whole, "fillRect": ref(fill_obj),
              "handleRect": ref(handle)}
    if calls:
        fields["onValueChanged"] = list(calls)
    s.components(sl).append({"type": "Slider", "fields": fields})
    return sl, value


def panel(s, parent, name, rect, colour, active=True):
    return s.add(name, parent, rect, [image(colour)], active=active)


def board(s):
    """The shown triangle, drawn by its MeshGenrator, and its labels a layer above it."""
    bx, bz = BOARD
    root = s.add("Board", transform=pose((bx, 0, bz), FLAT))
    tri = s.add("Triangle", root, components=[
        {"type": "MeshFilter"},
        {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": FACE}}}])
    layer = s.add("Labels", root, transform=pose((0, 0, -0.45)))
    angles = [s.add("AngleText%d" % k, layer, components=[label3d("?" if k == 2 else "", LABEL, CRIMSON)])
              for k in range(3)]
    sides = [s.add("SideText%d" % k, layer, components=[label3d("", LABEL, INK)]) for k in range(3)]
    s.components(tri).append({"type": "Class9.triangle.MeshGenrator", "fields": {
        "angleText": [ref(o, "TextMesh") for o in angles], "distanceText": [ref(o, "TextMesh") for o in sides]}})
    s.add("BoardCaption", root, transform=pose((0, 3.65, -0.45)),
          components=[label3d("Redraw this triangle", LABEL, MUTED)])
    return tri


def paper(s):
    """Where the pen draws: a sheet, the start dot and its word."""
    sx, sz = START
    s.add("Paper", transform=pose((sx + 2.4, -0.4, sz + 3.1), FLAT, (11.6, 8.6, 1)),
          components=mesh("Quad", "#FFFFFF", shader="Unlit"))
    s.add("StartDot", transform=pose((sx, -0.2, sz), scale=(0.34, 0.05, 0.34)),
          components=mesh("Cylinder", ORANGE, shader="Unlit"))
    s.add("StartWord", transform=pose((sx - 0.2, 0.2, sz - 0.5), FLAT),
          components=[label3d("start", 0.55, MUTED)])


def pen(s, fields):
    """The pen: its line, and a model whose tip points along its own +x."""
    sx, sz = START
    p = s.add("Pen", transform=pose((sx, 0, sz)), components=[
        {"type": "LineRenderer", "fields": {"positions": [[sx, 0, sz], [sx, 0, sz]], "startWidth": 0.12,
                                            "endWidth": 0.12, "color": LINE, "startColor": LINE, "endColor": LINE}},
        {"type": PEN, "fields": fields}])
    s.add("PenBody", p, transform=pose((-0.55, 0.3, 0), scale=(0.9, 0.12, 0.26)), components=mesh("Cube", AMBER, shader="Unlit"))
    s.add("PenTip", p, transform=pose((-0.05, 0.3, 0), (0, 45, 0), (0.2, 0.12, 0.2)),
          components=mesh("Cube", INK, shader="Unlit"))
    return p


def end_panels(s, c, frame):
    ends = {}
    for name, caption, line, colour, again in (
            ("WinPanel", "Well drawn!", "Your sides and angles match the triangle.", GREEN, "Play again"),
            ("LosePanel", "Not the same triangle", "A side or an angle is off. Look again at the labels.", CRIMSON,
             "Try again")):
        p = panel(s, c, name, at(0, 20, 620, 250), colour, active=False)
        s.add(name + "Title", p, at(0, 70, 580, 60), [text(caption, 36, WHITE)])
        s.add(name + "Line", p, at(0, 10, 580, 56), [text(line, 22, WHITE)])
        button(s, name + "Retry", p, at(0, -70, 220, 60), again, [call(frame, "Retry", component=FRAME)], colour=INK,
               size=24)
        ends[name] = p
    return ends


def game():
    s = Scene(GAME, SCENES)
    vx, vz = VIEW
    widen = max(0.0, HALF_WIDTH * 16.0 / 9.0 - VIEW_SIZE)
    camera(s, (vx, 10, vz), rotation=FLAT, orthographic=True, size=VIEW_SIZE,
           fit=camera_fit(6, 0, ortho_dist=round(widen, 2)), sun=None)
    s.add("Analytics", components=[{"type": "Class9.Analytics", "fields": {"gameId": GAME_ID, "chapterName": GAME}}])
    board(s)
    paper(s)
    frame = s.add("GameFrame")

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, 9, "Triangles: redraw it", ("Practice", PRACTICE))

    # The pen's controls: one slider at a time in the same place, the fix button beside them.
    bar = panel(s, c, "PenPanel", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                   "size": [-20, 148]}, "#FFFFFFE6")
    s.add("PenHint", bar, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -6],
                           "size": [-30, 58]},
          [text("Turn the pen by a corner's angle, Fix; slide it along the side, Fix. Work out the third "
                "angle yourself.", 22, MUTED)])
    # The slider keeps most of a portrait screen's width: fine sides need room.
    slot = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "position": [120, 24], "size": [-(120 + 290), 44]}
    angle, angle_value = ui_slider(s, bar, "AngleSlider", slot, 0, 180, True, "Turn")
    dist, dist_value = ui_slider(s, bar, "DistanceSlider", slot, 0, 9, False, "Side", active=False)
    fix = button(s, "FixButton", bar, at(-16, 16, 160, 64, (1, 0), (1, 0)), "Fix", [], colour=GREEN, size=28)
    pen(s, {"Angle": ref(angle, "Slider"), "Distance": ref(dist, "Slider"),
            "TextSliderAngle": ref(angle_value, "Text"), "TextSliderDistance": ref(dist_value, "Text"),
            "FixButton": ref(fix, "Button")})

    # The frame's panels: pause, the two ends and the story over everything at the start.
    pause = button(s, "PauseButton", c, at(-20, -84, 120, 44, (1, 1), (1, 1)), "Pause", [], colour=INK, size=20)
    # The pause covers the whole screen, so the pen waits with the clock.
    paused = panel(s, c, "PausePanel", stretch(), "#1F2A44CC", active=False)
    pause_card = panel(s, paused, "PauseCard", at(0, 0, 460, 250), INK)
    s.add("PausedTitle", pause_card, at(0, 60, 420, 60), [text("Paused", 34, WHITE)])
    resume = button(s, "ResumeButton", pause_card, at(-105, -60, 180, 60), "Resume", [], colour=GREEN)
    retry = button(s, "PauseRetryButton", pause_card, at(105, -60, 180, 60), "Restart", [], colour=AMBER)
    ends = end_panels(s, c, frame)
    start = panel(s, c, "StartPanel", stretch(), "#1F2A44CC")
    card = panel(s, start, "StoryCard", at(0, 0, 660, 420), WHITE)
    s.add("StoryTitle", card, at(0, 165, 620, 50), [text("Redraw the triangle", 32, INK)])
    box_a = s.add("StoryA", card, at(0, 80, 620, 96), [text("", 24, BLUE)])
    box_b = s.add("StoryB", card, at(0, -25, 620, 96), [text("", 24, INK)])
    go_on = button(s, "ContinueButton", card, at(0, -150, 220, 60), "Start", [], colour=GREEN, size=26)
    s.add("Story", components=[{"type": "Class9.triangle.StorySet", "fields": {
        "Dialogues": ["A triangle is fixed by its sides and its angles. Two angles and all three sides are written "
                      "on it.",
                      "Turn the pen, press Fix; slide it along the side, press Fix. Corner by corner, three times.",
                      "The angles of a triangle add up to 180\u00b0: work out the third one before the last corner."],
        "Box": [ref(box_a, "Text"), ref(box_b, "Text")], "TimeBetweenDialogues": 1.0, "DialogueSpeed": 40}}])
    s.objects[frame - 1]["components"] = [{"type": FRAME, "fields": {
        "StartPanel": ref(start), "LosePanel": ref(ends["LosePanel"]), "WinPanel": ref(ends["WinPanel"]),
        "PausePanel": ref(paused), "ContniueButton": ref(go_on, "Button"), "PauseButton": ref(pause, "Button"),
        "RetryButton": ref(retry, "Button"), "ResumeButton": ref(resume, "Button")}}]
    s.write(GAME + ".json")


def practice():
    s = Scene(PRACTICE, SCENES)
    camera(s, (0, 0.6, -10), orthographic=True, size=5.6, fit=camera_fit(6, 0, ortho_dist=round(5.6 * 16 / 9 - 5.6, 2)),
           sun=None)
    s.add("Sheet", transform=pose((0, 0.6, 1), scale=(14, 8.4, 1)), components=mesh("Quad", "#FFFFFF", shader="Unlit"))
    player = s.add("FreePen", transform=pose((0, -1.8, 0)), components=[
        {"type": "LineRenderer", "fields": {"positions": [[0, -1.8, 0]], "startWidth": 0.12, "endWidth": 0.12,
                                            "color": LINE, "startColor": LINE, "endColor": LINE}}])
    # The pen moves along its own up: its tip points that way.
    s.add("PenBody", player, transform=pose((0, -0.55, -0.3), scale=(0.26, 0.9, 0.12)), components=mesh("Cube", AMBER, shader="Unlit"))
    s.add("PenTip", player, transform=pose((0, -0.05, -0.3), (0, 0, 45), (0.2, 0.2, 0.12)),
          components=mesh("Cube", INK, shader="Unlit"))

    c = s.add("PracticeCanvas", rect={}, components=[canvas()])
    header(s, c, 9, "Triangles: free pen", ("Game", GAME))
    free = s.add("PracticePen")
    bar = panel(s, c, "PenPanel", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                   "size": [-20, 148]}, "#FFFFFFE6")
    s.add("PenHint", bar, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -6],
                           "size": [-30, 58]},
          [text("Turn the pen and let go; then drag the draw slider to move it. Try a triangle whose angles add up to "
                "180\u00b0.", 22, MUTED)])
    slot = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "position": [120, 24], "size": [-(120 + 40), 44]}
    rotate, _ = ui_slider(s, bar, "RotateSlider", slot, 0, 360, True, "Turn",
                          [call(free, "OnClickRotation", component=FREE)], readout=False)
    draw, _ = ui_slider(s, bar, "DrawSlider", slot, 0, 10, True, "Draw",
                        [call(free, "OnClickDraw", component=FREE)], active=False, readout=False)
    for sl, op in ((rotate, "OnRotationUp"), (draw, "OnDrawUp")):
        s.components(sl).append({"type": "EventTrigger", "fields": {"triggers": [
            {"eventID": "PointerUp", "callback": [call(free, op, component=FREE)]}]}})
    s.objects[free - 1]["components"] = [{"type": FREE, "fields": {
        "rotateSlider": ref(rotate, "Slider"), "drawSlider": ref(draw, "Slider"), "player": ref(player)}}]
    s.write(PRACTICE + ".json")


def main():
    os.makedirs(SCENES, exist_ok=True)
    game()
    practice()
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "triangles", "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (GAME, PRACTICE)]})


if __name__ == "__main__":
    main()
