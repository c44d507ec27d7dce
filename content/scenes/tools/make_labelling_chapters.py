#!/usr/bin/env python3
"""Writes the biology labelling chapters (their menu, the puzzle in an AR and a plain version, and the
learn view) into content/chapters/.

Run from anywhere: python3 content/scenes/tools/make_labelling_chapters.py
Each chapter has no manifest: its scenes open in name order, so the menu (the chapter's key in
CamelCase) comes first, then <Menu>_AR, <Menu>_Learn and <Menu>_NonAR. The boards are seen from
above through an orthographic camera of size 5 that the grade 6 fit widens on portrait screens;
everything stays within |x| <= 5 and |z| <= 3.6, so the pages read at 1280x720 and at 720x1280.
"""

import functools
import math
import os
import shutil
import struct
import sys
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "science", "biology", "tools"))
import figures  # noqa: E402
import scene_kit
from scene_kit import (BLUE as ACCENT, GREEN, INK, MUTED, ORANGE as RED, PAPER, Scene, box_collider, call,  # noqa: E402
                       camera, camera_fit, canvas, fill, header_bar, image, mesh, pose, ref, text)

BOARD = "#E7ECF5"
SLOT = "#C9D2E3"
TOP_DOWN = (90, 0, 0)
PIECE_Y = 0.15


# Every label to place is the same plain card: a card in its part's colour would give the answer away.
LABEL_CARD = "#FFFFFF"

# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT, size=24)


# This generator's label3d: the kit's, with its own defaults.
label3d = functools.partial(scene_kit.label3d, size=0.14, richText=False)


SNAP = "media/snap.wav"


def write_snap(chapter_folder):
    """A short rising blip (0.15 s, mono, 16-bit, 11025 Hz) for snaps and selections."""
    os.makedirs(os.path.join(chapter_folder, "media"), exist_ok=True)
    rate, n = 11025, 11025 * 15 // 100
    frames = bytearray()
    for i in range(n):
        t = i / rate
        env = min(1.0, i / 200) * (1 - i / n)
        frames += struct.pack("<h", int(math.sin(2 * math.pi * (600 + 1600 * t) * t) * env * 0.4 * 32767))
    with wave.open(os.path.join(chapter_folder, SNAP), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def on_colour(colour):
    """Ink on light pieces, white on dark ones."""
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return INK if 0.299 * r + 0.587 * g + 0.114 * b > 0.62 else "#FFFFFF"


def flag_controller(params=(), states=()):
    return {"defaultState": "Idle", "parameters": [{"name": p, "type": "Bool"} for p in params],
            "states": [{"name": s, "duration": 1, "loop": s == "Idle"} for s in ("Idle",) + tuple(states)]}


def shell(s, m):
    s.add("ResultPoster", components=[{"type": "Class%d.Analytics" % m["grade"],
                                       "fields": {"gameId": str(m["id"]), "chapterName": m["chapter"]}}])
    return s.add("Navigator", components=[{"type": "Class%d.loadscene" % m["grade"]}])


def header(s, title, nav, grade, back_to, back_text="Menu"):
    c = s.add("PageCanvas", rect={}, components=[canvas()])
    bar = header_bar(s, c, title, size=26,
                     title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [60, 0], "size": [-360, 0]})
    button(s, "BackButton", bar,
           {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0],
            "size": [150, 56]}, back_text,
           [call(nav, "loadlevels", back_to, component="Class%d.loadscene" % grade)])
    return c, bar


def panel(s, parent, name, message, buttons, colour="#FFFFFF"):
    """A centred message card, hidden until the game shows it."""
    p = s.add(name, parent=parent, active=False, rect={"anchor": [0.5, 0.5], "size": [520, 230]},
              components=[image(colour)])
    t = s.add(name + "Text", parent=p, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "position": [0, -20], "size": [-40, 110]},
              components=[text(message, 30, INK)])
    for i, (bname, caption, calls) in enumerate(buttons):
        x = (i - (len(buttons) - 1) / 2) * 210
        button(s, bname, p,
               {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [x, 24],
                "size": [190, 60]}, caption,
               calls)
    return p, t


# ---- the puzzle ----

# A name card: wide enough for the longest part name in a label that reads 14 px high in portrait;
# its text undoes the card's scale.
CARD = (2.1, 0.2, 0.7)
CARD_TEXT = tuple(1 / v for v in (CARD[0], CARD[2], CARD[1]))
CARD_LABEL = 0.21


def tray_positions(n):
    """Two rows under the board, at most four a row."""
    top = (n + 1) // 2
    rows = [(-2.35, top), (-3.35, n - top)]
    out = []
    for z, k in rows:
        for i in range(k):
            out.append(((i - (k - 1) / 2) * 2.4, z))
    return out


def draw_figure(s, m, model, hidden):
    """The board's figure, flat on the board above its highlight and under the labels, back to front;
    the shapes of a part are named after it (<Part>Figure, <Part>Figure2, ...)."""
    shapes, _ = m["figure_drawn"]
    seen = {}
    for i, (part, kind, (u, v), (w, h), turn, colour) in enumerate(shapes):
        key = part.replace(" ", "") if part else "Detail"
        seen[key] = seen.get(key, 0) + 1
        name = key + "Figure" + (str(seen[key]) if seen[key] > 1 else "")
        s.add(name, parent=model, transform=pose((u, 0.04 + 0.005 * i, v), (0, turn, 0), (w, 0.004, h), digits=4),
              components=mesh(kind, colour, enabled=not hidden))


