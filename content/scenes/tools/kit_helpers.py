#!/usr/bin/env python3
"""Writes "KitHelpers", the window page of the activity helpers.

Run from anywhere: python3 content/scenes/tools/kit_helpers.py
Open it with: orrery --scene KitHelpers
Top: six pieces, one per drag constraint, each dropped by a different resolver onto the pad below
it (or sent home). Middle: the round (green wins, red costs a life and locks input for a second;
the verdict locks input and the scene restarts). UI bands: a countdown that runs only while the
image target is in view (T finds and loses it), the round's lives and state, a flash panel.
Everything stays inside x -3..3 and y -4..5 (camera 13 back) so it fits 720x1280 as well as
1280x720.
"""

import functools
import os

import scene_kit
from scene_kit import Scene, camera, canvas, image, ref, stretch, text

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.normpath(os.path.join(HERE, ".."))

BACKGROUND = "#1E2636"
# Two rows of three: (piece x, piece y); each pad stands 1.3 below its piece.
PLACES = [(-2.2, 3.4), (0, 3.4), (2.2, 3.4), (-2.2, 0.3), (0, 0.3), (2.2, 0.3)]
PAD_DROP = 1.3

# (caption, constraint fields, resolver fields)
DRAGS = [
    ("free\nown target", {"constraint": 0}, {"resolver": 0, "radius": 0.8}),
    ("height held\nnearest", {"constraint": 1, "held": [0, 1, 0]}, {"resolver": 1, "radius": 0.8}),
    ("z fixed\nfirst free", {"constraint": 2, "axis": 2, "value": 0}, {"resolver": 2, "radius": 0.8}),
    ("lifted\ncollider", {"constraint": 3, "lift": 0.3}, {"resolver": 3}),
    ("40 px up\narea", {"constraint": 4, "lift": 40}, {"resolver": 4}),
    ("boxed\nsurface", {"constraint": 5}, {"resolver": 5, "radius": 4}),
]


# This generator's label3d: the kit's, with its own defaults.
label3d = functools.partial(scene_kit.label3d, size=0.24, colour="#FFFFFF")


# The page's objects are lit.
solid = functools.partial(scene_kit.mesh, shader="Standard")


def kit_helpers():
    s = Scene("KitHelpers", SCENES)
    camera(s, [0, 0, -13], fov=60, sun=[40, 20, 0], light=0.9, background=BACKGROUND, clear=False)

    for i, (caption, rule, resolver) in enumerate(DRAGS):
        x, y = PLACES[i]
        pad_y = y - PAD_DROP
        collider = {"type": "BoxCollider"}
        if resolver["resolver"] == 3:
            # A tall zone above the pad: the lifted piece is judged by these bounds.
            collider["fields"] = {"size": [1, 8, 1], "center": [0, 3.5, 0]}
        pad = s.add("Pad%d" % i, tag="Respawn", transform={"position": [x, pad_y, 0], "scale": [1.1, 0.15, 1.1]},
                    components=solid("Cube", "#4C6A92") + [collider])
        fields = {"caption": caption}
        fields.update(rule)
        fields.update(resolver)
        fields["targets"] = [ref(pad)]
        if resolver["resolver"] == 4:
            fields["boxCenter"] = [x, pad_y + 0.4, 0]
            fields["boxSize"] = [1.2, 1.2, 1.2]
        if rule["constraint"] == 5:
            # From just above the pad (so the ray below starts outside it) to above the start.
            fields["boxCenter"] = [x, (y + pad_y) / 2 + 0.45, 0]
            fields["boxSize"] = [1.3, PAD_DROP + 0.2, 1]
        label = s.add("DragLabel%d" % i, transform={"position": [x, y + 0.95, 0]},
                      components=[label3d(caption)])
        fields["label"] = ref(label)
        s.add("Piece%d" % i, tag="Player", transform={"position": [x, y, 0], "scale": [0.6, 0.6, 0.6]},
              components=solid("Cube", "#F0B040") + [{"type": "BoxCollider"},
                                                     {"type": "KitShowcase.DragDemo", "fields": fields}])

    s.add("RightAnswer", transform={"position": [-1.4, -3.0, 0], "scale": [1.1, 1.1, 1.1]},
          components=solid("Cube", "#40C060") + [{"type": "BoxCollider"}])
    s.add("WrongAnswer", transform={"position": [1.4, -3.0, 0], "scale": [1.1, 1.1, 1.1]},
          components=solid("Cube", "#D04848") + [{"type": "BoxCollider"}])

    target = s.add("ImageTarget", components=[
        {"type": "ImageTargetBehaviour", "fields": {"targetName": "helpers"}},
        {"type": "DefaultTrackableEventHandler"}])
    del target

    c = s.add("HelpersCanvas", rect={}, components=[canvas(0)])
    top = s.add("TopBand", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, 0],
                               "size": [0, 110]}, [image("#00000060", raycast=False)])
    clock = s.add("CountdownText", top, {"anchorMin": [0, 0.5], "anchorMax": [1, 1], "size": [-20, 0]},
                  [text("Time Left: 01:30", 34, "#FFFFFF")])
    gate = s.add("GateText", top, {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "size": [-20, 0]},
                 [text("Target lost: paused (press T)", 24, "#C8D4EC")])
    bottom = s.add("BottomBand", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                     "position": [0, 0], "size": [0, 110]}, [image("#00000060", raycast=False)])
    lives = s.add("LivesText", bottom, {"anchorMin": [0, 0.5], "anchorMax": [1, 1], "size": [-20, 0]},
                  [text("Lives", 30, "#FFFFFF")])
    state = s.add("RoundText", bottom, {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "size": [-20, 0]},
                  [text("Playing: tap the green cube", 26, "#C8D4EC")])
    # Just above the bottom band, clear of the answer cubes.
    flash = s.add("FlashPanel", c, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                    "position": [0, 116], "size": [340, 56]},
                  [image("#D04848E0", raycast=False)], active=False)
    s.add("FlashText", flash, stretch(), [text("Wrong! Wait a second", 26, "#FFFFFF")])

    s.add("Countdown", components=[{"type": "KitShowcase.GatedCountdownDemo", "fields": {
        "seconds": 90, "prefix": "Time Left: ", "display": 0, "label": ref(clock), "status": ref(gate)}}])
    s.add("Round", components=[{"type": "KitShowcase.RoundDemo", "fields": {
        "livesLabel": ref(lives), "stateLabel": ref(state), "flashPanel": ref(flash), "restartSeconds": 4}}])
    s.write("kit_helpers.json")


if __name__ == "__main__":
    kit_helpers()
