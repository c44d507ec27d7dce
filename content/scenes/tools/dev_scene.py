#!/usr/bin/env python3
"""Writes the development scene "DevTools" (content/scenes/dev/dev_tools.json) and content/build-dev.json.

Run from anywhere: python3 content/scenes/tools/dev_scene.py
One scene holds the development components with their fields and buttons: the session record, the
two test logins on one pair of fields, the test registration (which posts at its start), and the
bundle loader whose fields nothing reads. The local-bundle loader `Class7.loading` acts at its start,
so it sits on an inactive object that the "Open local bundle" button shows.
"""

import functools
import os

from scene_kit import INK, PAPER, ROYAL as ACCENT, call, camera, canvas, image, ref, stretch, text, write_json
import scene_kit

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.normpath(os.path.join(HERE, ".."))
CONTENT = os.path.normpath(os.path.join(SCENES, ".."))


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, inset=0, colour=ACCENT, size=24)


def field(s, name, parent, y, hint, content_type="Standard"):
    f = s.add(name, parent, {"anchor": [0.5, 0.5], "position": [0, y], "size": [520, 60]}, [image("#FFFFFF")])
    hint_id = s.add("Placeholder", f, stretch(16, 0, 16, 0), [text(hint, 24, "#9AA3B5", "MiddleLeft")])
    text_id = s.add("Text", f, stretch(16, 0, 16, 0), [text("", 24, INK, "MiddleLeft")])
    s.components(f).append({"type": "InputField", "fields": {
        "textComponent": ref(text_id, "Text"), "placeholder": ref(hint_id, "Text"), "contentType": content_type}})
    return f


def main():
    folder = os.path.join(SCENES, "dev")
    os.makedirs(folder, exist_ok=True)
    s = scene_kit.Scene("DevTools", folder, keep_empty_components=True)
    camera(s, [0, 1, -10], sun=None, clear=False)
    s.add("Session", components=[{"type": "userDetails"}])
    web = s.add("WebApi")
    api = s.add("ApiTest")
    s.add("TestRegistration", components=[{"type": "Class7.newscore"}])
    local = s.add("LocalBundle", components=[{"type": "Class7.loading"}], active=False)
    bundle = s.add("AssetsBundleLoad")

    main_canvas = s.add("Canvas", rect={}, components=[canvas(0)])
    s.add("Background", main_canvas, stretch(), [image(PAPER, raycast=False)])
    s.add("Title", main_canvas, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -20],
                                 "size": [0, 60]}, [text("Development tools", 34)])
    column = s.add("Column", main_canvas, {"anchor": [0.5, 0.5], "size": [560, 640]})
    user = field(s, "UserName", column, 270, "User name")
    password = field(s, "Password", column, 195, "Password", "Password")
    button(s, "WebApiLoginButton", column, {"anchor": [0.5, 0.5], "position": [0, 115], "size": [420, 60]},
           "Test login (session)", [call(web, "loginPress", component="WebApi")])
    button(s, "ApiTestLoginButton", column, {"anchor": [0.5, 0.5], "position": [0, 45], "size": [420, 60]},
           "Test login (confirm)", [call(api, "loginPress", component="apiTest")])
    url = field(s, "BundleUrl", column, -45, "Bundle address")
    scene_name = field(s, "BundleScene", column, -120, "Scene name")
    button(s, "LoadBundleButton", column, {"anchor": [0.5, 0.5], "position": [0, -195], "size": [420, 60]},
           "Load bundle", [call(bundle, "LoadBundle", component="AssetsBundleLoad")])
    button(s, "LocalBundleButton", column, {"anchor": [0.5, 0.5], "position": [0, -265], "size": [420, 60]},
           "Open local bundle", [{"target": ref(local), "op": "SetActive", "arg": True}])

    fields = {"username": ref(user, "InputField"), "password": ref(password, "InputField")}
    s.components(web).append({"type": "WebApi", "fields": dict(fields)})
    s.components(api).append({"type": "apiTest", "fields": dict(fields)})
    s.components(bundle).append({"type": "AssetsBundleLoad", "fields": {
        "url": ref(url, "InputField"), "sceneName": ref(scene_name, "InputField")}})
    s.write("dev_tools.json")
    write_json(os.path.join(CONTENT, "build-dev.json"),
               {"scenes": [{"name": "DevTools", "path": "scenes/dev/dev_tools.json"}]})


if __name__ == "__main__":
    main()
