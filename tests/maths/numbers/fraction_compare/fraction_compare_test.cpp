// Comparing fractions with a dragged sign, in its scene of the grade 7 chapter: drops judged in
// the slot, releases beside it, health bars, the score digits and the game over.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/device.h"
#include "maths/numbers/fraction_compare/fraction_compare.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using numbers_test::postsOf;

// Drags comparison signs into a slot between two fractions and follows what each drop sets off:
// feedback, score, health, a journal entry and, about a second later, the next pair. start() opens
// the scene and passes the front panel, and must run again whenever a test wants fresh state,
// since it also renews the lists pointer. pair() fixes the two values to be judged and drop()
// performs the whole gesture at a chosen distance from the slot. Score, Health and Lists are
// reached through static instances, so their values are those of the scene now loaded.
class Compare7 : public ::testing::Test {
  protected:
    void SetUp() override {
        numbers_test::registerActivities();
        ASSERT_TRUE(a.addChapter("class7/fractions_and_decimals"));
        start();
    }
    void start() {
        ASSERT_TRUE(a.open("FractionsAndDecimalsCompare"));
        numbers_test::pressButton(a, "ContinueButton");
        a.frames();
        lists = Class7::Lists::Instance.get();
        ASSERT_NE(lists, nullptr);
        ASSERT_FALSE(a.object("FrontPanel")->activeSelf());
    }
    engine::Vector2 screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // Drags the sign over the slot and lets go with its centre `distance` beside the slot's.
    void drop(const std::string& sign, float distance) {
        engine::GameObject* o = a.object(sign);
        const engine::Vector3 slot = a.object("Slot")->transform().position();
        const engine::Vector2 from = a.screenOf(sign);
        a.world().input().mouseMove(from);
        a.harness().touchDown(0, from);
        a.frames();
        a.world().input().mouseMove(screen(slot));
        a.harness().touchMove(0, screen(slot));
        a.frames();
        // The release frame does not follow the pointer: the distance is exact.
        o->transform().setPosition({slot.x + distance, o->transform().position().y, slot.z});
        a.harness().touchUp(0, screen(slot));
        a.frames();
    }
    // Overwrites just the values that are judged; the digits on show keep the drawn pair. A new
    // pair replaces these values, so call it again before each drop.
    void pair(float left, float right) {
        lists->leftresult = left;
        lists->rightresult = right;
    }
    // Each "Rerun" draws the pair again from its "Newnum".
    int newPairs() { return numbers_test::logCount(a, "Newnum") - numbers_test::logCount(a, "Rerun"); }
    bool shown(const std::string& name) { return a.object(name)->activeSelf(); }

    kit_test::ActivityHarness a;
    Class7::Lists* lists = nullptr;
};

// The digits must differ because each exists as a single object, "Number0" to "Number9", which
// cannot stand in two places at once.
TEST_F(Compare7, EveryPairHasFourDistinctDigitsAndNoZeroDenominator) {
    for (int i = 0; i < 200; ++i) {
        lists->NewNumber();
        ASSERT_EQ(lists->r.size(), 4u);
        // Sorted as a copy, since the position in lists->r decides the role of a digit. Sorting
        // puts equal digits side by side, where adjacent_find detects them.
        std::vector<int> r = lists->r;
        std::sort(r.begin(), r.end());
        EXPECT_EQ(std::adjacent_find(r.begin(), r.end()), r.end());
        EXPECT_NE(lists->r[1], 0);
        EXPECT_NE(lists->r[2], 0);
        EXPECT_FLOAT_EQ(lists->leftresult, static_cast<float>(lists->r[0]) / static_cast<float>(lists->r[1]));
        // The right fraction is stored the other way round, denominator first. With r = {3, 7, 5,
        // 2} the pair is 3/7 and 2/5.
        EXPECT_FLOAT_EQ(lists->rightresult,
                        static_cast<float>(lists->r[3]) / static_cast<float>(lists->r[2]));
        const struct {
            int index;
            const char* place;
            const char* div;
        } at[] = {{lists->r[0], "LeftNum", "LeftDiv"},
                  {lists->r[1], "LeftDenum", "LeftDiv"},
                  {lists->r[2], "RightDenum", "RightDiv"},
                  {lists->r[3], "RightNum", "RightDiv"}};
        for (const auto& e : at) {
            engine::GameObject* digit = a.object("Number" + std::to_string(e.index));
            EXPECT_EQ(digit->parent(), a.object(e.div));
            EXPECT_EQ(digit->transform().position(), a.object(e.place)->transform().position());
        }
    }
    // At least one of the draws must have been rejected and repeated, so the checks above also
    // cover pairs that came from a redraw.
    EXPECT_TRUE(a.harness().log().contains("Rerun"));
}

TEST_F(Compare7, DropsAreJudgedBySignAndValue) {
    struct Case {
        const char* what;
        float left, right;
        const char* sign;
        bool right_;
    };
    // An equal pair makes both signs wrong; 3/6 is exactly 0.5 in floating point, so the equality
    // is real. A zero numerator is legal and counts as the smaller value.
    const Case cases[] = {
        {"equal pair, >", 0.5f, 3.f / 6.f, "GreaterSign", false},
        {"equal pair, <", 0.5f, 3.f / 6.f, "LessSign", false},
        {"zero numerator on the left, <", 0.f / 5.f, 3.f / 7.f, "LessSign", true},
        {"zero numerator on the left, >", 0.f / 5.f, 3.f / 7.f, "GreaterSign", false},
        {"left larger, >", 8.f / 9.f, 1.f / 3.f, "GreaterSign", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        // Journal and vibrations are compared with their values before the drop, so earlier cases
        // do not affect the result.
        const size_t journal = a.journal().size();
        const int vibrations = engine::vibrationCount();
        const int score = Class7::Score::Instance->ScoreValue;
        pair(c.left, c.right);
        drop(c.sign, 0.f);
        EXPECT_EQ(shown("WinShow"), c.right_);
        EXPECT_EQ(shown("LoseShow"), !c.right_);
        EXPECT_EQ(engine::vibrationCount() - vibrations, c.right_ ? 1 : 0);
        EXPECT_EQ(Class7::Score::Instance->ScoreValue, score + (c.right_ ? 1 : 0));
        // Health starts at 4 in each freshly opened scene, so one wrong drop leaves 3.
        EXPECT_EQ(Class7::Health::instance->HealthValue, c.right_ ? 4 : 3);
        ASSERT_EQ(a.journal().size(), journal + 1);
        EXPECT_TRUE(a.journal().back().posted);
        EXPECT_EQ(a.journal().back().won, c.right_);
        // The feedback goes after 0.7 s; the sign is back and a new pair stands after 1 s.
        a.seconds(0.75f);
        EXPECT_FALSE(shown("WinShow") || shown("LoseShow"));
        a.seconds(0.3f);
        EXPECT_EQ(a.object(c.sign)->transform().position(),
                  a.object(c.sign)->getComponent<Class7::DragAndDrop>()->initpos);
    }
}

TEST_F(Compare7, AReleaseAtTwoOrMoreFromTheSlotSendsTheSignBack) {
    auto* sign = a.object("LessSign")->getComponent<Class7::DragAndDrop>();
    // The sign would be right for this pair, so the missing point and post below can come only
    // from the distance.
    pair(0.1f, 0.9f);
    drop("LessSign", 2.f);
    EXPECT_FLOAT_EQ(sign->diff, 2.f);
    EXPECT_EQ(sign->transform().position(), sign->initpos);
    // Longer than the second a judged drop takes, so a late verdict would have shown up by now.
    a.seconds(1.1f);
    EXPECT_TRUE(a.journal().empty());
    EXPECT_EQ(Class7::Score::Instance->ScoreValue, 1);

    pair(0.1f, 0.9f);
    // Just inside the limit: 1.99 is judged and 2 is not, so the comparison is strictly less than
    // 2.
    drop("LessSign", 1.99f);
    EXPECT_TRUE(shown("WinShow"));
    EXPECT_EQ(postsOf(a, true), 1);
}

TEST_F(Compare7, TheFifthWrongDropEndsTheGameASecondLaterAndASixthTakesNoHealth) {
    for (int i = 1; i <= 5; ++i) {
        pair(0.2f, 0.8f);
        drop("GreaterSign", 0.f);
        // Health runs 3, 2, 1, 0, -1 while the bars run 4, 3, 2, 1, 0. The value is one less than
        // the bars left, and the game ends at -1.
        EXPECT_EQ(Class7::Health::instance->HealthValue, 4 - i);
        EXPECT_EQ(Class7::Health::instance->HealthBars.size(), static_cast<size_t>(5 - i));
        // Lets the judging finish, since a sign is refused during it. The wait is skipped after
        // the fifth drop so that the panel can first be seen still hidden.
        if (i < 5) a.seconds(1.05f);
    }
    EXPECT_FALSE(shown("GameOverPanel"));
    a.seconds(1.05f);
    EXPECT_TRUE(shown("GameOverPanel"));
    // One wrong drop is enough for an entry, as the judging test above shows, so the four that
    // followed added no further lost post.
    EXPECT_EQ(postsOf(a, false), 1);

    pair(0.2f, 0.8f);
    drop("GreaterSign", 0.f);
    EXPECT_TRUE(shown("LoseShow"));
    EXPECT_EQ(Class7::Health::instance->HealthValue, -1);
    EXPECT_EQ(numbers_test::logCount(a, "Wrong Answer"), 6);
    // Still judged after the end: a right drop scores.
    a.seconds(1.05f);
    pair(0.8f, 0.2f);
    drop("GreaterSign", 0.f);
    EXPECT_TRUE(shown("WinShow"));
    EXPECT_EQ(Class7::Score::Instance->ScoreValue, 2);
}

TEST_F(Compare7, ADropWhileTheLastIsJudgedIsIgnored) {
    pair(0.9f, 0.1f);
    drop("GreaterSign", 0.f);
    const int pairs = newPairs();
    // Still within the second in which the first drop is being handled. If the next drop were
    // judged, "<" for 0.9 and 0.1 would be wrong and take a health point.
    a.seconds(0.3f);
    const engine::Vector3 less = a.object("LessSign")->transform().position();
    drop("LessSign", 0.f);
    // The press was refused: the release left it where the test put it, unjudged.
    EXPECT_EQ(Class7::Score::Instance->ScoreValue, 2);
    EXPECT_EQ(Class7::Health::instance->HealthValue, 4);
    EXPECT_EQ(a.journal().size(), 1u);
    // drop() moved the sign by hand and the refused release did not send it home, so the test
    // restores its place for the last drop.
    a.object("LessSign")->transform().setPosition(less);
    a.seconds(0.8f);
    // Together with the 0.3 s above, the second has passed: the accepted drop brought one new pair
    // and the refused one none.
    EXPECT_EQ(newPairs(), pairs + 1);
    // The next pair takes drops again.
    pair(0.1f, 0.9f);
    drop("LessSign", 0.f);
    EXPECT_EQ(Class7::Score::Instance->ScoreValue, 3);
}

TEST_F(Compare7, TheScoreShowsRightDropsInThreeDigits) {
    Class7::Score* score = Class7::Score::Instance.get();
    for (int i = 0; i < 2; ++i) {
        pair(0.9f, 0.1f);
        drop("GreaterSign", 0.f);
        a.seconds(1.05f);
    }
    const engine::Vector3 ones = a.object("ScorePos2")->transform().position();
    // The display shows one less than ScoreValue: it starts at 1, two right drops make it 3, and
    // the ones digit is 2. In "Score2_2" the first number is the place, 0 for hundreds to 2 for
    // ones, and the second is the digit.
    EXPECT_EQ(score->Ones.get(), a.object("Score2_2"));
    EXPECT_EQ(a.object("Score2_2")->transform().position(), ones);
    EXPECT_EQ(score->Tens.get(), a.object("Score1_0"));
    // The digit 1 shown after the first right drop must have left the ones place, or two digits
    // would overlap.
    EXPECT_NE(a.object("Score2_1")->transform().position(), ones);

    // A value too large for three digits shows as 999, not as its last three digits.
    score->ScoreValue = 1234;
    score->Scoremap();
    EXPECT_EQ(score->Hundreds.get(), a.object("Score0_9"));
    EXPECT_EQ(score->Tens.get(), a.object("Score1_9"));
    EXPECT_EQ(score->Ones.get(), a.object("Score2_9"));
}

}  // namespace

