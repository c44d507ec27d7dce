// The grade 6 decimal tiles: the game in its plain and AR scenes (set-up, marking by ray, checks)
// and the learn panel's explanations.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/decimal_tiles/decimal_tiles.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using numbers_test::postsOf;

// SetUp opens no scene, because the tests need different ones: the plain game, the AR game or the
// learn panel.
class Decimals6 : public ::testing::Test {
  protected:
    void SetUp() override {
        numbers_test::registerActivities();
        ASSERT_TRUE(a.addChapter("class6/decimals"));
    }
    // Loads the scene anew on every call and gives null if it does not open. Each load deals a new
    // random board, so boards and tiles from an earlier call are stale.
    Class6::DecimalScript* game(const std::string& scene = "DecimalsGame") {
        if (!a.open(scene)) return nullptr;
        a.frames();
        return a.object("TileBoard")->getComponent<Class6::DecimalScript>();
    }
    // Same order as objList, row by row, so an index here and one in deal() mean the same tile.
    std::vector<Class6::Propert*> tiles(Class6::DecimalScript* g) {
        std::vector<Class6::Propert*> out;
        for (auto& o : g->objList) out.push_back(o->getComponent<Class6::Propert>());
        return out;
    }
    // Marking is done by a ray from the screen, so the tile's world position is first turned into
    // a screen point.
    void tap(const engine::Component& c) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(c.transform().position());
        a.world().input().mouseMove({s.x, s.y});
        a.harness().tap({s.x, s.y});
    }
    // Gives the tiles these fractions and asks for `asked`.
    void deal(Class6::DecimalScript* g, const std::vector<std::pair<int, int>>& fractions, float asked) {
        std::vector<Class6::Propert*> t = tiles(g);
        ASSERT_LE(fractions.size(), t.size());
        for (size_t i = 0; i < t.size(); ++i) {
            // Tiles beyond the given list become 1/5, so that leftover random fractions cannot
            // match. The asked value must therefore not be 0.2.
            auto [n, d] = i < fractions.size() ? fractions[i] : std::pair{1, 5};
            t[i]->numerator = n;
            t[i]->denominator = d;
        }
        g->ques = asked;
        // Counts the matching tiles again. It has to come after both the fractions and the
        // question are set, as the count depends on them.
        g->possibility();
    }
    std::string text(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    bool shown(const std::string& name) { return a.object(name)->activeSelf(); }

    kit_test::ActivityHarness a;
};

