// Grade 6 electricity and circuits, from the chapter list.
// Played through the real program in an offscreen window at a landscape and a portrait size, to
// its end, photographing its screens.

#include <gtest/gtest.h>

#include <string>

#include "play/results/result_journal.h"
#include "tests/app/physics/physics_road.h"

namespace {

using namespace physics_road;

using ElectricityRoad = PhysicsRoad;

TEST_P(ElectricityRoad, ABuiltBoardLightsTheBulbAndIsRecordedWon) {
    serve(6, "class6/electricity_and_circuits", 60100);
    orrery::App app(scripted(chapterListSteps("kabir6", "Kabir@123", "Circuit")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    play(app, shot("electricity_board"));
    const char* pieces[] = {"MetalStrip1", "Battery", "MetalStrip2"};
    for (int i = 0; i < 3; ++i)
        play(app, "{\"drag\": {\"from\": " + q(pieces[i]) + ", \"to\": " +
                      px(at(app, "Socket" + std::to_string(i + 1))) + ", \"frames\": 20}}, {\"wait\": 3}");
    play(app, shot("electricity_built") +
                  R"js(, {"tap": "SwitchOff"}, {"waitFor": "WinPanel"}, {"wait": 3}, )js" +
                  shot("electricity_won"));
    const auto& journal = shell::sentDataJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].grade, 6);
    EXPECT_TRUE(journal[0].won);
    EXPECT_EQ(journal[0].gameId, "60103");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ElectricityRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace
