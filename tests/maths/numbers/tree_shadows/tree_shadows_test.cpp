/*
 * Checks the tree-and-shadow ratio game and its learn panel, from the drawing of lengths to the
 * posting of results. A reference tree and a player's tree share one reduced ratio, each
 * multiplied by its own factor, and the player looks for the shadow that keeps that ratio. Lengths
 * are whole numbers, while slider values and object scales are a tenth of them, so 28 is shown as
 * 2.8. A wrong answer costs a life and keeps the trees, while a right one scores and draws new
 * ones. The tests call the components directly or drag the slider handle.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/graphic.h"
#include "maths/numbers/tree_shadows/register_tree_shadows.h"
#include "maths/numbers/tree_shadows/tree_shadows.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class6::RPLearn;
using Class6::RPManager;
using Class6::TreeManager;

constexpr const char* kGame = "RatioAndProportionGame";
constexpr const char* kLearn = "RatioAndProportionLearn";

// A label has one child per digit. The -1 for a missing label can never equal a digit count, so a
// test fails instead of taking it for an empty number.
int shownDigits(const engine::Ref<engine::GameObject>& label) {
    return label ? static_cast<int>(label->childCount()) : -1;
}

class TreeShadows : public ::testing::Test {
  protected:
    void SetUp() override {
        registerTreeShadows(engine::registry());
        ASSERT_TRUE(a.addChapter("class6/ratio_and_proportion"));
        a.stubScenes({"MainHomeMenu"});
    }
    void open(const char* scene) {
        ASSERT_TRUE(a.open(scene));
        a.frames(2);
    }
    // The three pointers belong to the scene just opened. After a reload they must be fetched
    // again before use.
    void openGame() {
        open(kGame);
        m = a.object("RPManager")->getComponent<RPManager>();
        ASSERT_NE(m, nullptr);
        cpu = m->CPUTree.get();
        player = m->PlayerTree.get();
    }
    // The player's tree with the shadow that keeps the reference's ratio, as a slider value.
    float rightValue() const {
        // Multiplying before dividing keeps the integer result exact: 14 * 40 / 28 = 20, or 2.0 on
        // the slider, while 14 / 28 alone would be 0. Nothing is lost because both trees come from
        // the same reduced pair.
        return static_cast<float>(player->treeLength * cpu->shadowLength / cpu->treeLength) / 10.f;
    }
    // Where the slider handle stands for value v (the track runs from -5 to 5 for 0 to 5).
    engine::Vector3 handleAt(float v) {
        // Only x changes, so the handle stays on its track: a value of 2 lies at x = -1.
        engine::Vector3 p = a.object("SliderHandle")->transform().position();
        p.x = -5.f + 2.f * v;
        return p;
    }
    // Counts entries of this game whether or not they were posted, which sets it apart from a
    // count of what reached the server.
    int journaled(bool won) {
        int n = 0;
        for (const auto& e : a.journal())
            if (e.gameId == "60422" && e.won == won) ++n;
        return n;
    }
    std::string healthText() { return m->HealthText->text; }

    kit_test::ActivityHarness a;
    RPManager* m = nullptr;
    TreeManager* cpu = nullptr;
    TreeManager* player = nullptr;
};

TEST_F(TreeShadows, EachRatioReducesAndDrawsOnlyFactorsThatKeepTheLengthsInRange) {
    openGame();
    struct Row {
        float ratio;
        int tree, shadow, low, high;
    };
    // The bounds follow from a factor of 1 to 9, a tree of 7 to 30 and a shadow of 10 to 50. For
    // 1.4, or 7 : 5, the shadow needs at least 2 (10) and the tree allows at most 4 (28), so 2 to
    // 4 remain. For 0.5 the lengths would allow more, but the factor ends at 9.
    const std::vector<Row> table = {{0.5f, 1, 2, 7, 9}, {0.6f, 3, 5, 3, 9},   {0.7f, 7, 10, 1, 4},
                                    {0.8f, 4, 5, 2, 7}, {0.9f, 9, 10, 1, 3},  {1.1f, 11, 10, 1, 2},
                                    {1.2f, 6, 5, 2, 5}, {1.3f, 13, 10, 1, 2}, {1.4f, 7, 5, 2, 4},
                                    {1.5f, 3, 2, 5, 9}};
    for (const Row& row : table) {
        SCOPED_TRACE("ratio " + std::to_string(row.ratio));
        std::set<int> factors;
        // At most seven factors fit one ratio, so 300 draws make it very unlikely that one is
        // missed by chance.
        for (int i = 0; i < 300; ++i) {
            cpu->SetRatio(row.ratio);
            ASSERT_EQ(cpu->ratio, row.ratio);
            ASSERT_GE(cpu->m, row.low);
            ASSERT_LE(cpu->m, row.high);
            ASSERT_EQ(cpu->treeLength, row.tree * cpu->m);
            ASSERT_EQ(cpu->shadowLength, row.shadow * cpu->m);
            factors.insert(cpu->m);
        }
        EXPECT_EQ(static_cast<int>(factors.size()), row.high - row.low + 1)
            << "every fitting factor is drawn";
    }
    // Every try of the factor is logged; the last one logged is the one kept.
    cpu->SetRatio(0.7f);
    const std::string last = a.harness().log().lines().back().text;
    EXPECT_EQ(last, "  ##  T: 7  $$ S: 10 %% M: " + std::to_string(cpu->m));
}

TEST_F(TreeShadows, DrawnRatiosAreTenthsFromHalfToOneAndAHalfAndNeverOne) {
    openGame();
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
        // A ratio of 0 asks for a random one.
        cpu->SetRatio(0.f);
        // Adding a half before the cast rounds to the nearest tenth, so a float just under 7 still
        // becomes 7.
        const int tenths = static_cast<int>(cpu->ratio * 10.f + 0.5f);
        ASSERT_FLOAT_EQ(cpu->ratio, static_cast<float>(tenths) / 10.f);
        // Reduced to 1 : 1, both lengths would equal the factor, which ends at 9, while a shadow
        // needs at least 10.
        ASSERT_NE(tenths, 10) << "1 : 1 has no lengths in range";
        // Cross-multiplied to stay in whole numbers: 28 : 40 at 0.7 gives 28 * 10 = 7 * 40.
        ASSERT_TRUE(cpu->treeLength * 10 == tenths * cpu->shadowLength)
            << cpu->treeLength << " : " << cpu->shadowLength;
        ASSERT_GE(cpu->treeLength, 7);
        ASSERT_LE(cpu->treeLength, 30);
        ASSERT_GE(cpu->shadowLength, 10);
        ASSERT_LE(cpu->shadowLength, 50);
        seen.insert(tenths);
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9, 11, 12, 13, 14, 15}));
    // Asked for 1.0 outright, the draw ends on another ratio.
    cpu->SetRatio(1.f);
    EXPECT_NE(cpu->ratio, 1.f);
    EXPECT_NE(cpu->treeLength, cpu->shadowLength);
}

TEST_F(TreeShadows, HcfByTrialReducesBothAndReturnsTheFactor) {
    openGame();
    struct Row {
        int a, b, factor, ra, rb;
    };
    for (const Row& r : std::vector<Row>{{28, 40, 4, 7, 10},
                                         {7, 10, 1, 7, 10},
                                         {15, 10, 5, 3, 2},
                                         {12, 10, 2, 6, 5},
                                         {10, 10, 10, 1, 1},
                                         {27, 45, 9, 3, 5}}) {
        int x = r.a, y = r.b;
        // Both arguments are passed by reference and come back divided by the factor: 28 and 40
        // become 7 and 10, and 4 is returned. A pair with no common factor returns 1 unchanged,
        // and the equal pair 10, 10 shows that the numbers themselves are tried as factors.
        EXPECT_EQ(cpu->HCF(x, y), r.factor) << r.a << " " << r.b;
        EXPECT_EQ(x, r.ra);
        EXPECT_EQ(y, r.rb);
    }
}

TEST_F(TreeShadows, ANewStepDrawsBothTreesWithTheirLabelsUnderTheAnchors) {
    openGame();
    for (int round = 0; round < 20; ++round) {
        m->NextStep();
        // The old labels are destroyed with the frame, and the count of one child per anchor below
        // depends on that.
        a.frames(1);
        EXPECT_EQ(player->ratio, cpu->ratio);
        EXPECT_EQ(player->shadowLength, 0);
        // The same reduced pair, each tree with its own factor.
        EXPECT_EQ(player->treeLength / player->m, cpu->treeLength / cpu->m);
        EXPECT_GE(player->treeLength, 7);
        EXPECT_LE(player->treeLength, 30);
        const float s = static_cast<float>(cpu->treeLength) / 10.f;
        // The first part grows in width and depth, the second only in height, both by a tenth of
        // the length.
        EXPECT_FLOAT_EQ(cpu->Tree[0]->transform().localScale.x, s);
        EXPECT_FLOAT_EQ(cpu->Tree[0]->transform().localScale.z, s);
        EXPECT_EQ(cpu->Tree[1]->transform().localScale, engine::Vector3(1.f, s, 1.f));
        const float l = static_cast<float>(cpu->shadowLength) / 10.f;
        EXPECT_EQ(cpu->Shadow[0]->transform().localScale, engine::Vector3(l, 1.f, l));
        EXPECT_EQ(cpu->Shadow[1]->transform().localScale, engine::Vector3(l, 1.f, 1.f));
        // The player's shadow is left out because a new step starts it at 0.
        for (auto [tree, label, anchor, value] :
             {std::tuple{cpu, cpu->TreeNumbers, cpu->Tree[2], cpu->treeLength},
              std::tuple{cpu, cpu->ShadowNumbers, cpu->Shadow[2], cpu->shadowLength},
              std::tuple{player, player->TreeNumbers, player->Tree[2], player->treeLength}}) {
            ASSERT_TRUE(label);
            EXPECT_EQ(label->transform().parent(), &anchor->transform());
            EXPECT_EQ(label->transform().position(), anchor->transform().position());
            EXPECT_EQ(shownDigits(label), static_cast<int>(std::to_string(value).size())) << value;
            EXPECT_EQ(anchor->childCount(), 1u) << "the last label is destroyed";
        }
    }
}

TEST_F(TreeShadows, TheStudentsShadowRoundsTheSliderValueHalfToEven) {
    openGame();
    struct Row {
        float value;
        int shadow;
    };
    // 2.25 and 2.75 are exact in binary, so 22.5 and 27.5 are true ties and go to the even 22 and
    // 28. Ordinary rounding up would give 23 for the first.
    for (const Row& r : std::vector<Row>{{2.25f, 22}, {2.75f, 28}, {2.35f, 24}, {0.04f, 0}, {5.f, 50}}) {
        m->ShadowLength(r.value);
        EXPECT_EQ(player->shadowLength, r.shadow) << r.value;
        EXPECT_FLOAT_EQ(player->Shadow[1]->transform().localScale.x, static_cast<float>(r.shadow) / 10.f);
    }
}

TEST_F(TreeShadows, OnlyTheSameFractionIsRightAndAWrongShadowKeepsTheTrees) {
    openGame();
    // The Part's pair: 28 : 40 for the reference, a student tree of 14.
    cpu->SetTreeLength(2.8f);
    cpu->SetShadowLength(4.f);
    player->SetTreeLength(1.4f);
    for (float wrong : {1.9f, 2.1f, 0.f, 4.f}) {
        const int health = m->_Health;
        m->CheckValue(wrong);
        EXPECT_EQ(m->_Health, health - 1) << wrong;
        EXPECT_EQ(m->_Score, 0);
        EXPECT_EQ(cpu->treeLength, 28) << "the trees stay for another try";
        EXPECT_EQ(player->treeLength, 14);
        if (m->_Health == 0) break;
    }
    EXPECT_TRUE(a.object("LostPanel")->activeSelf());
    EXPECT_EQ(journaled(false), 1);
    EXPECT_EQ(healthText(), "");

    // Both pairs reduce to 7 : 10, while 14 : 21 below reduces to 2 : 3.
    EXPECT_TRUE(Class6::sameProportion(14, 20, 28, 40));
    EXPECT_TRUE(Class6::sameProportion(21, 30, 7, 10));
    EXPECT_FALSE(Class6::sameProportion(14, 21, 28, 40));
    // Cross products alone would accept this, since 0 * 0 equals 0 * 0, so zero lengths need to be
    // refused separately.
    EXPECT_FALSE(Class6::sameProportion(0, 0, 0, 0)) << "a shadow of 0 is never right";
    EXPECT_FALSE(Class6::sameProportion(28, 40, 0, 0));
}

TEST_F(TreeShadows, HealthShowsOneBarPerLifeAndTheLossPostsOnceBelowTen) {
    openGame();
    EXPECT_EQ(m->_Health, 3);
    EXPECT_EQ(healthText(), "\u2590\u2590\u2590");
    // A shadow of 0 is wrong for any pair of trees, which makes it a sure way to lose a life.
    m->CheckValue(0.f);
    EXPECT_EQ(healthText(), "\u2590\u2590");
    EXPECT_FALSE(a.object("LostPanel")->activeSelf());
    m->CheckValue(0.f);
    m->CheckValue(0.f);
    EXPECT_TRUE(a.object("LostPanel")->activeSelf());
    // Health is already 0, yet a further wrong check hands over another loss. Sending only one of
    // them is left to the poster.
    m->CheckValue(0.f);
    EXPECT_EQ(journaled(false), 2) << "every loss is handed to the poster";
    int posted = 0;
    for (const auto& e : a.journal()) posted += e.posted;
    EXPECT_LE(posted, 1) << "the poster sends the first result only";

    // Restart: the scene again, a fresh game.
    numbers_test::pressButton(a, "LostPanelButton");
    a.frames(3);
    // The restart loaded the scene anew, so m has to be looked up again. The cpu and player
    // pointers still belong to the old scene and are not used from here on.
    m = a.object("RPManager")->getComponent<RPManager>();
    EXPECT_EQ(a.activeScene(), kGame);
    EXPECT_EQ(m->_Health, 3);
    EXPECT_EQ(m->_Score, 0);
    EXPECT_FALSE(a.object("LostPanel")->activeSelf());
}

TEST_F(TreeShadows, TheTenthRightShadowPostsWonWithNoPanelAndPlayGoesOn) {
    openGame();
    for (int i = 1; i <= 12; ++i) {
        // Worked out afresh each round, because the previous right answer has drawn new trees.
        m->CheckValue(rightValue());
        EXPECT_EQ(m->_Score, i);
        EXPECT_EQ(m->ScoreText->text, std::to_string(i));
        EXPECT_EQ(player->shadowLength, 0) << "a right answer brings new trees first";
        // The win is recorded at exactly ten points. Rounds 11 and 12 score but add no second
        // entry.
        EXPECT_EQ(journaled(true), i >= 10 ? 1 : 0) << i;
    }
    EXPECT_FALSE(a.object("LostPanel")->activeSelf());
    // Losing every life after the win shows the panel and posts nothing.
    for (int i = 0; i < 3; ++i) m->CheckValue(0.f);
    EXPECT_TRUE(a.object("LostPanel")->activeSelf());
    EXPECT_EQ(journaled(false), 0);
    EXPECT_EQ(journaled(true), 1);
}

TEST_F(TreeShadows, DraggingTheSliderSetsTheShadowAndTheReleaseJudgesIt) {
    openGame();
    const int right = player->treeLength * cpu->shadowLength / cpu->treeLength;
    // A right shadow lies between 10 and 50, so the wrong one lies between 13 and 47 and can be
    // reached with the slider.
    const int wrong = right > 25 ? right - 3 : right + 3;  // on the track either way
    // The extra 0.02 stays well within the same tenth: 2.32 becomes 23.2 and rounds to 23.
    a.dragObjectTo("SliderHandle", handleAt(static_cast<float>(wrong) / 10.f + 0.02f));
    a.frames(2);
    EXPECT_EQ(player->shadowLength, wrong);
    EXPECT_EQ(shownDigits(player->ShadowNumbers), static_cast<int>(std::to_string(wrong).size()));
    EXPECT_EQ(m->_Health, 2);

    // The wrong answer kept the trees, so the right value is still the one for the pair on show.
    a.dragObjectTo("SliderHandle", handleAt(rightValue() + 0.02f));
    a.frames(2);
    EXPECT_EQ(m->_Score, 1);
    // The left end of the track stands for 0, which matches the new player's tree without a
    // shadow.
    EXPECT_EQ(a.object("SliderHandle")->transform().localPosition.x, -5.f) << "the slider is reset";
}

TEST_F(TreeShadows, TheLearnPanelJudgesFortyRightAndNamesAWrongShadow) {
    open(kLearn);
    RPLearn* learn = a.object("RPLearn")->getComponent<RPLearn>();
    ASSERT_NE(learn, nullptr);
    // Taken before any check, because a wrong answer changes this text.
    const std::string original = learn->WrongText->text;
    EXPECT_FALSE(original.empty());
    EXPECT_EQ(learn->PlayerTree->treeLength, 28);

    // 3.52 rounds to a shadow of 35, while the tree of 28 needs 40 to keep the ratio 7 : 10.
    a.dragObjectTo("SliderHandle", handleAt(3.52f));
    a.frames(2);
    EXPECT_EQ(learn->PlayerTree->shadowLength, 35);
    EXPECT_TRUE(learn->WrongPanel->activeSelf());
    EXPECT_FALSE(learn->RightPanel->activeSelf());
    EXPECT_EQ(learn->WrongText->text, original + "35.");
    EXPECT_EQ(numbers_test::logCount(a, "Sorry Wrong Answer"), 1);

    learn->CheckValue(3.0f);
    EXPECT_EQ(learn->WrongText->text, original + "30.") << "the scene's text again, then the new value";

    a.dragObjectTo("SliderHandle", handleAt(4.02f));
    a.frames(2);
    EXPECT_EQ(learn->PlayerTree->shadowLength, 40);
    EXPECT_TRUE(learn->RightPanel->activeSelf());
    EXPECT_FALSE(learn->WrongPanel->activeSelf());
    // A right answer also takes the number off the hidden wrong panel's text, so nothing of the
    // last mistake remains.
    EXPECT_EQ(learn->WrongText->text, original);
    EXPECT_EQ(numbers_test::logCount(a, "Well Done"), 1);
    EXPECT_TRUE(a.journal().empty()) << "the learn panel posts nothing";
}

}  // namespace