TEST_F(Decimals6, TheGridScalesItsPositionsBeforeTheTilesArePlaced) {
    std::set<std::pair<int, int>> seen;
    // The grid size is random, so the game is loaded until 2x2, 2x3, 3x2 and 3x3 have all been
    // seen.
    for (int run = 0; run < 60 && seen.size() < 4; ++run) {
        Class6::DecimalScript* g = game();
        ASSERT_NE(g, nullptr);
        const engine::Vector3 scale = a.object("positionsParent")->transform().localScale;
        // The scale tells the size: 0.5 along an axis means two places there, 1 means three. 0.5
        // is exact in a float, so == is fine.
        const int columns = scale.x == 0.5f ? 2 : 3;
        const int rows = scale.y == 0.5f ? 2 : 3;
        EXPECT_FLOAT_EQ(scale.z, 1.f);
        EXPECT_TRUE(scale.x == 0.5f || scale.x == 1.f);
        EXPECT_TRUE(scale.y == 0.5f || scale.y == 1.f);
        seen.insert({rows, columns});
        ASSERT_EQ(g->objList.size(), static_cast<size_t>(rows * columns));
        const std::vector<engine::Ref<engine::GameObject>>* grid[] = {&g->FirstRow, &g->SecondRow,
                                                                      &g->ThirdRow};
        // With three columns, row 1 and column 2 is tile 5. The positions must match exactly,
        // which they would not if the tiles were placed before the parent was scaled.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                EXPECT_EQ(g->objList[static_cast<size_t>(r * columns + c)]->transform().position(),
                          (*grid[r])[static_cast<size_t>(c)]->transform().position());
        EXPECT_EQ(g->health, 3);
        EXPECT_EQ(text("HealthText"), "3");
        // At least one tile has to match, or the question would have no answer.
        EXPECT_GE(g->possible, 1);
        const std::string q = text("Question");
        EXPECT_EQ(q, "Select The Fraction Part Of \"" + numbers::shortestFloatText(g->ques) + "\"?");
        for (Class6::Propert* t : tiles(g)) {
            EXPECT_GE(t->numerator, 1);
            EXPECT_LE(t->numerator, 9);
            // Base 2 or 5 times a divisor of the numerator: the value is k/2 or k/5.
            const bool half = t->denominator % 2 == 0 && t->numerator % (t->denominator / 2) == 0;
            // 9/18 counts as a half, as 18 / 2 = 9 divides 9. 6/15 counts as fifths, as 15 / 5 = 3
            // divides 6 and leaves 2/5.
            const bool fifth = t->denominator % 5 == 0 && t->numerator % (t->denominator / 5) == 0;
            EXPECT_TRUE(half || fifth) << t->numerator << "/" << t->denominator;
            // A denominator of 10 or more takes the tens-and-units slots.
            auto* f = t->gameObject().getComponent<Class6::FractionClass>();
            EXPECT_EQ(f->denMesh->gameObject().activeSelf(), t->denominator < 10);
            EXPECT_EQ(f->denMesh1->gameObject().activeSelf(), t->denominator >= 10);
            const auto& digits = g->numbersMesh;
            if (t->denominator >= 10) {
                // A denominator of 15 shows digits[1] and digits[5] in its two slots.
                EXPECT_EQ(f->denMesh1->sharedMesh, digits[static_cast<size_t>(t->denominator / 10)]);
                EXPECT_EQ(f->denMesh2->sharedMesh, digits[static_cast<size_t>(t->denominator % 10)]);
            } else {
                EXPECT_EQ(f->denMesh->sharedMesh, digits[static_cast<size_t>(t->denominator)]);
            }
            // Numerators stop at 9, so one slot is enough.
            EXPECT_EQ(f->numMesh->sharedMesh, digits[static_cast<size_t>(t->numerator)]);
        }
    }
    EXPECT_EQ(seen.size(), 4u);
}

// Needs no scene, so it is a plain TEST. The float nearest 1.8 is really about 1.79999995, and the
// question must not show that tail.
TEST(DecimalText, TheAskedValueIsTheShortestTextOfTheFloat) {
    const std::pair<float, const char*> cases[] = {{0.5f, "0.5"}, {1.f, "1"},         {1.2f, "1.2"},
                                                   {4.5f, "4.5"}, {9.f / 5.f, "1.8"}, {1.f / 5.f, "0.2"}};
    for (auto [v, want] : cases) EXPECT_EQ(numbers::shortestFloatText(v), want);
}

