"""The area and perimeter grid scene of grade 7 "Perimeter and Area" and grade 6 "Mensuration", as one
layout: imported by the two chapters' make_scenes.py.

The grid's inner 7 x 7 cells, the target above it and the check control, health and score below it
stay inside |x| <= 6 and |y| <= 6 of an orthographic view of size 7 (widened on portrait screens by
the grade 6 fit), so the game reads at 1280x720 and at 720x1280 alike.
"""

import functools

import scene_kit
from scene_kit import (AMBER, BLUE as ACCENT, GREEN, INK, MUTED, ORANGE as RED, Scene, call, camera,
                       camera_fit, canvas, fill, header_bar, image, label3d, mesh, pose, ref, text)


GRID_Y = 0.2
LIFE = "\u2590"


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, colour=ACCENT, size=24)


def write_scene(grade, name, folder, game_id, chapter):
    g = "Class%d" % grade
    s = Scene(name, folder, keep_empty_components=True)
    camera(s, orthographic=True, size=7, fit=camera_fit(6, 0, ortho_dist=5.0))
    s.add("Analytics", components=[{"type": g + ".Analytics", "fields": {"gameId": game_id, "chapterName": chapter}}])
    nav = s.add("Navigation", components=[{"type": "Main_LoadScene"}])

    offset = [0, GRID_Y, 0]
    templates = s.add("Templates", active=False)
    cell = s.add("Cell", parent=templates, transform=pose(scale=(0.92, 0.92, 0.2)),
                 components=mesh("Cube", "#FFFFFF", shader="Unlit") + [
                     {"type": "BoxCollider"},
                     {"type": g + ".UnitCell", "fields": {"UnSelected": "#FFFFFF", "HighLight": "#FFE08A",
                                                          "Selected": ACCENT}}])
    board = s.add("Board", transform=pose(offset, scale=(7.6, 7.6, 0.1)), components=mesh("Cube", "#C9D3E8",
                                                                                          shader="Unlit"))
    s.add("GridManager", transform=pose((0, 0, 0.5)), components=[
        {"type": "BoxCollider", "fields": {"size": [7.6, 7.6, 0.2]}},
        {"type": g + ".GridManager", "fields": {"cellTemplate": ref(cell), "offset": offset, "wholeCube": ref(board),
                                               "normalColor": "#C9D3E8", "highlightColor": "#B4C2E0"}}])

    # The target: what is asked and the two digit places.
    area = s.add("AreaText", transform=pose((-1.3, 4.9, -0.3)), components=[label3d("Area =", 0.5)])
    perimeter = s.add("ParameterText", transform=pose((-1.9, 4.9, -0.3)), components=[label3d("Perimeter =", 0.5)],
                      active=False)
    places = {}
    for place, x in (("Tens", 1.35), ("Once", 1.85)):
        places[place] = [s.add("%s%d" % (place, d), transform=pose((x, 4.9, -0.3)),
                               components=[label3d(str(d), 0.75, ACCENT)], active=False) for d in range(10)]

    # The check control: grade 7 presses the manager's own collider, grade 6 any object tagged "Finish".
    check_fields = {"AreaText": ref(area), "ParameterText": ref(perimeter),
                    "TensNumbers": [ref(o) for o in places["Tens"]], "OnceNumbers": [ref(o) for o in places["Once"]],
                    "initHealth": 3}
    health = s.add("HealthText", transform=pose((-4.2, -4.6, -0.3)),
                   components=[label3d(LIFE * 3 if grade == 7 else "", 0.6, RED)])
    s.add("ScoreLabel", transform=pose((3.5, -4.6, -0.3)), components=[label3d("Score", 0.4, MUTED)])
    score = s.add("ScoreText", transform=pose((4.9, -4.6, -0.3)), components=[label3d("0", 0.6)])
    check_fields["HealthText"] = ref(health, "TextMesh")
    check_fields["ScoreText"] = ref(score, "TextMesh")

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    bar = header_bar(s, c, "Build the figure, press Check", height=70, size=24, title_rect=fill(340))
    button(s, "HomeButton", bar,
           {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0],
            "size": [140, 50]}, "Subjects",
           [call(nav, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])

    manager = s.add("CheckButton", transform=pose((0, -4.6, 0), scale=(2.4, 0.9, 0.3)),
                    tag="Finish" if grade == 6 else None, components=mesh("Cube", GREEN) + [{"type": "BoxCollider"}])
    s.add("CheckLabel", parent=manager, transform=pose((0, 0, -0.6), scale=(1 / 2.4, 1 / 0.9, 1)),
          components=[label3d("Check", 0.45, "#FFFFFF")])
    if grade == 6:
        holder = s.add("APManager", components=[])
    else:
        holder = manager

    def end_panel(name, caption, colour, op):
        p = s.add(name, parent=c, rect={"anchor": [0.5, 0.5], "size": [460, 260]},
                  components=[image(colour)], active=False)
        s.add("Text", parent=p, rect={"anchorMin": [0, 0.3], "anchorMax": [1, 1], "size": [-20, -10]},
              components=[text(caption, 34, "#FFFFFF")])
        button(s, name + "Retry", p,
               {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20],
                "size": [220, 56]},
               "Play again", [call(holder, op, component=g + ".APManager")], colour=INK)
        return p

    def retry_panel(name, op):
        """Grade 7's end panel: the game writes "You Win" or "You Lost" and "-Retry-" two lines below
        into its one text, so the whole panel is the button and "-Retry-" stands on its face."""
        p = s.add(name, parent=c, rect={"anchor": [0.5, 0.5], "size": [460, 260]},
                  components=[image(INK), {"type": "Button", "fields": {
                      "onClick": [call(holder, op, component=g + ".APManager")]}}], active=False)
        # The face under the text's third line: 34 px lines 1.2 apart, centred on the panel.
        s.add("RetryFace", parent=p, rect={"anchor": [0.5, 0.5], "position": [0, -41], "size": [240, 58]},
              components=[image(ACCENT, raycast=False)])
        s.add("Text", parent=p, rect=fill(), components=[text("", 34, "#FFFFFF")])
        return p

    if grade == 6:
        check_fields["LostPanel"] = ref(end_panel("LostPanel", "You Lost", RED, "ResetGame"))
        check_fields["winPanel"] = ref(end_panel("winPanel", "You Win", GREEN, "WinGame"))
    else:
        check_fields["LostPanel"] = ref(retry_panel("LostPanel", "ResetGame"))
        pop = s.add("Showpopuptxt", parent=c, rect={"anchor": [0.5, 0.5], "position": [0, 0], "size": [420, 60]}, components=[image(AMBER, raycast=False)],
                    active=False)
        s.add("Text", parent=pop, rect=fill(), components=[text(" ", 26, INK)])
        check_fields["Showpopuptxt"] = ref(pop)
        # The hover definitions beside the check control.
        for term, x, definition in (
                ("Area", -3.0, "Area: the number of unit squares inside a figure."),
                ("Perimeter", 3.0, "Perimeter: the length of the boundary, in unit edges.")):
            hl = s.add(term + "Highlight", transform=pose((x, -5.7, 0.05), scale=(2.8, 0.7, 0.05)),
                       components=mesh("Cube", "#FFE08A", shader="Unlit"))
            d = s.add(term + "Definition", transform=pose((0, -6.45, -0.3)),
                      components=[label3d(definition, 0.3, INK)])
            s.add(term + "Term", transform=pose((x, -5.7, -0.3)), components=[
                label3d(term + " ?", 0.4, ACCENT), {"type": "BoxCollider", "fields": {"size": [2.8, 0.7, 0.2]}},
                {"type": "Class7.LearnAP", "fields": {"ReleventTransform": ref(hl), "Definition": ref(d)}}])
    s.components(holder).append({"type": g + ".APManager", "fields": check_fields})
    s.write(name + ".json")

