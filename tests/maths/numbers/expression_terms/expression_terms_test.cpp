/*
 * Drives the expression-sorting activity through its menu, game and learn scenes, checking how
 * expressions are built, how drops are judged and how the learn buttons switch. All but the
 * learn-scene test begin with play(), which opens the game and caches the box's two components in
 * the fixture, so the drop helpers may only be used after it. Expressions are compared as strings
 * read from their glyphs, while drops are simulated drags followed by frames in which the game
 * reacts. Type, the number of terms, doubles as the ID of the right holder, which lets the tests
 * choose a right or wrong target for whatever was drawn. Log counts stand in for events the scene
 * doesn't show, such as redraws.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/animator.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/expression_terms/expression_terms.h"
#include "maths/numbers/expression_terms/register_expression_terms.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class7::AlgebricExpression;
using Class7::ColorChanger;
using Class7::GameChar;
using Class7::Holder;
using Class7::SelectBox;
using numbers_test::logCount;
using numbers_test::pressButton;

// Also the prefix of the scene names: "Game" and "Learn" are appended to it to check where a
// button led.
constexpr const char* kMenu = "AlgebraicExpressions";
// Journal entries are filtered by this id, so results of other games don't enter the counts.
constexpr const char* kGameId = "70422";

// An expression as its glyphs read, left to right ("12xy+5*3z").
std::string reading(const AlgebricExpression& e) {
    std::string out;
    for (const auto& o : e.ExpressionObj) out += o->getComponent<GameChar>()->_Char;
    return out;
}

// The glyph groups of a reading: runs between operators, each a coefficient and its variables.
struct Group {
    std::string coefficient;
    std::string variables;
};
// "12xy+5*3z" gives three groups: 12 with xy, 5 with no variables, and 3 with z. A group without
// variables is a constant.
std::vector<Group> groupsOf(const std::string& r) {
    // One empty group is there from the start, so the first character has somewhere to go before
    // an operator is met.
    std::vector<Group> out(1);
    for (char c : r) {
        if (c == '+' || c == '-' || c == '*' || c == '/')
            out.emplace_back();
        else if (std::isdigit(static_cast<unsigned char>(c)))
            out.back().coefficient += c;
        else
            out.back().variables += c;
    }
    return out;
}

// Only + and - separate terms; * and / join factors within one. "12xy+5*3z" therefore counts as
// two terms although groupsOf splits it into three groups.
int termsOf(const std::string& r) {
    int n = 1;
    for (char c : r) n += c == '+' || c == '-';
    return n;
}

class ExpressionTerms : public ::testing::Test {
  protected:
    void SetUp() override {
        registerExpressionTerms(engine::registry());
        ASSERT_TRUE(a.addChapter("class7/algebraic_expressions"));
        a.stubScenes({"MainHomeMenu"});
    }
    // Returns void because the ASSERT macros can't be used in a function that returns a value; the
    // results are left in box and e instead.
    void play() {
        ASSERT_TRUE(a.open(kMenu));
        pressButton(a, "PlayButton");
        a.seconds(0.2f);
        ASSERT_EQ(a.activeScene(), std::string(kMenu) + "Game");
        a.frames(2);
        box = a.object("ExpressionBox")->getComponent<SelectBox>();
        e = a.object("ExpressionBox")->getComponent<AlgebricExpression>();
        ASSERT_TRUE(box && e);
        // The scene builds its first expression by itself, so tests can drop at once without
        // calling CreateExpression.
        ASSERT_FALSE(e->ExpressionObj.empty());
    }
    // Callers dereference the result, so the id must belong to a holder in the scene. An unknown
    // id is recorded as a failure here, with ADD_FAILURE since the function returns a value.
    Holder* holder(int id) {
        for (auto& h : box->HolderList)
            if (h->ID == id) return h.get();
        ADD_FAILURE() << "no holder " << id;
        return nullptr;
    }
    // Drags the box onto a world point and lets a frame pass after the release.
    void dropAt(const engine::Vector3& at) {
        a.dragObjectTo("ExpressionBox", at);
        a.frames(2);
    }
    void dropOn(int id) { dropAt(holder(id)->transform().position()); }
    // Gives an existing holder that doesn't match: Type 1 goes to 2, while Types 2 and 3 go to 1.
    int wrongId() { return e->Type == 1 ? 2 : 1; }
    std::string uiText(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }
    std::string panelText() { return uiText("WarningText"); }
    bool shown(const char* name) { return a.object(name)->activeSelf(); }
    // Both flags must match, so a loss that was journaled but not posted isn't counted by
    // journaled(false, true).
    int journaled(bool won, bool posted) {
        int n = 0;
        for (const auto& en : a.journal())
            if (en.gameId == kGameId && en.won == won && en.posted == posted) ++n;
        return n;
    }

    kit_test::ActivityHarness a;
    SelectBox* box = nullptr;
    AlgebricExpression* e = nullptr;
};

// Each of 400 seeds gives a repeatable build, and the trace names the seed and the reading when a
// check fails. Per-build rules are checked inside the loop; the checks after it make sure the
// seeds really covered the three types and both even and odd lengths.
TEST_F(ExpressionTerms, SeededBuildsKeepTheirKindsFirstTermLengthAndLayout) {
    play();
    const auto& kinds = Class7::termKinds();
    std::set<int> types;
    std::map<size_t, int> counts;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        engine::random().seed(seed);
        e->CreateExpression();
        a.frames(1);
        const std::string r = reading(*e);
        SCOPED_TRACE(r);
        ASSERT_LE(e->ExpressionObj.size(), 9u);
        EXPECT_EQ(termsOf(r), e->Type);
        types.insert(e->Type);
        const std::vector<Group> groups = groupsOf(r);
        ASSERT_FALSE(groups.empty());
        EXPECT_FALSE(groups[0].variables.empty()) << "the first term carries a variable";
        // Kinds may not repeat within an expression, even across a * or /. The empty string counts
        // as a kind too, so at most one group is a bare constant.
        std::set<std::string> seen;
        for (const Group& g : groups) {
            EXPECT_GE(g.coefficient.size(), 1u);
            EXPECT_LE(g.coefficient.size(), 2u);
            EXPECT_EQ(g.coefficient.find('0'), std::string::npos) << "the digit at index 0 is never drawn";
            bool known = false;
            for (const auto& k : kinds)
                known |= (g.variables.empty() ? std::string(" ") : g.variables) == k.name;
            EXPECT_TRUE(known) << g.variables;
            EXPECT_TRUE(seen.insert(g.variables).second) << "kind " << g.variables << " twice";
        }
        // Laid out from s = -(count / 2), one unit apart, as children of the box.
        const int n = static_cast<int>(e->ExpressionObj.size());
        for (int i = 0; i < n; ++i) {
            const engine::GameObject& glyph = *e->ExpressionObj[static_cast<size_t>(i)];
            EXPECT_EQ(glyph.parent(), &e->gameObject());
            // Integer division sets the start: four glyphs run from 0 - 2 = -2 to 3 - 2 = 1, five
            // from -2 to 2.
            EXPECT_FLOAT_EQ(glyph.transform().position().x, static_cast<float>(i - n / 2));
            EXPECT_FLOAT_EQ(glyph.transform().position().y, 0.f);
        }
        // The pivot is the middle of the row: (-2 + 1) / 2 = -0.5 for four glyphs, 0 for five.
        EXPECT_FLOAT_EQ(e->pivotPosition.x, n % 2 ? 0.f : -0.5f);
        ++counts[e->ExpressionObj.size()];
        // The old glyphs are gone: the box holds only this expression's.
        EXPECT_EQ(e->gameObject().childCount(), e->ExpressionObj.size());
    }
    EXPECT_EQ(types, (std::set<int>{1, 2, 3}));
    EXPECT_GT(counts[4], 0) << "a four-glyph expression lies at -2, -1, 0, 1";
    EXPECT_GT(counts[5], 0) << "a five-glyph expression lies at -2 to 2";
    // Strictly more than 400, since the scene had already built one expression before the loop.
    EXPECT_GT(logCount(a, "Expression Created"), 400);
}

TEST_F(ExpressionTerms, ATooLongExpressionIsDrawnAgainAndAShortLimitIsRefused) {
    play();
    // Four glyphs hold one term or a term and a constant: longer draws start over, so Type changes
    // on the way.
    e->_ExpressionLength = 4;
    int redrawnFrom = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        engine::random().seed(seed);
        const int before = logCount(a, "Text Created");
        e->CreateExpression();
        a.frames(1);
        EXPECT_LE(e->ExpressionObj.size(), 4u) << seed;
        const std::string r = reading(*e);
        // The first term needs a digit and a variable, so a second term fits in four glyphs only
        // as an operator and a one-digit constant, as in "3x+5". Two terms with variables take at
        // least 2 + 1 + 2 = 5.
        EXPECT_TRUE(e->Type == 1 || (e->Type == 2 && r.size() == 4 && groupsOf(r).back().variables.empty()))
            << seed << ": " << r;
        // One "Text Created" belongs to the expression that is kept; the surplus counts the draws
        // thrown away for being too long.
        redrawnFrom += logCount(a, "Text Created") - before - 1;
    }
    EXPECT_GT(redrawnFrom, 0);
    EXPECT_GT(logCount(a, "Type: 3"), 0);

    // Below two glyphs nothing fits: reported, and the expression shown stays.
    const std::string before = reading(*e);
    // The shortest first term already takes two glyphs, so a limit of 1 can't be met by drawing
    // again.
    e->_ExpressionLength = 1;
    e->CreateExpression();
    a.frames(1);
    EXPECT_EQ(reading(*e), before);
    bool reported = false;
    for (const auto& l : a.harness().log().lines())
        reported |=
            l.level == engine::LogLevel::Error && l.text.find("_ExpressionLength is 1") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(ExpressionTerms, DropsAreJudgedByTheHolderWithinReach) {
    play();
    EXPECT_EQ(uiText("ScoreText"), "0");
    EXPECT_EQ(uiText("HealthText"), "3");
    const engine::Vector3 home = box->initPos;
    struct Case {
        const char* what;
        bool right;
        bool between;
        int score;
        int health;
    };
    // Rows build on each other: score and health are running totals, so the life lost in the
    // second row is still missing in the last. Reordering rows means recomputing the totals.
    const Case cases[] = {
        {"between two holders", false, true, 0, 3},
        {"on the wrong holder", false, false, 0, 2},
        {"on the right holder", true, false, 1, 2},
        {"on the right holder again", true, false, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shownBefore = reading(*e);
        const int created = logCount(a, "Expression Created");
        // This point lies out of reach of the holders, so the drop costs nothing and the same
        // expression stays.
        if (c.between)
            dropAt(engine::Vector3(4.f, -4.5f, 0.f));
        else
            dropOn(c.right ? e->Type : wrongId());
        EXPECT_EQ(box->_Score, c.score);
        EXPECT_EQ(box->_Health, c.health);
        EXPECT_EQ(uiText("ScoreText"), std::to_string(c.score));
        EXPECT_EQ(uiText("HealthText"), std::to_string(c.health));
        EXPECT_EQ(logCount(a, "Expression Created"), created + (c.right ? 1 : 0));
        if (!c.right) {
            EXPECT_EQ(reading(*e), shownBefore);
        }
        EXPECT_EQ(box->transform().position(), home) << "the box is back where it started";
        for (auto& h : box->HolderList) EXPECT_EQ(h->thisText->color, h->initColor);
        EXPECT_FALSE(shown("WarningPanel"));
    }
}

TEST_F(ExpressionTerms, AHolderLabelLightsWhileTheBoxIsNearIt) {
    play();
    Holder* target = holder(2);
    const engine::Vector2 from = a.screenOf("ExpressionBox");
    const engine::Vector2 to = a.screenOf("BinomialHolder");
    a.world().input().mouseMove(from);
    a.harness().touchDown(0, from);
    a.frames(1);
    // Moves in ten steps with a frame after each, so the game sees the box approach while it is
    // still held. Mouse and touch are given the same position each time.
    for (int i = 1; i <= 10; ++i) {
        const engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / 10.f);
        a.world().input().mouseMove(p);
        a.harness().touchMove(0, p);
        a.frames(1);
    }
    a.frames(1);
    EXPECT_FLOAT_EQ(box->transform().position().z, SelectBox::kDragDepth) << "the box comes forward";
    EXPECT_EQ(target->thisText->color, target->highLightColor);
    EXPECT_EQ(holder(1)->thisText->color, holder(1)->initColor);
    EXPECT_EQ(holder(3)->thisText->color, holder(3)->initColor);
    a.harness().touchUp(0, to);
    a.frames(2);
    EXPECT_EQ(target->thisText->color, target->initColor);
}

TEST_F(ExpressionTerms, TenRightDropsWinOnceAndTheBoxPlaysOnUntilLost) {
    play();
    for (int i = 0; i < 10; ++i) dropOn(e->Type);
    EXPECT_EQ(box->_Score, 10);
    EXPECT_TRUE(shown("WarningPanel"));
    EXPECT_EQ(panelText(), "You Win");
    EXPECT_EQ(journaled(true, true), 1);

    // Past the win the score holds at 10 and each right drop brings a new expression.
    a.object("WarningPanel")->setActive(false);
    const int created = logCount(a, "Expression Created");
    dropOn(e->Type);
    EXPECT_EQ(box->_Score, 10);
    EXPECT_EQ(uiText("ScoreText"), "10");
    EXPECT_TRUE(shown("WarningPanel"));
    EXPECT_EQ(logCount(a, "Expression Created"), created + 1);

    // Three wrong drops lose: the poster has sent its one result already.
    for (int i = 0; i < 3; ++i) dropOn(wrongId());
    EXPECT_TRUE(box->hasLost);
    EXPECT_FALSE(box->changeTime);
    EXPECT_EQ(panelText(), "You Lost");
    EXPECT_EQ(uiText("HealthText"), "0");
    EXPECT_EQ(journaled(true, true), 1);
    EXPECT_EQ(journaled(false, true), 0);
}

// Without an earlier win the loss is the first result, so here it is posted.
TEST_F(ExpressionTerms, AWrongDropOnTheLastLifeLosesAndTheBoxNoLongerMoves) {
    play();
    box->_Health = 1;
    dropOn(wrongId());
    EXPECT_TRUE(box->hasLost);
    EXPECT_EQ(box->_Health, 0);
    EXPECT_TRUE(shown("WarningPanel"));
    EXPECT_EQ(panelText(), "You Lost");
    EXPECT_EQ(journaled(false, true), 1);

    const engine::Vector3 at = box->transform().position();
    const int type = e->Type;
    // Aims at the right holder, which would have scored had the box still followed the drag.
    a.dragObjectTo("ExpressionBox", holder(type)->transform().position());
    a.frames(2);
    EXPECT_EQ(box->transform().position(), at);
    EXPECT_EQ(box->_Score, 0);
    EXPECT_EQ(box->_Health, 0);
}

TEST_F(ExpressionTerms, LearnButtonsLightOneExpressionAtATime) {
    ASSERT_TRUE(a.open(kMenu));
    pressButton(a, "LearnButton");
    a.seconds(0.2f);
    ASSERT_EQ(a.activeScene(), std::string(kMenu) + "Learn");
    ColorChanger* learn = a.object("LearnManager")->getComponent<ColorChanger>();
    ASSERT_NE(learn, nullptr);
    const char* buttons[] = {"MonomialButton", "BinomialButton", "TrinomialButton"};
    const auto lit = [&](int i) {
        engine::GameObject& o = learn->ExpressionList[static_cast<size_t>(i)]->gameObject();
        // An expression without glyphs counts as unlit; otherwise the loop would pass with nothing
        // checked.
        bool all = o.childCount() > 0;
        for (size_t c = 0; c < o.childCount(); ++c) {
            GameChar* g = o.child(c).getComponent<GameChar>();
            all &= g->gameObject().getComponent<engine::Renderer>()->material().color == learn->HighColor;
        }
        return all;
    };
    const auto textShown = [&](int i) {
        return learn->ExpressionTextList[static_cast<size_t>(i)]->activeSelf();
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(lit(i));
        EXPECT_FALSE(textShown(i));
        EXPECT_FALSE(learn->ExpressionList[static_cast<size_t>(i)]->enabled()) << "it waits for its button";
    }
    struct Step {
        int press;
        int litAfter;  // -1: none
    };
    // The same button twice turns its expression off; a third time keeps it off.
    const Step steps[] = {{0, 0}, {1, 1}, {1, -1}, {1, -1}, {2, 2}, {0, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(buttons[s.press]) + " then " + std::to_string(s.litAfter));
        // Read before the press, which overwrites prevChoice with the pressed index even when the
        // press turns the expression off.
        const int prev = learn->prevChoice;
        pressButton(a, buttons[s.press]);
        a.frames(1);
        EXPECT_EQ(learn->prevChoice, s.press);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lit(i), i == s.litAfter) << i;
            EXPECT_EQ(textShown(i), i == s.litAfter) << i;
        }
        if (s.litAfter >= 0) {
            engine::Animator& an = *learn->ExpressionList[static_cast<size_t>(s.litAfter)];
            EXPECT_TRUE(an.enabled());
            EXPECT_FALSE(an.getBool("selected"));
        }
        // The expression that was left or turned off has "selected" true, while the lit one has it
        // false. In the third step prev is 1 and nothing is lit, so expression 1 is checked.
        if (prev >= 0 && prev != s.litAfter) {
            EXPECT_TRUE(learn->ExpressionList[static_cast<size_t>(prev)]->getBool("selected"));
        }
    }
    // Index 1 is the previous choice at the third, fourth and fifth presses, which gives 3. Only
    // the fifth of them goes on to the third text, and only the first press starts from -1.
    EXPECT_EQ(logCount(a, "prev choice 1 if prev choice Expression2Text"), 3);
    EXPECT_EQ(logCount(a, "prev choice 1 else if prev choice Expression3Text"), 1);
    EXPECT_EQ(logCount(a, "prev choice -1 else if prev choice Expression1Text"), 1);
}

}  // namespace