TEST_F(Decimals6, EqualFractionsMustAllBeMarkedAndNoOther) {
    struct Case {
        const char* what;
        std::vector<int> marks;
        bool right;
    };
    const Case cases[] = {{"3/6, 1/2 and 9/18", {0, 1, 2}, true},
                          {"one of them missing", {0, 1}, false},
                          {"all of them and a tile of another value", {0, 1, 2, 3}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Class6::DecimalScript* g = nullptr;
        for (int i = 0; i < 60; ++i) {
            g = game();
            if (g && g->objList.size() >= 4) break;
        }
        // Even the smallest grid has four tiles, enough for the three halves and one filler of
        // another value.
        ASSERT_GE(g->objList.size(), 4u);
        // All three are worth 0.5 although they are written differently. The fillers are 0.2, so
        // exactly three tiles match.
        deal(g, {{3, 6}, {1, 2}, {9, 18}}, 0.5f);
        EXPECT_EQ(g->possible, 3);
        std::vector<Class6::Propert*> t = tiles(g);
        for (int i : c.marks) tap(*t[static_cast<size_t>(i)]);
        // Checked in a loop of its own after all the taps, so a later tap that unmarked an earlier
        // tile would be noticed.
        for (int i : c.marks) {
            EXPECT_TRUE(t[static_cast<size_t>(i)]->selected);
            EXPECT_EQ(t[static_cast<size_t>(i)]->renderer()->sharedMaterial(), g->selectedMaterial);
        }
        g->check();
        a.frames();
        EXPECT_EQ(shown("ResultArea"), c.right);
        if (c.right) {
            EXPECT_EQ(text("ResultText"), "Nice Job !!");
            EXPECT_EQ(postsOf(a, true), 1);
        } else {
            // Wrong marks cost one health of three and bring up a message, but the result area
            // stays closed.
            EXPECT_EQ(g->health, 2);
            EXPECT_TRUE(shown("MessageText"));
        }
    }
}

TEST_F(Decimals6, TheThirdWrongCheckLosesAndPostsOnce) {
    Class6::DecimalScript* g = game();
    ASSERT_NE(g, nullptr);
    // Nothing is marked, and every board has at least one match, so this check is bound to be
    // wrong.
    g->check();
    a.frames();
    EXPECT_TRUE(shown("MessageText"));
    // The message takes itself away after about a second.
    a.seconds(1.05f);
    EXPECT_FALSE(shown("MessageText"));
    // The next checks follow without a wait: here a message on screen does not hold them back.
    g->check();
    EXPECT_FALSE(shown("ResultArea"));
    g->check();
    EXPECT_TRUE(shown("ResultArea"));
    EXPECT_EQ(text("ResultText"), "OOps Try Again !!");
    EXPECT_EQ(text("HealthText"), "0");
    EXPECT_EQ(postsOf(a, false), 1);
    // A check after the loss still counts: health goes to -1 and the journal gets a second entry,
    // but the result is not posted again.
    g->check();
    EXPECT_EQ(g->health, -1);
    EXPECT_EQ(a.journal().size(), 2u);
    EXPECT_EQ(postsOf(a, false), 1);
    // Marking still works after the end; a tap unmarks again.
    Class6::Propert* first = tiles(g)[0];
    tap(*first);
    EXPECT_TRUE(first->selected);
    tap(*first);
    EXPECT_FALSE(first->selected);
    EXPECT_EQ(first->renderer()->sharedMaterial(), g->normalMaterial);
}

TEST_F(Decimals6, TheArGameWaitsForItsTargetAndRestartReloadsTheScene) {
    Class6::DecimalScript* g = game("DecimalsGameAR");
    ASSERT_NE(g, nullptr);
    a.seconds(0.5f);
    EXPECT_TRUE(g->objList.empty());
    EXPECT_EQ(text("Question"), "");
    // No tiles yet: a check judges nothing.
    numbers_test::pressButton(a, "CheckButton");
    a.frames();
    EXPECT_FALSE(shown("ResultArea"));
    // Still 0 and not 3, because the set-up that deals tiles and fills health has not run yet.
    EXPECT_EQ(g->health, 0);
    EXPECT_TRUE(a.journal().empty());
    // Finding the target is what starts the set-up, and the tiles follow within two frames.
    a.findTarget("decimals");
    a.frames(2);
    EXPECT_FALSE(g->objList.empty());
    g->RestartGame();
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "DecimalsGameAR");
    auto* fresh = a.object("TileBoard")->getComponent<Class6::DecimalScript>();
    // Empty again: after a restart the target has to be found once more.
    EXPECT_TRUE(fresh->objList.empty());
}

