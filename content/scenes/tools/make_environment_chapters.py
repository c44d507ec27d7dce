#!/usr/bin/env python3
"""Writes the scenes of the weather and habitat chapters: grade 7's weather, climate and adaptations
(the chooser, the weather scene in an AR and a plain version) and grade 6's living organisms and
their surroundings (the habitat explorer in an AR and a plain version under the chapter's switcher).

Run from anywhere: python3 content/scenes/tools/make_environment_chapters.py
then `make_ar_targets content` for the target pictures and sheets.
"""

import os
import shutil

import make_chemistry_chapters as chem
from make_chemistry_chapters import CHAPTERS, button, manifest, navigator, panel, rect  # noqa: E402
from scene_kit import (AMBER, BLUE, GREEN, INK, MUTED, Objects, PAPER, Scene, TEAL, WHITE, call, camera,  # noqa: E402
                       camera_fit, canvas, fill, header_bar, image, label, label3d, mesh, pose, ref, text,
                       write_json)

# ---- drawings: a thing made of primitives, each part (kind, colour, position, scale, rotation) ----


def cloud(at, colour, size=1.0):
    x, y, z = at
    return [("Sphere", colour, (x + dx * size, y + dy * size, z), (r * size, r * 0.8 * size, r * size), None)
            for dx, dy, r in [(-0.9, 0, 1.1), (0, 0.3, 1.5), (0.9, 0, 1.1), (0.3, -0.25, 1.0)]]


def streaks(x0, y0, n, colour, dx=0.55, length=0.5, tilt=15):
    return [("Capsule", colour, (x0 + i * dx, y0 - (i % 2) * 0.35, -0.2), (0.08, length, 0.08), (0, 0, tilt))
            for i in range(n)]


WEATHER = [  # button caption, object name, drawing, panel text
    ("Temperature", "Thermometer",
     [("Cylinder", WHITE, (0, 0.3, 0), (0.45, 1.6, 0.45), None), ("Sphere", "#D7263D", (0, -1.35, -0.05), (0.8, 0.8, 0.8), None),
      ("Cylinder", "#D7263D", (0, -0.1, -0.25), (0.2, 1.1, 0.2), None)]
     + [("Cube", INK, (0.3, -0.6 + i * 0.45, -0.25), (0.22, 0.04, 0.02), None) for i in range(6)],
     "Temperature tells how hot or cold the air is. We measure it with a thermometer, in degrees Celsius."),
    ("Humidity", "WaterDrops",
     [("Sphere", "#5DADE2", (x, y, 0), (0.5, 0.75, 0.5), None) for x, y in [(-1, 0.8), (0.2, 1.3), (1.1, 0.4), (-0.3, -0.2)]]
     + [("Cylinder", "#2E86C1", (0, -1.3, 0), (2.6, 0.05, 1.2), None)],
     "Humidity is the amount of water vapour in the air. On a humid day wet clothes dry slowly."),
    ("Rainfall", "RainCloud",
     cloud((0, 1.0, 0), "#8892A6") + streaks(-1.1, -0.8, 5, "#2E86C1"),
     "Rainfall is the water that falls from the clouds as rain. We measure it with a rain gauge."),
    ("Wind", "Windmill",
     [("Cylinder", MUTED, (0, -0.6, 0.2), (0.12, 1.4, 0.12), None)]
     + [("Cube", c, (0, 0.8, 0), (0.25, 1.6, 0.05), (0, 0, a)) for a, c in [(20, "#E4572E"), (110, "#3B82F6")]]
     + [("Capsule", "#A7B0C4", (x, y, -0.3), (0.06, 0.7, 0.06), (0, 0, 90)) for x, y in [(-1.8, 1.2), (-1.6, 0.4), (-2.0, -0.3)]],
     "Wind is moving air. It turns windmills, dries clothes and carries the clouds from place to place."),
    ("Sunshine", "ShiningSun",
     [("Sphere", "#F7C948", (0, 0.4, 0), (1.6, 1.6, 1.6), None)]
     + [("Cube", "#F2A93B", (0, 0.4, 0.1), (0.15, 2.8, 0.05), (0, 0, a)) for a in (0, 45, 90, 135)],
     "Sunshine is the light and heat of the Sun. A sunny day is warm; the hours of sunshine change with the season."),
    ("Clouds", "Clouds",
     cloud((-0.8, 1.1, 0), "#FFFFFF", 0.8) + cloud((0.9, -0.2, 0), "#E2E8F0", 0.9),
     "Clouds are tiny drops of water or ice floating high in the air. Dark, thick clouds often bring rain."),
    ("Storm", "StormCloud",
     cloud((0, 1.1, 0), "#4A5568") + [("Cube", "#F7C948", (0.1, -0.3, -0.6), (0.25, 1.2, 0.05), (0, 0, -25)),
                                      ("Cube", "#F7C948", (-0.2, -1.1, -0.6), (0.25, 1.0, 0.05), (0, 0, 25))]
     + streaks(-1.4, -0.9, 3, "#2E86C1"),
     "A storm brings strong winds, heavy rain, thunder and lightning. Stay indoors and away from tall trees."),
]

