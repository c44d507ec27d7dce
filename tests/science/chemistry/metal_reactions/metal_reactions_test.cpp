// The reactions game driven through its chapter: the offers drawn for a question, a right table in
// either order, a wrong substance ending the question, the health and the score texts, the drop
// zone's borders, releases during a pour, the pour's particles, the AR wait and the ten-answer win.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "play/results/result_journal.h"
#include "science/chemistry/metal_reactions/metal_reactions.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Class8::c_Coumpund;
using Class8::c_GameManager;
using Class8::c_StaticClass;

// Runs the reactions game from its menu and checks which substances are offered, how drops are
// judged and what an answer changes on screen and in the journal. A test calls open() first, which
// picks the plain or AR version and fills the game pointer; ask() then redraws until a wanted
// product comes up, and pour() drags a substance to the table and waits until it is taken. Time
// matters throughout: a drop made during a pour is refused, and the next question comes 1.5 s
// after an answer. The substance being poured is held in a static of c_StaticClass, which the
// tests also read and set.
const std::string kMg = "Mg", kHCl = "HCl", kFe = "Fe", kO2 = "O<sub>2</sub>", kS = "S",
                  kH2O = "H<sub>2</sub>O", kHNO3 = "HNO<sub>3</sub>";
// Product numbers as questionID and GetQuestionText() use them, not places in the list of all
// substances.
constexpr int kMgCl2 = 7, kFe2O3 = 1, kSO2 = 2;
// Inside the drop zone: the table stands at (0, -7.2) scaled (8, 5.2), so x in (-4, 4), y below -2.
const engine::Vector3 kOnTable{0.f, -4.2f, 0.f};
// Same height as kOnTable, so the width alone puts this point outside: 9 is beyond 4.
const engine::Vector3 kOffTable{9.f, -4.2f, 0.f};

