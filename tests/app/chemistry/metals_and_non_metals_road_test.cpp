// Metals and non-metals through the real program in an offscreen window: log in as a grade 8
// student, open the chapter from the chapter list, read magnesium's reactions on the properties
// panel, then play the plain reactions game: a right table shows its equation and the score, four
// wrong answers lose, Play again starts afresh, and leaving for the menu and coming back opens a
// fresh game. Every answer is recorded with nothing posted. Screens are photographed at a landscape
// and a portrait size.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "grade_chapter_road.h"
#include "play/results/result_journal.h"
#include "science/chemistry/metal_reactions/metal_reactions.h"
#include "standin/server.h"

namespace {

using Class8::c_Coumpund;
using Class8::c_GameManager;

class MetalsRoad : public apptest::GradeChapterRoad {
  protected:
    c_GameManager* game() { return component<c_GameManager>("GameManager"); }
    std::string textOf(const std::string& name) {
        auto* t = component<engine::Text>(name);
        return t ? t->text : "<no " + name + ">";
    }
    // Drags the offered substance onto the reaction table and lets it pour through; `shot` names a
    // photograph taken while it pours.
    void pour(const c_Coumpund& c, const std::string& shot = "") {
        play("[{\"drag\": {\"from\": " + screenPoint(c.transform().position()) +
             ", \"to\": " + screenPoint({0.f, -4.2f, 0.f}) + ", \"frames\": 12}}, {\"waitSeconds\": 1.4}]");
        if (!shot.empty()) photograph(shot);
        play(R"js([{"waitSeconds": 1.2}])js");
    }
    // Waits for the next question's offers.
    void nextQuestion() {
        play(R"js([{"waitSeconds": 2}])js");
        ASSERT_TRUE(game());
        ASSERT_TRUE(game()->QuestionCompound);
        ASSERT_EQ(game()->availableComponents.size(), 8u);
        ASSERT_FALSE(shown("AnswerPanel"));
    }
};

TEST_P(MetalsRoad, PropertiesThenARightTableFourWrongOnesPlayAgainAndAFreshGameAfterLeaving) {
    start(8, "metals_and_non_metals", "Materials: Metals and Non-Metals", "tara8", "Tara@123", "PlayButton",
          "Chemistry", 80203);
    photograph("metals_menu");

    // The properties panel: an element from the list, then a property.
    play(R"js([{"tapText": "Properties of elements"}, {"waitFor": "PropertiesCanvas", "timeout": 60},
        {"wait": 3}, {"tap": "ElementDropdown"}, {"wait": 3}])js");
    photograph("metals_list");
    play(R"js([{"tapText": "Magnesium"}, {"wait": 3}, {"tapText": "Reactions"}, {"wait": 3}])js");
    EXPECT_EQ(textOf("InfoText").rfind("Reactions of Magnesium : \n Mg + O₂ --> MgO", 0), 0u)
        << textOf("InfoText");
    photograph("metals_properties");
    play(R"js([{"tapText": "Properties"}, {"wait": 3}])js");
    EXPECT_EQ(textOf("InfoText").rfind("Magnesium is a light, silvery-white,", 0), 0u) << textOf("InfoText");

    // The game: whatever is asked, its reactants onto the table.
    play(R"js([{"tap": "BackButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Find the reactants"}, {"waitFor": "GameManager", "timeout": 60}])js");
    nextQuestion();
    EXPECT_EQ(textOf("Score"), "0");
    photograph("metals_game");
    std::vector<std::string> dropped;
    for (const std::string& r : game()->QuestionCompound->reactantName) {
        c_Coumpund* c = game()->substance(r);
        ASSERT_TRUE(c && c->gameObject().activeInHierarchy()) << r;
        pour(*c, dropped.empty() ? "metals_pouring" : "");
        dropped.push_back(r);
        if (dropped.size() < game()->QuestionCompound->reactantName.size()) {
            EXPECT_FALSE(shown("AnswerPanel")) << "the question stays open";
        }
    }
    std::string equation;
    for (const std::string& d : dropped) equation += (equation.empty() ? "" : " + ") + d;
    equation += " ---> " + game()->GetQuestionText(game()->questionID);
    EXPECT_TRUE(shown("AnswerPanel"));
    EXPECT_EQ(textOf("ResultText"), equation);
    EXPECT_EQ(textOf("Score"), "Score: 1");
    photograph("metals_right");

    // Four wrong answers: a substance that is no reactant ends each question.
    const char* health[] = {"WRONG ANSWER\n\n You have 3 Health left.",
                            "WRONG ANSWER\n\n You have 2 Health left.",
                            "WRONG ANSWER\n\n You have 1 Health left.", "You Lost..."};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        nextQuestion();
        const auto& wanted = game()->QuestionCompound->reactantName;
        const c_Coumpund* wrong = nullptr;
        for (const auto& o : game()->availableComponents)
            if (std::find(wanted.begin(), wanted.end(), o->compundName()) == wanted.end()) wrong = o.get();
        ASSERT_TRUE(wrong);
        pour(*wrong);
        EXPECT_TRUE(shown("AnswerPanel"));
        EXPECT_EQ(textOf("ResultText"), health[i]);
        if (i == 0) photograph("metals_wrong");
    }
    play(R"js([{"waitSeconds": 3}])js");
    EXPECT_TRUE(shown("PlayAgainButton"));
    EXPECT_EQ(textOf("ResultText"), "You Lost...");
    photograph("metals_lost");
    expectVerdictsKeptNotSent(1, 4);

    // Play again: a fresh game with full health.
    play(
        R"js([{"tap": "PlayAgainButton"}, {"waitSeconds": 2}, {"waitFor": "GameManager", "timeout": 60}])js");
    nextQuestion();
    EXPECT_EQ(game()->wrongans, 4);
    EXPECT_EQ(game()->correctans, 0);
    EXPECT_EQ(textOf("Score"), "0");

    // Away to the menu and back: a fresh game again.
    play(R"js([{"tap": "BackButton"}, {"waitFor": "PlayButton", "timeout": 60}, {"wait": 3},
        {"tapText": "Find the reactants"}, {"waitFor": "GameManager", "timeout": 60}])js");
    nextQuestion();
    EXPECT_EQ(game()->wrongans, 4);
    EXPECT_EQ(textOf("Score"), "0");
    EXPECT_TRUE(shown("QuestionText"));
}

INSTANTIATE_TEST_SUITE_P(BothSizes, MetalsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
