// Grade 8's Rational Numbers through the real program in an offscreen window: the grade 8 student
// opens the chapter from the chapter list and drags fraction pieces onto the drop area. Three
// wrong pieces lose; Restart starts over, and ten asked pieces win. Neither verdict reaches the
// stand-in. Subjects leaves, and the chapter opened again starts fresh. Photographed at both sizes.

#include <gtest/gtest.h>

#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "maths/numbers/rational_compare/rational_compare.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using Class8::RationalNumbers::RationalNumbersManager;

class RationalNumbersRoad : public apptest::GradeChapterRoad {
  protected:
    RationalNumbersManager* game() { return component<RationalNumbersManager>("RationalNumbersManager"); }
    std::string pixel(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return "[" + std::to_string(s.x) + ", " + std::to_string(s.y) + "]";
    }
    // Drags the piece onto the drop area, in the piece's own depth plane, then waits `wait` frames
    // (the piece sent home is found again after a physics step).
    void dropPiece(const std::string& piece, int wait = 5) {
        const engine::Vector3 from = world().find(piece)->transform().position();
        const engine::Vector3 area = world().find("DropArea")->transform().position();
        play("[{\"drag\": {\"from\": " + pixel(from) +
             ", \"to\": " + pixel(engine::Vector3(area.x, area.y, from.z)) +
             ", \"frames\": 20}}, {\"wait\": " + std::to_string(wait) + "}]");
    }
    std::string wrongPiece() { return game()->rightAnswer == "Fraction1" ? "Fraction2" : "Fraction1"; }
    int journaled(bool won) {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "80411" && e.won == won) {
                EXPECT_FALSE(e.posted);
                ++n;
            }
        return n;
    }
    void expectNothingSent() {
        EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty())
            << "grade 8 sends nothing";
    }
};

TEST_P(RationalNumbersRoad, ThreeWrongPiecesLoseThenTenAskedOnesWinAfterRestart) {
    start(8, "rational_numbers", "Rational Numbers", "tara8", "Tara@123", "RationalNumbersManager", "Maths",
          80411);
    EXPECT_EQ(world().scenes().activeSceneName(), "RationalNumbers");
    RationalNumbersManager* m = game();
    ASSERT_NE(m, nullptr);
    photograph("rational_pair");

    // A loss: three wrong pieces, the bars going one by one.
    dropPiece(wrongPiece(), 1);
    EXPECT_TRUE(shown("WrongPanel"));
    EXPECT_EQ(m->_Health, 2);
    photograph("rational_wrong");
    dropPiece(wrongPiece());
    dropPiece(wrongPiece());
    EXPECT_EQ(m->_Health, 0);
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_FALSE(shown("HealthBar1"));
    photograph("rational_lost");
    EXPECT_EQ(journaled(false), 1);
    expectNothingSent();

    // Restart: a fresh game in the same scene.
    tapObject("RestartButton", 1);
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] {
        RationalNumbersManager* now = game();
        return now && now->_Health == 3 && !shown("GameOverPanel");
    })) << "no fresh game after Restart";
    m = game();
    EXPECT_EQ(m->_Score, 0);

    // Ten asked pieces win.
    dropPiece(m->rightAnswer, 1);
    EXPECT_TRUE(shown("RightPanel"));
    photograph("rational_right");
    for (int i = 1; i < 10; ++i) dropPiece(m->rightAnswer);
    EXPECT_EQ(m->_Score, 10);
    EXPECT_TRUE(shown("YouWonPanel"));
    photograph("rational_won");
    EXPECT_EQ(journaled(true), 1);
    expectNothingSent();

    // Away to the subjects and back: a fresh game.
    tapObject("HomeButton", 1);
    play(R"js([{"waitForText": "Maths", "timeout": 60}, {"wait": 3}, {"tapText": "Maths"},
        {"waitFor": "ChapterCard(Clone)", "timeout": 60}, {"wait": 3}, {"tapText": "Rational Numbers"},
        {"waitFor": "RationalNumbersManager", "timeout": 120}, {"wait": 5}])js");
    m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->_Score, 0);
    EXPECT_EQ(m->_Health, 3);
    EXPECT_FALSE(shown("YouWonPanel"));
    dropPiece(m->rightAnswer);
    EXPECT_EQ(m->_Score, 1);
    expectNothingSent();
}

INSTANTIATE_TEST_SUITE_P(BothSizes, RationalNumbersRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
