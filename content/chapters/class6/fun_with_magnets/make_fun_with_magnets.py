#!/usr/bin/env python3
"""Writes the grade 6 chapter "Fun with Magnets": the chapter scene (the attract-and-repel
demonstration, the AR switch and the way into the game) and the magnet runner's AR and plain
templates, which the chapter's switcher copies in, with the demonstration's two sounds.

Run from anywhere: python3 content/chapters/class6/fun_with_magnets/make_fun_with_magnets.py
"""

import math
import os
import shutil
import struct
import sys
import wave

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (AMBER, BLUE, CRIMSON, GREEN, INK, MUTED, ROYAL, WHITE, Objects, Scene, box_collider,  # noqa: E402
                       button, call, camera, camera_fit, canvas, header_bar, image, label, label3d, mesh, pose, ref,
                       stretch, text, write_json)

TARGET = "fun_with_magnets"
GAME_ID = "60104"
CHAPTER = "Fun with Magnets"
FIRST = "FunWithMagnets"
MEDIA = os.path.join(HERE, "media")

# The track runs along +x toward the runner at x = 0; its two lanes lie at z = -1 and z = 1.
SPAWN_X = -14
END_X = 3
LANE_Z = (-1.2, 1.2)
SPEED = 4
CAMERA = {"position": [7.5, 6, 0], "rotation": [32, -90, 0]}

STR1 = "Unlike poles attract: the north pole of one magnet pulls the south pole of the other."
STR2 = "Like poles repel: two north poles push each other away."


