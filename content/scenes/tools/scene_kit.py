"""Pieces the scene generators share: a numbered object list and the usual UI components.

Imported by the generators beside it (and by content/chapters/tools/); not run on its own.
"""

import json
import os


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


def write_json(path, doc):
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


def stretch(left=0, bottom=0, right=0, top=0):
    """Fills the parent with margins (in canvas units)."""
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [(left - right) / 2, (bottom - top) / 2],
            "size": [-(left + right), -(bottom + top)]}


def image(colour, raycast=True):
    f = {"color": colour}
    if not raycast:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f}


def text(value, size, colour, align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": colour, "alignment": align,
                                       "raycastTarget": False}}


def drawn(mesh, colour, shader=None):
    """A mesh and its renderer in a flat colour, or with a material of `shader`."""
    fields = {"material": {"shader": shader, "color": colour}} if shader else {"color": colour}
    return [{"type": "MeshFilter", "fields": {"mesh": mesh}}, {"type": "MeshRenderer", "fields": fields}]


def label_object(s, name, value, position, size=0.2, colour="#1F2A44", parent=None, rotation=(60, 0, 0),
                 active=True):
    """A 3D text object, centred, tilted towards a camera looking down at the table."""
    return s.add(name, parent, transform={"position": list(position), "rotation": list(rotation)}, active=active,
                 components=[{"type": "TextMesh", "fields": {"text": value, "characterSize": size,
                                                             "anchor": "MiddleCenter", "alignment": "Center",
                                                             "color": colour}}])


def text_button(s, name, parent, rect, label, on_click, colour="#2F6FDE", size=22, active=True, inset=4):
    """A coloured button with a white caption, `inset` canvas units from its sides."""
    b = s.add(name, parent, rect, [image(colour), {"type": "Button", "fields": {"onClick": on_click}}], active=active)
    s.add("Text", b, stretch(inset, 0, inset, 0), [text(label, size, "#FFFFFF")])
    return b


def canvas(order=0):
    """A screen canvas scaled from 1280x720, matching width and height halfway (fits portrait too)."""
    return {"type": "Canvas", "fields": {"sortingOrder": order, "scaleMode": "ScaleWithScreenSize",
                                         "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}}
