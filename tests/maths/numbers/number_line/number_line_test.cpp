/*
 * Plays the number line game, in which a ball must cover an asked distance in a given number of
 * equal jumps along points 0 to 14. The fixture opens the scene at its menu, and play() starts a
 * game and fetches the manager and the ball. Tests set the jump length through the slider, press
 * the jump button and step frames until the ball lands. The round is judged at its last press,
 * while the reset and the lose panel follow on timers, so several tests check just before and just
 * after a delay. The tests with a tracked print also watch the global time scale, which stops the
 * game while the print is lost.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "maths/numbers/number_line/number_line.h"
#include "maths/numbers/number_line/register_number_line.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/numbers/support/numbers_test_support.h"

namespace {

using Class6::jump;
using Class6::linemanager;
using numbers_test::logCount;
using numbers_test::pressButton;

constexpr const char* kTarget = "whole_numbers";

class WholeNumbers : public ::testing::Test {
  protected:
    void SetUp() override {
        registerNumberLine(engine::registry());
        // Seeded before the scene opens, so the questions drawn are the same on each run.
        engine::random().seed(412);
        ASSERT_TRUE(a.addChapter("class6/whole_numbers"));
        a.stubScenes({"MainHomeMenu"});
        ASSERT_TRUE(a.open("WholeNumbers"));
    }
    // Must run before m or ball is used. With ar set, the toggle has to come before the play
    // button, and the print must be found or time stands still. A failed ASSERT in here leaves
    // only this helper, not the calling test.
    void play(bool ar = false) {
        if (ar) pressButton(a, "ArToggle");
        pressButton(a, "PlayButton");
        a.seconds(0.2f);
        if (ar) {
            a.findTarget(kTarget);
            a.seconds(0.2f);
        }
        m = a.object("LineManager")->getComponent<linemanager>();
        ASSERT_NE(m, nullptr);
        ball = a.object("Ball");
        ASSERT_NE(ball, nullptr);
    }
    // Goes through the slider so the game's own change handling runs; once the round's first jump
    // is made, the value springs back.
    void setLength(int n) { m->_slider->setValue(static_cast<float>(n)); }
    void press() {
        pressButton(a, "JumpButton");
        a.frames();
    }
    // Measured to the jump's current target, which is not always the point the question asks for.
    float fromTarget() {
        return (ball->transform().position() - m->_ijump->TargetObjectTF->transform().position()).magnitude();
    }
    engine::Vector3 pointAt(int i) { return a.object("Point" + std::to_string(i))->transform().position(); }
    // Steps until the ball rests within 0.3 of its target; false after four seconds of game time.
    bool landed() {
        for (int i = 0; i < 240; ++i) {
            a.frames();
            // Both conditions are needed: a ball passing the target is near but still moving, and
            // one that stopped short is slow but far away.
            if (fromTarget() < 0.3f &&
                ball->getComponent<engine::Rigidbody>()->velocity().magnitude() < 0.05f)
                return true;
        }
        return false;
    }
    // The round's question answered with jumps of `length`, landing after each.
    void answer(int length) {
        setLength(length);
        // Copied first, because each press lowers jumpleft.
        const int jumps = m->jumpleft;
        for (int i = 0; i < jumps; ++i) {
            press();
            // The last press is not waited for, so callers can look at the judgement while the
            // ball is in the air.
            if (i + 1 < jumps) {
                ASSERT_TRUE(landed()) << "jump " << i + 1 << " of " << length;
            }
        }
    }
    std::string textOf(const char* object) { return a.object(object)->getComponent<engine::Text>()->text; }
    int lostPosts() {
        int n = 0;
        for (const auto& e : a.journal())
            if (!e.won && e.gameId == "60412") ++n;
        return n;
    }

    kit_test::ActivityHarness a;
    // Both pointers are null until play() and belong to that one game; a replay builds a new
    // LineManager, so they must be fetched again.
    linemanager* m = nullptr;
    engine::GameObject* ball = nullptr;
};

TEST_F(WholeNumbers, QuestionsStayOnTheLineAndReadAsDrawn) {
    play();
    // a in 1..5; b below 15 / a, so the distance is at most 14.
    std::map<int, std::set<int>> seen;
    for (int i = 0; i < 4000; ++i) {
        const Class6::JumpQuestion q = Class6::drawJumpQuestion();
        ASSERT_TRUE(q.a >= 1 && q.a <= 5) << q.a;
        ASSERT_TRUE(q.b >= 1 && q.b < 15 / q.a) << q.a << " " << q.b;
        ASSERT_LE(q.distance(), 14);
        seen[q.a].insert(q.b);
    }
    // Since 15 / a is an integer division and b stays below it, a = 4 gives 15 / 4 = 3 and leaves
    // b = 1 or 2. That makes 28 pairs in all, and the 4000 draws are there to meet each of them.
    const std::map<int, size_t> counts{{1, 14u}, {2, 6u}, {3, 4u}, {4, 2u}, {5, 2u}};
    for (const auto& [aa, n] : counts) EXPECT_EQ(seen[aa].size(), n) << "a = " << aa;

    EXPECT_EQ(textOf("QuestionText"), "The Distance to be travelled by the ball is " +
                                          std::to_string(m->distancetravelled) +
                                          ".Complete the distance in " + std::to_string(m->jumpleft) +
                                          " jump. Set the length of the jump");
    // The label reads "Total jump" until the first jump of a round and "Jump left" after it.
    EXPECT_EQ(textOf("JumpsText"), "Total jump: " + std::to_string(m->jumpleft));
    EXPECT_EQ(textOf("JumpLengthText"), "jump length: 1");
    // Fifteen points, one per label, each label 1 below its point.
    ASSERT_EQ(m->_points.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        const engine::Vector3 p = pointAt(i);
        EXPECT_FLOAT_EQ(p.x, -7.f + static_cast<float>(i));
        EXPECT_FLOAT_EQ(a.object("Number" + std::to_string(i))->transform().position().y, p.y - 1.f);
    }
}

TEST_F(WholeNumbers, TheBallComesToRestOnEveryPointItAimsAt) {
    play();
    for (int length = 1; length <= 14; ++length) {
        SCOPED_TRACE("length " + std::to_string(length));
        // Reset comes first: it frees the slider from the last length and draws a question, whose
        // jump count is then overwritten.
        m->Reset();
        m->jumpleft = 100;  // no judgement, no reset while the table runs
        a.frames(2);
        setLength(length);
        // Length 4 visits 4, 8 and 12 and stops there, as 16 would be past the last point.
        for (int at = length; at <= 14; at += length) {
            press();
            EXPECT_EQ(m->increment, at);
            ASSERT_TRUE(landed()) << "landing on " << at << ", resting "
                                  << ball->transform().position().toString();
            // landed() only compares the ball with the target object; this shows that the target
            // itself was on the right point.
            EXPECT_LT(std::fabs(ball->transform().position().x - pointAt(at).x), 0.3f);
        }
    }
}

TEST_F(WholeNumbers, TheFirstJumpLocksTheLengthAndPressesInFlightAreIgnored) {
    play();
    // A question may ask for a single jump, but this test presses twice, so it redraws until at
    // least two are left.
    while (m->jumpleft < 2) {
        m->Reset();
        a.frames();
    }
    const int left = m->jumpleft;
    setLength(1);
    press();
    EXPECT_EQ(m->jumpleft, left - 1);
    EXPECT_TRUE(m->haschanged);
    // The slider springs back to the chosen length.
    for (int moved : {5, 14, 1}) {
        setLength(moved);
        EXPECT_FLOAT_EQ(m->_slider->value(), 1.f);
        EXPECT_EQ(m->jumplength, 1);
    }
    EXPECT_EQ(textOf("JumpLengthText"), "jump length: 1");
    // A press while the ball flies does nothing, not even the start line.
    const int starts = logCount(a, "JUMP START");
    // A few frames in, the ball is still flying, so the next press must change neither the count
    // nor the log.
    a.frames(3);
    press();
    EXPECT_EQ(m->jumpleft, left - 1);
    EXPECT_EQ(logCount(a, "JUMP START"), starts);
    EXPECT_EQ(textOf("JumpsText"), "Jump left: " + std::to_string(left - 1));
    ASSERT_TRUE(landed());
    press();
    EXPECT_EQ(m->jumpleft, left - 2);
    EXPECT_EQ(m->increment, 2);
}

TEST_F(WholeNumbers, RightAndWrongRoundsAreJudgedAtTheLastPress) {
    play();
    // Right: a jumps of the question's length.
    const int distance = m->distancetravelled, jumps = m->jumpleft;
    // The distance is jumps times length, so the division gives back the exact length asked for.
    answer(distance / jumps);
    EXPECT_EQ(m->totalwin, 1);
    EXPECT_EQ(textOf("ScoreText"), "1");
    EXPECT_EQ(m->totalhealth, 3);
    // Judged while the ball is still in the air; the next round 2 s later.
    EXPECT_GT(fromTarget(), 0.3f);
    // 1.9 s and then 0.2 s more straddle the 2 s delay: the old round still stands at the first
    // check and is gone at the second.
    a.seconds(1.9f);
    EXPECT_EQ(m->increment, distance);
    a.seconds(0.2f);
    EXPECT_EQ(m->increment, 0);
    EXPECT_LT((ball->transform().position() - pointAt(0)).magnitude(), 0.01f);
    EXPECT_EQ(textOf("JumpsText"), "Total jump: " + std::to_string(m->jumpleft));
    EXPECT_FALSE(m->haschanged);

    // Wrong: one more than the asked length (or one less at the top).
    const int length = m->distancetravelled / m->jumpleft;
    // The longer jump may run off the line and still be wrong. Asked for 3 jumps of 4, jumps of 5
    // reach 5 and 10, the third would be 15, and the target stays on 10 instead of 12.
    answer(length == 14 ? 13 : length + 1);
    EXPECT_EQ(m->totalwin, 1);
    EXPECT_EQ(m->totalhealth, 2);
    EXPECT_EQ(textOf("HealthText"), "2");
    EXPECT_EQ(textOf("ScoreText"), "1");
}

TEST_F(WholeNumbers, AJumpPastTheLastPointKeepsItsTargetAndTheBallStays) {
    play();
    m->Reset();
    // Forces a question whose whole distance is covered by the first jump of 10, leaving two
    // presses that can only aim past the end.
    m->jumpleft = 3;
    m->distancetravelled = 10;
    setLength(10);
    press();
    ASSERT_TRUE(landed());
    EXPECT_EQ(m->_ijump->TargetObjectTF->transform().position(), pointAt(10));
    // 20 lies beyond 14: the target stays on 10 and the ball jumps in place.
    press();
    EXPECT_EQ(m->increment, 20);
    EXPECT_EQ(m->jumpleft, 1);
    EXPECT_EQ(m->_ijump->TargetObjectTF->transform().position(), pointAt(10));
    a.seconds(0.5f);
    EXPECT_LT(std::fabs(ball->transform().position().x - pointAt(10).x), 0.3f);
    // The last press is judged on the kept target: right when it is the distance asked.
    press();
    EXPECT_EQ(m->totalwin, 1);
}

TEST_F(WholeNumbers, ThreeLossesShowTheLosePanelOnceAndPostOneLoss) {
    play();
    auto lose = [&] {
        // Worked out anew on each call, because every reset draws another question.
        const int length = m->distancetravelled / m->jumpleft;
        answer(length == 14 ? 13 : length + 1);
    };
    for (int round = 1; round <= 3; ++round) {
        lose();
        EXPECT_EQ(m->totalhealth, 3 - round);
        // The third loss is not waited out, since the panel's delay is measured from it.
        if (round < 3) a.seconds(2.1f);
    }
    engine::GameObject* panel = a.object("LosePanel");
    // The panel and the post are due about 1.5 s after the last loss: absent at 1.4 s, present at
    // 1.6 s. The round reset follows at 2 s.
    a.seconds(1.4f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(lostPosts(), 0);
    a.seconds(0.2f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(lostPosts(), 1);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].posted);
    // The round reset still comes behind the panel; playing on goes below 0 with no second panel.
    a.seconds(0.5f);
    EXPECT_EQ(m->increment, 0);
    // Hidden by hand, so a second showing would be noticed below.
    panel->setActive(false);
    lose();
    EXPECT_EQ(m->totalhealth, -1);
    EXPECT_EQ(textOf("HealthText"), "-1");
    a.seconds(2.5f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(a.journal().size(), 1u);

    // Play again: 0.5 s later a fresh game, full health.
    panel->setActive(true);
    pressButton(a, "ReplayButton");
    a.seconds(0.4f);
    // The old game, still at -1, is in place 0.4 s after the press; by 0.7 s a new one has
    // replaced it.
    EXPECT_EQ(a.object("LineManager")->getComponent<linemanager>()->totalhealth, -1);
    a.seconds(0.3f);
    linemanager* fresh = a.object("LineManager")->getComponent<linemanager>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->totalhealth, 3);
    EXPECT_EQ(fresh->totalwin, 0);
    EXPECT_FALSE(a.object("LosePanel")->activeSelf());
}

TEST_F(WholeNumbers, ALostPrintFreezesTheFlightAndLeavingRestoresTime) {
    play(true);
    ASSERT_FLOAT_EQ(engine::time().timeScale, 1.f);
    m->Reset();
    // With jumps to spare, this press is not judged and no round reset can move the ball during
    // the test.
    m->jumpleft = 5;
    setLength(6);
    press();
    a.frames(10);
    a.loseTarget(kTarget);
    a.frames();
    EXPECT_FLOAT_EQ(engine::time().timeScale, 0.f);
    const engine::Vector3 frozen = ball->transform().position();
    a.seconds(3.f);
    // Exact equality holds because the ball does not move at all at time scale 0, however many
    // frames pass.
    EXPECT_EQ(ball->transform().position(), frozen);
    a.findTarget(kTarget);
    a.frames();
    EXPECT_FLOAT_EQ(engine::time().timeScale, 1.f);
    // The interrupted flight goes on from where it stopped and still reaches point 6.
    ASSERT_TRUE(landed());
    EXPECT_LT(std::fabs(ball->transform().position().x - pointAt(6).x), 0.3f);

    // Back to the menu while the print is lost: the game goes, time runs again.
    a.loseTarget(kTarget);
    a.frames();
    ASSERT_FLOAT_EQ(engine::time().timeScale, 0.f);
    pressButton(a, "MenuButton");
    a.frames(3);
    EXPECT_EQ(a.world().find("LineManager"), nullptr);
    EXPECT_FLOAT_EQ(engine::time().timeScale, 1.f);
}

TEST_F(WholeNumbers, AnArGameWaitsForItsPrintAndAFoundPrintPlaysAtOnce) {
    // Presses the buttons itself instead of calling play(true), which would find the print
    // straight away.
    pressButton(a, "ArToggle");
    pressButton(a, "PlayButton");
    a.seconds(0.2f);
    a.frames(3);
    EXPECT_FLOAT_EQ(engine::time().timeScale, 0.f) << "the ball would fall through the hidden ground";
    const engine::Vector3 start = a.object("Ball")->transform().position();
    a.seconds(1.f);
    EXPECT_EQ(a.object("Ball")->transform().position(), start);
    a.findTarget(kTarget);
    a.seconds(1.f);
    EXPECT_FLOAT_EQ(engine::time().timeScale, 1.f);
    EXPECT_LT((a.object("Ball")->transform().position() - start).magnitude(), 0.05f);

    // Replayed: the fresh copy's print waits to be found again, and the old one's time runs out.
    m = a.object("LineManager")->getComponent<linemanager>();
    m->loosepanel->setActive(true);
    pressButton(a, "ReplayButton");
    a.seconds(1.f);
    ASSERT_NE(a.world().find("LineManager"), nullptr);
    EXPECT_FLOAT_EQ(engine::time().timeScale, 0.f);
    a.findTarget(kTarget);
    // Checked without stepping a frame, as time has to run from the moment the print is found.
    EXPECT_FLOAT_EQ(engine::time().timeScale, 1.f);
    a.seconds(1.f);
    EXPECT_LT((a.object("Ball")->transform().position() - start).magnitude(), 0.05f);
}

TEST_F(WholeNumbers, ALaunchAngleOutsideARightAngleLeavesTheBallWhereItIs) {
    play();
    jump* j = m->_ijump.get();
    struct Case {
        float angle;
        bool finiteVelocity;
    };
    // On level ground the squared forward speed is g R / (2 tan angle). At 30 degrees that is
    // about 34, but the tangents of 95 and -10 degrees are negative, so there is no real root and
    // the velocity is not finite.
    for (const Case c : {Case{45.f, true}, Case{30.f, true}, Case{95.f, false}, Case{-10.f, false}}) {
        const engine::Vector3 v = jump::launchVelocity({0, 0, 0}, {4, 0, 0}, -9.81f, c.angle);
        EXPECT_EQ(std::isfinite(v.z) && std::isfinite(v.y), c.finiteVelocity) << c.angle;
    }
    // 45 degrees over 4 units: v = sqrt(g R / 2), as fast up as forward.
    const engine::Vector3 v = jump::launchVelocity({0, 0, 0}, {4, 0, 0}, -9.81f, 45.f);
    // The forward part comes back in z although the target lies along x. Here it is the root of
    // 9.81 x 4 / 2 = 19.62, about 4.43.
    EXPECT_NEAR(v.z, std::sqrt(9.81f * 2.f), 1e-3f);
    EXPECT_NEAR(v.y, v.z, 1e-3f);
    // With no distance to cover, the result is exactly zero and not an undefined 0 / 0.
    EXPECT_EQ(jump::launchVelocity({1, 0, 0}, {1, 0, 0}, -9.81f, 45.f), engine::Vector3::zero());

    j->LaunchAngle = 95.f;
    // Keeps the press from being the round's last, so a ball that stays put is not the work of a
    // reset.
    m->jumpleft = 5;
    setLength(3);
    const engine::Vector3 before = ball->transform().position();
    press();
    a.seconds(1.f);
    EXPECT_LT((ball->transform().position() - before).magnitude(), 0.05f);
    EXPECT_TRUE(a.harness().log().contains(engine::LogLevel::Error, "no finite velocity"));
}

TEST_F(WholeNumbers, HoveringANumberShowsItsTextAndGrowsIt) {
    play();
    engine::GameObject* hover = a.object("HoverText");
    EXPECT_FALSE(hover->activeSelf());
    // Taken once before hovering, while the number still has its normal size.
    const engine::Vector2 five = a.screenOf("Number5");
    a.world().input().mouseMove(five);
    a.frames(3);
    EXPECT_TRUE(hover->activeSelf());
    EXPECT_EQ(hover->getComponent<engine::Text>()->text,
              "5 is a whole number. Its predecessor is 4 and its successor is 6.");
    EXPECT_FLOAT_EQ(a.object("Number5")->transform().localScale.x, 1.5f);
    // Any spot off the numbers would do; leaving must both hide the text and undo the scaling.
    a.world().input().mouseMove({5.f, 5.f});
    a.frames(3);
    EXPECT_FALSE(hover->activeSelf());
    EXPECT_FLOAT_EQ(a.object("Number5")->transform().localScale.x, 1.f);
}

}  // namespace
