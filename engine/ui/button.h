#pragma once

#include <functional>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Runs its click handlers when pressed and released over it (or pressed from code) while
// interactable: the calls from scene data first, then the listeners from code.
class Button : public Selectable {
  public:
    UiEvent<> onClick;

    int addListener(const EngineObject* owner, std::function<void()> fn) {
        return onClick.addListener(owner, std::move(fn));
    }
    int addListener(std::function<void()> fn) { return onClick.addListener(std::move(fn)); }
    bool removeListener(int id) { return onClick.removeListener(id); }
    void removeAllListeners() { onClick.removeAllListeners(); }

    // A click from code; ignored when not interactable.
    void press();

    unsigned handledPointerEvents() const override;
    void onPointerClick(PointerEventData& e) override;

    static void declare(TypeBuilder<Button>& t);
};

}  // namespace engine
