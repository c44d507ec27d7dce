/*
 * Checks the easing curves alone, then runs tweens on a panel and compares its scale and position
 * with values worked out by hand. Time moves only through the harness, in frames of 0.1 s, so an
 * expected value depends on how many steps the test has taken since the tween began. Adding or
 * removing a step shifts the checks after it. The tween count shows which tweens are still
 * running, and completion counters show whether their callbacks ran.
 */
#include "engine/ui/tween.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

using engine::Ease;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The panel starts at scale zero, so during a tween to scale 1 its scale equals the eased
// progress.
class Tweens : public UiTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because it registers the UI components and sets the screen
        // size before any object is made.
        UiTest::SetUp();
        panel = &rect(canvas("Canvas"), "Panel", {-250, 40}, {300, 200});
        panel->transform().localScale = Vector3(0, 0, 0);
        h.frameTime = 0.1f;
    }
    engine::RectTransform& rt() { return *panel->rectTransform(); }
    GameObject* panel = nullptr;
};

// The middle values tell the curves apart: quadratic in gives 0.5 * 0.5 = 0.25, quadratic out
// gives 1 - 0.5 * 0.5 = 0.75.
TEST(Easing, EndsAreFixedAndQuadraticOutIsTheDefaultShape) {
    for (Ease e :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack}) {
        EXPECT_FLOAT_EQ(engine::ease(e, 0.f), 0.f);
        EXPECT_FLOAT_EQ(engine::ease(e, 1.f), 1.f);
    }
    EXPECT_FLOAT_EQ(engine::ease(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(engine::ease(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(engine::ease(Ease::OutQuad, 2.f), 1.f) << "past the end is the end";
}

TEST_F(Tweens, ScaleAndPositionReachTheirTargetsInScaledTime) {
    int done = 0;
    engine::tweenScale(panel->transform(), Vector3(1, 1, 1), 0.5f, Ease::OutQuad, [&] { ++done; });
    // No easing is passed, and the check below expects quadratic out, so this also pins the
    // default.
    engine::tweenAnchoredPosition(rt(), Vector2(0, 40), 1.5f);
    h.step();  // 0.1 s: 0.2 of the scale, eased to 0.36
    EXPECT_NEAR(panel->transform().localScale.x, 0.36f, 1e-5f);
    EXPECT_NEAR(rt().anchoredPosition.x, -250.f + 250.f * engine::ease(Ease::OutQuad, 0.1f / 1.5f), 1e-3f);

    h.world().time().timeScale = 0.5f;  // the next 0.4 s of game time take 0.8 s
    // Seven steps at half speed add 0.35 s to the first 0.1 s, which leaves the 0.5 s scale tween
    // at 0.45 s. The eighth step completes it.
    h.step(7);
    EXPECT_LT(panel->transform().localScale.x, 1.f);
    EXPECT_EQ(done, 0);
    h.step();
    EXPECT_EQ(panel->transform().localScale, Vector3(1, 1, 1));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ui().tweens().count(), 1u);

    h.world().time().timeScale = 0.f;
    h.step(5);
    EXPECT_LT(rt().anchoredPosition.x, 0.f) << "a stopped clock holds the tween";
    h.world().time().timeScale = 1.f;
    // The position tween had run 0.5 s before the clock stopped. Ten steps add 1.0 s and reach its
    // 1.5 s exactly.
    h.step(10);
    EXPECT_EQ(rt().anchoredPosition, Vector2(0, 40));
    EXPECT_EQ(ui().tweens().count(), 0u);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, ANewTweenOfTheSamePropertyReplacesTheOld) {
    int firstDone = 0;
    engine::tweenScale(panel->transform(), Vector3(1, 1, 1), 1.f, Ease::Linear, [&] { ++firstDone; });
    h.step(5);
    EXPECT_NEAR(panel->transform().localScale.x, 0.5f, 1e-5f);
    // Scale down from where it is now, as a close button would.
    auto down = engine::tweenScale(panel->transform(), Vector3(0, 0, 0), 0.5f, Ease::Linear);
    engine::tweenAnchoredPosition(rt(), Vector2(-250, 40), 0.5f);
    EXPECT_EQ(ui().tweens().count(), 2u) << "scale and position of one panel are separate tweens";
    // The new tween runs from 0.5 to 0 in 0.5 s, so one step takes off a fifth and leaves 0.4.
    h.step();
    EXPECT_NEAR(panel->transform().localScale.x, 0.4f, 1e-5f);
    h.step(10);
    EXPECT_EQ(panel->transform().localScale, Vector3(0, 0, 0));
    EXPECT_FALSE(ui().tweens().isActive(down));
    EXPECT_EQ(firstDone, 0) << "a replaced tween never completes";
}

TEST_F(Tweens, ACompletionMayStartTheNextTween) {
    // Grow, then settle back: the second tween starts from inside the first one's completion.
    engine::tweenScale(panel->transform(), Vector3(1.2f, 1.2f, 1.2f), 0.2f, Ease::Linear,
                       [&] { engine::tweenScale(panel->transform(), Vector3(1, 1, 1), 0.2f, Ease::Linear); });
    // The completion runs within the second step. The count of 1 is the new tween alone, and the
    // scale still reads 1.2 because the new tween does not advance in the step that started it.
    h.step(2);
    EXPECT_NEAR(panel->transform().localScale.x, 1.2f, 1e-5f);
    EXPECT_EQ(ui().tweens().count(), 1u);
    h.step();
    EXPECT_NEAR(panel->transform().localScale.x, 1.1f, 1e-5f);
    h.step();
    EXPECT_EQ(panel->transform().localScale, Vector3(1, 1, 1));
    EXPECT_EQ(ui().tweens().count(), 0u);
}

TEST_F(Tweens, ATweenEndsWithItsTarget) {
    int done = 0;
    engine::tweenScale(panel->transform(), Vector3(1, 1, 1), 1.f, Ease::OutQuad, [&] { ++done; });
    h.step(2);
    h.world().destroy(*panel);
    // The target's end is noticed only when the tween is next advanced, so it is still counted
    // after this step.
    h.step();
    EXPECT_EQ(ui().tweens().count(), 1u) << "dropped at its next advance";
    h.step(20);
    EXPECT_EQ(ui().tweens().count(), 0u);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);

    // Cancelling stops where it is, with no completion.
    GameObject& other = rect(*h.find("Canvas"), "Other", {0, 0}, {10, 10});
    auto t = engine::tweenScale(other.transform(), Vector3(3, 3, 3), 1.f, Ease::Linear, [&] { ++done; });
    // Half of the way from the default scale 1 to 3 is 2, and the ten steps after the cancel must
    // not move it.
    h.step(5);
    EXPECT_TRUE(ui().tweens().cancel(t));
    h.step(10);
    EXPECT_NEAR(other.transform().localScale.x, 2.f, 1e-5f);
    EXPECT_EQ(done, 0);
}

}  // namespace
