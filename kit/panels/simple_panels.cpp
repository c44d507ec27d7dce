/*
 * Holds the shared show-or-hide helper, the longer bodies of the panel templates and the start of
 * the food-chain panel. Panel changes go through showObject or an equivalent check, so an unset
 * field is reported instead of used.
 */
#include "kit/panels/simple_panels.h"

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"

namespace kit {

void showObject(const engine::Component& who, const engine::Ref<engine::GameObject>& object,
                const char* field, bool visible) {
    if (object)
        object->setActive(visible);
    else
        engine::reportUnsetField(who, field);
}

template <class Self, bool Win>
void RemovePanelBody<Self, Win>::update() {
    const engine::InputSystem& in = world().input();
    // Exactly one finger, in the phase where it lands: a held finger or a second one leaves the
    // icons alone.
    if (in.touchCount() == 1 && in.getTouch(0).phase == engine::TouchPhase::Began)
        showObject(*this, _icons, "_icons", false);
}

template <class Self, bool Win>
void RemovePanelBody<Self, Win>::starttut() {
    if constexpr (Win) {
        if (!WinPanel) {
            engine::reportUnsetField(*this, "WinPanel");
            return;
        }
        // The panel's own text is preferred, then one among its children. If neither exists the
        // panel is still shown, after the error.
        engine::Text* label = WinPanel->getComponent<engine::Text>();
        if (!label) label = WinPanel->getComponentInChildren<engine::Text>(true);
        if (label)
            label->setText("You have successfully completed ");
        else
            engine::log::error(describe() + ": WinPanel " + WinPanel->describe() + " carries no text");
        WinPanel->setActive(true);
    } else {
        showObject(*this, _icons, "_icons", true);
    }
}

template <class Self>
void ContentPanelBody<Self>::ShowContentPanel() {
    // The panel is hidden while its text changes and shown last, so a call on an open panel also
    // ends with it open.
    showObject(*this, contentPanel, "contentPanel", false);
    if (factContent)
        factContent->setText(_content);
    else
        engine::reportUnsetField(*this, "factContent");
    showObject(*this, contentPanel, "contentPanel", true);
}

// The template bodies above are visible only in this source file, so a new grade class needs its
// own line here or it will not link.
template class RemovePanelBody<Class6::removepanel, false>;
template class RemovePanelBody<Class7::removepanel, true>;
template class RemovePanelBody<Class8::removepanel, false>;
template class RemovePanelBody<Class9::removepanel, false>;
template class RemovePanelBody<Class8::ReproductionInAnimals::removepanel, false>;
template class ContentPanelBody<Class6::ContentPanel>;
template class ContentPanelBody<Class7::ContentPanel>;

}  // namespace kit

namespace Class7 {

void Panelmanager::start() {
    // The static initialiser runs once, so the reset is registered once however many of these
    // components start. After a reset the next one to start takes the place.
    static const bool resets = [] {
        engine::registerStaticReset([] { instance = nullptr; });
        return true;
    }();
    (void)resets;
    if (!instance) instance = this;
}

}  // namespace Class7
