#!/usr/bin/env python3
"""Writes the scenes of the grade 6 to 8 road and their build lists.

Run from anywhere: python3 content/scenes/tools/grade_menus.py
Per grade N: content/scenes/classN/*.json (the parent and PIN "Login", "MainHomeMenu", the three
subject menus, "About", the class choice "MainMenu" and the small "Class6", "Class7", "Class8" and
"Menu" screens) and content/build-classN.json. Grade 7 also gets the placeholder first scenes of the
chapters its physics and chemistry menus open (content/chapters/class7/<key>/scenes/), listed in
its build list from those same files. Canvases scale from 1280x720 with a 0.5 match, so a portrait
720x1280 window gets a 720x1280 canvas: panels centre and the lists scroll.
"""

import functools
import json
import os

from scene_kit import (BRICK as ALERT, INK, PAPER, ROYAL as ACCENT, call, camera, canvas, header_bar, image,
                       ref, stretch, top_band, write_json)
import scene_kit

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.normpath(os.path.join(HERE, ".."))
CONTENT = os.path.normpath(os.path.join(SCENES, ".."))
from make_placeholders import placeholder  # noqa: E402

SUBJECT_COLOURS = {"Physics": "#3B82F6", "Chemistry": "#10B981", "Biology": "#F59E0B"}

# The grade 7 chapters behind the fixed menus: (key, first scene, subject, name).
MENU_CHAPTERS = [
    ("heat", "Menu_Heat", "Physics", "Heat"),
    ("winds_storms_and_cyclones", "Menu_WindStorm", "Physics", "Winds, Storms and Cyclones"),
    ("motion_and_time", "Menu_MotionTime", "Physics", "Motion and Time"),
    ("electric_current_and_its_effects", "Menu_EC", "Physics", "Electric Current and its Effects"),
    ("light", "Menu_lens", "Physics", "Light"),
    ("fibre_to_fabric", "Menu_FTF", "Chemistry", "Fibre to Fabric"),
    ("acids_bases_and_salts", "Menu_ABS", "Chemistry", "Acids, Bases and Salts"),
    ("physical_and_chemical_changes", "Menu_PCC", "Chemistry", "Physical and Chemical Changes"),
    ("soil", "Menu_Soil", "Chemistry", "Soil"),
    ("water_a_precious_resource", "Menu_Water", "Chemistry", "Water: A Precious Resource"),
    ("forests_our_lifeline", "Menu_Forests", "Chemistry", "Forests: Our Lifeline"),
    ("wastewater_story", "Menu_WWS", "Chemistry", "Wastewater Story"),
]

PHYSICS_BUTTONS = [("Heat", "Heat"), ("Winds, Storms and Cyclones", "WindStorm"), ("Motion and Time", "MotionTime"),
                   ("Electric Current", "ElectricCircuit"), ("Light", "Light")]
CHEMISTRY_BUTTONS = [("Fibre to Fabric", "FibreToFabric"), ("Acids, Bases and Salts", "AcidBaseSalt"),
                     ("Physical and Chemical Changes", "PhysicalChemicalChange"), ("Soil", "Soil"),
                     ("Water", "Water"), ("Forests", "Forests"), ("Wastewater Story", "WasteWaterStory")]


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, size=26, inset=0)


# This generator's texts: the kit's, in its own size.
text = functools.partial(scene_kit.text, size=28)


def input_field(s, name, parent, rect, hint, content_type="Standard", limit=None):
    f = s.add(name, parent, rect, [image("#FFFFFF")])
    hint_id = s.add("Placeholder", f, stretch(16, 0, 16, 0), [text(hint, size=26, colour="#9AA3B5", align="MiddleLeft")])
    text_id = s.add("Text", f, stretch(16, 0, 16, 0), [text("", size=26, colour=INK, align="MiddleLeft")])
    fields = {"textComponent": ref(text_id, "Text"), "placeholder": ref(hint_id, "Text"), "contentType": content_type}
    if limit:
        fields["characterLimit"] = limit
    s.components(f).append({"type": "InputField", "fields": fields})
    return f


def centred(width, height, y=0):
    return {"anchor": [0.5, 0.5], "position": [0, y], "size": [width, height]}


