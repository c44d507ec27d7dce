#!/usr/bin/env python3
"""Writes the activity kit's second showcase chapter (drag pieces, book page and terrain, small
effects, chapter quizzes, door quiz) into content/chapters/class9/kit_quizzes/.

Run from anywhere: python3 content/chapters/class9/kit_quizzes/make_kit_quizzes.py
Scenes open in name order, so the menu "KitQuizzes" comes first. 3D content stays inside |x| <= 5.5
and |y| <= 3.5 of an orthographic view of size 5 (widened on portrait screens by the grade 6 fit),
so pages read at 1280x720 and at 720x1280 alike.
"""

import functools
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import note  # noqa: E402
from scene_kit import (AMBER, BLUE as ACCENT, GREEN, INK, MUTED, ORANGE as RED, Scene, TEAL, VIOLET,  # noqa: E402
                       box_collider, call, camera, camera_fit, canvas, fill, header_bar, image, label3d,
                       mesh, pose, ref, text)

HERE = os.path.dirname(os.path.abspath(__file__))
CHAPTER = HERE
SCENES = os.path.join(CHAPTER, "scenes")

WOOD = "#A0703C"

MENU = "KitQuizzes"
MARK = "KitQuizzesMark"
QUIZ7 = "KitQuizzesQuiz"
PAGES = [
    ("DragPageButton", "Drag pieces onto holders", "KitQuizzesDrag"),
    ("LabelPageButton", "Labels and drag handles", "KitQuizzesLabels"),
    ("PagePageButton", "Book page and terrain", "KitQuizzesShapes"),
    ("RoomPageButton", "Screen-fitted room", "KitQuizzesRoom"),
    ("EffectsPageButton", "Burn, blend, light, sound", "KitQuizzesEffects"),
    ("MarkPageButton", "Before the quiz: separation", MARK),
    ("RawPageButton", "Raw materials (grade 6)", "KitQuizzesRaw"),
    ("DoorPageButton", "Door quiz (grade 9)", "KitQuizzesDoor"),
]


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT, size=24)


def ui(s, title, back=None, home=False):
    """A screen canvas with a header bar and the way back (top left): the menu, or home from the menu."""
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    if home:
        back = [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")]
    c = s.add("PageCanvas", rect={}, components=[canvas()])
    header = header_bar(s, c, title, size=28)
    button(s, "HomeButton" if home else "MenuButton", header,
           {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [12, 0],
"size": [150, 56]},
           "Subjects" if home else "Menu", back or [call(nav, "LoadClass", MENU, component="Main_LoadScene")])
    return nav, c


# ---- menu ----

def menu():
    s = Scene(MENU, SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    nav, c = ui(s, "Activity kit: drag, shapes, effects and quizzes", home=True)
    top = -100
    for i, (name, caption, scene) in enumerate(PAGES):
        col, row = i % 2, i // 2
        button(s, name, c,
               {"anchor": [0.5, 1], "pivot": [0.5, 1],
                "position": [-230 + 460 * col, top - row * 66], "size": [440, 56]},
               caption, [call(nav, "LoadClass", scene, component="Main_LoadScene")], colour="#FFFFFF", ink=INK)
    # The chapter quiz opens once the separation page (which holds seprefs) was visited.
    quiz = button(s, "QuizButton", c,
                  {"anchor": [0.5, 1], "pivot": [0.5, 1],
                   "position": [0, top - 4 * 66 - 10], "size": [440, 56]},
                  "Chapter quiz (grade 7)", [call(nav, "LoadClass", QUIZ7, component="Main_LoadScene")], colour=GREEN,
                  enabled=False)
    banner = s.add("QuizBanner", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1],
                                                 "position": [0, top - 5 * 66 - 10], "size": [640, 44]},
                   components=[text("Visit \"Before the quiz\" first to open the chapter quiz.", 20, MUTED)])
    s.add("QuizGate", components=[{"type": "Class7.enablequiz", "fields": {
        "_but": ref(quiz, "Button"), "_panel": ref(banner)}}])
    s.write(MENU + ".json")


