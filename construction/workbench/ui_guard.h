#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"

namespace construction {

// Tells the tools whether the held pointer is over a UI control, at the physics rate, and shows
// the chosen tool's label. The engine's UI raycast serves as raycaster and event system.
template <class G>
class UiGuardBody : public engine::Behaviour {
  public:
    using Manager = typename G::Manager;

    std::vector<engine::Ref<engine::Text>> TextArray;

    void fixedUpdate() override {
        engine::InputSystem& input = engine::input();
        if (!input.getMouseButton(0)) return;
        Manager::isOnUIElement = !engine::Ui::of(world()).raycast(input.mousePosition()).empty();
    }

    void SetText(engine::Text* obj) {
        for (auto& label : TextArray)
            if (label) label->setEnabled(false);
        if (obj) obj->setEnabled(true);
    }

    static void declare(engine::TypeBuilder<typename G::UIManager>& t) {
        using Self = UiGuardBody;
        t.field("TextArray", &Self::TextArray).op("SetText", &Self::SetText);
    }
};

}  // namespace construction