class ReactionsGame : public ::testing::Test {
  protected:
    void open(bool ar = false) {
        ASSERT_TRUE(a.addChapter("class8/metals_and_non_metals"));
        ASSERT_TRUE(a.open("MetalsAndNonMetals"));
        a.frames(2);
        // The toggle has to be set before PlayButton, because the press decides which of the two
        // versions is created. An ASSERT in this helper leaves the helper only, so a test goes on
        // after a failed open().
        a.object("ArToggle")->getComponent<engine::Toggle>()->setIsOn(ar);
        a.press("PlayButton");
        a.seconds(0.5f);
        ASSERT_NE(a.object(ar ? "MetalReactionsAr(Clone)" : "MetalReactionsPlain(Clone)"), nullptr);
        game = a.object("GameManager")->getComponent<c_GameManager>();
        ASSERT_TRUE(game);
    }
    // Draws new questions the game's way until product `n` is asked.
    void ask(int n) {
        // Drawn once before the test of questionID, so a question already asking for n is still
        // replaced by a fresh one. The limit of 2000 draws turns a product that never comes up
        // into a failure instead of an endless loop.
        game->ResetStage();
        for (int i = 0; i < 2000 && game->questionID != n; ++i) game->ResetStage();
        ASSERT_EQ(game->questionID, n);
        a.frames(2);
    }
    c_Coumpund* sub(const std::string& formula) {
        c_Coumpund* c = game->substance(formula);
        EXPECT_TRUE(c) << formula;
        return c;
    }
    bool offered(const std::string& formula) {
        // Offers are matched by identity, not by name, and an unknown formula gives false.
        c_Coumpund* c = game->substance(formula);
        return c && std::any_of(game->availableComponents.begin(), game->availableComponents.end(),
                                [c](const auto& o) { return o.get() == c; });
    }
    // An offered substance that is no reactant of the asked product.
    std::string distractor() {
        // Takes the first offer whose name is not among the reactants. It depends on the present
        // question, so call it after ask() and before the next draw.
        const auto& wanted = game->QuestionCompound->reactantName;
        for (const auto& o : game->availableComponents)
            if (std::find(wanted.begin(), wanted.end(), o->compundName()) == wanted.end())
                return o->compundName();
        ADD_FAILURE() << "no distractor offered";
        return "";
    }
    // Drags the substance from its place and releases it at `to`.
    void drag(const std::string& formula, const engine::Vector3& to) {
        c_Coumpund* c = sub(formula);
        // A substance that is hidden, because it was not offered or was already poured, cannot be
        // dragged and fails here.
        ASSERT_TRUE(c && c->gameObject().activeInHierarchy()) << formula;
        a.dragWorld(c->transform().position(), to);
    }
    // A drop on the table and its pour through.
    void pour(const std::string& formula) {
        drag(formula, kOnTable);
        // The extra 0.1 s carries the clock past the end of the pour, when the substance joins the
        // table and is judged. Without the wait a following drop would be sent home.
        a.seconds(c_GameManager::kPourSeconds + 0.1f);
    }
    std::string result() { return game->resultText ? game->resultText->text : "<no result text>"; }
    std::string score() { return a.object("Score")->getComponent<engine::Text>()->text; }
    int activeSubstances() {
        int n = 0;
        // The list has an empty place, so each entry is tested before its object is read.
        for (const auto& c : game->CompoundScripts) n += c && c->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    ChemHarness a;
    c_GameManager* game = nullptr;
};

TEST(MetalsScenes, MenuPropertiesAndBothGamesPlayWithoutAnErrorLine) {
    chem_test::expectScenesPlayWithoutErrors("class8/metals_and_non_metals", {"MetalsAndNonMetals"});
    for (bool ar : {false, true}) {
        for (const char* button : {"LearnButton", "PlayButton"}) {
            SCOPED_TRACE(std::string(button) + (ar ? " AR" : ""));
            // A new harness for each of the four combinations keeps the errors and the toggle of
            // one run out of the next.
            ChemHarness a;
            ASSERT_TRUE(a.addChapter("class8/metals_and_non_metals"));
            ASSERT_TRUE(a.open("MetalsAndNonMetals"));
            a.frames(2);
            a.object("ArToggle")->getComponent<engine::Toggle>()->setIsOn(ar);
            a.press(button);
            a.seconds(4.f);
            EXPECT_EQ(a.errors(), "");
        }
    }
}

TEST_F(ReactionsGame, TwentySubstancesShowTheirStateAndReactants) {
    open();
    struct Case {
        std::string formula;
        const char* model;
        std::vector<std::string> reactants;
    };
    // The reactants are compared as whole lists, so their order counts too. An empty list stands
    // for a substance with no reactants of its own.
    const std::vector<Case> cases{
        {kFe, "Solid", {}},
        {kO2, "Gas", {}},
        {kHCl, "Liquid", {}},
        {"MgCl<sub>2</sub>", "Solid", {kMg, kHCl}},
        {"H<sub>2</sub>SO<sub>4</sub>", "Liquid", {kHNO3, kS}},
        {"Cu(OH)<sub>2</sub>", "Liquid", {"Cu", kH2O, "CO<sub>2</sub>", kO2}},
        {"SO<sub>2</sub>", "Gas", {kS, kO2}},
    };
    for (int i = 0; i < c_GameManager::kSubstances; ++i)
        ASSERT_TRUE(game->CompoundScripts[static_cast<size_t>(i)]) << i;
    // Place 20 exists but holds nothing, so code that walks CompoundScripts has to allow for null.
    EXPECT_FALSE(game->CompoundScripts[20]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        c_Coumpund* s = sub(c.formula);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->gameObject().name, c.formula);
        EXPECT_EQ(s->reactantName, c.reactants);
        for (const char* model : {"Solid", "Liquid", "Gas"}) {
            // One side is made a std::string because comparing two const char* values would
            // compare addresses, not letters.
            engine::GameObject* m = model == std::string("Solid")    ? s->Solid.get()
                                    : model == std::string("Liquid") ? s->Liquid.get()
                                                                     : s->Gas.get();
            ASSERT_TRUE(m) << "the template's models reach each copy";
            EXPECT_EQ(m->activeSelf(), model == std::string(c.model)) << model;
        }
        // The solid model is hidden for gases and liquids, so the search has to include inactive
        // objects to find its label.
        EXPECT_EQ(s->Solid->getComponentInChildren<engine::TextMesh>(true)->text, c.formula);
    }
    c_Coumpund* fe = sub(kFe);
    // Renaming changes this substance for the rest of the scene, so it comes after the table of
    // cases has been checked.
    fe->setCompundName("Zn");
    EXPECT_TRUE(fe->Solid->activeSelf() && fe->Liquid->activeSelf() && fe->Gas->activeSelf())
        << "a name outside the table shows all three models";
    EXPECT_EQ(game->GetQuestionText(kMgCl2), "MgCl<sub>2</sub> + H<sub>2</sub>");
    // The products run from 0 to 9, so 10 and -1 are the nearest numbers outside on either side.
    EXPECT_EQ(game->GetQuestionText(10), "");
    EXPECT_EQ(game->GetQuestionText(-1), "");
}

