/*
 * Plays the angle-pairs game and its learning scene with simulated pointer input, and compares the
 * results with a separate table of partner angles. Questions are not fixed, so tests read the
 * current kind and enlarged angle from the manager, then look up the partner to tap. The shared
 * fixture turns an angle's collider into a screen point for hovering and tapping, and catches log
 * output. One derived fixture opens the game and checks score, lives and posted results; the other
 * opens the learning scene and checks which angles grow.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "maths/geometry/angle_pairs/angle_pairs.h"
#include "maths/geometry/register_geometry.h"
#include "tests/kit/support/activity_harness.h"
#include "tests/maths/geometry/common/ui_tap.h"

namespace {

// The health label repeats this glyph once per life in front of " :H", so no lives reads " :H".
const std::string kLife = "\u2590";
// The local scale of an angle at rest. A grown angle has twice this, 2/3.
constexpr float kRest = 1.f / 3.f;

// The figure's partners, as a student reads them off two parallel lines and a transversal.
const std::map<int, std::map<int, int>> kPartners = {
    {0, {{1, 5}, {5, 1}, {2, 6}, {6, 2}, {3, 7}, {7, 3}, {4, 8}, {8, 4}}},
    {1, {{3, 6}, {6, 3}, {4, 5}, {5, 4}}},
    {2, {{1, 8}, {8, 1}, {2, 7}, {7, 2}}},
    {3, {{3, 5}, {5, 3}, {4, 6}, {6, 4}}},
};

// A point inside an angle's sector: the mean of its collider's corners, in world space.
engine::Vector3 inside(engine::GameObject& angle) {
    // Scales and shifts the mean corner but applies no rotation and no parent scale, so it holds
    // for angles that have neither. The current scale is read on each call: a mean 3 units out
    // lies 1 unit from the position at rest and 2 units when grown.
    auto* collider = angle.getComponent<engine::MeshCollider>();
    engine::Vector3 sum = engine::Vector3::zero();
    for (const auto& v : collider->vertices()) sum = sum + v;
    sum = sum * (1.f / static_cast<float>(collider->vertices().size()));
    const engine::Vector3 s = angle.transform().localScale;
    return angle.transform().position() + engine::Vector3(sum.x * s.x, sum.y * s.y, sum.z * s.z);
}

class PairsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        registerGeometryComponents(engine::registry());
        capture = std::make_shared<engine::CaptureSink>();
        // The log keeps its sinks beyond a single test, so TearDown must remove this one or later
        // tests would write into it as well.
        engine::log::addSink(capture);
        ASSERT_TRUE(a.addChapter("class7/lines_and_angles_7"));
    }
    void TearDown() override { engine::log::removeSink(capture); }

    engine::GameObject& angle(int number) { return *a.object("Angle" + std::to_string(number)); }
    float scaleOf(int number) { return angle(number).transform().localScale.x; }
    engine::Vector2 screen(const engine::Vector3& p) {
        const engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(p);
        return {s.x, s.y};
    }
    // The pointer rests over an angle for a frame, then goes to an empty corner.
    void hover(int number) {
        a.world().input().mouseMove(screen(inside(angle(number))));
        a.frames(2);
    }
    void leave() {
        a.world().input().mouseMove(screen({-8.5f, -5.5f, 0.f}));
        a.frames(2);
    }
    void tapAngle(int number) {
        // Worked out once, before the pointer arrives: hovering grows the angle, and a second call
        // would then give a different point.
        const engine::Vector2 at = screen(inside(angle(number)));
        a.world().input().mouseMove(at);
        a.frames();
        a.harness().tap(at);
        a.frames();
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> capture;
};

class PairGame : public PairsFixture {
  protected:
    void SetUp() override {
        PairsFixture::SetUp();
        ASSERT_TRUE(a.open("LinesAndAngles7Pairs"));
        manager = Class7::ChoiceManager::Instance();
        // Guards against an instance left over from a scene that an earlier test opened.
        ASSERT_EQ(&manager->gameObject(), a.object("ChoiceManager"));
    }
    int askedNumber() { return manager->enlarged()->SelfID; }
    // at() throws when the table has no partner for the enlarged angle, so an impossible question
    // fails the test instead of passing silently.
    int partnerNow() { return kPartners.at(manager->AngleTypeChoice).at(askedNumber()); }
    std::string text(const char* name) { return a.object(name)->getComponent<engine::TextMesh>()->text; }
    Class7::ChoiceManager* manager = nullptr;
};

TEST_F(PairGame, TheRightPartnerScoresAndAnyOtherAngleCostsALife) {
    EXPECT_EQ(text("TextScore"), "0 :S");
    EXPECT_EQ(text("TextHealth"), kLife + kLife + kLife + " :H");
    std::set<int> kindsAsked;
    for (int round = 0; round < 6; ++round) {
        const int asked = askedNumber();
        const int kind = manager->AngleTypeChoice;
        kindsAsked.insert(kind);
        SCOPED_TRACE("kind " + std::to_string(kind) + ", angle " + std::to_string(asked));
        EXPECT_FLOAT_EQ(scaleOf(asked), 2 * kRest);
        EXPECT_TRUE(a.object("PairText" + std::to_string(kind))->activeSelf());
        // The big angle itself and an angle that is no partner of this kind: a life each, the question stays.
        int other = 1;
        while (other == partnerNow() || other == asked) ++other;
        // `other` is the lowest number that is neither asked nor partner: for angle 1 and kind 0
        // the partner is 5, so 1 and 2 are tapped.
        for (int wrong : {asked, other}) {
            const int health = manager->Health;
            tapAngle(wrong);
            EXPECT_EQ(manager->Health, health - 1) << wrong;
            EXPECT_EQ(askedNumber(), asked);
            EXPECT_EQ(manager->AngleTypeChoice, kind);
            // The two wrong taps take the lives from 3 to 1. Refilling here keeps the game from
            // being lost during the six rounds.
            if (manager->Health <= 1) manager->Health = 3;
        }
        const int score = manager->Score;
        tapAngle(partnerNow());
        EXPECT_EQ(manager->Score, score + 1);
        EXPECT_EQ(text("TextScore"), std::to_string(score + 1) + " :S");
        // The last question's prompt goes; the angle shrinks back unless it is asked again.
        if (askedNumber() != asked) {
            leave();
            EXPECT_FLOAT_EQ(scaleOf(asked), kRest);
        }
        // The next question may be of the same kind, and then its prompt has to stay; comparing
        // the two values covers both outcomes.
        EXPECT_EQ(manager->AngleTypeChoice == kind,
                  a.object("PairText" + std::to_string(kind))->activeSelf());
    }
}

TEST_F(PairGame, HoverGrowsAnAngleThatShrinksWhenLeftButTheBigOneStays) {
    const int asked = askedNumber();
    const int other = asked == 1 ? 2 : 1;
    hover(other);
    EXPECT_FLOAT_EQ(scaleOf(other), 2 * kRest);
    leave();
    EXPECT_FLOAT_EQ(scaleOf(other), kRest);
    hover(asked);
    leave();
    EXPECT_FLOAT_EQ(scaleOf(asked), 2 * kRest);
}

TEST_F(PairGame, TheTwentiethPointPostsTheWinOnceAndPlayGoesOn) {
    // The partner is looked up again for each tap because every point brings a new question.
    for (int i = 0; i < 19; ++i) tapAngle(partnerNow());
    EXPECT_TRUE(a.journal().empty());
    tapAngle(partnerNow());
    EXPECT_EQ(manager->Score, 20);
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_EQ(a.journal()[0].gameId, "70451");
    EXPECT_FALSE(a.object("LostPanel")->activeSelf());
    tapAngle(partnerNow());
    EXPECT_EQ(manager->Score, 21);
    EXPECT_EQ(text("TextScore"), "21 :S");
    EXPECT_EQ(a.journal().size(), 1u);
}

TEST_F(PairGame, NoLivesLeftStopsTheAnglesUntilPlayAgain) {
    // An angle is never its own partner, so each of these taps costs a life.
    for (int i = 0; i < 3; ++i) tapAngle(askedNumber());
    EXPECT_EQ(text("TextHealth"), " :H");
    EXPECT_TRUE(a.object("LostPanel")->activeSelf());
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    // The angles no longer answer.
    tapAngle(partnerNow());
    // The right partner was tapped, yet neither number moved: the tap was ignored, not judged.
    EXPECT_EQ(manager->Score, 0);
    EXPECT_EQ(manager->Health, 0);
    geometry_test::tapUi(a, "ReplayButton");
    EXPECT_FALSE(a.object("LostPanel")->activeSelf());
    EXPECT_EQ(manager->Health, 3);
    EXPECT_EQ(text("TextHealth"), kLife + kLife + kLife + " :H");
    tapAngle(partnerNow());
    EXPECT_EQ(manager->Score, 1);
}

TEST_F(PairGame, AKindNoAngleHasIsReportedAndNeverAsked) {
    // Clearing entry 2 on every angle leaves kind 2, alternate exterior, with nothing to ask.
    for (auto& angle : manager->angleArray) angle->AnglesTypeArray[2] = 0;
    // Drops whatever loading the scene logged, so the final count covers only the reset and the
    // draws after it.
    capture->clear();
    manager->ResetGame();
    EXPECT_TRUE(capture->contains(engine::LogLevel::Error, "alternate exterior"));
    std::set<int> kinds;
    // Many draws, so that each remaining kind turns up and the excluded one would have had ample
    // chance to appear.
    for (int i = 0; i < 200; ++i) {
        manager->ChangeAngle();
        kinds.insert(manager->AngleTypeChoice);
        ASSERT_TRUE(manager->enlarged()->CheckIfPossible(manager->AngleTypeChoice));
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 3}));
    EXPECT_EQ(capture->count(engine::LogLevel::Error), 1u) << "reported once";
}

class PairLearn : public PairsFixture {
  protected:
    void SetUp() override {
        PairsFixture::SetUp();
        ASSERT_TRUE(a.open("LinesAndAngles7PairsLearn"));
    }
};

TEST_F(PairLearn, AChosenKindGrowsTheAngleUnderThePointerAndItsPartner) {
    // No kind chosen: nothing grows.
    hover(3);
    EXPECT_FLOAT_EQ(scaleOf(3), kRest);
    leave();
    // The order matters: a button's index is the kind expected in DecidedAngle and the key into
    // kPartners.
    const char* buttons[] = {"CorrespondingButton", "AlternateInteriorButton", "AlternateExteriorButton",
                             "ConsecutiveInteriorButton"};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(buttons[kind]);
        // Swaps the six letters of "Button" for "Info", so "CorrespondingButton" gives
        // "CorrespondingInfo". Each panel must still be hidden before its own button is tapped.
        EXPECT_FALSE(
            a.object(std::string(buttons[kind]).replace(std::string(buttons[kind]).find("Button"), 6, "Info"))
                ->activeSelf());
        a.tapObject(buttons[kind]);
        a.frames();
        EXPECT_EQ(Class7::AngleDecider::Instance()->DecidedAngle, kind);
        leave();
        for (const auto& [number, partner] : kPartners.at(kind)) {
            hover(number);
            // All eight angles are checked, so a third one growing along with the pair is caught.
            for (int n = 1; n <= 8; ++n)
                EXPECT_FLOAT_EQ(scaleOf(n), (n == number || n == partner) ? 2 * kRest : kRest)
                    << "over " << number << ", angle " << n;
            leave();
            EXPECT_FLOAT_EQ(scaleOf(number), kRest);
            EXPECT_FLOAT_EQ(scaleOf(partner), kRest);
        }
        // An angle without a partner of this kind grows alone.
        for (int n = 1; n <= 8; ++n) {
            // Kind 0 pairs all eight angles, so this loop tests nothing for it. For kind 2, which
            // uses 1, 2, 7 and 8, it stops at angle 3.
            if (kPartners.at(kind).count(n)) continue;
            hover(n);
            EXPECT_FLOAT_EQ(scaleOf(n), 2 * kRest);
            leave();
            break;
        }
    }
}

TEST_F(PairLearn, AnInfoPanelShowsWhilePressedAndGoesWhenThePointerLeaves) {
    engine::GameObject* info = a.object("AlternateInteriorInfo");
    EXPECT_FALSE(info->activeSelf());
    const engine::Vector2 at = a.screenOf("AlternateInteriorButton");
    a.world().input().mouseMove(at);
    a.frames();
    a.harness().tap(at);
    a.frames();
    // The pointer still rests on the button after the tap; moving it away is what hides the panel.
    EXPECT_TRUE(info->activeSelf());
    EXPECT_NE(info->getComponent<engine::TextMesh>()->text.find("opposite"), std::string::npos);
    leave();
    EXPECT_FALSE(info->activeSelf());
}

}  // namespace
