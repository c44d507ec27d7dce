// Grade 8 chemical effects of current: the conducting liquids, from the chapter list.
// Played through the real program in an offscreen window at a landscape and a portrait size, to
// its end, photographing its screens.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/graphic.h"
#include "science/physics/conducting_liquids/c_814_manager.h"
#include "tests/app/physics/physics_road.h"

namespace {

using namespace physics_road;

using ConductingLiquidsRoad = PhysicsRoad;

TEST_P(ConductingLiquidsRoad, ThirteenRightDropsEndInNiceJob) {
    serve(8, "class8/chemical_effects_of_electric_current", 80100);
    orrery::App app(scripted(chapterListSteps("tara8", "Tara@123", "LiquidsGame")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    play(app, shot("liquids_start"));

    // The right zone of each button's liquid, in button order.
    const char* zones[] = {"InsulatorZone", "PoorZone",      "GoodZone",     "GoodZone",      "GoodZone",
                           "InsulatorZone", "GoodZone",      "PoorZone",     "InsulatorZone", "PoorZone",
                           "InsulatorZone", "InsulatorZone", "InsulatorZone"};
    for (int n = 0; n < 13; ++n) {
        SCOPED_TRACE(n);
        play(app, "{\"tap\": \"LiquidButton" + std::to_string(n) + "\"}, {\"wait\": 3}");
        auto* game = app.world().find("LiquidsGame")->getComponent<Class8::c_814_Manager>();
        ASSERT_TRUE(game->spawned);
        const std::string name = game->liquidObj->name;
        if (n == 3) play(app, shot("liquids_mercury"));
        play(app, "{\"drag\": {\"from\": " + q(name) + ", \"to\": " + px(at(app, zones[n])) +
                      ", \"frames\": 20}}, {\"wait\": 3}");
        EXPECT_FALSE(game->spawned);
    }
    play(app, "{\"waitForText\": \"Nice Job\"}, " + shot("liquids_end"));
    auto* game = app.world().find("LiquidsGame")->getComponent<Class8::c_814_Manager>();
    EXPECT_EQ(game->score, 13);
    EXPECT_EQ(game->lives, 3);
    EXPECT_EQ(game->scoreText->text, "Score : 13");
    EXPECT_EQ(app.world().find("GameOverScore")->getComponent<engine::Text>()->text, "Score : 13 of 13");
    // Grade 8 records nothing on the server.
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ConductingLiquidsRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace
