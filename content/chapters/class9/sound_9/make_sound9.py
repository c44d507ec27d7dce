#!/usr/bin/env python3
"""Writes the grade 9 chapter "Sound": the shooter, where the ship's shots carry the wavelength set on the
slider and only destroy an alien whose frequency it matches, while the mother ship drops loud blasts.

Run from anywhere: python3 content/chapters/class9/sound_9/make_sound9.py
"""

import os
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (AMBER, CRIMSON, INK, LEAF, MUTED, NAVY, PAPER, ROYAL, TEAL, VIOLET, WHITE, Scene,  # noqa: E402
                       box_collider, button, call, camera, camera_fit, canvas, header_bar, image, label3d, mesh,
                       pose, ref, stretch, text, write_json)

SCENES = os.path.join(HERE, "scenes")
FIRST = "Sound9"

# The play field is the camera's x-y plane: the ship slides along y = SHIP_Y between -TRACK and TRACK,
# aliens come down from SPAWN_Y over the two ends of the track (a released ship glides on to an end)
# towards a point far below, so they fall nearly straight and touch the base under the ship first.
SHIP_Y = -3.6
BASE_Y = -5.4
SPAWN_Y = 4.4
MOTHER_Y = 5.8
TRACK = 3.5
FINAL_Y = -60.0
CAMERA = (0.0, -0.8, -22.0)
TYPES = {"Other": "Other", "Player": "Player", "Ground": "Ground", "Bullet": "Bullet", "Alien": "Alien",
         "Target": "Target"}


def comps(s, oid):
    return s.objects[oid - 1].setdefault("components", [])


def enums(kind):
    return {"type": "Class9.Sound9th.Enums", "fields": {"TypeOfObject": TYPES[kind]}}


def particles(colour):
    return {"type": "ParticleSystem", "fields": {
        "duration": 0.5, "loop": False, "playOnAwake": False, "startColor": colour, "startSize": 0.3,
        "startSpeed": 3.0, "startLifetime": 0.5, "emissionRate": 80}}


def facing_label(s, parent, name, value, y, colour):
    """A label over its object that keeps facing the camera (its text turned to read from the front)."""
    holder = s.add(name, parent, transform=pose((0, y, 0)), components=[{"type": "Class9.Sound9th.Look"}])
    s.add(name + "Text", holder, transform=pose(rotation=(0, 180, 0)),
          components=[label3d(value, 0.45, colour, fontStyle="Bold")])
    return holder


def field(s):
    s.add("Backdrop", transform=pose((0, 0.5, 3), scale=(40, 24, 0.1)), components=mesh("Cube", "#101B3A"))
    for k, (x, y) in enumerate(((-6, 3), (-3.5, 5.5), (-1, 1.5), (2.5, 4.2), (5.5, 2), (7, 5.8), (-7, -1),
                                (6.5, -2), (-5, 0.5), (3.5, -0.5), (0.8, 6.8), (-8, 6))):
        s.add("Star%d" % k, transform=pose((x, y, 2.9), scale=(0.08, 0.08, 0.08)), components=mesh("Sphere", WHITE))
    base = s.add("Base", transform=pose((0, BASE_Y, 0)),
                 components=[box_collider((30, 0.6, 2), trigger=True), enums("Target")])
    s.add("BaseStrip", base, transform=pose(scale=(30, 0.6, 1)), components=mesh("Cube", "#3D4A66"))
    final = s.add("FinalPoint", transform=pose((0, FINAL_Y, 0)))
    return final


