#!/usr/bin/env python3
"""Writes the grade 8 chapter "Sound": the wave quiz, where two sliders set a sine wave's amplitude and
frequency and the drawn wave is judged against the asked amplitude and wavelength.

Run from anywhere: python3 content/chapters/class8/sound_8/make_sound8.py
"""

import os
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (CRIMSON, INK, LEAF, MUTED, PAPER, ROYAL, TEAL, Scene, button, call,  # noqa: E402
                       camera, camera_fit, canvas, header_bar, image, label3d, mesh, pose, ref, stretch, text,
                       write_json)

SCENES = os.path.join(HERE, "scenes")
FIRST = "Sound8"
GAME_ID = "80105"
CHAPTER = "Sound"

# The graph: the wave starts at ORIGIN and runs along x for a little over 9.29 units; the amplitude axis
# is drawn at half scale (AMP_SCALE world units per unit), so amplitudes up to 5.5 fit the board. The x
# axis carries no numbers: a point's x is its phase times wavelength over frequency, not a distance the
# asked wavelength is measured in.
ORIGIN = (-4.65, 0.3, 0.0)
AMP_SCALE = 0.5
CAMERA = (0.0, -0.05, -15.5)


def slider(s, parent, name, y, low, high, value, colour):
    """A UI slider along the bottom panel, its caption on the left and its value text on the right."""
    row = s.add(name + "Row", parent, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                       "position": [0, y], "size": [0, 56]})
    s.add(name + "Caption", row, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [20, 0], "size": [170, 50]},
          [text(name, 26, INK, "MiddleLeft")])
    sl = s.add(name + "Slider", row, {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [-10, 0],
                                      "size": [-400, 30]}, [image("#DDE3EE")])
    fill_area = s.add("Fill Area", sl, stretch(10, 8, 10, 8))
    fill = s.add("Fill", fill_area, stretch(), [image(colour, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [34, 20]},
                   [image(INK, raycast=False)])
    s.components(sl).append({"type": "Slider", "fields": {
        "minValue": low, "maxValue": high, "value": value, "fillRect": ref(fill), "handleRect": ref(handle)}})
    value_text = s.add(name + "Value", row, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-20, 0],
                                             "size": [170, 50]}, [text("%.1f" % value, 30, INK, "MiddleRight")])
    return sl, value_text


def graph(s):
    ox, oy, oz = ORIGIN
    board = s.add("Graph")
    top = 5.5 * AMP_SCALE
    for k in range(10):
        x = ox + k
        s.add("GridX%d" % k, board, transform=pose((x, oy, 0.2), scale=(0.02, 2 * top, 0.02)),
              components=mesh("Cube", "#C9D3EA"))
    for k in range(-5, 6):
        y = oy + k * AMP_SCALE
        s.add("GridY%d" % (k + 5), board, transform=pose((ox + 4.65, y, 0.2), scale=(9.3, 0.02 if k else 0.05, 0.02)),
              components=mesh("Cube", INK if k == 0 else "#C9D3EA"))
        if k != 0:
            s.add("TickY%d" % (k + 5), board, transform=pose((ox - 0.3, y, 0)),
                  components=[label3d(str(k), 0.36, MUTED, anchor="MiddleRight", alignment="Right")])
    s.add("AmplitudeAxis", board, transform=pose((ox, oy, 0.2), scale=(0.05, 2 * top, 0.02)), components=mesh("Cube", INK))
    s.add("AxisCaption", board, transform=pose((ox + 4.65, oy - top - 0.35, 0)),
          components=[label3d("distance", 0.36, MUTED)])
    s.add("AmplitudeCaption", board, transform=pose((ox - 0.35, oy + top + 0.35, 0)),
          components=[label3d("amplitude", 0.36, MUTED, anchor="MiddleLeft", alignment="Left")])
    # The line's points are (x, 0, amplitude): its object turns local z up and halves it.
    return s.add("WaveLine", transform=pose(ORIGIN, (-90, 0, 0), (1, 1, AMP_SCALE)), components=[
        {"type": "LineRenderer", "fields": {"useWorldSpace": False, "startWidth": 0.08, "endWidth": 0.08,
                                            "startColor": CRIMSON, "endColor": CRIMSON}}])


