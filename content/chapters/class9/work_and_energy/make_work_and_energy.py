#!/usr/bin/env python3
"""Writes the grade 9 chapter "Work and Energy": the apple game on the marked track (first scene) and the
learn slides with their pictures, in the order of the chapter's manifest.

Run from anywhere: python3 content/chapters/class9/work_and_energy/make_work_and_energy.py
"""

import os
import shutil
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (write_png, AMBER, BRICK, CRIMSON, INK, LEAF, MUTED, NAVY, ROYAL, SLATE, WHITE, Scene, box_collider,  # noqa: E402
                       button, call, camera, camera_fit, canvas, image, label3d, mesh, pose, ref, stretch,
                       switch_header, text, write_json)

SCENES = os.path.join(HERE, "scenes")
MEDIA = os.path.join(HERE, "media")
FIRST = "WorkAndEnergy"
LEARN = "WorkAndEnergyLearn"

SKY = "#DCEBFA"
GRASS = "#7BC47F"
APPLE = "#D7263D"

# The launch point, the marks (on the ground, on its +x side and below it) and the basket (below it,
# beyond the last mark, so no throw at a mark crosses the basket on its way down).
LAUNCH = (-5.0, 2.4, 0.0)
MARKS = [-3.0 + 1.8 * k for k in range(6)]
TARGET = (7.8, 1.4, 0.0)
RUNNER_START = (-4.2, 0.0, 0.0)
CLOUD_REST = (-16.0, 6.4, 0.0)
CLOUD_RAIN = (0.0, 6.4, 0.0)  # x is set to the runner's each time
CLOUD_AWAY = (18.0, 6.4, 0.0)
APPLES = 9
SLIDER_Y = -2.6
SLIDER_LENGTH = 8.0
CAMERA = (0.0, 2.6, -15.0)


def runner_controller():
    bob = [{"path": "Figure", "property": "position",
            "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.15, "value": [0, 0.25, 0]},
                     {"time": 0.3, "value": [0, 0, 0]}]}]
    return {"name": "Runner", "defaultState": "Idle",
            "parameters": [{"name": "run", "type": "Trigger"}, {"name": "idle", "type": "Trigger"}],
            "states": [{"name": "Idle", "duration": 1.0, "loop": True, "curves": []},
                       {"name": "Run", "duration": 0.3, "loop": True, "curves": bob}],
            "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "run", "mode": "If"}]},
                            {"from": "Run", "to": "Idle", "conditions": [{"parameter": "idle", "mode": "If"}]}]}


def runner(s):
    """The runner faces -x when turned to yaw 0 and +x at yaw -180; the animator sits on its first child."""
    p = s.add("Runner", transform=pose(RUNNER_START))
    body = s.add("RunnerBody", p, components=[{"type": "Animator", "fields": {"controller": runner_controller()}}])
    fig = s.add("Figure", body)
    s.add("Torso", fig, transform=pose((0, 1.05, 0), scale=(0.55, 0.5, 0.45)), components=mesh("Capsule", ROYAL))
    s.add("Head", fig, transform=pose((0, 1.85, 0), scale=(0.42, 0.42, 0.42)), components=mesh("Sphere", "#F2C9A0"))
    s.add("Cap", fig, transform=pose((-0.12, 2.04, 0), scale=(0.46, 0.12, 0.44)), components=mesh("Cube", CRIMSON))
    s.add("Nose", fig, transform=pose((-0.22, 1.85, 0), scale=(0.1, 0.1, 0.1)), components=mesh("Sphere", "#E0A07A"))
    for name, z in (("LegNear", -0.12), ("LegFar", 0.12)):
        s.add(name, fig, transform=pose((0, 0.3, z), scale=(0.16, 0.3, 0.16)), components=mesh("Capsule", NAVY))
    return p, body