# ---- drag pieces (the plane x = constant, seen from the side) ----

def drag_page():
    s = Scene("KitQuizzesDrag", SCENES)
    camera(s, (-10, 0, 0), (0, 90, 0), orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0), sun=(40, 60, 0))
    nav, c = ui(s, "Drag each piece onto a holder")
    holders = []
    for i, z in enumerate((-3, 0, 3)):
        h = s.add("Holder%d" % (i + 1), transform=pose((0, 1.5, z), scale=(1.2, 0.15, 1.2)),
                  components=mesh("Cube", "#C9D2E3") + [{"type": "Class7.holder"}])
        holders.append(h)
    for i, (z, colour) in enumerate(((-3, RED), (0, AMBER), (3, VIOLET))):
        p = s.add("Piece%d" % (i + 1), transform=pose((0, -2, z), scale=(0.8, 0.8, 0.8)),
                  components=mesh("Cube", colour, collider=box_collider()) + [{"type": "Class7.selectbox", "fields": {
                      "pointcontain1": [ref(h) for h in holders]}}])
        s.add("Grip", parent=p, components=[box_collider((0.5, 0.5, 0.5))])
    note(s, c, "Help", "A piece let go within 1 unit of a free holder snaps onto it; otherwise it goes back.")
    s.write("KitQuizzesDrag.json")


# ---- labels over tagged targets, and the two plain handles ----

def labels_page():
    s = Scene("KitQuizzesLabels", SCENES)
    camera(s, (0, 7, -7), (45, 0, 0), orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    nav, c = ui(s, "Labels snap onto their own formula")
    s.add("Board", transform=pose((0, -0.3, 0), scale=(11, 0.2, 5)), components=mesh("Cube", "#DDE3EE"))
    for x, tag, colour in ((-3, "Water", TEAL), (0, "Salt", AMBER)):
        s.add(tag + "Slot", tag=tag, transform=pose((x, 0, 1.2), scale=(1.6, 0.1, 0.9)),
              components=mesh("Cube", colour, collider=box_collider()))
        s.add(tag + "Name", transform=pose((x, 0.1, 2.2), rotation=(45, 0, 0)), components=[label3d(tag, 0.25)])
    for x, tag, formula in ((-1.5, "Water", "H2O"), (1.5, "Salt", "NaCl")):
        card = s.add(formula + "Card", tag=tag, transform=pose((x, 0.2, -1.4), scale=(1.4, 0.15, 0.8)),
                     components=mesh("Cube", "#FFFFFF", collider=box_collider()) + [{"type": "Class9.DragText",
                                                                    "fields": {"elevationValue": 0.5}}])
        s.add("Formula", parent=card, transform=pose((0, 0.8, 0), rotation=(90, 0, 0), scale=(0.7, 1.2, 1)),
              components=[label3d(formula, 0.34)])  # lying on the card seen aslant: 15 px or more
    s.add("Slide", transform=pose((4.2, 1, -0.5), scale=(0.6, 0.6, 0.6)),
          components=mesh("Sphere", VIOLET, collider={"type": "SphereCollider"}) + [{"type": "Class9.Dragging"}])
    s.add("Puck", transform=pose((-4.5, 0.2, -1.5), scale=(0.8, 0.3, 0.8)),
          components=mesh("Cylinder", RED, collider=box_collider()) + [{"type": "Class8.Draggers"}])
    note(s, c, "Help", "Drop a card straight above the slot of its own substance. The ball and the puck are free handles.")
    s.write("KitQuizzesLabels.json")


# ---- book page and terrain ----

def shapes_page():
    s = Scene("KitQuizzesShapes", SCENES)
    camera(s, (0, 9, -12), (35, 0, 0), orthographic=False, size=5)
    nav, c = ui(s, "Turn the page; hills from noise")
    s.add("Cover", transform=pose((-2.2, 0, 1), scale=(2, 0.1, 3)), components=mesh("Cube", "#8D99AE"))
    hinge = s.add("Page", transform=pose((-2.2, 0.1, 1)), components=[box_collider((2, 0.1, 3), center=(-1, 0, 0)),
                                                                     {"type": "Class9.BookPage"}])
    s.add("Sheet", parent=hinge, transform=pose((-1, 0, 0), scale=(1.95, 0.04, 2.9)), components=mesh("Cube", "#FFFFFF"))
    s.add("Hills", transform=pose((1, 0, -2), scale=(0.3, 1, 0.3)), components=[
        {"type": "MeshFilter"}, {"type": "MeshRenderer", "fields": {"color": GREEN}}, {"type": "MeshCollider"},
        {"type": "Class9.MeshDrawer", "fields": {"Size": 20, "Noise": 3}}])
    note(s, c, "Help", "Drag the white page to the side; let go and it settles flat.")
    s.write("KitQuizzesShapes.json")


# ---- screen-fitted room ----

def room_page():
    s = Scene("KitQuizzesRoom", SCENES)
    camera(s, (0, 0, -10), orthographic=False, size=5)
    nav, c = ui(s, "A room that fits the screen")
    walls = {}
    for name, colour in (("right", "#C9D2E3"), ("left", "#C9D2E3"), ("up", "#C9D2E3"), ("down", "#C9D2E3"),
                         ("back", "#EEF1F7")):
        walls[name] = s.add("Wall_" + name, components=mesh("Cube", colour, collider=box_collider()))
    s.add("Room", components=[{"type": "Class8.RoomMaker", "fields": dict(
        {"wallWidth": 4}, **{k: ref(v) for k, v in walls.items()})}])
    s.add("Ball", transform=pose((0, 2, 1.5), scale=(1, 1, 1)),
          components=mesh("Sphere", RED, collider={"type": "SphereCollider"}) + [{"type": "Rigidbody"}])
    note(s, c, "Help", "The walls are placed from the camera's view of the screen's corners.")
    s.write("KitQuizzesRoom.json")


# ---- effects ----

def effects_page():
    s = Scene("KitQuizzesEffects", SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    nav, c = ui(s, "Burn, blend, blinking light, sound")
    slider = s.add("FlameSlider", parent=c, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-320, 110],
                                                  "size": [420, 40]},
                   components=[image("#DDE3EE"), {"type": "Slider", "fields": {"value": 0}}])
    s.add("FlameLabel", parent=c, rect={"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-320, 156],
                                        "size": [420, 36]}, components=[text("Stove flame", 22, INK)])
    s.add("Stove", transform=pose((-3.5, -1.6, 0), scale=(2, 0.5, 1)), components=mesh("Cube", "#4A5568") + [
        {"type": "Class7.Flame", "fields": {"flameSlider": ref(slider, "Slider")}}])
    s.add("Paper", transform=pose((-3.5, -0.2, 0), scale=(1.6, 2, 0.1)), components=[
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
        {"type": "MeshRenderer", "fields": {"material": {"color": "#F5E6C8", "floats": {"_Threshold": 0}}}},
        {"type": "Class7.blank"}])
    s.add("Blend", transform=pose((-0.5, 0, 0), scale=(1.5, 1.5, 1.5)), components=[
        {"type": "MeshFilter", "fields": {"mesh": "Sphere"}}, {"type": "MeshRenderer", "fields": {"color": TEAL}},
        {"type": "Class7.materialexp", "fields": {"mat1": {"color": TEAL}, "mat2": {"color": RED}}}])
    s.add("Torch", transform=pose((2.5, 0, -1)), components=[
        {"type": "Light", "fields": {"type": "Point", "intensity": 3, "range": 4, "color": AMBER}},
        {"type": "Class9.LightBlink", "fields": {"startTime": 1, "RepeatTime": 2}}])
    s.add("Bulb", transform=pose((2.5, 0, 0), scale=(1.2, 1.2, 1.2)), components=mesh("Sphere", "#FFFFFF"))
    speaker = s.add("Speaker", components=[{"type": "AudioSource"}, {"type": "Class7.PlayAudioClip"}])
    button(s, "SoundButton", c,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [320, 110],
          "size": [240, 56]}, "Play sound",
           [call(speaker, "PlayAudio", component="Class7.PlayAudioClip")])
    # Every inert component on one active object, out of sight.
    s.add("InertComponents", transform=pose((0, -40, 0)), components=[
        {"type": t} for t in ("Class6.Scale", "Class6.container", "Class7.Timedec", "Class7.explode",
                              "Class7.RayDetection", "Class7.snap", "Class7.NewBehaviourScript",
                              "Class8.Projectile", "Class9.Prime", "Class9.NewBehaviourScript",
                              "Class9.SnapCheck", "Class9.LampMotion", "Class9.MainScript", "Class9.Target",
                              "Class9.RandomRotation", "Class9.FitToScreen", "testexp", "openurllink",
                              "selfdestroy", "Class7.cylins", "Class7.DisableSceneObject")])
    note(s, c, "Help", "Slide the flame up to burn the paper. Click anywhere to blend the ball's colour.")
    s.write("KitQuizzesEffects.json")


# ---- the page holding seprefs ----

def mark_page():
    s = Scene(MARK, SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    nav, c = ui(s, "Before the quiz: separating mixtures")
    s.add("Mark", components=[{"type": "Class7.seprefs"}])
    lines = ["Sieving separates grains of different sizes.",
             "Filtration removes solids that do not dissolve in a liquid.",
             "Evaporation leaves behind a solid that was dissolved.",
             "Back on the menu, the chapter quiz is now open."]
    for i, line in enumerate(lines):
        s.add("Line%d" % (i + 1), parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1],
                                                   "position": [0, -130 - i * 60], "size": [1000, 50]},
              components=[text(line, 26, INK if i < 3 else GREEN)])
    s.write(MARK + ".json")


# ---- the grade 7 chapter quiz ----

QUESTIONS = [
    ("Which of these is a physical change?", ["Melting of ice", "Burning of paper", "Rusting of iron"], 1),
    ("Rusting of iron needs oxygen and ...", ["Water", "Sand", "Salt only"], 1),
    ("Which of these is a chemical change?", ["Cooking an egg", "Cutting paper", "Tearing cloth"], 1),
    ("Turmeric paper turns red in a ...", ["Base", "Acid", "Salt solution"], 1),
    ("Lemon juice tastes sour because it contains an ...", ["Acid", "Base", "Oil"], 1),
    ("An acid and a base react to form salt and ...", ["Water", "Oxygen", "Sugar"], 1),
    ("Which gas turns lime water milky?", ["Carbon dioxide", "Oxygen", "Nitrogen"], 1),
    ("Galvanisation coats iron with a layer of ...", ["Zinc", "Copper", "Gold"], 1),
    ("Which fibre is obtained from sheep?", ["Wool", "Cotton", "Jute"], 1),
    ("Silk fibre comes from the cocoon of the ...", ["Silkworm", "Honeybee", "Spider"], 1),
    ("Heat flows from a hotter object to a ...", ["Colder object", "Hotter object", "Nowhere"], 1),
    ("In solids, heat travels mainly by ...", ["Conduction", "Convection", "Radiation"], 1),
    ("Which soil holds the most water?", ["Clayey soil", "Sandy soil", "Gravel"], 1),
    ("The uppermost layer of soil is called the ...", ["Topsoil", "Bedrock", "Subsoil"], 1),
    ("Underground water is recharged by ...", ["Infiltration", "Evaporation", "Condensation"], 1),
    ("Wastewater is cleaned at a ...", ["Wastewater treatment plant", "Power station", "Dam"], 1),
    ("Sludge from wastewater can be used to make ...", ["Biogas", "Petrol", "Glass"], 1),
    ("Forests help to keep the air rich in ...", ["Oxygen", "Smoke", "Dust"], 1),
    ("Which of these is a neutral substance?", ["Pure water", "Vinegar", "Baking soda solution"], 1),
    ("Crystallisation gives pure crystals from a ...", ["Solution", "Gas", "Mixture of stones"], 1),
    ("A change in which a new substance forms is a ...", ["Chemical change", "Physical change", "Change of state"], 1),
]


