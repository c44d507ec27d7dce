#include "kit/tracking_gate/tracking_gate.h"

#include <gtest/gtest.h>

#include <vector>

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
    GatedActivity& make() {
        auto& o = h.world().createObject("Activity");
        return *o.addComponent<GatedActivity>();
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

}  // namespace
