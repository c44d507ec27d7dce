// Coal and Petroleum through the real program in an offscreen window: log in as a grade 8 student,
// open the chapter from the chapter list, read a part of the column in the learn view, then play
// the refining game: tapping HEAT on and on carries the lid past the boiling point and loses, Try
// again starts afresh, and holding the lid near each boiling point refines every product for the
// won panel (the calls recorded with nothing posted); leaving for the menu and coming back opens a
// fresh game. Screens are photographed at a landscape and a portrait size.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "science/chemistry/fractional_distillation/fractional_distillation.h"
#include "standin/server.h"

namespace {

using Class8::c_85_GameManager;
using Class8::c_85_LidHandler;

class CoalAndPetroleumRoad : public apptest::GradeChapterRoad {
  protected:
    engine::Vector2 screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // A finger on the HEAT button and off again.
    void pressHeat() {
        auto& input = world().input();
        const engine::Vector2 at = screen(world().find("HeatButton")->transform().position());
        input.mouseMove(at);
        input.touchBegin(0, at);
        app_->frame();
        input.touchEnd(0, at);
        app_->frame();
    }
    c_85_LidHandler* lid() { return component<c_85_LidHandler>("Lid"); }
    float degrees() { return lid()->temperature(); }
    // Taps HEAT as a student would until `panel` shows (false after `seconds` of game time):
    // holding, each tap once the lid has stopped rising below `low`; else a tap every half second.
    bool heatUntil(const std::string& panel, bool holding, float low, float seconds = 60.f) {
        const int frames = static_cast<int>(seconds * 60.f);
        for (int i = 0; i < frames; ++i) {
            if (shown(panel)) return true;
            const bool tap = holding ? !lid()->heating() && degrees() <= low : i % 30 == 0;
            if (tap)
                pressHeat();
            else
                app_->frame();
        }
        return shown(panel);
    }
    std::string meshText(const std::string& name) {
        auto* t = component<engine::TextMesh>(name);
        return t ? t->text : "<none>";
    }
    int asked() { return component<c_85_GameManager>("GameManager")->curruntQuestion; }
};

TEST_P(CoalAndPetroleumRoad, ALossThenEveryProductRefinedWinsAndAFreshGameAfterLeaving) {
    start(8, "coal_and_petroleum", "Coal and Petroleum", "tara8", "Tara@123", "GameButton", "Chemistry",
          80204);
    photograph("coal_menu");

    play(
        R"js([{"tapText": "The distillation column"}, {"waitFor": "LearnCanvas", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("StartPanel"));
    photograph("coal_learn_start");
    play(R"js([{"tap": "StartButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("StartPanel"));
    EXPECT_FALSE(shown("InfoPanel")) << "the Start tap picks nothing behind it";
    tapObject("keroseneOutlet", 3);
    EXPECT_TRUE(shown("InfoPanel"));
    EXPECT_EQ(apptest::textOf(world(), "InfoText").rfind("Fuels with boiling points around 200°C", 0), 0u);
    photograph("coal_learn_part");
    play(R"js([{"tap": "CloseButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("InfoPanel"));
    play(R"js([{"tap": "BackButton"}, {"waitFor": "GameButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Refine crude oil"}, {"waitFor": "HeatButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_EQ(meshText("QuestionText"), "Refine Petrol");

    play(R"js([{"tap": "HowToPlayButton"}, {"wait": 3}, {"tap": "TutorialNext1"}, {"wait": 3}])js");
    EXPECT_TRUE(shown("ArrowPointer"));
    photograph("coal_tutorial");
    play(R"js([{"tap": "TutorialNext2"}, {"wait": 3}, {"tap": "TutorialDone"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("TutorialPanel"));

    // Tapping on and on: the zone judges the lid well past the boiling point.
    ASSERT_TRUE(heatUntil("LoosePanel", false, 0.f));
    EXPECT_EQ(asked(), 0);
    photograph("coal_lost");
    play(R"js([{"tap": "TryAgainButton"}, {"waitFor": "HeatButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_FALSE(shown("LoosePanel"));
    EXPECT_EQ(meshText("QuestionText"), "Refine Petrol");

    const int boilingPoints[] = {125, 200, 300, 370};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(asked(), i);
        const float boil = static_cast<float>(boilingPoints[i]);
        if (i == 1) {
            // Mid-hold, with the bar filling, for the picture.
            for (int f = 0; f < 1200 && !shown("BarFrame"); ++f) {
                if (!lid()->heating() && degrees() <= boil - 10.f)
                    pressHeat();
                else
                    app_->frame();
            }
            photograph("coal_game");
        }
        ASSERT_TRUE(heatUntil("ResultPanel", true, boil - 10.f)) << "at " << degrees();
        EXPECT_FALSE(shown("LoosePanel"));
        if (i == 0) photograph("coal_refined");
        play(R"js([{"wait": 90}])js");
    }
    play(R"js([{"waitFor": "WonPanel", "timeout": 60}, {"wait": 3}])js");
    EXPECT_TRUE(shown("WonPanel"));
    photograph("coal_won");
    expectVerdictsKeptNotSent(1, 1);

    // Away to the menu and back: a fresh game on the first product.
    play(R"js([{"tap": "WonMenuButton"}, {"waitFor": "GameButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Refine crude oil"}, {"waitFor": "HeatButton", "timeout": 60}, {"wait": 3}])js");
    EXPECT_FALSE(shown("WonPanel"));
    EXPECT_EQ(asked(), 0);
    EXPECT_EQ(meshText("QuestionText"), "Refine Petrol");
    EXPECT_EQ(meshText("TemperatureText"), "0°C");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CoalAndPetroleumRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
