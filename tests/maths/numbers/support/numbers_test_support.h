#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/log/log.h"
#include "engine/ui/screen_rect.h"
#include "maths/numbers/decimal_tiles/register_decimal_tiles.h"
#include "maths/numbers/fraction_board/register_fraction_board.h"
#include "maths/numbers/fraction_compare/register_fraction_compare.h"
#include "tests/kit/support/activity_harness.h"

namespace numbers_test {

// The fraction and decimal activities on top of what the harness registers.
inline void registerActivities() {
    registerFractionBoard(engine::registry());
    registerFractionCompare(engine::registry());
    registerDecimalTiles(engine::registry());
}

// A tap on the middle of a UI element, as a finger would press it.
inline void pressButton(kit_test::ActivityHarness& a, const std::string& name) {
    engine::GameObject* o = a.object(name);
    if (!o) return;
    const engine::Vector2 at = engine::screenRect(*o).center();
    a.world().input().mouseMove(at);
    a.harness().tap(at);
}

// Results that left for the server (the poster's first call of the scene).
inline int postsOf(const kit_test::ActivityHarness& a, bool won) {
    int n = 0;
    for (const auto& e : a.journal())
        if (e.posted && e.won == won) ++n;
    return n;
}

inline int logCount(kit_test::ActivityHarness& a, const std::string& line) {
    int n = 0;
    for (const auto& l : a.harness().log().lines())
        if (l.text == line) ++n;
    return n;
}

}  // namespace numbers_test