def puzzle(m, ar):
    name = m["menu"] + ("_AR" if ar else "_NonAR")
    s = Scene(name, m["folder"])
    camera(s, (0, 10, 0), TOP_DOWN, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(60, -30, 0), ar=ar)
    nav = shell(s, m)
    grade = m["grade"]
    title = m["title"] + (" (AR)" if ar else "")
    c, bar = header(s, title, nav, grade, m["menu"])
    hidden = ar
    parent = None
    if ar:
        parent = s.add("ImageTarget", components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": m["key"]}},
            {"type": "DefaultTrackableEventHandler"}])
    board = s.add("Board", parent=parent, transform=pose((0, 0, 1.0), scale=(7.6, 0.05, 4.6)),
                  components=mesh("Cube", BOARD, enabled=not hidden))
    model = s.add("Model", parent=parent, components=[
        {"type": "Animator", "fields": {"controller": flag_controller(m.get("params", ()), m.get("states", ()))}}])
    objhide = s.add("Tray", parent=parent, transform=pose((0, -0.05, -2.85), scale=(10.2, 0.04, 2.1)),
                    components=mesh("Cube", "#DCE3EF", enabled=not hidden))
    highlight = s.add("Highlight", parent=model, active=m.get("highlight_on", False),
                      transform=pose((0, 0.02, 1.0), scale=(7.9, 0.03, 4.9)), components=mesh("Cube", "#FDE68A"))
    points, pieces = [], []
    draw_figure(s, m, model, hidden)
    for i, (part, colour, (x, z)) in enumerate(m["figure_parts"]):
        # Each part's target point, just above its shape on the figure.
        comps = []
        if m.get("marker"):
            comps = [{"type": m["marker"], "fields": {"val": i}}]
        points.append(s.add(part + "Point", parent=model, transform=pose((x, PIECE_Y, z)), components=comps))
    label_box = s.add("LabelBox", parent=c, active=m.get("label_box_shown", True),
                      rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 12], "size": [560, 52]},
                      components=[image(PAPER, raycast=False)])
    label = s.add("PieceLabel", parent=label_box, rect=fill(),
                  components=[text("", 28, INK)])
    audio = s.add("SnapSound", components=[{"type": "AudioSource"}])
    for i, ((part, colour, _), (x, z)) in enumerate(zip(m["parts"], tray_positions(len(m["parts"])))):
        fields = {"textstring": part, "flowertext": ref(label, "Text"), "pointcontain": ref(points[i])}
        if m.get("sound", True):
            fields["audi"] = ref(audio, "AudioSource")
            fields["clip"] = SNAP
        if m.get("second_place") and part in m["second_place"]:
            fields["pointcontain1"] = ref(points[m["parts_index"][m["second_place"][part]]])
        p = s.add(part.replace(" ", ""), parent=parent, tag="Player", transform=pose((x, PIECE_Y, z), scale=CARD),
                  components=mesh("Cube", LABEL_CARD, collider=box_collider(enabled=not hidden),
                                  enabled=not hidden) + [{"type": m["piece"], "fields": fields}])
        s.add("Name", parent=p, transform=pose((0, 0.6, 0), TOP_DOWN, CARD_TEXT),
              components=[label3d(part, size=CARD_LABEL, colour=INK, hidden=hidden)])
        pieces.append(p)
    refs = {"nav": nav, "canvas": c, "bar": bar, "model": model, "objhide": objhide, "highlight": highlight,
            "points": points, "pieces": pieces, "label": label, "label_box": label_box, "parent": parent,
            "hidden": hidden}
    m["checker_scene"](s, m, ar, refs)
    s.write(name + ".json")


def timer3d(s, refs, rich=False):
    return s.add("TimeText", parent=refs["parent"], transform=pose((0, 0.1, 3.55), TOP_DOWN),
                 components=[label3d("", size=0.23, colour=INK, hidden=refs["hidden"], richText=rich)])


def start_button(s, refs, checker, ctype):
    b = button(s, "StartButton", refs["canvas"],
               {"anchor": [1, 1], "pivot": [1, 1],
               "position": [-16, -96], "size": [160, 60]}, "Start",
               [call(checker, "SetStartButton", True, component=ctype)], colour=GREEN, size=28)
    # Pressed once: it goes, so the timer is the only thing left to watch.
    s.objects[b - 1]["components"][1]["fields"]["onClick"].append(call(b, "SetActive", False))
    return b


def results_ui(s, m, refs, lost_message="Time is up!"):
    nav, grade = refs["nav"], m["grade"]
    load = "Class%d.loadscene" % grade
    again = [call(nav, "loadlevels", s.name, component=load)]
    menu = [call(nav, "loadlevels", m["menu"], component=load)]
    lost, _ = panel(s, refs["canvas"], "LostPanel", lost_message,
                    [("RetryButton", "Try again", again), ("LostMenuButton", "Menu", menu)])
    win_box = s.add("WinBox", parent=refs["canvas"], active=m.get("win_box_shown", True),
                    rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -96], "size": [560, 52]})
    win = s.add("WinText", parent=win_box, rect=fill(),
                components=[text("", 30, GREEN)])
    return lost, win


def completion_panel(s, m, refs):
    """The grade's removepanel and the panel its starttut shows."""
    load = "Class%d.loadscene" % m["grade"]
    menu = [call(refs["nav"], "loadlevels", m["menu"], component=load)]
    done, done_text = panel(s, refs["canvas"], "WinPanel", "Well done!", [("DoneMenuButton", "Menu", menu)])
    if m["grade"] == 7:
        # The tutorial hint the first touch clears.
        hint = s.add("TutorialIcons", parent=refs["canvas"], rect={"anchor": [0.5, 1], "pivot": [0.5, 1],
                                                                    "position": [0, -96], "size": [460, 44]},
                     components=[image(PAPER, raycast=False)])
        s.add("HintText", parent=hint, rect=fill(), components=[text("Drag each label onto its part", 24, INK)])
        fields = {"WinPanel": ref(done), "_icons": ref(hint)}
    else:
        fields = {"_icons": ref(done)}
    return s.add("PanelManager", components=[{"type": "Class%d.removepanel" % m["grade"], "fields": fields}])


