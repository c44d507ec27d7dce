// Grade 6 Motion and Measurement through the real program from the chapter list, at a landscape
// and a portrait size: the print found, the tutorial closed, the asked kind tapped and judged, a
// wrong answer, the next stage, and the learn scene.

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "play/results/result_journal.h"
#include "science/physics/motion_kinds/motion_kinds.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using physics_road::q;
using Size = apptest::ScreenSize;
constexpr auto sizeName = apptest::screenSizeName;

class MotionAndMeasurementRoad : public PhysicsRoad {
  protected:
    static Class6::Controller* game(orrery::App& app) {
        engine::GameObject* o = app.world().find("Controller");
        return o ? o->getComponent<Class6::Controller>() : nullptr;
    }
    // Where the placed model of a kind shows on screen.
    static std::string modelAt(orrery::App& app, int kind) {
        for (const auto& o : game(app)->objContainer)
            if (o && o->getComponent<Class6::ContainerMotion>()->type == kind)
                return px(o->getComponent<engine::BoxCollider>()->bounds().center);
        ADD_FAILURE() << "no placed model of kind " << kind;
        return "[0, 0]";
    }
    static std::string text(orrery::App& app, const std::string& name) {
        engine::GameObject* o = app.world().find(name);
        auto* t = o ? o->getComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<none>");
    }
};

TEST_P(MotionAndMeasurementRoad, TheAskedKindTappedIsJudgedRightAndRecordedWon) {
    serve(6, "class6/motion_and_measurement", 60101);
    orrery::App app(scripted(chapterListSteps("kabir6", "Kabir@123", "TutorialClose")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "MotionAndMeasurement");
    play(app, shot("kinds_no_print") + R"js(, {"ar": "found"}, {"wait": 3}, )js" + shot("kinds_tutorial") +
                  R"js(, {"tap": "TutorialClose"}, {"wait": 30}, )js" + shot("kinds_stage"));
    ASSERT_EQ(game(app)->objContainer.size(), 3u);
    EXPECT_EQ(text(app, "Question"), game(app)->question[game(app)->randomQuestion]);

    const int asked = game(app)->randomQuestion;
    play(app, "{\"tap\": " + modelAt(app, asked) + R"js(}, {"waitForText": "Good Job !!"}, {"wait": 3}, )js" +
                  shot("kinds_right"));
    EXPECT_EQ(text(app, "ScoreText"), "Score : 1");
    const auto& journal = shell::sentDataJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].grade, 6);
    EXPECT_TRUE(journal[0].won);
    EXPECT_TRUE(journal[0].posted);
    EXPECT_EQ(journal[0].gameId, "60101");
    EXPECT_EQ(journal[0].chapterName, "Motion and Measurement");

    // A wrong kind: judged, nothing more recorded; then the next stage.
    play(app, "{\"tap\": " + modelAt(app, (asked + 1) % 3) +
                  R"js(}, {"waitForText": "OOps !! Try Again"}, {"wait": 3}, )js" + shot("kinds_wrong") +
                  R"js(, {"tap": "ContinueButton"}, {"wait": 30}, )js" + shot("kinds_next_stage"));
    EXPECT_EQ(game(app)->wronganswer, 1);
    EXPECT_EQ(game(app)->objContainer.size(), 3u);
    EXPECT_EQ(journal.size(), 1u);

    // The learn scene and back: the game opens frozen and waits for its print again.
    play(app,
         R"js({"tap": "SwitchButton"}, {"waitFor": "MotionLearn"}, {"wait": 3}, )js" + shot("kinds_learn"));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "MotionAndMeasurementLearn");
    EXPECT_EQ(app.world().time().timeScale, 1.f);
    auto* fan = app.world().find("fan");
    ASSERT_NE(fan, nullptr);
    play(app, "{\"tap\": " + px(fan->getComponent<engine::BoxCollider>()->bounds().center) +
                  "}, {\"wait\": 3}, " + shot("kinds_learn_fan"));
    EXPECT_EQ(text(app, "KindText"), "Circular Motion");
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty())
        << "grade 6 posts on the PIN road only";
}

const Size kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, MotionAndMeasurementRoad, ::testing::ValuesIn(kSizes), sizeName);

}  // namespace