def track(s):
    s.add("Ground", tag="Finish", transform=pose((0, -0.25, 0), scale=(18.4, 0.5, 3)),
          components=mesh("Cube", GRASS, collider=box_collider()))
    marks, labels = [], []
    for k, x in enumerate(MARKS):
        m = s.add("Mark%d" % k, transform=pose((x, 0, 0)))
        s.add("Stripe", m, transform=pose((0, 0.01, 0), scale=(0.12, 0.02, 3)), components=mesh("Cube", WHITE))
        marks.append(m)
        # on the ground's front face, facing the camera
        labels.append(s.add("Distance%d" % k, transform=pose((x, -0.27, -1.56)),
                            components=[label3d("0", 0.6, INK, fontStyle="Bold")]))
    s.add("DistanceCaption", transform=pose((-9.0, -0.27, -1.56)),
          components=[label3d("Distance (m):", 0.5, INK, anchor="MiddleLeft", alignment="Left")])
    return marks, labels


def launcher(s):
    s.add("Tower", tag="Finish", transform=pose((LAUNCH[0], 1.0, 0), scale=(1.0, 2.0, 1.0)),
          components=mesh("Cube", "#8D6E63", collider=box_collider()))
    launch = s.add("ApplePosition", transform=pose(LAUNCH))
    # The spring stands before the tower; its local z points up, so its z scale is its height (2 at most).
    spring = s.add("Spring", transform=pose((LAUNCH[0], 0.0, -0.75), (-90, 0, 0), (1, 1, 0.1)))
    for k in range(8):
        s.add("Coil%d" % k, spring, transform=pose((0, 0, 0.1 + 0.27 * k), (90, 0, 0), (0.8, 0.05, 0.8)),
              components=mesh("Cylinder", "#4A5568"))
    s.add("Shelf", transform=pose((-7.0, 2.0, 0.3), scale=(2.6, 0.16, 1.4)), components=mesh("Cube", "#A1887F"))
    s.add("ShelfPost", transform=pose((-8.1, 1.0, 0.3), scale=(0.2, 2.0, 0.2)), components=mesh("Cube", "#A1887F"))
    blast = s.add("AppleBlast", transform=pose((0, -60, 0)), components=[{"type": "ParticleSystem", "fields": {
        "duration": 0.6, "loop": False, "playOnAwake": True, "startColor": AMBER, "startSize": 0.25,
        "startSpeed": 3.0, "startLifetime": 0.6, "emissionRate": 60}}])
    apples = []
    for k in range(APPLES):
        at = LAUNCH if k == 0 else (-8.0 + 0.46 * ((k - 1) % 4), 2.33, 0.0 if k <= 4 else 0.55)
        a = s.add("Apple%d" % k, transform=pose(at, scale=(0.45, 0.45, 0.45)), components=mesh(
            "Sphere", APPLE, collider={"type": "SphereCollider", "fields": {"radius": 0.5}},
            extra=[{"type": "Rigidbody", "fields": {"isKinematic": True, "drag": 0, "angularDrag": 0}},
                   {"type": "Class9.AppleScript", "fields": {"appleBlast": ref(blast)}}]))
        s.add("Leaf", a, transform=pose((0.15, 0.55, 0), (0, 0, -30), (0.35, 0.12, 0.2)), components=mesh("Cube", LEAF))
        apples.append(a)
    return launch, spring, apples


def basket(s):
    t = s.add("Target", transform=pose(TARGET), components=[box_collider((1.1, 0.5, 1.2), trigger=True)])
    s.add("BasketFloor", t, transform=pose((0, -0.35, 0), scale=(1.3, 0.1, 1.2)), components=mesh("Cube", BRICK))
    for name, x in (("BasketLeft", -0.65), ("BasketRight", 0.65)):
        s.add(name, t, transform=pose((x, 0.0, 0), scale=(0.1, 0.8, 1.2)), components=mesh("Cube", BRICK))
    s.add("BasketFront", t, transform=pose((0, -0.05, -0.6), scale=(1.3, 0.6, 0.06)), components=mesh("Cube", "#E07A3A"))
    s.add("BasketPost", transform=pose((TARGET[0], (TARGET[1] - 0.4) / 2, 0.3), scale=(0.2, TARGET[1] - 0.4, 0.2)),
          components=mesh("Cube", "#8D6E63"))
    s.add("BasketCaption", transform=pose((TARGET[0], TARGET[1] + 0.9, -0.7)), components=[label3d("Basket", 0.5, INK)])
    return t


