#!/usr/bin/env python3
"""Writes the activity kit's games, stories and panels showcase into content/chapters/class9/kit_panels/.

Run from anywhere: python3 content/chapters/class9/kit_panels/make_kit_panels.py
The manifest lists the menu "KitPanels" first, then one page per family: the mini-game frame (whose
Retry reloads its page by build index), the story with game panels, the learn stages, the four
typewriters, the panels, the labels and the connector lines. media/ holds the sounds and the
grade 8 info record; targets/atom.png, the AR page's picture, comes from make_ar_targets and is
kept. Screen content keeps inside 680 x 620 canvas units around the centre, and 3D content inside
|x| <= 2.8 of an orthographic view of size 5, so pages read at 1280x720 and 720x1280.
"""

import functools
import math
import os
import shutil
import struct
import sys
import wave

# The kit and the widget page's helpers are imported from their folders; no byte-code is left in the tree.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
sys.path.insert(0, os.path.join(HERE, "..", "kit_widgets"))
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE as ACCENT, GREEN, INK, MUTED, ORANGE as RED, Scene, TEAL, VIOLET,  # noqa: E402
                       WHITE as PAPER, box_collider, call, camera, camera_fit, fill, image, label, mesh,
                       pose, ref, text, write_json)
from make_kit_widgets import label3d, note, ui  # noqa: E402

CHAPTER = HERE
SCENES = os.path.join(CHAPTER, "scenes")
MEDIA = os.path.join(CHAPTER, "media")

SHADE = "#E3E8F2"

MENU = "KitPanels"
PAGES = [
    ("GamePageButton", "Mini-game frame", "KitPanelsGame"),
    ("RocketPageButton", "Story and game panels", "KitPanelsRocket"),
    ("LearnPageButton", "Learn stages and slides", "KitPanelsLearn"),
    ("AtomPageButton", "Typewriter: AR story", "KitPanelsAtom"),
    ("PagesPageButton", "Typewriter: two pages", "KitPanelsPages"),
    ("LinesPageButton", "Typewriter: lines, skip", "KitPanelsLines"),
    ("StagesPageButton", "Typewriter: characters", "KitPanelsStages"),
    ("PanelsPageButton", "Panels and toggles", "KitPanelsPanels"),
    ("BannersPageButton", "Banners and tutorials", "KitPanelsBanners"),
    ("DrawerPageButton", "Info record, drawer, slides", "KitPanelsDrawer"),
    ("QuizPageButton", "Question panel", "KitPanelsQuiz"),
    ("LabelsPageButton", "Hover labels", "KitPanelsLabels"),
    ("TapsPageButton", "Tap panels and sounds", "KitPanelsTaps"),
    ("ConnectorsPageButton", "Connector lines", "KitPanelsConnectors"),
]
# The menu first; the rest in page order.
SCENE_ORDER = [MENU] + [scene for _, _, scene in PAGES]


# ---- UI pieces ----


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT, named_caption=True)

def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    r = {"anchor": list(anchor), "position": [x, y], "size": [w, h]}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def panel(s, parent, name, rect, colour=PAPER, active=True, raycast=True):
    return s.add(name, parent=parent, rect=rect, active=active, components=[image(colour, raycast)])


def page(name, title, cam=True):
    s = Scene(name, SCENES)
    if cam:
        camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    nav, c = ui(s, title, back_to=MENU)
    return s, nav, c


def go(nav, scene):
    return call(nav, "LoadClass", scene, component="Main_LoadScene")


def comp(s, oid, component):
    s.objects[oid - 1].setdefault("components", []).append(component)


# ---- media ----

