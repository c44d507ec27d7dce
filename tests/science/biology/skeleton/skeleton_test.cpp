// The skeleton puzzle: its tracked 60 s countdown, the two places of a side bone, and its post.

#include <gtest/gtest.h>

#include <string>

#include "engine/math/color.h"
#include "engine/render/renderer.h"
#include "science/biology/skeleton/bone_explorer.h"
#include "science/biology/skeleton/skeleton_puzzle.h"
#include "tests/science/biology/labelling_chapter.h"

namespace {

using biology_test::LabellingChapter;

TEST_F(LabellingChapter, SkeletonTimerReadsZeroForAWholeSecondAndLosesAfter61TrackedSeconds) {
    open("class6/body_movements", "BodyMovements_AR");
    a.seconds(5.f);
    EXPECT_EQ(uiText("Timer"), "");  // nothing before the first tracked frame
    a.findTarget("body_movements");
    a.seconds(0.5f);
    EXPECT_EQ(uiText("Timer"), "Timer : 59");
    a.loseTarget("body_movements");
    a.seconds(10.f);
    EXPECT_EQ(uiText("Timer"), "Timer : 59");
    a.findTarget("body_movements");
    a.seconds(59.7f);  // 0.2 s past the minute
    EXPECT_EQ(uiText("Timer"), "Timer : 0");
    EXPECT_FALSE(shown("LostPanel"));
    a.seconds(0.7f);
    EXPECT_EQ(uiText("Timer"), "Timer : 0");
    EXPECT_FALSE(shown("LostPanel"));
    a.seconds(0.3f);
    EXPECT_TRUE(shown("LostPanel"));
    ASSERT_EQ(postsOf(6), 1u);
    EXPECT_FALSE(a.journal().back().won);

    // Completing afterwards plays the win; the poster keeps the loss.
    snap({"Skull", "Ribcage", "Spine", "Left Arm", "Right Arm", "Left Leg", "Right Leg"});
    EXPECT_TRUE(shown("DonePanel"));
    EXPECT_EQ(uiText("WinText"), "The skeleton is complete!");
    ASSERT_EQ(postsOf(6), 2u);
    EXPECT_TRUE(a.journal().back().won);
    EXPECT_FALSE(a.journal().back().posted);
}

TEST_F(LabellingChapter, ASideBoneTakesTheNearerPlaceTheSecondOnATieAndItsMirror) {
    open("class6/body_movements", "BodyMovements_NonAR");
    struct Case {
        const char* name;
        float towardSecond;  // 0: on the first place, 1: on the second, 0.5: halfway
        float secondScaleX;
        float scaleX;  // the bone's x scale afterwards, in its own widths
        const char* place;
    };
    // The places of one pair are 4.4 apart: only a drop near one snaps, so the tie is made with the
    // two places moved together. The snapped bone takes its own width, turned as the place is.
    const Case cases[] = {
        {"near first, positive", 0.1f, 1.f, 1.f, "Left ArmPoint"},
        {"near second, mirrored", 0.9f, -1.f, -1.f, "Right ArmPoint"},
        {"tie", 0.5f, 1.f, 1.f, "Right ArmPoint"},
        {"second at zero scale", 0.9f, 0.f, 0.f, "Right ArmPoint"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(a.open("BodyMovements_NonAR"));
        auto* bone = a.object("LeftArm")->getComponent<Class6::selectskeleton>();
        const float width = a.object("LeftArm")->transform().localScale.x;
        engine::GameObject* first = a.object("Left ArmPoint");
        engine::GameObject* second = a.object("Right ArmPoint");
        first->transform().setPosition({-0.6f, 0.15f, 1.3f});
        second->transform().setPosition({0.6f, 0.15f, 1.3f});
        second->transform().localScale.x = c.secondScaleX;
        const engine::Vector3 at =
            first->transform().position() +
            (second->transform().position() - first->transform().position()) * c.towardSecond;
        a.object("LeftArm")->transform().setPosition(at);
        bone->onMouseUp();
        ASSERT_TRUE(bone->hassnaped);
        EXPECT_EQ(pos("LeftArm"), pos(c.place));
        EXPECT_FLOAT_EQ(a.object("LeftArm")->transform().localScale.x, c.scaleX * width);
    }
}

TEST_F(LabellingChapter, ABoneWithOnePlaceKeepsItsScaleAndMissesFromOneUnit) {
    open("class6/body_movements", "BodyMovements_NonAR");
    auto* skull = a.object("Skull")->getComponent<Class6::selectskeleton>();
    const float width = a.object("Skull")->transform().localScale.x;
    a.object("SkullPoint")->transform().localScale.x = -1.f;
    const engine::Vector3 point = pos("SkullPoint");
    a.object("Skull")->transform().setPosition(point + engine::Vector3(0, 0, 1.f));
    skull->onMouseUp();
    EXPECT_FALSE(skull->hassnaped);
    EXPECT_EQ(pos("Skull"), skull->initpos);
    a.object("Skull")->transform().setPosition(point + engine::Vector3(0, 0, 0.99f));
    skull->onMouseUp();
    EXPECT_TRUE(skull->hassnaped);
    EXPECT_FLOAT_EQ(a.object("Skull")->transform().localScale.x, width);
    EXPECT_FALSE(shown("LabelBox"));
}

}  // namespace

namespace {

using biology_test::LabellingChapter;

engine::Material& materialOf(engine::GameObject* o) {
    return o->getComponent<engine::Renderer>()->material();
}

TEST_F(LabellingChapter, BoneExplorerTapsDoubleTapsAndTheGuard) {
    open("class6/body_movements", "BodyMovements_Learn");
    a.tapObject("Skull");
    EXPECT_EQ(materialOf(a.object("Skull")).shader, "Highlight");
    EXPECT_TRUE(shown("SkullLabel"));
    a.tapObject("Spine");
    EXPECT_EQ(materialOf(a.object("Skull")).shader, "Standard");
    EXPECT_FALSE(shown("SkullLabel"));
    EXPECT_TRUE(shown("SpineLabel"));

    a.tapObject("Arm");
    a.tapObject("Arm");  // the second tap of a double tap
    EXPECT_FALSE(shown("AllSkull"));
    EXPECT_TRUE(shown("ArmDetail"));
    // Empty space (the board has no collider) inside the guard: nothing.
    const engine::Vector2 empty(40, 300);
    a.harness().tap(empty);
    a.harness().tap(empty);
    EXPECT_TRUE(shown("ArmDetail"));

    a.tapObject("Humerus");
    EXPECT_EQ(uiText("SubPartText"), "Humerus: the upper arm bone");
    EXPECT_EQ(materialOf(a.object("Humerus")).shader, "Transparent");
    // The sweep takes over from the next frame on, from 150.
    EXPECT_EQ(engine::Color32(materialOf(a.object("Humerus")).color).a, 151);
    a.seconds(0.5f);
    const engine::Color32 pulsing(materialOf(a.object("Humerus")).color);
    EXPECT_EQ(pulsing.r, 231);
    EXPECT_GT(pulsing.a, 190);
    EXPECT_LT(pulsing.a, 215);
    // Tapping the name tag of another part selects that part through its leader line.
    a.tapObject("RadiusTag");
    EXPECT_EQ(uiText("SubPartText"), "Radius: a forearm bone");
    const engine::Color32 kept(materialOf(a.object("Humerus")).color);
    a.seconds(0.3f);
    EXPECT_EQ(engine::Color32(materialOf(a.object("Humerus")).color), kept);
    EXPECT_EQ(materialOf(a.object("Humerus")).shader, "Standard");
    auto* elbow = a.object("Elbow")->getComponent<Class6::textrend>();
    elbow->showtextdisplay();
    EXPECT_EQ(engine::Color32(materialOf(a.object("Elbow")).color), engine::Color32(32, 116, 116, 255));

    // Past the guard a double tap on empty space goes back to the overview.
    a.harness().tap(empty);
    a.harness().tap(empty);
    EXPECT_TRUE(shown("AllSkull"));
    EXPECT_FALSE(shown("ArmDetail"));
    EXPECT_FALSE(shown("SubPartPanel"));
}

TEST_F(LabellingChapter, BoneExplorerDoubleTapOnEmptySpaceBeforeAnyBoneChangesNothing) {
    open("class6/body_movements", "BodyMovements_Learn");
    a.harness().tap({40, 300});
    a.harness().tap({40, 300});
    EXPECT_TRUE(shown("AllSkull"));
    for (const char* bone : {"Skull", "Ribcage", "Spine", "Arm", "Leg"})
        EXPECT_EQ(materialOf(a.object(bone)).shader, "Standard") << bone;
}

}  // namespace
