/*
 * Opens the helper scene through a headless harness, plays it with simulated drags, taps and
 * elapsed time, and reads the outcome back from the text the scene shows. The drag test checks
 * placing and returning pieces. The round test is one long sequence in which each tap depends on
 * the locks and waits before it, so its steps cannot be reordered.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "tests/kit/support/activity_harness.h"

namespace {

// The window page of the helpers, played headless the way the screenshots play it.
class HelperShowcase : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(a.addContentScene("scenes/kit_helpers.json"));
        ASSERT_TRUE(a.open("KitHelpers"));
        a.frames(2);
    }
    std::string ui(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    std::string label(int i) {
        return a.object("DragLabel" + std::to_string(i))->getComponent<engine::TextMesh>()->text;
    }
    kit_test::ActivityHarness a;
};

TEST_F(HelperShowcase, PiecesArePlacedOnTheirPadsOrSentHome) {
    const engine::Vector3 pad = a.object("Pad0")->transform().position();
    // Dropped 0.3 above the pad's position, so placing has to tolerate a near miss.
    a.dragObjectTo("Piece0", pad + engine::Vector3(0, 0.3f, 0));
    EXPECT_EQ(label(0), "free\nown target\nplaced");
    const engine::Vector3 start = a.object("Piece1")->transform().position();
    a.dragObjectTo("Piece1", {2.5f, -3.f, 0});
    EXPECT_EQ(label(1), "height held\nnearest\nsent home");
    const engine::Vector3 back = a.object("Piece1")->transform().position();
    EXPECT_NEAR((back - start).magnitude(), 0.f, 1e-3f);
}

TEST_F(HelperShowcase, TheCountdownWaitsForTheTargetAndTheRoundWinsLocksAndRestarts) {
    EXPECT_EQ(ui("CountdownText"), "Time Left: 01:30");
    a.seconds(2.f);
    EXPECT_EQ(ui("CountdownText"), "Time Left: 01:30");
    a.findTarget("helpers");
    a.seconds(2.2f);
    // Counting starts at the target: 90 - 2.2 leaves 87.8 seconds, shown rounded down as 01:27.
    EXPECT_EQ(ui("CountdownText"), "Time Left: 01:27");

    a.tapObject("WrongAnswer");
    EXPECT_EQ(ui("RoundText"), "Wrong: input locked");
    a.tapObject("RightAnswer");  // locked: no win
    EXPECT_EQ(ui("RoundText"), "Wrong: input locked");
    // Outlasts the lock left by the wrong answer, so the same tap now wins.
    a.seconds(1.2f);
    a.tapObject("RightAnswer");
    EXPECT_EQ(ui("RoundText"), "Won: locked, restarting");
    a.tapObject("WrongAnswer");
    EXPECT_EQ(ui("LivesText"), "Lives \xE2\x96\x88 \xE2\x96\x88 ");
    a.seconds(4.5f);
    // The reloaded scene has the same name, so the reset text and the third life are what show the
    // restart.
    EXPECT_EQ(a.activeScene(), "KitHelpers");
    EXPECT_EQ(ui("RoundText"), "Playing: tap the green cube");
    EXPECT_EQ(ui("LivesText"), "Lives \xE2\x96\x88 \xE2\x96\x88 \xE2\x96\x88 ");
}

}  // namespace
