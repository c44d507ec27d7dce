"""Pieces the scene generators share: a numbered object list, the palette, poses, fills, meshes,
labels, buttons, headers and cameras.

Imported by the generators beside it and by each chapter's own (content/chapters/class*/*/); not run
on its own. Keep every piece's output stable: the committed scenes are what the generators write.
"""

import json
import math
import os

# The palette, by hue: a generator imports the ones it uses, under its own role names where they differ.
INK = "#1F2A44"
PAPER = "#F4F6FB"
WHITE = "#FFFFFF"
MUTED = "#5B6478"
BLUE = "#3B82F6"
ROYAL = "#2F6FDE"
NAVY = "#1F3C88"
SLATE = "#A7B0C4"
ORANGE = "#E4572E"
CRIMSON = "#D7263D"
CORAL = "#E5484D"
BRICK = "#C0392B"
GREEN = "#17A673"
LEAF = "#2E9E5B"
AMBER = "#F2A93B"
GOLD = "#E0A100"
VIOLET = "#7C5CD6"
TEAL = "#1B9AAA"


class Objects:
    """Objects of one scene or template file, numbered from 1 in the order they are added.

    keep_empty_components writes "components": [] on objects that have none (the login scene adds
    components to objects after making them)."""

    def __init__(self, keep_empty_components=False):
        self.objects = []
        self.next_id = 1
        self.keep_empty_components = keep_empty_components

    def add(self, name, parent=None, rect=None, components=None, active=True, transform=None, tag=None):
        oid = self.next_id
        self.next_id += 1
        o = {"id": oid, "name": name}
        if tag:
            o["tag"] = tag
        if not active:
            o["active"] = False
        if parent is not None:
            o["parent"] = parent
        if rect is not None:
            o["rect"] = rect
        if transform is not None:
            o["transform"] = transform
        if self.keep_empty_components:
            o["components"] = components or []
        elif components:
            o["components"] = components
        self.objects.append(o)
        return oid

    def components(self, oid):
        return self.objects[oid - 1]["components"]


class Scene(Objects):
    def __init__(self, name, folder, keep_empty_components=False):
        super().__init__(keep_empty_components)
        self.name = name
        self.folder = folder

    def write(self, file_name):
        write_json(os.path.join(self.folder, file_name), {"scene": self.name, "objects": self.objects})


# What an image target's handler switches as its print is found and lost.
TARGET_CONTENT = {"MeshRenderer", "LineRenderer", "TextMesh", "BoxCollider", "SphereCollider", "CapsuleCollider",
                  "MeshCollider", "Canvas"}


def hide_target_content(objects):
    """Switches off the renderers, colliders and canvases under every image target with a handler, so
    an AR scene shows nothing of its content until its print is found."""
    children = {}
    for o in objects:
        children.setdefault(o.get("parent"), []).append(o)
    for o in objects:
        types = {c.get("type") for c in o.get("components", [])}
        if not {"ImageTargetBehaviour", "DefaultTrackableEventHandler"} <= types:
            continue
        todo = [o]
        while todo:
            x = todo.pop()
            for c in x.get("components", []):
                if c.get("type") in TARGET_CONTENT:
                    c["enabled"] = False
            todo += children.get(x["id"], [])


def write_json(path, doc):
    if isinstance(doc, dict) and isinstance(doc.get("objects"), list):
        hide_target_content(doc["objects"])
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def ref(oid, component=None):
    r = {"ref": oid}
    if component:
        r["component"] = component
    return r


def call(target, op, arg=None, component=None):
    c = {"target": ref(target, component), "op": op}
    if arg is not None:
        c["arg"] = arg
    return c


def pose(position=None, rotation=None, scale=None, digits=None):
    """A transform of the parts given; `digits` rounds the position (for points computed with trigonometry)."""
    t = {}
    if position is not None:
        t["position"] = list(position) if digits is None else [round(v, digits) for v in position]
    if rotation is not None:
        t["rotation"] = list(rotation)
    if scale is not None:
        t["scale"] = list(scale)
    return t


