#!/usr/bin/env python3
"""Writes a placeholder chapter for every chapter of content/server/catalog.json.

Run from anywhere: python3 content/scenes/tools/make_placeholders.py
Each chapter becomes content/chapters/class<grade>/<bundle key>/scenes/<SceneName>.json, where
SceneName is the bundle key in CamelCase (the scene the bundle record names). The folders carry no
manifest: the packer makes one named after the folder, which is the bundle key. A folder that
already holds more than its placeholder scene is a real chapter and is left alone.
The scene holds a camera, a canvas with the chapter's name, grade and subject, and a button back to
"MainHomeMenu"; the canvas scales from 1280x720 with a 0.5 match so it fits portrait windows too.
"""

import json
import os
import sys

from scene_kit import INK, PAPER, ROYAL as ACCENT, fill, image, text  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
CHAPTERS = os.path.normpath(os.path.join(HERE, "..", "..", "chapters"))
CATALOG = os.path.normpath(os.path.join(HERE, "..", "..", "server", "catalog.json"))

SUBJECT_COLOURS = {
    "Physics": "#3B82F6",
    "Chemistry": "#10B981",
    "Biology": "#F59E0B",
    "Maths": "#8B5CF6",
}


def scene_name(bundle_key):
    return "".join(part[:1].upper() + part[1:] for part in bundle_key.split("_") if part)


def placeholder(name, grade, subject, chapter):
    colour = SUBJECT_COLOURS.get(subject, ACCENT)
    objects = [
        {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 1, -10]},
         "components": [{"type": "Camera", "fields": {"backgroundColor": PAPER}}]},
        {"id": 2, "name": "Navigation", "components": [{"type": "Main_LoadScene"}]},
        {"id": 3, "name": "ChapterCanvas", "rect": {},
         "components": [{"type": "Canvas", "fields": {"scaleMode": "ScaleWithScreenSize",
                                                      "referenceResolution": [1280, 720],
                                                      "matchWidthOrHeight": 0.5}}]},
        {"id": 4, "name": "Background", "parent": 3,
         "rect": fill(),
         "components": [image(PAPER, raycast=False)]},
        {"id": 5, "name": "Header", "parent": 3,
         "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 110]},
         "components": [image(colour, raycast=False)]},
        {"id": 6, "name": "Grade", "parent": 5,
         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, 0]},
         "components": [text("Class %s - %s" % (grade, subject), 30, "#FFFFFF")]},
        {"id": 7, "name": "Title", "parent": 3,
         "rect": {"anchor": [0.5, 0.5], "position": [0, 60], "size": [1000, 120]},
         "components": [text(chapter, 52, INK)]},
        {"id": 8, "name": "Note", "parent": 3,
         "rect": {"anchor": [0.5, 0.5], "position": [0, -30], "size": [640, 80]},
         "components": [text("The activities of this chapter are on their way.", 26, "#5B6478")]},
        {"id": 9, "name": "BackButton", "parent": 3,
         "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 60], "size": [320, 72]},
         "components": [image(INK), {"type": "Button", "fields": {"onClick": [
             {"target": {"ref": 2, "component": "Main_LoadScene"}, "op": "LoadClass", "arg": "MainHomeMenu"}]}}]},
        {"id": 10, "name": "Text", "parent": 9,
         "rect": fill(),
         "components": [text("Back to subjects", 28, "#FFFFFF")]},
    ]
    return {"scene": name, "objects": objects}


def main():
    with open(CATALOG, encoding="utf-8") as f:
        catalog = json.load(f)
    written = 0
    for klass in catalog.get("classes", []):
        grade = str(klass["name"])
        for subject in klass.get("subjects", []):
            for chapter in subject.get("chapters", []):
                key = chapter["bundle"]
                name = scene_name(key)
                folder = os.path.join(CHAPTERS, "class" + grade, key)
                scenes = os.path.join(folder, "scenes")
                target = os.path.join(scenes, name + ".json")
                others = [os.path.join(root, n) for root, _, files in os.walk(folder) for n in files]
                if any(os.path.normpath(p) != os.path.normpath(target) for p in others):
                    print("kept %s (it holds more than its placeholder)" % folder)
                    continue
                os.makedirs(scenes, exist_ok=True)
                with open(target, "w", encoding="utf-8") as out:
                    json.dump(placeholder(name, grade, subject["name"].strip(), chapter["name"]), out, indent=1,
                              ensure_ascii=False)
                    out.write("\n")
                written += 1
    print("wrote %d placeholder chapters" % written)
    return 0


if __name__ == "__main__":
    sys.exit(main())
