#!/usr/bin/env python3
"""Writes the grade 8 chapter "Some Natural Phenomena": a lightning storm over flat ground where the
student sends six people, one tap a place, to nine places, and submits the five safe ones.

Run from anywhere: python3 content/chapters/class8/some_natural_phenomena/make_some_natural_phenomena.py
"""

import os
import sys

sys.dont_write_bytecode = True  # the folders are packed as they stand
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
from scene_kit import (AMBER, BRICK, CRIMSON, GREEN, INK, LEAF, NAVY, ORANGE, ROYAL, SLATE, TEAL, VIOLET,  # noqa: E402
                       WHITE, Scene, box_collider, button, call, camera, canvas, header_bar, image, label3d, mesh,
                       perspective_fit, pose, ref, stretch, text, write_json)

SCENES = os.path.join(HERE, "scenes")
FIRST = "SomeNaturalPhenomena"
GAME_ID = "80106"
CHAPTER = "Some Natural Phenomena"

SKY = "#2B3347"
GRASS = "#4F7A3A"
GLASS = "#9CC9E8B0"
# Vehicle roofs are glass too, so the camera above sees who sits inside.
ROOF_GLASS = "#6E8FA890"
SKIN = "#F2C9A0"
CAMERA = (0.0, 17.0, -17.0)
PITCH = 45
FOV = 55
LABEL_TILT = (PITCH, 0, 0)
PEOPLE_Z = -8.5
SHIRTS = [ROYAL, CRIMSON, AMBER, TEAL, VIOLET, ORANGE]

TUTORIAL = ("A lightning storm is coming! Lightning strikes what stands tall and alone, and people out in the "
            "open. Tap a place to send the next person there. Choose the five safe places, then press Submit.")


def person_controller():
    """Idle, a running bob while "run" is set, and the three poses a place asks for (held at their end)."""
    def keys(path, prop, a, b, t=0.2):
        return {"path": path, "property": prop, "keys": [{"time": 0, "value": a}, {"time": t, "value": b}]}

    stand = [0, 0.75, 0], [0, 1.5, 0]
    body_scale = [0.5, 0.5, 0.5]

    def pose_state(name, body_y, body_sy, head_y):
        return {"name": name, "duration": 0.2, "loop": False, "curves": [
            keys("Body", "position", stand[0], [0, body_y, 0]),
            keys("Body", "scale", body_scale, [0.5, body_sy, 0.5]),
            keys("Head", "position", stand[1], [0, head_y, 0])]}

    bob = [{"path": "Body", "property": "position", "keys": [{"time": 0, "value": stand[0]},
                                                            {"time": 0.15, "value": [0, 0.85, 0]},
                                                            {"time": 0.3, "value": stand[0]}]},
           {"path": "Head", "property": "position", "keys": [{"time": 0, "value": stand[1]},
                                                            {"time": 0.15, "value": [0, 1.6, 0]},
                                                            {"time": 0.3, "value": stand[1]}]}]
    return {"name": "Person", "defaultState": "Idle", "parameters": [{"name": "run", "type": "Bool"}],
            "states": [{"name": "Idle", "duration": 1.0, "loop": True, "curves": []},
                       {"name": "Run", "duration": 0.3, "loop": True, "curves": bob},
                       pose_state("Sit", 0.5, 0.35, 1.05),
                       pose_state("Crouch", 0.4, 0.3, 0.85),
                       pose_state("Stand", 0.75, 0.5, 1.5)],
            "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "run", "mode": "If"}]},
                            {"from": "Run", "to": "Idle", "conditions": [{"parameter": "run", "mode": "IfNot"}]}]}