TEST_F(ReactionsGame, EveryQuestionOffersItsReactantsAndDistinctDistractorsNeverTheProduct) {
    open();
    std::set<std::string> distractorsSeen;
    std::set<int> asked;
    for (int round = 0; round < 300; ++round) {
        // No frame runs between this call and the checks, so the text, the offers and their places
        // must all be set by the time it returns.
        game->ResetStage();
        SCOPED_TRACE(round);
        ASSERT_TRUE(game->QuestionCompound);
        asked.insert(game->questionID);
        EXPECT_EQ(a.object("QuestionText")->getComponent<engine::Text>()->text,
                  game->GetQuestionText(game->questionID));
        ASSERT_EQ(game->availableComponents.size(), 8u);
        std::set<const c_Coumpund*> distinct;
        for (const auto& o : game->availableComponents) distinct.insert(o.get());
        EXPECT_EQ(distinct.size(), 8u) << "no substance offered twice";
        EXPECT_FALSE(distinct.count(game->QuestionCompound.get())) << "the product is never offered";
        for (const auto& r : game->QuestionCompound->reactantName) EXPECT_TRUE(offered(r)) << r;
        // The equality works both ways: HNO3 has to be there for product 9 and has to be missing
        // for the other nine.
        EXPECT_EQ(offered(kHNO3), game->questionID == 9) << "HNO3 only as the reactant of product 9";
        // The offers stand on the eight places, each on one, and nothing else shows.
        std::set<std::pair<float, float>> spots;
        for (const auto& o : game->availableComponents) {
            EXPECT_TRUE(o->gameObject().activeSelf());
            // Two offers on one place would fall together in the set and leave fewer than 8
            // entries.
            spots.insert({o->transform().position().x, o->transform().position().y});
            // position() is the place a refused substance returns to, so an offer has to start
            // there.
            EXPECT_EQ(o->transform().position(), o->position());
        }
        EXPECT_EQ(spots.size(), 8u);
        EXPECT_EQ(activeSubstances(), 8);
        const auto& wanted = game->QuestionCompound->reactantName;
        for (const auto& o : game->availableComponents)
            if (std::find(wanted.begin(), wanted.end(), o->compundName()) == wanted.end())
                distractorsSeen.insert(o->compundName());
    }
    EXPECT_EQ(asked.size(), 10u) << "every product is asked";
    EXPECT_FALSE(distractorsSeen.count(kHNO3));
    // The bound of 18 lets one of the nineteen stay unseen in 300 random rounds.
    EXPECT_GE(distractorsSeen.size(), 18u) << "distractors come from the first nineteen";
}

