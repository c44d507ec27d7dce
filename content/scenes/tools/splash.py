#!/usr/bin/env python3
"""Writes the splash scene "Splash" and the notice resources "Registrationerror" and "Sessionout".

Run from anywhere: python3 content/scenes/tools/splash.py
The splash holds the session object (the session record and the background sound) and the splash
component, which opens "Login" after 3 seconds. The notices are made from their resources over
whatever scene is showing, so their canvas sorts above the scenes' own.
"""

import json
import os

from scene_kit import INK, Objects, ROYAL as ACCENT, call, camera, canvas, image, stretch, text
import scene_kit

CONTENT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def write(path, doc):
    scene_kit.write_json(os.path.join(CONTENT, path), doc)


def splash():
    s = Objects()
    camera(s, [0, 1, -10], sun=None, background=INK, clear=False)
    s.add("UserDetails", components=[
        {"type": "userDetails"},
        {"type": "AudioSource", "fields": {
            "clip": {"name": "background", "path": "audio/background.wav", "length": 8.0},
            "loop": True, "playOnAwake": True, "volume": 0.5}}])
    s.add("Splash", components=[{"type": "Class9.LoadingScript"}])
    c = s.add("SplashCanvas", rect={}, components=[canvas(0)])
    s.add("Background", c, stretch(), [image(INK, raycast=False)])
    s.add("Logo", c, {"anchor": [0.5, 0.5], "position": [0, 70], "size": [160, 160]}, [image(ACCENT, False)])
    s.add("Title", c, {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [0, -60], "size": [-80, 80]},
          [text("Orrery", 64, "#FFFFFF")])
    s.add("Subtitle", c, {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [0, -130],
                          "size": [-80, 50]},
          [text("Maths and science in 3D", 28, "#C9D3EA")])
    s.add("Loading", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 40],
                         "size": [-80, 40]},
          [text("Loading...", 24, "#C9D3EA")])
    write("scenes/splash.json", {"scene": "Splash", "objects": s.objects})


def notice(name, heading, body, button_label, on_ok):
    """A full-screen canvas with a dimmed backdrop, a centred box, a message and an OK button.

    The message breaks its lines itself: each line fits the box at 720 canvas units wide.
    """
    s = Objects()
    root = s.add(name, rect={}, components=[canvas(100)])
    backdrop = s.add("Backdrop", root, stretch(), [image("#000000A0")])
    box = s.add("Box", backdrop, {"anchor": [0.5, 0.5], "size": [600, 340]}, [image("#FFFFFF")])
    s.add("Heading", box, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -24],
                           "size": [-60, 56]}, [text(heading, 34, INK)])
    s.add("Message", box, stretch(40, 110, 40, 90), [text(body, 26, INK)])
    ok = s.add("OkButton", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "size": [220, 60]})
    s.add("Text", ok, stretch(), [text(button_label, 26, "#FFFFFF")])
    comps, calls = on_ok(root)
    s.objects[root - 1]["components"] += comps
    s.objects[ok - 1]["components"] = [image(ACCENT), {"type": "Button", "fields": {"onClick": calls}}]
    write("resources/" + name + ".json", {"scene": name, "objects": s.objects})


def main():
    splash()
    notice("Registrationerror", "Registration incomplete",
           "This account has no active registration\nfor the app yet. Please try again later.", "OK",
           lambda root: ([{"type": "NoticePanel"}], [call(root, "Close", component="NoticePanel")]))
    notice("Sessionout", "Session ended",
           "Your session has ended.\nPlease log in again.", "Log in",
           lambda root: ([{"type": "Main_LoadScene"}], [call(root, "LoadClass", "Login", "Main_LoadScene")]))


if __name__ == "__main__":
    main()
