/*
 * Clicks on objects in the "Taps" scene and checks which panel opens and when the chooser accepts
 * the next click. State is shared through the static PanelChoose_CB::Instance: its block flag is
 * set while a panel is open, and clicks stay without effect until half a second after closing. The
 * scene has to be loaded before the chooser is used, which SetUp takes care of.
 */
#include "kit/labels/tap_panels.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "kit/labels/register_labels.h"
#include "tests/kit/kit_fixture.h"

using engine::Vector2;

namespace {

// 100 pixels per unit on 1000 x 1000, (500, 500) on the origin.
Vector2 screenOf(float x, float y) {
    // The heart at (-3, 0) is clicked at pixel (200, 500) and the brain at (3, 0) at (800, 500).
    return {500.f + 100.f * x, 500.f + 100.f * y};
}

class TapPanelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kit_test::registerEngine();
        registerLabelComponents(engine::registry());
        h.world().input().setScreenSize(1000, 1000);
        kit_test::addFixture(h, "Taps", "labels/taps.json");
        ASSERT_TRUE(h.loadScene("Taps"));
        h.step();
    }
    // Takes two steps, one with the button down and one with it up, so each click also uses up two
    // frames of game time.
    void clickAt(Vector2 p) {
        h.world().input().mouseMove(p);
        h.world().input().mouseButton(0, true);
        h.step();
        h.world().input().mouseButton(0, false);
        h.step();
    }
    // Searches the roots because a closed panel is inactive and find() would not return it; an
    // unknown name is reported as a failure.
    bool shown(const std::string& name) {
        for (engine::GameObject* r : h.world().roots())
            if (r->name == name) return r->activeSelf();
        ADD_FAILURE() << "no object " << name;
        return false;
    }
    Class6::PanelChoose_CB& chooser() { return *Class6::PanelChoose_CB::Instance; }
    engine::testing::Harness h;
};

TEST_F(TapPanelsTest, OnePanelAtATimeAndHalfASecondAfterClosing) {
    clickAt(screenOf(-3.f, 0.f));
    EXPECT_TRUE(shown("HeartPanel"));
    EXPECT_TRUE(chooser().block);
    EXPECT_EQ(chooser().newhit.get(), h.find("Heart"));
    clickAt(screenOf(3.f, 0.f));
    EXPECT_FALSE(shown("BrainPanel")) << "blocked while the heart's panel is open";

    // Simple() hides the panel at once, while the chooser's block outlasts it by 0.5 s. The click
    // that follows takes just two frames and so still falls inside that wait.
    h.find("Heart")->getComponent<Class6::NUM_CB>()->Simple();
    EXPECT_FALSE(shown("HeartPanel"));
    clickAt(screenOf(3.f, 0.f));
    EXPECT_FALSE(shown("BrainPanel")) << "still blocked within 0.5 s of closing";
    h.advance(0.5f);
    clickAt(screenOf(3.f, 0.f));
    EXPECT_TRUE(shown("BrainPanel"));
}

TEST_F(TapPanelsTest, ReleasesOverNothingOrAnUnlabelledObjectOpenNothing) {
    for (Vector2 p : {screenOf(0.f, -4.f), screenOf(0.f, 3.f)}) {
        clickAt(p);
        EXPECT_FALSE(chooser().block);
        EXPECT_FALSE(shown("HeartPanel"));
        EXPECT_FALSE(shown("BrainPanel"));
    }
    // A click that does open a panel shows that the two misses left the chooser ready for use.
    clickAt(screenOf(3.f, 0.f));
    EXPECT_TRUE(shown("BrainPanel"));
}

}  // namespace