TEST_F(ReactionsGame, ARightTableInEitherOrderShowsTheEquationInDropOrder) {
    open();
    EXPECT_EQ(score(), "0") << "the score before the first right answer";
    struct Case {
        std::vector<std::string> order;
        const char* equation;
        const char* score;
    };
    // Both cases run in one game and the score carries over from 1 to 2, so they cannot change
    // places.
    const Case cases[] = {{{kMg, kHCl}, "Mg + HCl ---> MgCl<sub>2</sub> + H<sub>2</sub>", "Score: 1"},
                          {{kHCl, kMg}, "HCl + Mg ---> MgCl<sub>2</sub> + H<sub>2</sub>", "Score: 2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        ask(kMgCl2);
        pour(c.order[0]);
        EXPECT_FALSE(a.shown("AnswerPanel")) << "half the reactants leave the question open";
        EXPECT_FALSE(sub(c.order[0])->gameObject().activeSelf())
            << "a poured substance joins the table hidden";
        pour(c.order[1]);
        EXPECT_TRUE(a.shown("AnswerPanel"));
        EXPECT_FALSE(a.shown("QuestionText"));
        EXPECT_EQ(result(), c.equation);
        EXPECT_EQ(score(), c.score);
        EXPECT_TRUE(game->isCorrect);
        EXPECT_FALSE(game->BeakerRenderer->enabled());
        EXPECT_EQ(activeSubstances(), 0);
        // Just past the 1.5 s wait, so the checks that follow see the new question and not the
        // answer.
        a.seconds(1.6f);
        EXPECT_FALSE(a.shown("AnswerPanel")) << "the next question 1.5 s later";
        EXPECT_TRUE(a.shown("QuestionText"));
        EXPECT_TRUE(game->BeakerRenderer->enabled());
        EXPECT_EQ(activeSubstances(), 8);
        // Substances left over here would be counted towards the next question.
        EXPECT_TRUE(game->TableCompounds.empty());
    }
    ASSERT_EQ(shell::sentDataJournal().size(), 2u) << "every answer calls the poster";
    for (const auto& e : shell::sentDataJournal()) {
        EXPECT_TRUE(e.won);
        EXPECT_EQ(e.grade, 8);
        EXPECT_FALSE(e.posted);
        EXPECT_EQ(e.gameId, "80203");
    }
}

TEST_F(ReactionsGame, AWrongSubstanceEndsTheQuestionAndFourCostTheGame) {
    open();
    const char* health[] = {"WRONG ANSWER\n\n You have 3 Health left.",
                            "WRONG ANSWER\n\n You have 2 Health left.",
                            "WRONG ANSWER\n\n You have 1 Health left.", "You Lost..."};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ask(kFe2O3);
        // The first round alone pours two reactants beforehand. They are not the full set for this
        // product, so the panel stays closed until the wrong substance comes; the other rounds
        // start with the wrong one.
        if (i == 0) {
            // Right reactants first do not save a wrong one after them.
            pour(kFe);
            pour(kO2);
            EXPECT_FALSE(a.shown("AnswerPanel"));
        }
        const std::string wrong = distractor();
        auto* blast = game->WrongBlast.get();
        ASSERT_TRUE(blast);
        pour(wrong);
        EXPECT_TRUE(a.shown("AnswerPanel"));
        EXPECT_EQ(result(), health[i]);
        EXPECT_FALSE(game->isCorrect);
        EXPECT_FALSE(game->BeakerRenderer->enabled());
        EXPECT_FALSE(blast->isStopped()) << "the beaker bursts";
        EXPECT_EQ(activeSubstances(), 0);
        EXPECT_EQ(score(), "0");
        // The wait is left out after the fourth loss, so the longer one below begins at the loss
        // and covers twice the usual 1.5 s.
        if (i < 3) a.seconds(1.6f);
    }
    a.seconds(3.f);
    EXPECT_TRUE(a.shown("AnswerPanel")) << "no question after the loss";
    EXPECT_EQ(result(), "You Lost...");
    EXPECT_EQ(activeSubstances(), 0);
    EXPECT_TRUE(a.shown("PlayAgainButton"));
    size_t losses = 0;
    // One entry per wrong answer makes 4, so losing the whole game adds none of its own.
    for (const auto& e : shell::sentDataJournal()) losses += e.won ? 0 : 1;
    EXPECT_EQ(losses, 4u);

    // Play again: a fresh game from the switcher.
    a.press("PlayAgainButton");
    a.seconds(2.f);
    // Play again builds a new game, so the old pointer must not be used from here on.
    game = a.object("GameManager")->getComponent<c_GameManager>();
    ASSERT_TRUE(game);
    // A fresh game holds 4 here, the number of wrong answers that lose it, and not a count from
    // zero.
    EXPECT_EQ(game->wrongans, 4);
    EXPECT_FALSE(a.shown("AnswerPanel"));
    EXPECT_EQ(activeSubstances(), 8);
    EXPECT_EQ(a.errors(), "");
}

