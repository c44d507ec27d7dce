// Grade 6 electricity and circuits, from the chapter list.
// Played through the real program in an offscreen window at a landscape and a portrait size, to
// its end, photographing its screens.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "play/results/result_journal.h"
#include "play/results/results_token.h"
#include "play/session/user_details.h"
#include "science/physics/circuit_building/circuit_parts.h"
#include "science/physics/conducting_liquids/c_814_manager.h"
#include "science/physics/reflection_rays/reflection_rays.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"
#include "tests/app/road_support.h"
#include "tests/app/showcase_road.h"

namespace fs = std::filesystem;

namespace {

using physics_road::PhysicsRoad;
using physics_road::q;
using Size = apptest::ScreenSize;
constexpr auto sizeName = apptest::screenSizeName;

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

const Size kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, ElectricityRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace
