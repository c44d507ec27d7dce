#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"

namespace construction {

// Calls `decide` on the guard at the start of every frame of its world, right after the input is
// sampled, so the flag is settled before physics steps, per-frame calls and the tools read it.
void decideAtFrameStart(engine::Behaviour& guard, void (*decide)(engine::Behaviour&));

// Tells the tools whether the pointer is over a UI control, and shows the chosen tool's label.
// Each touch is judged once, where it began: a stroke that starts on the board draws from its
// first frame, and a tap on a button never draws, whatever the physics rate. The engine's UI
// raycast serves as raycaster and event system.
template <class G>
class UiGuardBody : public engine::Behaviour {
  public:
    using Manager = typename G::Manager;

    std::vector<engine::Ref<engine::Text>> TextArray;

    void awake() override {
        decideAtFrameStart(*this, [](engine::Behaviour& b) { static_cast<UiGuardBody&>(b).decide(); });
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

  private:
    struct Start {
        int fingerId;
        bool onUi;
    };

    bool hitsUi(engine::Vector2 at) const { return !engine::Ui::of(world()).raycast(at).empty(); }

    // While the pointer is not held the flag keeps its value.
    void decide() {
        const engine::InputSystem& input = engine::input();
        const auto& touches = input.touches();
        std::erase_if(starts_, [&](const Start& s) {
            return std::none_of(touches.begin(), touches.end(),
                                [&](const engine::Touch& t) { return t.fingerId == s.fingerId; });
        });
        for (const engine::Touch& t : touches) {
            auto it = std::find_if(starts_.begin(), starts_.end(),
                                   [&](const Start& s) { return s.fingerId == t.fingerId; });
            // A finger already down when the guard first saw it is judged where it is then.
            if (it == starts_.end())
                starts_.push_back({t.fingerId, hitsUi(t.position)});
            else if (t.phase == engine::TouchPhase::Began)
                it->onUi = hitsUi(t.position);
        }
        if (!touches.empty()) {
            for (const Start& s : starts_)
                if (s.fingerId == touches[0].fingerId) Manager::isOnUIElement = s.onUi;
            return;
        }
        if (!input.getMouseButton(0)) {
            mouseSeen_ = false;
            return;
        }
        if (!mouseSeen_ || input.getMouseButtonDown(0)) mouseOnUi_ = hitsUi(input.mousePosition());
        mouseSeen_ = true;
        Manager::isOnUIElement = mouseOnUi_;
    }

    std::vector<Start> starts_;
    bool mouseSeen_ = false;
    bool mouseOnUi_ = false;
};

}  // namespace construction
