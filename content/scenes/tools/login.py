#!/usr/bin/env python3
"""Writes the login screen "Login" (content/scenes/login.json).

Run from anywhere: python3 content/scenes/tools/login.py
The canvas scales from 1280x720 with a 0.5 width/height match, so a portrait 720x1280 window gets a
720x1280 canvas. Everything sits in a centred column 640 units wide and about 680 high, which fits
either way round; the panels are centred boxes over a full-screen dimmer.
"""

import functools
import json
import os

from scene_kit import (BRICK as DANGER, INK, PAPER, ROYAL as ACCENT, WHITE as FIELD, call, camera, canvas,
                       image, ref, stretch, text)
import scene_kit

SCENES = os.path.normpath(os.path.join(os.path.dirname(__file__), ".."))


# This generator's buttons: the kit's, in its colours and sizes.
button = functools.partial(scene_kit.button, size=26, inset=0)


# This generator's label: the kit's, with its own defaults.
label = functools.partial(scene_kit.label, size=26)


def Scene(name):
    return scene_kit.Scene(name, SCENES, keep_empty_components=True)


MUTED = "#7A869E"
FIELD_EDGE = "#C9D3EA"

MANAGER = "Class9.LoginUiMang"
PANELS = "loginUiManager"


def centred(x, y, w, h, scale=None):
    r = {"anchor": [0.5, 0.5], "position": [x, y], "size": [w, h]}
    if scale is not None:
        r["scale"] = [scale, scale, scale]
    return r


def input_field(s, name, parent, rect, hint, content="Standard", limit=0):
    f = s.add(name, parent, rect, [image(FIELD_EDGE)])
    s.add("Face", f, stretch(2, 2, 2, 2), [image(FIELD, raycast=False)])
    hint_id = label(s, f, "Placeholder", hint, stretch(16, 0, 16, 0), size=24, colour=MUTED, align="MiddleLeft")
    value_id = label(s, f, "Text", "", stretch(16, 0, 16, 0), size=24, colour=INK, align="MiddleLeft")
    fields = {"textComponent": ref(value_id, "Text"), "placeholder": ref(hint_id, "Text"), "contentType": content}
    if limit:
        fields["characterLimit"] = limit
    s.components(f).append({"type": "InputField", "fields": fields})
    return f


def dropdown(s, name, parent, rect, options):
    d = s.add(name, parent, rect, [image(FIELD_EDGE)])
    s.add("Face", d, stretch(2, 2, 2, 2), [image(FIELD, raycast=False)])
    caption = label(s, d, "Caption", options[0] if options else "", stretch(16, 0, 44, 0), size=24, colour=INK,
                    align="MiddleLeft")
    label(s, d, "Arrow", "v",
          {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "position": [-12, 0],
           "size": [28, 0]},
          size=22, colour=MUTED)
    s.components(d).append({"type": "Dropdown", "fields": {
        "captionText": ref(caption, "Text"), "options": [{"text": o} for o in options]}})
    return d


def toggle(s, name, parent, rect, caption, calls):
    t = s.add(name, parent, rect)
    box = s.add("Box", t, {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [36, 36]}, [image(FIELD_EDGE)])
    check = s.add("Checkmark", box, stretch(7, 7, 7, 7), [image(ACCENT, raycast=False)])
    label(s, t, "Label", caption, stretch(44, 0, 0, 0), size=22, colour=INK, align="MiddleLeft")
    s.components(t).extend([
        image("#00000000"),
        {"type": "Toggle", "fields": {"isOn": False, "graphic": ref(check, "Image"),
                                      "targetGraphic": ref(box, "Image"), "onValueChanged": calls}}])
    return t


def modal(s, name, parent, width, height, title, active=True, scale=None):
    """A full-screen dimmer holding a centred box with a title; returns (panel, box).

    The panel itself is what loginUiManager scales; a closed one (scale 0) starts hidden."""
    r = stretch()
    if scale is not None:
        r["scale"] = [scale, scale, scale]
    panel = s.add(name, parent, r, [image("#1F2A4499")], active=active and scale != 0)
    box = s.add("Box", panel, centred(0, 0, width, height), [image(PAPER)])
    label(s, box, "Title", title,
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -18],
           "size": [-120, 56]},
          size=32, colour=INK)
    return panel, box


def close_button(s, box, calls):
    button(s, "CloseButton", box, {"anchor": [1, 1], "pivot": [1, 1], "position": [-14, -14], "size": [52, 52]}, "X",
           calls, colour="#E5484D", size=26)


def row(y, h=58, w=480):
    return centred(0, y, w, h)


