"""The reflection game and its learn stage, shared by the grade 6 and grade 8 light chapters.

Imported by class6/light_shadows_and_reflections/make_light_shadows.py and class8/light_8/make_light8.py;
not run on its own. The game stands on the x-z plane (y up) under a camera looking straight down.
"""

import functools
import os

HERE = os.path.dirname(os.path.abspath(__file__))
import scene_kit
from scene_kit import (INK, LEAF as GREEN, MUTED as GREY, ORANGE as ACCENT, ROYAL as BUTTON, box_collider,  # noqa: E402
                       button, call, image, mesh, ref, stretch, text)

BEAM = "#FFC83D"
Y = 0.5  # height of every ray
HIGH = 1.6  # above the walls

MIRROR = (0.0, Y, 3.5)
SOURCE = (-3.0, Y, 0.0)
# Where the target may stand; place 0 is where it starts (the first move never comes back to it).
PLACES = [(3.0, -1.0), (1.5, -2.6), (4.5, -1.8), (5.0, 1.2), (3.2, 0.4)]
FIN = (5.6, Y, 4.0)
WALLS = [("WallRight", (6.6, Y, 0.5), (0.3, 1.0, 8.5)), ("WallLeft", (-6.6, Y, 0.5), (0.3, 1.0, 8.5)),
         ("WallBottom", (0.0, Y, -3.6), (13.5, 1.0, 0.3)), ("WallTop", (0.0, Y, 4.6), (13.5, 1.0, 0.3))]
CAMERA = {"position": [0, 14, 0.5], "rotation": [90, 0, 0]}
FLAT = (90, 0, 0)  # a text lying on the table, read from above


# The room's labels lie flat on the table, 15 px or more high at both screen sizes.
LABEL = 0.29
label_object = functools.partial(scene_kit.label_object, size=LABEL, rotation=FLAT)


def line(colour, width=0.08, points=2):
    return {"type": "LineRenderer", "fields": {"startWidth": width, "endWidth": width, "startColor": colour,
                                               "endColor": colour, "positions": [[0, 0, 0]] * points}}


def props(s, parent, with_colliders=True):
    """The table, the torch's rectangle, the mirror and its normal: what the learn stage shows too."""
    s.add("Floor", parent, transform={"position": [0, -0.05, 0.5], "scale": [13.6, 0.1, 8.6]},
          components=mesh("Cube", "#E9DDC7"))
    s.add("TorchArea", parent, transform={"position": [-2.75, 0.01, 0.25], "scale": [4.5, 0.02, 4.5]},
          components=mesh("Cube", "#D3E4F5"))
    mirror = s.add("Mirror", parent, transform={"position": list(MIRROR)},
                   components=[box_collider((3.2, 1.0, 0.2))] if with_colliders else None)
    s.add("Glass", mirror, transform={"scale": [3.2, 1.0, 0.12]}, components=mesh("Cube", "#BFD7EA"))
    s.add("Back", mirror, transform={"position": [0, 0, 0.12], "scale": [3.3, 1.0, 0.1]},
          components=mesh("Cube", "#5B6478"))
    label_object(s, "MirrorLabel", "Plane mirror", (0, Y + 0.1, 2.95), parent=parent)
    a = s.add("NormalA", parent, transform={"position": list(MIRROR)})
    b = s.add("NormalB", parent, transform={"position": [MIRROR[0], Y, 0.6]})
    label_object(s, "NormalLabel", "Normal", (0.55, Y + 0.1, 0.9), colour=GREY, parent=parent)
    return mirror, a, b


def learn_stage(s, grade, canvas, parent, mirror):
    """The learn panel (continue opens the hotspots), three hotspots with panels and one simple one."""
    g = "Class%d" % grade
    stage = s.add("LearnStage", parent, components=[{"type": g + ".Learb"}])
    s.add("IncidentGuide", stage, transform={"position": [-2.4, Y, 0.6]},
          components=[line("#F2994A", 0.05), {"type": g + ".Lines", "fields": {"mirror": ref(mirror)}}])
    s.add("ReflectedGuide", stage, transform={"position": [2.4, Y, 0.6]},
          components=[line("#F2994A", 0.05), {"type": g + ".Lines", "fields": {"mirror": ref(mirror)}}])
    learn_canvas = s.add("LearnCanvas", stage, rect={}, components=[
        {"type": "Canvas", "fields": {"sortingOrder": 4, "scaleMode": "ScaleWithScreenSize",
                                      "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}}])
    card = s.add("LearnPanel", learn_canvas, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                              "position": [0, 16], "size": [-40, 230]}, [image("#FFFFFF")])
    s.add("LearnTitle", card, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -10],
                               "size": [-40, 44]}, [text("Reflection of light", 30, INK)])
    s.add("LearnText", card, stretch(24, 80, 24, 56), [text(
        "Light bounces off a mirror. The ray that falls on it is the incident ray, the ray that leaves it is "
        "the reflected ray. Both make equal angles with the normal, the line at right angles to the mirror.",
        21, GREY)])
    button(s, "LearnContinue", card, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 14],
                                           "size": [260, 56]}, "Continue", [call(stage, "Continue", component=g + ".Learb")], colour=GREEN, inset=4)

    # Hotspots float above the walls, clear of every ray.
    spots = [("MirrorHotspot", (2.3, HIGH, 3.0), "The mirror",
              "A plane mirror is smooth and shiny: it sends back almost all the light that falls on it."),
             ("NormalHotspot", (-0.6, HIGH, 1.4), "The normal",
              "The normal stands at right angles to the mirror where the light meets it. Angles are measured from it."),
             ("TorchHotspot", (-5.4, HIGH, 2.8), "The torch",
              "The torch gives the incident ray. Move it and the reflected ray turns the other way.")]
    for name, at, title, body in spots:
        panel = s.add(name.replace("Hotspot", "Info"), canvas, {"anchor": [0.5, 0.5], "size": [560, 240]},
                      [image("#FFFFFFF5")], active=False)
        s.add("Title", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -12],
                               "size": [-40, 44]}, [text(title, 28, INK)])
        s.add("Body", panel, stretch(24, 80, 24, 60), [text(body, 21, GREY)])
        spot = s.next_id + 2
        button(s, name.replace("Hotspot", "Close"), panel, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 14], "size": [200, 52]}, "Close", [call(spot, "Simple", component=g + ".Touch_lights")], inset=4)
        got = s.add(name, parent, transform={"position": list(at), "scale": [0.5, 0.5, 0.5]},
                    components=[{"type": "SphereCollider"}, {"type": g + ".Touch_lights", "fields": {"Infopanel": ref(panel)}}]
                    + mesh("Sphere", "#F2C94C"))
        assert got == spot, (got, spot)
        label_object(s, "Text", "?", (0, 0.6, 0), size=0.55, colour=INK, parent=got)
    tip = s.add("AngleInfo", canvas, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -90], "size": [600, 70]},
                [image("#FFFFFFF0")], active=False)
    s.add("Text", tip, stretch(12, 4, 12, 4), [text("Angle of incidence = angle of reflection", 24, ACCENT)])
    s.add("AngleHotspot", parent, transform={"position": [-2.3, HIGH, 3.0], "scale": [0.45, 0.45, 0.45]},
          components=[{"type": "SphereCollider"}, {"type": g + ".LightsLearn", "fields": {"InfoPanel": ref(tip)}}]
          + mesh("Sphere", "#9B51E0"))
    return stage


