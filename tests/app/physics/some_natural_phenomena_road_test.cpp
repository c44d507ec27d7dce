// Grade 8 Some Natural Phenomena through the real program at both screen sizes: from the chapter
// list, an unsafe choice loses; after "Try again" the five safe places win (grade 8 posts
// nothing); leaving for the subjects and coming back opens a fresh board.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "play/results/result_journal.h"
#include "science/physics/safe_hiding/safe_hiding.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using physics_road::Size;

using NaturalPhenomenaRoad = PhysicsRoad;

// Looks the component up anew on every call, because a reloaded scene brings its own "Game" object
// and a kept pointer would outlive the old one. Null when the object or its component is absent,
// so the test asserts on it after a scene load before reading the count.
Class8::Playerclick* game(orrery::App& app) {
    engine::GameObject* o = app.world().find("Game");
    return o ? o->getComponent<Class8::Playerclick>() : nullptr;
}

// Polled by frameUntil. People are found by name, numbered from 1, so for five sent it checks
// Person1 to Person5. A person not found counts as still under way, which keeps the wait going
// instead of passing too early.
bool everyoneSeated(orrery::App& app, int sent) {
    for (int i = 1; i <= sent; ++i) {
        engine::GameObject* o = app.world().find("Person" + std::to_string(i));
        auto* p = o ? o->getComponent<Class8::playermove>() : nullptr;
        if (!p || p->running()) return false;
    }
    return true;
}

TEST_P(NaturalPhenomenaRoad, AnUnsafeChoiceLosesAndTheFiveSafePlacesWin) {
    serve(8, "class8/some_natural_phenomena", 80100);
    orrery::App app(scripted(chapterListSteps("tara8", "Tara@123", "StartButton")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "SomeNaturalPhenomena");
    play(app, shot("phenomena_tutorial") + R"js(, {"tap": "StartButton"}, {"wait": 2})js");
    // Joins all the taps into one script. Every position is read before the first tap is played,
    // and each tap's text ends in a comma, so the closing wait is needed to finish the list.
    const auto tapPlaces = [&](const std::vector<std::string>& places) {
        std::string steps;
        for (const auto& p : places) steps += "{\"tap\": " + px(at(app, p)) + "}, {\"wait\": 3}, ";
        play(app, steps + R"js({"wait": 2})js");
    };

    // Four safe places and the open field: everyone runs, and the submission is lost.
    tapPlaces({"House", "OpenField", "School", "Bus", "Car"});
    ASSERT_NE(game(app), nullptr);
    // The unsafe place counts too: four safe choices and the open field make 5.
    EXPECT_EQ(game(app)->count, 5);
    play(app, shot("phenomena_running"));
    // Submit is tapped only once all five have stopped running.
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return everyoneSeated(app, 5); }));
    play(app, shot("phenomena_seated") + R"js(, {"tap": "SubmitButton"}, {"waitForText": "Oops !! Try Again"},
        {"wait": 2}, )js" +
                  shot("phenomena_lost"));

    // Try again: a fresh board; the five safe places win.
    play(app, R"js({"tap": "TryAgainButton"}, {"waitFor": "StartButton"}, {"wait": 3}, {"tap": "StartButton"},
        {"wait": 2})js");
    // The lost round left 5 here, so 0 shows that nothing was carried over.
    EXPECT_EQ(game(app)->count, 0);
    tapPlaces({"House", "School", "Shop", "Bus", "Car"});
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return everyoneSeated(app, 5); }));
    play(app, shot("phenomena_safe") +
                  R"js(, {"tap": "SubmitButton"}, {"waitForText": "Nice Job"}, {"wait": 2},
        )js" + shot("phenomena_won"));
    const auto& journal = shell::sentDataJournal();
    // Fatal on a mismatch, since the lines below index both entries: 0 is the lost round, 1 the
    // won one.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_FALSE(journal[0].won);
    EXPECT_TRUE(journal[1].won);
    EXPECT_FALSE(journal[0].posted);
    EXPECT_FALSE(journal[1].posted);
    EXPECT_EQ(journal[1].gameId, "80106");
    // The journal holds the app's own account; this checks the same from the server's side.
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());

    // Leaving mid-game for the subjects and coming back opens the chapter afresh.
    play(app, R"js({"tap": "TryAgainButton"}, {"waitFor": "StartButton"}, {"wait": 3}, {"tap": "StartButton"},
        {"wait": 2})js");
    // One choice puts a round under way before leaving, so the zero count after the return means a
    // new board.
    tapPlaces({"TallTree"});
    play(app, R"js({"tap": "HomeButton"}, {"waitFor": "SubjectCard(Clone)", "timeout": 60}, {"wait": 3})js");
    // The instructions may or may not be open here, and the tap is played only when their close
    // button is active.
    if (engine::GameObject* close = app.world().find("InstructionsCloseButton");
        close && close->activeInHierarchy())
        play(app, R"js({"tap": "InstructionsCloseButton"}, {"wait": 2})js");
    play(app,
         R"js({"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tap": "ChapterCard(Clone)"}, {"waitFor": "StartButton", "timeout": 120}, {"wait": 3})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "SomeNaturalPhenomena");
    ASSERT_NE(game(app), nullptr);
    EXPECT_EQ(game(app)->count, 0);
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

// Landscape and portrait; the whole test runs once for each.
const Size kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, NaturalPhenomenaRoad, ::testing::ValuesIn(kSizes), physics_road::sizeName);

}  // namespace
