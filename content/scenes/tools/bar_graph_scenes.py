"""The bar graph game that grades 6 and 9 share: a question with its data table, one empty bar per item,
a slider that sets the selected bar's height, Submit and Restart.

Imported by content/chapters/class6/data_handling_6/make_scenes.py and
content/chapters/class9/statistics/make_scenes.py; not run on its own.

World layout (the camera looks along +z at the plane z = 0): the value axis stands at x = 0.5 from y = 0 to
10.5; bar k stands at x = START + 1.5 (k + 1) (xgap 0.5, bars one unit wide) and a value v is v / 5 units
high (maxx 50, ratio 5: the axis reads 0 to 50 in steps of 10 every 2 units). The slider runs under the
graph, its root at x 0 (the handle keeps between world x -4.5 and 4.5). The camera stands back far enough that the graph, its labels and the slider keep clear of the
question band above and the button bar below at 1280x720 and, with the portrait pull-back keeping 17
units across, at 720x1280.
"""

import scene_kit
from scene_kit import (AMBER, BLUE, CRIMSON, GREEN, INK, MUTED, SLATE, TEAL, WHITE, box_collider, button, call,
                       camera, canvas, image, label3d, mesh, perspective_fit, pose, ref, stretch, text)

MAXX, RATIO, XGAP = 50, 5, 0.5
AXIS_X = 0.5
STEP = 1.0 + XGAP
SLIDER_Y = -2.6
SLIDER_LENGTH = 9.0
START_HEIGHT = 0.7  # an untouched bar: 3.5 by the axis, never a whole value, so never right
LABEL = 0.12  # character size of the graph's texts at font size 64
CAMERA = (2.8, 5.0, -21)
FOV = 60
PORTRAIT_WIDTH = 17
HIGHLIGHT = "#F2A93B"
BAR = "#3B82F6"
HOVER_OFF = "#00BBFF"


def check_rows(rows):
    assert len(rows) >= 3, "at least three questions"
    for r in rows:
        items, values = r["items"], r["values"]
        assert 4 <= len(items) <= 6 and len(items) == len(values), r["input"]
        for v in values:
            # Whole values the slider reaches; an untouched bar never shows one.
            assert 0 <= v <= MAXX, r["input"]


def text3d(s, name, parent, position, value, colour=INK, size=LABEL, anchor="MiddleCenter", alignment="Center"):
    return s.add(name, parent, transform=pose(position),
                 components=[label3d(value, size, colour, anchor=anchor, alignment=alignment, fontSize=64)])


def bar_x(start, k):
    return start + STEP * (k + 1)