def common_checker_fields(m, refs, lost, win, timer):
    return {"allcheck": [ref(p, m["piece"]) for p in refs["pieces"]], "win_text": ref(win, "Text"),
            "totalcount": len(refs["pieces"]), "TimeText": ref(timer, "TextMesh"),
            "countDownStartValue": m.get("seconds", 90), "LostPanel": ref(lost)}


def gestures(s, refs, rotator):
    """The model's rotator, pinch scaling and pivot animator, off until the win."""
    model = refs["model"]
    comps = s.objects[model - 1].setdefault("components", [])
    comps.append({"type": rotator, "enabled": False})
    comps.append({"type": "TwoFingerScale", "enabled": False})
    pivot = s.add("Pivot", parent=refs["parent"], components=[
        {"type": "Animator", "enabled": False, "fields": {"controller": flag_controller()}}])
    return model, pivot


def digestion_checker(s, m, ar, refs):
    timer = timer3d(s, refs)
    lost, win = results_ui(s, m, refs)
    pm = completion_panel(s, m, refs)
    ctype = "Class7.elementcontaindig"
    checker = s.add("Checker")
    f = common_checker_fields(m, refs, lost, win, timer)
    f.update({"highlight": ref(refs["highlight"]), "objhide": ref(refs["objhide"]),
              "digestive": ref(refs["model"], "Animator"), "_panel": ref(pm, "Class7.removepanel")})
    s.objects[checker - 1]["components"] = [{"type": ctype, "fields": f}]
    start_button(s, refs, checker, ctype)


def organ_checker(ctype, rotator):
    def build(s, m, ar, refs):
        timer = timer3d(s, refs)
        lost, win = results_ui(s, m, refs)
        pm = completion_panel(s, m, refs)
        model, pivot = gestures(s, refs, rotator)
        checker = s.add("Checker")
        f = common_checker_fields(m, refs, lost, win, timer)
        f.update({"winstring": "", "objhide": ref(refs["objhide"]), "digestive": ref(model, "Animator"),
                  "_scale": ref(model, "TwoFingerScale"), "pivot": ref(pivot, "Animator"),
                  "_rotate": ref(model, rotator), "_panel": ref(pm, "Class7.removepanel")})
        s.objects[checker - 1]["components"] = [{"type": ctype, "fields": f}]
        start_button(s, refs, checker, ctype)
    return build


def reproduction7_checker(s, m, ar, refs):
    timer = timer3d(s, refs, rich=True)
    lost, win = results_ui(s, m, refs)
    pm = completion_panel(s, m, refs)
    ctype = "Class7.elementcontainrep"
    checker = s.add("Checker")
    f = common_checker_fields(m, refs, lost, win, timer)
    f.update({"highlight": ref(refs["highlight"]), "winstring": m["winstring"], "objhide": ref(refs["objhide"]),
              "_panel": ref(pm, "Class7.removepanel")})
    s.objects[checker - 1]["components"] = [{"type": ctype, "fields": f}]
    start_button(s, refs, checker, ctype)


def flower_checker(s, m, ar, refs):
    timer = timer3d(s, refs, rich=True)
    lost, win = results_ui(s, m, refs)
    pm = completion_panel(s, m, refs)
    ctype = "Class6.elementcontainrep"
    checker = s.add("Checker")
    f = common_checker_fields(m, refs, lost, win, timer)
    f.update({"highlight": ref(refs["highlight"]), "winstring": m["winstring"], "objhide": ref(refs["objhide"]),
              "_panel": ref(pm, "Class6.removepanel"), "isAR": ar})
    # The camera animator is enabled on a win in the plain version only.
    cam = s.add("CameraRig", components=[{"type": "Animator", "enabled": False,
                                          "fields": {"controller": flag_controller()}}])
    f["cam"] = ref(cam, "Animator")
    s.objects[checker - 1]["components"] = [{"type": ctype, "fields": f}]
    start_button(s, refs, checker, ctype)


def skeleton_checker(s, m, ar, refs):
    lost, win = results_ui(s, m, refs)
    timer = s.add("Timer", parent=refs["canvas"], rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-20, -96],
                                                        "size": [220, 52]}, components=[text("", 28, INK)])
    model, pivot = gestures(s, refs, "Class6.rotateresp")
    cam = s.add("CameraRig", components=[{"type": "Animator", "enabled": False,
                                          "fields": {"controller": flag_controller()}}])
    done, _ = panel(s, refs["canvas"], "DonePanel", "All bones in place!",
                    [("DoneMenuButton", "Menu", [call(refs["nav"], "loadlevels", m["menu"],
                                                      component="Class6.loadscene")])])
    f = {"allcheck": [ref(p, m["piece"]) for p in refs["pieces"]], "win_text": ref(win, "Text"),
         "winstring": m["winstring"], "totalcount": len(refs["pieces"]), "objhide": ref(refs["objhide"]),
         "digestive": ref(model, "Animator"), "_scale": ref(model, "TwoFingerScale"), "pivot": ref(pivot, "Animator"),
         "cam": ref(cam, "Animator"), "_rotate": ref(model, "Class6.rotateresp"), "_panels": ref(done),
         "losePanel": ref(lost), "timer": ref(timer, "Text")}
    s.add("Checker", components=[{"type": "Class6.elementcontainskeleton", "fields": f}])


def grade8_ui(s, m, refs):
    win = s.add("WinText", parent=refs["canvas"], rect={"anchor": [0.5, 1], "pivot": [0.5, 1],
                                                        "position": [0, -96], "size": [560, 52]},
                components=[text("", 32, GREEN)])
    timer = s.add("TimerText", parent=refs["canvas"], rect={"anchor": [1, 1], "pivot": [1, 1],
                                                            "position": [-20, -96], "size": [160, 52]},
                  components=[text("60", 32, INK)])
    return win, timer


