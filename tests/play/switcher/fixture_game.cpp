/*
 * Records each verdict in one list shared by all copies of the game, then hands it to the results
 * poster if there is one. Replay goes to the LoaderScript that awake found, and does nothing when
 * there was none.
 */
#include "fixture_game.h"

#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "play/results/analytics.h"
#include "play/switcher/loader_script.h"

std::vector<std::string>& FixtureGame::results() {
    static std::vector<std::string> list;
    // A function-local static, so the reset is registered once, on the first call, however often
    // the list is asked for.
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { list.clear(); });
        return true;
    }();
    (void)resetRegistered;
    return list;
}

void FixtureGame::awake() {
    switcher_ = world().findObjectOfType<LoaderScript>();
}

void FixtureGame::Win() {
    finish(true);
}

void FixtureGame::Lose() {
    finish(false);
}

void FixtureGame::finish(bool won) {
    results().push_back(won ? "won" : "lost");
    if (auto& poster = Class9::Analytics::_analytics)
        engine::guarded(*poster, "sentData", [&] { poster->sentData(won); });
}

void FixtureGame::Replay() {
    if (switcher_) engine::guarded(*switcher_, "ReplayGameScene", [&] { switcher_->ReplayGameScene(); });
}

void FixtureGame::declare(engine::TypeBuilder<FixtureGame>& t) {
    t.op("Win", &FixtureGame::Win).op("Lose", &FixtureGame::Lose).op("Replay", &FixtureGame::Replay);
}
