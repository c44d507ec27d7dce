// Grade 9 Work and Energy through the real program at both screen sizes: from the chapter list, six
// apples thrown with the force the work and distance give and three with a wrong one win; the game
// posts nothing. Then play again, the learn slides and back to the game.

#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "engine/core/world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "play/results/result_journal.h"
#include "science/physics/work_energy_apples/work_energy_apples.h"
#include "standin/server.h"
#include "tests/app/app_driver.h"
#include "tests/app/physics/physics_road.h"

namespace {

using physics_road::PhysicsRoad;
using physics_road::q;
using physics_road::Size;

using WorkAndEnergyRoad = PhysicsRoad;

Class9::MotionManager* manager(orrery::App& app) {
    engine::GameObject* o = app.world().find("MotionManager");
    return o ? o->getComponent<Class9::MotionManager>() : nullptr;
}

// Where the force handle stands for a slider value (0..1 along its track).
engine::Vector3 handleAt(orrery::App& app, float value) {
    engine::GameObject* track = app.world().find("ForceTrack");
    const engine::Vector3 centre = track->transform().position();
    const float length = track->transform().localScale.x;
    return centre + engine::Vector3((value - 0.5f) * length, 0.f, 0.f);
}

TEST_P(WorkAndEnergyRoad, SixRightForcesOfNineWinAndNothingIsPosted) {
    serve(9, "class9/work_and_energy", 90100);
    orrery::App app(scripted(chapterListSteps("asha9", "Asha@123", "StartButton")));
    ASSERT_NO_FATAL_FAILURE(begin(app));
    ASSERT_EQ(app.world().scenes().activeSceneName(), "WorkAndEnergy");
    play(app, shot("work_tutorial") + R"js(, {"tap": "StartButton"}, {"wait": 2})js");

    bool cloudShot = false;
    for (int turn = 0; turn < 9; ++turn) {
        Class9::MotionManager* m = manager(app);
        ASSERT_NE(m, nullptr);
        const bool right = turn % 3 != 2;  // two right, one wrong, three times over
        // A right throw waits for a dry sky: the cloud comes over only 7 s or more after its rain shows.
        engine::GameObject* rain = m->rain.get();
        ASSERT_NE(rain, nullptr);
        ASSERT_TRUE(apptest::frameUntil(
            app, [&] { return m->fireButton->interactable() && (!right || !rain->activeSelf()); }))
            << "turn " << turn;
        const int k = m->work / m->distanceList[m->randomDistance];
        const int force = right ? k : k % 9 + 1;
        // Each turn moves the handle: a throw with no slider change since keeps the last aim.
        play(app, "{\"drag\": {\"from\": \"ForceHandle\", \"to\": " +
                      px(handleAt(app, static_cast<float>(force) / 10.f + (turn % 2 ? 0.03f : 0.07f))) +
                      ", \"frames\": 20}}, {\"wait\": 2}");
        ASSERT_EQ(m->forceText->text, "Force=" + std::to_string(force)) << "turn " << turn;
        if (turn == 0) play(app, shot("work_aimed"));
        play(app, R"js({"tap": "FireButton"}, {"waitSeconds": 0.6})js");
        if (turn == 0) play(app, shot("work_flight"));
        ASSERT_EQ(m->currentIndex, turn + 1);
        if (turn == 4 && !cloudShot) {
            // The rain cloud over the runner, once.
            auto* box = app.world().find("CloudBody")->getComponent<engine::BoxCollider>();
            ASSERT_TRUE(apptest::frameUntil(app, [&] { return box->enabled(); }));
            play(app, R"js({"waitSeconds": 1.2}, )js" + shot("work_cloud"));
            cloudShot = true;
        }
    }
    play(app, R"js({"waitFor": "ResultPanel"}, {"wait": 2}, )js" + shot("work_won"));
    EXPECT_EQ(apptest::textOf(app.world(), "ResultText"), "You Won !!!\nScore: 6");
    EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), "Score: 6");
    EXPECT_TRUE(shell::sentDataJournal().empty());
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());

    // Play again opens the game afresh; the learn slides and back.
    play(app, R"js({"tap": "PlayAgainButton"}, {"waitFor": "StartButton"}, {"wait": 3})js");
    EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), "Score : 0");
    EXPECT_EQ(manager(app)->currentIndex, 0);
    play(app, R"js({"tap": "StartButton"}, {"wait": 2}, {"tap": "SwitchButton"}, {"waitFor": "SlidePanel"},
        {"wait": 3}, )js" +
                  shot("work_learn1") + R"js(, {"tap": "NextButton"}, {"wait": 2}, {"tap": "NextButton"},
        {"wait": 2}, {"tap": "NextButton"}, {"wait": 2}, )js" +
                  shot("work_learn4"));
    EXPECT_EQ(apptest::textOf(app.world(), "SlideHeader"), "Finding the force");
    play(app, R"js({"tap": "SwitchButton"}, {"waitFor": "StartButton"}, {"wait": 3})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "WorkAndEnergy");

    // Leaving for the subjects after a throw and coming back starts the game afresh.
    play(app,
         R"js({"tap": "StartButton"}, {"wait": 3}, {"tap": "FireButton"}, {"wait": 1}, {"tap": "HomeButton"},
        {"waitFor": "SubjectCard(Clone)", "timeout": 60}, {"wait": 3})js");
    if (engine::GameObject* close = app.world().find("InstructionsCloseButton");
        close && close->activeInHierarchy())
        play(app, R"js({"tap": "InstructionsCloseButton"}, {"wait": 2})js");
    play(app,
         R"js({"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tap": "ChapterCard(Clone)"}, {"waitFor": "StartButton", "timeout": 120}, {"wait": 3})js");
    EXPECT_EQ(app.world().scenes().activeSceneName(), "WorkAndEnergy");
    EXPECT_EQ(manager(app)->currentIndex, 0);
    EXPECT_EQ(apptest::textOf(app.world(), "ScoreText"), "Score : 0");
    EXPECT_TRUE(app.server()->requestsTo(standin::Route::ResultPost).empty());
}

const Size kSizes[] = {{1280, 720}, {720, 1280}};
INSTANTIATE_TEST_SUITE_P(Sizes, WorkAndEnergyRoad, ::testing::ValuesIn(kSizes), physics_road::sizeName);

}  // namespace