def header(s, parent, title, colour=INK, margin=200):
    """A band across the top; `margin` keeps the title clear of buttons placed on the band."""
    h = header_bar(s, parent, title, size=40, title_rect=stretch(margin, 0, margin, 0), colour=colour,
                   band=top_band(110))
    return h


def with_loader(s, grade, main):
    """The grade's loader and its loading canvas over `main`."""
    loader = s.add("Loader")
    loading = s.add("LoadingCanvas", rect={}, components=[canvas(10)], active=False)
    s.add("Background", loading, stretch(), [image(INK)])
    s.add("Label", loading, centred(600, 60, -110), [text("Loading...", size=34, colour="#FFFFFF")])
    s.add("Spinner", loading, centred(120, 120, 20), [image(ACCENT), {"type": "Class%d.LoadRot" % grade,
                                                                      "fields": {"rot_speed": 3}}])
    s.components(loader).append({"type": "Class%d.Loader" % grade,
                                 "fields": {"mainCanvas": ref(main), "loadingCanvas": ref(loading)}})


def scene(grade, name):
    s = scene_kit.Scene(name, os.path.join(SCENES, "class%d" % grade), keep_empty_components=True)
    camera(s, (0, 1, -10), clear=False, sun=None)
    return s


def login(grade):
    s = scene(grade, "Login")
    screen = s.add("LoginScreen")
    comp = "Class%d.LoginUiMang" % grade
    main = s.add("Canvas", rect={}, components=[canvas(0)])
    s.add("Background", main, stretch(), [image(PAPER, raycast=False)])
    header(s, main, "Class %d - Parent login" % grade, margin=20)

    form = s.add("LoginForm", main, centred(560, 360, -20), [image("#E3E8F4")])
    s.add("Heading", form, top_band(60, 16), [text("Parent login", size=32)])
    user = input_field(s, "UserName", form, centred(480, 64, 50), "User name")
    password = input_field(s, "Password", form, centred(480, 64, -30), "Password", "Password")
    button(s, "LoginButton", form, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "size": [240, 64]},
           "Log in", [call(screen, "LogIn", component=comp)], colour=ACCENT)

    show = s.add("ShowChild", main, stretch(40, 120, 40, 150), [image("#E3E8F4")], active=False)
    s.add("Heading", show, top_band(60, 10), [text("Choose your child", size=32)])
    scroll = s.add("ChildScroll", show, stretch(20, 20, 20, 80), [image("#00000000"), {"type": "RectMask2D"}])
    content = s.add("ContentPanel1", scroll, {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                                              "size": [0, 0]},
                    [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 0, "childAlignment": "MiddleLeft",
                                                                  "childForceExpandWidth": False,
                                                                  "childForceExpandHeight": False}}])
    s.components(scroll).append({"type": "ScrollRect", "fields": {"content": ref(content), "vertical": False,
                                                                  "movementType": "Clamped",
                                                                  "scrollSensitivity": 3}})
    # A narrow screen shows one child at a time: the bar says there are more.
    scene_kit.scroll_bar(s, scroll, vertical=False)
    # The student button template: the button's first child carries its text.
    child = s.add("child", main, {"size": [540, 140]}, [image("#00000000")], active=False)
    s.components(child).append({"type": "Button", "fields": {}})
    s.add("Text", child, stretch(20, 10, 28, 10), [text("", size=30, colour="#FFFFFF")])
    # Buttons sit edge to edge (540 each): a strip of the panel's colour parts them.
    s.add("Divider", child, {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "size": [12, 0]},
          [image("#E3E8F4", raycast=False)])
    s.objects[child - 1]["components"][0] = image(ACCENT)

    validate = s.add("ValidateForm", main, centred(560, 360, -20), [image("#E3E8F4")], active=False)
    s.add("Heading", validate, top_band(60, 16), [text("Enter the PIN", size=32)])
    uname = input_field(s, "uName", validate, centred(480, 64, 50), "Student")
    pin = input_field(s, "Pin", validate, centred(480, 64, -30), "PIN", "Pin", 8)
    button(s, "PinButton", validate, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "size": [240, 64]},
           "Continue", [call(screen, "ValidatePin", component=comp)], colour=ACCENT)
    needed = s.add("NeededThings", main, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "position": [0, -120], "size": [-80, 50]},
                   [text("Ask your parent if you do not know your PIN.", size=24, colour="#5B6478")], active=False)

    message = s.add("Message", main, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                      "position": [0, 30], "size": [-80, 60]}, [text("", size=26, colour=ALERT)])
    loading = s.add("LoadingPanel", main, stretch(), [image("#000000A0")], active=False)
    s.add("Label", loading, centred(600, 60, -70), [text("Please wait...", size=34, colour="#FFFFFF")])
    # Turning while the answer is awaited, so the wait reads as one.
    s.add("Spinner", loading, centred(90, 90, 40), [image(ACCENT, raycast=False),
                                                    {"type": "Class%d.LoadRot" % grade, "fields": {"rot_speed": 3}}])

    s.components(screen).append({"type": comp, "fields": {
        "LoginForm": ref(form), "ValidateForm": ref(validate), "NeededThings": ref(needed), "ShowChild": ref(show),
        "child": ref(child), "ContentPanel1": ref(content), "UserName": ref(user, "InputField"),
        "Password": ref(password, "InputField"), "uName": ref(uname, "InputField"), "Pin": ref(pin, "InputField"),
        "message": ref(message, "Text"), "loadingPanel": ref(loading)}})
    s.write("login.json")