TEST(DecimalLearnText, TheDescriptionNamesTheFractionOverTenAndItsReduction) {
    // A tile's two numbers are the digits before and after the point: 4 and 8 mean 4.8, so 48/10.
    // Division by 2 is tried before 5, giving 24/5, and 23 has neither factor, so 23/10 stays.
    const std::pair<std::pair<int, int>, const char*> cases[] = {
        {{1, 5}, "1.5 instead of 15/10 Now numerator and denominator divided by 5 then output is 3/2."},
        {{2, 3},
         "2.3 instead of 23/10 Now numerator and denominator not divided by any number then output is "
         "23/10."},
        {{4, 8}, "4.8 instead of 48/10 Now numerator and denominator divided by 2 then output is 24/5."},
        {{7, 5}, "7.5 instead of 75/10 Now numerator and denominator divided by 5 then output is 15/2."},
        {{1, 1},
         "1.1 instead of 11/10 Now numerator and denominator not divided by any number then output is "
         "11/10."},
    };
    for (auto [tile, want] : cases)
        EXPECT_EQ(Class6::DecimalLearn::describeDecimal(tile.first, tile.second), want);
}

TEST_F(Decimals6, TappingALearnTileExplainsItAndShowsTheAnswer) {
    ASSERT_TRUE(a.open("DecimalsLearn"));
    a.frames();
    auto* learn = a.object("LearnPanel")->getComponent<Class6::DecimalLearn>();
    ASSERT_EQ(learn->tempNum.size(), 3u);
    EXPECT_FALSE(a.object("Description")->activeSelf());
    // The second round picks another tile, to show that the first is unmarked and its answers are
    // replaced, not added to.
    for (int round = 0; round < 2; ++round) {
        Class6::Propert* picked = learn->tempNum[static_cast<size_t>(round)].get();
        tap(*picked);
        a.frames();
        EXPECT_TRUE(picked->selected);
        EXPECT_EQ(picked->renderer()->sharedMaterial(), learn->selectedMaterial);
        // 1 - round is the other of the first two tiles. In the second round it is the one tapped
        // before.
        EXPECT_FALSE(learn->tempNum[static_cast<size_t>(1 - round)]->selected);
        EXPECT_FALSE(a.object("Message")->activeSelf());
        EXPECT_TRUE(a.object("Result")->activeSelf());
        EXPECT_TRUE(a.object("Description")->activeSelf());
        EXPECT_EQ(text("DescriptionText"),
                  Class6::DecimalLearn::describeDecimal(picked->numerator, picked->denominator));
        // Two answers at a time, the first the reduced fraction.
        ASSERT_EQ(learn->dest.size(), 2u);
        // A destroyed object may still hang in the hierarchy for a while, so those waiting to go
        // are left out of the count.
        int live = 0;
        for (auto* f : a.object("LearnPanel")->getComponentsInChildren<Class6::FractionClass>(false))
            live += f->gameObject().destroyPending() ? 0 : 1;
        EXPECT_EQ(live, 2);
        const int A = 10 * picked->numerator + picked->denominator;
        // The expected reduction is worked out again here: 15 gives j = 5 and 3/2, 48 gives j = 2
        // and 24/5, and 23 gives j = 1 and 23/10.
        const int j = A % 2 == 0 ? 2 : A % 5 == 0 ? 5 : 1;
        auto* first = learn->dest[0]->getComponent<Class6::FractionClass>();
        const int num = A / j, den = 10 / j;
        const auto& digits = learn->numbersMesh;
        // From 10 up the ones digit sits in the second mesh of the two-digit slot, so 24 is
        // checked by its 4. Smaller numerators use the single slot.
        if (num >= 10)
            EXPECT_EQ(first->numMesh2->sharedMesh, digits[static_cast<size_t>(num % 10)]);
        else
            EXPECT_EQ(first->numMesh->sharedMesh, digits[static_cast<size_t>(num)]);
        // An unreduced denominator stays 10 and shows 0 as its ones digit. Reduced ones are 5 or 2
        // and take the single slot.
        EXPECT_EQ(den >= 10 ? first->denMesh2->sharedMesh : first->denMesh->sharedMesh,
                  digits[static_cast<size_t>(den % 10)]);
    }
}

}  // namespace