def plant_cell_checker(s, m, ar, refs):
    win, timer = grade8_ui(s, m, refs)
    cell = s.add("FinishedCell", active=False, transform=pose((0, 0, 0.6)))
    s.add("Wall", parent=cell, transform=pose(scale=(3.6, 0.6, 2.4)), components=mesh("Cube", "#7BC96F"))
    s.add("Vacuole", parent=cell, transform=pose((0.3, 0.35, 0), scale=(1.8, 0.1, 1.2)),
          components=mesh("Cube", "#BFE3F5"))
    s.add("Nucleus", parent=cell, transform=pose((-1.1, 0.4, 0.4), scale=(0.6, 0.6, 0.6)),
          components=mesh("Sphere", "#9B59B6"))
    f = {"allcheck": [ref(p, m["piece"]) for p in refs["pieces"]], "win_text": ref(win, "Text"),
         "timerText": ref(timer, "Text"), "isInNormalMode": not ar, "mCam": ref(1, "Camera"),
         "totalcount": len(refs["pieces"]), "objhide1": ref(refs["objhide"]), "objhide2": ref(refs["model"]),
         "objshow": ref(cell)}
    s.add("Checker", components=[{"type": "Class8.plantcell.elementcontain1resp", "fields": f}])


def reproduction8_checker(s, m, ar, refs):
    win, timer = grade8_ui(s, m, refs)
    model, pivot = gestures(s, refs, "Class8.ReproductionInAnimals.rotateresp")
    tut, _ = panel(s, refs["canvas"], "Tut", "Pinch to scale, swipe to turn the model.", [])
    f = {"allcheck": [ref(p, m["piece"]) for p in refs["pieces"]], "win_text": ref(win, "Text"),
         "timerText": ref(timer, "Text"), "isInNormalMode": not ar, "totalcount": 0,
         "objhide": ref(refs["objhide"]), "Tut": ref(tut), "digestive": ref(model, "Animator"),
         "_scale": ref(model, "TwoFingerScale"), "pivot": ref(pivot, "Animator"),
         "_rotate": ref(model, "Class8.ReproductionInAnimals.rotateresp")}
    s.add("Checker", components=[{"type": "Class8.ReproductionInAnimals.Puzzle.elementcontainreproduction",
                                  "fields": f}])


# ---- the menu and the learn view ----

def menu(m):
    s = Scene(m["menu"], m["folder"])
    camera(s, (0, 10, 0), TOP_DOWN, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(60, -30, 0),
           ar=False)
    nav = shell(s, m)
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    s.add("Background", parent=c, rect=fill(),
          components=[image(PAPER, raycast=False)])
    bar = header_bar(s, c, "Class %d - Biology" % m["grade"], height=110,
                     title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, 0]}, title_name="Grade",
                     colour="#F59E0B")
    s.add("Title", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -130],
                                   "size": [1000, 80]}, components=[text(m["chapter"], 46, INK)])
    load = "Class%d.loadscene" % m["grade"]
    entries = [("ArButton", m["puzzle_caption"] + " in AR", m["menu"] + "_AR"),
               ("PlainButton", m["puzzle_caption"] + " in 3D", m["menu"] + "_NonAR")]
    if m.get("learn"):
        entries.append(("LearnButton", m["learn_caption"], m["menu"] + "_Learn"))
    if m.get("taps"):
        entries.append(("TapButton", "What plants feed on", m["menu"] + "_Tap1"))
    for i, (bname, caption, scene) in enumerate(entries):
        button(s, bname, c, {"anchor": [0.5, 0.5], "position": [0, 60 - i * 84], "size": [460, 68]}, caption,
               [call(nav, "loadlevels", scene, component=load)], colour=INK, size=26)
    button(s, "HomeButton", c,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 50],
           "size": [320, 64]},
           "Back to subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=ACCENT,
           size=26)
    s.write(m["menu"] + ".json")


def learn(m):
    name = m["menu"] + "_Learn"
    s = Scene(name, m["folder"])
    camera(s, (0, 10, 0), TOP_DOWN, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(60, -30, 0),
           ar=False)
    nav = shell(s, m)
    c, bar = header(s, m["learn_caption"], nav, m["grade"], m["menu"])
    s.add("Board", transform=pose((0, 0, 0.4), scale=(9.4, 0.05, 6.0)), components=mesh("Cube", BOARD))
    s.add("Help", parent=c, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                                  "size": [-40, 64]}, components=[text(m["learn_help"], 24, MUTED)])
    m["learn"](s, m, c)
    s.write(name + ".json")


def organ_cards(s, m, learn_type, extra=None):
    """Each part as a tappable card with its name card beside it, hidden until opened."""
    objs = []
    for i, (part, colour, (x, z)) in enumerate(m["parts"]):
        z = z - 0.6
        # Below the board, where no card is covered.
        card = s.add(part + "Name", transform=pose((0, 0.3, -3.1), TOP_DOWN), active=False,
                     components=[label3d(m.get("facts", {}).get(part, part), size=0.2, colour=INK)])
        fields = {"_obj": ref(card)}
        if extra:
            fields.update(extra(s, part, i))
        o = s.add(part.replace(" ", ""), tag="Player", transform=pose((x, 0.15, z), scale=CARD),
                  components=mesh("Cube", colour, collider=box_collider()) + [{"type": learn_type, "fields": fields}])
        s.add("Title", parent=o, transform=pose((0, 0.6, 0), TOP_DOWN, CARD_TEXT),
              components=[label3d(part, size=CARD_LABEL, colour=on_colour(colour))])
        objs.append((o, card))
    return objs


def digestion_learn(s, m, c):
    organ_cards(s, m, "Class7.digestivelearn")
    s.add("TapLabels", components=[{"type": "Class7.hitpart"}])


def flower_learn(s, m, c):
    parts, names = [], []
    for i, (part, colour, (x, z)) in enumerate(m["parts"]):
        z = z - 0.6
        names.append(s.add(part + "Name", transform=pose((x, 0.3, z + 0.62), TOP_DOWN), active=False,
                           components=[label3d(part, size=CARD_LABEL, colour=INK)]))
        parts.append(s.add(part.replace(" ", ""), tag="Player", transform=pose((x, 0.15, z), scale=CARD),
                           components=mesh("Cube", colour, collider=box_collider())))
    s.add("PlantLearn", components=[{"type": "Class6.plantLearnScript", "fields": {
        "plantParts": [ref(p) for p in parts], "partNames": [ref(n) for n in names]}}])


