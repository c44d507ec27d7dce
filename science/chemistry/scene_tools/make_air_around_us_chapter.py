#!/usr/bin/env python3
"""Writes grade 6's chapter "Air Around Us" into content/chapters/class6/air_around_us/: one scene, where three
sliders share 100 per cent among nitrogen, oxygen and the other gases, a stacked bar shows the mix, and each
slider has a lock that keeps its share while the others move. Submit wins at 78 % nitrogen and 21 % oxygen.

Run from anywhere: python3 science/chemistry/scene_tools/make_air_around_us_chapter.py

The sliders start away from the answer, and a free slider takes an equal part of what is left: the student
sets one gas, locks it, then sets the next.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))

from make_chemistry_chapters import CHAPTERS, fresh, manifest, panel, poster, rect  # noqa: E402
from scene_kit import (AMBER, BLUE, GREEN, INK, MUTED, ORANGE, PAPER, Scene, WHITE, button, call, camera,  # noqa: E402
                       camera_fit, canvas, fill, header_bar, image, label, ref, stretch, text, write_png)

KEY, SCENE = "air_around_us", "AirAroundUs"
CHAPTER, GAME_ID = "Air Around Us", "60206"
CHAPTER_DIR = os.path.join(CHAPTERS, "class6", KEY)
GAME = "Class6.valuemanipulate"
LOCK, UNLOCK = "media/lock.png", "media/unlock.png"

# Gas, field stems, caption, colour, start value: away from 78 and 21, adding up to 100.
GASES = [("nitrogen", "nitrogen", "Nitrogen", BLUE, 40),
         ("oxygen", "oxygen", "Oxygen", GREEN, 40),
         ("othergases", "other", "Other gases", AMBER, 20)]
LOCK_HOLDERS = {"oxygen": "lockholderoxy", "nitrogen": "lockholdernitro", "othergases": "lockholdother"}
COLUMN_W = 680


def padlock(path, closed):
    """A padlock of 48 x 48 pixels: its body, and the shackle shut into it or lifted out on one side."""
    size, body, steel = 48, (31, 42, 68), (91, 100, 120)
    back = (255, 255, 255)

    def pixel(x, y):
        if 10 <= x < 38 and 22 <= y < 42:
            return (242, 169, 59) if 21 <= x < 27 and 28 <= y < 36 else body
        # The shackle: a ring of radius 8 to 12 around (24, 16), its lower half the two legs.
        cx, cy = 24, 16
        ly = y + (8 if not closed and x > cx else 0)
        d2 = (x - cx) ** 2 + (min(ly, cy) - cy) ** 2 if ly < 24 else None
        if d2 is not None and 64 <= d2 <= 144 and (ly <= cy or abs(x - cx) >= 8):
            return steel
        return back
    write_png(path, size, size, pixel)


def slider(s, parent, name, value, handler, colour):
    """A whole-number slider from 0 to 100 whose changes run `handler` on the game."""
    o = s.add(name, parent=parent, rect={"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [0, 0],
                                         "size": [0, 28]}, components=[image("#DDE3EE")])
    area = s.add("Fill Area", o, stretch(6, 6, 6, 6))
    filled = s.add("Fill", area, stretch(), [image(colour, raycast=False)])
    handle_area = s.add("Handle Slide Area", o, stretch(14, 0, 14, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "position": [0, 0],
                                           "size": [30, 18]}, [image(INK, raycast=False)])
    return o, {"type": "Slider", "fields": {
        "minValue": 0, "maxValue": 100, "value": value, "wholeNumbers": True, "fillRect": ref(filled),
        "handleRect": ref(handle), "targetGraphic": ref(handle, "Image"), "onValueChanged": handler}}


def scene():
    s = Scene(SCENE, os.path.join(CHAPTER_DIR, "scenes"))
    camera(s, (0, 0, -10), (0, 0, 0), orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=None)
    poster(s, 6, GAME_ID, CHAPTER)
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    game = s.add("AirGame")
    fields = {"lockbutton": LOCK, "unlockbutton": UNLOCK}

    c = s.add("AirCanvas", rect={}, components=[canvas()])
    s.add("Background", parent=c, rect=fill(), components=[image(PAPER, raycast=False)])
    h = header_bar(s, c, "What is air made of?", height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (150, 50)), "Subjects",
           [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=BLUE, size=22)
    col = s.add("Column", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -80],
                                          "size": [COLUMN_W, 600]})
    label(s, col, "Help", "Set the share of each gas in air. A locked slider keeps its share.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, 0], "size": [0, 60]},
          22, MUTED)

    # The stacked bar: the other gases under oxygen under nitrogen, each filled up to its running sum.
    bar = s.add("AirBar", parent=col, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                            "position": [0, -70], "size": [-20, 56]}, components=[image("#FFFFFF", False)])
    for gas, _, _, colour, _ in reversed(GASES):
        o = s.add(gas.capitalize() + "Bar", parent=bar, rect=stretch(4, 4, 4, 4), components=[{
            "type": "Image", "fields": {"color": colour, "raycastTarget": False, "type": "Filled",
                                        "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0}}])
        fields[gas + "img"] = ref(o, "Image")

    for i, (gas, stem, caption, colour, start) in enumerate(GASES):
        row = s.add(caption.replace(" ", "") + "Row", parent=col, rect={
            "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -150 - i * 86],
            "size": [0, 70]}, components=[image(WHITE, False)])
        s.add(caption.replace(" ", "") + "Swatch", parent=row, rect={
            "anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0], "size": [18, 40]},
            components=[image(colour, False)])
        label(s, row, caption.replace(" ", "") + "Name", caption, {
            "anchor": [0, 0.5], "pivot": [0, 0.5], "position": [38, 0], "size": [150, 50]}, 22, INK, "MiddleLeft")
        track = s.add(caption.replace(" ", "") + "Track", parent=row, rect={
            "anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [-2, 0], "size": [-400, 50]})
        o, comp = slider(s, track, gas + "slider", start,
                         [call(game, gas + "slidervalue", component=GAME)], colour)
        s.components(o).append(comp)
        fields[gas + "slider"] = ref(o, "Slider")
        value = s.add(caption.replace(" ", "") + "Percent", parent=row, rect={
            "anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-86, 0], "size": [96, 50]},
            components=[text(str(start), 28, INK, "MiddleRight")])
        fields["percentage" + stem] = ref(value, "Text")
        label(s, row, caption.replace(" ", "") + "Sign", "%", {
            "anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-64, 0], "size": [22, 50]}, 24, INK, "MiddleLeft")
        lock = s.add(gas + "LockButton", parent=row, rect={
            "anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-8, 0], "size": [52, 52]}, components=[
            image("#E2E8F0"), {"type": "Button", "fields": {"onClick": [call(game, gas + "button", component=GAME)]}}])
        picture = s.add(gas + "Lock", parent=lock, rect=stretch(4, 4, 4, 4), components=[{
            "type": "Image", "fields": {"color": "#FFFFFF", "sprite": UNLOCK, "raycastTarget": False}}])
        fields[LOCK_HOLDERS[gas]] = ref(picture, "Image")

    button(s, "SubmitButton", col, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -420], "size": [240, 64]},
           "Submit", [call(game, "Submit", component=GAME)], colour=GREEN, size=28)

    def card(name, message, colour, buttons, active=False, height=300):
        p = panel(s, c, name, fill(), colour="#1F2A44C0", active=active)
        box = panel(s, p, name + "Box", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (620, height)), colour=colour)
        label(s, box, name + "Text", message, {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 40],
                                               "size": [-48, -110]}, 24, INK)
        for k, (bname, caption, calls, bcolour) in enumerate(buttons):
            x = 0.5 if len(buttons) == 1 else 0.28 + 0.44 * k
            button(s, bname, box, {"anchor": [x, 0], "pivot": [0.5, 0], "position": [0, 22], "size": [220, 60]},
                   caption, calls, colour=bcolour, size=26)
        return p

    reload = [call(game, "touchToPanel", component=GAME)]
    to_subjects = [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")]
    fields["winpanel"] = ref(card("WinPanel", "Well done! Air is about 78 % nitrogen, 21 % oxygen and 1 % other "
                                  "gases such as argon, carbon dioxide and water vapour.", "#DCFCE7",
                                  [("PlayAgainButton", "Play again", reload, GREEN),
                                   ("WinSubjectsButton", "Subjects", to_subjects, BLUE)]))
    fields["losepanel"] = ref(card("LosePanel", "Not quite. Look again: nitrogen is the largest part of air, and "
                                   "oxygen is about a fifth of it.", "#FFE4E6",
                                   [("TryAgainButton", "Try again", reload, ORANGE)]))
    tutorial = card("TutorialPanel", "Air is a mixture of gases. Move each slider to show how much of the air is "
                    "nitrogen, oxygen and other gases.\nMoving one slider shares the rest among the others: tap a "
                    "lock to keep a slider where it is. Then tap Submit.", WHITE,
                    [("StartButton", "Start", [call(game, "hideTutorial", component=GAME)], GREEN)], active=True,
                    height=340)
    fields["tutorialPanel"] = ref(tutorial)
    s.objects[game - 1]["components"] = [{"type": GAME, "fields": fields}]
    s.write(SCENE + ".json")


def main():
    fresh(CHAPTER_DIR)
    media = os.path.join(CHAPTER_DIR, "media")
    os.makedirs(media, exist_ok=True)
    padlock(os.path.join(CHAPTER_DIR, LOCK), True)
    padlock(os.path.join(CHAPTER_DIR, UNLOCK), False)
    scene()
    manifest(CHAPTER_DIR, KEY, [SCENE])
    print("wrote the air around us chapter")
    return 0


if __name__ == "__main__":
    sys.exit(main())
