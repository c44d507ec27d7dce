"""The menu scene every grade 9 biology chapter opens on: a title, a button per entry, the way home."""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from make_labelling_chapters import button, camera, shell  # noqa: E402
from scene_kit import (BLUE as ACCENT, INK, PAPER, Scene, call, camera_fit, canvas, fill, header_bar,  # noqa: E402
                       image, text, write_json)

LOAD = "Class9.loadscene"
TITLE_RECT = {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -130], "size": [1000, 80]}


def chapter_menu(name, folder, meta, entries, title_rect=TITLE_RECT, title_size=46, first_y=40):
    """`entries`: (button name, caption, scene it opens), top to bottom."""
    s = Scene(name, folder)
    camera(s, orthographic=True, size=5, fit=camera_fit(6, ortho_dist=5), sun=(30, 20, 0))
    nav = shell(s, meta)
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    s.add("Background", parent=c, rect=fill(), components=[image(PAPER, raycast=False)])
    header_bar(s, c, "Class 9 - Biology", height=110, title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, 0]},
               title_name="Grade", colour="#F59E0B")
    s.add("Title", parent=c, rect=title_rect, components=[text(meta["chapter"], title_size, INK)])
    for i, (bname, caption, scene) in enumerate(entries):
        button(s, bname, c, {"anchor": [0.5, 0.5], "position": [0, first_y - i * 84], "size": [460, 68]}, caption,
               [call(nav, "loadlevels", scene, component=LOAD)], colour=INK, size=26)
    button(s, "HomeButton", c, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 50], "size": [320, 64]},
           "Back to subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=ACCENT, size=26)
    s.write(name + ".json")


def write_chapter(chapter_dir, key, scene_names, writers):
    """Writes the chapter's scenes afresh (only scenes/: targets/ and media/ stay) and its manifest."""
    folder = os.path.join(chapter_dir, "scenes")
    if os.path.isdir(folder):
        shutil.rmtree(folder)
    os.makedirs(folder)
    for write in writers:
        write()
    write_json(os.path.join(chapter_dir, "manifest.json"),
               {"name": key, "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in scene_names]})
