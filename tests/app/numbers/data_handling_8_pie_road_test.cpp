// Grade 8's Data Handling pie chart through the real program in an offscreen window: the grade 8
// student opens the chapter from the chapter list and the pie chart from its menu, checks the
// equal shares of the start (a loss), drags every slider to its work's share and checks again (a
// win); both verdicts are journaled and nothing reaches the stand-in. Restart draws a fresh
// question; back to the menu and in again opens a fresh game. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "grade_chapter_road.h"
#include "maths/numbers/pie_chart/pie_chart.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using Class8::PIEManager;

class PieChartRoad : public apptest::GradeChapterRoad {
  protected:
    PIEManager* game() { return component<PIEManager>("PIEManager"); }
    const Class8::Question& question() {
        PIEManager* m = game();
        return m->Ques.at(static_cast<size_t>(m->randQues));
    }
    // The share the check asks of work item k: (time x 100) / total, in whole numbers.
    int shareOf(size_t k) { return question().worktime.at(k).time * 100 / game()->totalTime(); }
    void openGame() {
        play(R"js([{"waitForText": "Pie chart", "timeout": 120}, {"wait": 3}, {"tapText": "Pie chart"},
            {"waitFor": "PIEManager", "timeout": 60}, {"wait": 5}])js");
        ASSERT_NE(game(), nullptr);
    }
    // A drag along slider k's track onto `value`, from a point below it (a lower share is never
    // refused), or above it near the track's start.
    void dragSlider(size_t k, int value) {
        engine::GameObject* handle = game()->slider.at(k)->handleRect.get();
        ASSERT_NE(handle, nullptr);
        const engine::Rect r = engine::screenRect(*handle->parent());
        const float y = r.y + r.height / 2.f;
        const float to = r.x + r.width * static_cast<float>(value) / 100.f;
        const float from = to - 40.f >= r.x ? to - 40.f : to + 40.f;
        play("[{\"drag\": {\"from\": [" + std::to_string(from) + ", " + std::to_string(y) + "], \"to\": [" +
             std::to_string(to) + ", " + std::to_string(y) + "], \"frames\": 12}}, {\"wait\": 1}]");
        EXPECT_EQ(game()->slider.at(k)->value(), static_cast<float>(value)) << "slider " << k;
    }
    int journaled() {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "80415") ++n;
        return n;
    }
};

TEST_P(PieChartRoad, EqualSharesLoseThenTheDraggedSharesWin) {
    start(8, "data_handling_8", "Data Handling", "tara8", "Tara@123", "Navigation", "Maths", 80415);
    openGame();
    PIEManager* m = game();
    EXPECT_EQ(world().scenes().activeSceneName(), "DataHandlingPieChart");
    EXPECT_TRUE(shown("TutorialPanel"));
    photograph("pie_tutorial");
    play(R"js([{"tap": "TutorialCloseButton"}, {"wait": 2}])js");
    EXPECT_FALSE(shown("TutorialPanel"));
    const size_t n = question().worktime.size();
    EXPECT_EQ(shown("Row3"), n == 4);
    EXPECT_EQ(apptest::textOf(world(), "QuestionText"), question().question);
    photograph("pie_question");

    // The equal shares of the start are no question's answer.
    play(R"js([{"tap": "CheckButton"}, {"wait": 2}])js");
    EXPECT_EQ(apptest::textOf(world(), "ResultText"), "OOps!! Try Again");
    photograph("pie_wrong");
    ASSERT_EQ(journaled(), 1);
    EXPECT_FALSE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);

    // Each slider onto its share in row order: the sliders after it take what is left, the last
    // one set by hand too, as the whole-number shares may add up to less than 100.
    for (size_t k = 0; k < n; ++k) dragSlider(k, shareOf(k));
    for (size_t k = 0; k < n; ++k) {
        EXPECT_EQ(apptest::textOf(world(), "SliderName" + std::to_string(k)),
                  std::to_string(shareOf(k)) + "%");
    }
    play(R"js([{"tap": "CheckButton"}, {"wait": 2}])js");
    EXPECT_EQ(apptest::textOf(world(), "ResultText"), "Nice Job !");
    photograph("pie_right");
    ASSERT_EQ(journaled(), 2);
    EXPECT_TRUE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty()) << "grade 8 sends nothing";

    // The formula of a slice of the learn pie.
    play(R"js([{"tap": "LearnButton"}, {"wait": 2}])js");
    EXPECT_TRUE(shown("FormulaPanel"));
    photograph("pie_formula");
    play(R"js([{"tap": "FormulaCloseButton"}, {"wait": 2}])js");
    EXPECT_FALSE(shown("FormulaPanel"));

    // Restart reloads the scene: a question drawn again, at equal shares, the tutorial back.
    play(
        R"js([{"tap": "RestartButton"}, {"wait": 3}, {"waitFor": "PIEManager", "timeout": 60}, {"wait": 3}])js");
    m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(shown("TutorialPanel"));
    EXPECT_FALSE(shown("ResultPanel"));
    const size_t again = question().worktime.size();
    for (size_t k = 0; k < again; ++k)
        EXPECT_EQ(m->slider.at(k)->value(), static_cast<float>(100 / static_cast<int>(again)));

    // Back to the menu and in again: a fresh game.
    play(R"js([{"tap": "TutorialCloseButton"}, {"wait": 2}, {"tap": "BackButton"}, {"wait": 3}])js");
    openGame();
    EXPECT_TRUE(shown("TutorialPanel"));
    EXPECT_FALSE(shown("ResultPanel"));
    EXPECT_EQ(journaled(), 2);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, PieChartRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
