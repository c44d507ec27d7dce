"""What the number chapters' generators share: the navigation object, the header with its way back,
and the chapter menu whose buttons open the chapter's scenes.

Imported by the chapter generators under content/chapters/; not run on its own."""

import scene_kit
from scene_kit import BLUE, INK, Scene, call, canvas, header_bar, text

# The title across the header, clear of the way back at its left.
TITLE = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-340, 0]}


def navigation(s, nav):
    """The object whose `nav` loader (Class8.loadscene, Class9.loadscene) and Main_LoadScene the
    buttons call."""
    return s.add("Navigation", components=[{"type": nav}, {"type": "Main_LoadScene"}])


def header(s, c, nav, title, back_to, nav_type, title_rect=TITLE):
    """The header bar with "Subjects" (to the home menu) or "Menu" (to `back_to`) at its left."""
    h = header_bar(s, c, title, height=70, size=28, title_rect=title_rect)
    home = back_to == "MainHomeMenu"
    scene_kit.button(s, "MenuButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0],
                                          "size": [150, 50]},
                     "Subjects" if home else "Menu",
                     [call(nav, "LoadClass" if home else "loadlevels", back_to,
                           component="Main_LoadScene" if home else nav_type)], colour=BLUE, size=24, inset=0)
    return h


def menu_scene(name, folder, camera, nav_type, title, note, entries, title_rect=TITLE,
               note_rect=None, note_size=26, first_y=10, step=100):
    """The chapter menu `name`: `camera(s)` sets its view, a note, then one button per
    (object name, caption, scene) entry, top down."""
    s = Scene(name, folder, keep_empty_components=True)
    camera(s)
    nav = navigation(s, nav_type)
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    header(s, c, nav, title, "MainHomeMenu", nav_type, title_rect)
    s.add("MenuNote", c, note_rect or {"anchor": [0.5, 0.5], "position": [0, 150], "size": [640, 110]},
          [text(note, note_size, INK)])
    for i, (button_name, caption, scene) in enumerate(entries):
        scene_kit.button(s, button_name, c, {"anchor": [0.5, 0.5], "position": [0, first_y - step * i],
                                             "size": [460, 72]}, caption,
                         [call(nav, "loadlevels", scene, component=nav_type)], colour=BLUE, size=26, inset=0)
    s.write(name + ".json")