ANIMALS = {
    "PolarBear": ("Polar bear",
                  [("Sphere", WHITE, (0, 0, 0), (2.4, 1.3, 1.3), None), ("Sphere", WHITE, (1.35, 0.35, 0), (0.8, 0.75, 0.75), None),
                   ("Sphere", INK, (1.75, 0.35, -0.1), (0.15, 0.15, 0.15), None)]
                  + [("Cylinder", "#F0F0EA", (x, -0.75, z), (0.4, 0.45, 0.4), None) for x in (-0.7, 0.7) for z in (-0.3, 0.3)],
                  "Polar bear: thick white fur and a layer of fat keep it warm in the ice. Its wide paws walk on snow."),
    "Penguin": ("Penguin",
                [("Capsule", INK, (0, 0, 0), (1.0, 1.1, 0.9), None), ("Sphere", WHITE, (0, -0.1, -0.3), (0.75, 1.4, 0.4), None),
                 ("Cube", AMBER, (0, 0.75, -0.5), (0.25, 0.12, 0.4), None)]
                + [("Cube", AMBER, (x, -1.1, -0.1), (0.35, 0.08, 0.5), None) for x in (-0.25, 0.25)],
                "Penguin: packed feathers and fat keep out the cold. Its flippers and sleek body make it a fast swimmer."),
    "Toucan": ("Toucan",
               [("Sphere", INK, (0, 0, 0), (1.0, 1.3, 0.9), None), ("Sphere", WHITE, (0.1, 0.45, -0.3), (0.5, 0.4, 0.3), None),
                ("Capsule", "#F39C12", (0.95, 0.45, 0), (0.35, 0.6, 0.35), (0, 0, 90)),
                ("Cylinder", "#8B5A2B", (0, -0.85, 0), (0.2, 1.6, 0.2), (0, 0, 90))],
               "Toucan: its long, large beak reaches fruit on thin branches of rainforest trees."),
    "RedEyedFrog": ("Red-eyed frog",
                    [("Sphere", "#2E9E5B", (0, 0, 0), (1.6, 0.8, 1.0), None)]
                    + [("Sphere", "#D7263D", (x, 0.35, -0.3), (0.35, 0.35, 0.35), None) for x in (-0.35, 0.35)]
                    + [("Sphere", "#F39C12", (x, -0.4, -0.2), (0.4, 0.15, 0.4), None) for x in (-0.7, 0.7)],
                    "Red-eyed frog: it sleeps on leaves by day; its sticky toe pads grip wet rainforest leaves."),
    "Camel": ("Camel",
              [("Sphere", "#C8A165", (0, 0.4, 0), (2.2, 1.0, 1.0), None), ("Sphere", "#B8894F", (-0.1, 1.0, 0), (0.9, 0.7, 0.7), None),
               ("Capsule", "#C8A165", (1.2, 1.1, 0), (0.3, 0.6, 0.3), (0, 0, -30)), ("Sphere", "#C8A165", (1.5, 1.7, 0), (0.6, 0.4, 0.4), None)]
              + [("Cylinder", "#B8894F", (x, -0.6, z), (0.2, 0.8, 0.2), None) for x in (-0.7, 0.7) for z in (-0.25, 0.25)],
              "Camel: long legs keep its body away from the hot sand; it stores fat in its hump and goes days without water."),
    "Fish": ("Fish",
             [("Sphere", "#F39C12", (0, 0, 0), (1.8, 0.9, 0.5), None), ("Cube", "#E4572E", (-1.1, 0, 0), (0.6, 0.6, 0.08), (0, 0, 45)),
              ("Sphere", INK, (0.6, 0.15, -0.25), (0.12, 0.12, 0.12), None)],
             "Fish: a streamlined body, fins and gills let it swim and breathe the oxygen dissolved in water."),
    "Yak": ("Yak",
            [("Sphere", "#4A3426", (0, 0, 0), (2.3, 1.4, 1.3), None), ("Sphere", "#3A281C", (1.3, 0.1, 0), (0.8, 0.8, 0.8), None)]
            + [("Capsule", WHITE, (1.3, 0.6, z), (0.1, 0.35, 0.1), (0, 0, -30)) for z in (-0.3, 0.3)]
            + [("Cylinder", "#3A281C", (x, -0.85, z), (0.3, 0.45, 0.3), None) for x in (-0.7, 0.7) for z in (-0.3, 0.3)],
            "Yak: long, thick hair keeps it warm on cold mountains, and its strong hooves climb rocky slopes."),
    "Frog": ("Frog",
             [("Sphere", "#6AAF3D", (0, 0, 0), (1.6, 0.8, 1.0), None)]
             + [("Sphere", "#F4F6FB", (x, 0.35, -0.3), (0.32, 0.32, 0.32), None) for x in (-0.35, 0.35)]
             + [("Sphere", INK, (x, 0.38, -0.45), (0.14, 0.14, 0.14), None) for x in (-0.35, 0.35)]
             + [("Sphere", "#4F8A2B", (x, -0.4, -0.2), (0.5, 0.15, 0.4), None) for x in (-0.75, 0.75)],
             "Frog: webbed feet for swimming and strong back legs for jumping; it lives in water and on land."),
}