def person(s, parent, i):
    x = -3.75 + 1.5 * i
    p = s.add("Person%d" % (i + 1), parent, transform=pose((x, 0, PEOPLE_Z)), components=[
        {"type": "NavMeshAgent", "fields": {"speed": 4.0, "angularSpeed": 720, "radius": 0.35, "height": 2.0}},
        {"type": "Animator", "fields": {"controller": person_controller()}}])
    s.add("Body", p, transform=pose((0, 0.75, 0), scale=(0.5, 0.5, 0.5)), components=mesh("Capsule", SHIRTS[i]))
    s.add("Head", p, transform=pose((0, 1.5, 0), scale=(0.4, 0.4, 0.4)), components=mesh("Sphere", SKIN))
    s.components(p).append({"type": "Class8.playermove", "fields": {"_anim": ref(p, "Animator")}})
    return p


def marker(s, parent, name, position, rotation=(0, 180, 0)):
    return s.add(name, parent, transform=pose(position, rotation))


def caption(s, parent, value, position, size):
    s.add("Label", parent, transform=pose(position, LABEL_TILT),
          components=[label3d(value, size, WHITE, fontStyle="Bold")])


# Each builder draws a place round its root at (x, 0, z) and returns its tap collider, arrival and seat
# (both at the people's height, arrival outside every solid collider) in world coordinates.

def building(s, root, x, z, w, h, d, wall, roof, windows):
    s.add("Walls", root, transform=pose((0, h / 2, 0), scale=(w, h, d)), components=mesh("Cube", wall))
    s.add("Roof", root, transform=pose((0, h + 0.15, 0), scale=(w + 0.3, 0.3, d + 0.3)), components=mesh("Cube", roof))
    s.add("Door", root, transform=pose((0, 0.75, -d / 2 - 0.01), scale=(0.9, 1.5, 0.04)), components=mesh("Cube", INK))
    for k in range(windows):
        wx = -w / 2 + (k + 0.5) * w / windows
        if abs(wx) < 0.7:
            continue
        s.add("Window%d" % (k + 1), root, transform=pose((wx, h * 0.6, -d / 2 - 0.01), scale=(0.6, 0.6, 0.04)),
              components=mesh("Cube", "#FFE9A8"))
    return box_collider((w, h, d), center=(0, h / 2, 0)), (x, 0, z - d / 2 - 1.0), (x, 0, z - d / 2 - 0.35)


def house(s, root, x, z):
    return building(s, root, x, z, 4.0, 2.8, 3.0, "#D9B48F", BRICK, 4)


def school(s, root, x, z):
    made = building(s, root, x, z, 5.4, 3.4, 3.0, "#E8D9A0", NAVY, 5)
    s.add("Flag", root, transform=pose((2.3, 4.3, 0), scale=(0.06, 1.6, 0.06)), components=mesh("Cube", INK))
    return made


def shop(s, root, x, z):
    made = building(s, root, x, z, 4.0, 2.5, 3.0, "#C9D6E8", GREEN, 3)
    s.add("Awning", root, transform=pose((0, 2.1, -1.8), rotation=(20, 0, 0), scale=(3.6, 0.08, 0.8)),
          components=mesh("Cube", "#F2A93B"))
    return made


def wheels(s, root, xs, zs, radius, width=0.25):
    for a in xs:
        for b in zs:
            s.add("Wheel", root, transform=pose((a, radius, b), rotation=(90, 0, 0), scale=(radius * 2, width / 2, radius * 2)),
                  components=mesh("Cylinder", INK))


def car(s, root, x, z):
    s.add("CarBody", root, transform=pose((0, 0.6, 0), scale=(3.4, 0.6, 1.8)), components=mesh("Cube", CRIMSON))
    s.add("CarWindows", root, transform=pose((-0.1, 1.2, 0), scale=(2.0, 0.6, 1.6)),
          components=mesh("Cube", GLASS, "Transparent"))
    s.add("CarRoof", root, transform=pose((-0.1, 1.53, 0), scale=(2.0, 0.06, 1.6)),
          components=mesh("Cube", ROOF_GLASS, "Transparent"))
    wheels(s, root, (-1.1, 1.1), (-0.9, 0.9), 0.32)
    return box_collider((3.4, 1.6, 1.8), center=(0, 0.8, 0)), (x, 0, z - 0.9 - 1.0), (x - 0.4, 0.3, z)


