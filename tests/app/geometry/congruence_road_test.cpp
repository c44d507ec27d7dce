// The congruence rules through the real program in an offscreen window: a grade 7 student presses
// the right rule for twenty pairs and sees the end panel; replays, loses every life and sees the rule
// buttons stop; then opens the learn page. Photographed at both sizes.

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "geometry_road.h"
#include "maths/geometry/congruence/congruence.h"
#include "play/results/result_journal.h"
#include "standin/server.h"

namespace {

using geometry_road::Size;

class CongruenceRoad : public geometry_road::Road {
  protected:
    // Gives null when the scene has no such object. Looked up again after a replay instead of
    // keeping the previous game's pointer.
    Class7::TriangleManager* manager() {
        engine::GameObject* o = app->world().find("TriangleManager");
        return o ? o->getComponent<Class7::TriangleManager>() : nullptr;
    }
    // The rule's name forms the button's name: "RHS" taps "RHSButton".
    void press(const std::string& rule) {
        play(R"js([{"tap": ")js" + rule + R"js(Button"}, {"wait": 2}])js");
    }
    // One panel carries both the lost-health message and the final score, so its text tells which
    // is showing.
    std::string panelText(Class7::TriangleManager& m) {
        return m.LostPanel->getComponentInChildren<engine::Text>(true)->text;
    }
};

TEST_P(CongruenceRoad, TwentyRightRulesThenALostGameAndTheLearnPage) {
    openChapter(7, "class7/congruence_of_triangles", "Congruence of Triangles", "isha7", "Isha@123",
                "TriangleManager");
    Class7::TriangleManager* m = manager();
    ASSERT_NE(m, nullptr);
    photograph("congruence7_start");
    for (int i = 0; i < 20; ++i) {
        // Read afresh on each pass, as the right rule belongs to the pair now active.
        press(m->ActiveTriangle);
        ASSERT_EQ(m->Score, i + 1);
        if (i == 9) photograph("congruence7_ten");
    }
    ASSERT_TRUE(m->LostPanel->activeInHierarchy());
    EXPECT_EQ(panelText(*m), "Score: 20\n\n-Replay-");
    photograph("congruence7_won");
    const auto records = loggedResults();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["data"]["gameId"], "70453");
    EXPECT_EQ(records[0]["data"]["chapterName"], "Congruence of Triangles");
    EXPECT_EQ(records[0]["data"]["status"], true);
    ASSERT_EQ(shell::sentDataJournal().size(), 1u);
    EXPECT_TRUE(app->server()->requestsTo(standin::Route::ResultPost).empty());

    // "-Replay-": a fresh game whose lost end posts its own result.
    play(R"js([{"tap": "LostPanel"}, {"wait": 5}, {"waitFor": "TriangleManager"}, {"wait": 3}])js");
    m = manager();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Score, 0);
    EXPECT_FALSE(m->LostPanel->activeInHierarchy());
    // Picks a rule that is surely wrong: "RHS" when "SSS" is right, otherwise "SSS".
    press(m->ActiveTriangle == "SSS" ? "RHS" : "SSS");
    EXPECT_EQ(panelText(*m), "You lost a health");
    photograph("congruence7_message");
    // With the press above, three wrong answers bring the health to 0.
    for (int i = 0; i < 2; ++i) press(m->ActiveTriangle == "SSS" ? "RHS" : "SSS");
    ASSERT_TRUE(m->LostPanel->activeInHierarchy());
    EXPECT_EQ(m->HealthTxt->text, "0");
    EXPECT_EQ(panelText(*m), "Score: 0\n\n-Replay-");
    for (auto& b : m->ButtonList) EXPECT_FALSE(b->enabled());
    play(R"js([{"waitSeconds": 1.5}])js");
    EXPECT_TRUE(m->LostPanel->activeInHierarchy()) << "the end panel stays";
    photograph("congruence7_lost");
    const auto again = loggedResults();
    ASSERT_EQ(again.size(), 2u);
    // Index 0 is still the won game, so the loss is at 1.
    EXPECT_EQ(again[1]["data"]["status"], false);

    play(R"js([{"tap": "SwitchButton"}, {"waitFor": "LearnCongurancy", "timeout": 60}, {"wait": 5},
               {"tap": "LearnRHSButton"}, {"wait": 3}])js");
    auto* learn = app->world().find("LearnCongurancy")->getComponent<Class7::LearnCongurancy>();
    EXPECT_EQ(learn->showtxt->text, "Right angle - Hypotenuse - Side");
    photograph("congruence7_learn");
}

INSTANTIATE_TEST_SUITE_P(BothSizes, CongruenceRoad, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         geometry_road::sizeName);

}  // namespace