def stretch(left=0, bottom=0, right=0, top=0):
    """Fills the parent with margins (in canvas units)."""
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [(left - right) / 2, (bottom - top) / 2],
            "size": [-(left + right), -(bottom + top)]}


def fill(margin=0, left=0, bottom=0, right=1, top=1):
    """Anchored to the parent's box from (left, bottom) to (right, top), `margin` smaller both ways."""
    return {"anchorMin": [left, bottom], "anchorMax": [right, top], "size": [-margin, -margin]}


def top_band(height, top=0, left=0, right=0):
    """A band along the parent's top edge, `top` below it, with margins at the sides."""
    return {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [(left - right) / 2, -top],
            "size": [-(left + right), height]}


def scroll_bar(s, scroll, vertical=True, thickness=12, track="#C9D3EA", colour=MUTED):
    """A bar along the right (or bottom) edge of the scroll view `scroll`, inside it: its handle shows
    the share of the list in view and where; it hides when the list fits."""
    if vertical:
        rect = {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "size": [thickness, 0]}
    else:
        rect = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, thickness]}
    bar = s.add("ScrollBar", scroll, rect, [image(track, raycast=False)])
    handle = s.add("Handle", bar, stretch(), [image(colour, raycast=False)])
    s.components(bar).append({"type": "ScrollBar", "fields": {"scrollRect": ref(scroll, "ScrollRect"),
                                                               "handle": ref(handle), "vertical": vertical}})
    return bar


def image(colour, raycast=True):
    f = {"color": colour}
    if not raycast:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f}


def text(value, size=26, colour=INK, align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": colour, "alignment": align,
                                       "raycastTarget": False}}


def note(s, parent, name, value, y=16, height=64, size=22):
    """A line of help across the bottom of a screen."""
    return s.add(name, parent=parent, rect={"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                            "position": [0, y], "size": [-40, height]},
                 components=[text(value, size, MUTED)])


def label(s, parent, name, value, rect, size=24, colour=INK, align="MiddleCenter", active=True):
    """A UI text object."""
    return s.add(name, parent, rect, [text(value, size, colour, align)], active=active)


def label3d(value, size=0.25, colour=INK, hidden=False, anchor="MiddleCenter", alignment="Center", **more):
    """A 3D text component; `hidden` leaves it off until the game turns it on, `more` adds fields (fontStyle)."""
    f = {"text": value, "characterSize": size, "color": colour, "anchor": anchor}
    if alignment is not None:
        f["alignment"] = alignment
    f.update(more)
    c = {"type": "TextMesh", "fields": f}
    if hidden:
        c["enabled"] = False
    return c


def label_object(s, name, value, position, size=0.2, colour=INK, parent=None, rotation=(60, 0, 0), active=True):
    """A 3D text object, centred, tilted towards a camera looking down at the table."""
    return s.add(name, parent, transform=pose(position, rotation), active=active,
                 components=[label3d(value, size, colour)])


def unlit(name, colour):
    """A named unlit material, shared by the objects that name it."""
    return {"name": name, "shader": "Unlit", "color": colour}


def mesh(kind, colour=None, shader=None, material=None, collider=None, extra=(), enabled=True):
    """A mesh and its renderer: in a flat `colour`, a material of `shader` in that colour, or `material`;
    then `collider` and the `extra` components."""
    if material is not None:
        fields = {"material": material}
    elif shader:
        fields = {"material": {"shader": shader, "color": colour}}
    elif colour is not None:
        fields = {"color": colour}
    else:
        fields = {}
    renderer = {"type": "MeshRenderer", "fields": fields}
    if not enabled:
        renderer["enabled"] = False
    comps = [{"type": "MeshFilter", "fields": {"mesh": kind}}, renderer]
    if collider:
        comps.append(collider)
    return comps + list(extra)


def box_collider(size=(1, 1, 1), center=None, trigger=False, enabled=True):
    f = {"size": list(size)}
    if trigger:
        f["isTrigger"] = True
    if center is not None:
        f["center"] = list(center)
    c = {"type": "BoxCollider", "fields": f}
    if not enabled:
        c["enabled"] = False
    return c


def button(s, name, parent, rect, caption, calls, colour=ROYAL, size=22, ink=WHITE, inset=None, active=True,
           enabled=True, named_caption=False):
    """A coloured button, its caption filling it or `inset` canvas units in from its sides; a named caption is
    called after the button (NameText), else "Text"."""
    b = {"type": "Button", "fields": {"onClick": calls}}
    if not enabled:
        b["enabled"] = False
    o = s.add(name, parent, rect, [image(colour), b], active=active)
    caption_rect = fill() if inset is None else stretch(inset, 0, inset, 0)
    s.add(name + "Text" if named_caption else "Text", o, caption_rect, [text(caption, size, ink)])
    return o


def header_bar(s, parent, title, height=84, size=30, title_rect=None, colour=INK, band=None, title_name="Title"):
    """A band across the top of `parent` with a title (None for none) clear of the buttons callers put on it."""
    band = band or {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, height]}
    h = s.add("Header", parent, band, [image(colour, raycast=False)])
    if title is not None:
        s.add(title_name, h,
              title_rect or {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [90, 0], "size": [-200, 0]},
              [text(title, size, WHITE)])
    return h