def game(s, grade, canvas, parent, nav_calls, home):
    """The playing pieces and the game's panels; `nav_calls` adds the start panel's other buttons
    (a list of (name, caption, calls)); `home` is the Main_LoadScene the end panel leaves through."""
    g = "Class%d" % grade
    mirror, a, b = props(s, parent)
    fin = s.add("Fin", parent, transform={"position": list(FIN), "scale": [0.9, 0.3, 0.9]},
                components=mesh("Cylinder", "#8D6E63"))
    label_object(s, "FinLabel", "Basket", (FIN[0] - 0.3, Y + 0.4, FIN[2] - 0.8), parent=parent)
    places = s.add("Places", parent)
    place_ids = [s.add("Place%d" % i, places, transform={"position": [px, Y, pz]}) for i, (px, pz) in enumerate(PLACES)]
    target = s.add("Target", parent, tag="goodtag", transform={"position": [PLACES[0][0], Y, PLACES[0][1]]},
                   components=[box_collider((0.9, 1.0, 0.9))])
    s.add("Ring", target, transform={"scale": [0.9, 0.5, 0.9]}, components=mesh("Cylinder", "#E4572E"))
    s.add("Bull", target, transform={"position": [0, 0.3, 0], "scale": [0.45, 0.5, 0.45]},
          components=mesh("Cylinder", "#FFFFFF"))
    for name, at, scale in WALLS:
        s.add(name, parent, tag="wall", transform={"position": list(at), "scale": list(scale)},
              components=[box_collider()] + mesh("Cube", "#8A94A6"))

    torch = s.add("Torch", parent, transform={"position": list(SOURCE)},
                  components=[box_collider((0.9, 0.9, 0.9)), {"type": g + ".ObjHold"}])
    s.add("Body", torch, transform={"scale": [0.8, 0.8, 0.8]}, components=mesh("Cube", "#3C4454"))
    s.add("Lamp", torch, transform={"position": [0, 0.42, 0], "scale": [0.5, 0.05, 0.5]},
          components=mesh("Cylinder", BEAM))
    ball = s.add("Ball", torch, transform={"position": [0, 0, 0], "scale": [0.35, 0.35, 0.35]},
                 components=mesh("Sphere", "#FFB300", "Highlight")
                 + [{"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}},
                    {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                    {"type": g + ".basket", "fields": {"fin": ref(fin)}}])
    label_object(s, "TorchLabel", "Torch", (0, 0.1, -0.8), parent=torch)
    text_i = label_object(s, "Text_i", "Incident ray", (-2.6, Y + 0.2, 2.4), colour="#C0392B", parent=parent,
                          active=False)
    text_r = label_object(s, "Text_r", "Reflected ray", (2.6, Y + 0.2, 2.4), colour="#1E8449", parent=parent,
                          active=False)
    path = s.add("LightPath", parent, components=[line(BEAM, 0.1, 3)])
    normal = s.add("NormalLine", parent, components=[line("#FFFFFF", 0.05, 2)])

    bar = s.add("ScoreBar", canvas, {"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -16], "size": [220, 64]},
                [image(INK, raycast=False)])
    s.add("ScoreLabel", bar, stretch(12, 0, 70, 0), [text("Score", 26, "#FFFFFF", "MiddleLeft")])
    score = s.add("ScoreKeep", bar, stretch(100, 0, 12, 0), [text("0", 30, BEAM, "MiddleRight")])

    start = s.add("StartPanel", canvas, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                         "position": [0, 16], "size": [-40, 150]}, [image("#FFFFFFF2")])
    s.add("StartText", start, stretch(24, 70, 24, 8), [text(
        "Drag the torch inside its blue square so that the reflected ray reaches the target, then let go."
        + (" Ten hits end the game." if grade == 6 else " A ray that hits a wall ends the game."), 22, INK)])
    buttons = [("PlayButton", "Play", None)] + list(nav_calls)
    width = 220
    x0 = -(len(buttons) - 1) * (width + 16) / 2
    ui = s.add("GameUI", parent)
    for i, (name, caption, calls) in enumerate(buttons):
        if calls is None:
            calls = [call(ui, "Continue", component=g + ".UI")]
        button(s, name, start, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [x0 + i * (width + 16), 12],
                                     "size": [width, 52]}, caption, calls, colour=GREEN if i == 0 else BUTTON, inset=4)
    lost = s.add("LostPanel", canvas, stretch(), [image("#000000A0")], active=False)
    lbox = s.add("Box", lost, {"anchor": [0.5, 0.5], "size": [520, 300]}, [image("#FFFFFF")])
    title = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [-40, 50]}
    lost_title = s.add("LostTitle", lbox, title, [text("Game over", 36, ACCENT)])
    win_title = s.add("WinTitle", lbox, title, [text("Well done! Ten hits!", 36, GREEN)], active=False)
    s.add("YourScore", lbox, {"anchor": [0.5, 0.5], "position": [-70, 10], "size": [220, 60]},
          [text("Your score", 26, GREY, "MiddleRight")])
    score_text = s.add("ScoreText", lbox, {"anchor": [0.5, 0.5], "position": [110, 10], "size": [100, 60]},
                       [text("0", 40, INK, "MiddleLeft")])
    button(s, "LostHomeButton", lbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [120, 24],
                                            "size": [200, 60]}, "Home", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=BUTTON, size=24, inset=4)
    replay = s.add("PlayAgainButton", lbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-120, 24],
                                             "size": [200, 60]},
                   [image(GREEN), {"type": "Button", "fields": {"onClick": []}}])
    s.add("Text", replay, stretch(4, 0, 4, 0), [text("Play again", 24, "#FFFFFF")])
    s.objects[ui - 1]["components"] = [{"type": g + ".UI", "fields": {
        "StartPanel": ref(start), "LostPanel": ref(lost), "ScoreText": ref(score_text, "Text"),
        "WinTitle": ref(win_title), "LostTitle": ref(lost_title)}}]
    s.components(replay)[1]["fields"]["onClick"] = [call(ui, "Lose", component=g + ".UI")]

    s.add("Game", parent, components=[{"type": g + ".Rays_Lights", "fields": {
        "ScoreKeep": ref(score, "Text"), "Initiator": ref(torch), "ball": ref(ball), "Mirror": ref(mirror),
        "Text_i": ref(text_i), "Text_r": ref(text_r), "RandomPlaces": [ref(p) for p in place_ids],
        "TimeRequisite": 1.5, "Final": ref(target)}}])
    s.add("PathTracer", parent, components=[{"type": g + ".Pathtracer", "fields": {
        "Source": ref(torch), "Ball": ref(ball), "a": ref(a), "b": ref(b),
        "Normal": ref(normal, "LineRenderer"), "lr": ref(path, "LineRenderer")}}])
    return mirror


def game_canvas(s, parent, name="GameCanvas", order=0):
    return s.add(name, parent, rect={}, components=[
        {"type": "Canvas", "fields": {"sortingOrder": order, "scaleMode": "ScaleWithScreenSize",
                                      "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}}])