def cloud(s):
    c = s.add("Cloud", tag="cloud", transform=pose(CLOUD_REST))
    body = s.add("CloudBody", c, tag="cloud", components=[box_collider((3.2, 1.4, 2.0), trigger=True, enabled=False)])
    for k, (x, y, r) in enumerate([(-1.0, 0, 1.1), (0.1, 0.35, 1.5), (1.1, 0, 1.1), (0.1, -0.25, 1.2)]):
        s.add("Puff%d" % k, body, transform=pose((x, y, 0), scale=(r, r * 0.8, r)), components=mesh("Sphere", "#9AA5B8"))
    rain = s.add("Rain", c, active=False)
    for k in range(9):
        s.add("Drop%d" % k, rain, transform=pose((-1.4 + 0.35 * k, -1.4 - 0.3 * (k % 3), -0.4), scale=(0.05, 0.35, 0.05)),
              components=mesh("Cylinder", "#3B82F6"))
    return c, rain


def force_slider(s):
    root = s.add("ForceSlider", transform=pose((0.0, SLIDER_Y, -1.6)))
    t = s.add("ForceTrack", root, transform=pose(scale=(SLIDER_LENGTH, 0.16, 0.16)), components=mesh("Cube", SLATE))
    for f in range(11):
        x = -SLIDER_LENGTH / 2 + SLIDER_LENGTH * f / 10
        s.add("Tick%d" % f, root, transform=pose((x, 0.42, 0)), components=[label3d(str(f), 0.5, MUTED)])
    h = s.add("ForceHandle", root, transform=pose((-SLIDER_LENGTH / 2, 0, 0), scale=(0.55, 0.55, 0.55)), components=mesh(
        "Sphere", AMBER, collider=box_collider((1.6, 1.6, 1.6)),
        extra=[{"type": "Class9.Slider3D", "fields": {"Min": 0, "Max": 1, "SliderLengthObj": ref(t)}}]))
    force = s.add("ForceText", transform=pose((SLIDER_LENGTH / 2 + 0.7, SLIDER_Y, -1.6)),
                  components=[label3d("Force=0", 0.6, INK, anchor="MiddleLeft", alignment="Left", fontStyle="Bold")])
    s.add("ForceCaption", transform=pose((-SLIDER_LENGTH / 2 - 0.6, SLIDER_Y, -1.6)),
          components=[label3d("Force (N):", 0.5, INK, anchor="MiddleRight", alignment="Right")])
    return h, force


