#!/usr/bin/env python3
"""Writes the conducting liquids scene: a circuit with a bulb and a compass on the table, thirteen
liquid buttons, three drop zones and the learn panel.

Run from anywhere: python3 content/chapters/class8/chemical_effects_of_electric_current/make_liquids.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "content", "scenes", "tools"))
from scene_kit import (INK, LEAF as GREEN, MUTED as GREY, ORANGE as ACCENT, Scene, button, call, camera,  # noqa: E402
                       camera_fit, canvas, header_bar, image, label_object, mesh, ref, stretch, text)

SCENES = os.path.join(HERE, "scenes")

# Button order of the liquid table.
LIQUIDS = ["Benzene", "Honey", "Hydrochloric Acid", "Mercury", "Milk", "Distilled Water", "Sea Water",
           "Tap Water", "Vegetable Oil", "Vinegar", "Starch Solution", "Fevicol", "Petrol"]
# 0 clear liquids, 1 oils and honey, 2 milk and glue, 3 mercury, 4 the bulb's glow, 5 unused, 6 petrol, 7 starch
COLOURS = ["#8FC9F0B0", "#E3B23CC8", "#F4F2EA", "#B5BCC4", "#FFE066", "#888888", "#F0D98CB0", "#E8E4D2"]


def needle_controller():
    def state(name, angle):
        return {"name": name, "duration": 0.4, "loop": False, "curves": [
            {"path": "", "property": "rotation", "keys": [{"time": 0.4, "value": [0, angle, 0]}]}]}
    return {"defaultState": "Rest",
            "parameters": [{"name": "highDev", "type": "Bool"}, {"name": "lowDev", "type": "Bool"}],
            "states": [state("Rest", 0), state("High", 70), state("Low", 20)],
            "transitions": [
                {"from": "Rest", "to": "High", "conditions": [{"parameter": "highDev", "mode": "If"}]},
                {"from": "Low", "to": "High", "conditions": [{"parameter": "highDev", "mode": "If"}]},
                {"from": "Rest", "to": "Low", "conditions": [{"parameter": "lowDev", "mode": "If"},
                                                             {"parameter": "highDev", "mode": "IfNot"}]},
                {"from": "High", "to": "Rest", "conditions": [{"parameter": "highDev", "mode": "IfNot"},
                                                              {"parameter": "lowDev", "mode": "IfNot"}]},
                {"from": "High", "to": "Low", "conditions": [{"parameter": "highDev", "mode": "IfNot"},
                                                             {"parameter": "lowDev", "mode": "If"}]},
                {"from": "Low", "to": "Rest", "conditions": [{"parameter": "lowDev", "mode": "IfNot"}]}]}


def glow(s, name, parent):
    return s.add(name, parent, transform={"position": [0, 0, 0]}, components=[{"type": "ParticleSystem", "fields": {
        "playOnAwake": False, "loop": True, "startColor": COLOURS[4], "startSize": 0.5, "startSpeed": 0.6,
        "startLifetime": 0.8, "emissionRate": 40, "spread": 1.0}}])


def scene():
    s = Scene("ChemicalEffectsOfElectricCurrent", SCENES)
    camera(s, [0, 9.5, -9.0], [52, 0, 0], fov=50, fit=camera_fit(8, 9), clear=False)
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    s.add("Analytics", components=[{"type": "Class8.Analytics", "fields": {
        "gameId": "80103", "chapterName": "Chemical Effects of Electric Current"}}])

    # table and circuit
    s.add("Table", transform={"position": [0, -0.25, 0.3], "scale": [10, 0.5, 6]}, components=mesh("Cube", "#D8C3A5"))
    s.add("Battery", transform={"position": [-3.2, 0.5, 2.4], "scale": [1.4, 1.0, 0.7]}, components=mesh("Cube", "#3C4454"))
    # the far names a size larger than the zones' in front: 15 px or more at both screen sizes
    label_object(s, "BatteryLabel", "Battery", (-3.2, 0.1, 1.75), size=0.27)
    bulb = s.add("Bulb", transform={"position": [0, 1.1, 2.6], "scale": [0.8, 0.8, 0.8]},
                 components=mesh("Sphere", "#FFF7D6"))
    s.add("BulbBase", transform={"position": [0, 0.4, 2.6], "scale": [0.4, 0.35, 0.4]}, components=mesh("Cylinder", "#8A8F98"))
    light = glow(s, "BulbGlow", bulb)
    compass = s.add("Compass", transform={"position": [3.2, 0.08, 2.4], "scale": [1.6, 0.08, 1.6]},
                    components=mesh("Cylinder", "#F7F7F2"))
    needle_root = s.add("NeedlePivot", transform={"position": [3.2, 0.2, 2.4]})
    needle = s.add("Needle", needle_root, transform={"position": [0, 0, 0]},
                   components=[{"type": "Animator", "fields": {"controller": needle_controller()}}])
    s.add("NeedleBar", needle, transform={"position": [0, 0, 0.35], "scale": [0.08, 0.05, 0.75]}, components=mesh("Cube", ACCENT))
    label_object(s, "CompassLabel", "Compass", (3.2, 0.1, 1.2), size=0.27)
    for i, (p, sc) in enumerate([((-1.6, 0.1, 2.6), (1.8, 0.05, 0.06)), ((1.6, 0.1, 2.6), (1.8, 0.05, 0.06)),
                                 ((-2.0, 0.1, 1.4), (0.06, 0.05, 1.6)), ((2.0, 0.1, 1.4), (0.06, 0.05, 1.6))]):
        s.add("Wire%d" % i, transform={"position": list(p), "scale": list(sc)}, components=mesh("Cube", "#C8743A"))
    s.add("SpawnPad", transform={"position": [0, 0.02, 0.3], "scale": [1.6, 0.02, 1.2]}, components=mesh("Cube", "#C9D3EA"))

    zones = []
    for i, (name, label, colour) in enumerate([("GoodZone", "Good conductor", GREEN),
                                               ("PoorZone", "Poor conductor", "#F2A93B"),
                                               ("InsulatorZone", "Insulator", "#B23A48")]):
        x = -3.2 + i * 3.2
        s.add(name + "Pad", transform={"position": [x, 0.02, -1.6], "scale": [2.2, 0.02, 1.6]}, components=mesh("Cube", colour))
        label_object(s, name + "Label", label, (x, 0.1, -2.7), size=0.22)
        zones.append(s.add(name, transform={"position": [x, 1, -1.6]}))

    beaker = s.add("LiquidContainer", active=False, transform={"position": [0, 1, 0.3]},
                   components=[{"type": "BoxCollider", "fields": {"size": [1.0, 1.4, 1.0]}}])
    s.add("Liquid", beaker, transform={"position": [0, -0.2, 0], "scale": [0.8, 0.45, 0.8]},
          components=mesh("Cylinder", COLOURS[0]))
    s.add("Glass", beaker, transform={"position": [0, 0, 0], "scale": [0.9, 0.7, 0.9]},
          components=[{"type": "MeshFilter", "fields": {"mesh": "Cylinder"}},
                      {"type": "MeshRenderer", "fields": {"material": {"shader": "Transparent", "color": "#FFFFFF40"}}}])

    # UI
    c = s.add("GameCanvas", rect={}, components=[canvas(0)])
    h = header_bar(s, c, "Which liquids conduct electricity?", height=72, size=28, title_rect=stretch(170, 0, 170, 0))
    button(s, "BackButton", h, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [140, 52]}, "Back", [call(nav, "LoadClass", "MainHomeMenu", "Main_LoadScene")], inset=4)
    learn_open = s.add("LearnButton", h, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [140, 52]})

    game = s.add("GamePanel", c, stretch(), [])
    score = s.add("ScoreText", game, {"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -84], "size": [220, 40]},
                  [text("", 26, INK, "MiddleRight")])
    lives = s.add("LivesText", game, {"anchor": [1, 1], "pivot": [1, 1], "position": [-16, -124], "size": [220, 40]},
                  [text("", 26, ACCENT, "MiddleRight")])
    # the liquid buttons in a strip along the bottom, two rows of seven, at any screen shape
    grid = s.add("LiquidButtons", game, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0],
                                          "size": [0, 196]}, [image("#FFFFFFD0", raycast=False)])
    s.add("Pick", grid, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -2],
                         "size": [0, 30]}, [text("Pick a liquid, then drag its beaker to a zone", 19, GREY)])
    mgr = s.add("LiquidsGame", transform={"position": [0, 0, 0]})
    for n, name in enumerate(LIQUIDS):
        col, row = n % 7, n // 7
        bid = s.next_id
        rect = {"anchorMin": [col / 7, 0], "anchorMax": [(col + 1) / 7, 0], "pivot": [0.5, 0],
                "position": [0, 88 - row * 80], "size": [-8, 72]}
        button(s, "LiquidButton%d" % n, grid, rect, name, [call(mgr, "f_SetInteractive", ref(bid, "Button"), "Class8.c_814_Manager"),
                call(mgr, "f_SpawnObj", n, "Class8.c_814_Manager")], size=17, inset=4)

    over = s.add("GameOverPanel", c, stretch(), [image("#000000A0")], active=False)
    s.add("GameOverText", over, {"anchor": [0.5, 0.5], "position": [0, 90], "size": [700, 90]},
          [text("Game Over", 44, "#FFFFFF")])
    over_score = s.add("GameOverScore", over, {"anchor": [0.5, 0.5], "position": [0, 20], "size": [700, 50]},
                       [text("", 30, "#FFE066")])
    button(s, "RetryButton", over, {"anchor": [0.5, 0.5], "position": [0, -60], "size": [240, 64]}, "Play again", [call(mgr, "f_ResetGame", component="Class8.c_814_Manager")], size=26, inset=4)

    s.objects[mgr - 1]["components"] = [{"type": "Class8.c_814_Manager", "fields": {
        "spawnPos": [0, 1, 0.3], "liquidContainer": ref(beaker), "colorList": COLOURS,
        "normalShader": "Standard", "transShader": "Transparent", "circuitAnimator": ref(needle, "Animator"),
        "lightParticle": ref(light, "ParticleSystem"), "goodCondTran": ref(zones[0]), "poorCondTran": ref(zones[1]),
        "insulTran": ref(zones[2]), "scoreText": ref(score, "Text"), "livesText": ref(lives, "Text"),
        "gamePanel": ref(game), "gameOverPanel": ref(over), "overScoreText": ref(over_score, "Text")}}]

    # learn panel: the three cases on the same circuit, with a glow of its own
    learn_glow = glow(s, "LearnGlow", bulb)
    learn = s.add("LiquidsLearn")
    panel = s.add("LearnPanel", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 0],
                                    "size": [0, 250]}, [image("#FFFFFFF0")], active=False)
    info = s.add("InfoText", panel, stretch(24, 80, 24, 12), [text("Pick a case to see what the circuit shows.", 21, INK)])
    for i, label in enumerate(["Good conductor", "Poor conductor", "Insulator"]):
        button(s, "LearnCase%d" % (i + 1), panel, {"anchor": [0, 0], "pivot": [0, 0], "position": [24 + i * 230, 14],
                                                    "size": [215, 56]}, label, [call(learn, "f_ButtonClick", i + 1, "Class8.c_814_Learn")], colour=GREEN, size=20, inset=4)
    button(s, "LearnClose", panel, {"anchor": [1, 0], "pivot": [1, 0], "position": [-24, 14], "size": [150, 56]}, "Close", [call(learn, "f_ButtonClick", 3, "Class8.c_814_Learn"), call(panel, "SetActive", False)], colour=ACCENT, inset=4)
    s.objects[learn - 1]["components"] = [{"type": "Class8.c_814_Learn", "fields": {
        "infoText": ref(info, "Text"), "needleAnimator": ref(needle, "Animator"),
        "lightBulb": ref(learn_glow, "ParticleSystem")}}]
    s.objects[learn_open - 1]["components"] = [image(GREEN), {"type": "Button", "fields": {"onClick": [
        call(panel, "SetActive", True)]}}]
    s.add("Text", learn_open, stretch(), [text("Learn", 22, "#FFFFFF")])
    s.write("ChemicalEffectsOfElectricCurrent.json")


if __name__ == "__main__":
    os.makedirs(SCENES, exist_ok=True)
    scene()