def tone(name, freq, seconds=0.6, rate=22050):
    path = os.path.join(MEDIA, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        frames = bytearray()
        n = int(seconds * rate)
        for i in range(n):
            fade = min(1.0, (n - i) / (0.1 * rate))
            frames += struct.pack("<h", int(9000 * fade * math.sin(2 * math.pi * freq * i / rate)))
        w.writeframes(bytes(frames))
    return "media/" + name + ".wav"


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    return {"anchor": list(anchor), "pivot": list(pivot or anchor), "position": [x, y], "size": [w, h]}


def bar_magnet(s, parent, name, position):
    """A bar magnet across the track's view (along z): blue south half, red north half, each lettered. N and S
    read the same turned a half turn, so a turned magnet keeps its letters."""
    m = s.add(name, parent, transform=pose(position))
    for pole, colour, z in [("S", BLUE, -0.6), ("N", CRIMSON, 0.6)]:
        s.add(name + pole, m, transform=pose((0, 0, z), scale=(0.6, 0.5, 1.2)), components=mesh("Cube", colour))
        s.add(name + pole + "Letter", m, transform=pose((0, 0.27, z), (90, -90, 0)),
              components=[label3d(pole, size=0.5, colour=WHITE)])
    return m


def demo_controller():
    """The two magnets slide together (attract) or apart (repel)."""
    def slide(name, left_from, left_to, right_from, right_to, right_turn):
        return {"name": name, "duration": 1.0, "loop": False, "curves": [
            {"path": "RightMagnet", "property": "rotation", "keys": [
                {"time": 0.0, "value": [0, right_turn, 0]}, {"time": 1.0, "value": [0, right_turn, 0]}]},
            {"path": "LeftMagnet", "property": "position", "keys": [
                {"time": 0.0, "value": [0, 0, left_from]}, {"time": 1.0, "value": [0, 0, left_to]}]},
            {"path": "RightMagnet", "property": "position", "keys": [
                {"time": 0.0, "value": [0, 0, right_from]}, {"time": 1.0, "value": [0, 0, right_to]}]}]}
    return {"defaultState": "idle", "parameters": [], "states": [
        {"name": "idle", "duration": 1.0, "loop": False, "curves": []},
        slide("attract", -2.6, -1.25, 2.6, 1.25, 0), slide("repel", -1.25, -2.6, 1.25, 2.6, 180)], "transitions": []}


def chapter_scene():
    s = Scene(FIRST, os.path.join(HERE, "scenes"))
    camera(s, CAMERA["position"], CAMERA["rotation"], fov=50, fit=camera_fit(6, 10), sun=(60, -30, 0))
    s.add("ResultPoster", components=[{"type": "Class6.Analytics", "fields": {"gameId": GAME_ID, "chapterName": CHAPTER}}])
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    menu = s.add("MagnetMenu")
    holder = s.add("MagnetDemo", menu, active=False, transform=pose((0, 0.5, 0)))
    # The demonstration's magnets lie across the view: along z, as the camera looks down -x.
    # Attracting, the left magnet's north faces the right one's south; repelling, the right one turns
    # so that north faces north.
    left = s.add("LeftMagnet", holder, transform=pose((0, 0, -2.6)))
    bar_magnet(s, left, "LeftBar", (0, 0, 0))
    right = s.add("RightMagnet", holder, transform=pose((0, 0, 2.6)))
    bar_magnet(s, right, "RightBar", (0, 0, 0))
    s.objects[holder - 1]["components"] = [{"type": "Animator", "fields": {"controller": demo_controller()}}]
    c = s.add("MenuCanvas", menu, rect={}, components=[canvas()])
    header = header_bar(s, c, CHAPTER, height=76, size=28, title_rect=stretch(170, 0, 170, 0))
    button(s, "HomeButton", header, at(10, 0, 150, 56, (0, 0.5)), "Home",
           [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], inset=4)
    switcher = s.add("gameManager")
    row = s.add("PlayRow", c, at(0, -88, 560, 60, (0.5, 1)))
    toggle = s.add("ArToggle", row, at(0, 0, 250, 56, (0, 0.5)))
    check_box = s.add("Box", toggle, at(8, 0, 40, 40, (0, 0.5)), [image("#C9D3EA")])
    check = s.add("Checkmark", check_box, stretch(8, 8, 8, 8), [image("#E4572E", raycast=False)])
    s.add("Label", toggle, stretch(58, 0, 0, 0), [text("Play in AR", 24, INK, "MiddleLeft")])
    s.objects[toggle - 1]["components"] = [
        image("#FFFFFFE0"),
        {"type": "Toggle", "fields": {"isOn": False, "graphic": ref(check, "Image"), "targetGraphic": ref(check_box, "Image"),
                                      "onValueChanged": [call(switcher, "onClickToogle", component="LoaderScript")]}}]
    button(s, "PlayGameButton", row, at(0, 0, 290, 56, (1, 0.5)), "Play the magnet game",
           [call(switcher, "mainGameScene", component="LoaderScript")], colour=GREEN, inset=4)
    # The demonstration: its text, its toggle and its sound.
    info = s.add("DemoPanel", c, at(0, 20, 560, 150, (0.5, 0)), [image("#FFFFFFE8")])
    shown = label(s, info, "DemoText", "Press Attract to see two magnets meet.", stretch(14, 70, 14, 8), 22)
    demo = s.add("Demonstration")
    toggle_button = button(s, "DemoButton", info, at(0, 10, 220, 52, (0.5, 0)), "Attract",
                           [call(demo, "changecontext", component="Class6.tut")], colour=ROYAL, size=24)
    caption = toggle_button + 1
    speaker = s.add("DemoSpeaker", components=[{"type": "AudioSource", "fields": {"playOnAwake": False}}])
    s.objects[demo - 1]["components"] = [{"type": "Class6.tut", "fields": {
        "itext": ref(shown, "Text"), "str1": STR1, "str2": STR2, "audi": ref(speaker, "AudioSource"),
        "clip1": tone("attract", 660), "clip2": tone("repel", 220), "anim": ref(holder, "Animator"),
        "holder": ref(holder), "buttom_text": ref(caption, "Text")}}]
    s.objects[switcher - 1]["components"] = [{"type": "LoaderScript", "fields": {
        "Menuscene": ref(menu), "ArScene": {"resource": "MagnetGameAr"},
        "normalScene": {"resource": "MagnetGamePlain"}, "toogle": ref(toggle, "Toggle")}}]
    s.write(FIRST + ".json")


def template(name, ar):
    s = Objects()
    root = s.add(name)
    home = s.add("HomeNavigation", root, components=[{"type": "Main_LoadScene"}])
    parent = root
    if ar:
        s.add("ARCamera", root, components=[{"type": "ArCamera"}])
        parent = s.add("ImageTarget", root, components=[
            {"type": "ImageTargetBehaviour", "fields": {"targetName": TARGET}}, {"type": "DefaultTrackableEventHandler"}])
    world = s.add("MagnetTrack", parent)
    s.add("Ground", world, transform=pose((SPAWN_X / 2 + 1, -0.1, 0), scale=(abs(SPAWN_X) + 8, 0.2, 5)),
          components=mesh("Cube", "#8C7A66"))
    for i, z in enumerate(LANE_Z):
        s.add("LaneStripe%d" % (i + 1), world, transform=pose((SPAWN_X / 2 + 1, 0.01, z), scale=(abs(SPAWN_X) + 8, 0.02, 0.9)),
              components=mesh("Cube", "#C9B79C"))
    lanes = [s.add("Lane%d" % (i + 1), world, transform=pose((0, 0.5, z))) for i, z in enumerate(LANE_Z)]
    spawns = [s.add("SpawnPoint%d" % (i + 1), world, transform=pose((SPAWN_X, 0.5, z))) for i, z in enumerate(LANE_Z)]
    stars = [s.add("StarPoint%d" % (i + 1), world, transform=pose((SPAWN_X, 0.5, z))) for i, z in enumerate(LANE_Z)]
    end = s.add("EndPoint", world, transform=pose((END_X, 0.5, 0)))
    # The magnet beside the track, its north pole toward the lanes at angle 0.
    magnet = s.add("Magnet", world, transform=pose((0, 0.5, 3.2)))
    for pole, colour, z in [("N", CRIMSON, -0.55), ("S", BLUE, 0.55)]:
        s.add("Magnet" + pole, magnet, transform=pose((0, 0, z), scale=(0.6, 0.5, 1.1)), components=mesh("Cube", colour))
        s.add("Magnet" + pole + "Letter", magnet, transform=pose((0, 0.27, z), (90, -90, 0)),
              components=[label3d(pole, size=0.5, colour=WHITE)])
    runner = s.add("Runner", world, transform=pose((0, 0.5, LANE_Z[0])),
                   components=[box_collider((0.8, 0.8, 0.8), trigger=True),
                               {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}])
    s.add("RunnerBody", runner, transform=pose(scale=(0.8, 0.8, 0.8)), components=mesh("Sphere", "#7C8799"))
    obstacle = s.add("Obstacle", world, active=False, tag="Obstacle", transform=pose((SPAWN_X, 0.5, 0)),
                     components=mesh("Cube", "#6B4F3A", collider=box_collider((1, 1, 1), trigger=True)))
    # A star of two squares, one turned by 45 degrees, facing the camera down the track.
    star = s.add("Star", world, active=False, tag="points", transform=pose((SPAWN_X, 0.5, 0)),
                 components=[box_collider((0.3, 0.75, 0.75), trigger=True)])
    for i, turn in enumerate((0, 45)):
        s.add("StarRay%d" % (i + 1), star,
              transform=pose(rotation=(turn, 0, 0), scale=(0.12, 0.55, 0.55)), components=mesh("Cube", AMBER))

    c = s.add("GameCanvas", root, rect={}, components=[canvas()])
    button(s, "HomeButton", c, at(16, -16, 150, 56, (0, 1)), "Home",
           [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=ROYAL, inset=4)
    score = label(s, c, "ScoreText", "Score:0", at(-16, -16, 220, 56, (1, 1)), 30, INK, "MiddleRight")
    if ar:
        s.add("FindTarget", c, at(0, -80, 600, 44, (0.5, 1)), [text("Point the camera at the magnet picture.", 22, INK)])
    tutorial = s.add("TutorialPanel", c, at(0, 40, 620, 170, (0.5, 0)), [image("#FFFFFFEE")])
    label(s, tutorial, "TutorialText", "Tap anywhere to turn the magnet: it pulls the ball to the other lane. "
          "Catch 15 stars and keep away from the boxes.", stretch(16, 12, 16, 12), 24)
    panel = s.add("EndPanel", c, at(0, 0, 560, 300), [image("#FFFFFFF2")], active=False)
    won = label(s, panel, "WonTitle", "You won! 15 stars!", at(0, -40, 520, 60, (0.5, 1)), 32, GREEN, active=False)
    lost = label(s, panel, "LostTitle", "Game over", at(0, -40, 520, 60, (0.5, 1)), 32, CRIMSON, active=False)
    label(s, panel, "EndText", "The magnet pulled the ball from lane to lane.", at(0, 10, 520, 60), 22, MUTED)
    button(s, "PlayAgainButton", panel, at(0, 24, 240, 60, (0.5, 0)), "Play again",
           [call(home, "LoadClass", FIRST, "Main_LoadScene")], colour=GREEN, size=24)

    s.objects[world - 1]["components"] = [{"type": "Class6.spawnobstacle", "fields": {
        "spawnpoint": [ref(p) for p in spawns], "obstacle": ref(obstacle), "allstar": [ref(p) for p in stars],
        "speed": SPEED, "endpoint": ref(end), "_star": ref(star), "tutorialPanel": ref(tutorial), "isTracker": not ar}}]
    s.objects[runner - 1]["components"].append({"type": "Class6.destroyhimself", "fields": {
        "_itext": ref(score, "Text"), "_showpanel": ref(panel), "_wonTitle": ref(won), "_lostTitle": ref(lost)}})
    s.add("MagnetControl", world, components=[{"type": "Class6.flipmagnet", "fields": {
        "angle1": 0, "angle2": 180, "magnet": ref(magnet), "point1": ref(lanes[0]), "point2": ref(lanes[1]),
        "player2": ref(runner)}}])
    write_json(os.path.join(HERE, "resources", name + ".json"), {"objects": s.objects})


def main():
    for d in ("scenes", "resources"):
        os.makedirs(os.path.join(HERE, d), exist_ok=True)
    if os.path.isdir(MEDIA):
        shutil.rmtree(MEDIA)
    os.makedirs(MEDIA)
    chapter_scene()
    template("MagnetGamePlain", False)
    template("MagnetGameAr", True)


if __name__ == "__main__":
    main()