def bus(s, root, x, z):
    s.add("BusBody", root, transform=pose((0, 0.85, 0), scale=(5.6, 1.0, 2.2)), components=mesh("Cube", "#F2B705"))
    s.add("BusWindows", root, transform=pose((0, 1.75, 0), scale=(5.4, 0.8, 2.1)),
          components=mesh("Cube", GLASS, "Transparent"))
    s.add("BusRoof", root, transform=pose((0, 2.2, 0), scale=(5.6, 0.12, 2.2)),
          components=mesh("Cube", ROOF_GLASS, "Transparent"))
    wheels(s, root, (-1.8, 1.8), (-1.1, 1.1), 0.38)
    return box_collider((5.6, 2.3, 2.2), center=(0, 1.15, 0)), (x, 0, z - 1.1 - 1.0), (x - 1.2, 0.75, z)


def tractor(s, root, x, z):
    s.add("Bonnet", root, transform=pose((0.6, 0.85, 0), scale=(1.6, 0.7, 1.0)), components=mesh("Cube", LEAF))
    s.add("Seat", root, transform=pose((-0.6, 0.95, 0), scale=(0.6, 0.12, 0.6)), components=mesh("Cube", INK))
    s.add("Exhaust", root, transform=pose((1.0, 1.6, 0.3), scale=(0.1, 0.5, 0.1)), components=mesh("Cylinder", SLATE))
    s.add("RearWheel", root, transform=pose((-0.6, 0.65, 0.75), rotation=(90, 0, 0), scale=(1.3, 0.15, 1.3)),
          components=mesh("Cylinder", INK))
    s.add("RearWheel", root, transform=pose((-0.6, 0.65, -0.75), rotation=(90, 0, 0), scale=(1.3, 0.15, 1.3)),
          components=mesh("Cylinder", INK))
    wheels(s, root, (1.1,), (-0.6, 0.6), 0.35)
    return box_collider((2.8, 1.4, 1.8), center=(0, 0.7, 0)), (x, 0, z - 0.9 - 1.0), (x - 0.6, 0.55, z)


def tree(s, root, x, z):
    s.add("Trunk", root, transform=pose((0, 2.0, 0), scale=(0.6, 2.0, 0.6)), components=mesh("Cylinder", "#7A5230"))
    s.add("Crown", root, transform=pose((0, 4.6, 0), scale=(3.6, 3.2, 3.6)), components=mesh("Sphere", "#2F6B2F"))
    # The whole tree is the tap target; nobody walks into the trunk, so the tap collider is a trigger.
    return box_collider((3.6, 6.2, 3.6), center=(0, 3.1, 0), trigger=True), (x + 0.9, 0, z - 0.9), (x + 0.9, 0, z - 0.9)


def field(s, root, x, z):
    s.add("Patch", root, transform=pose((0, 0.02, 0), scale=(4.0, 0.04, 3.0)), components=mesh("Cube", "#8DBE5A"))
    for k, (a, b) in enumerate(((-1.4, -0.9), (1.3, 1.0), (-0.8, 1.1), (1.5, -1.0))):
        s.add("Tuft%d" % (k + 1), root, transform=pose((a, 0.12, b), scale=(0.25, 0.2, 0.25)),
              components=mesh("Sphere", "#5E9A3A"))
    return box_collider((4.0, 0.6, 3.0), center=(0, 0.3, 0), trigger=True), (x, 0, z), (x, 0, z)


def shelter(s, root, x, z):
    for k, (a, b) in enumerate(((-1.7, -1.2), (1.7, -1.2), (-1.7, 1.2), (1.7, 1.2))):
        s.add("Post%d" % (k + 1), root, transform=pose((a, 1.2, b), scale=(0.12, 2.4, 0.12)), components=mesh("Cube", SLATE))
    s.add("ShelterRoof", root, transform=pose((0, 2.5, 0), scale=(4.0, 0.15, 3.0)), components=mesh("Cube", "#A23E48"))
    s.add("Bench", root, transform=pose((0, 0.4, -0.9), scale=(2.4, 0.1, 0.5)), components=mesh("Cube", "#8C6A4A"))
    return box_collider((4.0, 2.6, 3.0), center=(0, 1.3, 0), trigger=True), (x, 0, z), (x, 0.0, z - 0.9)