def tone(name, freq, seconds=0.6, rate=22050):
    path = os.path.join(MEDIA, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        frames = bytearray()
        n = int(seconds * rate)
        for i in range(n):
            fade = min(1.0, (n - i) / (0.1 * rate))
            frames += struct.pack("<h", int(9000 * fade * math.sin(2 * math.pi * freq * i / rate)))
        w.writeframes(bytes(frames))
    return "media/" + name + ".wav"


def media():
    if os.path.isdir(MEDIA):
        shutil.rmtree(MEDIA)
    os.makedirs(MEDIA)
    write_json(os.path.join(MEDIA, "fish_info.json"),
               {"Main": "Fish", "InfoText": "Fish lay their eggs in water: fertilisation happens outside the body."})


# ---- menu ----

def menu():
    s = Scene(MENU, SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    nav, c = ui(s, "Activity kit: games, stories and panels", back_to="MainHomeMenu", back_text="Subjects",
                back_name="HomeButton")
    # The long chapter title keeps to one line on a portrait screen.
    next(o for o in s.objects if o["name"] == "Title")["components"][0]["fields"]["fontSize"] = 25
    rows = (len(PAGES) + 1) // 2
    for i, (name, caption, scene) in enumerate(PAGES):
        col, row = i // rows, i % rows
        button(s, name, c, at(-165 + 330 * col, -110 - 68 * row, 318, 58, anchor=(0.5, 1), pivot=(0.5, 1)), caption,
               [go(nav, scene)], colour=PAPER, size=21, ink=INK)
    s.write(MENU + ".json")


# ---- mini-game frame ----

def end_panel(s, c, name, caption, colour, frame, frame_type, nav):
    p = panel(s, c, name, at(0, 0, 460, 250), colour, active=False)
    label(s, p, name + "Title", caption, at(0, 60, 420, 60), 34, "#FFFFFF")
    button(s, name + "Retry", p, at(-105, -60, 180, 60), "Retry", [call(frame, "Retry", component=frame_type)],
           colour=INK)
    button(s, name + "Menu", p, at(105, -60, 180, 60), "Menu", [go(nav, MENU)], colour=INK)
    return p


def game_page():
    s, nav, c = page("KitPanelsGame", "Mini-game frame")
    frame_type = "Class9.Parallel.UIManager"
    frame = s.add("GameFrame")
    s.add("ScoreCaption", parent=c, rect=at(20, -100, 90, 40, anchor=(0, 1), pivot=(0, 1)),
          components=[text("Score", 24, MUTED, "MiddleLeft")])
    score = label(s, c, "ScoreText", "0", at(110, -100, 80, 40, anchor=(0, 1), pivot=(0, 1)), 28, INK, "MiddleLeft")
    s.add("HealthCaption", parent=c, rect=at(200, -100, 100, 40, anchor=(0, 1), pivot=(0, 1)),
          components=[text("Health", 24, MUTED, "MiddleLeft")])
    health = label(s, c, "HealthText", "", at(300, -100, 80, 40, anchor=(0, 1), pivot=(0, 1)), 28, INK, "MiddleLeft")
    pause = button(s, "PauseButton", c, at(-20, -96, 130, 48, anchor=(1, 1), pivot=(1, 1)), "Pause", [])
    # The game's buttons, bound in the scene to the frame's operations.
    bar = [("ScoreButton", "+1 score", "SetScore", 1, ACCENT), ("HealthButton", "-1 health", "SetHealth", 1, AMBER),
           ("PromptButton", "Prompt", "PromtMessage", "Well done!", VIOLET), ("WinButton", "Win", "GameOverUI", True,
                                                                             GREEN),
           ("LoseButton", "Lose", "GameOverUI", False, RED)]
    for i, (name, caption, op, arg, colour) in enumerate(bar):
        button(s, name, c, at(-264 + 132 * i, 20, 124, 56, anchor=(0.5, 0), pivot=(0.5, 0)), caption,
               [call(frame, op, arg, component=frame_type)], colour=colour)
    # The spawner drops three copies and a fourth (Limit + 1), one a second, once play starts.
    pieces = s.add("Pieces")
    piece = s.add("Piece", transform=pose((0, -30, 0), scale=(0.8, 0.8, 0.8)), components=mesh("Sphere", TEAL))
    points = [s.add("SpawnPoint%d" % i, transform=pose((-2.2 + 2.2 * i, 0.6, 0))) for i in range(3)]
    for i in range(3):
        s.add("PointMark%d" % i, transform=pose((-2.2 + 2.2 * i, -0.3, 0.5), scale=(1.0, 0.08, 0.3)),
              components=mesh("Cube", SHADE))
    s.add("Game", components=[{"type": "KitPages.SpawnGame", "fields": {
        "piece": ref(piece), "points": [ref(p) for p in points], "parent": ref(pieces), "waitTime": 1, "limit": 3}}])
    message = panel(s, c, "MessagePanel", at(0, 150, 420, 64), AMBER, active=False)
    message_text = label(s, message, "MessageText", "", fill(), 28, "#FFFFFF")
    paused = panel(s, c, "PausePanel", at(0, 0, 460, 250), INK, active=False)
    label(s, paused, "PausedTitle", "Paused", at(0, 60, 420, 60), 34, "#FFFFFF")
    resume = button(s, "ResumeButton", paused, at(-105, -60, 180, 60), "Resume", [], colour=GREEN)
    retry = button(s, "PauseRetryButton", paused, at(105, -60, 180, 60), "Retry", [], colour=AMBER)
    win = end_panel(s, c, "WinPanel", "You win!", GREEN, frame, frame_type, nav)
    lose = end_panel(s, c, "LosePanel", "Game over", RED, frame, frame_type, nav)
    start = panel(s, c, "StartPanel", at(0, -10, 640, 400), PAPER)
    label(s, start, "StoryTitle", "A two-box story", at(0, 150, 600, 50), 30, INK)
    box_a = label(s, start, "StoryA", "", at(0, 70, 600, 80), 24, ACCENT)
    box_b = label(s, start, "StoryB", "", at(0, -20, 600, 80), 24, VIOLET)
    go_on = button(s, "ContinueButton", start, at(0, -140, 200, 60), "Start", [], colour=GREEN)
    s.add("Story", components=[{"type": "Class9.Parallel.StorySet", "fields": {
        "Dialogues": ["Drops appear in three lanes, one a second.", "Score with +1, lose health with -1.",
                      "Press Start, then pause, retry or finish."],
        "Box": [ref(box_a), ref(box_b)], "TimeBetweenDialogues": 1.2, "DialogueSpeed": 40}}])
    s.objects[frame - 1]["components"] = [{"type": frame_type, "fields": {
        "StartPanel": ref(start), "LosePanel": ref(lose), "WinPanel": ref(win), "PausePanel": ref(paused),
        "MessagePanel": ref(message), "ScoreText": ref(score), "HealthText": ref(health),
        "MessageText": ref(message_text), "ContniueButton": ref(go_on), "PauseButton": ref(pause),
        "RetryButton": ref(retry), "ResumeButton": ref(resume)}}]
    s.write("KitPanelsGame.json")


def rocket_page():
    s, nav, c = page("KitPanelsRocket", "Story with game panels")
    story = s.add("RocketStory")
    s.add("Rocket", transform=pose((0, 0.4, 0), scale=(0.9, 1.6, 0.9)), components=mesh("Capsule", RED))
    s.add("Flame", transform=pose((0, -1.6, 0), scale=(0.5, 0.5, 0.5)), components=mesh("Sphere", AMBER))
    for i, (name, caption, op, colour) in enumerate([("RocketWinButton", "Reach orbit", "GameWin", GREEN),
                                                     ("RocketLoseButton", "Run out of fuel", "GameOver", RED)]):
        button(s, name, c, at(-130 + 260 * i, 20, 240, 56, anchor=(0.5, 0), pivot=(0.5, 0)), caption,
               [call(story, op, component="Class9.GRM.UI")], colour=colour)
    panels = {}
    for name, caption, colour in [("RocketWin", "In orbit!", GREEN), ("RocketLose", "Out of fuel", RED)]:
        p = panel(s, c, name + "Panel", at(0, 0, 460, 250), colour, active=False)
        label(s, p, name + "Title", caption, at(0, 60, 420, 60), 34, "#FFFFFF")
        button(s, name + "Retry", p, at(0, -60, 200, 60), "Retry", [call(story, "Retry", component="Class9.GRM.UI")],
               colour=INK)
        panels[name] = p
    start = panel(s, c, "RocketStartPanel", at(0, -10, 640, 360), PAPER)
    label(s, start, "RocketStoryTitle", "The rocket's story", at(0, 130, 600, 50), 30, INK)
    a = label(s, start, "RocketLineA", "", at(0, 40, 600, 80), 24, ACCENT)
    b = label(s, start, "RocketLineB", "", at(0, -60, 600, 80), 24, VIOLET)
    s.objects[story - 1]["components"] = [{"type": "Class9.GRM.UI", "fields": {
        "Dialogues": ["A rocket needs speed to reach orbit.", "This panel closes after the last line."],
        "Box": [ref(a), ref(b)], "TimeBetweenDialogues": 1.2, "DialogueSpeed": 40,
        "StartPanel": ref(start), "WinPanel": ref(panels["RocketWin"]), "LosePanel": ref(panels["RocketLose"])}}]
    s.write("KitPanelsRocket.json")


# ---- learn stages ----

def info_panel(s, c, name, y, colour):
    p = panel(s, c, name, at(0, y, 560, 190), colour, active=False)
    title = label(s, p, name + "Title", "", at(0, 55, 520, 44), 28, "#FFFFFF")
    info = label(s, p, name + "Info", "", at(0, -5, 520, 60), 22, "#FFFFFF")
    close = button(s, name + "Close", p, at(0, -65, 160, 44), "Close", [], colour=INK)
    return p, title, info, close


def learn_page():
    s = Scene("KitPanelsLearn", SCENES)
    cam = camera(s, orthographic=True, size=5)
    nav, c = ui(s, "Learn stages and slides", back_to=MENU)
    # Stage 1: the container form.
    for name, kind, x, colour, title, info in [
            ("Coin", "Cylinder", -1.3, AMBER, "Coin", "Two faces: P(heads) = 1/2"),
            ("Die", "Cube", 1.3, RED, "Die", "Six faces: P(six) = 1/6")]:
        rot = (90, 0, 0) if kind == "Cylinder" else (20, 30, 0)
        sc = (1.2, 0.15, 1.2) if kind == "Cylinder" else (1.1, 1.1, 1.1)
        s.add(name, transform=pose((x, 0.6, 0), rot, sc), components=mesh(kind, colour, collider=box_collider()) + [
            {"type": "Class9.Proabability.ClickToLearn", "fields": {"Title": title, "Info": info}}])
    s.add("Stage1Caption", transform=pose((0, 2.4, 0)), components=[label3d("Stage 1: tap the coin or the die",
                                                                            size=0.22)])
    # Stage 2: the handler form, two namespaces with their own panels and flags.
    s.add("Cell", transform=pose((12.7, 0.6, 0), scale=(1.3, 1.3, 1.3)),
          components=mesh("Sphere", GREEN, collider={"type": "SphereCollider", "fields": {"radius": 0.5}}) + [
              {"type": "Class9.ObjectLearnScript", "fields": {"ObjectInfo": {
                  "Name": "Cell", "Data": "The unit of life"}}}])
    s.add("Line", transform=pose((15.3, 0.6, 0), (0, 0, 90), (0.4, 1.2, 0.4)),
          components=mesh("Capsule", VIOLET, collider=box_collider((1, 2, 1))) + [
              {"type": "Class9.Parallel.ObjectLearnScript", "fields": {"ObjectInfo": {
                  "Name": "Parallel lines", "Data": "They never meet"}}}])
    s.add("Stage2Caption", transform=pose((14, 2.4, 0)), components=[label3d("Stage 2: tap the cell or the line",
                                                                             size=0.22)])
    # Stage 3: eight slides, one shown at a time.
    slides = []
    for i in range(8):
        board = s.add("Slide%d" % (i + 1), active=(i == 0), transform=pose((28, 0.6, 0)))
        s.add("Slide%dBoard" % (i + 1), parent=board, transform=pose((0, 0, 0.2), scale=(4.4, 2.4, 0.1)),
              components=mesh("Cube", [ACCENT, GREEN, AMBER, VIOLET, RED, TEAL, INK, MUTED][i]))
        s.add("Slide%dText" % (i + 1), parent=board, transform=pose((0, 0, -0.2)),
              components=[label3d("Slide %d of 8" % (i + 1), size=0.4, colour="#FFFFFF")])
        slides.append(board)
    s.add("Stage3Caption", transform=pose((28, 2.4, 0)), components=[label3d("Stage 3: pick a slide", size=0.22)])
    slide_host = s.add("Slides", components=[{"type": "Class9.LearnSlides", "fields": {"pages": [ref(o) for o in slides]}}])
    strip = panel(s, c, "SlideStrip", at(0, 92, 600, 56, anchor=(0.5, 0), pivot=(0.5, 0)), SHADE, raycast=False)
    for i in range(8):
        button(s, "SlideButton%d" % (i + 1), strip, at(-262 + 75 * i, 0, 64, 46), str(i + 1),
               [call(slide_host, "NextSlide", i, component="Class9.LearnSlides")], colour=PAPER, ink=INK)
    prev = button(s, "PreviousButton", c, at(20, 20, 200, 56, anchor=(0, 0), pivot=(0, 0)), "< Previous", [],
                  colour=INK, active=False)
    nxt = button(s, "NextButton", c, at(-20, 20, 200, 56, anchor=(1, 0), pivot=(1, 0)), "Next >", [], colour=INK)
    cp, ct, ci, cc = info_panel(s, c, "ContainerPanel", -40, ACCENT)
    s.add("Container", components=[{"type": "Class9.Proabability.Container", "fields": {
        "Panel": ref(cp), "Title": ref(ct), "Info": ref(ci), "ClosePanelButton": ref(cc)}}])
    hp, ht, hi, hc = info_panel(s, c, "HandlerPanel", -40, GREEN)
    s.add("Handler", components=[{"type": "Class9.LearnScriptHandler", "fields": {
        "InfoPanel": ref(hp), "Name": ref(ht), "Data": ref(hi), "CloseButton": ref(hc)}}])
    pp, pt, pi, pc = info_panel(s, c, "ParallelPanel", 160, VIOLET)
    s.add("ParallelHandler", components=[{"type": "Class9.Parallel.LearnScriptHandler", "fields": {
        "InfoPanel": ref(pp), "Name": ref(pt), "Data": ref(pi), "CloseButton": ref(pc)}}])
    s.add("Stages", components=[{"type": "Class9.Proabability.LearnManager", "fields": {
        # The glide takes a stage's x and z: the stage markers stand where the camera is to be.
        "Stages": [ref(s.add("Stage%d" % (i + 1), transform=pose((14 * i, 0, -10)))) for i in range(3)],
        "MainCam": ref(cam), "NextButton": ref(nxt), "PreviousButton": ref(prev)}}])
    s.write("KitPanelsLearn.json")


# ---- typewriters ----

def dialogue_box(s, parent, name, rect, colour, active=False):
    b = panel(s, parent, name, rect, colour, active=active)
    t = label(s, b, name + "Text", "", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-30, -16]}, 24, "#FFFFFF")
    return b, t


