"""The figures the biology labelling boards label, one builder per figure, drawn flat from primitives
as a school diagram would: a shape per part in the part's colour, in proportion, and each part's
target point on its own shape.

A builder returns (shapes, points) in the figure's own plane, u to the viewer's right and v up:
shapes are (part or None, mesh, (u, v), (width, height), turn in degrees, colour), listed back to
front; points map each part to where its label goes. A part of one side of the body is placed with
body_side(): every figure is a front view, so the body's left is on the viewer's right.
"""

import math


def body_side(side, u):
    """Where a part of the body's `side` ("left" or "right") stands: on the viewer's right for the
    body's left."""
    return abs(u) if side == "left" else -abs(u)


def blob(part, centre, size, colour, turn=0.0):
    """An oval: a flat disc, evenly lit from above."""
    return (part, "Cylinder", centre, size, turn, colour)


def box(part, centre, size, colour, turn=0.0):
    return (part, "Cube", centre, size, turn, colour)


def tube(part, a, b, width, colour):
    """A straight tube from a to b."""
    du, dv = b[0] - a[0], b[1] - a[1]
    length = math.hypot(du, dv)
    turn = math.degrees(math.atan2(du, dv))
    return (part, "Cube", ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), (width, length), turn, colour)


# ---- the body ----

def digestive_tract(colours):
    """Mouth, food pipe, liver (on the body's right), stomach (on its left), pancreas, small and
    large intestine."""
    c = colours
    liver_u, stomach_u = body_side("right", 1.1), body_side("left", 1.05)
    shapes = [
        blob("Mouth", (0, 3.0), (1.0, 0.45), c["Mouth"]),
        tube("Oesophagus", (0, 2.8), (0.25, 1.75), 0.28, c["Oesophagus"]),
        blob("Liver", (liver_u, 1.45), (2.3, 1.15), c["Liver"], turn=-8),
        blob("Stomach", (stomach_u, 1.4), (1.5, 1.05), c["Stomach"], turn=25),
        blob("Pancreas", (0.55, 0.7), (1.7, 0.32), c["Pancreas"]),
        # The large intestine frames the small: up the body's right, across, down its left.
        tube("Large Intestine", (body_side("right", 1.55), -1.15), (body_side("right", 1.55), 0.25), 0.45,
             c["Large Intestine"]),
        tube("Large Intestine", (-1.75, 0.25), (1.75, 0.25), 0.45, c["Large Intestine"]),
        tube("Large Intestine", (body_side("left", 1.55), 0.25), (body_side("left", 1.55), -1.15), 0.45,
             c["Large Intestine"]),
        blob("Small Intestine", (0, -0.45), (2.4, 1.15), c["Small Intestine"]),
    ]
    points = {"Mouth": (0, 3.0), "Oesophagus": (0.2, 2.15), "Liver": (liver_u - 0.5, 1.5),
              "Stomach": (stomach_u + 0.25, 1.5), "Pancreas": (0.5, 0.7),
              "Small Intestine": (0.1, -0.45), "Large Intestine": (body_side("right", 1.55), -0.85)}
    return shapes, points


def respiratory_system(colours):
    """Nasal cavity, windpipe with its two bronchi, the lungs and the diaphragm under them."""
    c = colours
    left, right = body_side("left", 1.35), body_side("right", 1.35)
    shapes = [
        blob("Diaphragm", (0, -0.85), (4.4, 0.55), c["Diaphragm"]),
        blob("Left Lung", (left, 0.55), (1.75, 2.5), c["Left Lung"], turn=5 if left > 0 else -5),
        blob("Right Lung", (right, 0.55), (1.75, 2.5), c["Right Lung"], turn=5 if right > 0 else -5),
        blob("Nasal Cavity", (0, 3.0), (1.1, 0.5), c["Nasal Cavity"]),
        tube("Trachea", (0, 2.75), (0, 1.35), 0.32, c["Trachea"]),
        tube("Trachea", (0, 1.4), (0.75, 0.9), 0.2, c["Trachea"]),
        tube("Trachea", (0, 1.4), (-0.75, 0.9), 0.2, c["Trachea"]),
    ]
    # The diaphragm's point keeps off the board's bottom middle, under the won board's panel button.
    points = {"Nasal Cavity": (0, 3.0), "Trachea": (0, 2.1), "Left Lung": (left, 0.5),
              "Right Lung": (right, 0.5), "Diaphragm": (1.5, -0.85)}
    return shapes, points


