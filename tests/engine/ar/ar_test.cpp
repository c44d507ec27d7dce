/*
 * Checks how image targets report status changes and how ArDriver sets statuses by hand, with no
 * camera picture involved. A change made on a target, or through the driver by target name,
 * reaches the handlers registered on that target with the previous and the new status. Listener
 * records those pairs, so the tests compare whole histories rather than just the final status. The
 * fixture loads a scene whose targets differ in naming, enabled state and activity, which decides
 * what each driver call reaches.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ar/ar_camera.h"
#include "engine/ar/ar_driver.h"
#include "engine/ar/image_target.h"
#include "engine/ar/register_ar.h"
#include "engine/core/registry.h"
#include "engine/testing/harness.h"

using engine::ArDriver;
using engine::ImageTarget;
using engine::TrackingStatus;
using engine::testing::Harness;

namespace {

using Change = std::pair<TrackingStatus, TrackingStatus>;

// Registers with the image target on its object when it starts, like the app's handlers do.
class Listener : public engine::Behaviour {
  public:
    std::vector<Change> heard;
    bool throws = false;
    // Objects made by listenerOn carry no target, so this finds none there and their explicit
    // listen call does the registering. In a scene object that has both components, this is what
    // registers.
    void start() override {
        if (auto* t = ImageTarget::onObject(gameObject())) listen(*t);
    }
    void listen(ImageTarget& t) {
        t.registerHandler(*this, [this](TrackingStatus a, TrackingStatus b) {
            // Recorded before the throw, so a failing handler still shows that it was called.
            heard.emplace_back(a, b);
            if (throws) throw std::runtime_error("handler failed");
        });
    }
};

// Four targets: one named by its field, one that falls back on its object's name, one with the
// component disabled and one on an inactive object.
const char* kScene = R"({"scene": "Ar", "objects": [
  {"id": 1, "name": "ARCamera", "components": [{"type": "ArCamera"}]},
  {"id": 2, "name": "ImageTargetStones", "components": [{"type": "ImageTargetBehaviour", "fields": {"targetName": "stones"}}]},
  {"id": 3, "name": "Leaves", "components": [{"type": "ImageTargetBehaviour"}]},
  {"id": 4, "name": "Switched", "components": [{"type": "ImageTargetBehaviour", "enabled": false}]},
  {"id": 5, "name": "Away", "active": false, "components": [{"type": "ImageTargetBehaviour"}]}
]})";

class ArTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The component types have to be known before the scene is loaded, since the scene refers
        // to them by type name.
        engine::registerArComponents(engine::registry());
        h.addScene("Ar", kScene);
        ASSERT_TRUE(h.loadScene("Ar"));
        stones = ImageTarget::onObjectNamed("ImageTargetStones");
        leaves = ImageTarget::onObjectNamed("Leaves");
        ASSERT_NE(stones, nullptr);
        ASSERT_NE(leaves, nullptr);
    }
    // The listener's object is the handler's owner, so destroying that object is enough to end its
    // calls.
    Listener& listenerOn(ImageTarget& t, const std::string& name) {
        auto* l = h.world().createObject(name).addComponent<Listener>();
        l->listen(t);
        return *l;
    }

    Harness h;
    // Owned by the scene's world, so these are valid only while their objects live.
    ImageTarget* stones = nullptr;
    ImageTarget* leaves = nullptr;
};

// Five status calls follow the registration, but only four pairs are heard because the repeated
// ExtendedTracked is no change. Each pair starts with the status the one before it ended on.
TEST_F(ArTest, StatusChangesCallHandlersWithPreviousAndNew) {
    EXPECT_EQ(stones->status(), TrackingStatus::NoPose);
    EXPECT_EQ(stones->trackableName(), "stones");
    EXPECT_EQ(leaves->trackableName(), "Leaves");
    Listener& l = listenerOn(*stones, "L");

    EXPECT_EQ(ArDriver::found("stones"), 1);
    stones->setStatus(TrackingStatus::ExtendedTracked);
    stones->setStatus(TrackingStatus::ExtendedTracked);  // no change, no call
    ArDriver::lost("stones");
    ArDriver::setStatus("stones", TrackingStatus::Limited, engine::TrackingStatusInfo::ExcessiveMotion);
    EXPECT_EQ(l.heard, (std::vector<Change>{{TrackingStatus::NoPose, TrackingStatus::Tracked},
                                            {TrackingStatus::Tracked, TrackingStatus::ExtendedTracked},
                                            {TrackingStatus::ExtendedTracked, TrackingStatus::NoPose},
                                            {TrackingStatus::NoPose, TrackingStatus::Limited}}));
    EXPECT_EQ(stones->statusInfo(), engine::TrackingStatusInfo::ExcessiveMotion);
    EXPECT_STREQ(engine::trackingStatusName(stones->status()), "Limited");
    EXPECT_STREQ(engine::trackingStatusInfoName(stones->statusInfo()), "ExcessiveMotion");
    // The other target heard nothing of it.
    EXPECT_EQ(leaves->status(), TrackingStatus::NoPose);
}

TEST_F(ArTest, DeadOwnersAreSkippedAndFailuresDoNotStopTheOthers) {
    Listener& first = listenerOn(*stones, "First");
    Listener& doomed = listenerOn(*stones, "Doomed");
    Listener& last = listenerOn(*stones, "Last");
    first.throws = true;
    h.world().destroyImmediate(doomed.gameObject());
    // Three were registered; the destroyed owner's handler is no longer counted.
    EXPECT_EQ(stones->handlerCount(), 2u);

    ArDriver::found("stones");
    // The exception is caught and logged for each handler, so Last is still called although First
    // threw.
    EXPECT_EQ(first.heard.size(), 1u);
    EXPECT_EQ(last.heard.size(), 1u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "handler failed"));

    // Registering again replaces; unregistering ends the calls.
    first.throws = false;
    // The owner is the key: had this added a second handler instead, the next change would bring
    // First to three entries, not two.
    first.listen(*stones);
    stones->unregisterHandler(last);
    ArDriver::lost("stones");
    EXPECT_EQ(first.heard.size(), 2u);
    EXPECT_EQ(last.heard.size(), 1u);
    stones->unregisterHandler(last);  // absent: nothing happens
    EXPECT_EQ(stones->handlerCount(), 1u);
}

TEST_F(ArTest, HandlerMayUnregisterOthersDuringTheCall) {
    Listener& a = listenerOn(*stones, "A");
    Listener& b = listenerOn(*stones, "B");
    // Replaces the handler that listenerOn gave A, so A records one entry per change. The pair it
    // stores is a dummy, as only the number of calls is checked.
    stones->registerHandler(a, [&](TrackingStatus, TrackingStatus) {
        a.heard.emplace_back(TrackingStatus::NoPose, TrackingStatus::NoPose);
        stones->unregisterHandler(b);
    });
    ArDriver::found("stones");
    // The call works on the list as it stood when the change began.
    EXPECT_EQ(a.heard.size(), 1u);
    EXPECT_EQ(b.heard.size(), 1u);
    ArDriver::lost("stones");
    EXPECT_EQ(b.heard.size(), 1u);
}

TEST_F(ArTest, DriverReachesTargetsByNameAllOrInView) {
    // kAll reaches the disabled target and the one on the inactive object too, hence 4; the
    // in-view toggle further down is narrower.
    EXPECT_EQ(ArDriver::setStatus(ArDriver::kAll, TrackingStatus::Detected), 4);
    EXPECT_EQ(leaves->status(), TrackingStatus::Detected);
    ArDriver::lost(ArDriver::kAll);
    // An unknown name changes nothing, returns 0 and leaves a warning that quotes the name.
    EXPECT_EQ(ArDriver::found("missing"), 0);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "'missing'"));

    // In view: the enabled targets on active objects, so not "Switched" or "Away".
    auto* switched = h.find("Switched")->getComponent<ImageTarget>();
    // Starts from a mixed state: stones is found and leaves is not. The toggle then turns every
    // target in view on and returns true; with all of them found, the next one turns them off and
    // returns false.
    stones->setStatus(TrackingStatus::Tracked);
    EXPECT_TRUE(ArDriver::toggleInView());
    EXPECT_EQ(leaves->status(), TrackingStatus::Tracked);
    EXPECT_EQ(switched->status(), TrackingStatus::NoPose);
    EXPECT_FALSE(ArDriver::toggleInView());
    EXPECT_EQ(stones->status(), TrackingStatus::NoPose);
    EXPECT_EQ(leaves->status(), TrackingStatus::NoPose);

    // With the AR camera switched off, the keys track nothing.
    ASSERT_NE(engine::ArCamera::current(), nullptr);
    engine::ArCamera::current()->setEnabled(false);
    // A disabled camera is still the current one, so the false below comes from its being off and
    // not from its absence.
    EXPECT_EQ(engine::ArCamera::current(), h.find("ARCamera")->getComponent<engine::ArCamera>());
    EXPECT_FALSE(ArDriver::toggleInView());
    EXPECT_EQ(stones->status(), TrackingStatus::NoPose);
}

// The found status is held back past the first frame, because handlers registered in start would
// otherwise miss it. The first step leaves the listener silent and the second delivers a single
// change from NoPose to Tracked.
TEST(ArStart, FoundAtStartReachesHandlersRegisteredInStart) {
    Harness h;
    engine::registerArComponents(engine::registry());
    // The same name as in the scene text, so that loading can create the listener.
    engine::registry().add<Listener>("Test.Listener");
    ArDriver::setFoundAtStart(true);
    h.addScene("S", R"({"scene": "S", "objects": [{"id": 1, "name": "T",
      "components": [{"type": "ImageTargetBehaviour"}, {"type": "Test.Listener"}]}]})");
    ASSERT_TRUE(h.loadScene("S"));
    auto* l = h.find("T")->getComponent<Listener>();
    h.step();
    EXPECT_TRUE(l->heard.empty());
    h.step();
    EXPECT_EQ(l->heard, (std::vector<Change>{{TrackingStatus::NoPose, TrackingStatus::Tracked}}));
    EXPECT_EQ(ImageTarget::onObject(*h.find("T"))->statusInfo(), engine::TrackingStatusInfo::Normal);
}

}  // namespace