def end_panel(s, c, name, title, colour, caption, questions):
    # Full screen, so the draw button beneath takes no press.
    p = s.add(name, c, stretch(), [image("#1F2A44B0")], active=False)
    box = s.add(name + "Box", p, {"anchor": [0.5, 0.5], "size": [560, 280]}, [image("#FFFFFFF5")])
    s.add(name + "Title", box, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -30],
                                "size": [-40, 110]}, [text(title, 34, colour)])
    button(s, name + "Button", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 30], "size": [260, 70]},
           caption, [call(questions, "retry", component="Class8.Questions")], colour=LEAF, size=28)
    return p


def game():
    s = Scene(FIRST, SCENES)
    camera(s, CAMERA, fov=50, fit=camera_fit(8, 5.9), background=PAPER)
    s.add("ResultPoster", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    h = header_bar(s, c, "Sound: make a wave", height=70, size=28, title_rect=stretch(170, 0, 170, 0))
    button(s, "HomeButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [150, 52]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=ROYAL, size=24)
    line = graph(s)

    question = s.add("QuestionText", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                         "position": [0, -76], "size": [-40, 80]}, [text("", 28, INK)])
    status = s.add("Status", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -156],
                                 "size": [-40, 40]})
    s.add("ScoreCaption", status, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [0, 0], "size": [140, 40]},
          [text("Right:", 26, LEAF, "MiddleLeft")])
    score = s.add("ScoreText", status, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [100, 0], "size": [80, 40]},
                  [text("0", 26, LEAF, "MiddleLeft")])
    s.add("HealthCaption", status, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-50, 0], "size": [140, 40]},
          [text("Lives:", 26, CRIMSON, "MiddleRight")])
    health = s.add("HealthText", status, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [0, 0], "size": [40, 40]},
                   [text("3", 26, CRIMSON, "MiddleRight")])

    panel = s.add("ControlPanel", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0],
                                      "size": [0, 200]}, [image("#FFFFFFE0", raycast=False)])
    amp, amp_text = slider(s, panel, "Amplitude", 136, 0.5, 5.5, 1.0, TEAL)
    freq, freq_text = slider(s, panel, "Frequency", 76, 0.5, 3.0, 1.0, ROYAL)
    s.add("Hint", panel, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "position": [20, 14],
                          "size": [-280, 50]}, [text("Wavelength = 1 / Frequency", 24, MUTED, "MiddleLeft")])
    wave = s.add("SinWave")
    button(s, "DrawButton", panel, {"anchor": [1, 0], "pivot": [1, 0], "position": [-20, 10], "size": [220, 60]},
           "Draw wave", [call(wave, "Wave", component="Class8.SinWave")], colour=CRIMSON, size=26)
    s.objects[wave - 1]["components"] = [{"type": "Class8.SinWave", "fields": {
        "WaveMaker": ref(line, "LineRenderer"), "AmplitudeSlider": ref(amp, "Slider"),
        "FrequencySlider": ref(freq, "Slider"), "AmplitudeText": ref(amp_text, "Text"),
        "FrequencyText": ref(freq_text, "Text")}}]

    questions = s.add("Questions")
    start = s.add("StartPanel", c, stretch(), [image("#1F2A44B0")])
    box = s.add("StartBox", start, {"anchor": [0.5, 0.5], "size": [640, 380]}, [image("#FFFFFFF5")])
    s.add("StartTitle", box, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -20],
                              "size": [-40, 50]}, [text("Make a wave", 32, ROYAL)])
    s.add("StartText", box, stretch(30, 110, 30, 80), [text(
        "Sound travels as a wave. Set the amplitude (how high the wave goes) and the frequency (how many waves "
        "in one unit) to make the wave asked for, then press Draw wave. The wavelength is 1 / frequency. "
        "Five right waves win; three wrong ones end the game.", 24, INK)])
    button(s, "ContinueButton", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "size": [220, 66]},
           "Start", [call(questions, "Continue", component="Class8.Questions")], colour=LEAF, size=28)
    won = end_panel(s, c, "WonPanel", "Well done!\nFive right waves.", LEAF, "Play again", questions)
    lost = end_panel(s, c, "LosePanel", "Lost Game\nThree waves were wrong.", CRIMSON, "Try again", questions)
    s.objects[questions - 1]["components"] = [{"type": "Class8.Questions", "fields": {
        "StartPanel": ref(start), "WonPanel": ref(won), "LosePanel": ref(lost), "QuestionText": ref(question, "Text"),
        "ScoreText": ref(score, "Text"), "HealthText": ref(health, "Text")}}]
    s.write(FIRST + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "sound_8", "scenes": [{"name": FIRST, "path": "scenes/%s.json" % FIRST}]})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    game()
    manifest()
