/*
 * Pinches a model with two simulated fingers and checks the localScale that TwoFingerScale gives
 * it. The fixture puts the component on an object in a test world, and fingers() feeds a gap in
 * pixels and steps one frame, so a call is one measurement. The scale is multiplied by the new gap
 * over the last one, which means a new pair needs a frame of measuring before anything changes.
 * The last test reads the component from scene text instead.
 */
#include "engine/input/two_finger_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/input/register_input.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

class TwoFingers : public ::testing::Test {
  protected:
    void SetUp() override {
        registerInputComponents(registry());
        model = &h.world().createObject("Model");
        scale = model->addComponent<TwoFingerScale>();
        // The limits expected in the tests below are these two values.
        scale->minScale = 0.25f;
        scale->maxScale = 4.f;
    }

    // Fingers 0 and 1 `gap` pixels apart about (400, 300); one frame.
    void fingers(float gap, bool begin = false) {
        auto& in = h.world().input();
        // A gap of 100 puts the fingers at x = 350 and 450, so the distance changes while the
        // midpoint stays.
        Vector2 a(400.f - gap / 2.f, 300.f), b(400.f + gap / 2.f, 300.f);
        if (begin) {
            in.touchBegin(0, a);
            in.touchBegin(1, b);
        } else {
            in.touchMove(0, a);
            in.touchMove(1, b);
        }
        h.step();
    }
    void lift() {
        h.world().input().touchEnd(0, {});
        h.world().input().touchEnd(1, {});
        // One step shows the touches as Ended, the next removes them. Both end at the same default
        // point, so measuring ended fingers would see the gap collapse.
        h.step(2);
    }
    float s() const { return model->transform().localScale.x; }

    testing::Harness h;
    GameObject* model = nullptr;
    TwoFingerScale* scale = nullptr;
};

TEST_F(TwoFingers, ScaleFollowsTheRatioOfTheFingersDistanceFrameByFrame) {
    fingers(100, true);
    EXPECT_FLOAT_EQ(s(), 1.f) << "the first frame of a pair only measures";
    fingers(150);
    EXPECT_FLOAT_EQ(s(), 1.5f);
    fingers(150);
    EXPECT_FLOAT_EQ(s(), 1.5f) << "still fingers, no change";
    // Ratios chain from frame to frame: 1.5 * 75 / 150 = 0.75.
    fingers(75);
    EXPECT_FLOAT_EQ(s(), 0.75f);
    lift();
    // A new pair starts from its own first distance, without a jump.
    fingers(300, true);
    EXPECT_FLOAT_EQ(s(), 0.75f);
    fingers(600);
    EXPECT_FLOAT_EQ(s(), 1.5f);
}

TEST_F(TwoFingers, ScaleStaysWithinItsBoundsAndKeepsTheObjectsProportions) {
    model->transform().localScale = Vector3(1.f, 2.f, 0.5f);
    fingers(100, true);
    // The ratio of 10 is cut so that x stops at 4, and y and z get the same factor: 2 * 4 = 8 and
    // 0.5 * 4 = 2. The bounds hold for x, so y may pass them.
    fingers(1000);
    EXPECT_FLOAT_EQ(s(), 4.f);
    EXPECT_FLOAT_EQ(model->transform().localScale.y, 8.f);
    EXPECT_FLOAT_EQ(model->transform().localScale.z, 2.f);
    // Continues from the limited scale, 4 * 100 / 1000 = 0.4; the overshoot is forgotten.
    fingers(100);
    EXPECT_FLOAT_EQ(s(), 0.4f);
    fingers(1);
    EXPECT_FLOAT_EQ(s(), 0.25f);
    EXPECT_FLOAT_EQ(model->transform().localScale.y, 0.5f);
}

TEST_F(TwoFingers, NothingChangesWithoutExactlyTwoFingersOrWhileDisabled) {
    struct Case {
        const char* name;
        std::function<void(testing::Harness&)> between;
    };
    const Case cases[] = {
        {"a third finger",
         [](testing::Harness& hh) {
             hh.world().input().touchBegin(2, {10, 10});
         }},
        {"one finger lifted", [](testing::Harness& hh) { hh.world().input().touchEnd(1, {}); }},
    };
    for (const Case& c : cases) {
        model->transform().localScale = Vector3::one();
        fingers(100, true);
        // Fed before the next step, so the change falls into the same frame as the move to 200.
        c.between(h);
        fingers(200);
        fingers(300);
        EXPECT_FLOAT_EQ(s(), 1.f) << c.name;
        // The cases share one world, so all fingers are lifted. An end for a finger that is not
        // down does nothing.
        h.world().input().touchEnd(0, {});
        h.world().input().touchEnd(1, {});
        h.world().input().touchEnd(2, {});
        h.step(3);
    }

    scale->setEnabled(false);
    fingers(100, true);
    fingers(200);
    EXPECT_FLOAT_EQ(s(), 1.f) << "disabled";
    scale->setEnabled(true);
    // Gaps from before are not used: 400 / 100 would give 4.
    fingers(400);
    EXPECT_FLOAT_EQ(s(), 1.f) << "enabled mid-gesture: measures first";
    fingers(800);
    EXPECT_FLOAT_EQ(s(), 2.f);
}

TEST_F(TwoFingers, FingersTogetherNeverDivideByNothing) {
    fingers(0, true);
    // Dividing by this gap would give 100 / 0.5 = 200 and push x to its maximum.
    fingers(0.5f);
    fingers(100);
    EXPECT_FLOAT_EQ(s(), 1.f) << "from under a pixel apart: measured again, not divided";
    fingers(200);
    EXPECT_FLOAT_EQ(s(), 2.f);
    fingers(0.f);
    EXPECT_FLOAT_EQ(s(), 2.f);
    EXPECT_TRUE(std::isfinite(model->transform().localScale.y));

    // Raising a zero x to minScale would need the factor 0.25 / 0, so the scale is left alone.
    model->transform().localScale = Vector3::zero();
    fingers(100);
    fingers(200);
    EXPECT_FLOAT_EQ(s(), 0.f) << "a zero scale has no ratio to keep";
}

TEST_F(TwoFingers, BoundsAndEnabledFlagComeFromSceneData) {
    h.addScene("Pinch", R"({"scene": "Pinch", "objects": [
        {"id": 1, "name": "Heart", "components": [
            {"type": "TwoFingerScale", "enabled": false, "fields": {"minScale": 0.5, "maxScale": 2}}]}]})");
    ASSERT_TRUE(h.loadScene("Pinch"));
    auto* heart = h.find("Heart")->getComponent<TwoFingerScale>();
    ASSERT_NE(heart, nullptr);
    EXPECT_FALSE(heart->enabled());
    EXPECT_FLOAT_EQ(heart->minScale, 0.5f);
    EXPECT_FLOAT_EQ(heart->maxScale, 2.f);
}

}  // namespace
}  // namespace engine
