/*
 * Shows an information panel for a clicked scene object, and plays a panel's open and close
 * animations from a pair of buttons. The second controller uses isClickable as a lock: a click
 * clears it and starts a step, and that step sets it again once the animation is over.
 */
#include "kit/panels/grade8_panels.h"

#include "engine/core/field_check.h"
#include "engine/log/log.h"
#include "kit/panels/simple_panels.h"

namespace Class8 {

// A missing label is reported, but the panel still opens with whatever else is set.
void PanelClickOnSceneObject::onMouseDown() {
    if (InfoText)
        InfoText->setText(Info->InfoText);
    else
        engine::reportUnsetField(*this, "InfoText");
    if (MainText)
        MainText->setText(Info->Main);
    else
        engine::reportUnsetField(*this, "MainText");
    kit::showObject(*this, InfoPanel, "InfoPanel", true);
}

void PanelClickOnSceneObject::Close() {
    kit::showObject(*this, InfoPanel, "InfoPanel", false);
}

void PanelClickOnSceneObject::declare(engine::TypeBuilder<PanelClickOnSceneObject>& t) {
    t.field("Info", &PanelClickOnSceneObject::Info)
        .field("InfoPanel", &PanelClickOnSceneObject::InfoPanel)
        .field("InfoText", &PanelClickOnSceneObject::InfoText)
        .field("MainText", &PanelClickOnSceneObject::MainText)
        .op("Close", &PanelClickOnSceneObject::Close);
}

void AnimationPanelController::showButton(std::size_t i, bool visible) {
    if (i < buttons.size() && buttons[i])
        buttons[i]->setActive(visible);
    else
        engine::log::error(describe() + ": field buttons has no object " + std::to_string(i));
}

void AnimationPanelController::onButtonClick(bool Show) {
    if (!isClickable) return;
    // Both buttons hide during the animation; the step started below brings one back.
    showButton(0, false);
    showButton(1, false);
    isClickable = false;
    if (animator)
        animator->play(Show ? openAnimName : closeAnimName, 0);
    else
        engine::log::error(describe() + ": the object has no Animator");
    startStep(something(Show));
}

engine::Step AnimationPanelController::something(bool show) {
    // Holds the buttons back for at least half a second, even with no animator.
    co_await engine::seconds(0.5f);
    // A normalized time of 1 is one full pass of the clip. A transition, or losing the animator,
    // also ends the wait.
    while (animator && animator->normalizedTime() < 1.f && !animator->isInTransition())
        co_await engine::nextFrame();
    isClickable = true;
    // After opening, button 0 appears; after closing, button 1.
    showButton(show ? 0 : 1, true);
}

void AnimationPanelController::declare(engine::TypeBuilder<AnimationPanelController>& t) {
    t.field("openAnimName", &AnimationPanelController::openAnimName)
        .field("closeAnimName", &AnimationPanelController::closeAnimName)
        .field("buttons", &AnimationPanelController::buttons)
        .field("isClickable", &AnimationPanelController::isClickable)
        .op("onButtonClick", &AnimationPanelController::onButtonClick);
}

}  // namespace Class8
