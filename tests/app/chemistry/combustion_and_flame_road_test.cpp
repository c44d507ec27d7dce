// Combustion and flame through the real program in an offscreen window: log in as a grade 8
// student, open the chapter from the chapter list, read an extinguisher in the learn view, then
// play the plain fire game: the first thing left burning ends it with "YOU GOT BURNT", a replay puts
// all eleven out with the right extinguishers for "!!YOU WON!!" (the calls recorded with nothing
// posted), and leaving for the menu and coming back opens a fresh game behind its instructions.
// Screens are photographed at a landscape and a portrait size.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "science/chemistry/fire_extinguishers/fire_extinguishers.h"
#include "standin/server.h"

namespace {

using Class8::c_CombustionManager;
using Class8::c_Component;
using Class8::Extinguishers;
using Class8::staticClass;

class CombustionRoad : public apptest::GradeChapterRoad {
  protected:
    bool shown(const std::string& name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
    std::string screen(const engine::Vector3& at) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(at);
        return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]";
    }
    // Drags the extinguisher onto where the thing will be when the drag ends.
    void douse(const c_Component& thing) {
        static const char* kObjects[] = {"WaterExtinguisher", "CO2Extinguisher", "SandExtinguisher",
                                         "BlanketExtinguisher"};
        engine::GameObject* e = world().find(kObjects[static_cast<int>(thing.correctType)]);
        ASSERT_TRUE(e);
        constexpr int kFrames = 12;
        const float lead = thing.speed * static_cast<float>(kFrames + 1) * engine::time().deltaTime();
        const engine::Vector3 to = thing.transform().position() + engine::Vector3(lead, 0.f, 0.f);
        play("[{\"drag\": {\"from\": " + screen(e->transform().position()) + ", \"to\": " + screen(to) +
             ", \"frames\": " + std::to_string(kFrames) + "}}, {\"wait\": 2}]");
    }
};

TEST_P(CombustionRoad, BurntOnceThenElevenPutOutWinAndAFreshGameAfterLeaving) {
    start(8, "combustion_and_flame", "Combustion and Flame", "tara8", "Tara@123", "PlayButton", "Chemistry",
          80201);
    photograph("combustion_menu");
    play(
        R"js([{"tapText": "Fire extinguishers"}, {"waitFor": "LearnCanvas", "timeout": 60}, {"wait": 3}])js");
    play("[{\"tap\": " + screen(world().find("SandLearn")->transform().position()) + "}, {\"wait\": 3}]");
    EXPECT_EQ(apptest::textOf(world(), "IDText"), "Sand");
    EXPECT_EQ(apptest::textOf(world(), "InfoText").rfind("Oil fires are resistant to water,", 0), 0u);
    photograph("combustion_learn");
    play(R"js([{"tap": "BackButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Put out the fires"}, {"waitFor": "StartButton", "timeout": 60}, {"wait": 3}])js");
    photograph("combustion_instructions");
    play(R"js([{"tap": "StartButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("InstructionPanel"));

    // The wood left to burn: it leaves the screen still burning.
    play(R"js([{"waitForText": "YOU GOT BURNT", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_TRUE(log_.sink->contains("BURN"));
    photograph("combustion_burnt");

    play(R"js([{"tap": "ReplayButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("GameOverPanel"));
    auto* game = component<c_CombustionManager>("CombustionManager");
    ASSERT_TRUE(game);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        c_Component* thing = staticClass::burningComp.get();
        ASSERT_TRUE(thing);
        ASSERT_EQ(game->count, i);
        douse(*thing);
        ASSERT_TRUE(thing->isExtinguished) << thing->gameObject().name;
        if (i == 3) photograph("combustion_game");
        for (int turn = 0; turn < 200 && staticClass::burningComp.get() == thing; ++turn)
            play(R"js([{"wait": 10}])js");
    }
    play(R"js([{"waitForText": "!!YOU WON!!", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("GameOverPanel"));
    photograph("combustion_win");
    expectVerdictsKeptNotSent(1, 1);

    // Away to the menu and back: a fresh game behind its instructions.
    play(R"js([{"tap": "OverMenuButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Put out the fires"}, {"waitFor": "StartButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("InstructionPanel"));
    EXPECT_FALSE(shown("GameOverPanel"));
    game = component<c_CombustionManager>("CombustionManager");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->count, 0);
    ASSERT_TRUE(staticClass::burningComp);
    EXPECT_EQ(staticClass::burningComp->gameObject().name, "Wood");
    EXPECT_FLOAT_EQ(staticClass::burningComp->transform().position().x, -11.f);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CombustionRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
