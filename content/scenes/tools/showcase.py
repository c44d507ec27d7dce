#!/usr/bin/env python3
"""Writes the platform showcase "Showcase" and its checker texture.

Run from anywhere: python3 content/scenes/tools/showcase.py
Open it with: orrery --scene Showcase
One page of what activities draw and touch, each item at a place of its own so a screenshot can be
checked by pixels: the 3D items sit on a grid of rows 2 units apart (camera 14 units back), which
stays inside the view at 1280x720 and at 720x1280; the UI keeps to the top and bottom bands.
"""

import math
import os
import struct
import zlib

from scene_kit import Scene, camera, canvas, fill, image, text

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.normpath(os.path.join(HERE, ".."))
TEXTURE = "scenes/showcase/checker.png"

BACKGROUND = "#202838"
CHECKER = ((230, 70, 60), (245, 245, 245))

# Where each 3D item stands (world units); the screenshot check reads the same numbers.
AT = {
    "TexturedCube": (-2.5, 3), "GlassPane": (0, 3), "Prism": (2.5, 3),
    "Polygon": (-2.5, 1), "LampPlate": (0, 1), "LoopLine": (2.5, 1),
    "HighlightCube": (-1.5, -1), "PlainCube": (1.5, -1),
    "WarmSparks": (-2.8, -3.6), "CoolSparks": (-0.6, -3.6), "Formula3D": (2.4, -3),
}


def checker_png(size=64, cell=8):
    rows = []
    for y in range(size):
        row = bytearray(b"\x00")
        for x in range(size):
            row += bytes(CHECKER[((x // cell) + (y // cell)) % 2])
        rows.append(bytes(row))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


def sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def unit(v):
    n = math.sqrt(dot(v, v))
    return [round(c / n, 5) for c in v]


def flat_mesh(name, faces):
    """Faces as lists of corners, each with its outward normal: flat shaded, fanned from corner 0,
    wound clockwise seen from the front."""
    vertices, normals, triangles = [], [], []
    for corners, outward in faces:
        base = len(vertices)
        vertices += [[round(c, 5) for c in p] for p in corners]
        normals += [unit(outward)] * len(corners)
        for i in range(1, len(corners) - 1):
            a, b, c = corners[0], corners[i], corners[i + 1]
            tri = [base, base + i, base + i + 1]
            if dot(cross(sub(b, a), sub(c, a)), outward) < 0:
                tri = [base, base + i + 1, base + i]
            triangles += tri
    return {"name": name, "vertices": vertices, "normals": normals, "triangles": triangles}


def prism_mesh(radius=0.7, height=1.4):
    """An upright triangular prism."""
    ring = [(radius * math.sin(a), radius * math.cos(a)) for a in (0, 2 * math.pi / 3, 4 * math.pi / 3)]
    top = [[x, height / 2, z] for x, z in ring]
    bottom = [[x, -height / 2, z] for x, z in ring]
    faces = [(top, [0, 1, 0]), (bottom, [0, -1, 0])]
    for i in range(3):
        j = (i + 1) % 3
        mid = [(ring[i][0] + ring[j][0]) / 2, 0, (ring[i][1] + ring[j][1]) / 2]
        faces.append(([bottom[i], bottom[j], top[j], top[i]], mid))
    return flat_mesh("Prism", faces)


def polygon_mesh(sides=6, radius=0.7):
    """A flat regular polygon facing the camera (-z)."""
    rim = [[radius * math.cos(2 * math.pi * i / sides), radius * math.sin(2 * math.pi * i / sides), 0]
           for i in range(sides)]
    return flat_mesh("Polygon", [(rim, [0, 0, -1])])


def material(colour, shader="Standard", **more):
    m = {"shader": shader, "color": colour}
    m.update(more)
    return m


def mesh_item(s, name, mesh, mat, scale=None, rotation=None, z=0.0):
    x, y = AT[name]
    transform = {"position": [x, y, z]}
    if scale:
        transform["scale"] = scale
    if rotation:
        transform["rotation"] = rotation
    return s.add(name, transform=transform, components=[
        {"type": "MeshFilter", "fields": {"mesh": mesh}},
        {"type": "MeshRenderer", "fields": {"material": mat}}])


def sparks(s, name, colour):
    x, y = AT[name]
    # Scaled twice over: twice the size and speed of the particles' own settings.
    s.add(name, transform={"position": [x, y, 0], "scale": [2, 2, 2]}, components=[
        {"type": "ParticleSystem", "fields": {
            "startColor": colour, "startSize": 0.12, "startSpeed": 0.4, "startLifetime": 2.0,
            "emissionRate": 30, "maxParticles": 200, "spread": 0.2}}])


def controller(name, state, duration, loop, path, prop, keys):
    return {"name": name, "defaultState": state, "states": [{
        "name": state, "duration": duration, "loop": loop,
        "curves": [{"path": path, "property": prop, "keys": [{"time": t, "value": v} for t, v in keys]}]}]}


def showcase():
    s = Scene("Showcase", SCENES)
    camera(s, [0, 0, -14], fov=60, sun=[40, 20, 0], light=0.8, background=BACKGROUND, clear=False)

    mesh_item(s, "TexturedCube", "Cube", material("#FFFFFF", texture=TEXTURE), scale=[1.3, 1.3, 1.3],
              rotation=[0, 30, 0])
    # The pane lets the bar behind it show through.
    bx, by = AT["GlassPane"]
    s.add("PaneBackdrop", transform={"position": [bx, by, 0.6], "scale": [1.8, 0.4, 0.2]}, components=[
        {"type": "MeshFilter", "fields": {"mesh": "Cube"}},
        {"type": "MeshRenderer", "fields": {"material": material("#F0A020", "Unlit")}}])
    mesh_item(s, "GlassPane", "Quad", material("#3080FF80", "Transparent"), scale=[1.2, 1.2, 1])
    mesh_item(s, "Prism", prism_mesh(), material("#40C080"), rotation=[25, 20, 0])
    mesh_item(s, "Polygon", polygon_mesh(), material("#C070E0"))

    # A plate lit by a point light that blinks: the lamp hops far out of range half of each second.
    px, py = AT["LampPlate"]
    mesh_item(s, "LampPlate", "Quad", material("#707070"), scale=[1.6, 1.6, 1])
    near, far = [px, py, -0.7], [px, py + 100, -0.7]
    lamp = s.add("BlinkingLamp", transform={"position": near}, components=[
        {"type": "Light", "fields": {"type": "Point", "color": "#FFF0A0", "intensity": 4, "range": 2.5}},
        {"type": "Animator", "fields": {"controller": controller(
            "Blink", "Blink", 1.0, True, "", "position", [(0, near), (0.5, near), (0.501, far), (1.0, far)])}}])
    s.add("Bulb", lamp, transform={"scale": [0.15, 0.15, 0.15]}, components=[
        {"type": "MeshFilter", "fields": {"mesh": "Sphere"}},
        {"type": "MeshRenderer", "fields": {"material": material("#FFF0A0", "Unlit")}}])

    lx, ly = AT["LoopLine"]
    hexagon = [[round(lx + 0.8 * math.cos(math.pi / 6 + i * math.pi / 3), 4),
                round(ly + 0.8 * math.sin(math.pi / 6 + i * math.pi / 3), 4), 0] for i in range(6)]
    s.add("LoopLine", components=[{"type": "LineRenderer", "fields": {
        "positions": hexagon, "useWorldSpace": True, "loop": True, "startWidth": 0.1, "endWidth": 0.1,
        "startColor": "#50E070", "endColor": "#50E070"}}])

    mesh_item(s, "HighlightCube", "Cube", material("#3060C0", "Highlight"), scale=[1.2, 1.2, 1.2])
    mesh_item(s, "PlainCube", "Cube", material("#3060C0"), scale=[1.2, 1.2, 1.2])

    sparks(s, "WarmSparks", "#FF8020")
    sparks(s, "CoolSparks", "#20C8FF")
    # Blows along +x (its forward turned a quarter right) over both sprays.
    s.add("Wind", transform={"position": [-1.5, -3, 0], "rotation": [0, 90, 0]},
          components=[{"type": "WindZone", "fields": {"windMain": 0.6, "radius": 5}}])

    fx, fy = AT["Formula3D"]
    s.add("Formula3D", transform={"position": [fx, fy, 0]}, components=[{"type": "TextMesh", "fields": {
        "text": "H<sub>2</sub>O x<sup>2</sup>", "characterSize": 0.6, "anchor": "MiddleCenter",
        "alignment": "Center", "richText": True, "color": "#FFFFFF"}}])

    c = s.add("ShowcaseCanvas", rect={}, components=[canvas(0)])
    formula = text("UI: CO<sub>2</sub> and a<sup>2</sup> + b<sup>2</sup>", 32, "#FFFFFF")
    formula["fields"]["richText"] = True
    s.add("FormulaUI", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -16],
                           "size": [-40, 56]}, [formula])
    # Slides in from beyond the right edge during the first second.
    panel = s.add("SlidingPanel", c, {"anchor": [1, 1], "pivot": [1, 1], "position": [300, -100],
                                      "size": [260, 90]},
                  [image("#E0E6F4", raycast=False),
                   {"type": "Animator", "fields": {"controller": controller(
                       "Slide", "SlideIn", 1.0, False, "", "anchoredPosition", [(0, [300, -100]), (1.0, [-20, -100])])}}])
    s.add("PanelLabel", panel, fill(),
          [text("Panel", 30, "#1F2A44")])
    stick = s.add("JoystickArea", c, {"anchor": [0, 0], "position": [160, 160], "size": [200, 200]},
                  [image("#FFFFFF40")])
    knob = s.add("JoystickKnob", stick, {"anchor": [0.5, 0.5], "size": [80, 80]}, [image("#FFFFFFD0", raycast=False)])
    s.components(stick).append({"type": "Joystick", "fields": {"knob": {"ref": knob}, "radius": 50}})

    s.write("showcase.json")


def main():
    with open(os.path.join(SCENES, "showcase", "checker.png"), "wb") as out:
        out.write(checker_png())
    showcase()


if __name__ == "__main__":
    main()
