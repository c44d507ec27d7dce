/*
 * Animates the login screen's panels and checks the first sign-up page before the next one opens.
 * The public methods choose a target size or position and pass it to scaleTo or slideAndScale,
 * which start the tweens. Both ask hideWhenDone first, so a growing panel is active before its
 * tween starts and a shrinking one is switched off after it ends. The sign-up fields belong to
 * Class9::LoginUiMang, which is looked up in the world at each check.
 */
#include "shell/login/login_ui_manager.h"

#include <functional>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/tween.h"
#include "shell/login/login_ui_mang.h"

namespace {

// A closed panel leaves the screen once it has shrunk away, and comes back as it starts to grow,
// so nothing of it is drawn or hit while it is closed. A newer tween of the same panel drops the
// pending hide.
std::function<void()> hideWhenDone(engine::GameObject& panel, float scale) {
    // For scale 1 the panel is activated now and the returned callback is empty; for scale 0 it
    // stays active while shrinking and the callback hides it.
    if (scale > 0.f) {
        panel.setActive(true);
        return {};
    }
    // Holds a Ref because the panel may be destroyed while the tween is still running.
    return [target = engine::Ref<engine::GameObject>(&panel)] {
        if (target) target->setActive(false);
    };
}

void scaleTo(engine::GameObject* panel, float scale, float seconds) {
    if (!panel) {
        engine::log::warning("loginUiManager: no panel to animate");
        return;
    }
    auto done = hideWhenDone(*panel, scale);
    engine::tweenScale(panel->transform(), engine::Vector3(scale, scale, scale), seconds,
                       engine::Ease::OutQuad, std::move(done));
}

void slideAndScale(engine::GameObject* panel, float x, float scale) {
    // Null both for a missing panel and for one without a UI rectangle, so the single test below
    // covers the two cases.
    engine::RectTransform* rect = panel ? panel->rectTransform() : nullptr;
    if (!rect) {
        engine::log::warning("loginUiManager: the OTP panel needs a UI rectangle");
        return;
    }
    // The current height is kept, so the panel moves sideways only.
    const float y = engine::rectLocalPosition(*rect).y;
    auto done = hideWhenDone(*panel, scale);
    engine::tweenAnchoredPosition(*rect, engine::Vector2(x, y), loginUiManager::kOtpPanelSeconds);
    // The hide hangs on this tween alone; the slide has the same duration, so the panel is not
    // hidden in mid-movement.
    engine::tweenScale(*rect, engine::Vector3(scale, scale, scale), loginUiManager::kOtpPanelSeconds,
                       engine::Ease::OutQuad, std::move(done));
}

}  // namespace

void loginUiManager::scaleUp(engine::GameObject* tr) {
    scaleTo(tr, 1.f, kPanelSeconds);
}

void loginUiManager::scaleUpforsignup(engine::GameObject* tr) {
    scaleTo(tr, 1.f, kPanelSeconds);
}

void loginUiManager::scaleDown(engine::GameObject* tr) {
    scaleTo(tr, 0.f, kPanelSeconds);
}

// Target x 0 at full size; closeScale sends the panel to kClosedX at size 0, which also hides it
// at the end.
void loginUiManager::bringtoCentreScale(engine::GameObject* tr) {
    slideAndScale(tr, 0.f, 1.f);
}

void loginUiManager::closeScale(engine::GameObject* tr) {
    slideAndScale(tr, kClosedX, 0.f);
}

void loginUiManager::showPass(engine::InputField* gb) {
    if (!gb) {
        engine::log::warning("loginUiManager: showPass needs an input field");
        return;
    }
    // Switches between hidden and readable text; a field of any other type becomes Password on the
    // first click. The label is then rebuilt so that the text already typed changes its look too.
    gb->contentType = gb->contentType == engine::ContentType::Password ? engine::ContentType::Standard
                                                                       : engine::ContentType::Password;
    gb->forceLabelUpdate();
}

void loginUiManager::fillRegistrationDetails() {
    auto* screen = world().findObjectOfType<Class9::LoginUiMang>();
    if (!screen) {
        engine::log::warning("loginUiManager: no login screen (Class9.LoginUiMang) to read the details from");
        return;
    }
    // An unassigned field reads as empty and is therefore reported as not filled in.
    auto textOf = [](const engine::Ref<engine::InputField>& f) { return f ? f->text() : std::string(); };
    auto show = [&](const std::string& text) { screen->showMessage(text); };
    const std::string email = textOf(screen->Emailid);
    if (textOf(screen->Name).empty() || email.empty() || textOf(screen->Mobileno).empty()) {
        show("Please fill the Details");
        return;
    }
    // Just the presence of an @ is tested: "a@b" passes, "ab" is turned back. Either complaint
    // returns before a panel moves.
    if (email.find('@') == std::string::npos) {
        show("Please enter valid Email Id");
        return;
    }
    // The message line is shared by the panels: a complaint about this one must not stay under
    // the next.
    show("");
    // The two panels swap at the same time and speed, one shrinking as the other grows.
    scaleTo(signupPanel.get(), 0.f, kPanelSeconds);
    scaleTo(signupDetailsPanel.get(), 1.f, kPanelSeconds);
}

// The way back, without any check; the fields themselves are not touched.
void loginUiManager::changeRegistrationDetails() {
    scaleTo(signupPanel.get(), 1.f, kPanelSeconds);
    scaleTo(signupDetailsPanel.get(), 0.f, kPanelSeconds);
}

// scaleUp and scaleUpforsignup do the same work but are separate ops, so buttons bound to either
// name keep working.
void loginUiManager::declare(engine::TypeBuilder<loginUiManager>& t) {
    t.field("forgotPassword", &loginUiManager::forgotPassword)
        .field("forgotUsername", &loginUiManager::forgotUsername)
        .field("signupPanel", &loginUiManager::signupPanel)
        .field("signupDetailsPanel", &loginUiManager::signupDetailsPanel)
        .op("scaleUp", &loginUiManager::scaleUp)
        .op("scaleUpforsignup", &loginUiManager::scaleUpforsignup)
        .op("scaleDown", &loginUiManager::scaleDown)
        .op("bringtoCentreScale", &loginUiManager::bringtoCentreScale)
        .op("closeScale", &loginUiManager::closeScale)
        .op("showPass", &loginUiManager::showPass)
        .op("fillRegistrationDetails", &loginUiManager::fillRegistrationDetails)
        .op("changeRegistrationDetails", &loginUiManager::changeRegistrationDetails);
}