def login():
    s = Scene("Login")
    camera(s, [0, 1, -10], sun=None, clear=False)
    screen = s.add("LoginScreen")

    ui = s.add("Canvas", rect={}, components=[canvas(0)])
    s.add("Background", ui, stretch(), [image(PAPER, raycast=False)])

    # The title and the links to the other panels: hidden with the form once a login succeeds.
    needed = s.add("NeededThings", ui, stretch())
    label(s, needed, "Title", "Orrery", centred(0, 300, 640, 70), size=56, colour=INK)
    links = s.add("Links", needed, centred(0, -250, 680, 48))

    form = s.add("LoginForm", ui, centred(0, 30, 540, 380), [image("#FFFFFF", raycast=False)])
    label(s, form, "Heading", "Student login", centred(0, 150, 460, 44), size=30, colour=INK)
    user = input_field(s, "UserName", form, row(78), "User name")
    password = input_field(s, "Password", form, centred(-60, -8, 360, 58), "Password", "Password")
    show = toggle(s, "ShowPassword", form, centred(184, -8, 112, 44), "Show", [])
    button(s, "LoginButton", form, row(-110, 64), "Log in", [call(screen, "LogInEnter", component=MANAGER)],
           colour=ACCENT, size=28)

    # Registration and recovery panels, closed (scale 0) until their link opens them.
    signup, sbox = modal(s, "signupPanel", ui, 560, 460, "Sign up", scale=0)
    name = input_field(s, "Name", sbox, row(110), "Full name")
    email = input_field(s, "Emailid", sbox, row(30), "E-mail address", "EmailAddress")
    mobile = input_field(s, "Mobileno", sbox, row(-50), "Mobile number", "IntegerNumber", 15)
    button(s, "NextButton", sbox, row(-160, 60, 240), "Next",
           [call(screen, "fillRegistrationDetails", component=PANELS)], colour=ACCENT)

    details, dbox = modal(s, "signupDetailsPanel", ui, 560, 460, "Your school", scale=0)
    country = dropdown(s, "CountryDropdown", dbox, row(110), [])
    board = dropdown(s, "BoardDropdown", dbox, row(30), ["Select board", "CBSE", "ICSE", "State board"])
    klass = dropdown(s, "ClassDropdown", dbox, row(-50), ["Select class", "Class 9"])
    button(s, "BackButton", dbox, centred(-130, -160, 200, 60), "Back", [], colour=MUTED)
    button(s, "SendOtpButton", dbox, centred(130, -160, 200, 60), "Send OTP",
           [call(screen, "SendOtp4Registration", component=MANAGER)], colour=ACCENT)

    fuser, fubox = modal(s, "forgotUsername", ui, 560, 380, "Forgot user name", scale=0)
    code = dropdown(s, "CountryCodeDropdown", fubox, centred(-170, 40, 140, 58), [])
    mobile_number = input_field(s, "MobileNumber", fubox, centred(75, 40, 330, 58), "Mobile number",
                                "IntegerNumber", 15)
    button(s, "SendOtpButton", fubox, row(-100, 60, 240), "Send OTP",
           [call(screen, "SendOtp4Username", component=MANAGER)], colour=ACCENT)

    fpass, fpbox = modal(s, "forgotPassword", ui, 560, 460, "Forgot password", scale=0)
    fp_user = input_field(s, "ForgotPassUserName", fpbox, row(110), "User name")
    new_pass = input_field(s, "NewPass", fpbox, row(30), "New password", "Password")
    confirm = input_field(s, "ConfirmPass", fpbox, row(-50), "Confirm new password", "Password")
    button(s, "SendOtpButton", fpbox, row(-160, 60, 240), "Send OTP",
           [call(screen, "sendOtp4ChngPass", component=MANAGER)], colour=ACCENT)

    # The OTP panel is a box of its own: it slides in from the left as it grows, and the text of
    # its first child is the prompt. Its submit button is bound by each OTP request to that flow.
    # Tall enough to cover the login form behind it in either orientation.
    otp = s.add("otpPanel", ui, centred(-250, 0, 560, 440, scale=0), [image(PAPER)], active=False)
    obox = otp
    label(s, otp, "Prompt", "",
          {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "position": [0, -24],
           "size": [-120, 96]},
          size=24, colour=INK)
    otp_field = input_field(s, "OtpField", otp, row(0, 58, 300), "One-time password", "IntegerNumber", 6)
    otp_submit = button(s, "OtpSubmitButton", otp, row(-110, 60, 240), "Submit", [], colour=ACCENT)

    # Below everything else, so it stays readable over the open panels.
    message = s.add("Message", ui, centred(0, -308, 680, 44), [text("", 24, DANGER)])

    # The links open the panels; every panel's X closes it again.
    button(s, "SignupLink", links, centred(-240, 0, 180, 48), "Sign up",
           [call(screen, "scaleUpforsignup", ref(signup), PANELS)], colour=INK, size=22)
    button(s, "ForgotUsernameLink", links, centred(-25, 0, 230, 48), "Forgot user name?",
           [call(screen, "scaleUp", ref(fuser), PANELS)], colour=INK, size=22)
    button(s, "ForgotPasswordLink", links, centred(215, 0, 230, 48), "Forgot password?",
           [call(screen, "scaleUp", ref(fpass), PANELS)], colour=INK, size=22)
    close_button(s, sbox, [call(screen, "scaleDown", ref(signup), PANELS)])
    close_button(s, dbox, [call(screen, "scaleDown", ref(details), PANELS)])
    close_button(s, fubox, [call(screen, "scaleDown", ref(fuser), PANELS)])
    close_button(s, fpbox, [call(screen, "scaleDown", ref(fpass), PANELS)])
    close_button(s, obox, [call(screen, "closeScale", ref(otp), PANELS)])
    s.components(show)[1]["fields"]["onValueChanged"] = [
        call(screen, "showPass", ref(password, "InputField"), PANELS)]
    back = [o for o in s.objects if o["name"] == "BackButton"][0]
    back["components"][1]["fields"]["onClick"] = [call(screen, "changeRegistrationDetails", component=PANELS)]

    # The one-time notice, shown by the login screen while it has not been closed.
    alert, abox = modal(s, "OneTimeNotice", ui, 600, 380, "Welcome", active=False)
    label(s, abox, "Body",
          "Log in with the user name and password your school gave you. Your login is remembered on "
          "this device until you log out.",
          stretch(40, 150, 40, 90), size=24, colour=INK, align="UpperLeft")
    dont_show = toggle(s, "DontShowAgain", abox, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                  "position": [0, 90], "size": [-80, 44]},
                       "Don't show this again", [])
    button(s, "OkButton", abox, {"anchor": [0.5, 0], "pivot": [0.5, 0], "position": [0, 20], "size": [200, 56]}, "OK",
           [call(alert, "OneTimeFuntion", component="Onetimescript")], colour=ACCENT)
    s.components(alert).append(
        {"type": "Onetimescript", "fields": {"OneTimeObject": ref(alert), "toggle": ref(dont_show)}})

    loading = s.add("LoadingPanel", ui, stretch(), [image("#1F2A44E6")], active=False)
    label(s, loading, "Label", "Logging in...", centred(0, 0, 600, 60), size=34, colour="#FFFFFF")

    s.components(screen).extend([
        {"type": MANAGER, "fields": {
            "UserName": ref(user, "InputField"),
            "Password": ref(password, "InputField"),
            "message": ref(message, "Text"),
            "loadingPanel": ref(loading),
            "LoginForm": ref(form),
            "NeededThings": ref(needed),
            "alertpanel": ref(alert),
            "sceneName": "MainHomeMenu",
            "Name": ref(name, "InputField"),
            "Emailid": ref(email, "InputField"),
            "Mobileno": ref(mobile, "InputField"),
            "countrydropdown": ref(country, "Dropdown"),
            "boarddropdown": ref(board, "Dropdown"),
            "classdropdown": ref(klass, "Dropdown"),
            "UserNameCountrycodeDropdown": ref(code, "Dropdown"),
            "mobileNumber": ref(mobile_number, "InputField"),
            "forgotPassUserName": ref(fp_user, "InputField"),
            "newPass": ref(new_pass, "InputField"),
            "confirmPass": ref(confirm, "InputField"),
            "otpField": ref(otp_field, "InputField"),
            "otpPanel": ref(otp),
            "OtpSubmitButton": ref(otp_submit, "Button"),
            "subUrl": "-",
            "forgotUsernameApi": "ajax/forgot-username-otp?mobile=",
            "forgotPassApi": "ajax/forgot-password-otp?username=",
            "submitOTPApi": "ajax/verify-otp?mobile=",
            "sendUsernameApi": "ajax/send-username?mobile=",
            "changePassApi": "registration/change-password",
        }},
        {"type": PANELS, "fields": {
            "forgotPassword": ref(fpass),
            "forgotUsername": ref(fuser),
            "signupPanel": ref(signup),
            "signupDetailsPanel": ref(details),
        }}])
    s.write("login.json")


if __name__ == "__main__":
    login()