def value_axis(s, parent, name, title, active):
    """The value axis of one question: marks every 10 and the quantity's name above."""
    a = s.add(name, parent, active=active)
    for i in range(MAXX // 10 + 1):
        y = i * 10 / RATIO
        text3d(s, "%sMark%d" % (name, i * 10), a, (AXIS_X - 0.3, y, -0.1), str(i * 10), anchor="MiddleRight",
               alignment="Right")
        s.add("%sGrid%d" % (name, i * 10), a, transform=pose((5.0, y, 0.2), scale=(9.0, 0.03, 0.03)),
              components=mesh("Cube", SLATE))
    text3d(s, name + "Title", a, (AXIS_X + 0.3, 10.8, -0.1), title, MUTED, size=LABEL * 1.2,
           anchor="MiddleLeft", alignment="Left")
    return a


def item_axis(s, parent, name, items, start, active):
    """The item axis of one question: each item's name under its bar."""
    a = s.add(name, parent, active=active)
    for k, item in enumerate(items):
        text3d(s, "%sItem%d" % (name, k + 1), a, (bar_x(start, k), -0.55 - 0.55 * (k % 2), -0.1), item)
    return a


def data_panel(s, c, name, row, active):
    """The question's data: each item and its value, in two columns."""
    p = s.add(name, c, {"anchor": [1, 1], "pivot": [1, 1], "position": [-8, -168], "size": [330, 196]},
              [image("#FFFFFFEE")], active=active)
    n = len(row["items"])
    h = 188 // n
    for k, (item, v) in enumerate(zip(row["items"], row["values"])):
        y = -4 - h * k
        s.add("%sItem%d" % (name, k + 1), p, {"anchor": [0, 1], "pivot": [0, 1], "position": [12, y],
                                               "size": [220, h]}, [text(item, 20, INK, "MiddleLeft")])
        s.add("%sValue%d" % (name, k + 1), p, {"anchor": [1, 1], "pivot": [1, 1], "position": [-12, y],
                                                "size": [80, h]}, [text(str(v), 20, CRIMSON, "MiddleRight")])
    return p


def bar_template(s, grade, ns):
    """One bar, inactive, outside any image target: its root's y scale is its height."""
    if grade == 6:
        b = s.add("Bar", transform=pose((0, 0, 0), scale=(1, START_HEIGHT, 1)), active=False,
                  components=[box_collider((1, 1, 0.6), center=(0, 0.5, 0)),
                              {"type": ns + "sliderobj", "fields": {
                                  "highlightMat": {"name": "BarHighlight", "color": HIGHLIGHT}}}])
        s.add("Body", b, transform=pose((0, 0.5, 0), scale=(1, 1, 0.4)),
              components=mesh("Cube", material={"name": "BarNormal", "color": BAR}))
    else:
        b = s.add("Bar", transform=pose((0, 0, 0), scale=(1, START_HEIGHT, 1)), active=False,
                  components=[{"type": ns + "pillars"}])
        s.add("Body", b, transform=pose((0, 0.5, 0), scale=(1, 1, 0.4)),
              components=mesh("Cube", BAR, collider=box_collider((1, 1, 1.5))))
    return b


def slider(s, parent, ns, manager):
    # The slider keeps its handle between world x -length/2 and length/2: its root stands at x 0.
    root = s.add("Slider", parent, transform=pose((0, SLIDER_Y, -0.3)))
    track = s.add("SliderTrack", root, transform=pose(scale=(SLIDER_LENGTH, 0.14, 0.14)), components=mesh("Cube", SLATE))
    handle = s.add("SliderHandle", root, transform=pose((-SLIDER_LENGTH / 2, 0, 0), scale=(0.6, 0.6, 0.6)),
                   components=mesh("Sphere", AMBER, collider=box_collider((1.6, 1.6, 1.6)),
                                   extra=[{"type": ns + "Slider3D", "fields": {"Min": 0, "Max": MAXX,
                                                                               "SliderLengthObj": ref(track)}}]))
    for v in (0, MAXX):
        text3d(s, "SliderEnd%d" % v, root, ((v / MAXX - 0.5) * SLIDER_LENGTH, -0.65, 0), str(v), MUTED, size=LABEL * 1.2)
    value = text3d(s, "SliderValue", root, (SLIDER_LENGTH / 2 + 0.9, 0, 0), "0", CRIMSON, size=LABEL * 1.4)
    s.components(root).append({"type": ns + "barclamp", "fields": {
        "_slide": ref(handle, ns + "Slider3D"), "minx": 0, "maxx": MAXX, "_textval": ref(value, "TextMesh"),
        "ratio": RATIO, "_manager": ref(manager, ns + ("graphmanager" if ns == "Class6." else "graphmanager8"))}})
    return root


def learn_part(s, parent, grade, ns, name, position, size, istring, panel, panel_text):
    """A graph part that explains itself while the pointer rests on it; child 0 carries its look."""
    o = s.add(name, parent, transform=pose(position), components=[box_collider((size[0] + 0.4, size[1], 0.6))])
    s.add(name + "Look", o, transform=pose(scale=size),
          components=mesh("Cube", material={"name": "AxisLine", "color": INK} if grade == 6 else None,
                          colour=None if grade == 6 else HOVER_OFF))
    fields = {"Itext": ref(panel_text, "Text"), "istring": istring, "panel": ref(panel)}
    if grade == 6:
        fields["HighLightMat"] = {"name": "AxisHighlight", "color": HIGHLIGHT}
    s.components(o).append({"type": ns + "learngraph", "fields": fields})
    return o


def game(s, grade, nav, header, menu, rows, analytics, ar=False, target=None):
    """The game's objects in scene `s`, whose camera and navigation the caller made."""
    ns = "Class%d." % grade
    start = 0.0 if grade == 6 else 1.0
    s.add("Analytics", components=[analytics])
    content_parent = None
    if ar:
        content_parent = s.add("ImageTarget", components=scene_kit.image_target(target))
    graph = s.add("Graph", content_parent)
    xaxis = s.add("XAxis", graph, transform=pose((start + 0.5, 0, 0), rotation=(0, 0, -90)))
    # The line's local y runs along world x; its scale is set to fit the bars.
    s.add("XAxisLine", xaxis, transform=pose((0, 0.5, 0), scale=(0.05, 1, 0.05)), components=mesh("Cube", INK))
    manager = s.add("GraphManager")
    template = bar_template(s, grade, ns)

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    header(s, c, nav, "Bar graphs", menu)
    band = s.add("QuestionBand", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                     "position": [0, -72], "size": [-16, 92]}, [image("#FFFFFFEE")])
    question = s.add("QuestionText", band, stretch(12, 4, 12, 4), [text("", 22, INK)])

    axes, items, panels = [], [], []
    for i, row in enumerate(rows):
        axes.append(value_axis(s, graph, "ValueAxis%d" % (i + 1), row["quantity"], False))
        items.append(item_axis(s, graph, "ItemAxis%d" % (i + 1), row["items"], start, False))
        panels.append(data_panel(s, c, "DataPanel%d" % (i + 1), row, False))

    learn_panel = s.add("LearnPanel", c, {"anchor": [0, 1], "pivot": [0, 1], "position": [8, -168],
                                          "size": [330, 150]}, [image("#E8F1FFEE")], active=False)
    learn_text = s.add("LearnText", learn_panel, stretch(10, 6, 10, 6), [text("", 20, INK)])
    learn_part(s, graph, grade, ns, "ValueAxisLearn", (AXIS_X, 5.25, 0), (0.08, 10.5, 0.08),
               "The value axis: each mark stands for 10. A bar as high as a mark shows that value.",
               learn_panel, learn_text)

    bar = s.add("ButtonBar", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 80]})
    mgr_type = ns + ("graphmanager" if grade == 6 else "graphmanager8")
    button(s, "SubmitButton", bar, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-115, 12], "size": [210, 58]},
           "Submit", [call(manager, "Submit", component=mgr_type)], colour=GREEN, size=24)
    restart_op = "hideResultPanel" if grade == 6 else "restartlvl"
    button(s, "RestartButton", bar, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [115, 12],
                                     "size": [210, 58]}, "Restart",
           [call(manager, restart_op, component=mgr_type)], colour=INK, size=24)

    slider_root = slider(s, None, ns, manager)
    if ar:
        # Off the print, the slider would show with no print in view: it waits with the bars.
        s.objects[slider_root - 1]["active"] = False

    fields = {"_makeval": [], "_graph": ref(graph, ns + ("makegraph" if grade == 6 else "makegraphclass8")),
              "itext": ref(question, "Text")}
    for i, row in enumerate(rows):
        r = {"input": row["input"], "noofbar": len(row["values"]), "panel": ref(panels[i]),
             "axis": ref(axes[i]), "mathsval": row["values"]}
        if grade == 6:
            r["bar"] = ref(items[i])
        else:
            r["bar"] = ref(panels[i])
            r["xaxis"] = ref(items[i])
        fields["_makeval"].append(r)

    def overlay(name, box_size):
        back = s.add(name, c, stretch(), [image("#1F2A4499")], active=False)
        box = s.add(name + "Box", back, {"anchor": [0.5, 0.5], "size": box_size}, [image(WHITE)])
        return back, box

    if grade == 6:
        result, box = overlay("ResultPanel", [460, 240])
        s.add("ResultText", box, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -24], "size": [420, 90]},
              [text("", 40, INK)])
        button(s, "PlayAgainButton", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-110, 24],
                                           "size": [200, 58]}, "Play again",
               [call(manager, "hideResultPanel", component=mgr_type)], colour=GREEN, size=24)
        button(s, "ResultMenuButton", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [110, 24],
                                            "size": [200, 58]}, "Menu",
               [call(nav, "loadlevels", menu, component=ns + "loadscene")], colour=INK, size=24)
        tutorial, tbox = overlay("TutorialPanel", [600, 330])
        s.objects[tutorial - 1]["active"] = True
        s.add("TutorialText", tbox, stretch(24, 96, 24, 20), [text(
            "Read the question and its table. Tap a bar to choose it, then drag the orange slider until the "
            "number beside it is the bar's value. Do this for every bar, then press Submit.", 24, INK)])
        button(s, "StartButton", tbox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 22], "size": [220, 60]},
               "Start", [call(manager, "hideTutorial", component=mgr_type)], colour=GREEN, size=26)
        fields["ResultPanel"] = ref(result)
        fields["tutorialPanel"] = ref(tutorial)
        s.components(graph).append({"type": ns + "makegraph", "fields": {
            "xaxis": ref(xaxis), "blocks": ref(template), "xgap": XGAP, "_FlagAR": ar,
            "shownOnFound": [ref(slider_root)] if ar else []}})
    else:
        for name, caption, colour in (("correctPanel", "You Win !", GREEN), ("wrongPanel", "You Lose !!", CRIMSON)):
            back, box = overlay(name, [460, 220])
            s.add(name + "Text", box, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -24],
                                       "size": [420, 90]}, [text(caption, 40, colour)])
            button(s, name + "Close", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-110, 22],
                                            "size": [200, 58]}, "Close",
                   [{"target": ref(back), "op": "SetActive", "arg": False}], colour=BLUE, size=24)
            button(s, name + "Restart", box, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [110, 22],
                                              "size": [200, 58]}, "Restart",
                   [call(manager, "restartlvl", component=mgr_type)], colour=INK, size=24)
            fields[name] = ref(back)
        learn_part(s, graph, grade, ns, "ItemAxisLearn", (start + 5.0, -0.02, 0), (9.0, 0.08, 0.08),
                   "The item axis: one bar for each item, all bars the same width with equal gaps.",
                   learn_panel, learn_text)
        s.add("Onhit", components=[{"type": "Class9.Onhit", "fields": {"_color": BAR}}])
        s.components(graph).append({"type": ns + "makegraphclass8", "fields": {
            "xaxis": ref(xaxis), "blocks": ref(template), "xgap": XGAP}})
    s.components(manager).append({"type": mgr_type, "fields": fields})
    if ar:
        scene_kit.hide_target_content(s.objects)
    return manager


def view(s):
    """The kit's portrait pull-back (its grade 6 name serves every grade)."""
    camera(s, CAMERA, fov=FOV, fit=perspective_fit(6, CAMERA, PORTRAIT_WIDTH, FOV), sun=(30, 20, 0))
