#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/ui/graphic.h"
#include "maths/geometry/herons_formula/herons_game.h"
#include "maths/geometry/herons_formula/herons_text3d.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using namespace Class9::HeronsFormula;
using engine::Vector2;
using engine::Vector3;

TEST(HeronGlyphs, RowsAdvanceRaiseAndBreakAsTheTableSays) {
    struct Case {
        const char* text;
        std::vector<std::pair<GlyphKind, float>> glyphs;
    };
    const Case cases[] = {
        {"12.5  m2!",
         {{GlyphKind::Number, 1},
          {GlyphKind::Number, 2},
          {GlyphKind::DecimalPoint, 2.5f},
          {GlyphKind::Number, 3.5f},
          {GlyphKind::Character, 5.5f},
          {GlyphKind::Power, 6}}},
        {"2!", {{GlyphKind::Number, 1}}},                                 // the first digit is never raised
        {"m2!", {{GlyphKind::Character, 1}, {GlyphKind::Power, 1.5f}}},   // after a letter it is
        {"a%2!", {{GlyphKind::Character, 1}, {GlyphKind::Power, 0.5f}}},  // after % too: a new line
        {"", {}},
        {"(3+4)=7'",
         {{GlyphKind::OpeningBracket, 1},
          {GlyphKind::Number, 2},
          {GlyphKind::Addition, 3},
          {GlyphKind::Number, 4},
          {GlyphKind::ClosingBracket, 5},
          {GlyphKind::Equal, 6},
          {GlyphKind::Number, 7},
          {GlyphKind::DegreeSign, 7.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto plan = planGlyphs(c.text);
        ASSERT_EQ(plan.size(), c.glyphs.size());
        for (size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].kind, c.glyphs[i].first) << i;
            EXPECT_FLOAT_EQ(plan[i].sum, c.glyphs[i].second) << i;
        }
    }
    EXPECT_EQ(planGlyphs("a%2!")[1].line, 1);
    EXPECT_EQ(planGlyphs("Ab")[0].index, planGlyphs("aB")[0].index);
    EXPECT_EQ(planGlyphs("Ab")[1].index, 1);
}

TEST(HeronMeasure, SidesRoundHalvesToEvenAndTheAreaToTwoDecimals) {
    // Sides along the axes make the lengths exact: 0.3125 x 8 = 2.5 goes to 2, 0.4375 x 8 = 3.5 to 4.
    struct Case {
        std::array<Vector2, 3> p;
        int x, y, z;
        float area;
    };
    const Case cases[] = {
        {{Vector2(0, 0), Vector2(0, 0.375f), Vector2(0.5f, 0)}, 3, 5, 4, 6.f},   // 3-4-5
        {{Vector2(0, 0), Vector2(0, 0.3125f), Vector2(1, 0)}, 2, 8, 8, 7.94f},   // 2.5 -> 2, sum even
        {{Vector2(0, 0), Vector2(0, 0.4375f), Vector2(1, 0)}, 4, 9, 9, 17.55f},  // 3.5 -> 4, sum odd: Z + 1
        {{Vector2(0, 0), Vector2(0, 0.625f), Vector2(0.625f, 0)},
         5,
         7,
         6,
         14.7f},  // 7.07 -> 7, odd: Z 5 -> 6
    };
    for (const Case& c : cases) {
        const HeronMeasures m = measure(c.p, 8);
        EXPECT_EQ(m.X, c.x);
        EXPECT_EQ(m.Y, c.y);
        EXPECT_EQ(m.Z, c.z);
        EXPECT_FLOAT_EQ(m.Area, c.area);
    }
}

class HeronGame : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        engine::random().seed(5);
        ASSERT_TRUE(a.addChapter("class9/herons_formula"));
        ASSERT_TRUE(a.open("HeronsFormula"));
        game = HeronsManager::Instance();
        ASSERT_TRUE(game->triangles[0]);
    }
    DragableNumber* numberWith(int value, bool setOnes = false) {
        for (auto& n : game->AnswerOptions)
            if (n && n->Value == value && n->isSet == setOnes) return n.get();
        return nullptr;
    }
    // Drops the right number in every box.
    void solve() {
        for (size_t i = 0; i < 3; ++i) {
            DragableNumber* n = numberWith(game->triangles[i]->value);
            ASSERT_NE(n, nullptr);
            game->CheckPlacement(*n, game->Holders[i] + Vector3(0.3f, 0.2f, 0));
        }
        game->CheckAnswer();
    }
    std::string health() { return game->HealthText->text; }
    kit_test::ActivityHarness a;
    HeronsManager* game = nullptr;
};

TEST_F(HeronGame, ATurnHasThreeTrianglesTheirAnswersAndDistinctDistractors) {
    for (int turn = 0; turn < 20; ++turn) {
        ASSERT_EQ(game->AnswerOptions.size(), 6u);
        std::multiset<int> values;
        for (auto& n : game->AnswerOptions) values.insert(n->Value);
        std::multiset<int> answers;
        for (auto& t : game->triangles) {
            answers.insert(t->value);
            EXPECT_TRUE(t->value == t->X || t->value == t->Y || t->value == t->Z);
            EXPECT_EQ((t->X + t->Y + t->Z) % 2, 0);
            EXPECT_GT(t->Area, 0.f);
            EXPECT_EQ(t->mesh->vertices.size(), 24u);
            EXPECT_TRUE(t->inputHolder->activeSelf());
        }
        for (int v : answers) {
            ASSERT_GE(values.count(v), answers.count(v));
        }
        std::vector<int> rest(values.begin(), values.end());
        for (int v : answers) rest.erase(std::find(rest.begin(), rest.end(), v));
        ASSERT_EQ(rest.size(), 3u);
        for (int v : rest) {
            EXPECT_TRUE(v >= 5 && v <= 98) << v;
            EXPECT_EQ(answers.count(v), 0u) << v;
            EXPECT_EQ(std::count(rest.begin(), rest.end(), v), 1) << v;
        }
        game->NextStep();
    }
}