def skeleton(colours):
    """Skull, ribcage over the spine, pelvis, the arms a little away from the body and the legs."""
    c = colours
    bone = "#F1E6D0"
    shapes = [
        tube("Spine", (0, 2.65), (0, 0.45), 0.24, c["Spine"]),
        blob(None, (0, 0.55), (1.3, 0.42), bone),  # pelvis
        blob("Ribcage", (0, 2.05), (1.45, 1.05), c["Ribcage"]),
        blob("Skull", (0, 2.95), (0.72, 0.8), c["Skull"]),
    ]
    for side in ("left", "right"):
        name = "Left" if side == "left" else "Right"
        shapes.append(tube(name + " Arm", (body_side(side, 0.8), 2.45), (body_side(side, 1.9), 0.65), 0.26,
                           c[name + " Arm"]))
        shapes.append(tube(name + " Leg", (body_side(side, 0.35), 0.45), (body_side(side, 1.0), -1.25), 0.3,
                           c[name + " Leg"]))
    points = {"Skull": (0, 3.0), "Ribcage": (0, 2.05), "Spine": (0, 1.05),
              "Left Arm": (body_side("left", 1.75), 0.9), "Right Arm": (body_side("right", 1.75), 0.9),
              "Left Leg": (body_side("left", 0.8), -0.75), "Right Leg": (body_side("right", 0.8), -0.75)}
    return shapes, points


def reproductive_organs(colours):
    """The female organs on the viewer's left half, the male on the right."""
    c = colours
    shapes = [
        tube(None, (-1.9, 0.3), (-1.9, -0.7), 0.4, "#E8B4C4"),  # the passage below the uterus
        blob("Uterus", (-1.9, 0.85), (1.15, 1.4), c["Uterus"]),
        tube("Oviduct", (-2.35, 1.45), (-3.1, 2.05), 0.18, c["Oviduct"]),
        tube("Oviduct", (-1.45, 1.45), (-0.7, 2.05), 0.18, c["Oviduct"]),
        blob("Ovary", (-3.3, 1.8), (0.6, 0.42), c["Ovary"]),
        blob("Ovary", (-0.5, 1.8), (0.6, 0.42), c["Ovary"]),
        tube("Sperm Duct", (1.45, -0.3), (1.35, 1.55), 0.14, c["Sperm Duct"]),
        tube("Sperm Duct", (1.35, 1.55), (2.05, 1.05), 0.14, c["Sperm Duct"]),
        tube("Sperm Duct", (2.95, -0.3), (3.05, 1.55), 0.14, c["Sperm Duct"]),
        tube("Sperm Duct", (3.05, 1.55), (2.35, 1.05), 0.14, c["Sperm Duct"]),
        tube("Penis", (2.2, 1.0), (2.2, -0.85), 0.42, c["Penis"]),
        blob("Testis", (1.5, -0.55), (0.62, 0.8), c["Testis"]),
        blob("Testis", (2.9, -0.55), (0.62, 0.8), c["Testis"]),
    ]
    points = {"Ovary": (-3.3, 1.8), "Oviduct": (-1.0, 1.8), "Uterus": (-1.9, 0.75),
              "Testis": (2.9, -0.6), "Sperm Duct": (1.4, 0.8), "Penis": (2.2, 0.2)}
    return shapes, points


# ---- plants ----

def leaf(colours):
    """A leaf blade with its rim, midrib, side veins, tip and stalk."""
    c = colours
    shapes = [
        blob("Leaf Margin", (0, 1.45), (3.2, 3.7), c["Leaf Margin"]),
        blob("Lamina", (0, 1.45), (2.95, 3.45), c["Lamina"]),
        blob("Leaf Tip", (0, 3.05), (0.45, 0.45), c["Leaf Tip"], turn=45),
        tube("Midrib", (0, -0.15), (0, 3.05), 0.12, c["Midrib"]),
        tube("Petiole", (0, -1.7), (0, -0.2), 0.2, c["Petiole"]),
    ]
    for v in (0.45, 1.15, 1.85):
        shapes.append(tube("Vein", (0, v), (-1.05, v + 0.75), 0.07, c["Vein"]))
        shapes.append(tube("Vein", (0, v), (1.05, v + 0.75), 0.07, c["Vein"]))
    # The stalk reaches below the won board's panel button, and its point with it.
    points = {"Leaf Tip": (0, 3.05), "Vein": (-0.55, 2.2), "Lamina": (0.95, 2.0), "Midrib": (0, 1.2),
              "Leaf Margin": (1.3, 0.55), "Petiole": (0, -1.45)}
    return shapes, points