def quiz_page():
    s = Scene(QUIZ7, SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    s.add("Analytics", components=[{"type": "Class7.Analytics",
                                             "fields": {"gameId": "kit_quizzes", "chapterName": "kit_quizzes"}}])
    nav7 = s.add("LevelNavigator", components=[{"type": "Class7.loadscene"}])
    nav, c = ui(s, "Chapter quiz (grade 7)",
                back=[call(nav7, "loadlevels", MENU, component="Class7.loadscene")])
    card = s.add("Card", parent=c, rect={"anchor": [0.5, 0.5], "position": [0, -20], "size": [700, 520]},
                 components=[image("#FFFFFF", raycast=False)])

    def line(name, y, size, colour=INK, h=50):
        return s.add(name, parent=card, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, y],
                                              "size": [660, h]}, components=[text("", size, colour)])

    number = s.add("QuestionNumber", parent=card, rect={"anchor": [0, 1], "pivot": [0, 1], "position": [20, -16],
                                                      "size": [220, 36]}, components=[text("", 22, MUTED, "MiddleLeft")])
    score = s.add("ScoreText", parent=card, rect={"anchor": [1, 1], "pivot": [1, 1], "position": [-20, -16],
                                                  "size": [220, 36]}, components=[text("Score: 0", 22, GREEN, "MiddleRight")])
    ques = line("QuestionText", -56, 26, INK, 80)
    quiz = s.add("Quiz")
    opts = []
    for i in range(3):
        b = s.add("Option%d" % (i + 1), parent=card, rect={"anchor": [0.5, 1], "pivot": [0.5, 1],
                                                          "position": [0, -150 - i * 70], "size": [520, 58]},
                  components=[image("#E8EEF9"), {"type": "Button", "fields": {"onClick": [
                      call(quiz, "GetAns", i + 1, component="Class7.QuizManager"),
                      call(quiz, "CheckAns", component="Class7.QuizManager")]}}])
        t = s.add("Text", parent=b, rect=fill(),
                  components=[text("", 24, INK)])
        opts.append(t)
    verdict = line("Verdict", -370, 26, VIOLET, 40)
    nxt = button(s, "NextButton", card,
                 {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
                 "size": [220, 56]},
                 "Next", [call(quiz, "NextQues", component="Class7.QuizManager")])
    over = s.add("GameoverPanel", parent=c, rect={"anchor": [0.5, 0.5], "position": [0, -20], "size": [560, 300]},
                 active=False, components=[image(INK)])
    s.add("EndText", parent=over, rect=fill(),
          components=[text("", 34, "#FFFFFF")])
    # The correct option sits at a different place in each question.
    rows = []
    for i, (q, options, _) in enumerate(QUESTIONS):
        k = i % 3
        shown = options[1:k + 1] + [options[0]] + options[k + 1:]
        rows.append({"question": q, "options": shown, "Ans": k + 1})
    s.objects[quiz - 1]["components"] = [{"type": "Class7.QuizManager", "fields": {
        "_ques": ref(ques, "Text"), "_a1": ref(opts[0], "Text"), "_a2": ref(opts[1], "Text"),
        "_a3": ref(opts[2], "Text"), "quesNo": ref(number, "Text"), "quesReaction": ref(verdict, "Text"),
        "nextBtn": ref(nxt, "Button"), "scoretxt": ref(score, "Text"), "GameoverPanel": ref(over),
        "Questions": rows}}]
    s.write(QUIZ7 + ".json")


