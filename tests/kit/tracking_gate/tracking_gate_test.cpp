#include "kit/tracking_gate/tracking_gate.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ar/image_target.h"
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "kit/ar_gate/default_trackable_event_handler.h"

namespace {

engine::Event<bool> found;

// An activity waiting on its target: the gate follows the owner's enabled state.
struct GatedActivity : engine::Behaviour {
    kit::TrackingGate gate;
    bool plain = false;
    bool initial = false;
    bool resumed = false;
    void awake() override { gate.attach(found, initial, plain, false); }
    void onEnable() override { gate.onEnable(); }
    void onDisable() override { gate.onDisable(); }
    engine::Step waitForTarget() {
        co_await gate.untilTracked();
        resumed = true;
    }
};

class TrackingGateTest : public ::testing::Test {
  protected:
    void TearDown() override { found.clear(); }
    GatedActivity& make(std::vector<bool>* told = nullptr) {
        auto& o = h.world().createObject("Activity");
        o.setActive(false);
        auto* a = o.addComponent<GatedActivity>();
        if (told) a->gate.changed = [told](bool f) { told->push_back(f); };
        o.setActive(true);
        return *a;
    }
    // A print whose status the tracker sets with no found/lost event: what an activity meets
    // when the target's handler is not listening yet.
    engine::ImageTarget& target(const char* name) {
        return *h.world().createObject(name).addComponent<engine::ImageTarget>();
    }
    engine::testing::Harness h;
};

TEST_F(TrackingGateTest, FollowsTheEventOnlyWhileItsOwnerIsEnabled) {
    GatedActivity& a = make();
    h.step();
    EXPECT_EQ(found.handlerCount(), 1u);
    EXPECT_TRUE(a.gate.paused());
    found.raise(true);
    EXPECT_TRUE(a.gate.tracked());

    a.setEnabled(false);
    EXPECT_EQ(found.handlerCount(), 0u);
    found.raise(false);  // missed while disabled
    EXPECT_TRUE(a.gate.tracked());

    a.setEnabled(true);
    found.raise(false);
    EXPECT_TRUE(a.gate.paused());

    h.world().destroyImmediate(a.gameObject());
    EXPECT_EQ(found.handlerCount(), 0u);
    found.raise(true);  // nothing left to call
}

TEST_F(TrackingGateTest, AttachingTwiceKeepsOneSubscriptionAndTheLatestValues) {
    GatedActivity& a = make();
    h.step();
    a.gate.attach(found, true, false, true);
    a.gate.attach(found, true, false, true);
    EXPECT_EQ(found.handlerCount(), 1u);
    EXPECT_TRUE(a.gate.tracked());
    EXPECT_TRUE(a.gate.initialValue());

    // Moving to another event leaves the first.
    engine::Event<bool> other;
    a.gate.attach(other, false, false, true);
    EXPECT_EQ(found.handlerCount(), 0u);
    EXPECT_EQ(other.handlerCount(), 1u);
    a.gate.detach();
    EXPECT_EQ(other.handlerCount(), 0u);
}

TEST_F(TrackingGateTest, PlainModeIsAlwaysTracked) {
    GatedActivity& a = make();
    h.step();
    a.gate.attach(found, false, true, true);
    found.raise(false);
    EXPECT_TRUE(a.gate.tracked());
    EXPECT_FALSE(a.gate.paused());
    EXPECT_TRUE(a.gate.plainMode());
}

TEST_F(TrackingGateTest, AStepWaitsUntilTracked) {
    GatedActivity& a = make();
    h.step();
    a.startStep(a.waitForTarget());
    h.step(5);
    EXPECT_FALSE(a.resumed);
    found.raise(true);
    h.step(2);
    EXPECT_TRUE(a.resumed);
}

TEST_F(TrackingGateTest, ListensToTheKitsTrackFoundEvent) {
    auto& gate = h.world().createObject("Gate").addComponent<GatedActivity>()->gate;
    h.step();
    const size_t before = DefaultTrackableEventHandler::TrackFoundEvent.handlerCount();
    gate.attach(DefaultTrackableEventHandler::TrackFoundEvent, false, false, true);
    gate.attach(DefaultTrackableEventHandler::TrackFoundEvent, false, false, true);
    EXPECT_EQ(DefaultTrackableEventHandler::TrackFoundEvent.handlerCount(), before + 1);
    gate.detach();
    EXPECT_EQ(DefaultTrackableEventHandler::TrackFoundEvent.handlerCount(), before);
}

// An activity that mirrors the state in a scene field hears each found and lost, and only while
// it listens.
TEST_F(TrackingGateTest, TellsEachChangeToTheActivity) {
    GatedActivity& a = make();
    std::vector<bool> told;
    a.gate.changed = [&](bool f) { told.push_back(f); };
    h.step();
    found.raise(true);
    found.raise(false);
    a.setEnabled(false);
    found.raise(true);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_TRUE(a.gate.paused());
}

// The tracker found the print before the gate listened: no event will ever tell it, so the gate
// asks when it starts, when its owner is enabled again and while a step waits on it.
TEST_F(TrackingGateTest, StartsFromWhatTheTrackerAlreadyFound) {
    struct Case {
        const char* when;
        engine::TrackingStatus status;
        bool targetEnabled;
        bool tracked;
    };
    const Case cases[] = {
        {"tracked before the activity opens", engine::TrackingStatus::Tracked, true, true},
        {"detected counts as found", engine::TrackingStatus::Detected, true, true},
        {"extended tracking counts as found", engine::TrackingStatus::ExtendedTracked, true, true},
        {"limited is not found", engine::TrackingStatus::Limited, true, false},
        {"no print at all", engine::TrackingStatus::NoPose, true, false},
        {"a switched-off target does not count", engine::TrackingStatus::Tracked, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        engine::ImageTarget& print = target("Print");
        print.setStatus(c.status);
        print.setEnabled(c.targetEnabled);
        std::vector<bool> told;
        GatedActivity& a = make(&told);
        h.step();
        EXPECT_EQ(a.gate.tracked(), c.tracked);
        EXPECT_EQ(told, c.tracked ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(found.handlerCount(), 1u);
        h.world().destroyImmediate(a.gameObject());
        h.world().destroyImmediate(print.gameObject());
    }
}

TEST_F(TrackingGateTest, CatchesUpWithAFindItDidNotHear) {
    engine::ImageTarget& print = target("Print");
    std::vector<bool> told;
    GatedActivity& a = make(&told);
    h.step();
    a.startStep(a.waitForTarget());
    h.step(3);
    EXPECT_FALSE(a.resumed);

    // Found with no event: the waiting step sees it on its next check and the owner is told.
    print.setStatus(engine::TrackingStatus::Tracked);
    h.step(2);
    EXPECT_TRUE(a.resumed);
    EXPECT_TRUE(a.gate.tracked());
    EXPECT_EQ(told, std::vector<bool>{true});

    // Lost and found again while the owner was off: enabling it again asks the tracker.
    found.raise(false);
    a.setEnabled(false);
    print.setStatus(engine::TrackingStatus::NoPose);
    print.setStatus(engine::TrackingStatus::Tracked);
    EXPECT_TRUE(a.gate.paused());
    a.setEnabled(true);
    EXPECT_TRUE(a.gate.tracked());
    EXPECT_EQ(told, (std::vector<bool>{true, false, true}));

    // Not listening, nothing to catch up; a lost it did not hear stays unheard.
    a.setEnabled(false);
    found.raise(false);
    a.gate.catchUp();
    EXPECT_TRUE(a.gate.tracked());
}

TEST_F(TrackingGateTest, ARestartWithThePrintStillInViewStartsFound) {
    engine::ImageTarget& print = target("Print");
    GatedActivity& first = make();
    h.step();
    found.raise(true);
    print.setStatus(engine::TrackingStatus::Tracked);
    ASSERT_TRUE(first.gate.tracked());

    // The scene played again: a new activity, the print never left the camera.
    h.world().destroyImmediate(first.gameObject());
    GatedActivity& again = make();
    h.step();
    EXPECT_TRUE(again.gate.tracked());
    again.startStep(again.waitForTarget());
    h.step(2);
    EXPECT_TRUE(again.resumed);
}

TEST_F(TrackingGateTest, ASceneThatStartsTrackedKeepsItWithNoPrint) {
    target("Print");  // no pose
    GatedActivity& a = make();
    h.step();
    a.gate.attach(found, true, false, true);
    a.gate.catchUp();
    EXPECT_TRUE(a.gate.tracked());
    found.raise(false);
    EXPECT_TRUE(a.gate.paused());
    a.gate.catchUp();
    EXPECT_TRUE(a.gate.paused());
}

}  // namespace