def flower(colours, organs):
    """A flower cut lengthwise: petals and sepals outside, stamens (filament and anther) within, the
    pistil (stigma, style, ovary) in the middle, on its stalk. `organs` names the board's part for
    each organ (stigma, style, ovary, filament, anther, petal, sepal, stalk); an organ with no part
    is drawn unlabelled."""
    def part(organ):
        return organs.get(organ)

    def colour(organ, fallback):
        return colours.get(part(organ), fallback)

    shapes = [tube(part("stalk"), (0, -1.25), (0, -0.05), 0.3, colour("stalk", "#5E8C3A"))]
    for side in (-1, 1):
        shapes.append(blob(part("petal"), (side * 2.55, 1.55), (1.25, 2.3), colour("petal", "#F06292"),
                           turn=side * 18))
        shapes.append(blob(part("sepal"), (side * 1.35, -0.2), (1.5, 0.5), colour("sepal", "#4CAF50"),
                           turn=side * -20))
    shapes.append(blob(None, (0, 0.05), (2.2, 0.45), "#8BBF5A"))  # the receptacle
    for side in (-1, 1):
        shapes.append(tube(part("filament"), (side * 0.9, 0.25), (side * 1.6, 1.95), 0.1,
                           colour("filament", "#D4A017")))
        shapes.append(blob(part("anther"), (side * 1.6, 2.1), (0.5, 0.36), colour("anther", "#F2A93B")))
    shapes += [
        blob(part("ovary"), (0, 0.45), (0.95, 0.85), colour("ovary", "#8B5E34")),
        tube(part("style"), (0, 0.8), (0, 2.4), 0.18, colour("style", "#F2A93B")),
        blob(part("stigma"), (0, 2.55), (0.65, 0.36), colour("stigma", "#E4572E")),
    ]
    where = {"stigma": (0, 2.55), "style": (0, 1.55), "ovary": (0, 0.4), "anther": (-1.6, 2.1),
             "filament": (-1.3, 1.25), "petal": (2.65, 1.7), "sepal": (1.45, -0.25), "stalk": (0, -0.85)}
    points = {p: where[o] for o, p in organs.items() if p}
    return shapes, points


# ---- cells ----

def plant_cell(colours, names=None):
    """A box-shaped plant cell: wall, membrane just inside it, cytoplasm, a large vacuole, the
    nucleus and chloroplasts. `names` renames the organelles to a board's parts."""
    n = {"wall": "Cell Wall", "membrane": "Cell Membrane", "cytoplasm": "Cytoplasm", "vacuole": "Vacuole",
         "nucleus": "Nucleus", "chloroplast": "Chloroplast"}
    n.update(names or {})
    c = colours
    shapes = [
        box(n["wall"], (0, 1.0), (6.4, 4.2), c[n["wall"]]),
        box(n["membrane"], (0, 1.0), (6.05, 3.85), c[n["membrane"]]),
        box(n["cytoplasm"], (0, 1.0), (5.8, 3.6), c[n["cytoplasm"]]),
        blob(n["vacuole"], (0.95, 1.15), (3.0, 2.2), c[n["vacuole"]]),
        blob(n["nucleus"], (-1.9, 1.75), (0.95, 0.95), c[n["nucleus"]]),
    ]
    for u, v, turn in [(-1.6, 0.2, 20), (-2.5, 0.75, -30), (2.4, -0.25, 10), (-0.6, 2.45, 0), (2.3, 2.5, -25)]:
        shapes.append(blob(n["chloroplast"], (u, v), (0.62, 0.32), c[n["chloroplast"]], turn=turn))
    points = {n["wall"]: (-2.4, 3.0), n["membrane"]: (2.4, 2.86), n["nucleus"]: (-1.9, 1.75),
              n["vacuole"]: (1.0, 1.2), n["chloroplast"]: (-1.6, 0.2), n["cytoplasm"]: (0.4, -0.45)}
    return shapes, points


def animal_cell(colours):
    """A round animal cell: membrane, cytoplasm, nucleus, mitochondria and the Golgi body."""
    c = colours
    shapes = [
        blob("Cell Membrane", (0, 1.0), (6.0, 4.1), c["Cell Membrane"]),
        blob("Cytoplasm", (0, 1.0), (5.7, 3.8), c["Cytoplasm"]),
        blob("Nucleus", (0.1, 1.2), (1.2, 1.1), c["Nucleus"]),
    ]
    for u, v, turn in [(-1.4, -0.05, 25), (-2.0, 1.5, -15), (1.6, 2.25, 35)]:
        shapes.append(blob("Mitochondria", (u, v), (0.8, 0.36), c["Mitochondria"], turn=turn))
    for i in range(3):
        shapes.append(blob("Golgi Body", (1.55, -0.05 + 0.2 * i), (1.0 - 0.15 * i, 0.14), c["Golgi Body"]))
    points = {"Cell Membrane": (-2.75, 1.7), "Nucleus": (0.1, 1.2), "Mitochondria": (-1.4, -0.05),
              "Cytoplasm": (1.3, 2.7), "Golgi Body": (1.55, 0.15)}
    return shapes, points
