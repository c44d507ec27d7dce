#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"

namespace kit {

// What the drag handles see of the grade 9 chemical-equations manager, which derives from this:
// its class-wide `instance` (the first live one; a destroyed one counts as absent, nothing clears
// it) and the button to the next equation.
class EquationsManagerBase : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<EquationsManagerBase, engine::InstancePolicy::FirstLive> instance;

    engine::Ref<engine::GameObject> NextBtn;

    // Subclasses that override creation call this first.
    void awake() override { instance.offer(this); }
};

}  // namespace kit