# name, label, builder, x, z, safe, pose, label height. Low places stand in the middle row, so the
# camera sees past them to the doors behind.
PLACES = [
    ("House", "House", house, -7.0, 7.5, True, "Sit", 3.8),
    ("School", "School", school, 0.0, 7.5, True, "Sit", 4.4),
    ("TallTree", "Under a tall tree", tree, 7.0, 7.5, False, "Stand", 2.6),
    ("Car", "Car, windows shut", car, -7.0, 1.5, True, "Sit", 2.3),
    ("OpenField", "Open field", field, 0.0, 1.5, False, "Crouch", 1.0),
    ("OpenTractor", "Open tractor", tractor, 7.0, 1.5, False, "Sit", 2.3),
    ("Shop", "Shop", shop, -7.0, -4.5, True, "Stand", 3.5),
    ("ParkShelter", "Park shelter", shelter, 0.0, -4.5, False, "Sit", 3.3),
    ("Bus", "Bus, windows shut", bus, 7.0, -4.5, True, "Sit", 3.2),
]
# Farther labels are written larger, so every one reads about the same size.
LABEL_SIZE = {7.5: 0.8, 1.5: 0.68, -4.5: 0.56}


def storm(s):
    root = s.add("Storm")
    for k, (x, z) in enumerate(((-9, 12), (-2, 13), (5, 12), (11, 13))):
        cloud = s.add("Cloud%d" % (k + 1), root, transform=pose((x, 7.2, z)))
        for j, (a, b, r) in enumerate(((-1.4, 0, 2.2), (0, 0.4, 2.8), (1.5, 0, 2.2))):
            s.add("Puff%d" % (j + 1), cloud, transform=pose((a, b, 0), scale=(r * 1.3, r, r)),
                  components=mesh("Sphere", "#4A5266"))
    # Two bolts, each flashing for a moment every few seconds, out of step with each other.
    for k, (x, z, on) in enumerate(((10.5, 11.0, 0.6), (-11.0, 12.0, 2.2))):
        off = [0, 0, 0]
        flash = {"defaultState": "Flash", "parameters": [], "transitions": [], "states": [
            {"name": "Flash", "duration": 3.2, "loop": True, "curves": [
                {"path": "", "property": "scale", "keys": [
                    {"time": 0, "value": off}, {"time": on, "value": off}, {"time": on + 0.01, "value": [1, 1, 1]},
                    {"time": on + 0.5, "value": [1, 1, 1]}, {"time": on + 0.51, "value": off}]}]}]}
        bolt = s.add("Lightning%d" % (k + 1), root, transform=pose((x, 0, z), scale=off),
                     components=[{"type": "Animator", "fields": {"controller": flash}}])
        for j, (a, y, tilt) in enumerate(((0.3, 5.2, 25), (-0.3, 3.5, -25), (0.3, 1.8, 20), (0, 0.5, 0))):
            s.add("Bolt%d" % (j + 1), bolt, transform=pose((a, y, 0), rotation=(0, 0, tilt),
                                                           scale=(0.2, 2.0 if j < 3 else 1.0, 0.2)),
                  components=mesh("Cube", "#FFF6A8", "Unlit"))