TEST_F(HeronGame, PlacementsFillOneBoxLockWrongNumbersAndSendOthersHome) {
    DragableNumber* right = numberWith(game->triangles[0]->value);
    ASSERT_NE(right, nullptr);
    const Vector3 home = right->startPosition;
    // Near no box: home again.
    game->CheckPlacement(*right, Vector3(50, 50, 0));
    EXPECT_EQ(right->transform().position(), home);
    game->CheckPlacement(*right, game->Holders[0] + Vector3(0.5f, 0.5f, 0));
    EXPECT_TRUE(game->isfilled[0]);
    EXPECT_TRUE(right->isSet);
    EXPECT_FALSE(right->isMoveable);
    EXPECT_EQ(right->transform().position(), game->Holders[0]);
    EXPECT_FALSE(game->triangles[0]->inputHolder->activeSelf()) << "a right number uncovers the side";
    EXPECT_EQ(game->Health, 3);

    // On the filled box: home again, nothing changes.
    DragableNumber* other = nullptr;
    for (auto& n : game->AnswerOptions)
        if (!n->isSet && n->Value != game->triangles[1]->value) other = n.get();
    ASSERT_NE(other, nullptr);
    game->CheckPlacement(*other, game->Holders[0]);
    EXPECT_EQ(other->transform().position(), other->startPosition);
    EXPECT_EQ(game->answers[0], right->Value);

    // A wrong number in box 1 costs a life and stays locked.
    game->CheckPlacement(*other, game->Holders[1]);
    EXPECT_EQ(game->Health, 2);
    EXPECT_EQ(health(), " \u2588 \u2588");
    EXPECT_TRUE(other->isSet);
    EXPECT_TRUE(game->triangles[1]->inputHolder->activeSelf());
    game->CheckAnswer();
    EXPECT_EQ(game->Health, 1);
    EXPECT_EQ(game->Score, 0);
}

TEST_F(HeronGame, FourSolvedTurnsWinOnceAndALossLocksPlayUntilItsRestart) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log::addSink(capture);
    for (int i = 0; i < 4; ++i) solve();
    EXPECT_EQ(game->Score, 4);
    EXPECT_TRUE(game->WinPanel->activeSelf());
    EXPECT_TRUE(capture->contains(engine::LogLevel::Info, "Yo"));
    EXPECT_TRUE(capture->contains(engine::LogLevel::Info, " ## Answers: "));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    solve();
    EXPECT_EQ(game->Score, 5);
    EXPECT_EQ(a.journal().size(), 1u) << "a fifth point posts nothing";

    for (int i = 0; i < 3; ++i) game->CheckAnswer();  // empty boxes: three lives
    EXPECT_EQ(health(), "");
    EXPECT_TRUE(game->LostPanel->activeSelf());
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_FALSE(a.journal()[1].won);
    // Under the lost panel the check, the skip and the numbers count for nothing.
    game->CheckAnswer();
    game->NextStep();
    DragableNumber* n = numberWith(game->triangles[0]->value);
    ASSERT_NE(n, nullptr);
    n->transform().setPosition(game->Holders[0]);
    game->CheckPlacement(*n, game->Holders[0]);
    EXPECT_FALSE(n->isSet);
    EXPECT_EQ(n->transform().position(), n->startPosition) << "sent back where it lay";
    EXPECT_EQ(game->Health, 0);
    EXPECT_EQ(game->Score, 5);
    EXPECT_EQ(a.journal().size(), 2u);
    a.seconds(3.1f);
    EXPECT_EQ(game->Score, 0);
    EXPECT_FALSE(game->LostPanel->activeSelf());
    solve();
    game->CheckAnswer();
    EXPECT_EQ(game->Score, 1);
    EXPECT_EQ(game->Health, 2);
    // Nothing queued during the verdict resets the new game.
    a.seconds(4.f);
    EXPECT_EQ(game->Score, 1);
    EXPECT_EQ(game->Health, 2);
    EXPECT_EQ(a.journal().size(), 2u);
    engine::log::removeSink(capture);
}

TEST_F(HeronGame, LabelsAreGlyphRowsAtTheirScale) {
    HeronsTriangleGenerator& t = *game->triangles[1];
    ASSERT_TRUE(t.textValueObjs[0]);
    EXPECT_EQ(t.textValueObjs[0]->name, engine::formatGeneral(t.Area) + "  m2!");
    EXPECT_FLOAT_EQ(t.textValueObjs[0]->transform().localScale.x, 0.03f);
    EXPECT_EQ(t.textValueObjs[0]->transform().parent(), &t.transform());
    const Vector3 o = t.transform().position();
    const Vector3 x = t.textValueObjs[1]->transform().position();
    EXPECT_NEAR(x.x, o.x + (t.P[0].x + t.P[1].x) / 2 - 0.8f, 1e-4f);
    EXPECT_NEAR(x.z, -0.25f, 1e-4f);
    EXPECT_EQ(t.textValueObjs[1]->name, std::to_string(t.X));
    EXPECT_FLOAT_EQ(game->AnswerOptions[0]->transform().localScale.x, 0.025f);
}

}  // namespace
