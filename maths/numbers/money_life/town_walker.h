#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/joystick.h"

namespace Class8 {

// Walks the character over flat ground: the on-screen stick while a finger holds it, else the
// "Horizontal" and "Vertical" axes. The character turns to face where it goes.
class TownWalker : public engine::Behaviour {
  public:
    engine::Ref<engine::Joystick> joystick;
    // Ground units per second at full stick.
    float speed = 5.f;

    void update() override;

    static void declare(engine::TypeBuilder<TownWalker>& t);
};

}  // namespace Class8
