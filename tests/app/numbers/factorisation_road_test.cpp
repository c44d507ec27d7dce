// Grade 8's Factorisation through the real program in an offscreen window: the grade 8 student
// opens the chapter from the chapter list and plays the identity game in 3D: ten numbers factorised
// by tapping fields and keypad keys win (journaled, nothing sent), play goes on past the win, an
// incomplete answer warns, three wrong answers lose, and Try again starts over. The identities show
// while the pointer rests on their aid. Then back to the menu and into the AR version: nothing is
// asked until T brings the print into view, then a question is answered. Photographed at both sizes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "grade_chapter_road.h"
#include "maths/numbers/factorisation/factorization.h"
#include "maths/numbers/factorisation/identities.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using Class8::Factorization::CreateField;
using Class8::Factorization::FactorizationManager;

class FactorisationRoad : public apptest::GradeChapterRoad {
  protected:
    FactorizationManager* game() { return component<FactorizationManager>("FactorizationManager"); }
    static std::string tapAt(const engine::Vector3& at) {
        const engine::Vector3 p = engine::Camera::main()->worldToScreenPoint(at);
        return "{\"tap\": [" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]}, {\"wait\": 2},";
    }
    std::string tapKey(const std::string& k) {
        engine::GameObject* key = world().find("Key" + k);
        EXPECT_NE(key, nullptr) << k;
        return key ? tapAt(key->transform().position()) : std::string();
    }
    // A tap on the field's box, then its digits on the keypad.
    std::string type(CreateField* f, std::int64_t value) {
        std::string steps = tapAt(f->gameObject().findChild("Box")->transform().position());
        for (char c : std::to_string(value)) steps += tapKey(std::string(1, c));
        return steps;
    }
    // The variables of the question's first listed triple and its terms, off by one in the first
    // term when `wrong`; then Check.
    void answer(bool wrong = false, const std::string& shot = "") {
        FactorizationManager* m = game();
        const auto* lhs = m->EquationList.at(static_cast<size_t>(m->Choice)).get();
        const auto v = lhs->curruntValue.variables.at(0);
        auto terms = Class8::Factorization::termsOf(m->Choice, v[0], v[1], v[2]);
        if (wrong) terms[0] += 1;
        std::string steps = "[";
        for (size_t i = 0; i < (Class8::Factorization::usesZ(m->Choice) ? 3u : 2u); ++i)
            steps += type(m->XYZ.at(i).get(), v[i]);
        for (size_t i = 0; i < terms.size(); ++i) steps += type(lhs->InputFields.at(i).get(), terms[i]);
        steps += "{\"wait\": 2}]";
        play(steps);
        if (!shot.empty()) photograph(shot);
        play("[" + tapKey("Check") + "{\"wait\": 3}]");
    }
    int journaled() {
        int n = 0;
        for (const auto& e : shell::sentDataJournal())
            if (e.gameId == "80424") ++n;
        return n;
    }
    int lostLines() {
        int n = 0;
        for (const auto& l : log_.sink->lines())
            if (l.text == "PlayerLost") ++n;
        return n;
    }
};

TEST_P(FactorisationRoad, TenNumbersFactorisedWinThenALossAndTheArVersion) {
    start(8, "factorisation", "Factorisation", "tara8", "Tara@123", "PlayButton");
    EXPECT_EQ(world().scenes().activeSceneName(), "Factorisation");
    photograph("factorisation_menu");

    play(R"js([{"tap": "PlayButton"}, {"waitFor": "FactorizationManager", "timeout": 60}, {"wait": 5}])js");
    FactorizationManager* m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isAR);
    photograph("factorisation_question");
    for (int i = 0; i < 10; ++i) {
        answer(false, i == 0 ? "factorisation_typed" : "");
        ASSERT_EQ(m->Score, i + 1) << "question " << i;
    }
    EXPECT_EQ(m->_Health, 3);
    EXPECT_TRUE(shown("YouWonPanel"));
    EXPECT_EQ(apptest::textOf(world(), "ScoreTxt"), "10");
    photograph("factorisation_won");
    ASSERT_EQ(journaled(), 1);
    EXPECT_TRUE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);

    // Past the win: the panel closed, an incomplete answer only warns.
    play(R"js([{"tap": "WonKeepPlayingButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("YouWonPanel"));
    play("[" + type(m->XYZ.at(0).get(), 4) + tapKey("Check") + "{\"wait\": 2}]");
    EXPECT_TRUE(shown("WarningPanel"));
    photograph("factorisation_warning");
    play(R"js([{"waitSeconds": 1}])js");
    EXPECT_FALSE(shown("WarningPanel"));
    EXPECT_EQ(m->_Health, 3);

    // The identities while the pointer rests on their aid (a tap leaves it there).
    play("[" + tapAt(world().find("LearnAid")->transform().position()) + "{\"wait\": 3}]");
    EXPECT_TRUE(shown("Equations"));
    photograph("factorisation_identities");
    play("[" + tapKey("Delete") + "{\"wait\": 3}]");
    EXPECT_FALSE(shown("Equations"));

    // Three wrong answers lose: journaled, nothing sent.
    for (int lost = 1; lost <= 3; ++lost) {
        answer(true);
        ASSERT_EQ(m->_Health, 3 - lost);
    }
    EXPECT_EQ(lostLines(), 1);
    EXPECT_TRUE(shown("YouLostPanel"));
    EXPECT_EQ(apptest::textOf(world(), "HealthTxt"), "");
    photograph("factorisation_lost");
    ASSERT_EQ(journaled(), 2);
    EXPECT_FALSE(shell::sentDataJournal().back().won);
    EXPECT_FALSE(shell::sentDataJournal().back().posted);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty()) << "grade 8 sends nothing";

    play(R"js([{"tap": "TryAgainButton"}, {"wait": 3}])js");
    EXPECT_FALSE(shown("YouLostPanel"));
    EXPECT_EQ(m->_Health, 3);
    EXPECT_EQ(m->Score, 0);
    EXPECT_EQ(apptest::textOf(world(), "HealthTxt"), "▐▐▐");
    answer();
    EXPECT_EQ(m->Score, 1);

    // Back to the menu and into the AR version: nothing asked until T brings the print into view.
    play(
        R"js([{"tap": "MenuButton"}, {"waitFor": "ArToggle", "timeout": 60}, {"wait": 3}, {"tap": "ArToggle"},
        {"wait": 3}, {"tap": "PlayButton"}, {"waitFor": "FactorizationManager", "timeout": 60}, {"wait": 10}])js");
    m = game();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isAR);
    EXPECT_EQ(m->Score, 0);
    EXPECT_FALSE(m->EquationList.at(static_cast<size_t>(m->Choice))->Holder) << "nothing asked yet";
    photograph("factorisation_ar_waiting");
    // The step the T key takes: every image target in view.
    play(R"js([{"ar": "toggle"}, {"wait": 10}])js");
    EXPECT_TRUE(m->trackFound);
    ASSERT_TRUE(m->EquationList.at(static_cast<size_t>(m->Choice))->Holder);
    photograph("factorisation_ar_found");
    answer();
    EXPECT_EQ(m->Score, 1);
    EXPECT_EQ(journaled(), 2);
    EXPECT_TRUE(app_->server()->requestsTo(standin::Route::ResultPost).empty());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, FactorisationRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
