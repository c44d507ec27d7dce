// Grade 8's Direct and Inverse Proportions through the real program in an offscreen window: the
// grade 8 student opens the chapter from the chapter list, reads how to play and the lighthouse's
// two proportions, parks one ship too few and checks (a loss), parks the last one and checks again
// (a win), restarts, leaves for the menu and comes back to win a fresh game, then opens the AR
// version, which waits for its print. Every verdict is journaled; nothing reaches the stand-in.
// Photographed at both sizes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "maths/numbers/proportion_ships/proportion_ships.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using Class8::InverseManager;
using Class8::ShipController;

class ProportionShipsRoad : public apptest::GradeChapterRoad {
  protected:
    InverseManager* game() { return component<InverseManager>("InverseManager"); }
    void tapAt(const engine::Vector3& at, int wait = 2) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(at);
        play("[{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) +
             "]}, {\"wait\": " + std::to_string(wait) + "}]");
    }
    // A wandering ship clear of the panels at the screen's edges; null when none is.
    ShipController* wandering() {
        for (engine::GameObject* c : game()->gameObject().children()) {
            auto* s = c->getComponent<ShipController>();
            if (s && !s->isStay && std::fabs(s->transform().position().z) < 13.f) return s;
        }
        return nullptr;
    }
    // Taps wandering ships until `n` are parked, each let glide into its slot.
    void parkUntil(size_t n) {
        InverseManager* m = game();
        for (int tries = 0; m->ships.size() < n && tries < 60; ++tries) {
            ShipController* s = wandering();
            if (!s) {
                play(R"js([{"waitSeconds": 0.5}])js");
                continue;
            }
            // Each ship let reach its slot: a later pick stops a glide where it is.
            tapAt(s->transform().position(), 1);
            play(R"js([{"waitSeconds": 1.5}])js");
        }
        ASSERT_EQ(m->ships.size(), n) << "the ships could not be tapped";
    }
    void check(const std::string& verdict) {
        play(R"js([{"tap": "CheckButton"}, {"wait": 3}])js");
        EXPECT_TRUE(shown("ResultPanel"));
        EXPECT_EQ(apptest::textOf(world(), "ResultText"), verdict);
    }
    int journaled() {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "80423") ++n;
        return n;
    }
    void openPlain() {
        play(R"js([{"tap": "PlayButton"}, {"waitFor": "InverseManager", "timeout": 60}, {"wait": 5}])js");
        ASSERT_NE(game(), nullptr);
        ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return game()->built(); }));
    }
};

TEST_P(ProportionShipsRoad, ALossAWinARestartAndAFreshGameThenTheArWait) {
    start(8, "direct_and_inverse_proportions", "Direct and Inverse Proportions", "tara8", "Tara@123",
          "PlayButton");
    EXPECT_EQ(world().scenes().activeSceneName(), "DirectAndInverseProportions");
    photograph("ships_menu");

    ASSERT_NO_FATAL_FAILURE(openPlain());
    InverseManager* m = game();
    const Class8::QuestionAns row = *m->row();
    EXPECT_EQ(apptest::textOf(world(), "QuestionText"), row.question);
    EXPECT_EQ(m->totalShip, row.answer > 5 ? 10 : std::clamp(m->totalShip, 5, 9));
    photograph("ships_question");

    play(R"js([{"tap": "TutorialButton"}, {"wait": 40}])js");
    EXPECT_TRUE(shown("MessagePanel"));
    photograph("ships_how_to_play");
    play(R"js([{"tap": "CloseMessageButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("MessagePanel"));

    // The lighthouse explains while pressed; a tap elsewhere takes the pointer off it.
    tapAt(world().find("Lighthouse")->transform().position());
    EXPECT_TRUE(shown("LearnPanel"));
    photograph("ships_learn");
    tapAt(m->shipStayPosition[11]);
    EXPECT_FALSE(shown("LearnPanel"));
    EXPECT_TRUE(m->ships.empty());

    // One ship too few: a loss; the last one: a win.
    const size_t answer = static_cast<size_t>(row.answer);
    ASSERT_NO_FATAL_FAILURE(parkUntil(answer - 1));
    check("OOps!! Try Again");
    photograph("ships_wrong");
    ASSERT_EQ(journaled(), 1);
    EXPECT_FALSE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    play(R"js([{"tap": "CloseResultButton"}, {"wait": 3}])js");
    ASSERT_NO_FATAL_FAILURE(parkUntil(answer));
    photograph("ships_parked");
    check("Nice Job");
    photograph("ships_right");
    ASSERT_EQ(journaled(), 2);
    EXPECT_TRUE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);

    // Restart: a fresh draw in the same version.
    play(
        R"js([{"tap": "ResultRestartButton"}, {"waitFor": "InverseManager", "timeout": 60}, {"wait": 5}])js");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return game() && game()->built(); }));
    EXPECT_NE(game(), m);
    EXPECT_TRUE(game()->ships.empty());
    EXPECT_FALSE(shown("ResultPanel"));

    // Away to the menu and back: a fresh game, won on its main road.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayARButton", "timeout": 60}, {"wait": 3}])js");
    ASSERT_NO_FATAL_FAILURE(openPlain());
    m = game();
    EXPECT_TRUE(m->ships.empty());
    ASSERT_NO_FATAL_FAILURE(parkUntil(static_cast<size_t>(m->row()->answer)));
    check("Nice Job");
    EXPECT_EQ(journaled(), 3);
    play(R"js([{"tap": "CloseResultButton"}, {"wait": 3}])js");

    // AR: nothing is built until the print is found.
    play(R"js([{"tap": "MenuButton"}, {"waitFor": "PlayARButton", "timeout": 60}, {"wait": 3},
        {"tap": "PlayARButton"}, {"waitFor": "InverseManager", "timeout": 60}, {"wait": 5}])js");
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->isAR);
    EXPECT_FALSE(game()->built());
    EXPECT_EQ(apptest::textOf(world(), "QuestionText"), "Point the camera at the printed target");
    photograph("ships_ar_waiting");
    play(R"js([{"ar": "found"}, {"wait": 5}])js");
    ASSERT_TRUE(apptest::frameUntil(*app_, [&] { return game()->built(); }));
    EXPECT_EQ(apptest::textOf(world(), "QuestionText"), game()->row()->question);
    EXPECT_GE(game()->totalShip, 5);
    photograph("ships_ar_found");

    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty()) << "grade 8 sends nothing";
}

INSTANTIATE_TEST_SUITE_P(BothSizes, ProportionShipsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