# ---- the grade 6 raw-material question ----

def raw_page():
    s = Scene("KitQuizzesRaw", SCENES)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5.0))
    s.add("Analytics", components=[{"type": "Class6.Analytics",
                                    "fields": {"gameId": "kit_quizzes", "chapterName": "kit_quizzes"}}])
    nav, c = ui(s, "Raw materials (grade 6)")
    models = s.add("Models", active=False)
    wool = s.add("WoolModel", parent=models)
    for x, y in ((-0.4, 0), (0.4, 0), (0, 0.35), (0, -0.3)):
        s.add("Puff", parent=wool, transform=pose((x, y, 0), scale=(0.9, 0.9, 0.9)), components=mesh("Sphere",
                                                                                                     "#F7F3EA"))
    cotton = s.add("CottonModel", parent=models)
    s.add("Stem", parent=cotton, transform=pose((0, -0.8, 0), scale=(0.12, 0.8, 0.12)), components=mesh("Cylinder",
                                                                                                        "#6B8E23"))
    s.add("Boll", parent=cotton, transform=pose((0, 0.2, 0), scale=(1.1, 1.1, 1.1)), components=mesh("Sphere",
                                                                                                     "#FFFFFF"))
    jute = s.add("JuteModel", parent=models)
    for x in (-0.5, 0, 0.5):
        s.add("Stalk", parent=jute, transform=pose((x, 0, 0), scale=(0.15, 1.4, 0.15)), components=mesh("Cylinder",
                                                                                                        "#C2A25A"))
    spot = s.add("ModelSpot", transform=pose((0, 0.6, 0)))
    q = s.add("Question", parent=c, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -100],
                                          "size": [1000, 60]}, components=[text("", 26, INK)])
    ctl = s.add("RawQuiz")
    names = ["Wool", "Cotton", "Jute"]
    btns = []
    for i, n in enumerate(names):
        btns.append(button(s, "Answer%d" % i, c,
                           {"anchor": [0.5, 0], "pivot": [0.5, 0],
                           "position": [-300 + 300 * i, 100], "size": [240, 60]},
                           n, [call(ctl, "check", i, component="Class6.Controller1")]))
    failed = s.add("FailedPanel", parent=c, rect={"anchor": [0.5, 0.5], "size": [520, 200]}, active=False,
                   components=[image(RED)])
    s.add("Text", parent=failed, rect={"anchorMin": [0, 0.4], "anchorMax": [1, 1], "size": [0, 0]},
          components=[text("Not this one.", 30, "#FFFFFF")])
    done = s.add("CompletePanel", parent=c, rect={"anchor": [0.5, 0.5], "size": [520, 200]}, active=False,
                 components=[image(GREEN)])
    s.add("Text", parent=done, rect={"anchorMin": [0, 0.4], "anchorMax": [1, 1], "size": [0, 0]},
          components=[text("Right!", 30, "#FFFFFF")])
    for p in (failed, done):
        button(s, "ContinueButton", p,
               {"anchor": [0.5, 0], "pivot": [0.5, 0],
                 "position": [0, 16], "size": [240, 56]},
               "Next question", [call(ctl, "Continue", component="Class6.Controller1")], colour=INK)
    tut = s.add("TutorialPanel", parent=c, rect={"anchor": [0.5, 0.5], "size": [700, 260]}, components=[image(INK)])
    s.add("Text", parent=tut, rect={"anchorMin": [0, 0.35], "anchorMax": [1, 1], "size": [0, 0]},
          components=[text("Look at the model and tap the fibre it gives.", 26, "#FFFFFF")])
    button(s, "StartButton", tut,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
           "size": [200, 56]}, "Start",
           [call(ctl, "hideTutorial", component="Class6.Controller1")])
    data = [
        {"Question": "This fibre is sheared from the fleece of sheep. Which is it?", "answer": 0, "model": ref(wool)},
        {"Question": "This fibre grows in the fluffy bolls of a plant. Which is it?", "answer": 1, "model": ref(cotton)},
        {"Question": "This fibre is taken from the stem of a plant. Which is it?", "answer": 2, "model": ref(jute)},
    ]
    s.objects[ctl - 1]["components"] = [{"type": "Class6.Controller1", "fields": {
        "question": ref(q, "Text"), "objectPosition": ref(spot), "failedpanel": ref(failed),
        "completepanel": ref(done), "tutorialPanel": ref(tut), "data": data,
        "btn": [ref(b, "Button") for b in btns]}}]
    s.write("KitQuizzesRaw.json")