def grid(s, parent, rect, cell):
    return s.add("Buttons", parent, rect, [{"type": "GridLayoutGroup", "fields": {
        "cellSize": cell, "spacing": [24, 24], "childAlignment": "MiddleCenter"}}])


def home(grade):
    s = scene(grade, "MainHomeMenu")
    ui = s.add("MainHome")
    comp = "Class%d.MainHome_UI" % grade
    main = s.add("MainCanvas", rect={}, components=[canvas(0)])
    s.add("Background", main, stretch(), [image(PAPER, raycast=False)])
    h = header_bar(s, main, None, band=top_band(110))
    # Grade 8 leaves this text as the scene sets it.
    name = s.add("UserName", h, stretch(40, 0, 200, 0), [text("Class %d" % grade, size=34, colour="#FFFFFF",
                                                              align="MiddleLeft")])
    button(s, "LogoutButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-24, 0], "size": [150, 60]},
           "Logout", [call(ui, "logOut", component=comp)], colour="#E5484D")
    s.add("Title", main, top_band(60, 130), [text("Choose a subject", size=32)])
    g = grid(s, main, stretch(40, 120, 40, 200), [250, 160])
    for subject, op in (("Physics", "LoadPhysics"), ("Chemistry", "LoadChemistry"), ("Biology", "LoadBiology")):
        button(s, subject + "Button", g, {"size": [250, 160]}, subject, [call(ui, op, component=comp)],
               colour=SUBJECT_COLOURS[subject], size=32)
    button(s, "ExitButton", main, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 30], "size": [200, 60]},
           "Exit", [call(ui, "Exit", component=comp)], colour="#5B6478")
    with_loader(s, grade, main)
    s.components(ui).append({"type": comp, "fields": {"userName": ref(name, "Text")}})
    s.write("main_home_menu.json")


