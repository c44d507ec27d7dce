// The indicator game driven through its chapter with taps on the flask and the strip: the dropper's
// four moves and their guards, the strip's colour per kind and at once from the second level, the
// answers (first verdict posted, score cap, game over), leaving unanswered, and the tutorial started
// before and after a move. Also the learn scene's three indicators and texts.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "science/chemistry/acid_indicator/acid_indicator.h"
#include "tests/science/chemistry/common/chem_harness.h"

namespace {

using chem_test::ChemHarness;
using Kind = Class7::startlevel::_phstage;

const char* kChapter = "class7/acids_bases_and_salts";

TEST(AcidsBasesAndSaltsScenes, EveryScenePlaysWithoutAnError) {
    chem_test::expectScenesPlayWithoutErrors(kChapter, {"Menu_ABS", "ABS_Learn", "ABS_Game"});
}

// Compares each colour channel with a tolerance of 0.01, so 0.500 matches 0.509 but not 0.512.
// Alpha is left out, so two colours that differ only in transparency count as the same.
bool near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

// Enters the game from the chapter's menu and keeps raw pointers to the components of the scene it
// opened. The pointers belong to that scene load: a test that leaves and comes back has to look
// its components up again, as the leaving test does.
class IndicatorGame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addChapter(kChapter));
        ASSERT_TRUE(a.open("Menu_ABS"));
        a.frames(2);
        a.press("GameButton");
        a.seconds(0.5f);
        ASSERT_EQ(a.activeScene(), "ABS_Game");
        level = a.object("Level")->getComponent<Class7::startlevel>();
        fl = a.object("Flask")->getComponent<Class7::flask>();
        strip = a.object("Strip")->getComponent<Class7::litmuspaper>();
        drops = a.object("Strip")->getComponent<Class7::dropes>();
        judge = a.object("WinnerObject")->getComponent<Class7::winner>();
        tut = a.object("Tutorial")->getComponent<Class7::acidtutorial>();
        dropper = a.object("Dropper");
        // A fatal failure in SetUp keeps the test body from running, so the tests below use these
        // pointers without checking them again.
        ASSERT_TRUE(level && fl && strip && drops && judge && tut && dropper);
        // Counted once the game scene is open, so posts() gives just the entries a test adds
        // itself.
        journalAtStart = a.journal().size();
    }

    // A tap where a point of the world shows on screen.
    void tapWorld(const engine::Vector3& p) {
        const engine::Vector2 s = a.screenAt(p);
        a.world().input().mouseMove(s);
        // Press and release fall in separate frames, so the scene updates once with the finger
        // down before it is lifted.
        a.harness().touchDown(0, s);
        a.frames();
        a.harness().touchUp(0, s);
        a.frames();
    }
    void tapFlask() { tapWorld(a.object("Flask")->transform().position() + engine::Vector3(0, 0.35f, 0)); }
    void tapStrip() { tapWorld(a.object("Strip")->transform().position()); }
    engine::Vector3 at(const char* name) { return a.object(name)->transform().position(); }
    engine::Color stripColour() {
        return a.object("Strip")->getComponent<engine::Renderer>()->material().color;
    }
    // An object counts as locked when its collider is disabled. The tutorial tests use this to
    // tell which objects can be pressed.
    bool locked(const char* name) { return !a.object(name)->getComponent<engine::Collider>()->enabled(); }

    // Returns copies of the entries added since SetUp, so a result stays valid while the journal
    // goes on growing.
    std::vector<shell::SentDataEntry> posts() {
        return {a.journal().begin() + static_cast<long>(journalAtStart), a.journal().end()};
    }
    std::string answerFor(Kind k) {
        return k == Kind::acid ? "AcidAnswer" : k == Kind::base1 ? "BaseAnswer" : "SaltAnswer";
    }
    // Picks an answer that is wrong for every kind: salt for an acid or a base, acid for a salt.
    std::string wrongFor(Kind k) { return k == Kind::salt ? "AcidAnswer" : "SaltAnswer"; }
    // The 2.2 s outlast the right or wrong mark and the change to the next level. After this call
    // level->ph may be another kind and has to be read again.
    void answerAndWait(const std::string& button) {
        a.press(button);
        a.seconds(2.2f);
    }

    ChemHarness a;
    Class7::startlevel* level = nullptr;
    Class7::flask* fl = nullptr;
    Class7::litmuspaper* strip = nullptr;
    Class7::dropes* drops = nullptr;
    Class7::winner* judge = nullptr;
    Class7::acidtutorial* tut = nullptr;
    engine::GameObject* dropper = nullptr;
    size_t journalAtStart = 0;
};

// An accepted tap flips its flag at once, before the dropper has moved, while a refused one leaves
// the flag alone. The flags are therefore read straight after each tap, and positions only after
// the waits.
TEST_F(IndicatorGame, TheDropperGoesThroughItsFourMovesAndIgnoresPressesOutOfTurn) {
    const engine::Vector3 rest = at("SecondPoint");
    tapStrip();  // nothing drawn up yet
    EXPECT_FALSE(strip->isout);
    EXPECT_EQ(dropper->transform().position(), rest);

    tapFlask();
    EXPECT_TRUE(fl->isin);
    // isuse1 is false while the dropper moves and true again once it has arrived. The second tap
    // below falls in that gap; had it been accepted, isin would have turned false, as it does on
    // the draw-up tap.
    EXPECT_FALSE(fl->isuse1);
    EXPECT_FALSE(a.shown("DropperFill"));
    a.seconds(0.4f);
    tapFlask();  // during the dip: ignored
    EXPECT_TRUE(fl->isin);
    a.seconds(1.f);
    EXPECT_LT(engine::Vector3::distance(dropper->transform().position(), at("FirstPoint")), 0.05f);
    EXPECT_EQ(dropper->getComponent<engine::Animator>()->currentStateName(), "dropper_in");
    EXPECT_TRUE(fl->isuse1);

    tapFlask();  // draw up
    EXPECT_FALSE(fl->isin);
    // hascollected is set by the tap itself, well before the fill shows. The strip tap that
    // follows is therefore refused because the move is still running, not because the dropper
    // counts as empty.
    EXPECT_TRUE(fl->hascollected);
    a.seconds(0.3f);
    tapStrip();  // while drawing up: ignored, no second move starts
    EXPECT_FALSE(strip->isout);
    a.seconds(0.8f);
    EXPECT_TRUE(a.shown("DropperFill"));
    a.seconds(2.f);
    // Back as soon as the rotation is the rest point's, the position within a hair of it.
    EXPECT_LT(engine::Vector3::distance(dropper->transform().position(), rest), 0.05f);
    EXPECT_TRUE(fl->isuse1);

    tapStrip();  // over the strip
    EXPECT_TRUE(strip->isout);
    a.seconds(1.f);
    tapFlask();  // while over the strip: ignored
    EXPECT_FALSE(fl->isin);
    a.seconds(1.2f);
    EXPECT_LT(engine::Vector3::distance(dropper->transform().position(), at("ThirdPoint")), 0.01f);
    // The strip tap was 1.0 + 1.2 s ago, so this wait brings the time to about 4.7 s. The move
    // takes 2 s and the drop 3 s more, so the strip is still clean here and coloured after the
    // next 0.6 s, at about 5.3 s.
    a.seconds(2.5f);  // the drop falls 3 s after arriving
    EXPECT_FALSE(drops->showcolor);
    EXPECT_TRUE(near(stripColour(), drops->color1));
    a.seconds(0.6f);
    EXPECT_TRUE(drops->showcolor);
    // The drop alone does not bring up the answers. The panel appears only when the dropper is
    // back at rest, which is checked after the next move.
    EXPECT_FALSE(a.shown("AnswerPanel"));

    tapStrip();  // back
    EXPECT_FALSE(strip->isout);
    // The tap that sends the dropper back also clears hascollected, which is why the last strip
    // tap of this test does nothing until the flask has been used again.
    EXPECT_FALSE(fl->hascollected);
    a.seconds(3.f);
    EXPECT_LT(engine::Vector3::distance(dropper->transform().position(), rest), 0.01f);
    EXPECT_TRUE(a.shown("AnswerPanel"));
    tapStrip();  // needs a new dip first
    EXPECT_FALSE(strip->isout);
}

// Plays whole levels, each answered rightly, until all three kinds have come up or forty levels
// are done. The kind changes with the level, so it is read before the first tap and kept for the
// answer.
TEST_F(IndicatorGame, TheStripTakesTheColourOfTheKindFadingOnlyInTheFirstLevel) {
    std::set<int> kinds;
    for (int n = 0; n < 40 && kinds.size() < 3; ++n) {
        SCOPED_TRACE("level " + std::to_string(n + 1));
        const Kind kind = level->ph;
        kinds.insert(static_cast<int>(kind));
        // A salt's expected colour is color1, the one the strip starts with, so on a salt level
        // the colour checks show that nothing changed.
        const engine::Color expected = kind == Kind::acid    ? drops->color2
                                       : kind == Kind::base1 ? drops->color3
                                                             : drops->color1;
        tapFlask();
        a.seconds(1.5f);
        tapFlask();
        a.seconds(3.f);
        tapStrip();
        a.seconds(5.f);  // 2 s over, 3 s waiting: the drop has not fallen
        EXPECT_TRUE(near(stripColour(), drops->color1));
        // Steps one frame at a time to stop on the frame the drop lands. A fixed wait could
        // overshoot, and the check two frames later would then find the first level's fade further
        // on or finished.
        for (int f = 0; f < 120 && !drops->showcolor; ++f) a.frames();
        ASSERT_TRUE(drops->showcolor);
        a.frames(2);
        // Salt is left out because its start and end colours are equal: the strip would already
        // match and the check for an unfinished fade would fail.
        if (n == 0 && kind != Kind::salt) {
            EXPECT_FALSE(near(stripColour(), expected));  // still fading
        } else if (n > 0) {
            EXPECT_TRUE(near(stripColour(), expected));  // at once
        }
        a.seconds(2.1f);
        EXPECT_TRUE(near(stripColour(), expected));
        tapStrip();
        a.seconds(3.5f);
        ASSERT_TRUE(a.shown("AnswerPanel"));
        answerAndWait(answerFor(kind));
        EXPECT_TRUE(near(stripColour(), drops->color1));  // the next level's strip starts clean
    }
    // If the three kinds are equally likely, forty levels miss one of them with a chance of about
    // 3 * (2/3)^40, less than one in a million.
    EXPECT_EQ(kinds.size(), 3u) << "forty levels drew fewer than three kinds";
}

TEST_F(IndicatorGame, AnswersScoreUpToTenAndOnlyTheFirstIsPosted) {
    struct Case {
        const char* name;
        bool firstRight;
    };
    for (const Case c : {Case{"wrong first", false}, Case{"right first", true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own harness and scene, because only the first answer of a scene is
        // posted and the two cases need different first answers.
        ChemHarness h;
        ASSERT_TRUE(h.addChapter(kChapter));
        ASSERT_TRUE(h.open("ABS_Game"));
        h.frames(2);
        const size_t before = h.journal().size();
        auto* lv = h.object("Level")->getComponent<Class7::startlevel>();
        auto* w = h.object("WinnerObject")->getComponent<Class7::winner>();
        auto* score = h.object("ScoreText")->getComponent<engine::Text>();
        // Answered without any dropper move, so this test covers the judging alone.
        h.press(c.firstRight ? answerFor(lv->ph) : wrongFor(lv->ph));
        EXPECT_TRUE(h.shown(c.firstRight ? "RightMark" : "WrongMark"));
        EXPECT_FALSE(h.shown(c.firstRight ? "WrongMark" : "RightMark"));
        EXPECT_FALSE(h.shown("AnswerPanel"));
        EXPECT_FALSE(h.shown("TutorialButton"));
        EXPECT_EQ(w->score, c.firstRight ? 1 : 0);
        EXPECT_EQ(score->text, c.firstRight ? "Score :1" : "Score :0");
        ASSERT_EQ(h.journal().size(), before + 1);
        EXPECT_EQ(h.journal().back().won, c.firstRight);
        EXPECT_EQ(h.journal().back().gameId, "70201");
        EXPECT_EQ(h.journal().back().chapterName, "Acids, Bases and Salts");
        h.seconds(2.2f);
        EXPECT_FALSE(h.shown("RightMark") || h.shown("WrongMark"));

        // Wrong answers never change the score; ten right ones make it 10, the eleventh ends the game.
        h.press(wrongFor(lv->ph));
        h.seconds(2.2f);
        // Runs ten times after a wrong first answer and nine times after a right one, which
        // already scored 1. The kind is read again in each round because every answer leads to a
        // new level.
        while (w->score < 10) {
            h.press(answerFor(lv->ph));
            h.seconds(2.2f);
        }
        EXPECT_EQ(score->text, "Score :10");
        EXPECT_FALSE(h.shown("GameoverPanel"));
        h.press(answerFor(lv->ph));
        EXPECT_TRUE(h.shown("GameoverPanel"));
        EXPECT_EQ(w->score, 10);
        EXPECT_EQ(score->text, "Score :10");
        h.seconds(2.2f);  // the levels go on
        EXPECT_FALSE(h.shown("RightMark"));
        // By now 13 answers have been given in the wrong-first case and 12 in the other, yet the
        // journal has grown by one entry.
        EXPECT_EQ(h.journal().size(), before + 1);
        EXPECT_TRUE(w->haveSentAnalytics);
    }
}

// The first visit ends without an answer, so leaving posts the loss. The second visit is a new
// scene load and posts again, but its one entry is the answer's own win and leaving adds nothing,
// which makes two in all.
TEST_F(IndicatorGame, LeavingUnansweredPostsALossOnceAndAnsweredNothingMore) {
    a.press("BackButton");
    a.seconds(1.f);
    EXPECT_EQ(a.activeScene(), "Menu_ABS");
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_FALSE(posts()[0].won);

    a.press("GameButton");
    a.seconds(0.5f);
    auto* lv = a.object("Level")->getComponent<Class7::startlevel>();
    a.press(answerFor(lv->ph));
    a.press("BackButton");
    a.seconds(1.f);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_TRUE(posts()[1].won);
}

TEST_F(IndicatorGame, TheTutorialShowsEachHintWithOnlyItsObjectPressable) {
    auto* hint = a.object("HintText")->getComponent<engine::Text>();
    a.press("TutorialButton");
    EXPECT_EQ(tut->_buttontext->text, "skip tutorial");
    EXPECT_TRUE(a.shown("HintBox"));
    EXPECT_EQ(hint->text, tut->_components[0]._str);
    EXPECT_TRUE(a.shown("FlaskArrow"));
    EXPECT_FALSE(locked("Flask"));
    EXPECT_TRUE(locked("Strip"));
    EXPECT_TRUE(locked("Dropper"));

    // Hint 0 is already up when the loop starts. Round 0 dips and leads to hint 1 on the flask,
    // round 1 draws up and leads to hint 2 on the strip, and round 2 moves over the strip and
    // leads to hint 3, on the strip again.
    const int expected[] = {1, 2, 3};
    const char* arrow[] = {"FlaskArrow", "StripArrow", "StripArrow"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("hint " + std::to_string(expected[i]));
        if (i < 2)
            tapFlask();
        else
            tapStrip();
        EXPECT_FALSE(a.shown("HintBox"));  // the press clears the hint and locks everything
        EXPECT_TRUE(locked("Flask") && locked("Strip"));
        // The flask's moves end within 3 s. The strip's hint waits for the drop, about 5 s after
        // the tap, and so needs the longer wait.
        a.seconds(i == 2 ? 5.5f : 3.f);
        EXPECT_TRUE(a.shown("HintBox"));
        EXPECT_EQ(hint->text, tut->_components[static_cast<size_t>(expected[i])]._str);
        EXPECT_TRUE(a.shown(arrow[i]));
        // Only the object of the current hint is open: the flask in round 0, the strip in rounds 1
        // and 2.
        EXPECT_EQ(locked("Flask"), i >= 1);
        EXPECT_EQ(locked("Strip"), i == 0);
    }
    tapStrip();
    a.seconds(3.f);
    ASSERT_TRUE(a.shown("AnswerPanel"));
    a.press(answerFor(level->ph));  // the first answer ends the tutorial
    EXPECT_FALSE(tut->_startingtut);
    EXPECT_FALSE(a.shown("HintBox") || a.shown("FlaskArrow") || a.shown("StripArrow"));
    EXPECT_FALSE(locked("Flask") || locked("Strip") || locked("Dropper"));
    EXPECT_FALSE(a.shown("TutorialButton"));
}

// Hints follow the moves made, even those made while the tutorial was off. Starting it after the
// dip shows nothing at first, and the draw-up then brings hint 2 rather than starting over at hint
// 0.
TEST_F(IndicatorGame, ATutorialStartedAfterAMoveShowsTheNextHintWhenTheNextMoveEnds) {
    tapFlask();
    a.seconds(1.5f);  // the dip has asked for hint 1 with the tutorial off
    a.press("TutorialButton");
    EXPECT_FALSE(a.shown("HintBox"));  // hint 0 is out of turn now
    tapFlask();
    a.seconds(3.f);
    EXPECT_TRUE(a.shown("HintBox"));
    EXPECT_EQ(a.object("HintText")->getComponent<engine::Text>()->text, tut->_components[2]._str);
    EXPECT_FALSE(locked("Strip"));
    tapStrip();
    a.seconds(5.5f);
    // If the strip stayed locked here, the dropper could not be sent back and the answers would
    // not come up.
    EXPECT_FALSE(locked("Strip"));  // hint 3: the strip again, nothing left locked for it

    // A second press of the tutorial button ends it and hides the button.
    a.press("TutorialButton");
    EXPECT_FALSE(a.shown("TutorialButton"));
    EXPECT_FALSE(a.shown("HintBox"));
    EXPECT_FALSE(locked("Flask") || locked("Strip") || locked("Dropper"));
}

TEST_F(IndicatorGame, TheDropperSlidesAtItsHeightOnlyWhenAllowedAndAStillDragSaysDemo) {
    const engine::Vector3 rest = dropper->transform().position();
    // Worked out anew on each call, because the dropper has moved between the drags. The grab
    // point lies 1.75 above the dropper's origin.
    auto bulb = [&] { return dropper->transform().position() + engine::Vector3(0, 1.75f, 0); };
    a.dragWorld(bulb(), bulb() + engine::Vector3(0.8f, 0, 0));
    const engine::Vector3 moved = dropper->transform().position();
    // Only a clear sideways move is asked for, not the full 0.8 of the drag, while the height has
    // to stay the same.
    EXPECT_GT(moved.x - rest.x, 0.3f);
    EXPECT_FLOAT_EQ(moved.y, rest.y);

    // Over the strip the dropper may not be dragged until it is back: every drag frame says "demo".
    tapFlask();
    a.seconds(1.5f);
    tapFlask();
    a.seconds(3.f);
    tapStrip();
    a.seconds(5.5f);
    ASSERT_TRUE(drops->showcolor);
    // isuse2 is the dropper's leave to be dragged. It is still false after the drop has fallen,
    // since the dropper has not been sent back yet.
    EXPECT_FALSE(dropper->getComponent<Class7::selectbox_abs>()->isuse2);
    const engine::Vector3 over = dropper->transform().position();
    // Counted just before the drag, so messages from earlier in the test are not taken for this
    // drag's.
    const size_t before = a.count("demo");
    a.dragWorld(bulb(), bulb() + engine::Vector3(0.8f, 0, 0));
    EXPECT_EQ(dropper->transform().position(), over);
    EXPECT_GE(a.count("demo") - before, 6u);
}

TEST(AcidsBasesAndSaltsLearn, EachButtonColoursTheThreeIndicatorsAndExplains) {
    ChemHarness a;
    ASSERT_TRUE(a.addChapter(kChapter));
    ASSERT_TRUE(a.open("ABS_Learn"));
    a.frames(2);
    auto* learn = a.object("Learn")->getComponent<Class7::learnAcidsBasesSalts>();
    auto colour = [&](const char* name) {
        return a.object(name)->getComponent<engine::Renderer>()->material().color;
    };
    struct Case {
        const char* button;
        int index;
        const char* startsWith;
    };
    // The index picks the same entry in all three colour lists: 0 for acid, 1 for base, 2 for
    // neutral.
    for (const Case c : {Case{"AcidButton", 0, "Blue litmus paper turns into red"},
                         Case{"BaseButton", 1, "Red litmus paper turns into blue"},
                         Case{"NeutralButton", 2, "All the color remain unchanged"}}) {
        SCOPED_TRACE(c.button);
        a.press(c.button);
        const size_t i = static_cast<size_t>(c.index);
        EXPECT_TRUE(near(colour("LitmusPaper"), learn->litmusColor[i]));
        EXPECT_TRUE(near(colour("TurmericStain"), learn->termaricColor[i]));
        EXPECT_TRUE(near(colour("ChinaRoseSolution"), learn->chinaRoseColor[i]));
        // rfind with position 0 can match only at the very start, so a result of 0 means the text
        // begins with the given words.
        EXPECT_EQ(a.object("InfoText")->getComponent<engine::Text>()->text.rfind(c.startsWith, 0), 0u);
    }
    // Acid and base change different indicators; a neutral solution leaves them as they started.
    EXPECT_FALSE(near(learn->litmusColor[0], learn->litmusColor[1]));
    // Turmeric looks the same for acid and neutral, so its colour alone could not show which of
    // the two buttons was pressed.
    EXPECT_TRUE(near(learn->termaricColor[0], learn->termaricColor[2]));
    EXPECT_FALSE(near(learn->termaricColor[1], learn->termaricColor[2]));
    EXPECT_FALSE(near(learn->chinaRoseColor[0], learn->chinaRoseColor[1]));
    // Pressed after the neutral button, so this also shows that a new explanation replaces the old
    // one in full.
    a.press("AcidButton");
    EXPECT_EQ(
        a.object("InfoText")->getComponent<engine::Text>()->text,
        "Blue litmus paper turns into red when dipped in acidic solution.\n\nTurmeric does not change its "
        "colour with acidic solution.\n\nChina rose solution gives dark pink (magenta) colour with acidic "
        "solution.");
}

}  // namespace