def reproduction8_learn(s, m, c):
    audio = s.add("OrganSound", components=[{"type": "AudioSource"}])
    objs = organ_cards(s, m, "Class8.ReproductionInAnimals.reproductionlearn",
                       lambda s, part, i: {"_audi": ref(audio, "AudioSource"), "clipplayed": SNAP})
    for i, (o, card) in enumerate(objs):
        # The line belongs to the text: it shows only while the organ's text does.
        tip = s.add("Tip", parent=card, transform=pose((0, 0.3, 0)))
        line = s.add("Leader%d" % i, parent=card, components=[{"type": "LineRenderer", "fields": {
            "positions": [[0, 0, 0], [0, 0, 0]], "startWidth": 0.04, "endWidth": 0.04, "color": MUTED}}])
        s.objects[line - 1]["components"].append({"type": "Class8.ReproductionInAnimals.Contentshowreproduction",
                                                  "fields": {"_line": ref(line, "LineRenderer"), "point1": ref(o),
                                                             "point2": ref(tip)}})


BONES = [
    ("Skull", (0, 2.2), [("Cranium", "Cranium: a bony box that keeps the brain safe"),
                         ("Jaw", "Jaw: the one skull bone that moves, for chewing")]),
    ("Ribcage", (0, 0.9), [("Ribs", "Ribs: twelve pairs that guard the heart and lungs"),
                           ("Breastbone", "Breastbone: the ribs join it at the front")]),
    ("Spine", (0, -0.4), [("Vertebra", "Vertebra: one of 33 small bones of the backbone"),
                          ("Disc", "Disc: a soft pad between two vertebrae")]),
    ("Arm", (-2.6, 0.9), [("Humerus", "Humerus: the upper arm bone"),
                          ("Elbow", "Elbow: a hinge joint"), ("Radius", "Radius: a forearm bone")]),
    ("Leg", (2.6, 0.0), [("Femur", "Femur: the longest bone of the body"),
                         ("Knee", "Knee: a hinge joint"), ("Tibia", "Tibia: the shin bone")]),
]
BONE = "#E9D5B5"


def skeleton_explorer(s, m, c):
    box = s.add("SubPartPanel", parent=c, active=False, rect={"anchor": [0.5, 1], "pivot": [0.5, 1],
                                                              "position": [0, -96], "size": [760, 60]},
                components=[image("#FFFFFF", raycast=False)])
    sub_text = s.add("SubPartText", parent=box, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, 0]},
                     components=[text("", 26, INK)])
    audio = s.add("BoneSound", components=[{"type": "AudioSource"}])
    skeleton = s.add("AllSkull")
    for bone, (x, z), subs in BONES:
        detail = s.add(bone + "Detail", active=False)
        for i, (sub, fact) in enumerate(subs):
            k = len(subs)
            sx = (i - (k - 1) / 2) * 2.6
            part = s.add(sub, parent=detail, transform=pose((sx, 0.15, 0.8), scale=(2.0, 0.2, 1.4)),
                         components=mesh("Cube", BONE, collider=box_collider()) + [{"type": "Class6.textrend", "fields": {
                             "_textbox": ref(box), "itext": ref(sub_text, "Text"), "_str": fact,
                             "audi": ref(audio, "AudioSource"), "_clip": SNAP}}])
            tag = s.add(sub + "Tag", parent=detail, transform=pose((sx, 0.15, -1.0), scale=(1.6, 0.2, 0.5)),
                        components=mesh("Cube", "#FFFFFF", collider=box_collider()))
            s.add("Name", parent=tag, transform=pose((0, 0.6, 0), TOP_DOWN, (1 / 1.6, 1 / 0.5, 1 / 0.2)),
                  components=[label3d(sub, size=0.2, colour=INK)])
            line = s.add(sub + "Line", parent=detail, components=[{"type": "LineRenderer", "fields": {
                "positions": [[0, 0, 0], [0, 0, 0]], "startWidth": 0.05, "endWidth": 0.05, "color": MUTED}}])
            s.objects[tag - 1]["components"].append({"type": "Class6.NewBehaviourScript", "fields": {
                "_line": ref(line, "LineRenderer"), "point1": ref(part), "point2": ref(tag), "_parentobj": ref(part)}})
        labels = [s.add(bone + "Label", transform=pose((x, 0.4, z - 0.75), TOP_DOWN), active=False,
                        components=[label3d(bone, size=0.2, colour=INK)])]
        s.add(bone, parent=skeleton, transform=pose((x, 0.15, z), scale=(1.8, 0.2, 1.0)),
              components=mesh("Cube", BONE, collider=box_collider()) + [
                  {"type": "Class6.showtext", "fields": {"i_text": [ref(l) for l in labels]}},
                  {"type": "Class6.partsshow", "fields": {"objectshow": ref(detail)}}])
    s.add("Explorer", components=[{"type": "Class6.skullhit", "fields": {
        "defaultshader": "Standard", "_highlightshader": "Highlight", "allskull": ref(skeleton),
        "_standrdmat": "Standard", "_transparentmat": "Transparent", "_textshow": ref(box)}}])


# ---- the nutrition taps of grade 7 ----

TAP_LEVELS = [
    ("flower", "A flowering plant makes its own food. Tap what it needs."),
    ("Mushroom", "A mushroom cannot make food. Tap what it lives on."),
    ("Pitcher", "A pitcher plant makes food and traps insects too. Tap what it needs."),
]
THINGS = [("Sun", "Light", "#F2C94C", "Sphere", (-3.6, 2.0), 1.1), ("Water", "Water", "#3B82F6", "Sphere", (3.6, 2.0), 0.8),
          ("Insect", "Insect", "#2D3748", "Capsule", (-3.8, -1.6), 0.6),
          ("Waste", "Waste", "#8B5E34", "Cube", (3.8, -1.6), 0.8), ("Air", "Air", "#BFE3F5", "Sphere", (0, 2.4), 0.9)]


