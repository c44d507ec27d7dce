// Air around us through the real program in an offscreen window: log in as a grade 6 student, open
// the chapter from the chapter list, submit the mix it starts with and lose, try again, set nitrogen,
// lock it, set oxygen and win; then leave and come back to a fresh game. Both verdicts are recorded
// and posted, and no post reaches the stand-in without the PIN step's token. Screens are
// photographed at a landscape and a portrait size.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

class AirRoad : public apptest::GradeChapterRoad {
  protected:
    engine::Slider* slider(const std::string& name) { return component<engine::Slider>(name); }
    // Drags the slider's handle to where the slider shows `value`.
    void setSlider(const std::string& name, int value) {
        engine::Slider* s = slider(name);
        ASSERT_NE(s, nullptr) << name;
        ASSERT_TRUE(s->handleRect && s->handleRect->parent());
        const engine::Rect area = engine::screenRect(*s->handleRect->parent());
        const engine::Rect handle = engine::screenRect(*s->handleRect);
        const float y = area.y + area.height / 2;
        const float from = handle.x + handle.width / 2;
        const float to = area.x + area.width * static_cast<float>(value) / 100.f;
        play("[{\"drag\": {\"from\": [" + std::to_string(from) + ", " + std::to_string(y) + "], \"to\": [" +
             std::to_string(to) + ", " + std::to_string(y) + "], \"frames\": 12}}, {\"wait\": 2}]");
        EXPECT_EQ(s->value(), static_cast<float>(value)) << name;
    }
    void openGame() {
        play(
            R"js([{"waitFor": "StartButton", "timeout": 60}, {"wait": 2}, {"tap": "StartButton"}, {"wait": 2}])js");
        EXPECT_FALSE(shown("TutorialPanel"));
        EXPECT_EQ(slider("nitrogenslider")->value(), 40.f);
        EXPECT_EQ(slider("oxygenslider")->value(), 40.f);
    }
};

TEST_P(AirRoad, ALossATryAgainThenNitrogenLockedAndOxygenSetWin) {
    start(6, "air_around_us", "Air Around Us", "kabir6", "Kabir@123", "StartButton", "Chemistry", 60206);
    EXPECT_TRUE(shown("TutorialPanel"));
    photograph("air_tutorial");
    openGame();
    photograph("air_start");

    play(R"js([{"tapText": "Submit"}, {"waitFor": "TryAgainButton", "timeout": 60}, {"wait": 2}])js");
    EXPECT_TRUE(shown("LosePanel"));
    photograph("air_lost");
    play(R"js([{"tapText": "Try again"}, {"wait": 3}])js");
    EXPECT_TRUE(shown("TutorialPanel")) << "the level starts again";
    EXPECT_FALSE(shown("LosePanel"));
    openGame();

    setSlider("nitrogenslider", 78);
    play(R"js([{"tap": "nitrogenLockButton"}, {"wait": 1}])js");
    EXPECT_FALSE(slider("nitrogenslider")->interactable());
    setSlider("oxygenslider", 21);
    EXPECT_EQ(slider("nitrogenslider")->value(), 78.f) << "the locked share stays";
    EXPECT_EQ(apptest::textOf(world(), "NitrogenPercent"), "78");
    EXPECT_EQ(apptest::textOf(world(), "OxygenPercent"), "21");
    EXPECT_EQ(apptest::textOf(world(), "OthergasesPercent"), "1");
    photograph("air_set");
    play(R"js([{"tapText": "Submit"}, {"waitFor": "PlayAgainButton", "timeout": 60}, {"wait": 2}])js");
    EXPECT_TRUE(shown("WinPanel"));
    photograph("air_won");

    ASSERT_EQ(shell::sentDataJournal().size(), 2u);
    for (const auto& e : shell::sentDataJournal()) {
        EXPECT_EQ(e.gameId, "60206");
        EXPECT_EQ(e.chapterName, "Air Around Us");
        EXPECT_TRUE(e.posted) << "each load's first verdict is posted";
    }
    EXPECT_FALSE(shell::sentDataJournal()[0].won);
    EXPECT_TRUE(shell::sentDataJournal()[1].won);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty())
        << "grade 6 posts only with the PIN step's token";

    // Out to the subjects and back in: a fresh game.
    play(
        R"js([{"tap": "WinSubjectsButton"}, {"waitForText": "Chemistry", "timeout": 60}, {"wait": 2}, {"tapText": "Chemistry"},
        {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3},
        {"tapText": "Air Around Us"}, {"waitFor": "StartButton", "timeout": 120}, {"wait": 3}])js");
    EXPECT_TRUE(shown("TutorialPanel"));
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_EQ(apptest::textOf(world(), "NitrogenPercent"), "40");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, AirRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
