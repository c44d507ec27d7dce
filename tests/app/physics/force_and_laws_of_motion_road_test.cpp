// Grade 9 Force and Laws of Motion through the real program at both screen sizes: from the chapter
// list to the plain game, the story skipped, a balanced stage won (its post at the stand-in), an
// unbalanced one lost; then back to the menu, and the learn scene played to its end.

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "science/physics/momentum_cars/momentum_cars.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;

using ForceAndLawsOfMotionRoad = PhysicsRoad;

// Through the UI: the game's object is hidden until the story is over.
Class9::c_99_manager2* manager(orrery::App& app) {
    engine::GameObject* o = app.world().find("GameUI");
    Class9::c_99_UI* ui = o ? o->getComponent<Class9::c_99_UI>() : nullptr;
    return ui && ui->gameManager ? ui->gameManager->getComponent<Class9::c_99_manager2>() : nullptr;
}

std::string textOf(orrery::App& app, const char* name) {
    engine::GameObject* o = app.world().find(name);
    return o ? o->getComponent<engine::Text>()->text : std::string("(no ") + name + ")";
}

TEST_P(ForceAndLawsOfMotionRoad, ABalancedStageWinsAndIsPosted) {
    serve(9, "class9/force_and_laws_of_motion", 90100);
    orrery::App app(scripted(chapterListSteps("asha9", "Asha@123", "PlayButton")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "ForceAndLawsOfMotion");
    play(app, shot("momentum_menu") + R"js(, {"tap": "PlayButton"}, {"waitFor": "SkipButton", "timeout": 60},
        {"waitSeconds": 2})js");
    ASSERT_EQ(app.world().scenes().activeSceneName(), "ForceAndLawsOfMotionGame");
    play(app, shot("momentum_story") + R"js(, {"tap": "SkipButton"}, {"wait": 3})js");

    Class9::c_99_manager2* m = manager(app);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->gameObject().activeSelf());
    const int balance = static_cast<int>(m->mass2 * m->speed2 / m->mass1);
    ASSERT_NO_FATAL_FAILURE(slide(app, "SpeedSlider", static_cast<float>(balance)));
    ASSERT_EQ(textOf(app, "speed1Text"), "velocity = " + std::to_string(balance) + " m/s");
    play(app, shot("momentum_aimed") + R"js(, {"tap": "GoButton"}, {"waitSeconds": 0.5})js");
    play(app, shot("momentum_driving") +
                  R"js(, {"waitFor": "WinPanelBox1", "timeout": 60}, {"waitSeconds": 2})js");
    EXPECT_EQ(m->rightans, 0);
    play(app, shot("momentum_won"));
    ASSERT_TRUE(postAnswered(app));
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return m->rightans == 1; }));
    EXPECT_EQ(textOf(app, "ScoreText"), "Score: 1");
    auto sent = posts(app);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"]["gameId"], "90103");
    EXPECT_EQ(sent[0]["data"]["status"], true);
    EXPECT_EQ(sent[0]["data"]["chapterName"], "Force and Laws of Motion");

    // An unbalanced stage: car 1 too slow, pushed back.
    play(app, R"js({"wait": 3})js");
    const int next = static_cast<int>(m->mass2 * m->speed2 / m->mass1);
    const int off = next < 29 ? next + 1 : next - 1;
    ASSERT_NO_FATAL_FAILURE(slide(app, "SpeedSlider", static_cast<float>(off)));
    ASSERT_EQ(textOf(app, "speed1Text"), "velocity = " + std::to_string(off) + " m/s");
    play(app, R"js({"tap": "GoButton"}, {"waitSeconds": 1.6})js");
    play(app, shot("momentum_pushed") +
                  R"js(, {"waitFor": "WrongPanelBox1", "timeout": 60}, {"waitSeconds": 1})js");
    play(app, shot("momentum_wrong"));
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return m->wrongans == 1; }));
    EXPECT_EQ(m->rightans, 1);

    // Left and come back: a fresh game with its story, and only the one post.
    play(app, R"js({"tap": "SwitchButton"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 3},
        {"tap": "PlayButton"}, {"waitFor": "SkipButton", "timeout": 60}, {"wait": 3})js");
    m = manager(app);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->scoretxt->text, "Score: 0");
    EXPECT_FALSE(m->gameObject().activeSelf());
    EXPECT_EQ(posts(app).size(), 1u);

    play(app, R"js({"tap": "SwitchButton"}, {"waitFor": "LearnButton", "timeout": 60}, {"wait": 3},
        {"tap": "LearnButton"}, {"waitFor": "StartButton", "timeout": 60}, {"wait": 3}, {"tap": "StartButton"},
        {"waitSeconds": 2})js");
    play(app, shot("momentum_learn_typing") +
                  R"js(, {"waitFor": "NextButton", "timeout": 60}, {"waitSeconds": 1.5})js");
    EXPECT_EQ(textOf(app, "LearnText").rfind("Momentum is the product", 0), 0u) << textOf(app, "LearnText");
    play(app, shot("momentum_learn"));
}

const apptest::ScreenSize kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, ForceAndLawsOfMotionRoad, ::testing::ValuesIn(kSizes),
                         physics_road::sizeName);

}  // namespace
