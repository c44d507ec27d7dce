// Grade 7 heat, on the parent and PIN road and its fixed menus.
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

using HeatRoad = PhysicsRoad;

TEST_P(HeatRoad, SixRightAnswersArePostedWonOnLeaving) {
    apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Physics", "heat", 70100, true);
    orrery::App app(scripted(grade7Login() + R"js(,
        {"tap": "HeatButton"}, {"waitFor": "ConductorButton"}, {"wait": 3})js",
                             "build-class7.json"));
    ASSERT_NO_FATAL_FAILURE(begin(app, true));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_Heat");
    play(app, shot("heat_menu") + R"js(, {"tap": "LearnButton"}, {"wait": 3}, )js" + shot("heat_learn") +
                  R"js(, {"tap": "LearnClose"}, {"wait": 2}, {"tap": "ARToggle"}, {"wait": 2},
        {"tap": "ConductorButton"}, {"waitFor": "QuestionCheck"}, {"wait": 5})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Scene2_Heatwithout");
    play(app, shot("heat_table"));
    const char* objects[] = {"Spoon", "Pan", "Wire", "Ruler", "Cup", "Glove"};
    const bool conductor[] = {true, true, true, false, false, false};
    for (int i = 0; i < 6; ++i) {
        play(app, "{\"tap\": " + q(objects[i]) + "}, {\"waitFor\": \"QuestionPanel\"}, {\"wait\": 2}" +
                      (i == 0 ? ", " + shot("heat_question") : std::string()) +
                      ", {\"tap\": " + q(conductor[i] ? "ConductorAnswer" : "InsulatorAnswer") +
                      "}, {\"wait\": 2}" + (i == 0 ? ", " + shot("heat_answer") : std::string()));
    }
    play(app, R"js({"tap": "MenuButton"}, {"waitFor": "ConductorButton"}, {"wait": 2})js");
    ASSERT_TRUE(postAnswered(app));
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["gameId"], "70103");
    EXPECT_EQ(sent[0]["data"]["chapterName"], "Heat");

    play(app, R"js({"tap": "TemperatureButton"}, {"waitFor": "BoxSort"}, {"wait": 5})js");
    play(app, shot("heat_temperature"));
}

const Size kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, HeatRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace
