/*
 * Plays the number type game in its plain and AR scenes, and the learn scene that types out its
 * texts, checking score, clock, verdict and wording. A game test opens a scene, taps the button
 * for the shown number's type or a wrong one, and steps frames until the clock moves on; the score
 * is read after that. The manager's index and startFlag tell where the round stands. The learn
 * fixture extends the game fixture to reuse its harness and button helper.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/number_types/number_types.h"
#include "maths/numbers/number_types/register_number_types.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class9::c_M91_LearnManager;
using Class9::c_M91_Manager;
using Class9::e_numTypes;

// Indexed by the numeric value of e_numTypes, so the names must follow the order of the enum;
// otherwise tapType() would press the wrong button.
const char* kButtons[] = {"IntegerButton", "IrrationalButton", "DecimalButton"};

class NumberTypes : public ::testing::Test {
  protected:
    void SetUp() override {
        registerNumberTypes(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/number_systems"));
        a.stubScenes({"MainHomeMenu"});
    }
    // Opens a version and, in the plain one, closes the info panel.
    void open(const std::string& scene = "NumberSystemsPlain", bool start = true) {
        // On a failed load the log lines are reported first, because the assertion alone would not
        // tell the cause.
        const bool opened = a.open(scene);
        if (!opened)
            for (const auto& l : a.harness().log().lines()) ADD_FAILURE() << l.text;
        ASSERT_TRUE(opened);
        m = a.object("NumberTypesManager")->getComponent<c_M91_Manager>();
        ASSERT_NE(m, nullptr);
        a.frames();
        if (start) press("StartButton");
    }
    void press(const std::string& name) {
        a.object(name)->getComponent<engine::Button>()->press();
        a.frames();
    }
    // Works while a number is on show: index must lie inside numberObjs, so ask before the last
    // number runs out.
    e_numTypes shownType() {
        return m->numberObjs[static_cast<size_t>(m->index)]
            ->getComponent<Class9::c_M91_NumberType>()
            ->thisType;
    }
    void tapType(e_numTypes t) { a.tapObject(kButtons[static_cast<int>(t)]); }
    e_numTypes otherThan(e_numTypes t) {
        return t == e_numTypes::Integer ? e_numTypes::Decimal : e_numTypes::Integer;
    }
    // Waits out the current number (the clock restarts at 4 s for each).
    void nextNumber() {
        const int i = m->index;
        // Ends on a new index or, after the last number, when startFlag falls. The cap of 600
        // frames is 10 s at 60 frames a second, well over the 4 s of a number, so a stopped clock
        // fails the assertion instead of hanging the test.
        for (int k = 0; k < 600 && m->index == i && m->startFlag; ++k) a.frames();
        ASSERT_TRUE(m->index != i || !m->startFlag);
    }
    std::string timerText() { return m->timeText->text; }
    std::string verdict() { return m->gameOverPanel->getComponentInChildren<engine::Text>(true)->text; }
    size_t logged(const std::string& line) {
        size_t n = 0;
        for (const auto& l : a.harness().log().lines())
            if (l.text == line) ++n;
        return n;
    }
    float faceShade(const std::string& button) {
        return a.object(button)->children().front()->getComponent<engine::Renderer>()->material().color.r;
    }

    kit_test::ActivityHarness a;
    c_M91_Manager* m = nullptr;
};

TEST_F(NumberTypes, TheInfoPanelHoldsTheClockAndShowsNoNumber) {
    open("NumberSystemsPlain", false);
    EXPECT_TRUE(a.object("InfoPanel")->activeSelf());
    EXPECT_FALSE(a.object("GamePanel")->activeSelf());
    EXPECT_EQ(timerText(), "Timer : 4");
    EXPECT_EQ(m->scoreText->text, "SCORE : 0");
    // Six seconds is longer than a number lasts, so a clock running behind the info panel would
    // have moved index on.
    a.seconds(6.f);
    EXPECT_EQ(m->index, 0);
    EXPECT_FLOAT_EQ(m->timer, 4.f);
    for (auto& n : m->numberObjs) EXPECT_FALSE(n->activeSelf());
    press("StartButton");
    EXPECT_TRUE(m->startFlag);
    EXPECT_TRUE(m->numberObjs[0]->activeSelf());
    EXPECT_TRUE(a.object("GamePanel")->activeSelf());
}

// Right on `right` numbers, wrong on `wrong` after them, no tap on the rest.
TEST_F(NumberTypes, TheVerdictAndItsPostFollowTheFinalScore) {
    struct Case {
        int right, wrong;
        int score;
        bool won;
    };
    // A right answer adds one, a wrong one takes one off, no answer changes nothing. Eight right
    // and two wrong give 8 - 2 = 6, which loses, while 7 wins. Right answers come first so that
    // the wrong ones have points to take; with none right, three wrong ones stay at 0.
    for (const Case c : {Case{7, 0, 7, true}, Case{6, 0, 6, false}, Case{10, 0, 10, true},
                         Case{8, 2, 6, false}, Case{0, 3, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.right) + " right, " + std::to_string(c.wrong) + " wrong");
        // The journal grows from case to case, so the single post is measured from this size.
        const size_t posts = a.journal().size();
        open();
        ASSERT_EQ(m->numberObjs.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            EXPECT_TRUE(m->numberObjs[static_cast<size_t>(i)]->activeSelf());
            if (i < c.right)
                tapType(shownType());
            else if (i < c.right + c.wrong)
                tapType(otherThan(shownType()));
            nextNumber();
            EXPECT_EQ(m->scoreText->text, "SCORE : " + std::to_string(m->score));
        }
        EXPECT_EQ(m->score, c.score) << "never below 0";
        EXPECT_FALSE(m->startFlag);
        EXPECT_TRUE(a.object("GameOverPanel")->activeSelf());
        EXPECT_FALSE(a.object("GamePanel")->activeSelf());
        EXPECT_EQ(verdict(), c.won ? "YOU WIN" : "YOU LOSE");
        ASSERT_EQ(a.journal().size(), posts + 1);
        EXPECT_EQ(a.journal().back().won, c.won);
        EXPECT_EQ(a.journal().back().gameId, "90401");
        a.seconds(10.f);
        EXPECT_EQ(a.journal().size(), posts + 1) << "one post at the end";
    }
}

TEST_F(NumberTypes, ThreeNumbersOrFewerAlwaysWin) {
    for (size_t count : {3u, 1u}) {
        open();
        // Shortened while the first number is on show, so the round ends early. The outcomes fit a
        // winning mark three below the count: 7 for ten numbers, 0 for three and -2 for one, which
        // a score of 0 reaches.
        m->numberObjs.resize(count);
        for (size_t i = 0; i < count; ++i) {
            tapType(otherThan(shownType()));
            nextNumber();
        }
        EXPECT_EQ(m->score, 0);
        EXPECT_EQ(verdict(), "YOU WIN") << count;
        EXPECT_TRUE(a.journal().back().won);
    }
}

TEST_F(NumberTypes, TheFirstTapStandsAndTheFaceGreysOnlyForIt) {
    open();
    a.harness().log().clear();
    const e_numTypes right = shownType();
    const std::string first = kButtons[static_cast<int>(right)];
    const std::string second = kButtons[static_cast<int>(otherThan(right))];
    // Press and release are called separately so that the shade can be read while the button is
    // held. The release restores the face but keeps the choice, which is why the later presses on
    // the other button have no effect.
    a.object(first)->getComponent<Class9::c_M91_button>()->onMouseDown();
    EXPECT_FLOAT_EQ(faceShade(first), 0.5f);
    a.object(first)->getComponent<Class9::c_M91_button>()->onMouseUp();
    EXPECT_FLOAT_EQ(faceShade(first), 1.f);
    a.object(second)->getComponent<Class9::c_M91_button>()->onMouseDown();
    EXPECT_FLOAT_EQ(faceShade(second), 1.f) << "a second press chooses nothing";
    tapType(otherThan(right));
    nextNumber();
    EXPECT_EQ(m->score, 1);
    EXPECT_EQ(logged("clicked " + first), 1u);
    EXPECT_EQ(logged("clicked " + second), 0u);
    nextNumber();  // no tap on the second number
    EXPECT_EQ(logged("nothing Clicked"), 1u);
    EXPECT_EQ(m->score, 1);
}

TEST_F(NumberTypes, TheClockReadsWholeSecondsAndEachNumberLastsFourSecondsAtAnyFrameRate) {
    for (float fps : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(fps);
        a.harness().frameTime = 1.f / fps;
        open();
        for (int number = 0; number < 2; ++number) {
            const int i = m->index;
            a.frames();
            // The text drops the fraction: just under 4 s left already reads 3.
            EXPECT_EQ(timerText(), "Timer : 3") << "right after the number shows";
            // The frame above belongs to this number, so the count starts at 1. last is read
            // before each step and therefore still holds the old number's final text when index
            // changes.
            int frames = 1;
            std::string last;
            while (m->index == i && frames < 2000) {
                last = timerText();
                a.frames();
                ++frames;
            }
            EXPECT_EQ(last, "Timer : 0") << "its last second";
            // The clock moves in whole frames, so an exact match cannot be asked. At 30 frames a
            // second, 4 s is about 120 frames and the slack is 0.05 s.
            EXPECT_NEAR(frames / fps, 4.f, 1.5f / fps);
        }
    }
}

TEST_F(NumberTypes, TheArClockRunsOnlyWhileTheTargetIsSeen) {
    open("NumberSystemsAR");
    EXPECT_FALSE(m->isNormal);
    a.seconds(5.f);
    EXPECT_EQ(m->index, 0);
    EXPECT_FLOAT_EQ(m->timer, 4.f) << "no target, no time";
    a.findTarget("number_systems");
    a.seconds(1.5f);
    EXPECT_TRUE(m->trackFlag);
    const float left = m->timer;
    EXPECT_NEAR(left, 2.5f, 0.05f);
    a.loseTarget("number_systems");
    a.frames();
    // A frame has run since left was read, so the frozen value is taken anew.
    const float held = m->timer;
    a.seconds(6.f);
    EXPECT_FALSE(m->trackFlag);
    EXPECT_FLOAT_EQ(m->timer, held);
    EXPECT_EQ(m->index, 0);
    a.findTarget("number_systems");
    // Runs to 0.1 s before the end of the held time, then 0.3 s further, which is 0.2 s past it. A
    // clock restarted at 4 s would still be on the first number.
    a.seconds(held - 0.1f);
    EXPECT_EQ(m->index, 0);
    a.seconds(0.3f);
    EXPECT_EQ(m->index, 1) << "resumed where it stopped";
}

TEST_F(NumberTypes, ATargetFoundWhileItWasNotListeningCounts) {
    // Found while the manager was not listening: it asks the tracker when it listens again.
    open("NumberSystemsAR");
    m->setEnabled(false);
    a.findTarget("number_systems");
    a.frames();
    EXPECT_FALSE(m->trackFlag);
    m->setEnabled(true);
    // 4.2 s covers one number of 4 s but not two, so index 1 means the clock ran from the moment
    // of listening again.
    a.seconds(4.2f);
    EXPECT_TRUE(m->trackFlag);
    EXPECT_EQ(m->index, 1);
}

TEST_F(NumberTypes, ReplayStartsOverWithNoAnswerChosen) {
    open();
    tapType(shownType());
    nextNumber();
    // clickedButton is static and would outlive the reload. An answer left chosen here exposes a
    // missed reset, since the first number of the new round would then not be logged as
    // unanswered.
    a.object(kButtons[0])->getComponent<Class9::c_M91_button>()->onMouseDown();  // chosen, then the reload
    m->f_Replay();
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "NumberSystemsPlain");
    EXPECT_EQ(c_M91_Manager::clickedButton.get(), nullptr);
    open();
    a.harness().log().clear();
    nextNumber();
    EXPECT_EQ(logged("nothing Clicked"), 1u);
    EXPECT_EQ(m->score, 0);
}

class NumberTypesLearn : public NumberTypes {
  protected:
    void openLearn() {
        ASSERT_TRUE(a.open("NumberSystemsLearn"));
        l = a.object("LearnManager")->getComponent<c_M91_LearnManager>();
        ASSERT_NE(l, nullptr);
        a.frames();
    }
    // The panel's entries as typed whole: "%" a line break, two after each entry.
    static std::string typedWhole(const std::vector<Class9::classname>& entries) {
        // The entry "ab%c" becomes ab, a break, c and two more breaks; an empty entry adds
        // nothing, not even the breaks.
        std::string out;
        for (const auto& e : entries) {
            for (char c : e.str) out += c == '%' ? '\n' : c;
            if (!e.str.empty()) out += "\n\n";
        }
        return out;
    }
    c_M91_LearnManager* l = nullptr;
};

TEST_F(NumberTypesLearn, APanelTypesItsEntriesWholeCharactersThenShowsTheButtons) {
    openLearn();
    EXPECT_TRUE(l->mainPanel->activeSelf());
    EXPECT_FALSE(l->RationalPanel->activeSelf());
    EXPECT_FALSE(l->IrrationalPanel->activeSelf());
    press("IrrationalButton");
    EXPECT_TRUE(l->IrrationalPanel->activeSelf());
    EXPECT_FALSE(l->mainPanel->activeSelf());
    engine::GameObject* next = a.object("IrrationalPanelNextButton");
    std::string before;
    // Looks at the text after each frame. It has to begin with what was there before, which rules
    // out typing that starts over, and the next button has to stay hidden until typing() turns
    // false.
    for (int k = 0; k < 3000 && l->typing(); ++k) {
        const std::string& now = l->irrationalText->text;
        ASSERT_EQ(now.compare(0, before.size(), before), 0) << "typing only appends";
        // Never a half of a multi-byte character (the entries hold the root sign and pi).
        ASSERT_TRUE(now.empty() || (static_cast<unsigned char>(now.back()) & 0xC0) != 0xC0) << now;
        EXPECT_FALSE(next->activeSelf());
        before = now;
        a.frames();
    }
    EXPECT_EQ(l->irrationalText->text, typedWhole(l->irrationalNumMode));
    EXPECT_NE(l->irrationalText->text.find("\u221a2"), std::string::npos);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_TRUE(a.object("IrrationalPanelBackButton")->activeSelf()) << "the text's last sibling";
}

TEST_F(NumberTypesLearn, TypingTakesAFiftiethOfASecondPerCharacterAndATenthPerEntry) {
    openLearn();
    l->rationalNumMode = {{"abc", {}}, {"", {}}, {"de", {}}};
    l->f_ActivatePanel(0);
    // The first character is typed during the call, before a frame has run, so the record below
    // starts with it at 0.
    EXPECT_EQ(l->rationalText->text, "a") << "the first at once";
    // When each text first shows, in seconds after the switch.
    std::vector<std::pair<std::string, float>> seen = {{"a", 0.f}};
    const float dt = a.harness().frameTime;
    for (int k = 1; k < 120 && l->typing(); ++k) {
        a.frames();
        if (seen.empty() || seen.back().first != l->rationalText->text)
            seen.emplace_back(l->rationalText->text, static_cast<float>(k) * dt);
    }
    // Characters come 0.05 s apart, so b shows at 0.05 and c at 0.10. Then d waits 0.1 s for the
    // finished entry and 0.1 s for the empty one, which gives 0.30, and e follows at 0.35.
    struct Expected {
        const char* text;
        float at;
    };
    // Two breaks with an entry's last character, 0.1 s after each entry, the empty one too.
    const std::vector<Expected> expected = {
        {"a", 0.f}, {"ab", 0.05f}, {"abc\n\n", 0.10f}, {"abc\n\nd", 0.30f}, {"abc\n\nde\n\n", 0.35f}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].text);
        // A text may be late but not early. Waits end on a frame, and the lateness adds up, so the
        // upper bound grows by two frames per step, reaching 8 frames for the fifth text.
        EXPECT_GE(seen[i].second, expected[i].at - 0.001f) << seen[i].first;
        EXPECT_LE(seen[i].second, expected[i].at + 0.001f + 2.f * dt * static_cast<float>(i))
            << seen[i].first;
    }
}

TEST_F(NumberTypesLearn, SwitchingPanelsRestartsTheTypingAndBackHidesEveryChild) {
    openLearn();
    press("RationalButton");
    a.seconds(1.f);
    const std::string partial = l->rationalText->text;
    ASSERT_FALSE(partial.empty());
    l->f_ActivatePanel(1);
    // One frame is too short for a second character, so the restarted text still shows its first.
    a.frames();
    EXPECT_EQ(l->irrationalText->text, "A") << "from the beginning";
    a.seconds(1.f);
    EXPECT_EQ(l->rationalText->text, partial) << "the old typing stopped";
    for (int k = 0; k < 3000 && l->typing(); ++k) a.frames();
    ASSERT_TRUE(a.object("IrrationalPanelNextButton")->activeSelf());
    press("IrrationalPanelNextButton");  // to the rational panel, from its start
    EXPECT_EQ(l->rationalText->text, "A");
    l->f_ActivatePanel(2);
    EXPECT_TRUE(l->mainPanel->activeSelf());
    for (engine::GameObject* panel : {l->RationalPanel.get(), l->IrrationalPanel.get()}) {
        EXPECT_FALSE(panel->activeSelf());
        // Children are switched off as well as their panel. The irrational panel was typed to its
        // end and its buttons were on, so hiding the panel alone would show them at once on the
        // next visit.
        for (engine::GameObject* child : panel->children()) EXPECT_FALSE(child->activeSelf()) << child->name;
    }
    a.seconds(2.f);
    EXPECT_EQ(l->rationalText->text, "A") << "going back stops the typing";
    // Reopening turns back on what going back switched off, except the next button, which waits
    // for the typing to end.
    press("RationalButton");
    EXPECT_TRUE(a.object("RationalText")->activeSelf());
    EXPECT_TRUE(a.object("RationalPanelBackButton")->activeSelf());
    EXPECT_FALSE(a.object("RationalPanelNextButton")->activeSelf()) << "hidden again until typed";
}

}  // namespace