def ship(s, final, stable, hit_effect, slider_text):
    gun_rotation = (-90, 0, 0)
    ship = s.add("Ship", transform=pose((0, SHIP_Y, 0)), components=[
        box_collider((1.8, 0.8, 1), trigger=True),
        {"type": "Rigidbody", "fields": {"useGravity": False, "constraints": "FreezeRotation", "sleepThreshold": 0}},
        enums("Player"), {"type": "Class9.Sound9th.Temp"}])
    s.add("Hull", ship, transform=pose(scale=(1.8, 0.4, 0.8)), components=mesh("Cube", TEAL))
    s.add("Cabin", ship, transform=pose((0, 0.25, 0), scale=(0.7, 0.5, 0.7)), components=mesh("Sphere", "#9BE7F0"))
    s.add("Barrel", ship, transform=pose((0, 0.55, 0), scale=(0.18, 0.35, 0.18)), components=mesh("Cylinder", INK))
    gun = s.add("GunPoint", ship, transform=pose((0, 1.05, 0), gun_rotation))
    bullet = s.add("Shot", stable, active=False, transform=pose((0, -40, 0), scale=(0.22, 0.22, 0.22)),
                   components=mesh("Sphere", AMBER) + [
                       {"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}},
                       {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                       enums("Bullet"), {"type": "Class9.Sound9th.Bullet", "fields": {"BulletSpeed": 8.0}}])
    s.components(ship).append({"type": "Class9.Sound9th.PlayerScript", "fields": {
        "PlayerRB": ref(ship, "Rigidbody"), "PlayerSpeed": 5.0, "WalkableDistance": TRACK, "final": ref(final),
        "BlasterRef": ref(bullet), "GunPoint": ref(gun), "Effects": ref(hit_effect), "StableParent": ref(stable),
        "SliderText": ref(slider_text)}})
    return ship


def alien_template(s, parent, name, colour):
    a = s.add(name, parent, active=False, transform=pose((0, -40, 0)), components=[
        {"type": "SphereCollider", "fields": {"radius": 0.6, "isTrigger": True}},
        {"type": "Rigidbody", "fields": {"useGravity": False, "constraints": "FreezeRotation", "sleepThreshold": 0}},
        enums("Alien"), {"type": "Class9.Sound9th.Enemy", "fields": {"Speed": 0.7, "MinWavelength": 1,
                                                                      "MaxWavelength": 5}}])
    s.add("Saucer", a, transform=pose(scale=(1.3, 0.35, 1.3)), components=mesh("Sphere", colour))
    s.add("Dome", a, transform=pose((0, 0.18, 0), scale=(0.6, 0.45, 0.6)), components=mesh("Sphere", "#C8F7C5"))
    facing_label(s, a, "FrequencyLabel", "0.00 Hz", 0.85, WHITE)
    return a


def mother_ship(s, stable, explosion):
    m = s.add("MotherShip", transform=pose((0, MOTHER_Y, 0)))
    s.add("MotherHull", m, transform=pose(scale=(4.2, 0.7, 1.4)), components=mesh("Sphere", "#8E9AAF"))
    s.add("MotherDome", m, transform=pose((0, 0.35, 0), scale=(1.4, 0.8, 1.0)), components=mesh("Sphere", VIOLET))
    gun = s.add("MotherGun", m, transform=pose((0, -0.4, 0)), components=[{"type": "Class9.Sound9th.plplp"}])
    s.add("MotherBarrel", gun, transform=pose((0, 0, 0.45), scale=(0.25, 0.25, 0.9)), components=mesh("Cube", INK))
    warning = s.add("WarningMark", stable, active=False, transform=pose((0, -40, 0)))
    s.add("WarningDisc", warning, transform=pose(scale=(1.2, 0.12, 1.2)), components=mesh("Cylinder", CRIMSON))
    s.add("WarningSign", warning, transform=pose((0, 0.45, -0.7), (0, 0, 0)),
          components=[label3d("!", 0.4, CRIMSON, fontStyle="Bold")])
    blast = s.add("SoundBlast", stable, active=False, transform=pose((0, -40, 0)), components=[
        {"type": "SphereCollider", "fields": {"radius": 0.5, "isTrigger": True}},
        {"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}}])
    s.add("BlastBall", blast, transform=pose(scale=(0.8, 0.8, 0.8)), components=mesh("Sphere", "#FF7A45"))
    facing_label(s, blast, "LoudnessLabel", "0 db", 0.75, "#FFD8A8")
    comps(s, m).append({"type": "Class9.Sound9th.ShipShootingSystem", "fields": {
        "TimeToShoot": 1.0, "TimeBetweenShots": 4.0, "WarningSprite": ref(warning), "Blast": ref(blast),
        "StableParent": ref(stable), "Effects": ref(explosion), "WarningPosition": SHIP_Y - 1.0}})


def panel(s, c, name, title, body, caption, ui, op, colour, active):
    p = s.add(name, c, stretch(), [image("#0B1230C8")], active=active)
    box = s.add(name + "Box", p, {"anchor": [0.5, 0.5], "size": [620, 420]}, [image("#FFFFFFF5")])
    s.add(name + "Title", box, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -20],
                                "size": [-40, 60]}, [text(title, 34, colour)])
    s.add(name + "Text", box, stretch(30, 110, 30, 84), [text(body, 23, INK)])
    button(s, name + "Button", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "size": [240, 66]},
           caption, [call(ui, op, component="Class9.Sound9th.GameUI")], colour=LEAF, size=28)
    return p


def game():
    s = Scene(FIRST, SCENES)
    camera(s, CAMERA, fov=50, fit=camera_fit(8, 9), background="#101B3A")
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    stable = s.add("Stable")
    hit = s.add("HitEffect", transform=pose((0, -40, 0)), components=[particles(AMBER)])
    explosion = s.add("Explosion", transform=pose((0, -40, 0)), components=[particles("#FF7A45")])
    final = field(s)

    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    h = header_bar(s, c, "Sound: match the wavelength", height=70, size=28, title_rect=stretch(170, 0, 20, 0))
    button(s, "HomeButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [150, 52]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=ROYAL, size=24)
    status = s.add("Status", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -76],
                                 "size": [-40, 44]})
    s.add("ScoreCaption", status, {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [120, 44]},
          [text("Score:", 26, "#9BE7A8", "MiddleLeft")])
    score = s.add("ScoreText", status, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [90, 0], "size": [80, 44]},
                  [text("0", 26, "#9BE7A8", "MiddleLeft")])
    s.add("HealthCaption", status, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-50, 0], "size": [140, 44]},
          [text("Health:", 26, "#FFB3B3", "MiddleRight")])
    health = s.add("HealthText", status, {"anchor": [1, 0.5], "pivot": [1, 0.5], "size": [44, 44]},
                   [text("5", 26, "#FFB3B3", "MiddleRight")])

    bar = s.add("ControlPanel", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 190]},
                [image("#FFFFFFE0", raycast=False)])
    row = s.add("WavelengthRow", bar, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                       "position": [0, -8], "size": [0, 60]})
    s.add("WavelengthCaption", row, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [20, 0], "size": [200, 50]},
          [text("Wavelength", 26, INK, "MiddleLeft")])
    sl = s.add("WavelengthSlider", row, {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [10, 0],
                                         "size": [-400, 30]}, [image("#DDE3EE")])
    fill_area = s.add("Fill Area", sl, stretch(10, 8, 10, 8))
    fill = s.add("Fill", fill_area, stretch(), [image(ROYAL, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [34, 20]},
                   [image(INK, raycast=False)])
    s.components(sl).append({"type": "Slider", "fields": {
        "minValue": 1, "maxValue": 4, "value": 1, "wholeNumbers": True, "fillRect": ref(fill),
        "handleRect": ref(handle)}})
    value = s.add("WavelengthValue", row, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-20, 0],
                                           "size": [160, 50]}, [text("1", 30, INK, "MiddleRight")])
    s.add("Hint", bar, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 18],
                        "size": [-400, 90]}, [text("Wavelength = 1 / frequency", 22, MUTED)])
    the_ship = ship(s, final, stable, hit, value)
    arrow = {"anchor": [0, 0], "pivot": [0, 0], "size": [160, 96]}
    left = button(s, "LeftButton", bar, dict(arrow, position=[20, 14]), "◀", [], colour=NAVY, size=44, inset=0)
    right = button(s, "RightButton", bar, dict(arrow, anchor=[1, 0], pivot=[1, 0], position=[-20, 14]), "▶", [],
                   colour=NAVY, size=44, inset=0)
    for b, op in ((left, "StartLeft"), (right, "StartRight")):
        s.components(b).append({"type": "EventTrigger", "fields": {"triggers": [
            {"eventID": "PointerDown", "callback": [call(the_ship, op, component="Class9.Sound9th.PlayerScript")]},
            {"eventID": "PointerUp", "callback": [call(the_ship, "Stop", component="Class9.Sound9th.PlayerScript")]}]}})

    templates = s.add("AlienTemplates")
    aliens = [alien_template(s, templates, "Alien%d" % k, col) for k, col in enumerate(("#2E9E5B", "#1B9AAA",
                                                                                       "#C2185B"))]
    # The spawner's own point is the right lane, its child the left one.
    spawner = s.add("EnemySpawner", transform=pose((TRACK, SPAWN_Y, 0)))
    s.add("SpawnPointLeft", spawner, transform=pose((-2 * TRACK, 0, 0)))
    comps(s, spawner).append({"type": "Class9.Sound9th.EnemySpawner", "fields": {
        "Enemy": [ref(a) for a in aliens], "TimeBetweenSpawn": 5.0, "Stableparent": ref(stable),
        "TotalEnemies": 8, "enemycount": 0}})
    mother_ship(s, stable, explosion)

    ui = s.add("GameUI")
    start = panel(s, c, "StartPanel", "Sound shooter",
                  "Each alien shows its frequency. A shot destroys it only when the slider's wavelength is "
                  "1 / frequency: 0.50 Hz needs wavelength 2. Press an arrow to glide to that side. Blasts louder than 85 db "
                  "cost health. Destroy 8 aliens before one reaches the base.", "Start", ui, "Continue", ROYAL, True)
    won = panel(s, c, "WinPanel", "You won!", "Every alien you needed is destroyed.", "Play again", ui, "Retry",
                LEAF, False)
    lost = panel(s, c, "LosePanel", "Game over", "An alien reached the base or the blasts were too loud.",
                 "Try again", ui, "Retry", CRIMSON, False)
    comps(s, ui).append({"type": "Class9.Sound9th.GameUI", "fields": {
        "StartPanel": ref(start), "WinPanel": ref(won), "LosePanel": ref(lost), "Score": ref(score, "Text"),
        "Health": ref(health, "Text")}})
    s.write(FIRST + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "sound_9", "scenes": [{"name": FIRST, "path": "scenes/%s.json" % FIRST}]})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    game()
    manifest()
