"""The exponents quiz chapters of grades 7 and 8: a menu, a learn scene and the quiz in an AR and a
plain scene, each a scene of its own so that its restart (a reload of the active scene) replays
that version.

Imported by content/chapters/class7/exponents_and_powers_7/make_scenes.py and
content/chapters/class8/exponents_and_powers_8/make_scenes.py; not run on its own.

The quiz: an expression, a 3D text with its powers raised (<sup>), is made under the controller at
y -0.5 and falls to -7 in 6.5 seconds; the answer buttons sit on the canvas below the floor, in two
rows of three that fit 720 canvas units across. The camera looks at y -4 from 12 units away, so a
landscape screen shows y -10.9 to 2.9 and the floor stands above the buttons; in portrait the grade's
pull-back keeps 14.6 units across in view.
"""

import os

import number_chapters
import scene_kit
from scene_kit import (AMBER, BLUE, CRIMSON, GREEN, INK, MUTED, TEAL, VIOLET, WHITE, Scene, call, camera,
                       canvas, image, label3d, mesh, perspective_fit, pose, ref, stretch, text)

FALL_FROM = -0.5
CAMERA = (0, -4, -12)
LEARN_CAMERA = (0, 0, -12)
CARD_Z = 0.3


class Chapter:
    """One grade's chapter: its names and its content. `answers` are the button captions in id order;
    `expressions` pairs each expression's rich text with the id of its answer; `lessons` are the learn
    cards as (button caption, title, lines)."""

    def __init__(self, grade, here, bundle, menu, title, game_id, note, answers, expressions, lessons,
                 tutorial=None):
        self.grade = grade
        self.here = here
        self.bundle = bundle
        self.menu = menu
        self.title = title
        self.game_id = game_id
        self.note = note
        self.answers = answers
        self.expressions = expressions
        self.lessons = lessons
        self.tutorial = tutorial
        self.scenes = os.path.join(here, "scenes")
        self.targets = os.path.join(here, "targets")
        self.nav = "Class%d.loadscene" % grade
        self.controller = "Class%d.ExponentController" % grade
        self.finder = "Class%d.Finder" % grade
        self.learner = "Class%d.LearnExponent" % grade

    def scene(self, suffix):
        return self.menu + suffix


def flat_camera(s, position, width=14.6):
    camera(s, position, fov=60, fit=perspective_fit(6, position, width, 60), sun=(30, 20, 0))


def button(s, name, parent, rect, caption, calls, colour=BLUE, size=26, active=True):
    return scene_kit.button(s, name, parent, rect, caption, calls, colour=colour, size=size, inset=0, active=active)


def plain_length(rich):
    """The characters a rich text shows, its tags left out."""
    out, inside = 0, False
    for ch in rich:
        if ch == "<":
            inside = True
        elif ch == ">":
            inside = False
        elif not inside:
            out += 1
    return out


# ---- menu ----

def menu(ch):
    number_chapters.menu_scene(
        ch.menu, ch.scenes, lambda s: flat_camera(s, LEARN_CAMERA), ch.nav, ch.title, ch.note,
        [("LearnButton", "Learn: powers and their laws", ch.scene("Learn")),
         ("PlayARButton", "Play in AR", ch.scene("AR")),
         ("PlayButton", "Play in 3D", ch.scene("Plain"))],
        note_rect={"anchor": [0.5, 0.5], "position": [0, 160], "size": [640, 100]}, note_size=24,
        first_y=40, step=95)


# ---- learn ----

def card(s, name, parent, title, lines, active=True, position=(0, 0.6, 0)):
    """A learn card: a plate, its title and its lines of 3D text."""
    o = s.add(name, parent, transform=pose(position), active=active)
    height = 1.4 + 1.0 * len(lines)
    s.add("Plate", o, transform=pose((0, 0, CARD_Z), scale=(13.4, height, 0.2)), components=mesh("Cube", WHITE))
    s.add("Edge", o, transform=pose((0, 0, CARD_Z + 0.1), scale=(13.7, height + 0.3, 0.2)),
          components=mesh("Cube", TEAL))
    top = height / 2 - 0.6
    s.add("CardTitle", o, transform=pose((0, top, 0)),
          components=[label3d(title, 0.12, TEAL, fontSize=64, fontStyle="Bold")])
    for i, line in enumerate(lines):
        s.add("Line%d" % (i + 1), o, transform=pose((0, top - 1.1 - 1.0 * i, 0)),
              components=[label3d(line, 0.12, INK, fontSize=64)])
    return o


