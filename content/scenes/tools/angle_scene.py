"""What the angle and triangle chapters of grades 7 and 9 share: a header with "Subjects", a world
slider with its handle, 3D digit places and an end panel.

Imported by the chapter generators under content/chapters/class7/ and class9/; not run on its own.
"""

from scene_kit import BLUE, GREEN, INK, WHITE, button, call, fill, header_bar, image, label3d, mesh, pose, ref, text

DEGREE = "\u00b0"


def header(s, parent, grade, title, switch=None):
    """The header band: the title, "Subjects" on the left and, given (caption, scene), a "SwitchButton" on
    the right that the grade's navigator follows."""
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    bar = header_bar(s, parent, title, height=70, size=26, title_rect=fill(340))
    button(s, "HomeButton", bar, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [140, 50]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")], colour=BLUE, size=22)
    if switch:
        caption, other = switch
        nav = s.add("LevelNavigator", components=[{"type": "Class%d.loadscene" % grade}])
        button(s, "SwitchButton", bar, {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-10, 0], "size": [140, 50]},
               caption, [call(nav, "loadlevels", other, component="Class%d.loadscene" % grade)], colour=GREEN, size=22)
    return bar


def digit_places(s, name, parent, at, colour, size=0.8, step=0.55, mark=True):
    """Three digit places (hundreds, tens, units) of ten 3D glyphs each, all hidden, and a degree mark.
    Returns the places' object ids; each carries a Class7.Numbers."""
    places = []
    for i, place in enumerate(("Hundreds", "Tens", "Units")):
        p = s.add(name + place, parent=parent, transform=pose((at[0] + step * (i - 1), at[1], -0.3)))
        digits = [s.add("%s%s%d" % (name, place, d), parent=p, components=[label3d(str(d), size, colour)],
                        active=False) for d in range(10)]
        s.objects[p - 1].setdefault("components", []).append({"type": "Class7.Numbers", "fields": {"NumberList": [ref(d) for d in digits]}})
        places.append(p)
    if mark:
        s.add(name + "Degree", parent=parent, transform=pose((at[0] + step * 1.75, at[1] + size * 0.25, -0.3)),
              components=[label3d(DEGREE, size * 0.8, colour)])
    return places


def world_slider(s, name, y, length, low, high, colour, track_colour="#C9CFDB", radius=0.42):
    """A horizontal Class7.Slidermath: its track centred on x = 0 at height y, the handle at the low end."""
    track = s.add(name + "Track", transform=pose((0, y, 0), scale=(length, 0.125, 0.125)),
                  components=mesh("Cube", track_colour, shader="Unlit"))
    handle = s.add(name + "Handle", transform=pose((-(length // 2), y, -0.2), scale=(2 * radius,) * 3),
                   components=mesh("Sphere", colour, shader="Unlit",
                                   collider={"type": "SphereCollider", "fields": {"radius": 0.75}}) + [
                       {"type": "Class7.Slidermath", "fields": {
                           "Min": low, "Max": high, "SliderLength": length, "HorizontalSlider": True,
                           "SliderLengthObj": ref(track)}}])
    return track, handle


def end_panel(s, parent, name, caption, colour, line, y=0):
    """A band `y` above the screen's centre that tells an end of the game and what follows; hidden."""
    p = s.add(name, parent, {"anchor": [0.5, 0.5], "position": [0, y], "size": [480, 120]},
              [image(colour, raycast=False)], active=False)
    s.add("Text", p, {"anchorMin": [0, 0.45], "anchorMax": [1, 1], "size": [-20, 0]}, [text(caption, 40, WHITE)])
    s.add("Line", p, {"anchorMin": [0, 0], "anchorMax": [1, 0.45], "size": [-20, 0]}, [text(line, 22, WHITE)])
    return p


__all__ = ["DEGREE", "header", "digit_places", "world_slider", "end_panel", "INK"]
