"""What the number chapters' generators share: the navigation object, the header with its way back,
and the chapter menu whose buttons open the chapter's scenes.

Imported by the chapter generators under content/chapters/; not run on its own."""

import scene_kit
from scene_kit import (BLUE, GREEN, INK, MUTED, ORANGE, PAPER, ROYAL, Scene, button, call, canvas, header_bar, image,
                       label, ref, stretch, text)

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


def _at(x, y, w, h, anchor=(0.5, 0.5)):
    return {"anchor": list(anchor), "pivot": list(anchor), "position": [x, y], "size": [w, h]}


def switcher_menu(s, grade, chapter, menu_name, note, ar_note, learn_view, ar, plain):
    """A switcher chapter's first scene below its camera and poster: the menu (Play, Learn and the AR
    toggle) over the `LoaderScript` that copies in the learn view and the AR or plain game, and the
    bar with Subjects and a Menu button that shows while a copied view is open."""
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    switcher = s.add("gameManager")
    menu = s.add(menu_name, rect={}, components=[canvas(0)])
    s.add("Backdrop", menu, stretch(), [image(PAPER, raycast=False)])
    label(s, menu, "MenuTitle", chapter, _at(0, 205, 660, 110), 40, INK)
    label(s, menu, "MenuNote", note, _at(0, 112, 640, 64), 24, MUTED)
    play = button(s, "PlayButton", menu, _at(0, 20, 320, 76), "Play",
                  [call(switcher, "mainGameScene", component="LoaderScript")], colour=GREEN, size=30)
    learn_button = button(s, "LearnButton", menu, _at(0, -80, 320, 76), "Learn",
                          [call(switcher, "openlearn", component="LoaderScript")], colour=ROYAL, size=30)
    toggle = s.add("ArToggle", menu, _at(-80, -180, 56, 56), [image("#C9D3EA")])
    check = s.add("ArCheck", toggle, _at(0, 0, 36, 36), [image(ORANGE, raycast=False)])
    s.components(toggle).append({"type": "Toggle", "fields": {
        "isOn": False, "graphic": ref(check, "Image"), "targetGraphic": ref(toggle, "Image"),
        "onValueChanged": [call(switcher, "onClickToogle", component="LoaderScript")]}})
    label(s, menu, "ArLabel", "AR mode", _at(40, -180, 160, 56), 28, INK, "MiddleLeft")
    label(s, menu, "ArNote", ar_note, _at(0, -250, 680, 40), 22, MUTED)
    s.objects[switcher - 1]["components"] = [{"type": "LoaderScript", "fields": {
        "Menuscene": ref(menu), "LearnScene": {"resource": learn_view}, "ArScene": {"resource": ar},
        "normalScene": {"resource": plain}, "toogle": ref(toggle, "Toggle")}}]
    bar = s.add("ChapterBar", rect={}, components=[canvas(5)])
    header_bar(s, bar, "Class %d - %s" % (grade, chapter), height=70, size=24, title_rect=stretch(170, 0, 150, 0))
    button(s, "HomeButton", bar, _at(10, -7, 150, 56, (0, 1)), "Subjects",
           [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour="#3A4A6B", size=24)
    # Back to the menu from a copied view; entering the menu object makes it current again.
    back = button(s, "MenuButton", bar, _at(-10, -7, 130, 56, (1, 1)), "Menu",
                  [call(switcher, "startScenes", ref(menu), component="LoaderScript")], colour="#3A4A6B", size=24)
    s.objects[back - 1]["active"] = False
    s.components(back)[1]["fields"]["onClick"].append(call(back, "SetActive", False))
    for opener in (play, learn_button):
        s.components(opener)[1]["fields"]["onClick"].append(call(back, "SetActive", True))