def plant_model(s, kind, root):
    if kind == "flower":
        s.add("Stem", parent=root, transform=pose((0, -0.6, 0), scale=(0.2, 1.4, 0.2)), components=mesh("Cylinder",
                                                                                                        "#2E8B57"))
        s.add("LeafLeft", parent=root, transform=pose((-0.5, -0.8, 0), (0, 0, 30), (0.8, 0.25, 0.1)),
              components=mesh("Sphere", "#17A673"))
        s.add("LeafRight", parent=root, transform=pose((0.5, -0.5, 0), (0, 0, -30), (0.8, 0.25, 0.1)),
              components=mesh("Sphere", "#17A673"))
        s.add("Flower", parent=root, transform=pose((0, 0.9, 0), scale=(0.8, 0.8, 0.3)), components=mesh("Sphere",
                                                                                                         "#E4572E"))
    elif kind == "Mushroom":
        s.add("Stalk", parent=root, transform=pose((0, -0.9, 0), scale=(0.4, 0.9, 0.4)), components=mesh("Cylinder",
                                                                                                         "#F4E1C1"))
        s.add("Cap", parent=root, transform=pose((0, 0.1, 0), scale=(1.8, 0.7, 0.6)), components=mesh("Sphere",
                                                                                                      "#C0392B"))
    else:
        s.add("Pitcher", parent=root, transform=pose((0, -0.6, 0), scale=(0.8, 1.2, 0.8)), components=mesh("Cylinder",
                                                                                                           "#7BC96F"))
        s.add("Lid", parent=root, transform=pose((0.2, 0.75, 0), (0, 0, -20), (0.9, 0.1, 0.6)), components=mesh("Cube",
                                                                                                                "#D35D8A"))
        s.add("Leaf", parent=root, transform=pose((-0.9, -1.4, 0), (0, 0, 20), (1.2, 0.2, 0.1)), components=mesh("Sphere",
                                                                                                                 "#17A673"))


def flag_animator(s, parent, name, caption, colour):
    a = s.add(name, parent=parent, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 80], "size": [600, 50]},
              components=[image(colour, raycast=False),
                          {"type": "Animator", "fields": {"controller": corr_controller(name)}}])
    s.add("Text", parent=a, rect=fill(),
          components=[text(caption, 24, "#FFFFFF")])
    return a


def corr_controller(name):
    """Shown (scale 1) while "corr" is on, else folded away (scale 0)."""
    def state(n, v):
        return {"name": n, "duration": 0.1, "loop": False,
                "curves": [{"path": "", "property": "scale",
                            "keys": [{"time": 0, "value": [v, v, 1]}, {"time": 0.1, "value": [v, v, 1]}]}]}
    return {"name": name, "defaultState": "Off", "parameters": [{"name": "corr", "type": "Bool"}],
            "states": [state("Off", 0), state("On", 1)],
            "transitions": [{"from": "Off", "to": "On", "conditions": [{"parameter": "corr", "mode": "If"}]},
                            {"from": "On", "to": "Off", "conditions": [{"parameter": "corr", "mode": "IfNot"}]}]}


def tap_level(m, index):
    kind, help_text = TAP_LEVELS[index]
    name = m["menu"] + "_Tap%d" % (index + 1)
    s = Scene(name, m["folder"])
    camera(s, orthographic=True, size=5, fit=camera_fit(6, 0, ortho_dist=5), sun=None)
    s.add("Sun Light", transform=pose(rotation=(30, 20, 0)),
          components=[{"type": "Light", "fields": {"type": "Directional", "intensity": 1.0}}])
    nav = shell(s, m)
    c, bar = header(s, "Plant %d of 3: what does it need?" % (index + 1), nav, 7, m["menu"])
    s.add("Help", parent=c, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -92],
                                  "size": [-40, 64]}, components=[text(help_text, 24, MUTED)])
    plant = s.add("Plant", transform=pose((0, -0.6, 0)), components=[
        {"type": "Class7.Enums_Plants", "fields": {"TypeofPlant": kind}}])
    plant_model(s, kind, plant)
    effects = []
    for obj, kind_name, colour, shape, (x, y), size in THINGS:
        o = s.add(obj, transform=pose((x, y, 0), scale=(size, size, size)), components=mesh(shape, colour,
                                                                                            collider=box_collider()) + [
            {"type": "Class7.Enums_Plants", "fields": {"ObjTypes": kind_name}}])
        s.add("Name", parent=o, transform=pose((0, -0.5 - 0.45 / size, -0.2), scale=(1 / size, 1 / size, 1 / size)),
              components=[label3d(kind_name, size=0.22, colour=INK)])
        effects.append(s.add(kind_name + "Effect", transform=pose((0, 0, -1)), components=[
            {"type": "ParticleSystem", "fields": {"startColor": colour, "startSize": 0.15, "startSpeed": 1.2,
                                                  "startLifetime": 0.8, "emissionRate": 0, "maxParticles": 60,
                                                  "playOnAwake": False}},
            {"type": "Class7.Enums_Plants", "fields": {"ObjTypes": kind_name}}]))
    load = "Class7.loadscene"
    last = index == len(TAP_LEVELS) - 1
    ex = s.add("Buttons", components=[{"type": "Class7.Exit_Plants"}])
    win_buttons = [("MenuWinButton", "Menu", [call(nav, "loadlevels", m["menu"], component=load)])]
    if not last:
        win_buttons.append(("ContinueButton", "Next plant", [call(ex, "Continue", component="Class7.Exit_Plants")]))
    win_panel, _ = panel(s, c, "WinPanel", "Well done! The plant grows.", win_buttons)
    lost_panel, _ = panel(s, c, "LostPanel", "Not that one: let's try again.", [])
    correct = flag_animator(s, c, "CorrectPanel", "Right!", GREEN)
    wrong = {w: flag_animator(s, c, w + "Wrong", text_, RED) for w, text_ in
             (("Light", "A mushroom does not need light."), ("Insect", "This plant does not eat insects."),
              ("Waste", "This plant does not live on waste."))}
    s.add("GameUI", components=[{"type": "Class7.GameUI_Plants", "fields": {
        "AnimTimer": 1.0, "CorrectPanel": ref(correct, "Animator"), "Light": ref(wrong["Light"], "Animator"),
        "Insect": ref(wrong["Insect"], "Animator"), "Waste": ref(wrong["Waste"], "Animator")}}])
    s.add("GameManager", components=[{"type": "Class7.GameManager_Plants"}])
    fields = {"effect": [ref(e, "ParticleSystem") for e in effects], "plant": ref(plant), "WinPanel": ref(win_panel),
              "LostPanel": ref(lost_panel)}
    if not last:
        fields["level"] = m["menu"] + "_Tap%d" % (index + 2)
    s.add("TapGame", components=[{"type": "Class7.touch_Plants", "fields": fields}])
    s.write(name + ".json")