ENVIRONMENTS = {
    "Polar": ("Polar region", ("#CFE8F7", WHITE),
              [("Cube", "#BFE3F5", (x, -1.0 + h / 2, 3), (1.4, h, 1.0), None) for x, h in [(-3.5, 1.6), (-2.2, 1.0), (3.2, 2.0)]]
              + [("Sphere", WHITE, (x, y, 2.5), (0.2, 0.2, 0.2), None) for x, y in [(-2.5, 3), (-0.5, 3.6), (1.8, 2.8), (3.6, 3.5)]]),
    "Rainforest": ("Rainforest", ("#CDEBC5", "#5E8C31"),
                   [p for x in (-3.6, -2.0, 2.4, 3.8) for p in
                    [("Cylinder", "#8B5A2B", (x, 0.3, 3), (0.35, 1.8, 0.35), None), ("Sphere", "#2E9E5B", (x, 2.4, 3), (1.8, 1.5, 1.5), None)]]),
    "Desert": ("Desert", ("#FCE9C0", "#E9C46A"),
               [("Sphere", "#E9B44C", (x, -1.4, 3), (w, 1.2, 2.0), None) for x, w in [(-3.0, 3.5), (3.0, 4.0)]]
               + [("Capsule", "#2E9E5B", (-2.4, 0.2, 2.5), (0.4, 1.0, 0.4), None),
                  ("Capsule", "#2E9E5B", (-2.1, 0.4, 2.5), (0.25, 0.4, 0.25), (0, 0, -50)),
                  ("Sphere", "#F7C948", (3.4, 3.2, 3), (1.2, 1.2, 1.2), None)]),
    "Sea": ("Sea", ("#D6EAF8", "#F4D58D"),
            [("Cube", "#5DADE2", (0, 0.8, 3.5), (10, 4.5, 0.2), None)]
            + [("Capsule", WHITE, (x, 3.0, 3.2), (0.12, 0.6, 0.12), (0, 0, 90)) for x in (-3, -1, 1, 3)]
            + [("Capsule", "#2E9E5B", (x, -0.6, 3.0), (0.15, 0.9, 0.15), None) for x in (-3.3, -3.0, 3.2)]),
    "Mountains": ("Mountains", ("#DDE6F0", "#9AA5B1"),
                  [("Cube", "#8892A6", (x, -0.5, 3.5), (w, w, 1.0), (0, 0, 45)) for x, w in [(-3.2, 3.2), (0.5, 4.0), (3.8, 2.8)]]
                  + [("Cube", WHITE, (x, y, 3.2), (w, w, 1.0), (0, 0, 45)) for x, y, w in [(-3.2, 1.4, 1.0), (0.5, 1.9, 1.3), (3.8, 0.9, 0.9)]]),
    "Pond": ("Pond", ("#DFF0D8", "#7CB342"),
             [("Cylinder", "#5DADE2", (0, -1.2, 1.5), (7.0, 0.05, 3.0), None)]
             + [("Cylinder", "#2E9E5B", (x, -1.12, z), (0.9, 0.03, 0.9), None) for x, z in [(-2.2, 1.0), (2.4, 1.8)]]
             + [("Capsule", "#6B8E23", (x, 0.0, 3.0), (0.1, 1.2, 0.1), None) for x in (-3.6, -3.3, 3.4, 3.7)]),
}


