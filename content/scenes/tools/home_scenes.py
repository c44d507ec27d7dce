#!/usr/bin/env python3
"""Writes the home screen "MainHomeMenu" and the subject scenes "<Subject>MainMenu".

Run from anywhere: python3 content/scenes/tools/home_scenes.py
The canvases scale from 1280x720 with a 0.5 width/height match, so a portrait 720x1280 window
gets a 720x1280 canvas: every panel stretches or centres, and the card grids reflow.
"""

import functools
import json
import os

from scene_kit import INK, PAPER, ROYAL as ACCENT, call, camera, canvas, header_bar, image, ref, stretch, top_band
import scene_kit

SCENES = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, size=26, inset=0)


# This generator's texts: the kit's, in its own size.
text = functools.partial(scene_kit.text, size=28)


def Scene(name):
    return scene_kit.Scene(name, SCENES)


SUBJECTS = ["Physics", "Chemistry", "Biology", "Maths"]

SUBJECT_COLOURS = {
    "Physics": "#3B82F6",
    "Chemistry": "#10B981",
    "Biology": "#F59E0B",
    "Maths": "#8B5CF6",
}


def toggle_row(s, name, parent, rect, label):
    """A toggle with its box first and its label after; returns the toggle's object id."""
    t = s.add(name, parent, rect)
    box = s.add("Box", t, {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [40, 40]}, [image("#C9D3EA")])
    check = s.add("Checkmark", box, stretch(8, 8, 8, 8), [image(ACCENT, raycast=False)])
    s.add("Label", t, stretch(52, 0, 0, 0), [text(label, size=24, colour=INK, align="MiddleLeft")])
    s.objects[t - 1]["components"] = [
        image("#00000000"),
        {"type": "Toggle", "fields": {"isOn": False, "graphic": ref(check, "Image"),
                                      "targetGraphic": ref(box, "Image")}}]
    return t


def modal(s, name, parent, width, height, active=True):
    """A dimmed full-screen backdrop with a centred box; returns (panel, box)."""
    panel = s.add(name, parent, stretch(), [image("#000000A0")], active=active)
    box = s.add("Box", panel, {"anchor": [0.5, 0.5], "size": [width, height]}, [image("#FFFFFF")])
    return panel, box


def main_home_menu():
    s = Scene("MainHomeMenu")
    camera(s, (0, 1, -10), clear=False, sun=None)
    stars = s.add("StarParticle", transform={"position": [0, 1, 0]},
                  components=[{"type": "ParticleSystem", "fields": {"loop": True, "playOnAwake": True,
                                                                    "startColor": "#FFF3B0", "startSize": 0.1}}])
    home = s.add("MainHome")
    loader = s.add("Loader")

    main = s.add("MainCanvas", rect={}, components=[canvas(0)])
    s.add("Background", main, stretch(), [image(PAPER, raycast=False)])

    header = header_bar(s, main, None, band=top_band(110))
    user = s.add("UserName", header, {"anchorMin": [0, 0.5], "anchorMax": [1, 1], "position": [-150, 0],
                                      "size": [-340, 0]},
                 [text("", size=34, colour="#FFFFFF", align="LowerLeft")])
    klass = s.add("StudentClass", header, {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "position": [-150, 0],
                                           "size": [-340, 0]},
                  [text("", size=24, colour="#C9D3EA", align="UpperLeft")])
    button(s, "LogoutButton", header,
           {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-24, 0],
            "size": [150, 60]}, "Logout",
           [call(home, "logOut", component="Class9.MainHome_UI")], colour="#E5484D")
    button(s, "PosterButton", header,
           {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-190, 0],
            "size": [120, 60]}, "Poster",
           [call(home, "openimageforscreenshot", component="Class9.MainHome_UI")], colour=ACCENT, size=24)

    s.add("Title", main, top_band(60, 130, 40, 40), [text("Choose a subject", size=32, colour=INK)])
    container = s.add("SubjectContainer", main, stretch(40, 90, 40, 200),
                      [{"type": "GridLayoutGroup", "fields": {"cellSize": [250, 210], "spacing": [28, 28],
                                                              "childAlignment": "UpperCenter"}}])
    errortxt = s.add("Errortxt", main, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                        "position": [0, 20], "size": [-80, 60]},
                     [text("", size=24, colour="#C0392B")])

    # The card template: first child the name, second the picture, the card itself the button.
    card = s.add("SubjectCard", main, {"size": [250, 210]},
                 [image("#FFFFFF"), {"type": "Button", "fields": {}}], active=False)
    s.add("Name", card, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
                         "size": [-20, 50]}, [text("", size=28, colour=INK)])
    s.add("Icon", card, {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 30], "size": [-60, -100]},
          [image(ACCENT, raycast=False)])

    # Instructions, shown until closed.
    ins, box = modal(s, "InstructionPanel", main, 620, 420, active=False)
    s.add("Heading", box, top_band(70, 20), [text("How it works", size=34, colour=INK)])
    s.add("Body", box, stretch(40, 150, 40, 100),
          [text("Pick a subject, then a chapter. Each chapter opens its own activities: learn, "
                "explore in 3D or AR, and play the games to test yourself.",
                size=24, colour=INK, align="UpperLeft")])
    instoggle = toggle_row(s, "DontShowAgain", box, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                     "position": [0, 90], "size": [-80, 44]},
                           "Don't show this again")
    button(s, "InstructionsCloseButton", box,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
            "size": [200, 56]}, "Got it",
           [call(home, "closeinspanel", component="Class9.MainHome_UI")], colour=ACCENT)

    # The one-time notice, drawn over the instructions: its box as large as theirs, so nothing of
    # the box below shows around it.
    alert, abox = modal(s, "OneTimeNotice", main, 620, 420, active=False)
    s.add("Heading", abox, top_band(70, 20), [text("Welcome", size=34, colour=INK)])
    s.add("Body", abox, stretch(40, 150, 40, 100),
          [text("New chapters arrive from time to time: keep the app connected to see them.", size=24, colour=INK,
                align="UpperLeft")])
    atoggle = toggle_row(s, "DontShowAgain", abox, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                    "position": [0, 90], "size": [-80, 44]},
                         "Don't show this again")
    button(s, "NoticeOkButton", abox,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
            "size": [200, 56]}, "OK",
           [call(alert, "OneTimeFuntion", component="Onetimescript")], colour=ACCENT)
    s.objects[alert - 1]["components"].append(
        {"type": "Onetimescript", "fields": {"OneTimeObject": ref(alert), "toggle": ref(atoggle)}})

    # A full-screen picture for screenshots.
    picture = s.add("ImagePanel", main, stretch(), [image(INK)], active=False)
    s.add("Picture", picture, stretch(60, 120, 60, 60), [image(ACCENT, raycast=False)])
    s.add("Caption", picture, stretch(60, 120, 60, 60), [text("Orrery", size=72, colour="#FFFFFF")])
    button(s, "PictureCloseButton", picture,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 30],
     "size": [200, 60]}, "Close",
           [call(home, "closeimageforscreenshot", component="Class9.MainHome_UI")], colour="#E5484D")

    loading = s.add("LoadingCanvas", rect={}, components=[canvas(10)], active=False)
    s.add("Background", loading, stretch(), [image(INK)])
    s.add("Label", loading, {"anchor": [0.5, 0.5], "position": [0, -110], "size": [600, 60]},
          [text("Loading...", size=34, colour="#FFFFFF")])
    s.add("Spinner", loading, {"anchor": [0.5, 0.5], "position": [0, 20], "size": [120, 120]},
          [image(ACCENT), {"type": "Class9.LoadRot", "fields": {"rot_speed": 3}}])

    s.objects[loader - 1]["components"] = [
        {"type": "Class9.Loader", "fields": {"mainCanvas": ref(main), "loadingCanvas": ref(loading)}}]
    s.objects[home - 1]["components"] = [{"type": "Class9.MainHome_UI", "fields": {
        "userName": ref(user, "Text"),
        "studentClass": ref(klass, "Text"),
        "subjectCard": ref(card),
        "subjectContainer": ref(container),
        "subjectImage": [],
        "Errortxt": ref(errortxt, "Text"),
        "alertpanel": ref(alert),
        "inspanel": ref(ins),
        "instoggle": ref(instoggle),
        "imagepanel": ref(picture),
        "starparticle": ref(stars),
    }}]
    s.write("main_home_menu.json")