namespace {

TEST_F(Compare7, RetryReloadsTheSceneByItsBuildIndex) {
    // Numbered as the chapter's bundle numbers them, in its manifest's order.
    a.world().scenes().setBundleScenes(
        {"FractionsAndDecimals", "FractionsAndDecimalsBoard", "FractionsAndDecimalsCompare"});
    Class7::Lists* before = lists;
    pair(0.9f, 0.1f);
    drop("GreaterSign", 0.f);
    a.seconds(1.05f);
    before->Retry();
    a.frames(3);
    EXPECT_EQ(a.activeScene(), "FractionsAndDecimalsCompare");
    EXPECT_FALSE(a.harness().log().contains(engine::LogLevel::Error, "has no build index"));
    ASSERT_NE(Class7::Lists::Instance.get(), nullptr);
    // The old pointer is just compared here, not followed, because its object belonged to the
    // scene that was replaced.
    EXPECT_NE(Class7::Lists::Instance.get(), before);
    // The point won before the retry took the score to 2; 1 is the starting value again. The front
    // panel is back too, as nothing has pressed Continue since the reload.
    EXPECT_EQ(Class7::Score::Instance->ScoreValue, 1);
    EXPECT_TRUE(a.object("FrontPanel")->activeSelf());
}

}  // namespace