def draw(s, parent, name, parts, at, hidden, active=True, scale=1.0):
    """A drawing's root at `at`; with `hidden` its renderers start off (AR content waits for its target)."""
    root = s.add(name, parent=parent, transform=pose(at, scale=(scale, scale, scale)), active=active)
    for i, (kind, colour, p, sc, rot) in enumerate(parts):
        s.add("%sPart%d" % (name, i), parent=root, transform=pose(p, rot, sc), components=mesh(kind, colour, enabled=not hidden))
    return root


def backdrop(s, parent, name, colours, hidden):
    """An environment's sky-high wall of its colour behind the animal, and the ground it stands on."""
    s.add(name + "Backdrop", parent=parent, transform=pose((0, 2.0, 4.6), scale=(40, 16, 0.1)),
          components=mesh("Cube", colours[0], shader="Unlit", enabled=not hidden))
    s.add(name + "Ground", parent=parent, transform=pose((0, -0.8, 1.5), scale=(40, 0.6, 6)),
          components=mesh("Cube", colours[1], enabled=not hidden))


def stage(s, world):
    """Where the drawings stand: raised and scaled to the band between the header and the panels."""
    return s.add("Stage", parent=world, transform=pose((0, 0.7, 0), scale=(0.8, 0.8, 0.8)))


def text_panel(s, parent, name, value, r, colour=WHITE, ink=INK, size=22, active=False):
    p = panel(s, parent, name, r, colour, active=active)
    s.add("Text", parent=p, rect=fill(24), components=[text(value, size, ink)])
    return p