def atom_page():
    s, nav, c = page("KitPanelsAtom", "Typewriter: AR story")
    s.add("ARCamera", components=[{"type": "ArCamera"}])
    t = s.add("ImageTargetAtom", transform=pose((0, 0.8, 0)), components=[
        {"type": "ImageTargetBehaviour", "fields": {"targetName": "atom"}}, {"type": "DefaultTrackableEventHandler"}])
    s.add("Nucleus", parent=t, transform=pose(scale=(0.9, 0.9, 0.9)), components=mesh("Sphere", RED, enabled=False))
    for i, (x, y) in enumerate([(1.6, 0.3), (-1.3, 0.9), (0.2, -1.5)]):
        s.add("Electron%d" % i, parent=t, transform=pose((x, y, 0), scale=(0.3, 0.3, 0.3)),
              components=mesh("Sphere", ACCENT, enabled=False))
    s.add("TargetLabel", parent=t, transform=pose((0, -1.7, 0)), components=[label3d("image target: atom", size=0.22,
                                                                           colour=MUTED)])
    gate = label(s, c, "TrackingLabel", "Target: not in view", at(0, -100, 600, 40, anchor=(0.5, 1), pivot=(0.5, 1)),
                 24, MUTED)
    s.add("Gate", components=[{"type": "KitShowcase.GateLabel", "fields": {"label": ref(gate)}}])
    dialog = s.add("AtomDialogue", parent=c, rect=at(0, 150, 640, 120, anchor=(0.5, 0), pivot=(0.5, 0)))
    a, at_ = dialogue_box(s, dialog, "AtomBoxA", fill(), ACCENT)
    b, bt = dialogue_box(s, dialog, "AtomBoxB", fill(), VIOLET)
    comp(s, dialog, {"type": "Class9.ModelofAtom.c_textanim", "fields": {"dialogList": [
        {"dialogue": "An atom has a small, heavy nucleus.", "itext": ref(at_), "box": ref(a)},
        {"dialogue": "Electrons move around it in shells.", "itext": ref(bt), "box": ref(b)}]}})
    result = label(s, c, "AtomResult", "", at(0, 100, 600, 40, anchor=(0.5, 0), pivot=(0.5, 0)), 24, INK)
    caller = s.add("AtomCaller", components=[{"type": "KitPages.TypewriterCaller", "fields": {
        "dialogue": ref(dialog), "ar": True, "label": ref(result)}}])
    button(s, "ReplayButton", c, at(-20, -96, 140, 48, anchor=(1, 1), pivot=(1, 1)), "Replay",
           [call(caller, "Replay", component="KitPages.TypewriterCaller")])
    note(s, c, "Help", "Typing waits while the target is out of view (T toggles it).", y=30, height=56)
    s.write("KitPanelsAtom.json")