# ---- the grade 9 door quiz ----

def flag_controller(name):
    return {"defaultState": "Idle", "parameters": [{"name": name, "type": "Bool"}],
            "states": [{"name": "Idle", "duration": 1, "loop": True}]}


def door_page():
    s = Scene("KitQuizzesDoor", SCENES)
    camera(s, (0, 14, -6), (60, 0, 0), orthographic=False, size=5)
    nav, c = ui(s, "Door quiz (grade 9)")
    s.add("Floor", transform=pose((0, -0.5, 3), scale=(14, 1, 14)), components=mesh("Cube", "#E2E8F0", collider=box_collider()))
    table = s.add("Table", tag="Table", transform=pose((0, 0.4, 2.5), scale=(2, 0.8, 1)), components=mesh("Cube", WOOD,
                                                                                                          collider=box_collider()))
    s.add("TableSpot", parent=table, transform=pose((0, 0.1, -1.6)))
    s.add("TableTrigger", transform=pose((0, 0.5, 1)), components=[box_collider((1, 1, 1), trigger=True), {"type": "Class9.CheckTrigger"}])
    monster = s.add("Monster", transform=pose((0, 0.8, 12)), components=[])
    model = s.add("MonsterModel", parent=monster, components=[{"type": "Animator", "fields": {"controller": flag_controller("killPlayer")}}])
    s.add("Body", parent=model, transform=pose(scale=(1.2, 1.6, 1.2)), components=mesh("Capsule", "#2D3748"))
    s.add("Eye", parent=model, transform=pose((0, 0.5, -0.55), scale=(0.5, 0.2, 0.1)), components=mesh("Cube", RED))
    hell = s.add("Hell", transform=pose((0, 0.8, 30)))
    player = s.add("Player", tag="Player", transform=pose((0, 0.5, -2)), components=[
        box_collider((0.6, 1, 0.6)), {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}])
    pmodel = s.add("Model", parent=player, transform=pose((0, 0.2, 0)), components=[{"type": "Animator", "fields": {"controller": {
        "defaultState": "Stand", "parameters": [],
        "states": [{"name": "Stand", "duration": 1, "loop": True}, {"name": "Walk", "duration": 1, "loop": True}]}}}])
    s.add("Body", parent=pmodel, transform=pose(scale=(0.6, 0.8, 0.6)), components=mesh("Capsule", ACCENT))
    s.objects[player - 1]["components"].append({"type": "Class9.CharacterMotion", "fields": {"Player": ref(pmodel)}})
    s.objects[monster - 1]["components"] = [{"type": "Class9.KillPlayer", "fields": {
        "Player": ref(player), "Hell": ref(hell), "rotAngle": 180}}]
    options = []
    for n in range(1, 5):
        x = -4.5 + 3 * (n - 1)
        d = s.add("Door%d" % n, transform=pose((x, 1, 8)), components=mesh("Cube", "#8B5E34", collider=box_collider((1, 1, 1))) + [
            box_collider((1.2, 1, 1.5), center=(0, 0, -1), trigger=True),
            {"type": "Animator", "fields": {"controller": flag_controller("open")}}])
        s.objects[d - 1]["transform"]["scale"] = [2, 2, 0.2]
        s.objects[d - 1]["components"][3]["fields"]["center"] = [0, 0, -5]
        s.objects[d - 1]["components"][3]["fields"]["size"] = [0.6, 1, 7.5]
        s.add("Door%dSpot" % n, parent=d, transform=pose((0, -0.25, -5)))
        s.objects[d - 1]["components"].append({"type": "Class9.DoorControl", "fields": {
            "doorAnim": ref(d, "Animator"), "Monster": ref(monster)}})
        options.append(s.add("Number%d" % n, transform=pose((x, 2.6, 7.8), rotation=(60, 0, 0)),
                             components=[label3d("?", 0.5, INK)]))
    panels = s.add("Panels", parent=c, rect={})
    ques = s.add("QuesPanel", parent=panels, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -96],
                                                   "size": [900, 60]}, active=False, components=[image("#FFFFFF", raycast=False)])
    s.add("Text", parent=ques, rect=fill(),
          components=[text("How many atoms are in one molecule of water (H2O)? Walk to that door.", 24, INK)])
    wrong = s.add("WrongAnswerpanel", parent=panels, rect={"anchor": [0.5, 0.5], "size": [560, 160]}, active=False,
                  components=[image(RED)])
    s.add("Text", parent=wrong, rect=fill(),
          components=[text("Wrong door! H2O has 2 hydrogen atoms and 1 oxygen atom.", 24, "#FFFFFF")])
    right = s.add("RightAnswerpanel", parent=panels, rect={"anchor": [0.5, 0.5], "size": [560, 160]}, active=False,
                  components=[image(GREEN)])
    s.add("Text", parent=right, rect=fill(),
          components=[text("Right! 2 hydrogen + 1 oxygen = 3 atoms.", 26, "#FFFFFF")])
    quiz = s.add("DoorQuiz")
    instr = s.add("instructionPanel", parent=panels, rect={"anchor": [0.5, 0.5], "size": [700, 240]},
                  components=[image(INK)])
    s.add("Text", parent=instr, rect={"anchorMin": [0, 0.35], "anchorMax": [1, 1], "size": [0, 0]},
          components=[text("Tap the table to walk there and read the question, then tap a door.", 24, "#FFFFFF")])
    button(s, "OkButton", instr, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20], "size": [200, 56]}, "OK",
           [call(quiz, "hideInstruc", component="Class9.MasterScript")])
    # Whichever row is drawn, 3 stands on the third door, so a scripted walk knows its way.
    rows = [{"Choice1": 1, "Choice2": 2, "Choice3": 3, "Choice4": 4, "CorrectAns": 3},
            {"Choice1": 2, "Choice2": 4, "Choice3": 3, "Choice4": 6, "CorrectAns": 3},
            {"Choice1": 5, "Choice2": 2, "Choice3": 3, "Choice4": 1, "CorrectAns": 3}]
    s.objects[quiz - 1]["components"] = [{"type": "Class9.MasterScript", "fields": {
        "QuesPanel": ref(ques), "WrongAnswerpanel": ref(wrong), "RightAnswerpanel": ref(right),
        "instructionPanel": ref(instr),
        "Option1": ref(options[0], "TextMesh"), "Option2": ref(options[1], "TextMesh"),
        "Option3": ref(options[2], "TextMesh"), "Option4": ref(options[3], "TextMesh"), "Equations": rows}}]
    s.write("KitQuizzesDoor.json")


def main():
    if os.path.isdir(SCENES):
        shutil.rmtree(SCENES)
    os.makedirs(SCENES)
    menu()
    drag_page()
    labels_page()
    shapes_page()
    room_page()
    effects_page()
    mark_page()
    quiz_page()
    raw_page()
    door_page()


if __name__ == "__main__":
    main()