def info_panels(s, c, component, start_text):
    """The learn objects' shared panels for a `Class8.PanelWork_*` component: the information panel
    (title, text, Close) and the start panel with Continue. Returns the component's object."""
    info = s.add("InfoPanel", parent=c, active=False, rect={"anchorMin": [0.03, 0], "anchorMax": [0.97, 0],
                                                            "pivot": [0.5, 0], "position": [0, 20], "size": [0, 230]},
                 components=[image(WHITE)])
    main = s.add("MainText", parent=info, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "position": [0, -10], "size": [-40, 44]}, components=[text("", 30, GREEN)])
    body = s.add("InfoText", parent=info, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 10],
                                                "size": [-40, -130]}, components=[text("", 22, INK)])
    work = s.add("PanelWork")
    button(s, "CloseButton", info, rect((0.5, 0), (0.5, 0), (0, 10), (180, 50)), "Close",
           [call(work, "Close", component=component)], colour=GREEN)
    start = text_panel(s, c, "StartPanel", start_text, rect((0.5, 0.5), (0.5, 0.5), (0, 0), (620, 260)), active=True)
    s.objects[start].update({"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 36], "size": [-48, -110]}})
    button(s, "ContinueButton", start, rect((0.5, 0), (0.5, 0), (0, 20), (220, 60)), "Continue",
           [call(work, "Continue", component=component)], colour=GREEN)
    s.objects[work - 1]["components"] = [{"type": component, "fields": {
        "StartPanel": ref(start), "main": ref(main, "Text"), "info": ref(body, "Text"), "InfoPanel": ref(info)}}]
    return work


def share_row(s, parent, entries, y, height, colour, size=22, left=0.03, right=0.97):
    """Buttons side by side across the screen, each a share of its width, so a portrait screen fits them."""
    k = len(entries)
    ids = []
    for i, (bname, caption, calls) in enumerate(entries):
        a = left + (right - left) * i / k
        b = left + (right - left) * (i + 1) / k
        ids.append(button(s, bname, parent, {"anchorMin": [a, 0], "anchorMax": [b, 0], "pivot": [0.5, 0],
                                             "position": [0, y], "size": [-10, height]},
                          caption, calls, colour=colour, size=size))
    return ids


def world_root(s, name, ar, target):
    """Where the 3D content hangs: the image target in AR, else a plain root."""
    if ar:
        return chem.image_target(s, name, target)
    return s.add(name)


def explorer(s, c, world, grade, ar, animal_keys, env_keys, intro, bottom=20, root=None):
    """The animal explorer: an introduction panel, the animal buttons, the environment buttons."""
    t = "Class%d." % grade
    ui = s.add("AdaptationsUI", parent=c, rect=fill())
    animals_root = s.add("Animals", parent=world)
    envs_root = s.add("Environments", parent=world)
    animals, panels = [], []
    for key in animal_keys:
        caption, parts, info = ANIMALS[key]
        animals.append(draw(s, animals_root, key, parts, (0, 0.9, 0), ar, active=False))
        panels.append(text_panel(s, ui, key + "Panel", info,
                                 {"anchorMin": [0.03, 0], "anchorMax": [0.97, 0], "pivot": [0.5, 0],
                                  "position": [0, bottom + 170], "size": [0, 110]}))
    envs = []
    for key in env_keys:
        caption, colours, parts = ENVIRONMENTS[key]
        scenery = s.add(key + "Scenery", parent=envs_root)
        backdrop(s, scenery, key, colours, ar)
        draw(s, scenery, key + "Drawing", parts, (0, 0.9, 0), ar)
        envs.append((key, caption, scenery))
    control = s.add("AnimalsControl", parent=root)
    share_row(s, ui, [(key + "Button", ANIMALS[key][0], [call(control, "AnimalNumber", i, component=t + "AnimalsControl")])
                      for i, key in enumerate(animal_keys)], bottom + 85, 70, BLUE, size=20)
    env_buttons = share_row(s, ui, [(key + "Button", caption, []) for key, caption, _ in envs], bottom, 70,
                            TEAL, size=20)
    for (key, caption, scenery), b in zip(envs, env_buttons):
        s.components(b)[1]["fields"]["onClick"] = [call(b, "SetEnv", component=t + "AnimalEnvironment")]
        s.components(b).append({"type": t + "AnimalEnvironment", "fields": {"anmEnv": ref(scenery)}})
    content = text_panel(s, ui, "ContentPanel", intro, rect((0.5, 0.5), (0.5, 0.5), (0, 60), (600, 300)), active=True)
    s.objects[next(o["id"] for o in s.objects if o.get("parent") == content) - 1]["rect"] = {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, 30], "size": [-48, -100]}
    button(s, "ClosePanelButton", content, rect((0.5, 0), (0.5, 0), (0, 20), (200, 60)), "Close",
           [call(control, "ClosePanel", component=t + "AnimalsControl")], colour=GREEN)
    s.objects[control - 1]["components"] = [{"type": t + "AnimalsControl", "fields": {
        "animals": [ref(a) for a in animals], "animalPanels": [ref(p) for p in panels], "contentPanel": ref(content)}}]
    return ui, animals_root, envs_root


# ---- grade 7: weather, climate and adaptations ----

G7_KEY = "weather_climate_and_adaptations"
G7_MENU = "Menu_Weather"


def chooser(folder):
    s = Scene(G7_MENU, folder)
    camera(s, (0, 1, -10), (0, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 0.0))
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    ui = s.add("UiManager", components=[{"type": "Class7.UiManagerweather"}])
    c = s.add("ChooserCanvas", rect={}, components=[canvas()])
    s.add("Background", parent=c, rect=fill(), components=[image(PAPER, raycast=False)])
    header_bar(s, c, "Class 7 - Biology", height=110,
               title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, 0]}, title_name="Grade", colour=GREEN)
    s.add("Title", parent=c, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -130],
                                   "size": [-40, 120]},
          components=[text("Weather, Climate and Adaptations\nof Animals to Climate", 40, INK)])
    label(s, c, "Note", "Explore the weather, then see how animals suit their climate.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -260], "size": [-40, 60]}, 24, MUTED)
    for i, (bname, caption, op) in enumerate([("ARButton", "Explore in AR", "SceneAR"),
                                              ("NonARButton", "Explore in 3D", "SceneNonAR")]):
        button(s, bname, c, rect((0.5, 0.5), (0.5, 0.5), (0, 20 - i * 90), (440, 70)), caption,
               [call(ui, op, component="Class7.UiManagerweather")], colour=BLUE, size=26)
    button(s, "HomeButton", c, rect((0.5, 0), (0.5, 0), (0, 40), (320, 64)), "Back to subjects",
           [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=INK, size=24)
    s.write(G7_MENU + ".json")


def weather_scene(folder, name, ar):
    s = Scene(name, folder)
    camera(s, (0, 0.6, -10), (0, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 3.0))
    nav = navigator(s, 7)
    world = world_root(s, "ImageTargetWeather" if ar else "WeatherWorld", ar, "weather_climate")
    c = s.add("WeatherCanvas", rect={}, components=[canvas()])
    h = header_bar(s, c, "Weather and Climate" + (" (AR)" if ar else ""), height=70, size=26,
                   title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Back",
           [call(nav, "loadlevels", G7_MENU, component="Class7.loadscene")], colour=BLUE)
    world = stage(s, world)
    weather_world = s.add("Weather", parent=world)
    weather_ui = s.add("WeatherUI", parent=c, rect=fill())
    objs, panels = [], []
    for i, (caption, oname, parts, info) in enumerate(WEATHER):
        objs.append(draw(s, weather_world, oname, parts, (0, 0.9, 0), ar, active=False))
        panels.append(text_panel(s, weather_ui, caption + "Panel", info,
                                 {"anchorMin": [0.03, 0], "anchorMax": [0.97, 0], "pivot": [0.5, 0],
                                  "position": [0, 190], "size": [0, 110]}))
    learn = s.add("WeatherLearn", components=[{"type": "Class7.weatherlearn", "fields": {
        "Obj": [ref(o) for o in objs], "Panel": [ref(p) for p in panels]}}])
    rows = [WEATHER[:4], WEATHER[4:]]
    for r, row in enumerate(rows):
        share_row(s, weather_ui, [(w[0] + "Button", w[0], [call(learn, "SetVisibility", WEATHER.index(w),
                                                                component="Class7.weatherlearn")]) for w in row],
                  105 - r * 85, 70, BLUE, size=20)
    label(s, weather_ui, "WeatherHelp", "Tap a weather button to see it and read about it.",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -150], "size": [-40, 40]},
          22, MUTED)
    ui, animals_root, envs_root = explorer(
        s, c, world, 7, ar, ["PolarBear", "Penguin", "Toucan", "RedEyedFrog"], ["Polar", "Rainforest"],
        "Animals are adapted to the climate they live in.\nPick an animal, then switch on its environment:\n"
        "the cold polar regions or the hot, wet rainforest.")
    s.objects[ui - 1]["active"] = False
    s.objects[animals_root - 1]["active"] = False
    s.objects[envs_root - 1]["active"] = False
    # Two tabs: each shows its own 3D things and buttons and hides the other's.
    weather_on = [call(weather_world, "SetActive", True), call(weather_ui, "SetActive", True),
                  call(animals_root, "SetActive", False), call(envs_root, "SetActive", False), call(ui, "SetActive", False)]
    animals_on = [call(weather_world, "SetActive", False), call(weather_ui, "SetActive", False),
                  call(animals_root, "SetActive", True), call(envs_root, "SetActive", True), call(ui, "SetActive", True)]
    for i, (bname, caption, calls) in enumerate([("WeatherTab", "Weather", weather_on),
                                                 ("AdaptationsTab", "Adaptations", animals_on)]):
        button(s, bname, c, {"anchorMin": [0.2 + 0.3 * i, 1], "anchorMax": [0.5 + 0.3 * i, 1], "pivot": [0.5, 1],
                             "position": [0, -80], "size": [-10, 56]}, caption, calls, colour=INK)
    s.write(name + ".json")


