// Grade 7 soil on the parent and PIN road: the fixed Chemistry menu opens the chapter, a wrong stack is
// submitted (a loss, posted once), the right profile is built from the bed rock up, submitted, and the
// plant grows; then the learn view's taps, leaving and coming back to a fresh game. Played in an
// offscreen window at a landscape and a portrait size.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/testing/harness.h"
#include "grade7_chemistry_road.h"
#include "road_support.h"
#include "science/chemistry/soil_layers/soil_layers.h"
#include "showcase_road.h"
#include "standin/server.h"

namespace {

namespace fs = std::filesystem;
using apptest::findAny;

class SoilRoad : public chemistry_road::Grade7ChemistryRoad {
  protected:
    void SetUp() override { serve("soil", 70203); }

    // Taps the middle of a layer's front face.
    void tapLayer(orrery::App& app, const char* name) {
        const engine::Bounds b = findAny(app.world(), name)->getComponent<engine::Collider>()->bounds();
        const engine::Vector3 s =
            engine::Camera::main()->worldToScreenPoint({b.center.x, b.center.y, b.min().z});
        play(app, "{\"tap\": [" + std::to_string(s.x) + ", " + std::to_string(s.y) + "]}, {\"wait\": 2}");
    }
    static std::string tap(const char* button) {
        return std::string("{\"tap\": \"") + button + "\"}, {\"wait\": 2}";
    }
};

TEST_P(SoilRoad, TheRightProfileIsPostedAfterAWrongOneAndThePlantGrows) {
    orrery::App app(scripted(apptest::grade7LoginSteps() + R"js(,
        {"tap": "ChemistryButton"}, {"waitFor": "SoilButton"}, {"wait": 2},
        {"tap": "SoilButton"}, {"waitFor": "GameButton"}, {"wait": 3})js"));
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    app.world().clock().setTimeOfDay(10, 0, 0);
    apptest::runScript(app);
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Menu_Soil");

    play(app, shot("soil_menu") + R"js(, {"tap": "GameButton"}, {"waitFor": "LayersButton"}, {"wait": 3})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "Soil_Game");
    play(app, tap("LayersButton") + R"js(, {"waitSeconds": 0.6})js");
    // A wrong stack: the top soil first, submitted.
    play(
        app,
        tap("TopsoilButton") + ", " + shot("soil_wrong_stack") + ", " + tap("SubmitButton") +
            R"js(, {"waitForText": "That is not a soil profile yet. Stack the layers from the bed rock up.", "timeout": 60})js" +
            ", " + shot("soil_wrong_message"));
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return posts(app).size() == 1u; }));
    EXPECT_EQ(posts(app)[0]["data"]["status"], false);
    EXPECT_EQ(posts(app)[0]["data"]["gameId"], "70203");
    EXPECT_EQ(posts(app)[0]["data"]["chapterName"], "Soil");

    // The retry: the top soil out, then the profile from the bed rock up.
    play(
        app,
        tap("CloseButton") + ", " + tap("TopsoilButton") + ", " + tap("BedrockButton") + ", " +
            tap("ParentrockButton") + ", " + tap("SubsoilButton") + ", " + tap("TopsoilButton") + ", " +
            tap("OrganicsoilButton") + ", " + shot("soil_profile") + ", " + tap("SubmitButton") +
            R"js(, {"waitForText": "Well done! Roots grow in the top soil: the plant has grown.", "timeout": 60})js" +
            ", " + shot("soil_grown"));
    EXPECT_FALSE(shown(app, "ButtonPanel"));
    EXPECT_FLOAT_EQ(findAny(app.world(), "Plant")->transform().localScale.x, 1.5f);
    EXPECT_EQ(posts(app).size(), 1u);  // the loss came first; the win posts nothing more

    // The learn view: two layers tapped, each description shown.
    play(
        app,
        tap("CloseButton") + ", " + tap("BackButton") +
            R"js(, {"waitFor": "LearnButton"}, {"wait": 3}, {"tap": "LearnButton"}, {"waitFor": "SoilLearn"}, {"wait": 3})js");
    tapLayer(app, "sub soil");
    auto* text = findAny(app.world(), "Description")->getComponent<engine::TextMesh>();
    ASSERT_TRUE(text);
    EXPECT_NE(text->text.find("made up mostly of sand and silt"), std::string::npos) << text->text;
    play(app, shot("soil_learn_sub"));
    tapLayer(app, "organic soil");
    EXPECT_NE(text->text.find("leaf litter"), std::string::npos) << text->text;
    play(app, shot("soil_learn_organic"));

    // Coming back to the game: a fresh stack, whose right profile posts its own win.
    play(app, tap("BackButton") + R"js(, {"waitFor": "GameButton"}, {"wait": 3}, {"tap": "GameButton"},
        {"waitFor": "LayersButton"}, {"wait": 3})js");
    auto* game = findAny(app.world(), "SoilGame")->getComponent<Class7::layer>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->no, 0);
    play(app, tap("LayersButton") + R"js(, {"waitSeconds": 0.6}, )js" + tap("BedrockButton") + ", " +
                  tap("ParentrockButton") + ", " + tap("SubsoilButton") + ", " + tap("TopsoilButton") + ", " +
                  tap("OrganicsoilButton") + ", " + tap("SubmitButton"));
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return posts(app).size() == 2u; }));
    EXPECT_EQ(posts(app)[1]["data"]["status"], true);
    EXPECT_EQ(posts(app)[1]["data"]["gameId"], "70203");
    for (const auto& f : shots_) EXPECT_TRUE(fs::exists(f) && fs::file_size(f) > 1000) << f;
}

INSTANTIATE_TEST_SUITE_P(Sizes, SoilRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
