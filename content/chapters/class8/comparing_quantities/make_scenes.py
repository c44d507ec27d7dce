#!/usr/bin/env python3
"""Writes the grade 8 chapter "Comparing Quantities": one scene, the money life game.

Run from anywhere: python3 content/chapters/class8/comparing_quantities/make_scenes.py
A town of four places (home, bank, market, mall) round a crossroads, seen from above and behind.
Each place has a trigger area on the road side ("Spot_..."), an arrow over it and, in the same
place, its entrance sign ("Enter_...", hidden until the character stands in the area). The signs
float above the areas and over every roof on the camera's side, so a tap on one reaches it before
any trigger or wall. The windows are 660 canvas units wide: they fit a portrait screen.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # the folder is packed as it stands
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scenes", "tools"))
import scene_kit  # noqa: E402
from scene_kit import (AMBER, BLUE, BRICK, CRIMSON, GREEN, INK, LEAF, MUTED, NAVY, SLATE, VIOLET, WHITE,  # noqa: E402
                       Scene, box_collider, call, camera, canvas, header_bar, image, label, label3d, mesh,
                       perspective_fit, pose, ref, stretch)

SCENES = os.path.join(HERE, "scenes")
SCENE = "ComparingQuantities"
CHAPTER = "Comparing Quantities"
MASTER = "Class8.MasterScript"
TASKS = "Class8.TaskControl"

# (LoanAmount, Emi, Interest in percent, Time in minutes)
LOANS = [(50000, 2000, 10, 2), (100000, 5000, 20, 2)]
AMOUNTS = [1000, 5000, 10000, 50000]
# In the game's order of cooldowns: 5, 30, 60, 120, 180, 240 and 300 seconds.
DURATIONS = ["5 Seconds", "30 Seconds", "1 Minute", "2 Minutes", "3 Minutes", "4 Minutes", "5 Minutes"]
HOUSES = [("Small House", 500000), ("Big House", 1000000), ("Villa", 1500000)]

# (place, x, z): the back row faces the camera, the front row the road.
PLACES = [("Home", -7, 6), ("Bank", 7, 6), ("Market", -7, -6), ("Mall", 7, -6)]
SPOT_Z = 2.7
SIGN_Y = 4.2
CAMERA = (0, 30, -13)
CAMERA_TILT = 64
TOWN_WIDTH = 30

BG = INK


def button(s, name, parent, rect, caption, calls, colour=BLUE, size=24):
    return scene_kit.button(s, name, parent, rect, caption, calls, colour=colour, size=size, inset=4)


# Flat signs turned square to the camera's view.
FACING = (CAMERA_TILT, 0, 0)


def building(s, parent, name, x, z, colour, roof, size=(6, 3, 4), active=True):
    o = s.add(name, parent, transform=pose((x, 0, z)), active=active,
              components=[box_collider(size, center=(0, size[1] / 2, 0))])
    s.add("Walls", o, transform=pose((0, size[1] / 2, 0), scale=size), components=mesh("Cube", colour))
    s.add("Roof", o, transform=pose((0, size[1] + 0.25, 0), scale=(size[0] + 0.4, 0.5, size[2] + 0.4)),
          components=mesh("Cube", roof))
    front = -1 if z > 0 else 1
    s.add("Door", o, transform=pose((0, 0.9, front * (size[2] / 2 + 0.02)), scale=(1.2, 1.8, 0.05)),
          components=mesh("Cube", INK))
    return o


def houses(s, x, z):
    """The four house levels on the home plot, all hidden until the game shows the current one."""
    levels = [("House0", (4, 2.2, 3), "#C9A66B", BRICK), ("House1", (5, 2.8, 3.5), "#E8D8B0", BRICK),
              ("House2", (6, 3.4, 4), "#F4F6FB", NAVY), ("House3", (7, 4.0, 4.5), "#FFF3D6", VIOLET)]
    out = []
    for name, size, walls, roof in levels:
        h = building(s, None, name, x, z + (size[2] - 4) / 2, walls, roof, size=size, active=False)
        if name == "House3":
            for side in (-1, 1):
                s.add("Tower", h, transform=pose((side * 3.8, 2.5, 0), scale=(1.2, 5, 1.2)),
                      components=mesh("Cylinder", walls))
        out.append(h)
    return out


def arrow(s, x, z):
    """A map pin over the place's area: a ball on a stem down to it."""
    a = s.add("Arrow", transform=pose((x, SIGN_Y, z)))
    s.add("Ball", a, transform=pose((0, 0.5, 0), scale=(1.2, 1.2, 1.2)), components=mesh("Sphere", AMBER))
    s.add("Stem", a, transform=pose((0, -0.6, 0), scale=(0.25, 0.8, 0.25)), components=mesh("Cylinder", AMBER))
    return a


def entrance(s, place, x, z):
    e = s.add("Enter_" + place, transform=pose((x, SIGN_Y, z), rotation=FACING), active=False,
              components=[box_collider((6.2, 1.8, 0.3))])
    s.add("Board", e, transform=pose(scale=(6.2, 1.8, 0.2)), components=mesh("Cube", GREEN))
    s.add("Caption", e, transform=pose((0, 0, -0.15)),
          components=[label3d("Enter " + place, 0.18, WHITE, fontSize=64, fontStyle="Bold")])
    return e


def town(s):
    s.add("Ground", transform=pose((0, -0.1, 0), scale=(TOWN_WIDTH + 4, 0.2, 26)), components=mesh("Cube", LEAF))
    s.add("RoadAcross", transform=pose((0, 0.01, 0), scale=(TOWN_WIDTH + 4, 0.02, 3.4)),
          components=mesh("Cube", SLATE))
    s.add("RoadAlong", transform=pose((0, 0.012, 0), scale=(3.4, 0.02, 26)), components=mesh("Cube", SLATE))
    # Walls at the town's edges keep the character in view.
    for name, position, size in (("EdgeLeft", (-16, 1, 0), (0.5, 2, 26)), ("EdgeRight", (16, 1, 0), (0.5, 2, 26)),
                                 ("EdgeBack", (0, 1, 12), (32, 2, 0.5)), ("EdgeFront", (0, 1, -12), (32, 2, 0.5))):
        s.add(name, transform=pose(position), components=[box_collider(size)])
    colours = {"Bank": ("#D8E3F5", NAVY), "Market": ("#FBE3C0", CRIMSON), "Mall": ("#DCCBF2", VIOLET)}
    spots, entrances = {}, {}
    home_levels = []
    for place, x, z in PLACES:
        if place == "Home":
            home_levels = houses(s, x, z)
        else:
            walls, roof = colours[place]
            building(s, None, place + "Building", x, z, walls, roof)
        # The place's name on a plate, square to the camera: over the back row's roofs, before the
        # front row's walls.
        plate = s.add(place + "Name", transform=pose((x, 5.2, z) if z > 0 else (x, 1.6, z - 2.6), rotation=FACING))
        s.add("Plate", plate, transform=pose(scale=(5.2, 1.5, 0.1)), components=mesh("Cube", INK))
        s.add("Caption", plate, transform=pose((0, 0, -0.1)),
              components=[label3d(place.upper(), 0.18, WHITE, fontSize=64, fontStyle="Bold")])
        spot_z = SPOT_Z if z > 0 else -SPOT_Z
        a = arrow(s, x, spot_z)
        spot = s.add("Spot_" + place, transform=pose((x, 1, spot_z)),
                     components=[box_collider((4, 2, 2), trigger=True),
                                 {"type": "Class8.SpotCheck", "fields": {"Arrow": ref(a)}}])
        s.add("Mat", spot, transform=pose((0, -0.97, 0), scale=(4, 0.04, 2)), components=mesh("Cube", AMBER))
        spots[place] = spot
        entrances[place] = entrance(s, place, x, spot_z)
    return spots, entrances, home_levels


def character(s, joystick):
    p = s.add("Player", tag="Player", transform=pose((0, 1, 0)),
              components=[{"type": "CharacterController", "fields": {"radius": 0.5, "height": 2}},
                          {"type": "Class8.TownWalker", "fields": {"joystick": ref(joystick, "Joystick"),
                                                                   "speed": 5}}])
    s.add("Body", p, transform=pose(scale=(1, 1, 1)), components=mesh("Capsule", BLUE))
    s.add("Face", p, transform=pose((0, 0.5, 0.4), scale=(0.5, 0.25, 0.3)), components=mesh("Cube", WHITE))
    return p


def window(s, c, name, title, tasks, index, height=560):
    w = s.add(name, c, {"anchor": [0.5, 0.5], "position": [0, -20], "size": [660, height]}, [image(BG)],
              active=False)
    label(s, w, name + "Title", title, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                         "position": [-60, -14], "size": [-160, 50]}, size=32, colour=WHITE)
    button(s, name + "CloseButton", w, {"anchor": [1, 1], "pivot": [1, 1], "position": [-14, -14],
                                        "size": [120, 50]},
           "Close", [call(tasks, "CloseWindow", index, component=TASKS)], colour=MUTED)
    return w


def row(s, w, name, caption, value, y, size=26):
    """A caption on the left and its value text on the right, `y` below the window's top."""
    label(s, w, name + "Label", caption, {"anchor": [0, 1], "pivot": [0, 1], "position": [30, -y],
                                           "size": [360, 40]}, size=size, colour=SLATE, align="MiddleLeft")
    return label(s, w, name, value, {"anchor": [1, 1], "pivot": [1, 1], "position": [-30, -y], "size": [240, 40]},
                 size=size, colour=WHITE, align="MiddleRight")


def line(s, w, name, value, y, size=26, colour=WHITE, height=40):
    return label(s, w, name, value, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                      "position": [0, -y], "size": [-60, height]}, size=size, colour=colour)


def dropdown(s, name, parent, rect, options):
    d = s.add(name, parent, rect, [image(WHITE)])
    caption = label(s, d, "Caption", options[0], stretch(16, 0, 44, 0), size=24, colour=INK, align="MiddleLeft")
    label(s, d, "Arrow", "v", {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "position": [-12, 0],
                               "size": [28, 0]}, size=22, colour=MUTED)
    s.components(d).append({"type": "Dropdown", "fields": {"captionText": ref(caption, "Text"),
                                                           "options": [{"text": o} for o in options]}})
    return d


def scene():
    s = Scene(SCENE, SCENES, keep_empty_components=True)
    camera(s, CAMERA, rotation=(CAMERA_TILT, 0, 0), fov=45, fit=perspective_fit(8, CAMERA, TOWN_WIDTH, 45),
           sun=(50, -30, 0), background="#BFE3F5")
    home = s.add("Navigation", components=[{"type": "Main_LoadScene"}])
    master = s.add("GameManager")
    tasks = s.add("PlaceWindows")

    c = s.add("GameCanvas", rect={}, components=[canvas()])
    bar = header_bar(s, c, CHAPTER, height=70, size=28, title_rect={"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                      "size": [-340, 0]})
    button(s, "SubjectsButton", bar, {"anchor": [0, 0.5], "pivot": [0, 0.5], "position": [10, 0], "size": [150, 50]},
           "Subjects", [call(home, "LoadClass", "MainHomeMenu", component="Main_LoadScene")])
    hud = s.add("Hud", c, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -78],
                           "size": [-20, 50]}, [image("#1F2A44B0", raycast=False)])
    age = label(s, hud, "AgeText", "AGE : 20 Years", {"anchorMin": [0, 0], "anchorMax": [0.5, 1],
                                                      "position": [16, 0], "size": [-32, 0]},
                size=26, colour=WHITE, align="MiddleLeft")
    money = label(s, hud, "MoneyText", "Money : 0", {"anchorMin": [0.5, 0], "anchorMax": [1, 1],
                                                   "position": [-16, 0], "size": [-32, 0]},
                  size=26, colour=WHITE, align="MiddleRight")
    band = s.add("HintBand", c, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 44]},
                 [image("#1F2A44C0", raycast=False)])
    label(s, band, "HintText", "Walk with the stick to a place, then tap its Enter sign.", stretch(), size=22,
          colour=WHITE)
    stick = s.add("Joystick", c, {"anchor": [0, 0], "position": [130, 170], "size": [200, 200]},
                  [image("#1F2A4455")])
    knob = s.add("JoystickKnob", stick, {"anchor": [0.5, 0.5], "size": [80, 80]}, [image("#FFFFFFD0", raycast=False)])
    s.components(stick).append({"type": "Joystick", "fields": {"knob": ref(knob), "radius": 60}})

    # Home: what the student has and owes.
    home_win = window(s, c, "HomeWindow", "My Home", tasks, 0, height=400)
    salary = row(s, home_win, "MonthlySalaryText", "Monthly salary :", "10000", 90)
    balance = row(s, home_win, "BankBalanceText", "Bank balance :", "0", 140)
    applied = row(s, home_win, "AppliedForLoanText", "Loan taken :", "No", 190)
    emi = row(s, home_win, "CurrentEmiText", "Monthly instalment (EMI) :", "N.A.", 240)
    loan_balance = row(s, home_win, "LoanBalanceText", "Loan to repay :", "00", 290)
    line(s, home_win, "HomeNote", "Salary is paid every 5 seconds; a year passes every minute.", 340, size=20,
         colour=SLATE)

    # Bank: two loan offers.
    bank_win = window(s, c, "BankWindow", "Bank", tasks, 1, height=560)
    amount = row(s, bank_win, "CurrentAmountText", "Your balance :", "0", 84)
    loan_available = line(s, bank_win, "LoanAvailableText", "Loan Available", 134, size=28, colour=GREEN)
    loan_timer = line(s, bank_win, "LoanTimerText", "You are eligible to apply for Loan.", 180, size=22)
    apply_buttons = []
    for i, (sum_, instalment, interest, minutes) in enumerate(LOANS):
        y = 240 + 150 * i
        box = s.add("LoanOffer%d" % (i + 1), bank_win, {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                       "position": [0, -y], "size": [-40, 134]},
                    [image("#FFFFFF22", raycast=False)])
        label(s, box, "OfferText", "Loan %d, interest %d %%, %d minutes\nEMI %d a month, repay %d"
              % (sum_, interest, minutes, instalment, sum_ + sum_ * interest // 100),
              {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [-80, 0], "size": [-180, -10]},
              size=22, colour=WHITE, align="MiddleLeft")
        apply_buttons.append(button(s, "LoanApply%dButton" % (i + 1), box,
                                    {"anchor": [1, 0.5], "pivot": [1, 0.5], "position": [-12, 0], "size": [140, 60]},
                                    "Apply", [call(master, "ApplyLoan", i, component=MASTER)], colour=GREEN))

    # Market: invest an amount for a time.
    market_win = window(s, c, "MarketWindow", "Market: invest", tasks, 2, height=520)
    invest_available = line(s, market_win, "InvestAvailableText", "Investment Available", 84, size=28,
                            colour=GREEN)
    label(s, market_win, "AmountLabel", "Amount :", {"anchor": [0, 1], "pivot": [0, 1], "position": [30, -140],
                                                      "size": [200, 56]}, size=26, colour=SLATE, align="MiddleLeft")
    amount_choice = dropdown(s, "InvestAmountDropdown", market_win,
                             {"anchor": [1, 1], "pivot": [1, 1], "position": [-30, -140], "size": [360, 56]},
                             [str(a) for a in AMOUNTS])
    label(s, market_win, "DurationLabel", "Wait after :", {"anchor": [0, 1], "pivot": [0, 1],
                                                            "position": [30, -210], "size": [200, 56]},
          size=26, colour=SLATE, align="MiddleLeft")
    time_choice = dropdown(s, "InvestTimeDropdown", market_win,
                           {"anchor": [1, 1], "pivot": [1, 1], "position": [-30, -210], "size": [360, 56]}, DURATIONS)
    invest = button(s, "InvestButton", market_win, {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -286],
                                                    "size": [220, 60]},
                    "Invest", [call(master, "InvestMoney", 0, component=MASTER)], colour=GREEN)
    result = line(s, market_win, "InvestResultText", " ", 362, size=22, height=60)
    invest_timer = line(s, market_win, "InvestTimerText", " You are eligible to invest.", 430, size=22)

    # Mall: three houses.
    mall_win = window(s, c, "MallWindow", "Mall: buy a house", tasks, 3, height=480)
    for i, (name, price) in enumerate(HOUSES):
        y = 84 + 90 * i
        label(s, mall_win, "HouseOffer%d" % (i + 1), "%s : %d" % (name, price),
              {"anchor": [0, 1], "pivot": [0, 1], "position": [30, -y], "size": [400, 70]}, size=26, colour=WHITE,
              align="MiddleLeft")
        button(s, "BuyHouse%dButton" % (i + 1), mall_win, {"anchor": [1, 1], "pivot": [1, 1], "position": [-30, -y],
                                                            "size": [160, 66]},
               "Buy", [call(master, "BuyHouse", float(price), component=MASTER)], colour=GREEN)
    buy = line(s, mall_win, "BuyMesgText", " ", 370, size=26, height=50)

    # The choice on entering.
    start = s.add("StartOption", c, stretch(top=70), [image("#1F2A44CC")])
    board = s.add("StartBox", start, {"anchor": [0.5, 0.5], "size": [600, 320]}, [image(WHITE)])
    label(s, board, "StartTitle", "Money life", {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -24],
                                                 "size": [540, 60]}, size=38, colour=INK)
    label(s, board, "StartText", "Earn a salary, take loans, invest and buy a house.\nGo on with your saved life "
          "or start a new one.", {"anchor": [0.5, 1], "pivot": [0.5, 1], "position": [0, -90], "size": [540, 100]},
          size=22, colour=MUTED)
    button(s, "ContinueButton", board, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [-135, 30],
                                        "size": [240, 64]}, "Continue",
           [call(master, "ContinueGame", component=MASTER)], colour=BLUE, size=26)
    button(s, "NewGameButton", board, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [135, 30],
                                       "size": [240, 64]}, "New Game",
           [call(master, "StartNewGame", component=MASTER)], colour=GREEN, size=26)

    spots, entrances, levels = town(s)
    character(s, stick)

    s.components(tasks).append({"type": TASKS, "fields": {
        "enterHome": ref(entrances["Home"]), "enterBank": ref(entrances["Bank"]),
        "enterMarket": ref(entrances["Market"]), "enterMall": ref(entrances["Mall"]),
        "homeWin": ref(home_win), "bankWin": ref(bank_win), "marketWin": ref(market_win), "mallWin": ref(mall_win)}})
    s.components(master).append({"type": MASTER, "fields": {
        "ageText": ref(age, "Text"), "monthlySalText": ref(salary, "Text"), "bankBalText": ref(balance, "Text"),
        "currentAmountTxt": ref(amount, "Text"), "AppliedForLoanTxt": ref(applied, "Text"),
        "currentEmiTxt": ref(emi, "Text"), "moneyText": ref(money, "Text"),
        "loanAvailableTxt": ref(loan_available, "Text"), "investAvailableTxt": ref(invest_available, "Text"),
        "investResultTxt": ref(result, "Text"), "investTimerTxt": ref(invest_timer, "Text"),
        "LoanTimerTxt": ref(loan_timer, "Text"), "loanBaltxt": ref(loan_balance, "Text"),
        "buyMesg": ref(buy, "Text"),
        "loanApply1Btn": ref(apply_buttons[0], "Button"), "loanApply2Btn": ref(apply_buttons[1], "Button"),
        "investBtn": ref(invest, "Button"), "StartOption": ref(start),
        "Loan": [{"LoanAmount": a, "Emi": e, "Interest": i, "Time": t} for a, e, i, t in LOANS],
        "Invest": [{"investAmount": ref(amount_choice, "Dropdown"), "investTime": ref(time_choice, "Dropdown")}],
        "Houses": [ref(h) for h in levels]}})
    s.write(SCENE + ".json")


def manifest():
    doc = {"name": "comparing_quantities", "scenes": [{"name": SCENE, "path": "scenes/%s.json" % SCENE}]}
    with open(os.path.join(HERE, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    assert len(DURATIONS) == 7
    assert [p for _, p in HOUSES] == [500000, 1000000, 1500000]
    scene_kit.fresh_folder(SCENES)
    scene()
    manifest()
    print("wrote %s" % HERE)


if __name__ == "__main__":
    sys.exit(main())