def switch_header(s, parent, grade, title, other, caption, size=22):
    """A learn or game scene's header: a title, Subjects on the left, `caption` opening `other` on the right."""
    nav = s.add("LevelNavigator", components=[{"type": "Class%d.loadscene" % grade}])
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    bar = header_bar(s, parent, title, height=70, size=26, title_rect=fill(340))
    button(s, "HomeButton", bar, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [140, 50]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=BLUE, size=size)
    button(s, "SwitchButton", bar, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [140, 50]},
           caption, [call(nav, "loadlevels", other, component="Class%d.loadscene" % grade)], colour=GREEN, size=size)
    return bar


def camera_fit(grade, distance=0, ortho_dist=None):
    """The grade's camera fit: pulls a perspective camera back, or widens an orthographic one, on squarer and
    portrait screens."""
    f = {"Distance": distance}
    if ortho_dist is not None:
        f["orthoDist"] = ortho_dist
    return {"type": "Class%d.CameraAdjustScript" % grade, "fields": f}


def perspective_fit(grade, position, width, fov):
    """The grade's camera fit that pulls a perspective camera at `position` back on a 720x1280 screen
    so about `width` units across stay in view."""
    dist = sum(c * c for c in position) ** 0.5
    across = 2 * math.tan(math.radians(fov / 2)) * 720 / 1280
    return camera_fit(grade, round(max(0.0, width / across - dist), 2))

def camera(s, position=(0, 0, -10), rotation=None, orthographic=None, size=None, fov=None, fit=None, extra=(),
           sun=(50, -30, 0), light=1.0, background=PAPER, clear=True, ar=False, parent=None):
    """The main camera clearing to `background`, a directional light turned to `sun` (None for none) and, in
    AR, the AR camera."""
    fields = {"clearFlags": "SolidColor"} if clear else {}
    fields["backgroundColor"] = background
    if orthographic is not None:
        fields["orthographic"] = orthographic
    if size is not None:
        fields["orthographicSize"] = size
    if fov is not None:
        fields["fieldOfView"] = fov
    comps = [{"type": "Camera", "fields": fields}] + ([fit] if fit else []) + list(extra)
    cam = s.add("Main Camera", parent, tag="MainCamera", transform=pose(position, rotation), components=comps)
    if sun is not None:
        s.add("Sun", parent, transform=pose(rotation=sun),
              components=[{"type": "Light", "fields": {"type": "Directional", "intensity": light}}])
    if ar:
        s.add("ARCamera", components=[{"type": "ArCamera"}])
    return cam


