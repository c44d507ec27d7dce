#pragma once

#include <string>

#include "engine/core/world.h"
#include "engine/ui/screen_rect.h"
#include "tests/kit/support/activity_harness.h"

namespace geometry_test {

// A tap on the middle of a UI element, as a student's finger gives it, and one frame.
inline void tapUi(kit_test::ActivityHarness& a, const std::string& name) {
    engine::GameObject* o = a.object(name);
    if (!o) return;
    const engine::Vector2 p = engine::screenRect(*o).center();
    a.world().input().mouseMove(p);
    a.harness().tap(p);
    a.frames();
}

}  // namespace geometry_test