def weather_chapter():
    chapter_dir = os.path.join(CHAPTERS, "class7", G7_KEY)
    folder = chem.fresh(chapter_dir)
    names = [G7_MENU, "Scene2_AR", "Scene2_NonAR"]
    chooser(folder)
    weather_scene(folder, names[1], True)
    weather_scene(folder, names[2], False)
    manifest(chapter_dir, G7_KEY, names)
    return names


# ---- grade 6: the living organisms and their surroundings ----

G6_KEY = "living_organisms_and_their_surroundings"
G6_MENU = "LivingOrganismsAndTheirSurroundings"
G6_INTRO = ("A habitat is the home of a living thing: it gives food, water and shelter.\n"
            "Pick an animal, then switch on a habitat: desert, sea, mountains or pond.")


def g6_folder(kind):
    return os.path.join(CHAPTERS, "class6", G6_KEY, kind)


def habitat_template(ar):
    name = "HabitatExplorer" + ("Ar" if ar else "Plain")
    s = Objects()
    root = s.add(name)
    nav = s.add("Navigator", parent=root, components=[{"type": "Class6.loadscene"}])
    if ar:
        s.add("ARCamera", parent=root, components=[{"type": "ArCamera"}])
        world = s.add("ImageTargetHabitats", parent=root, components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": G6_KEY}},
            {"type": "DefaultTrackableEventHandler"}])
    else:
        world = s.add("HabitatWorld", parent=root)
    world = stage(s, world)
    c = s.add("HabitatCanvas", parent=root, rect={}, components=[canvas()])
    h = header_bar(s, c, "Habitats" + (" (AR)" if ar else ""), height=70, size=26, title_rect=fill(340))
    button(s, "BackButton", h, rect((0, 0.5), (0, 0.5), (10, 0), (140, 50)), "Menu",
           [call(nav, "loadlevels", G6_MENU, component="Class6.loadscene")], colour=BLUE)
    explorer(s, c, world, 6, ar, ["Camel", "Fish", "Yak", "Frog"], ["Desert", "Sea", "Mountains", "Pond"], G6_INTRO,
             root=root)
    write_json(os.path.join(g6_folder("resources"), name + ".json"), {"objects": s.objects})
    return name