def canvas(order=0):
    """A screen canvas scaled from 1280x720, matching width and height halfway (fits portrait too)."""
    return {"type": "Canvas", "fields": {"sortingOrder": order, "scaleMode": "ScaleWithScreenSize",
                                         "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}}


def loading_screen(s, main):
    """The grade 7 loading canvas over `main`, shown by its `Class7.Loader` while a scene loads."""
    loading = s.add("LoadingCanvas", rect={}, components=[canvas(5)], active=False)
    s.add("Backdrop", loading, stretch(), [image(INK, raycast=False)])
    s.add("LoadingText", loading, {"anchor": [0.5, 0.5], "size": [600, 80]}, [text("Loading...", 36, "#FFFFFF")])
    s.add("Loader", components=[{"type": "Class7.Loader", "fields": {"mainCanvas": ref(main),
                                                                     "loadingCanvas": ref(loading)}}])


def write_png(path, width, height, pixel):
    """An 8-bit RGB picture whose `pixel(x, y)` gives the (r, g, b) of each pixel, y down."""
    import struct
    import zlib
    rows = b"".join(b"\x00" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


# The segments of a seven-segment digit, and which of them each digit lights.
DIGIT_SEGMENTS = ["abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"]


def digit_mesh(d, width=0.56, height=1.0, thickness=0.13, mirrored=False, centre_one=False, name=None):
    """A flat seven-segment digit in the x-y plane, centred on the origin and drawn from both sides.

    The top, middle and bottom bars span the width; the sides run half the height each. mirrored
    flips it left for right (for a digit seen from behind); centre_one draws a one on the middle of
    the width, which reads better beside another digit."""
    w, h, t = width / 2, height / 2, thickness
    boxes = {"a": (-w, h - t, w, h), "b": (w - t, 0, w, h), "c": (w - t, -h, w, 0), "d": (-w, -h, w, -h + t),
             "e": (-w, -h, -w + t, 0), "f": (-w, 0, -w + t, h), "g": (-w, -t / 2, w, t / 2)}
    shift = -(w - t / 2) if centre_one and d == 1 else 0
    verts, tris = [], []
    for seg in DIGIT_SEGMENTS[d]:
        x0, y0, x1, y1 = boxes[seg]
        x0, x1 = x0 + shift, x1 + shift
        if mirrored:
            x0, x1 = -x1, -x0
        base = len(verts)
        verts += [[x0, y0, 0], [x1, y0, 0], [x1, y1, 0], [x0, y1, 0]]
        tris += [base, base + 2, base + 1, base, base + 3, base + 2]
        tris += [base, base + 1, base + 2, base, base + 2, base + 3]
    out = {"vertices": [[round(c, 4) for c in v] for v in verts], "triangles": tris}
    return dict({"name": name}, **out) if name else out


def block_print(path, border, block, mix=(83492791, 2654435761, 0x2545F491, 9)):
    """A print a tracker can hold on to: 16 x 16 blocks of 32 pixels, a frame of `border` round
    blocks of `block` or paper picked by a hash of their place (`mix`: the x and y factors, the
    mask, the shift). Written only where none is: the committed picture is the printed sheet's,
    and its sheet and features are made from it."""
    if os.path.exists(path):
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fx, fy, mask, shift = mix

    def pixel(x, y):
        bx, by = x // 32, y // 32
        if bx in (0, 15) or by in (0, 15):
            return border
        return block if ((bx * fx) ^ (by * fy) ^ mask) >> shift & 1 else (244, 246, 251)

    write_png(path, 512, 512, pixel)


def write_manifest(folder, bundle, names):
    """The chapter folder's manifest.json: its bundle name and its scenes in the order they are
    numbered, the first opening the chapter."""
    doc = {"name": bundle, "scenes": [{"name": n, "path": "scenes/%s.json" % n} for n in names]}
    with open(os.path.join(folder, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def image_target(target):
    """The components of an image target's root: the print it waits for and the handler that
    shows its content once the print is found."""
    return [{"type": "ImageTargetBehaviour", "fields": {"targetName": target}},
            {"type": "DefaultTrackableEventHandler"}]


def fresh_folder(path):
    """`path` emptied (made when missing), for a generator to write its scenes into."""
    import shutil
    if os.path.isdir(path):
        shutil.rmtree(path)
    os.makedirs(path)
