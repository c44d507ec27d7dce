/*
 * Opens the info panel of a tapped object and holds back further taps until that panel is closed.
 * The chooser's update() sets block when it opens a panel; the info component's Simple() hides the
 * panel and clears block through the chooser's static Instance. That shared pointer is set in
 * awake(), so a chooser must have awakened before a panel closes.
 */
#include "kit/labels/tap_panels.h"

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace kit {

template <class Self, class Info>
void TapChooserBody<Self, Info>::awake() {
    // The static local runs its initialiser once per chooser type, so the reset is registered once
    // however many choosers awaken.
    static const bool resets = [] {
        engine::registerStaticReset([] { Instance = nullptr; });
        return true;
    }();
    (void)resets;
    // The first chooser to awaken keeps the place; later ones of the same type do not replace it.
    if (!Instance) Instance = static_cast<Self*>(this);
}

template <class Self, class Info>
void TapChooserBody<Self, Info>::update() {
    const engine::InputSystem& in = world().input();
    // While a panel is open, releases end here, before a ray is cast.
    if (!in.getMouseButtonUp(0) || block) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector2 p = in.mousePosition();
    const auto hit = engine::raycast(camera->screenPointToRay(engine::Vector3(p.x, p.y, 0.f)));
    if (!hit || !hit->gameObject) return;
    Info* info = hit->gameObject->template getComponent<Info>();
    if (!info) return;
    newhit = hit->gameObject;
    if (info->InfoPanel)
        info->InfoPanel->setActive(true);
    else
        engine::reportUnsetField(*info, "InfoPanel");
    block = true;
}

template <class Self, class Chooser, bool Delayed>
void TapInfoBody<Self, Chooser, Delayed>::unblock() {
    if (Chooser::Instance)
        Chooser::Instance->block = false;
    else
        engine::log::error(describe() + ": the scene has no chooser to unblock");
}

template <class Self, class Chooser, bool Delayed>
void TapInfoBody<Self, Chooser, Delayed>::Simple() {
    if (InfoPanel)
        InfoPanel->setActive(false);
    else
        engine::reportUnsetField(*this, "InfoPanel");
    if constexpr (Delayed)
        startStep(timewait());
    else
        unblock();
}

template <class Self, class Chooser, bool Delayed>
engine::Step TapInfoBody<Self, Chooser, Delayed>::timewait() {
    co_await engine::seconds(0.5f);
    unblock();
}

// The bodies are defined in this source file, so each new chooser or info type needs its own line
// here to link.
template class TapChooserBody<Class6::PanelChoose_CB, Class6::NUM_CB>;
template class TapChooserBody<Class7::Click_RN, Class7::NUM_RN>;
template class TapChooserBody<Class7::Click_WW, Class7::NUM_WW>;
template class TapInfoBody<Class6::NUM_CB, Class6::PanelChoose_CB, true>;
template class TapInfoBody<Class7::NUM_RN, Class7::Click_RN, false>;
template class TapInfoBody<Class7::NUM_WW, Class7::Click_WW, false>;

}  // namespace kit
