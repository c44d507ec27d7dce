"""Pieces the grade 9 geometry chapters share: a game camera whose portrait fit keeps a width in view,
a UI slider with its caption and read-out, a verdict band and won or lost panels.

Imported by the chapter generators under content/chapters/class9/; not run on its own.
"""

from scene_kit import INK, WHITE, button, call, camera, camera_fit, image, ref, stretch, text


def ortho_camera(s, centre_y, size, half_width, x=0.0):
    """An orthographic main camera of half height `size`; on portrait screens the grade's fit widens it
    so that `half_width` either side of the centre stays in view."""
    widen = max(0.0, half_width * 16.0 / 9.0 - size)
    return camera(s, (x, centre_y, -10), orthographic=True, size=size, fit=camera_fit(6, 0, ortho_dist=round(widen, 2)))


def slider(s, parent, name, rect, low, high, value, calls, caption, whole=True, colour="#3B82F6", caption_width=130,
           value_width=100):
    """A row: caption on the left, the slider in the middle, its read-out on the right. Returns the
    slider's object and the read-out's."""
    row = s.add(name + "Row", parent, rect)
    s.add(name + "Caption", row, {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [caption_width, 0]},
          [text(caption, 24, INK, "MiddleLeft")])
    sl = s.add(name, row, {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "position": [(caption_width - value_width) // 2 - 5, 0],
                                 "size": [-(caption_width + value_width + 10), 30]},
               [image("#DDE3EE")])
    area = s.add("Fill Area", sl, stretch(6, 6, 6, 6))
    fill_obj = s.add("Fill", area, stretch(), [image(colour, raycast=False)])
    handle_area = s.add("Handle Slide Area", sl, stretch(10, 0, 10, 0))
    handle = s.add("Handle", handle_area, {"anchorMin": [0, 0], "anchorMax": [0, 1], "size": [28, 16]},
                   [image(INK, raycast=False)])
    value_text = s.add(name + "Value", row, {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5],
                                             "size": [value_width, 0]}, [text(value_text_of(value), 26, INK)])
    s.components(sl).append({"type": "Slider", "fields": {
        "minValue": low, "maxValue": high, "value": value, "wholeNumbers": whole, "fillRect": ref(fill_obj),
        "handleRect": ref(handle), "onValueChanged": calls}})
    return sl, value_text


def value_text_of(v):
    return str(int(v)) if float(v).is_integer() else str(v)


def verdict_panel(s, parent, name="ResultPanel", size=(420, 84), top=82):
    """A dark band under the header whose first text shows a verdict, clear of the figure; hidden."""
    p = s.add(name, parent, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -top], "size": list(size)},
              [image("#1F2A44E6")], active=False)
    s.add("Verdict", p, stretch(10, 10, 10, 10), [text("", 44, WHITE)])
    return p


def end_panel(s, c, name, caption, colour, manager, manager_type, again="Play again"):
    """A won or lost panel whose button starts the game anew (the manager's ResetGame)."""
    p = s.add(name, parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 20], "size": [440, 220]},
              components=[image(colour)], active=False)
    s.add("Text", parent=p, rect={"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -20], "size": [400, 90]},
          components=[text(caption, 38, WHITE)])
    button(s, name.replace("Panel", "") + "RestartButton", p,
           {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 24], "size": [220, 60]}, again,
           [call(manager, "ResetGame", component=manager_type)], colour=INK)
    return p