def learn(ch):
    s = Scene(ch.scene("Learn"), ch.scenes, keep_empty_components=True)
    flat_camera(s, LEARN_CAMERA)
    nav = number_chapters.navigation(s, ch.nav)
    learner = s.add("LearnManager")
    c = s.add("LearnCanvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, "Powers and their laws", ch.menu, ch.nav)
    s.add("Ask", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -80], "size": [640, 40]},
          [text("Press a button to read about it", 24, MUTED)])
    colours = [AMBER, TEAL, VIOLET, GREEN]
    for i, (caption, _, _) in enumerate(ch.lessons):
        x = -160 + 320 * (i % 2)
        y = 104 - 80 * (i // 2)
        button(s, "Lesson%dButton" % (i + 1), c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [x, y],
                                                  "size": [300, 64]},
               caption, [call(learner, "buttonClick", i, component=ch.learner)], colour=colours[i % 4], size=24)
    if ch.grade == 8:
        # The explanations stand in the scene, the first one shown.
        cards = [card(s, "Lesson%d" % (i + 1), None, title, lines, active=i == 0)
                 for i, (_, title, lines) in enumerate(ch.lessons)]
        s.components(learner).append({"type": ch.learner, "fields": {"learnContent": [ref(o) for o in cards],
                                                                     "index": 0}})
    else:
        # Templates, copied one at a time to the stand.
        templates = s.add("LessonTemplates", active=False)
        cards = [card(s, "Lesson%d" % (i + 1), templates, title, lines, position=(0, 0, 0))
                 for i, (_, title, lines) in enumerate(ch.lessons)]
        stand = s.add("LessonStand", transform=pose((0, 0.6, 0)))
        s.components(learner).append({"type": ch.learner, "fields": {"learnContent": [ref(o) for o in cards],
                                                                     "position": ref(stand)}})
    s.write(ch.scene("Learn") + ".json")


# ---- quiz ----

def expression_templates(s, ch, parent):
    """One template per expression: the raised powers in 3D text on a card, its Finder's Id the answer's."""
    made = []
    for i, (rich, answer) in enumerate(ch.expressions):
        o = s.add("Expression%d" % (i + 1), parent,
                  components=[label3d(rich, 0.2, INK, fontSize=64, fontStyle="Bold", richText=True),
                              {"type": ch.finder, "fields": {"Id": answer}}])
        width = 0.8 * plain_length(rich) + 1.2
        s.add("Card", o, transform=pose((0, 0, CARD_Z), scale=(width, 1.9, 0.2)), components=mesh("Cube", "#FFF4D6"))
        s.add("Edge", o, transform=pose((0, 0, CARD_Z + 0.1), scale=(width + 0.25, 2.15, 0.2)),
              components=mesh("Cube", AMBER))
        made.append(o)
    return made


def stat(s, c, name, caption, value, x, colour):
    s.add(name + "Label", c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [x - 45, -84], "size": [110, 44]},
          [text(caption, 26, colour, "MiddleRight")])
    return s.add(name, c, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [x + 57, -84], "size": [70, 44]},
                 [text(value, 32, colour, "MiddleLeft")])