def habitat_menu(ar_template, plain_template):
    s = Scene(G6_MENU, g6_folder("scenes"))
    camera(s, (0, 0.6, -10), (0, 0, 0), orthographic=False, fov=60, fit=camera_fit(6, 3.0))
    s.add("Navigator", components=[{"type": "Class6.loadscene"}])
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    c = s.add("MenuCanvas", rect={}, components=[canvas()])
    menu_obj = s.add("HabitatMenu", parent=c, rect=fill(), components=[image(PAPER, raycast=False)])
    header_bar(s, menu_obj, "Class 6 - Biology", height=110,
               title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, 0]}, title_name="Grade",
               colour=GREEN)
    s.add("Title", parent=menu_obj, rect={"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "position": [0, -130], "size": [-40, 120]},
          components=[text("The Living Organisms and\nTheir Surroundings", 40, INK)])
    toggle = s.add("ArToggle", parent=menu_obj, rect={"anchor": [0.5, 0.5], "position": [0, 100], "size": [420, 56]},
                   components=[image("#E2E8F0")])
    s.add("ArBox", parent=toggle, rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [34, 0],
                                        "size": [44, 44]}, components=[image(WHITE, raycast=False)])
    check = s.add("ArCheck", parent=toggle, rect={"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "position": [34, 0],
                                                  "size": [36, 36]}, components=[image(BLUE, raycast=False)])
    s.add("ArLabel", parent=toggle, rect={"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [30, 0],
                                          "size": [-60, 0]}, components=[text("Explore in AR", 26, INK)])
    loader = s.add("gameManager")
    s.components(toggle).append(
        {"type": "Toggle", "fields": {"isOn": False, "graphic": ref(check, "Image"), "targetGraphic": ref(toggle, "Image"),
                                      "onValueChanged": [call(loader, "onClickToogle", component="LoaderScript")]}})
    s.objects[loader - 1]["components"] = [{"type": "LoaderScript", "fields": {
        "Menuscene": ref(menu_obj), "ArScene": {"resource": ar_template}, "normalScene": {"resource": plain_template},
        "toogle": ref(toggle, "Toggle")}}]
    button(s, "PlayButton", menu_obj, {"anchor": [0.5, 0.5], "position": [0, 10], "size": [460, 68]},
           "Explore the habitats", [call(loader, "mainGameScene", component="LoaderScript")], colour=INK, size=26)
    button(s, "HomeButton", menu_obj, rect((0.5, 0), (0.5, 0), (0, 50), (320, 64)), "Back to subjects",
           [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=BLUE, size=26)
    s.write(G6_MENU + ".json")


def habitat_chapter():
    # targets/ holds the printed picture (make_ar_targets): only what is written here is made afresh.
    for kind in ("scenes", "resources"):
        if os.path.isdir(g6_folder(kind)):
            shutil.rmtree(g6_folder(kind))
        os.makedirs(g6_folder(kind))
    habitat_menu(habitat_template(True), habitat_template(False))
    manifest(os.path.join(CHAPTERS, "class6", G6_KEY), G6_KEY, [G6_MENU])


if __name__ == "__main__":
    weather_chapter()
    habitat_chapter()
