/*
 * Checks labels that react to the mouse resting on them, by moving the pointer over objects of a
 * scene and back to an empty spot. Each test looks at the scale, panel or holder position during
 * the hover and again after leaving. Hovers last several frames where growth could add up by
 * mistake, and some visits are repeated to show that leaving resets the label.
 */
#include "kit/labels/hover_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "kit/labels/register_labels.h"
#include "tests/kit/kit_fixture.h"

using engine::Vector2;

namespace {

// An orthographic camera of half-height 5 on 1000 x 1000 pixels: 100 pixels per unit, (500, 500)
// on the world origin.
Vector2 screenOf(float x, float y) {
    // For example, the world point (-3, 0) lies at pixel (200, 500).
    return {500.f + 100.f * x, 500.f + 100.f * y};
}

class HoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerLabelComponents(engine::registry());
        h.world().input().setScreenSize(1000, 1000);
        kit_test::addFixture(h, "Hover", "labels/hover.json");
        ASSERT_TRUE(h.loadScene("Hover"));
        // Starts away from every label, so the first move in a test is a real entry.
        moveTo(screenOf(0.f, -4.f));  // over nothing
    }
    // Places the pointer and then runs frames, since the labels respond during a frame and not to
    // the move itself.
    void moveTo(Vector2 p, int frames = 1) {
        h.world().input().mouseMove(p);
        h.step(frames);
    }
    // Looks at root objects only, so what the tests ask for must sit at the top level of the
    // scene.
    engine::GameObject* object(const std::string& name) {
        for (engine::GameObject* r : h.world().roots())
            if (r->name == name) return r;
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    float scaleOf(const std::string& name) { return object(name)->transform().localScale.x; }
    engine::testing::Harness h;
};

TEST_F(HoverTest, ZoomGrowsOncePerVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        // Five frames over the object give 1.2 once. Growing in each frame would reach about 2.49.
        moveTo(screenOf(-3.f, 0.f), 5);
        EXPECT_NEAR(scaleOf("Lung"), 1.2f, 1e-5f) << visit;
        // Moving within the object is no new entry, so it must not grow again.
        moveTo(screenOf(-3.2f, 0.3f), 3);  // still over it
        EXPECT_NEAR(scaleOf("Lung"), 1.2f, 1e-5f) << visit;
        moveTo(screenOf(0.f, -4.f));
        EXPECT_NEAR(scaleOf("Lung"), 1.f, 1e-5f) << visit;
    }
}

TEST_F(HoverTest, BriefTextGrowsFromItsStartScaleAndShowsItsContent) {
    moveTo(screenOf(3.f, 0.f), 2);
    // This object starts at scale 2, so it grows to 2.2 and returns to 2, not to 1.
    EXPECT_NEAR(scaleOf("Bone"), 2.2f, 1e-5f);
    EXPECT_TRUE(object("BonePanel")->activeSelf());
    EXPECT_EQ(object("BoneText")->getComponent<engine::Text>()->text, "The femur");
    moveTo(screenOf(0.f, -4.f));
    EXPECT_NEAR(scaleOf("Bone"), 2.f, 1e-5f);
    EXPECT_FALSE(object("BonePanel")->activeSelf());
}

TEST_F(HoverTest, QuantitiesMoveTheHolderInAndOut) {
    moveTo(screenOf(0.f, 3.f), 2);
    EXPECT_TRUE(object("MassPanel")->activeSelf());
    // The holder comes forward to z 0 while the label is hovered and goes back to z 4 afterwards.
    const engine::Vector3 in = object("Holder")->transform().position();
    EXPECT_EQ(in.y, -2.f);
    EXPECT_EQ(in.z, 0.f);
    moveTo(screenOf(0.f, -4.f));
    EXPECT_FALSE(object("MassPanel")->activeSelf());
    EXPECT_EQ(object("Holder")->transform().position().z, 4.f);
}

TEST_F(HoverTest, GradeSixQuantitiesIgnoreAnyHeight) {
    // The second visit shows that going out and in again gives the same places. The height stays 0
    // throughout, where the holder in the test above is put at -2.
    for (int visit = 0; visit < 2; ++visit) {
        moveTo(screenOf(-3.f, 3.f), 3);
        EXPECT_TRUE(object("Mass6Panel")->activeSelf());
        const engine::Vector3 in = object("Holder6")->transform().position();
        EXPECT_EQ(in.x, 0.f);
        EXPECT_EQ(in.y, 0.f);
        EXPECT_EQ(in.z, 0.f);
        moveTo(screenOf(0.f, -4.f));
        EXPECT_FALSE(object("Mass6Panel")->activeSelf());
        const engine::Vector3 out = object("Holder6")->transform().position();
        EXPECT_EQ(out.y, 0.f);
        EXPECT_EQ(out.z, 4.f);
    }
    EXPECT_FALSE(object("MassPanel")->activeSelf()) << "the grade 7 label is left alone";
}

TEST_F(HoverTest, LearnB1SetsItsScaleOutrightWhateverItWas) {
    moveTo(screenOf(3.f, 3.f), 5);
    EXPECT_TRUE(object("LeafPanel")->activeSelf());
    EXPECT_NEAR(scaleOf("Leaf"), 1.2f, 1e-6f) << "1.2 however many hover frames, not the start scale 2 grown";
    moveTo(screenOf(0.f, -4.f));
    EXPECT_FALSE(object("LeafPanel")->activeSelf());
    // Leaving sets 1 as well, although the object started at 2, so the start scale does not come
    // back.
    EXPECT_NEAR(scaleOf("Leaf"), 1.f, 1e-6f);
}

}  // namespace