def game():
    s = Scene(FIRST, SCENES)
    camera(s, CAMERA, fov=50, fit=camera_fit(8, 22), background=SKY)
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    switch_header(s, c, 9, "Work and Energy", LEARN, "Learn")
    marks, labels = track(s)
    launch, spring, apples = launcher(s)
    target = basket(s)
    cl, rain = cloud(s)
    p, _ = runner(s)
    handle, force = force_slider(s)
    work = s.add("WorkText", transform=pose((0.6, 3.9, -1.6)),
                 components=[label3d("Work=", 0.8, CRIMSON, fontStyle="Bold")])
    s.add("WorkCaption", transform=pose((0.6, 3.15, -1.6)),
          components=[label3d("joules of work done by the runner", 0.5, MUTED)])

    score = s.add("ScoreText", c, {"anchor": [0, 1], "pivot": [0, 1], "position": [16, -86], "size": [220, 50]},
                  [text("Score : 0", 28, INK, "MiddleLeft")])
    manager = s.add("MotionManager")
    fire = button(s, "FireButton", c, {"anchor": [1, 1], "pivot": [1, 1], "position": [-24, -90], "size": [180, 80]},
                  "Fire", [call(manager, "FireApple", component="Class9.MotionManager")], colour=CRIMSON, size=32)

    result = s.add("ResultPanel", c, {"anchor": [0.5, 0.5], "size": [560, 300]}, [image("#FFFFFFF2")], active=False)
    s.add("ResultText", result, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -24],
                                 "size": [-40, 150]}, [text("", 40, INK)])
    button(s, "PlayAgainButton", result, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 28], "size": [260, 70]},
           "Play again", [call(manager, "Restart", component="Class9.MotionManager")], colour=LEAF, size=28)

    tutorial = s.add("TutorialPanel", c, {"anchor": [0.5, 0.5], "size": [660, 400]}, [image("#FFFFFFF5")])
    s.add("TutorialTitle", tutorial, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                      "position": [0, -20], "size": [-40, 50]}, [text("How to play", 32, ROYAL)])
    s.add("TutorialText", tutorial, stretch(30, 110, 30, 80), [text(
        "The runner stops at a mark. Work = Force x Distance, so set the force on the slider to the work "
        "divided by the runner's distance, then press Fire. The right force sends the apple into the basket. "
        "Land more than five of the nine apples to win. Watch out for the rain cloud!", 24, INK)])
    button(s, "StartButton", tutorial, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "size": [220, 66]},
           "Start", [call(manager, "hideTutorialPanel", component="Class9.MotionManager")], colour=LEAF, size=28)

    s.objects[manager - 1]["components"] = [{"type": "Class9.MotionManager", "fields": {
        "slider": ref(handle, "Class9.Slider3D"), "spring": ref(spring), "apple": [ref(a) for a in apples],
        "forceText": ref(force, "TextMesh"), "workText": ref(work, "TextMesh"), "applePosition": ref(launch),
        "player": ref(p), "distanceText": [ref(lab, "TextMesh") for lab in labels],
        "playerPosition": [ref(m) for m in marks], "cloud": ref(cl), "cloudLerpPosition1": list(CLOUD_RAIN),
        "cloudLerpPosition2": list(CLOUD_AWAY), "rain": ref(rain), "resultPanel": ref(result),
        "fireButton": ref(fire, "Button"), "tutorialPanel": ref(tutorial), "scoretxt": ref(score, "Text"),
        "Target": ref(target)}}]
    s.write(FIRST + ".json")


# ---- learn slides ----



def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def picture(name, shapes, width=360, height=220):
    """A flat picture: the last shape containing a pixel colours it; shapes are (kind, colour, numbers)."""
    def inside(shape, x, y):
        kind, _, v = shape
        if kind == "rect":
            return v[0] <= x < v[2] and v[1] <= y < v[3]
        if kind == "disc":
            return (x - v[0]) ** 2 + (y - v[1]) ** 2 <= v[2] ** 2
        if kind == "tri":  # a filled triangle
            (ax, ay), (bx, by), (cx, cy) = v
            d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
            d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
            d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
            return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))
        return False
    colours = [rgb(sh[1]) for sh in shapes]
    sky = rgb(SKY)

    def pixel(x, y):
        for k in range(len(shapes) - 1, -1, -1):
            if inside(shapes[k], x, y):
                return colours[k]
        return sky
    write_png(os.path.join(MEDIA, name + ".png"), width, height, pixel)
    return "media/" + name + ".png"