def subject_menu(subject, file_name):
    s = Scene(subject + "MainMenu")
    camera(s, (0, 1, -10), clear=False, sun=None)
    chapters = s.add("ChapterList")
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])

    main = s.add("Canvas", rect={}, components=[canvas(0)])
    s.add("Background", main, stretch(), [image(PAPER, raycast=False)])
    header = header_bar(s, main, None, colour=SUBJECT_COLOURS[subject], band=top_band(110))
    button(s, "BackButton", header,
           {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [24, 0],
            "size": [150, 60]}, "Back",
           [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=INK)
    s.add("Title", header, stretch(200, 0, 200, 0), [text(subject, size=40, colour="#FFFFFF")])
    s.add("Subtitle", main, top_band(60, 125, 40, 40), [text("Choose a chapter", size=30, colour=INK)])

    scroll = s.add("ChapterScroll", main, stretch(40, 90, 40, 200), [image("#00000000"), {"type": "RectMask2D"}])
    content = s.add("ChaptersContainer", scroll, top_band(0),
                    [{"type": "VerticalLayoutGroup", "fields": {"spacing": 20, "childAlignment": "UpperCenter",
                                                                "childForceExpandWidth": False,
                                                                "childForceExpandHeight": False}},
                     {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}}])
    s.objects[scroll - 1]["components"].append(
        {"type": "ScrollRect", "fields": {"content": ref(content), "horizontal": False,
                                          "movementType": "Clamped", "scrollSensitivity": 3}})
    # Rows below the view are there to be scrolled to: the bar says so.
    scene_kit.scroll_bar(s, scroll)
    message = s.add("Message", main, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                      "position": [0, 20], "size": [-80, 60]},
                    [text("", size=24, colour="#C0392B")])

    # The card template: first child the chapter's name, the card itself the button.
    card = s.add("ChapterCard", main, {"size": [600, 96]},
                 [image("#FFFFFF"), {"type": "Button", "fields": {}}], active=False)
    s.add("Name", card, stretch(24, 0, 24, 0), [text("", size=28, colour=INK, align="MiddleLeft")])
    s.add("Stripe", card, {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [10, 0]},
          [image(SUBJECT_COLOURS[subject], raycast=False)])

    s.objects[chapters - 1]["components"] = [{"type": "chapterLoad", "fields": {
        "chapterCard": ref(card),
        "chaptersContainer": ref(content),
        "loadScene": "ChapterLoader",
        "message": ref(message, "Text"),
    }}]
    s.write(file_name)


if __name__ == "__main__":
    main_home_menu()
    for name in SUBJECTS:
        subject_menu(name, name.lower() + "_main_menu.json")