# ---- the members ----

body_side = figures.body_side


def folder(grade, key):
    return os.path.join(ROOT, "content", "chapters", "class%d" % grade, key, "scenes")


MEMBERS = [
    {"grade": 7, "id": 70305, "key": "nutrition_in_animals", "menu": "NutritionInAnimals",
     "chapter": "Nutrition in Animals", "title": "Label the digestive system", "puzzle_caption": "Digestion puzzle",
     "piece": "Class7.selectboxdig", "marker": "Class7.snapdig", "params": ("Win",),
     "parts": [("Mouth", "#E4572E", (0, 2.45)), ("Oesophagus", "#F2A93B", (-2.2, 1.75)),
               ("Liver", "#8B5E34", (body_side("right", 2.2), 0.6)), ("Stomach", "#D35D8A", (body_side("left", 2.2), 1.75)),
               ("Small Intestine", "#E9B44C", (2.2, 0.6)), ("Large Intestine", "#7C5CD6", (0, -0.4)),
               ("Pancreas", "#1B9AAA", (0, 1.1))],
     "facts": {"Mouth": "Mouth: chews food and mixes it with saliva",
               "Oesophagus": "Oesophagus: carries food to the stomach",
               "Liver": "Liver: makes bile, which breaks up fats",
               "Stomach": "Stomach: churns food with acid and juices",
               "Small Intestine": "Small intestine: digests food and absorbs it",
               "Large Intestine": "Large intestine: absorbs water",
               "Pancreas": "Pancreas: makes juices that digest food"},
     "figure": figures.digestive_tract, "checker_scene": digestion_checker, "learn": digestion_learn, "learn_caption": "Organs of digestion",
     "learn_help": "Point at an organ or tap it to read about it."},
    {"grade": 7, "id": 70304, "key": "nutrition_in_plants", "menu": "NutritionInPlants",
     "chapter": "Nutrition in Plants", "title": "Label the parts of a leaf", "puzzle_caption": "Leaf puzzle",
     "piece": "Class7.selectboxnut", "marker": "Class7.snapnut", "states": ("respiration",),
     "parts": [("Leaf Tip", "#17A673", (0, 2.45)), ("Midrib", "#2E8B57", (0, 1.1)), ("Vein", "#7BC96F", (-2.2, 1.5)),
               ("Lamina", "#4CAF50", (2.2, 1.5)), ("Leaf Margin", "#8BC34A", (2.2, 0.2)),
               ("Petiole", "#8B5E34", (0, -0.4))],
     "figure": figures.leaf, "checker_scene": organ_checker("Class7.elementcontain1nut", "Class7.rotatenut"), "taps": True},
    {"grade": 7, "id": 70306, "key": "respiration_in_organisms", "menu": "RespirationInOrganisms",
     "chapter": "Respiration in Organisms", "title": "Label the respiratory system",
     "puzzle_caption": "Respiration puzzle", "piece": "Class7.selectboxresp", "marker": "Class7.snapresp",
     "states": ("respiration",),
     "parts": [("Nasal Cavity", "#E4572E", (0, 2.45)), ("Trachea", "#F2A93B", (0, 1.3)),
               ("Left Lung", "#D35D8A", (body_side("left", 2.2), 0.9)),
               ("Right Lung", "#7C5CD6", (body_side("right", 2.2), 0.9)),
               ("Diaphragm", "#1B9AAA", (0, -0.4))],
     "figure": figures.respiratory_system,
     "checker_scene": organ_checker("Class7.elementcontain1resp", "Class7.rotateresp")},
    {"grade": 7, "id": 70307, "key": "reproduction_in_plants", "menu": "ReproductionInPlants",
     "chapter": "Reproduction in Plants", "title": "Label the parts of a flower",
     "puzzle_caption": "Flower puzzle", "piece": "Class7.selectboxrep", "marker": "Class7.snaprep",
     "sound": False, "winstring": "You have labelled the flower!", "highlight_on": True,
     "parts": [("Stigma", "#E4572E", (0, 2.45)), ("Style", "#F2A93B", (0, 1.35)), ("Ovary", "#8B5E34", (0, 0.25)),
               ("Anther", "#D35D8A", (-2.2, 2.0)), ("Filament", "#7C5CD6", (-2.2, 0.85)),
               ("Petal", "#1B9AAA", (2.2, 1.5)), ("Sepal", "#17A673", (2.2, 0.2))],
     "figure": lambda c: figures.flower(c, {"stigma": "Stigma", "style": "Style", "ovary": "Ovary",
                                                "anther": "Anther", "filament": "Filament", "petal": "Petal",
                                                "sepal": "Sepal"}),
     "checker_scene": reproduction7_checker},
    {"grade": 6, "id": 60306, "key": "getting_to_know_plants", "menu": "GettingToKnowPlants",
     "chapter": "Getting to Know Plants", "title": "Label the parts of a flower",
     "puzzle_caption": "Flower puzzle", "piece": "Class6.selectboxrep", "marker": "Class6.snaprep",
     "sound": False, "winstring": "Well done: every part is in its place!", "highlight_on": True,
     "parts": [("Petal", "#E4572E", (-2.2, 2.1)), ("Sepal", "#17A673", (2.2, 2.1)), ("Stamen", "#F2A93B", (-2.2, 0.6)),
               ("Pistil", "#D35D8A", (2.2, 0.6)), ("Ovary", "#7C5CD6", (0, -0.4)), ("Stem", "#8B5E34", (0, 1.35))],
     "figure": lambda c: figures.flower(c, {"stigma": "Pistil", "ovary": "Ovary", "anther": "Stamen", "petal": "Petal",
                                                "sepal": "Sepal", "stalk": "Stem"}),
     "checker_scene": flower_checker, "learn": flower_learn, "learn_caption": "Parts of a flower",
     "learn_help": "Tap a part of the flower to see its name."},
    {"grade": 6, "id": 60301, "key": "body_movements", "menu": "BodyMovements",
     "chapter": "Body Movements", "title": "Build the skeleton", "puzzle_caption": "Skeleton puzzle",
     "piece": "Class6.selectskeleton", "states": ("skeletonup",), "label_box_shown": False,
     "winstring": "The skeleton is complete!",
     "parts": [("Skull", "#F4E1C1", (0, 2.45)), ("Ribcage", "#E9D5B5", (0, 1.3)), ("Spine", "#D9C5A5", (0, 0.15)),
               ("Left Arm", "#CDB99A", (body_side("left", 2.2), 1.3)),
               ("Right Arm", "#CDB99A", (body_side("right", 2.2), 1.3)),
               ("Left Leg", "#BFAE90", (body_side("left", 1.1), -0.85)),
               ("Right Leg", "#BFAE90", (body_side("right", 1.1), -0.85))],
     # A left bone fits the right side too, mirrored.
     "second_place": {"Left Arm": "Right Arm", "Right Arm": "Left Arm", "Left Leg": "Right Leg",
                      "Right Leg": "Left Leg"},
     "figure": figures.skeleton, "checker_scene": skeleton_checker, "learn": skeleton_explorer, "learn_caption": "Bone explorer",
     "learn_help": "Tap a bone to see its name, double-tap it to look closer; double-tap again to go back."},
    {"grade": 8, "id": 80301, "key": "cell_structure", "menu": "CellStructure",
     "chapter": "Cell Structure", "title": "Label the plant cell", "puzzle_caption": "Plant cell puzzle",
     "piece": "Class8.selectboxresp",
     "parts": [("Cell Wall", "#17A673", (-2.2, 2.1)), ("Cell Membrane", "#7BC96F", (2.2, 2.1)),
               ("Nucleus", "#7C5CD6", (-2.2, 0.6)), ("Vacuole", "#1B9AAA", (2.2, 0.6)),
               ("Chloroplast", "#2E8B57", (0, 1.35)), ("Cytoplasm", "#F2A93B", (0, -0.4))],
     "figure": figures.plant_cell, "checker_scene": plant_cell_checker},
    {"grade": 8, "id": 80303, "key": "reproduction_in_animals", "menu": "ReproductionInAnimals",
     "chapter": "Reproduction in Animals", "title": "Label the reproductive organs",
     "puzzle_caption": "Reproduction puzzle", "piece": "Class8.ReproductionInAnimals.Puzzle.selectreproduction",
     "marker": "Class8.ReproductionInAnimals.snapresp", "states": ("reproductiveorgan",),
     "parts": [("Ovary", "#D35D8A", (-2.2, 2.0)), ("Oviduct", "#E4572E", (-2.2, 0.6)), ("Uterus", "#F2A93B", (-0.7, 1.3)),
               ("Testis", "#1B9AAA", (2.2, 2.0)), ("Sperm Duct", "#7C5CD6", (2.2, 0.6)),
               ("Penis", "#8B5E34", (0.8, -0.4))],
     "facts": {"Ovary": "Ovary: makes the egg", "Oviduct": "Oviduct: the egg meets the sperm here",
               "Uterus": "Uterus: the embryo grows here", "Testis": "Testis: makes the sperm",
               "Sperm Duct": "Sperm duct: carries the sperm", "Penis": "Penis: passes the sperm on"},
     "figure": figures.reproductive_organs, "checker_scene": reproduction8_checker, "learn": reproduction8_learn, "learn_caption": "Organs of reproduction",
     "learn_help": "Tap an organ to read what it does."},
]


def main():
    for m in MEMBERS:
        m["folder"] = folder(m["grade"], m["key"])
        # The figure decides where each part's point is.
        m["figure_drawn"] = m["figure"]({p: colour for p, colour, _ in m["parts"]})
        where = m["figure_drawn"][1]
        assert sorted(where) == sorted(p for p, _, _ in m["parts"]), m["key"]
        # The learn scenes keep their own places for the parts' cards.
        m["figure_parts"] = [(p, colour, where[p]) for p, colour, _ in m["parts"]]
        m["parts_index"] = {p[0]: i for i, p in enumerate(m["parts"])}
        chapter = os.path.dirname(m["folder"])
        # targets/ holds the printed picture (make_ar_targets): only what is written here is made afresh.
        for made in (m["folder"], os.path.join(chapter, "media")):
            if os.path.isdir(made):
                shutil.rmtree(made)
        os.makedirs(m["folder"])
        write_snap(chapter)
        menu(m)
        puzzle(m, True)
        puzzle(m, False)
        if m.get("learn"):
            learn(m)
        if m.get("taps"):
            for i in range(len(TAP_LEVELS)):
                tap_level(m, i)
    print("wrote %d biology chapters" % len(MEMBERS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