def arrow(colour, x0, x1, y, thick=10, head=26):
    return [("rect", colour, (x0, y - thick // 2, x1 - head, y + thick // 2)),
            ("tri", colour, ((x1 - head, y - head), (x1, y), (x1 - head, y + head)))]


def slide_pictures():
    if os.path.isdir(MEDIA):
        shutil.rmtree(MEDIA)
    os.makedirs(MEDIA)
    ground = ("rect", GRASS, (0, 180, 360, 220))
    push = picture("work_push", [ground, ("rect", "#B7833F", (150, 110, 240, 180)),
                                 ("disc", "#F2C9A0", (110, 80, 16)), ("rect", ROYAL, (100, 96, 122, 150)),
                                 ("rect", NAVY, (96, 150, 124, 180)), ("rect", ROYAL, (118, 112, 152, 122))]
                     + arrow(CRIMSON, 250, 340, 140))
    joule = picture("work_joule", [ground, ("rect", "#B7833F", (40, 120, 100, 180)), ("rect", "#B7833F", (240, 120, 300, 180))]
                    + arrow(CRIMSON, 40, 130, 100) + arrow(MUTED, 100, 300, 200, thick=6, head=14))
    energy = picture("energy_apple", [ground, ("rect", "#8D6E63", (60, 70, 80, 180)), ("disc", LEAF, (70, 60, 50)),
                                      ("disc", APPLE, (200, 60, 14)), ("disc", APPLE, (200, 165, 14))]
                     + [("rect", MUTED, (198, 80, 202, 140)), ("tri", MUTED, ((190, 140), (200, 150), (210, 140)))])
    force = picture("force_from_work", [ground, ("rect", "#8D6E63", (20, 100, 60, 180)),
                                        ("disc", APPLE, (40, 90, 12)), ("rect", BRICK, (300, 140, 340, 180))]
                    + [("disc", AMBER, (40 + 260 * t, 90 - 200 * t + 160 * t * t, 4)) for t in [i / 12 for i in range(1, 12)]])
    return [
        ("Work", push, "Work is done when a force moves an object. Work = Force x Distance moved in the direction "
                       "of the force: W = F x s."),
        ("The unit of work", joule, "Work is measured in joules (J). A force of 1 newton that moves an object 1 metre "
                                    "does 1 joule of work."),
        ("Energy", energy, "Energy is the ability to do work. A falling apple has kinetic energy; an apple up on a "
                           "branch has potential energy because of its height."),
        ("Finding the force", force, "Force = Work / Distance. If 24 J of work are done over 8 m, the force is "
                                     "24 / 8 = 3 N."),
    ]


def learn():
    s = Scene(LEARN, SCENES)
    camera(s, (0, 0, -10), fov=50, fit=camera_fit(8, 8), background=SKY)
    c = s.add("LearnCanvas", rect={}, components=[canvas(0)])
    switch_header(s, c, 9, "Work and Energy: learn", FIRST, "Play")
    panel = s.add("SlidePanel", c, {"anchor": [0.5, 0.5], "position": [0, -30], "size": [680, 560]}, [image("#FFFFFFF5")])
    header = s.add("SlideHeader", panel, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                          "position": [0, -16], "size": [-40, 50]}, [text("", 32, ROYAL)])
    picture_box = s.add("SlideImage", panel, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -76],
                                              "size": [360, 220]}, [image(WHITE, raycast=False)])
    body = s.add("SlideText", panel, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                      "position": [0, 100], "size": [-60, 150]}, [text("", 24, INK)])
    learn_obj = s.add("WorkEnergyLearn")
    back = button(s, "BackButton", panel, {"anchor": [0, 0], "pivot": [0, 0], "position": [24, 20], "size": [180, 64]},
                  "Back", [call(learn_obj, "Back", component="Class9.WorkEnergyLearn")], colour=ROYAL, size=26)
    nxt = button(s, "NextButton", panel, {"anchor": [1, 0], "pivot": [1, 0], "position": [-24, 20], "size": [180, 64]},
                 "Next", [call(learn_obj, "Next", component="Class9.WorkEnergyLearn")], colour=ROYAL, size=26)
    slides = [{"headerText": h, "sprite": p, "text": t} for h, p, t in slide_pictures()]
    s.objects[learn_obj - 1]["components"] = [{"type": "Class9.WorkEnergyLearn", "fields": {
        "imagePanel": ref(picture_box, "Image"), "text": ref(body, "Text"), "headerText": ref(header, "Text"),
        "prebttn": ref(back, "Button"), "nextbttn": ref(nxt, "Button"), "learn": slides}}]
    s.write(LEARN + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "work_and_energy",
        "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in (FIRST, LEARN)]})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    game()
    learn()
    manifest()
