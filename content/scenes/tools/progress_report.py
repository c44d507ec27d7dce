#!/usr/bin/env python3
"""Writes the progress report scene "ProgressReport" (grade 9's report and its poster).

Run from anywhere: python3 content/scenes/tools/progress_report.py
The canvas scales from 1280x720 with a 0.5 width/height match, so a portrait 720x1280 window gets
a 720x1280 canvas. The two charts sit in a grid of equal cells: side by side in landscape, one
above the other in portrait.
"""

import functools
import json
import os

from scene_kit import CORAL as LOSS, INK, PAPER, ROYAL as ACCENT, WHITE as CARD, camera, ref, stretch, top_band
import scene_kit

SCENES = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))


# This generator's texts: the kit's, in its own size.
text = functools.partial(scene_kit.text, size=24)


def Scene(name):
    return scene_kit.Scene(name, SCENES)


MUTED = "#5B6683"
WIN = "#22A06B"
GRID = "#E3E8F3"

GRADE = "Class9"
BARS = 10
AXIS_LABELS = 5
# The tallest bar, in canvas units (the report's code scales every bar to it).
FULL_BAR = 250
SLOT = 48
BAR_WIDTH = 30
CELL = [600, 470]


def bottom_left(x, y, w, h, pivot=(0, 0)):
    return {"anchor": [0, 0], "pivot": list(pivot), "position": [x, y], "size": [w, h]}


def image(colour, raycast=False, **more):
    f = {"color": colour, "raycastTarget": raycast}
    f.update(more)
    return {"type": "Image", "fields": f}


def progress_report():
    s = Scene("ProgressReport")
    camera(s, [0, 1, -10], sun=None, clear=False)
    s.add("Poster", components=[{"type": GRADE + ".Analytics", "fields": {"gameId": "", "chapterName": ""}}])
    report = s.add("Report")
    canvas = s.add("Canvas", rect={}, components=[
        {"type": "Canvas", "fields": {"scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
                                      "matchWidthOrHeight": 0.5}}])
    s.add("Background", canvas, stretch(), [image(PAPER)])

    header = s.add("Header", canvas, top_band(96), [image(CARD)])
    title = s.add("Title", header, stretch(170, 0, 170, 0), [text("", size=34, colour=INK)])
    back = s.add("BackButton", header, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [24, 0],
                                        "size": [132, 56]},
                 [image(ACCENT, raycast=True),
                  {"type": "Button", "fields": {"onClick": [
                      {"target": ref(report, GRADE + ".graphmaking"), "op": "backToMainMenu"}]}}])
    s.add("Text", back, stretch(), [text("Back", size=26, colour="#FFFFFF")])

    charts = s.add("Charts", canvas, stretch(20, 20, 20, 116), [
        {"type": "GridLayoutGroup", "fields": {"cellSize": CELL, "spacing": [24, 24],
                                               "childAlignment": "MiddleCenter"}}])

    # Bar chart: one bar per game, the longest game FULL_BAR tall, a value axis on the left.
    bars_card = s.add("TimeChart", charts, {}, [image(CARD)])
    s.add("Caption", bars_card, top_band(48, top=10), [text("Time per game (seconds)", size=26, colour=INK)])
    plot_w = SLOT * BARS
    plot_x = (CELL[0] - plot_w) // 2 + 20
    plot_y = 86
    plot = s.add("Plot", bars_card, bottom_left(plot_x, plot_y, plot_w, FULL_BAR))
    yvals = []
    for k in range(1, AXIS_LABELS + 1):
        h = FULL_BAR * k / AXIS_LABELS
        s.add("Grid%d" % k, plot, bottom_left(0, h, plot_w, 2, pivot=(0, 0.5)), [image(GRID)])
        yvals.append(s.add("YLabel%d" % k, plot, bottom_left(-10, h, 70, 30, pivot=(1, 0.5)),
                           [text("", size=20, colour=MUTED, align="MiddleRight")]))
    s.add("YAxis", plot, bottom_left(0, 0, 2, FULL_BAR + 10), [image(MUTED)])
    s.add("XAxis", plot, bottom_left(0, 0, plot_w, 2), [image(MUTED)])
    bars, values = [], []
    for i in range(BARS):
        x = SLOT * i + SLOT / 2
        bar = s.add("Bar%d" % (i + 1), plot, bottom_left(x, 2, BAR_WIDTH, 0, pivot=(0.5, 0)), [image(ACCENT)])
        bars.append(bar)
        values.append(s.add("Value%d" % (i + 1), bar, bottom_left(0, 0, SLOT, 26, pivot=(0.5, 0)) | {
            "anchor": [0.5, 0]}, [text("", size=18, colour=INK, align="LowerCenter")]))
        s.add("Game%d" % (i + 1), plot, bottom_left(x, -8, SLOT, 26, pivot=(0.5, 1)),
              [text(str(i + 1), size=18, colour=MUTED)])
    s.add("XCaption", bars_card, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                  "position": [20, 14], "size": [-40, 30]}, [text("Game", size=20, colour=MUTED)])

    # Win and loss pie: the loss disc fills the whole circle, the win disc its share on top.
    pie_card = s.add("WinLossChart", charts, {}, [image(CARD)])
    s.add("Caption", pie_card, top_band(48, top=10), [text("Wins and losses", size=26, colour=INK)])
    pie = s.add("Pie", pie_card, {"anchor": [0.5, 0.5], "pivot": [0.5, 0.5], "position": [-110, -10],
                                  "size": [260, 260]})
    filled = {"type": "Filled", "fillMethod": "Radial360", "fillAmount": 0}
    loss_img = s.add("LossDisc", pie, stretch(), [image(LOSS, **filled)])
    win_img = s.add("WinDisc", pie, stretch(), [image(WIN, **filled)])
    legend = s.add("Legend", pie_card, {"anchor": [0.5, 0.5], "pivot": [0, 0.5], "position": [40, -10],
                                        "size": [230, 120]})
    s.add("WinSwatch", legend, {"anchor": [0, 1], "pivot": [0, 1], "position": [0, -14], "size": [28, 28]},
          [image(WIN)])
    total_win = s.add("TotalWin", legend, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                                           "position": [44, -8], "size": [-44, 40]},
                      [text("", size=26, colour=INK, align="MiddleLeft")])
    s.add("LossSwatch", legend, {"anchor": [0, 1], "pivot": [0, 1], "position": [0, -78], "size": [28, 28]},
          [image(LOSS)])
    total_loss = s.add("TotalLoss", legend, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1],
                                             "position": [44, -72], "size": [-44, 40]},
                       [text("", size=26, colour=INK, align="MiddleLeft")])

    s.objects[report - 1]["components"] = [{"type": GRADE + ".graphmaking", "fields": {
        "winImg": ref(win_img, "Image"), "lossImg": ref(loss_img, "Image"),
        "_bar": [ref(b, "Image") for b in bars], "_rect": [ref(v) for v in values],
        "_yval": [ref(y, "Text") for y in yvals],
        "totalWin": ref(total_win, "Text"), "totalLoss": ref(total_loss, "Text"),
        "chapter": ref(title, "Text")}}]
    s.write("progress_report.json")


if __name__ == "__main__":
    progress_report()
