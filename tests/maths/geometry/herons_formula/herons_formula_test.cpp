/*
 * Checks the glyph rows, the side measuring and the turn rules of the triangle game, first as
 * plain functions on tables of inputs, then on the opened scene. The table tests call planGlyphs,
 * measure, glyphSpan and rowSpan with no world behind them. The scene tests share a fixture that
 * opens the activity and drives its manager directly: CheckPlacement fills boxes, CheckAnswer
 * scores them, NextStep deals again. A box must be filled before the check counts it as right, and
 * a restart needs harness time to pass. The layout test rebuilds label boxes from object names and
 * positions and compares them with the figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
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
        // The sizes must agree before the loop, because it indexes both lists with the same i.
        ASSERT_EQ(plan.size(), c.glyphs.size());
        for (size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].kind, c.glyphs[i].first) << i;
            EXPECT_FLOAT_EQ(plan[i].sum, c.glyphs[i].second) << i;
        }
    }
    // The % restarts the cursor as well as raising the line number, which is why the 2 in that row
    // stands at 0.5 and not at 1.5.
    EXPECT_EQ(planGlyphs("a%2!")[1].line, 1);
    // Letters share one index whatever their case, counted from a = 0, so b gives 1.
    EXPECT_EQ(planGlyphs("Ab")[0].index, planGlyphs("aB")[0].index);
    EXPECT_EQ(planGlyphs("Ab")[1].index, 1);
}

// X is the side P0-P1, Y is P1-P2 and Z is P2-P0, each multiplied by the scale and rounded. An odd
// sum adds 1 to Z, which keeps half the perimeter whole. The area comes from the adjusted sides:
// 5, 7, 6 give s = 9 and the root of 9 x 4 x 2 x 3 = 216, so 14.7.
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

// Opens the real scene afresh for each test and keeps a plain pointer to its manager. The harness
// owns the world behind that pointer, so the pointer is good only while the harness lives.
class HeronGame : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        // Seeding comes before the scene opens, so that the first deal and those after it repeat
        // from run to run.
        engine::random().seed(5);
        ASSERT_TRUE(a.addChapter("class9/herons_formula"));
        ASSERT_TRUE(a.open("HeronsFormula"));
        game = HeronsManager::Instance();
        ASSERT_TRUE(game->triangles[0]);
    }
    // Finds a number by its value and its locked state, or gives null. By default it passes over
    // locked numbers, which matters when two triangles hide the same value: the second box then
    // gets the second copy, not the one already placed.
    DragableNumber* numberWith(int value, bool setOnes = false) {
        for (auto& n : game->AnswerOptions)
            if (n && n->Value == value && n->isSet == setOnes) return n.get();
        return nullptr;
    }
    // Drops the right number in every box.
    void solve() {
        // The drop points lie a little off the box centres, so each placement relies on the snap.
        // A right check adds a point and deals the next turn at once, which lets callers run this
        // several times in a row without advancing time.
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

// Multisets are used because two triangles may ask for the same value, and then the options must
// hold that value twice.
TEST_F(HeronGame, ATurnHasThreeTrianglesTheirAnswersAndDistinctDistractors) {
    for (int turn = 0; turn < 20; ++turn) {
        ASSERT_EQ(game->AnswerOptions.size(), 6u);
        std::multiset<int> values;
        for (auto& n : game->AnswerOptions) values.insert(n->Value);
        std::multiset<int> answers;
        for (auto& t : game->triangles) {
            answers.insert(t->value);
            EXPECT_TRUE(t->value == t->X || t->value == t->Y || t->value == t->Z);
            // An even perimeter is what the adjustment of Z in measure promises, seen here on
            // dealt triangles.
            EXPECT_EQ((t->X + t->Y + t->Z) % 2, 0);
            EXPECT_GT(t->Area, 0.f);
            EXPECT_EQ(t->mesh->vertices.size(), 24u);
            EXPECT_TRUE(t->inputHolder->activeSelf());
        }
        for (int v : answers) {
            ASSERT_GE(values.count(v), answers.count(v));
        }
        std::vector<int> rest(values.begin(), values.end());
        // Erasing through the iterator removes one copy per answer. Options 12, 12, 7, 30, 41, 56
        // with answers 12, 12, 7 leave 30, 41, 56. The count check above guarantees that the
        // search finds an element to erase.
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
    // A drop half a unit off on both axes, about 0.71 away, is still taken, and the number then
    // moves to the exact centre of the box.
    game->CheckPlacement(*right, game->Holders[0] + Vector3(0.5f, 0.5f, 0));
    EXPECT_TRUE(game->isfilled[0]);
    EXPECT_TRUE(right->isSet);
    EXPECT_FALSE(right->isMoveable);
    EXPECT_EQ(right->transform().position(), game->Holders[0]);
    EXPECT_FALSE(game->triangles[0]->inputHolder->activeSelf()) << "a right number uncovers the side";
    EXPECT_EQ(game->Health, 3);

    // On the filled box: home again, nothing changes.
    DragableNumber* other = nullptr;
    // The value for box 1 is excluded so that the later drop there is certain to be wrong. The
    // value for box 2 may still be picked, since only box 1 is tried.
    for (auto& n : game->AnswerOptions)
        if (!n->isSet && n->Value != game->triangles[1]->value) other = n.get();
    ASSERT_NE(other, nullptr);
    game->CheckPlacement(*other, game->Holders[0]);
    EXPECT_EQ(other->transform().position(), other->startPosition);
    EXPECT_EQ(game->answers[0], right->Value);

    // A wrong number in box 1 costs a life and stays locked.
    game->CheckPlacement(*other, game->Holders[1]);
    EXPECT_EQ(game->Health, 2);
    // The text holds a space and a block for each life left, so two lives give two pairs and none
    // gives an empty string.
    EXPECT_EQ(health(), " \u2588 \u2588");
    EXPECT_TRUE(other->isSet);
    EXPECT_TRUE(game->triangles[1]->inputHolder->activeSelf());
    // Box 1 is wrong and box 2 is empty, so the check takes another life and gives no point.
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

    // The five solved turns cost nothing, so three failed checks take the lives from 3 to 0.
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
    // The number is first moved onto the box, because otherwise it would already lie at its start
    // and the return could not be seen.
    n->transform().setPosition(game->Holders[0]);
    game->CheckPlacement(*n, game->Holders[0]);
    EXPECT_FALSE(n->isSet);
    EXPECT_EQ(n->transform().position(), n->startPosition) << "sent back where it lay";
    EXPECT_EQ(game->Health, 0);
    EXPECT_EQ(game->Score, 5);
    EXPECT_EQ(a.journal().size(), 2u);
    // The restart after a loss is timed, and 3.1 s is enough for it to have happened.
    a.seconds(3.1f);
    EXPECT_EQ(game->Score, 0);
    EXPECT_FALSE(game->LostPanel->activeSelf());
    solve();
    // The new turn has empty boxes, so this check costs one life. A score of 1 and a health of 2
    // both differ from a fresh game's 0 and 3, so a late second reset would show below.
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
    // The object's name carries the text of its row, which the layout test relies on to rebuild
    // the label's box.
    EXPECT_EQ(t.textValueObjs[0]->name, engine::formatGeneral(t.Area) + "  m2!");
    EXPECT_FLOAT_EQ(t.textValueObjs[0]->transform().localScale.x, 0.03f);
    EXPECT_EQ(t.textValueObjs[0]->transform().parent(), &t.transform());
    const Vector3 o = t.transform().position();
    const Vector3 x = t.textValueObjs[1]->transform().position();
    // Beside the middle of its side P0-P1, off the figure.
    const LabelBox box = labelBox(std::to_string(t.X), Vector2(x.x, x.y), 0.03f);
    // The corners in P are offsets from the triangle's position, so the position is added to
    // compare them with world points.
    const Vector2 mid(o.x + (t.P[0].x + t.P[1].x) / 2, o.y + (t.P[0].y + t.P[1].y) / 2);
    EXPECT_LT(std::hypot(0.5f * (box.minX + box.maxX) - mid.x, 0.5f * (box.minY + box.maxY) - mid.y), 1.2f);
    EXPECT_NEAR(x.z, -0.25f, 1e-4f);
    EXPECT_EQ(t.textValueObjs[1]->name, std::to_string(t.X));
    EXPECT_FLOAT_EQ(game->AnswerOptions[0]->transform().localScale.x, 0.025f);
}

// The corners of triangle t in the world.
std::array<Vector2, 3> corners(const HeronsTriangleGenerator& t) {
    const Vector3 o = t.transform().position();
    return {Vector2(o.x + t.P[0].x, o.y + t.P[0].y), Vector2(o.x + t.P[1].x, o.y + t.P[1].y),
            Vector2(o.x + t.P[2].x, o.y + t.P[2].y)};
}
// The bounds are strict: a point lying exactly on the border counts as outside, so a label may
// touch an edge.
bool inside(const LabelBox& b, Vector2 p) {
    return p.x > b.minX && p.x < b.maxX && p.y > b.minY && p.y < b.maxY;
}
// Whether an edge of the triangle runs through the box, or the box covers a corner.
bool crossesEdges(const LabelBox& b, const std::array<Vector2, 3>& c) {
    for (size_t i = 0; i < 3; ++i) {
        const Vector2 p = c[i], q = c[(i + 1) % 3];
        // Samples 201 points along the edge, both ends included, so a corner within the box is
        // found as well. On an edge 2 units long the points are 0.01 apart.
        for (int k = 0; k <= 200; ++k) {
            const float f = static_cast<float>(k) / 200.f;
            if (inside(b, Vector2(p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f))) return true;
        }
    }
    return false;
}
bool insideTriangle(Vector2 p, const std::array<Vector2, 3>& c) {
    // The sign tells on which side of the line a-b the point lies. For corners (0,0), (4,0), (0,3)
    // and the point (1,1) the three results are 4, 5 and 3, all of one sign, so it is inside.
    // Accepting either sign makes the corner order irrelevant, and a zero, on an edge line, counts
    // as outside.
    auto side = [&](Vector2 a, Vector2 b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    const float d0 = side(c[0], c[1]), d1 = side(c[1], c[2]), d2 = side(c[2], c[0]);
    return (d0 > 0 && d1 > 0 && d2 > 0) || (d0 < 0 && d1 < 0 && d2 < 0);
}

TEST_F(HeronGame, LabelsStayOffTheFiguresApartAndOnScreenAtBothSizes) {
    // The view the scene's camera shows, less the bars: 130 px above and 124 px below at 720 rows.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    ASSERT_GT(camera->aspect(), 1.5f) << "a wide screen, where the view is the scene's own";
    const float size = camera->orthographicSize, cy = camera->transform().position().y;
    const float wide = size * 16.f / 9.f;
    // The full height 2 x size covers 720 rows. With a size of 9 a pixel is 0.025 units, so the
    // bars take 3.25 above and 3.1 below.
    const float top = cy + size - 2.f * size * 130.f / 720.f, bottom = cy - size + 2.f * size * 124.f / 720.f;
    const float tall = (size + 16.8f) * 9.f / 16.f;  // portrait widens the view by the fit's 16.8
    for (int turn = 0; turn < 150; ++turn) {
        SCOPED_TRACE(turn);
        // Collects the boxes already checked this turn across the three triangles. Each label is
        // added only after its own checks, so it is never compared with itself.
        std::vector<LabelBox> all;
        for (size_t i = 0; i < 3; ++i) {
            HeronsTriangleGenerator& t = *game->triangles[i];
            const auto c = corners(t);
            for (size_t k = 0; k < 4; ++k) {
                engine::GameObject* label = t.textValueObjs[k].get();
                ASSERT_NE(label, nullptr);
                const Vector3 h = label->transform().position();
                LabelBox b = labelBox(label->name, Vector2(h.x, h.y), 0.03f);
                if (k > 0) {
                    // Room for the answer box that may stand in its place.
                    const float cx = 0.5f * (b.minX + b.maxX), cyy = 0.5f * (b.minY + b.maxY);
                    b = {std::min(b.minX, cx - 0.58f), std::min(b.minY, cyy - 0.38f),
                         std::max(b.maxX, cx + 0.58f), std::max(b.maxY, cyy + 0.38f)};
                }
                for (size_t j = 0; j < 3; ++j)
                    EXPECT_FALSE(crossesEdges(b, corners(*game->triangles[j])))
                        << "label " << label->name << " of triangle " << i << " on triangle " << j;
                // One corner is enough here: the edge check has just ruled out a crossing, so the
                // box lies wholly inside or wholly outside.
                EXPECT_FALSE(insideTriangle(Vector2(b.minX, b.minY), c))
                    << "label " << label->name << " inside";
                // The narrower of the two half widths is the limit, so one layout has to fit both
                // orientations.
                EXPECT_GE(b.minX, -std::min(wide, tall)) << label->name;
                EXPECT_LE(b.maxX, std::min(wide, tall)) << label->name;
                EXPECT_LE(b.maxY, top) << label->name;
                EXPECT_GE(b.minY, bottom) << label->name;
                for (const LabelBox& other : all) EXPECT_FALSE(b.overlaps(other)) << "label " << label->name;
                for (auto& n : game->AnswerOptions) {
                    const Vector3 p = n->transform().position();
                    EXPECT_FALSE(b.overlaps(labelBox(n->gameObject().name, Vector2(p.x, p.y), 0.025f)))
                        << "label " << label->name << " on the number " << n->Value;
                }
                all.push_back(b);
            }
        }
        game->NextStep();
    }
}

// A digit's cell is 16 wide and the point's is 8. In "47" the digits at cursor 1 and 2 span 8 to
// 24 and 24 to 40, which gives the row its ends. The point has to begin where the 2 ends and stop
// where the 3 begins, without gap or overlap.
TEST(HeronGlyphs, APointFillsTheHalfCellBetweenItsDigits) {
    const auto plan = planGlyphs("412.31  m2!");
    ASSERT_EQ(plan.size(), 8u);
    const GlyphSpan two = glyphSpan(plan[2]), point = glyphSpan(plan[3]), three = glyphSpan(plan[4]);
    EXPECT_FLOAT_EQ(two.right, point.left);
    EXPECT_FLOAT_EQ(point.right, three.left);
    EXPECT_FLOAT_EQ(point.right - point.left, 8.f);
    EXPECT_FLOAT_EQ(three.right - three.left, 16.f);
    const GlyphSpan m = glyphSpan(plan[6]), power = glyphSpan(plan[7]);
    EXPECT_FLOAT_EQ(m.right, power.left) << "the raised 2 follows the m";
    EXPECT_FLOAT_EQ(rowSpan("47").left, 8.f);
    EXPECT_FLOAT_EQ(rowSpan("47").right, 40.f);
}

}  // namespace