def subject_menu(grade, subject, buttons, file_name):
    s = scene(grade, subject + "MainMenu")
    ui = s.add("SubjectMenu")
    comp = "Class%d.%s_UiManager" % (grade, "Chemistry" if subject != "Physics" else "Physics")
    main = s.add("MainCanvas", rect={}, components=[canvas(0)])
    s.add("Background", main, stretch(), [image(PAPER, raycast=False)])
    h = header(s, main, subject, SUBJECT_COLOURS[subject])
    button(s, "HomeButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [24, 0], "size": [150, 60]}, "Home",
           [call(ui, "MainHome", component=comp)], colour=INK)
    fields = {}
    on_their_way = [text("The chapters of this subject are on their way.", size=26, colour="#5B6478")]
    if buttons:
        g = grid(s, main, stretch(40, 120, 40, 150), [300, 110])
        for label, op in buttons:
            button(s, op + "Button", g, {"size": [300, 110]}, label, [call(ui, op, component=comp)],
                   colour=SUBJECT_COLOURS[subject], size=26)
        # Shown by a chapter button whose chapter this grade's list does not hold.
        note = s.add("Note", main, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 100], "size": [640, 44]},
                     on_their_way, active=False)
        fields["chapterNote"] = ref(note)
    else:
        s.add("Note", main, centred(640, 80), on_their_way)
    if subject == "Physics":
        button(s, "AboutButton", main, {"anchor": [0, 0], "pivot": [0, 0], "position": [30, 30], "size": [180, 60]},
               "About", [call(ui, "AboutUs", component=comp)], colour=INK)
        button(s, "ExitButton", main, {"anchor": [1, 0], "pivot": [1, 0], "position": [-30, 30], "size": [180, 60]},
               "Exit", [call(ui, "Exit", component=comp)], colour="#5B6478")
        panel = s.add("ExitPanel", main, stretch(), [image("#000000A0")], active=False)
        box = s.add("Box", panel, centred(560, 260), [image("#FFFFFF")])
        s.add("Question", box, top_band(90, 30), [text("Leave the app?", size=32)])
        button(s, "ExitYesButton", box, {"anchor": [0.5, 0], "pivot": [1, 0], "position": [-20, 30], "size": [180, 60]},
               "Yes", [call(ui, "ExitYes", component=comp)], colour="#E5484D")
        button(s, "ExitNoButton", box, {"anchor": [0.5, 0], "pivot": [0, 0], "position": [20, 30], "size": [180, 60]},
               "No", [call(ui, "ExitNo", component=comp)], colour=ACCENT)
        fields["exitPanel"] = ref(panel)
    with_loader(s, grade, main)
    s.components(ui).append({"type": comp, "fields": fields})
    s.write(file_name)


def about(grade):
    s = scene(grade, "About")
    ui = s.add("AboutMenu")
    comp = "Class%d.Physics_UiManager" % grade
    main = s.add("MainCanvas", rect={}, components=[canvas(0)])
    s.add("Background", main, stretch(), [image(PAPER, raycast=False)])
    header(s, main, "About")
    s.add("Body", main, stretch(60, 160, 60, 160),
          [text("Orrery brings the chapters of classes 6 to 9 to life as 3D and AR activities.", size=28)])
    button(s, "HomeButton", main, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 40], "size": [240, 64]},
           "Home", [call(ui, "MainHome", component=comp)], colour=ACCENT)
    with_loader(s, grade, main)
    s.components(ui).append({"type": comp, "fields": {}})
    s.write("about.json")


def class_choice(grade):
    s = scene(grade, "MainMenu")
    ui = s.add("ClassChoice")
    comp = "Class6.UiManager"
    main = s.add("MainCanvas", rect={}, components=[canvas(0)])
    overlay = s.add("OverlayBG", main, stretch(), [image(PAPER, raycast=False)])
    header(s, main, "Choose a class")
    controls = s.add("Controls", main, stretch(40, 120, 40, 150))
    g = grid(s, controls, stretch(), [220, 120])
    for klass in ("Class6", "Class7", "Class8"):
        button(s, klass + "Button", g, {"size": [220, 120]}, "Class " + klass[-1], [call(ui, klass, component=comp)],
               colour=ACCENT, size=30)
    button(s, "MenuButton", g, {"size": [220, 120]}, "Menu", [call(ui, "Menu", component=comp)], colour=INK, size=30)
    button(s, "ExitButton", main, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 30], "size": [200, 60]},
           "Exit", [call(ui, "Exit", component=comp)], colour="#5B6478")
    page = s.add("LoadingPage", main, stretch(), [image(INK)], active=False)
    s.add("Label", page, centred(600, 60), [text("Loading...", size=34, colour="#FFFFFF")])
    s.components(ui).append({"type": comp, "fields": {"controls": ref(controls), "OverlayBG": ref(overlay),
                                                      "LoadingPage": ref(page)}})
    s.write("main_menu.json")


