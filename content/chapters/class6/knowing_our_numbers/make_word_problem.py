"""The chapter's word problem scene "WordProblem", with its header and the way back to the chapter
menu. Imported by make_scenes.py."""

import number_chapters
from scene_kit import PAPER, Scene, camera, canvas, camera_fit


def write(folder):
    s = Scene("WordProblem", folder, keep_empty_components=True)
    camera(s, (0, 0, -12), fov=60, fit=camera_fit(6, 0), background=PAPER)
    nav = number_chapters.navigation(s, "Class6.loadscene")
    c = s.add("Canvas", rect={}, components=[canvas()])
    number_chapters.header(s, c, nav, "WordProblem", "KnowingOurNumbers", "Class6.loadscene")
    s.write("WordProblem.json")