def pages_page():
    s, nav, c = page("KitPanelsPages", "Typewriter: two pages")
    # The navigator and the switcher whose menu object "Back to Home..." shows.
    chapter_nav = s.add("ChapterNavigation", components=[{"type": "Class9.loadscene"}])
    home = panel(s, c, "SwitcherMenu", at(0, 0, 560, 240), INK, active=False)
    label(s, home, "SwitcherMenuTitle", "The activity's menu object", at(0, 50, 520, 60), 28, "#FFFFFF")
    button(s, "SwitcherMenuBack", home, at(0, -50, 240, 56), "Chapter menu", [go(nav, MENU)], colour=ACCENT)
    s.add("Switcher", components=[{"type": "LoaderScript", "fields": {"Menuscene": ref(home)}}])
    view = s.add("PageView", parent=c, rect=at(0, 30, 640, 330), components=[image(SHADE), {"type": "RectMask2D"}])
    strip = s.add("PageStrip", parent=view, rect={"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [0, 0],
                                                  "size": [1280, 330]})
    p1 = s.add("Page1", parent=strip, rect={"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [0, 0], "size": [640, 330]})
    p2 = s.add("Page2", parent=strip, rect={"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [640, 0],
                                            "size": [640, 330]})
    label(s, p1, "Page1Title", "Page 1", at(0, 130, 600, 40), 26, MUTED)
    label(s, p2, "Page2Title", "Page 2", at(0, 130, 600, 40), 26, MUTED)
    b0, t0 = dialogue_box(s, p1, "PageBox0", at(0, 0, 560, 140), ACCENT)
    b1, t1 = dialogue_box(s, p2, "PageBox1", at(0, 40, 560, 100), VIOLET)
    b2, t2 = dialogue_box(s, p2, "PageBox2", at(0, -80, 560, 100), GREEN)
    star = s.add("PageStar", parent=p2, active=False, rect=at(250, 130, 40, 40), components=[image(AMBER, False)])
    comp(s, view, {"type": "ScrollRect", "fields": {"content": ref(strip), "vertical": False, "movementType": "Clamped"}})
    tut = panel(s, c, "TutPanel", at(0, 20, 560, 64, anchor=(0.5, 0), pivot=(0.5, 0)), AMBER, active=False)
    label(s, tut, "TutText", "", at(-70, 0, 380, 56), 26, "#FFFFFF")
    dialogue = s.add("PagedDialogue")
    button(s, "TutButton", tut, at(200, 0, 120, 48), "OK", [call(dialogue, "buttonnext", component="Class9.TextAnim")],
           colour=INK)
    s.objects[dialogue - 1]["components"] = [
        {"type": "Class9.TextAnim", "fields": {"tut": ref(tut), "cs": ref(chapter_nav), "_Dialog": [
            {"dialogue": "Swipe this panel to the left to read on.", "iText": ref(t0), "box": ref(b0),
             "NextDialogueSpawnTime": 0.5},
            {"dialogue": "The second page plays its own rows.", "iText": ref(t1), "box": ref(b1),
             "NextDialogueSpawnTime": 0.8, "ToSetActive": [ref(star)]},
            {"dialogue": "Swipe back to hear the first row again.", "iText": ref(t2), "box": ref(b2),
             "NextDialogueSpawnTime": 0.5}]}},
        {"type": "KitPages.PagedDialogue", "fields": {"view": ref(view), "dialogue": ref(dialogue)}}]
    s.write("KitPanelsPages.json")


def lines_page():
    s, nav, c = page("KitPanelsLines", "Typewriter: lines and skip")
    dialog = panel(s, c, "LinesDialogue", at(0, 20, 640, 260), PAPER)
    line = label(s, dialog, "LinesText", "", at(0, 30, 600, 150), 28, INK)
    host = s.add("Lines")
    button(s, "SkipButton", dialog, at(0, -90, 180, 56), "Skip", [call(host, "Skip", component="Class9.Animtext")],
           colour=MUTED)
    after = panel(s, c, "LinesNext", at(0, 20, 640, 260), GREEN, active=False)
    label(s, after, "LinesNextTitle", "The dialogue gave way to this panel.", at(0, 40, 600, 80), 28, "#FFFFFF")
    button(s, "AgainButton", after, at(0, -70, 180, 56), "Again",
           [call(dialog, "SetActive", True), call(after, "SetActive", False),
            call(host, "ok", component="Class9.Animtext")],
           colour=INK)
    s.objects[host - 1]["components"] = [{"type": "Class9.Animtext", "fields": {
        "itext": ref(line), "panel": ref(after), "dialogpanel": ref(dialog),
        "dialog": ["Plants make their food from sunlight.", "They take in water through their roots.",
                   "Skip jumps straight to the next panel."]}}]
    s.write("KitPanelsLines.json")


def stages_page():
    s, nav, c = page("KitPanelsStages", "Typewriter: characters")
    stages = s.add("Stages")
    people = []
    for i, (name, colour, says, shapes) in enumerate([
            ("Ravi", ACCENT, ["I found a cube.", "And a sphere!"], [("Cube", RED), ("Sphere", AMBER)]),
            ("Meera", VIOLET, ["Here is a cylinder."], [("Cylinder", GREEN)])]):
        p = panel(s, c, name + "Panel", at(0, 150 - 190 * i, 640, 170), colour)
        label(s, p, name + "Name", name, at(-250, 60, 120, 36), 26, "#FFFFFF", "MiddleLeft")
        said = label(s, p, name + "Says", "", at(-60, -25, 500, 96), 24, "#FFFFFF", "UpperLeft")
        nxt = button(s, name + "Button", p, at(240, -50, 120, 48), "Next",
                     [call(stages, "Submitt", component="Class9.otherstages")], colour=INK, active=False)
        spawn = []
        for j, (kind, shape_colour) in enumerate(shapes):
            x = -2.0 + 1.4 * (j + 2 * i)
            spawn.append(s.add("%sShape%d" % (name, j), active=False, transform=pose((x, -3.0, 0), (20, 30, 0),
                                                                                      (0.8, 0.8, 0.8)),
                               components=mesh(kind, shape_colour)))
        people.append(s.add(name, components=[{"type": "Class9.singlecharacter", "fields": {
            "says": says, "spawn": [ref(o) for o in spawn], "_itext": ref(said), "_button": ref(nxt)}}]))
    s.objects[stages - 1]["components"] = [{"type": "Class9.otherstages", "fields": {
        "allcharacter": [ref(p) for p in people]}}]
    s.write("KitPanelsStages.json")


# ---- panels ----

def panels_page():
    s, nav, c = page("KitPanelsPanels", "Panels and toggles")
    intro = panel(s, c, "Instruction", at(0, 0, 600, 260), INK, active=False)
    label(s, intro, "InstructionText", "Instructions come first: read them, then carry on.", at(0, 40, 560, 100), 26,
          "#FFFFFF")
    controls = s.add("MainControl", parent=c, rect=fill(), active=False)
    hide = s.add("Intro")
    button(s, "GotItButton", intro, at(0, -80, 180, 56), "Got it",
           [call(hide, "HideIns", component="Class9.instructionHide")], colour=GREEN)
    s.objects[hide - 1]["components"] = [{"type": "Class9.instructionHide", "fields": {
        "Instruction": ref(intro), "MainControl": ref(controls)}}]
    # activepanel: its own flag decides; the panel starts shown, so the first press leaves it shown.
    shown = panel(s, controls, "TogglePanel", at(-165, 150, 310, 100), ACCENT)
    label(s, shown, "TogglePanelText", "activepanel's panel", fill(), 22, "#FFFFFF")
    toggle = s.add("Toggle", components=[{"type": "Class9.activepanel", "fields": {"_panel": ref(shown)}}])
    button(s, "ToggleButton", controls, at(165, 150, 310, 56), "changeui()",
           [call(toggle, "changeui", component="Class9.activepanel")], colour=INK)
    # ContentPanel of grades 6 and 7: the fact is written as the panel is shown again.
    for i, (grade, fact) in enumerate([("6", "Magnets attract iron."), ("7", "Wool comes from sheep.")]):
        fp = panel(s, controls, "FactPanel" + grade, at(-165, 40 - 90 * i, 310, 76), GREEN, active=False)
        ft = label(s, fp, "FactText" + grade, "", fill(), 22, "#FFFFFF")
        host = s.add("Facts" + grade, components=[{"type": "Class%s.ContentPanel" % grade, "fields": {
            "contentPanel": ref(fp), "factContent": ref(ft), "_content": fact}}])
        button(s, "FactButton" + grade, controls, at(165, 40 - 90 * i, 310, 56), "Grade %s fact" % grade,
               [call(host, "ShowContentPanel", component="Class%s.ContentPanel" % grade)], colour=INK)
    # Panelmanager: a 3D board whose text activities write.
    board = s.add("FoodChainBoard", transform=pose((0, -3.0, 0)))
    s.add("FoodChainBack", parent=board, transform=pose((0, 0, 0.2), scale=(5.2, 1.0, 0.1)), components=mesh("Cube",
                                                                                                             AMBER))
    chain = s.add("FoodChainText", parent=board, transform=pose((0, 0, -0.2)),
                  components=[label3d("grass -> deer -> tiger", size=0.3, colour="#FFFFFF")])
    manager = s.add("FoodChain", components=[{"type": "Class7.Panelmanager", "fields": {
        "panel": ref(board), "text": ref(chain)}}])
    button(s, "HideBoardButton", controls, at(0, 20, 240, 56, anchor=(0.5, 0), pivot=(0.5, 0)), "hidepanel()",
           [call(manager, "hidepanel", component="Class7.Panelmanager")], colour=INK)
    s.write("KitPanelsPanels.json")


def banners_page():
    s, nav, c = page("KitPanelsBanners", "Banners and tutorials")
    rows = [("6", "Class6.removepanel"), ("7", "Class7.removepanel"), ("8", "Class8.removepanel"),
            ("9", "Class9.removepanel"), ("8R", "Class8.ReproductionInAnimals.removepanel")]
    win = panel(s, c, "WinPanel7", at(0, 20, 640, 60, anchor=(0.5, 0), pivot=(0.5, 0)), GREEN, active=False)
    win_text = s.add("WinPanel7Text", parent=win, rect=fill(), components=[text("", 24, "#FFFFFF")])
    for i, (grade, kind) in enumerate(rows):
        y = -110 - 80 * i
        banner = panel(s, c, "Banner" + grade, at(-90, y, 420, 64, anchor=(0.5, 1), pivot=(0.5, 1)), SHADE)
        caption = "Grade 8, reproduction" if grade == "8R" else "Grade " + grade
        label(s, banner, "Banner%sText" % grade, caption + " banner", at(-30, 0, 340, 60), 22, INK, "MiddleLeft")
        icons = panel(s, c, "Icons" + grade, at(150, y - 8, 48, 48, anchor=(0.5, 1), pivot=(0.5, 1)), AMBER,
                      active=False, raycast=False)
        fields = {"_panel": ref(banner), "_icons": ref(icons)}
        if grade == "7":
            fields["WinPanel"] = ref(win_text)
        host = s.add("Remove" + grade, components=[{"type": kind, "fields": fields}])
        button(s, "Close" + grade, banner, at(180, 0, 48, 48), "x", [call(host, "removebanner", component=kind)],
               colour=MUTED)
        button(s, "Tut" + grade, c, at(250, y - 4, 140, 56, anchor=(0.5, 1), pivot=(0.5, 1)), "starttut()",
               [call(host, "starttut", component=kind)] + ([call(win, "SetActive", True)] if grade == "7" else []),
               colour=INK, size=20)
    # removepanel1: a banner with its own close.
    one = panel(s, c, "Banner1", at(0, 100, 640, 60, anchor=(0.5, 0), pivot=(0.5, 0)), VIOLET)
    label(s, one, "Banner1Text", "removepanel1: press x to close", at(-30, 0, 560, 56), 22, "#FFFFFF", "MiddleLeft")
    host = s.add("Remove1", components=[{"type": "Class7.removepanel1", "fields": {"_panel": ref(one)}}])
    button(s, "Close1", one, at(290, 0, 48, 48), "x", [call(host, "removepanel", component="Class7.removepanel1")],
           colour=MUTED)
    s.write("KitPanelsBanners.json")


def drawer_page():
    s, nav, c = page("KitPanelsDrawer", "Info record, drawer, slides")
    info = panel(s, c, "FishPanel", at(0, -110, 600, 130, anchor=(0.5, 1), pivot=(0.5, 1)), TEAL, active=False)
    main = label(s, info, "FishMain", "", at(0, 35, 560, 40), 28, "#FFFFFF")
    detail = label(s, info, "FishInfo", "", at(0, -20, 560, 60), 20, "#FFFFFF")
    fish = s.add("Fish", transform=pose((-1.8, 0.9, 0), (0, 0, 0), (1.6, 0.8, 0.6)),
                 components=mesh("Sphere", TEAL, collider=box_collider()))
    comp(s, fish, {"type": "Class8.PanelClickOnSceneObject", "fields": {
        "Info": "media/fish_info.json", "InfoPanel": ref(info), "InfoText": ref(detail), "MainText": ref(main)}})
    button(s, "FishClose", info, at(270, 40, 44, 44), "x",
           [call(fish, "Close", component="Class8.PanelClickOnSceneObject")], colour=INK)
    s.add("FishCaption", transform=pose((-1.8, -0.1, 0)), components=[label3d("tap the fish", size=0.22, colour=MUTED)])
    # The drawer slides in and out by animation; its buttons wait for the animation to end.
    drawer = s.add("Drawer", parent=c, rect=at(0, -400, 640, 150, anchor=(0.5, 0), pivot=(0.5, 0)),
                   components=[image(VIOLET)])
    label(s, drawer, "DrawerText", "An animated drawer", at(0, 20, 600, 50), 26, "#FFFFFF")
    controller = {"defaultState": "Closed", "states": [
        {"name": "Closed", "duration": 1},
        {"name": "Open", "duration": 0.6, "curves": [{"property": "anchoredPosition", "keys": [
            {"time": 0, "value": [0, -400]}, {"time": 0.6, "value": [0, 90]}]}]},
        {"name": "Close", "duration": 0.6, "curves": [{"property": "anchoredPosition", "keys": [
            {"time": 0, "value": [0, 90]}, {"time": 0.6, "value": [0, -400]}]}]}]}
    comp(s, drawer, {"type": "Animator", "fields": {"controller": controller}})
    kind = "Class8.AnimationPanelController"
    opener = button(s, "OpenDrawerButton", c, at(-20, -96, 180, 48, anchor=(1, 1), pivot=(1, 1)), "Open drawer",
                    [call(drawer, "onButtonClick", True, component=kind)], colour=INK)
    closer = button(s, "CloseDrawerButton", drawer, at(0, -40, 160, 48), "Close",
                    [call(drawer, "onButtonClick", False, component=kind)], colour=INK, active=False)
    comp(s, drawer, {"type": kind, "fields": {"openAnimName": "Open", "closeAnimName": "Close",
                                             "buttons": [ref(closer), ref(opener)]}})
    # Grade 8 slides: five, with a button each.
    slides = []
    for i in range(5):
        o = s.add("Slide8_%d" % (i + 1), active=(i == 0), transform=pose((1.6, 0.9, 0)))
        s.add("Slide8_%dBack" % (i + 1), parent=o, transform=pose((0, 0, 0.2), scale=(2.4, 1.6, 0.1)),
              components=mesh("Cube", [ACCENT, GREEN, AMBER, VIOLET, RED][i]))
        s.add("Slide8_%dText" % (i + 1), parent=o, transform=pose((0, 0, -0.2)),
              components=[label3d("slide %d" % (i + 1), size=0.35, colour="#FFFFFF")])
        slides.append(o)
    host = s.add("Slides8", components=[{"type": "Class8.Learning", "fields": {"Slides": [ref(o) for o in slides]}}])
    for i in range(5):
        button(s, "Slide8Button%d" % (i + 1), c,
               at(-150 + 75 * i, 20, 64, 48, anchor=(0.5, 0),
                   pivot=(0.5, 0)), str(i + 1),
               [call(host, "NextSlide", i, component="Class8.Learning")], colour=PAPER, ink=INK)
    s.write("KitPanelsDrawer.json")


def quiz_page():
    s, nav, c = page("KitPanelsQuiz", "Question panel")
    quiz = s.add("Quiz")
    qp = panel(s, c, "QuesPanel", at(0, 0, 640, 380), PAPER, active=False)
    ques = label(s, qp, "QuesText", "", at(0, 130, 600, 80), 28, INK)
    options = ["1: Mercury", "2: Venus", "3: Earth"]
    for i, caption in enumerate(options):
        button(s, "Option%d" % (i + 1), qp, at(-210 + 210 * i, 30, 190, 60), caption,
               [call(quiz, "CheckAns", i + 1, component="Class9.Learning")], colour=ACCENT)
    result = label(s, qp, "QuesResult", "", at(0, -60, 600, 50), 28, VIOLET)
    nxt = button(s, "QuesNext", qp, at(0, -140, 200, 56), "NEXT", [call(quiz, "NextQues", component="Class9.Learning")],
                 colour=INK, active=False)
    s.objects[quiz - 1]["components"] = [{"type": "Class9.Learning", "fields": {
        "ques": ref(ques), "qResult": ref(result), "NextBtn": ref(nxt), "QuesPanel": ref(qp), "Questions": [
            {"question": "Which planet is closest to the Sun?", "ans": 1},
            {"question": "Which planet is the hottest?", "ans": 2},
            {"question": "Which planet has liquid water?", "ans": 3}]}}]
    button(s, "StartQuizButton", c, at(0, 20, 300, 56, anchor=(0.5, 0), pivot=(0.5, 0)), "Start the questions",
           [call(quiz, "NextQues", component="Class9.Learning")], colour=GREEN)
    s.write("KitPanelsQuiz.json")


# ---- labels ----

def labels_page():
    s, nav, c = page("KitPanelsLabels", "Hover labels")
    brief = panel(s, c, "BriefPanel", at(0, -110, 600, 60, anchor=(0.5, 1), pivot=(0.5, 1)), TEAL, active=False)
    brief_text = label(s, brief, "BriefText", "", fill(), 24, "#FFFFFF")
    q6 = panel(s, c, "Quantity6Panel", at(0, -180, 600, 50, anchor=(0.5, 1), pivot=(0.5, 1)), AMBER, active=False)
    label(s, q6, "Quantity6Text", "Mass: the amount of matter (grade 6)", fill(), 22, "#FFFFFF")
    q7 = panel(s, c, "Quantity7Panel", at(0, -180, 600, 50, anchor=(0.5, 1), pivot=(0.5, 1)), VIOLET, active=False)
    label(s, q7, "Quantity7Text", "Weight: the pull of gravity (grade 7)", fill(), 22, "#FFFFFF")
    b1 = panel(s, c, "LeafPanel", at(0, -180, 600, 50, anchor=(0.5, 1), pivot=(0.5, 1)), GREEN, active=False)
    label(s, b1, "LeafText", "A leaf makes food (LearnB1)", fill(), 22, "#FFFFFF")
    holder6 = s.add("Holder6", transform=pose((0, 0, 4)))
    s.add("Weight6", parent=holder6, transform=pose((-2.2, -2.6, 0), scale=(0.5, 0.5, 0.5)), components=mesh("Cube",
                                                                                                             AMBER))
    holder7 = s.add("Holder7", transform=pose((0, -2, 4)))
    s.add("Weight7", parent=holder7, transform=pose((2.2, -0.6, 0), scale=(0.5, 0.5, 0.5)), components=mesh("Cube",
                                                                                                            VIOLET))
    items = [("Bone", "Capsule", GREEN, (-2.2, 1.6), {"type": "Class6.brieftext", "fields": {
                 "panel": ref(brief), "itext": ref(brief_text), "content": "The femur is the longest bone."}}, "brieftext"),
             ("Mass6", "Cube", AMBER, (0, 1.6), {"type": "Class6.LearnQuantities", "fields": {
                 "Panel": ref(q6), "Holder": ref(holder6)}}, "LearnQuantities 6"),
             ("Mass7", "Cube", VIOLET, (2.2, 1.6), {"type": "Class7.LearnQuantities", "fields": {
                 "Panel": ref(q7), "Holder": ref(holder7), "yPos": -2}}, "LearnQuantities 7"),
             ("Leaf", "Sphere", GREEN, (-2.2, -0.6), {"type": "Class7.LearnB1", "fields": {"thisPanel": ref(b1)}},
              "LearnB1"),
             ("Lung", "Sphere", RED, (0, -0.6), {"type": "Class7.Touch_RN"}, "Touch_RN"),
             ("Drop", "Sphere", ACCENT, (2.2, -0.6), {"type": "Class7.Touch_WW"}, "Touch_WW")]
    for name, kind, colour, (x, y), component, caption in items:
        s.add(name, transform=pose((x, y, 0), (20, 30, 0) if kind == "Cube" else None, (0.9, 0.9, 0.9)),
              components=mesh(kind, colour, collider=box_collider()) + [component])
        # the middle column's caption a line lower, so the long ones never meet their neighbours'
        s.add(name + "Caption", transform=pose((x, y - (1.3 if x == 0 else 0.95), 0)),
              components=[label3d(caption, size=CAPTION, colour=MUTED)])
    note(s, c, "Help", "Point at a shape: a label shows while the pointer stays.", y=24)
    s.write("KitPanelsLabels.json")


# The pages' 3D captions: 15 px or more high at both screen sizes.
CAPTION = 0.23


def taps_page():
    s, nav, c = page("KitPanelsTaps", "Tap panels and sounds")
    s.add("TapChooser", components=[{"type": "Class6.PanelChoose_CB"}])
    for i, (name, colour, caption) in enumerate([("Root", GREEN, "Roots hold the plant."),
                                                 ("Stem", AMBER, "The stem carries water.")]):
        p = panel(s, c, name + "Panel", at(0, -110, 600, 80, anchor=(0.5, 1), pivot=(0.5, 1)), colour, active=False)
        label(s, p, name + "PanelText", caption, at(-40, 0, 500, 70), 24, "#FFFFFF")
        o = s.add(name, transform=pose((-2.2, 1.4 - 1.5 * i, 0), scale=(0.9, 0.9, 0.9)),
                  components=mesh("Cube", colour, collider=box_collider()))
        comp(s, o, {"type": "Class6.NUM_CB", "fields": {"InfoPanel": ref(p)}})
        button(s, name + "Close", p, at(270, 0, 48, 48), "x", [call(o, "Simple", component="Class6.NUM_CB")],
               colour=INK)
        s.add(name + "Caption", transform=pose((-2.2, 0.75 - 1.5 * i, 0)), components=[label3d("tap: " + name, size=CAPTION,
                                                                                               colour=MUTED)])
    # Sounds with a detail view each.
    s.add("SoundRay", components=[{"type": "Class6.rayobject"}])
    speaker = s.add("Speaker", components=[{"type": "AudioSource", "fields": {"playOnAwake": False}}])
    for i, (name, colour, freq) in enumerate([("Drum", RED, 196), ("Bell", ACCENT, 880)]):
        detail = s.add(name + "Detail", active=False, transform=pose((2.2, 2.3 - 1.5 * i, 0)),
                       components=[label3d(name + ": " + str(freq) + " Hz", size=0.24, colour=colour)])
        s.add(name, transform=pose((2.2, 1.4 - 1.5 * i, 0), scale=(0.9, 0.9, 0.9)),
              components=mesh("Sphere", colour, collider={"type": "SphereCollider", "fields": {"radius": 0.5}}) + [
                  {"type": "Class6.showoption", "fields": {"clip": tone(name.lower(), freq), "_source": ref(speaker),
                                                           "holder": ref(detail)}}])
        s.add(name + "Caption", transform=pose((2.2, 0.75 - 1.5 * i, 0)), components=[label3d("tap: " + name, size=CAPTION,
                                                                                              colour=MUTED)])
    # RayHit: the last tapped part keeps its label.
    s.add("PartsRay", components=[{"type": "Class8.RayHit"}])
    for i, (name, colour, x) in enumerate([("Petal", RED, -1.2), ("Sepal", GREEN, 1.2)]):
        tag = s.add(name + "Label", active=False, transform=pose((x, -2.0, 0)),
                    components=[label3d(name.lower(), size=0.26, colour=colour)])
        s.add(name, transform=pose((x, -2.9, 0), scale=(0.7, 0.7, 0.7)),
              components=mesh("Cube", colour, collider=box_collider()) + [{"type": "Class8.showtext", "fields": {"i_text": ref(tag)}}])
    s.add("PartsCaption", transform=pose((0, -3.6, 0)), components=[label3d("tap a part to name it", size=CAPTION,
                                                                            colour=MUTED)])
    note(s, c, "Help", "Tap a shape: one panel at a time, a sound and its detail, a part's name.", y=24)
    s.write("KitPanelsTaps.json")


def connectors_page():
    s, nav, c = page("KitPanelsConnectors", "Connector lines")
    rows = [("Contentshow6", "Class6.Contentshow", RED), ("Contentshow7", "Class7.Contentshow", AMBER),
            ("Behaviour6", "Class6.NewBehaviourScript", GREEN), ("LinePoints8", "Class8.LinePoints", VIOLET)]
    for i, (name, kind, colour) in enumerate(rows):
        y = 2.2 - 1.5 * i
        bob = s.add(name + "Bob", transform=pose((-1.6, y, 0), scale=(0.4, 0.4, 0.4)),
                    components=mesh("Sphere", colour) + [{"type": "Class8.UpDown", "fields": {
                        "speed": 0.3 + 0.1 * i, "maxYVal": y + 0.3, "minYVal": y - 0.3}}])
        lane = s.add(name + "Lane", transform=pose((1.4, y, 0), (0, 90, 0)))
        slider = s.add(name + "Slider", parent=lane, transform=pose(scale=(0.4, 0.4, 0.4)),
                       components=mesh("Cube", colour) + [{"type": "Class6.Pillar", "fields": {
                           "speed": 0.6 + 0.2 * i, "maxdir": 1.0, "mindir": -1.0}}])
        fields = {"_line": ref(s.add(name, components=[{"type": "LineRenderer", "fields": {
            "positions": [[0, 0, 0], [0, 0, 0]], "startWidth": 0.06, "endWidth": 0.06, "startColor": colour,
            "endColor": colour}}])), "point1": ref(bob), "point2": ref(slider)}
        if kind != "Class8.LinePoints":
            fields["_parentobj"] = ref(bob)
        comp(s, fields["_line"]["ref"], {"type": kind, "fields": fields})
        s.add(name + "Caption", transform=pose((-2.6, y + 0.7, 0)),
              components=[label3d(kind.split(".", 1)[1] + " (" + kind.split(".")[0] + ")", size=CAPTION, colour=MUTED,
                                  anchor="MiddleLeft")])
    note(s, c, "Help", "Each line keeps to both of its moving ends.", y=24)
    s.write("KitPanelsConnectors.json")


def manifest():
    write_json(os.path.join(CHAPTER, "manifest.json"), {
        "name": "kit_panels",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in SCENE_ORDER],
        "resources": "resources"})


def main():
    if os.path.isdir(SCENES):
        shutil.rmtree(SCENES)
    os.makedirs(SCENES)
    media()
    menu()
    game_page()
    rocket_page()
    learn_page()
    atom_page()
    pages_page()
    lines_page()
    stages_page()
    panels_page()
    banners_page()
    drawer_page()
    quiz_page()
    labels_page()
    taps_page()
    connectors_page()
    manifest()
    print("wrote %s" % CHAPTER)
    return 0


if __name__ == "__main__":
    sys.exit(main())