def scene_buttons(grade, name, file_name, title):
    """A small screen of scene buttons: home, the class choice and the "Menu" screen."""
    s = scene(grade, name)
    ui = s.add("SceneButtons")
    comp = "Class8.UiManager" if grade == 8 else "Class9.UiManager2"
    main = s.add("MainCanvas", rect={}, components=[canvas(0)])
    s.add("Background", main, stretch(), [image(PAPER, raycast=False)])
    header(s, main, title)
    g = grid(s, main, stretch(40, 120, 40, 150), [260, 110])
    button(s, "HomeButton", g, {"size": [260, 110]}, "Home", [call(ui, "OpenScene", "MainHomeMenu", component=comp)],
           colour=ACCENT, size=28)
    button(s, "ClassesButton", g, {"size": [260, 110]}, "Classes", [call(ui, "OpenScene", "MainMenu", component=comp)],
           colour=INK, size=28)
    if name != "Menu":
        button(s, "MenuButton", g, {"size": [260, 110]}, "Menu", [call(ui, "LoadMenu", component=comp)], colour=INK,
               size=28)
    s.components(ui).append({"type": comp, "fields": {}})
    s.write(file_name)


def chapter_placeholders():
    for key, first, subject, name in MENU_CHAPTERS:
        folder = os.path.join(CONTENT, "chapters", "class7", key, "scenes")
        os.makedirs(folder, exist_ok=True)
        target = os.path.join(folder, first + ".json")
        others = [n for n in os.listdir(folder) if n != first + ".json"]
        if others and not os.path.exists(target):
            # Today's placeholder under its old name gives way to the menu's name.
            for n in others:
                os.remove(os.path.join(folder, n))
        if os.path.exists(target) and len(os.listdir(folder)) > 1:
            continue  # a real chapter: its own generator writes it
        write_json(target, placeholder(first, "7", subject, name))


def chapter_scenes(key, first):
    """A grade 7 chapter's scenes in its bundle's order (its manifest, else by file name), first scene first."""
    folder = os.path.join(CONTENT, "chapters", "class7", key)
    manifest = os.path.join(folder, "manifest.json")
    if os.path.exists(manifest):
        with open(manifest) as f:
            scenes = [(e["name"], e["path"]) for e in json.load(f)["scenes"]]
    else:
        files = sorted(n for n in os.listdir(os.path.join(folder, "scenes")) if n.endswith(".json"))
        scenes = [(n[:-5], "scenes/" + n) for n in files]
    scenes.sort(key=lambda e: e[0] != first)
    return [(n, "chapters/class7/%s/%s" % (key, path)) for n, path in scenes]


def build_list(grade):
    names = [("Splash", "scenes/splash.json"), ("Login", "scenes/class%d/login.json" % grade)]
    for scene_name, f in (("MainHomeMenu", "main_home_menu"), ("PhysicsMainMenu", "physics_main_menu"),
                          ("ChemistryMainMenu", "chemistry_main_menu"), ("BiologyMainMenu", "biology_main_menu"),
                          ("About", "about"), ("MainMenu", "main_menu"), ("Class6", "class6"), ("Class7", "class7"),
                          ("Class8", "class8"), ("Menu", "menu")):
        names.append((scene_name, "scenes/class%d/%s.json" % (grade, f)))
    if grade == 7:
        for key, first, _, _ in MENU_CHAPTERS:
            names.extend(chapter_scenes(key, first))
    write_json(os.path.join(CONTENT, "build-class%d.json" % grade),
               {"scenes": [{"name": n, "path": p} for n, p in names]})


def main():
    for grade in (6, 7, 8):
        os.makedirs(os.path.join(SCENES, "class%d" % grade), exist_ok=True)
        login(grade)
        home(grade)
        subject_menu(grade, "Physics", PHYSICS_BUTTONS, "physics_main_menu.json")
        subject_menu(grade, "Chemistry", CHEMISTRY_BUTTONS, "chemistry_main_menu.json")
        subject_menu(grade, "Biology", [], "biology_main_menu.json")
        about(grade)
        class_choice(grade)
        for klass in ("Class6", "Class7", "Class8"):
            scene_buttons(grade, klass, klass.lower() + ".json", "Class " + klass[-1])
        scene_buttons(grade, "Menu", "menu.json", "Menu")
        build_list(grade)
    chapter_placeholders()


if __name__ == "__main__":
    main()