def game_scene():
    s = Scene(FIRST, SCENES)
    camera(s, CAMERA, (PITCH, 0, 0), fov=FOV, fit=perspective_fit(8, CAMERA, 25.0, FOV), sun=(50, -30, 0),
           light=0.8, background=SKY)
    s.add("ResultPoster", components=[{"type": "Class8.Analytics", "fields": {"gameId": GAME_ID,
                                                                              "chapterName": CHAPTER}}])
    # Solid, so a tap on it stops there, yet too low to stand in anyone's way.
    s.add("Ground", transform=pose((0, -0.1, -3.0), scale=(28, 0.2, 30)),
          components=mesh("Cube", GRASS, collider=box_collider()))
    s.add("Path", transform=pose((0, 0.01, PEOPLE_Z), scale=(11, 0.02, 2.0)), components=mesh("Cube", "#B8A27E"))
    storm(s)

    places = s.add("Places")
    hitpoints = []
    for name, value, build, x, z, safe, clip, label_y in PLACES:
        root = s.add(name, places, transform=pose((x, 0, z)))
        tap, arrive, seat = build(s, root, x, z)
        s.objects[root - 1]["components"] = [tap]
        a = marker(s, root, name + "Arrive", (arrive[0] - x, arrive[1], arrive[2] - z))
        b = marker(s, root, name + "Seat", (seat[0] - x, seat[1], seat[2] - z))
        label_z = -1.9 if name == "TallTree" else 0.0
        caption(s, root, value, (0, label_y, label_z), LABEL_SIZE[z])
        s.components(root).append({"type": "Class8.hitpoint", "fields": {
            "animclip": clip, "arrivingpos": ref(a), "sitpos": ref(b), "_hidepos": "safe" if safe else "unsafepos"}})
        hitpoints.append(root)

    people = s.add("People")
    persons = [person(s, people, i) for i in range(6)]

    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    home = s.add("HomeNavigation", components=[{"type": "Main_LoadScene"}])
    bar = header_bar(s, c, "Safe places in a lightning storm", height=70, size=26, title_rect=stretch(170, 0, 20, 0))
    button(s, "HomeButton", bar, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [150, 52]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", "Main_LoadScene")], colour=ROYAL, size=24)
    game = s.add("Game")
    s.add("Hint", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [-110, 14],
                      "size": [-260, 64]},
          [text("Tap a place to send the next person there", 22, WHITE)])
    button(s, "SubmitButton", c, {"anchor": [1, 0], "pivot": [1, 0], "position": [-16, 16], "size": [190, 64]},
           "Submit", [call(game, "Submit", component="Class8.Playerclick")], colour=GREEN, size=28)

    tutorial = s.add("TutorialPanel", c, stretch(top=70), [image("#000000B0")])
    card = s.add("TutorialCard", tutorial, {"anchor": [0.5, 0.5], "size": [620, 330]}, [image(WHITE, raycast=False)])
    s.add("TutorialTitle", card, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -14],
                                  "size": [-40, 44]}, [text("Lightning safety", 30, INK)])
    s.add("TutorialText", card, stretch(30, 100, 30, 66), [text(TUTORIAL, 22, INK)])
    button(s, "StartButton", card, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20], "size": [200, 60]},
           "Start", [call(game, "hideTutorial", component="Class8.Playerclick")], colour=GREEN, size=26)

    # Only the card takes taps: after a verdict the places stay choosable, as the game allows.
    result = s.add("ResultPanel", c, stretch(top=70), [image("#00000060", raycast=False)], active=False)
    box = s.add("ResultCard", result, {"anchor": [0.5, 0.5], "size": [520, 240]}, [image(WHITE, raycast=False)])
    verdict = s.add("ResultText", box, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                        "position": [0, -30], "size": [-40, 80]}, [text("", 40, INK)])
    button(s, "TryAgainButton", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 30], "size": [220, 64]},
           "Try again", [call(game, "restart", component="Class8.Playerclick")], colour=ROYAL, size=26)

    s.objects[game - 1]["components"] = [{"type": "Class8.Playerclick", "fields": {
        "_playermove": [ref(p, "Class8.playermove") for p in persons], "resultPanel": ref(result),
        "resultText": ref(verdict, "Text"), "tutorialPanel": ref(tutorial)}}]
    s.write(FIRST + ".json")


def manifest():
    write_json(os.path.join(HERE, "manifest.json"), {
        "name": "some_natural_phenomena",
        "scenes": [{"name": FIRST, "path": "scenes/%s.json" % FIRST}]})


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    game_scene()
    manifest()