def game(ch, ar):
    name = ch.scene("AR" if ar else "Plain")
    s = Scene(name, ch.scenes, keep_empty_components=True)
    flat_camera(s, CAMERA)
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
    nav = number_chapters.navigation(s, ch.nav)
    s.add("Analytics", components=[{"type": "Class%d.Analytics" % ch.grade,
                                    "fields": {"gameId": ch.game_id, "chapterName": ch.title}}])
    # Outside the image target, so the handler never switches the templates' renderers off.
    templates = expression_templates(s, ch, s.add("ExpressionTemplates", active=False))
    root = s.add("ImageTarget", components=scene_kit.image_target(ch.bundle)) if ar else None
    s.add("Floor", root, transform=pose((0, -7.9, 0.4), scale=(14, 0.12, 0.2)), components=mesh("Cube", CRIMSON))
    controller = s.add("ExponentController", root, transform=pose((0, FALL_FROM, 0)))

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, "Answer before it lands", ch.menu, ch.nav)
    score = stat(s, c, "Score", "Score", "0", -230, INK)
    life = stat(s, c, "Life", "Lives", "3", 0, CRIMSON)
    timer = stat(s, c, "Timer", "Time", "60", 230, TEAL)
    for i, caption in enumerate(ch.answers):
        x = -220 + 220 * (i % 3)
        y = 96 - 76 * (i // 3)
        button(s, "Answer%dButton" % (i + 1), c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [x, y],
                                                  "size": [200, 64]},
               caption, [call(controller, "check", i, component=ch.controller)], colour=BLUE, size=30)

    # Just above the buttons: a verdict shows while the next expression starts at the top.
    message = s.add("MessagePanel", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 176],
                                        "size": [320, 72]}, [image(GREEN, raycast=False)], active=False)
    s.add("MessageText", message, stretch(), [text("", 36, WHITE)])

    result = s.add("ResultPanel", c, stretch(0, 0, 0, 70), [image("#1F2A44DD")], active=False)
    s.add("ResultText", result, {"anchor": [0.5, 0.5], "position": [0, 90], "size": [600, 80]},
          [text("", 48, WHITE)])
    button(s, "RestartButton", result, {"anchor": [0.5, 0.5], "position": [-120, -30], "size": [210, 64]},
           "Play again", [call(controller, "Restart", component=ch.controller)], colour=GREEN)
    button(s, "EndMenuButton", result, {"anchor": [0.5, 0.5], "position": [120, -30], "size": [210, 64]},
           "Menu", [call(nav, "loadlevels", ch.menu, component=ch.nav)], colour=BLUE)

    fields = {"Score": ref(score, "Text"), "Life": ref(life, "Text"), "Timer": ref(timer, "Text"),
              "resultPanel": ref(result), "messagePanel": ref(message),
              "exponentList": [ref(o) for o in templates], "isGameAR": ar}
    if ch.tutorial:
        tutorial = s.add("TutorialPanel", c, stretch(0, 0, 0, 70), [image("#1F2A44EE")], active=False)
        s.add("TutorialText", tutorial, {"anchor": [0.5, 0.5], "position": [0, 70], "size": [640, 300]},
              [text(ch.tutorial, 26, WHITE)])
        button(s, "TutorialCloseButton", tutorial, {"anchor": [0.5, 0.5], "position": [0, -130], "size": [240, 64]},
               "Close", [{"target": ref(tutorial), "op": "SetActive", "arg": False},
                         call(controller, "SetTutorial", False, component=ch.controller)], colour=GREEN)
        button(s, "TutorialButton", c, {"anchor": [1, 1], "pivot": [1, 1], "position": [-10, -10], "size": [120, 50]},
               "Help", [{"target": ref(tutorial), "op": "SetActive", "arg": True},
                        call(controller, "SetTutorial", True, component=ch.controller)], colour=AMBER, size=24)
    s.components(controller).append({"type": ch.controller, "fields": fields})
    s.write(name + ".json")


def write(ch):
    scene_kit.fresh_folder(ch.scenes)
    scene_kit.block_print(os.path.join(ch.targets, ch.bundle + ".png"), (31, 42, 68),
                          (242, 169, 59) if ch.grade == 7 else (124, 92, 214),
                          mix=(83492791, 2654435761, 0x2545F491, 9 if ch.grade == 7 else 11))
    menu(ch)
    learn(ch)
    game(ch, False)
    game(ch, True)
    scene_kit.write_manifest(ch.here, ch.bundle, [ch.menu, ch.scene("Learn"), ch.scene("AR"), ch.scene("Plain")])
    print("wrote %s" % ch.here)