TEST_F(ReactionsGame, TheDropZoneIsStrictlyInsideTheTablesWidthAndBelowItsTop) {
    open();
    // The table: x from -4 to 4 (both outside), top at -2 (outside), no floor, any z.
    struct Case {
        engine::Vector3 at;
        bool inside;
    };
    // The sides are at 0 - 8 / 2 = -4 and 4, and the top at -7.2 + 5.2 = -2. Points on a border
    // are out and points 0.01 inside it are in, while y = -40 and z = 7 show that neither depth
    // below the top nor z matters.
    const Case cases[] = {
        {{-4.f, -4.2f, 0.f}, false}, {{4.f, -4.2f, 0.f}, false}, {{-3.99f, -4.2f, 0.f}, true},
        {{3.99f, -4.2f, 0.f}, true}, {{0.f, -2.f, 0.f}, false},  {{0.f, -2.01f, 0.f}, true},
        {{0.f, -40.f, 0.f}, true},   {{0.f, -4.f, 7.f}, true},   {{0.f, 2.f, 0.f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + ", " + std::to_string(c.at.y) + ", " + std::to_string(c.at.z));
        ask(kSO2);
        a.seconds(3.f);
        c_Coumpund* s = sub(kS);
        // Read after ask(), because a new question may give the substance another place.
        const engine::Vector3 home = s->position();
        // Put where the case says and released: the manager judges it where it stands.
        s->transform().setPosition(c.at);
        // Set by hand instead of by a drag, which gives the exact coordinates the borders need.
        c_StaticClass::g_DroppedCompound = s;
        // The finger presses and lifts at (9, 8), outside the zone, so the inside cases pass only
        // if the substance's own position is judged.
        const engine::Vector2 p = a.screenAt({9.f, 8.f, 0.f});
        a.world().input().mouseMove(p);
        a.harness().touchDown(0, p);
        a.frames(1);
        a.harness().touchUp(0, p);
        a.frames(1);
        if (c.inside) {
            EXPECT_EQ(c_StaticClass::g_DroppedCompound.get(), s) << "held until the pour ends";
            EXPECT_EQ(s->transform().position(), game->DropPoint->transform().position());
            EXPECT_TRUE(s->animateFlag);
        } else {
            EXPECT_FALSE(c_StaticClass::g_DroppedCompound);
            EXPECT_EQ(s->transform().position(), home) << "sent home";
            EXPECT_FALSE(s->animateFlag);
        }
        // Lets an accepted substance finish its pour before the next case draws a new question.
        a.seconds(c_GameManager::kPourSeconds + 0.1f);
    }
}

TEST_F(ReactionsGame, ReleasesDuringAPourGoHomeAndTheGasPoursItsParticlesAfterTheLidOpens) {
    open();
    ask(kSO2);
    c_Coumpund* gas = sub(kO2);
    c_Coumpund* solid = sub(kS);
    ASSERT_TRUE(gas->g_particles && gas->g_Animator);
    const engine::Vector3 solidHome = solid->position();
    drag(kO2, kOnTable);
    EXPECT_EQ(a.count("null and assigned"), 1u);
    EXPECT_TRUE(gas->g_Animator->getBool("GasAnimation"));
    EXPECT_FALSE(gas->g_Animator->getBool("SolidAnimate"));
    // A second substance while the first pours: it goes back and is not taken.
    drag(kS, kOnTable);
    EXPECT_EQ(a.count("GO BACK"), 1u);
    EXPECT_EQ(solid->transform().position(), solidHome);
    EXPECT_EQ(c_StaticClass::g_DroppedCompound.get(), gas);
    EXPECT_TRUE(gas->g_particles->isStopped()) << "no particles while the lid opens";
    // Steps frame by frame and stops at the first one with particles, so the checks below see the
    // lid at that moment. After 150 frames it gives up and they fail.
    for (int i = 0; i < 150 && !gas->g_particles->isPlaying(); ++i) a.frames(1);
    EXPECT_TRUE(gas->g_Animator->isName("LidOpen"));
    // A normalized time of 1 means the state has played through once.
    EXPECT_GE(gas->g_Animator->normalizedTime(), 1.f);
    EXPECT_TRUE(gas->g_particles->isPlaying()) << "the gas pours once the lid is open";
    // The pour began before the lid opened, so a full pour time counted from here surely passes
    // its end.
    a.seconds(c_GameManager::kPourSeconds);
    EXPECT_FALSE(c_StaticClass::g_DroppedCompound);
    // The refused sulphur left no trace on the table; the gas alone was taken.
    ASSERT_EQ(game->TableCompounds.size(), 1u);
    EXPECT_EQ(game->TableCompounds[0].get(), gas);
    // Now the sulphur is taken: the table is right.
    pour(kS);
    EXPECT_EQ(result(), "O<sub>2</sub> + S ---> SO<sub>2</sub>");
    // A release outside the table: home without a word.
    a.seconds(1.6f);
    // Any offer will do, since a release off the table is not judged as an answer.
    const std::string any = game->availableComponents[0]->compundName();
    const engine::Vector3 home = sub(any)->position();
    drag(any, kOffTable);
    EXPECT_EQ(sub(any)->transform().position(), home);
    EXPECT_FALSE(c_StaticClass::g_DroppedCompound);
}

TEST_F(ReactionsGame, TheARVersionAsksItsFirstQuestionOnceThePrintIsFound) {
    open(true);
    // Two seconds without a print show that the question is held back and not merely late.
    a.seconds(2.f);
    EXPECT_EQ(activeSubstances(), 0);
    EXPECT_EQ(a.object("QuestionText")->getComponent<engine::Text>()->text, "");
    auto* beaker = a.object("Beaker")->getComponent<engine::Renderer>();
    EXPECT_FALSE(beaker->enabled()) << "nothing of the content shows without the print";
    a.findTarget("*");
    a.seconds(0.5f);
    EXPECT_TRUE(game->trackFlag);
    EXPECT_EQ(activeSubstances(), 8);
    EXPECT_TRUE(beaker->enabled());
    EXPECT_EQ(a.object("QuestionText")->getComponent<engine::Text>()->text,
              game->GetQuestionText(game->questionID));
}

TEST_F(ReactionsGame, TenRightAnswersWinAndNothingFollows) {
    open();
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // Passes the 1.5 s wait after the previous answer. In the first round it just spends time
        // on the question already shown.
        a.seconds(1.6f);
        ASSERT_TRUE(game->QuestionCompound);
        // Copied, since the pours let time run and the question's compound could be replaced while
        // the loop still walks the list.
        const std::vector<std::string> wanted = game->QuestionCompound->reactantName;
        for (const std::string& r : wanted) pour(r);
        ASSERT_TRUE(a.shown("AnswerPanel"));
        EXPECT_EQ(score(), "Score: " + std::to_string(i));
        // The tenth answer shows the closing text in place of an equation, so the arrow is looked
        // for in the first nine only.
        if (i < 10) {
            EXPECT_NE(result().find(" ---> "), std::string::npos) << result();
        }
    }
    EXPECT_EQ(result(), "Game over...");
    a.seconds(3.f);
    EXPECT_TRUE(a.shown("AnswerPanel"));
    EXPECT_EQ(activeSubstances(), 0) << "no question after the win";
    EXPECT_TRUE(a.shown("PlayAgainButton"));
    // One entry per answer: the win itself adds no eleventh.
    EXPECT_EQ(shell::sentDataJournal().size(), 10u);
}

}  // namespace
