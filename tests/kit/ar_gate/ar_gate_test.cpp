/*
 * Drives image-target tracking statuses through ArDriver and checks what the gate does with each
 * change: the enabled flags of the target's renderers, colliders and canvases, the bool raised
 * through the static TrackFoundEvent, and the log line. Probes subscribe to that event when
 * created and append what they hear to one list shared by the whole process. The fixture empties
 * that list before each test, and tests that compare it after earlier changes empty it again
 * first. Most tests load a scene through load() and then change a status; the rest build their
 * objects or scenes themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ar/ar_camera.h"
#include "engine/ar/ar_driver.h"
#include "engine/ar/image_target.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/ar_gate/register_ar_gate.h"
#include "tests/kit/kit_fixture.h"

using engine::ArDriver;
using engine::GameObject;
using engine::TrackingStatus;
using engine::testing::Harness;

namespace {

// Every value the gate gave each probe, in order: "<name>:1" / "<name>:0".
std::vector<std::string>& heard() {
    // A function-local static outlives the harness and its scenes, so entries stay until someone
    // clears them.
    static std::vector<std::string> lines;
    return lines;
}

// An activity behind the gate: subscribes when created, keeps the last value.
struct GateProbe : engine::Behaviour {
    bool found = false;
    void awake() override {
        // The probe has no matching unsubscribe, so its entry has to leave the list by other means
        // when its scene goes.
        DefaultTrackableEventHandler::TrackFoundEvent.subscribe(this, &GateProbe::onFound);
    }
    void onFound(bool value) {
        found = value;
        heard().push_back(gameObject().name + ":" + (value ? "1" : "0"));
    }
    // Has the signature of onFound but is never subscribed, so a test can ask to unsubscribe the
    // right object with the wrong method.
    void other(bool value) { heard().push_back(gameObject().name + ".other:" + (value ? "1" : "0")); }
};

class ArGate : public ::testing::Test {
  protected:
    // Component types are registered before any scene naming them is loaded. The registry is
    // reached through a global accessor, so harnesses made inside a test find the same types.
    void SetUp() override {
        kit_test::registerEngine();
        registerArGateComponents(engine::registry());
        engine::registry().add<GateProbe>("Test.GateProbe");
        heard().clear();
        kit_test::addFixture(h, "TwoTargets", "ar_gate/two_targets.json");
        kit_test::addFixture(h, "Plain", "ar_gate/plain.json");
    }
    // Loads a scene and runs one frame. ASSERT_TRUE returns from this helper only, so the calling
    // test goes on after a failed load.
    void load(const std::string& scene) {
        ASSERT_TRUE(h.loadScene(scene));
        h.step();
    }
    GameObject& object(const std::string& name) {
        // Inactive objects too, which World::find skips.
        GameObject* o = nullptr;
        // The first match in root order wins; once one is found the remaining roots are passed
        // over.
        for (GameObject* r : h.world().roots())
            if (!o) o = r->findDescendant(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Whether every renderer, collider and canvas under the target is enabled (or all disabled).
    bool contentIs(const std::string& target, bool on) {
        // One part that differs from `on` makes the answer false. A target with no such parts
        // answers true for either value.
        GameObject& t = object(target);
        bool all = true;
        for (auto* r : t.getComponentsInChildren<engine::Renderer>(true)) all = all && r->enabled() == on;
        for (auto* c : t.getComponentsInChildren<engine::Collider>(true)) all = all && c->enabled() == on;
        for (auto* c : t.getComponentsInChildren<engine::Canvas>(true)) all = all && c->enabled() == on;
        return all;
    }
    Harness h;
};

TEST_F(ArGate, EveryStatusChangeShowsOrHidesTheContentAndRaisesItsValue) {
    load("TwoTargets");
    auto* stones = engine::ImageTarget::onObjectNamed("ImageTargetStones");
    ASSERT_NE(stones, nullptr);
    struct Case {
        TrackingStatus next;
        // The value expected from the event, and also the enabled state expected of the content.
        bool raised;
    };
    // Each row follows the one before it: (previous, new) pairs.
    const Case cases[] = {
        {TrackingStatus::Limited, false},         // no pose -> limited: lost, though nothing was found
        {TrackingStatus::Detected, true},         // limited -> detected
        {TrackingStatus::Tracked, true},          // detected -> tracked: found again
        {TrackingStatus::ExtendedTracked, true},  // tracked -> extended: found a third time
        {TrackingStatus::NoPose, false},          // extended -> no pose
        {TrackingStatus::Tracked, true},          // no pose -> tracked
        {TrackingStatus::Limited, false},         // tracked -> limited
    };
    for (const Case& c : cases) {
        // Leaves only this row's values, so the comparison below fails on a missing raise as well
        // as on a doubled one.
        heard().clear();
        ArDriver::setStatus("stones", c.next);
        const std::string what = engine::trackingStatusName(c.next);
        EXPECT_EQ(heard(), (std::vector<std::string>{std::string("Listener:") + (c.raised ? "1" : "0")}))
            << what;
        EXPECT_TRUE(contentIs("ImageTargetStones", c.raised)) << what;
        EXPECT_TRUE(h.log().contains(std::string("Trackable stones ") + what + " -- ")) << what;
    }
    // The other target's content is never touched by the first one's changes.
    EXPECT_TRUE(contentIs("ImageTargetLeaves", false));
}

TEST_F(ArGate, TheLogLineNamesTargetStatusAndDetail) {
    load("TwoTargets");
    ArDriver::setStatus("stones", TrackingStatus::Limited, engine::TrackingStatusInfo::ExcessiveMotion);
    EXPECT_TRUE(h.log().contains("Trackable stones Limited -- ExcessiveMotion"));
}

// Both targets raise the same event, and it carries a bool without saying which target changed.
// Five driver calls give four values, 1, 1, 0, 1, because losing the unseen leaves changes
// nothing. The probe reads false in between although the stones content is still shown.
TEST_F(ArGate, WithTwoTargetsTheLastValueWins) {
    load("TwoTargets");
    auto* probe = object("Listener").getComponent<GateProbe>();
    ArDriver::found("stones");
    ArDriver::lost("leaves");  // never found: no pose to no pose is no change, so nothing is raised
    EXPECT_TRUE(probe->found);
    ArDriver::found("leaves");
    ArDriver::setStatus("leaves", TrackingStatus::Limited);
    EXPECT_FALSE(probe->found) << "found on the first, lost on the second";
    EXPECT_TRUE(contentIs("ImageTargetStones", true));
    EXPECT_TRUE(contentIs("ImageTargetLeaves", false));
    ArDriver::found("leaves");
    EXPECT_TRUE(probe->found);
    EXPECT_EQ(heard(), (std::vector<std::string>{"Listener:1", "Listener:1", "Listener:0", "Listener:1"}));
}

// Enabled and active are separate states: the gate sets the renderer's flag, while the object
// remains inactive in the hierarchy.
TEST_F(ArGate, AnInactiveChildGetsItsPartsEnabledButStaysInvisible) {
    load("TwoTargets");
    ArDriver::found("stones");
    GameObject& hidden = object("StonesHidden");
    EXPECT_FALSE(hidden.activeInHierarchy());
    EXPECT_TRUE(hidden.getComponent<engine::Renderer>()->enabled());
}

// Detected and ExtendedTracked are tried before Tracked, because the reward stays on once switched
// on and could no longer show that they leave it off.
TEST_F(ArGate, TrackerFoundSwitchesOnWhenTrackedOnlyAndNeverOff) {
    load("TwoTargets");
    GameObject& reward = object("StonesReward");
    ArDriver::setStatus("stones", TrackingStatus::Detected);
    EXPECT_FALSE(reward.activeSelf()) << "detected is found for the gate, not for TrackerFound";
    ArDriver::setStatus("stones", TrackingStatus::ExtendedTracked);
    EXPECT_FALSE(reward.activeSelf());
    ArDriver::setStatus("stones", TrackingStatus::Tracked);
    EXPECT_TRUE(reward.activeSelf());
    ArDriver::lost("stones");
    EXPECT_TRUE(reward.activeSelf()) << "left on after the target is lost";
}

TEST_F(ArGate, SubscribeUnsubscribeKeepEntriesAndOrder) {
    GameObject& a = h.world().createObject("A");
    GameObject& b = h.world().createObject("B");
    auto* pa = a.addComponent<GateProbe>();  // subscribed once by its creation hook
    auto* pb = b.addComponent<GateProbe>();
    auto& event = DefaultTrackableEventHandler::TrackFoundEvent;
    event.subscribe(pa, &GateProbe::onFound);  // A, B, A
    // The target is built by hand, with its name set before the handler is added and a frame run
    // before the first status change.
    h.world().createObject("Target").addComponent<engine::ImageTarget>()->targetName = "t";
    h.find("Target")->addComponent<DefaultTrackableEventHandler>();
    h.step();

    // What is unsubscribed from A just before a row's status change.
    enum class Change { None, NeverSubscribed, Subscribed };
    struct Case {
        const char* what;
        Change change;
        std::vector<std::string> calls;
    };
    // The rows share one list, so each starts from what the last one left: A, B, A becomes A, B,
    // then B, and a further unsubscribe leaves B alone.
    const Case cases[] = {
        {"twice subscribed is called twice", Change::None, {"A:1", "B:1", "A:1"}},
        {"a handler never subscribed changes nothing", Change::NeverSubscribed, {"A:1", "B:1", "A:1"}},
        {"one unsubscribe removes the last entry only", Change::Subscribed, {"A:1", "B:1"}},
        {"the second removes the other", Change::Subscribed, {"B:1"}},
        {"a third finds none", Change::Subscribed, {"B:1"}},
    };
    for (const Case& c : cases) {
        if (c.change == Change::NeverSubscribed) event.unsubscribe(pa, &GateProbe::other);
        if (c.change == Change::Subscribed) event.unsubscribe(pa, &GateProbe::onFound);
        // Going to no pose first makes the found below a real change, since an unchanged status
        // raises nothing. Any value this raises is cleared before the comparison.
        ArDriver::lost("t");
        heard().clear();
        ArDriver::found("t");
        EXPECT_EQ(heard(), c.calls) << c.what;
    }
    EXPECT_TRUE(pb->found);
}

// The event is static and outlives the scene, so a subscriber's entry must be dropped with its
// scene. The count goes from 1 to 0 on loading Plain, and a later status change reaches nobody.
TEST_F(ArGate, ASubscriberGoneWithItsSceneIsNotCalledAfterTheNextLoad) {
    load("TwoTargets");
    const size_t before = DefaultTrackableEventHandler::TrackFoundEvent.handlerCount();
    EXPECT_EQ(before, 1u);
    load("Plain");
    heard().clear();
    EXPECT_EQ(DefaultTrackableEventHandler::TrackFoundEvent.handlerCount(), 0u) << "the list does not grow";
    // The plain scene's camera is off: set the status directly, as the tracker would.
    engine::ImageTarget::onObjectNamed("Target")->setStatus(TrackingStatus::Tracked);
    EXPECT_TRUE(heard().empty());
}

TEST_F(ArGate, APlainSceneSwitchesTheArCameraOffSoNothingIsTracked) {
    load("Plain");
    ASSERT_NE(engine::ArCamera::current(), nullptr);
    EXPECT_FALSE(engine::ArCamera::current()->enabled());
    EXPECT_FALSE(ArDriver::trackingOn());
    EXPECT_FALSE(ArDriver::toggleInView());
}

TEST_F(ArGate, ArCameraSwitchesOfBothGradesAndOptionGoOnWithoutACamera) {
    for (const char* type : {"Class6.arcameradisable", "Class7.arcameradisable", "Class7.Option"}) {
        // A new harness for each type keeps one type's camera and error count out of the next
        // one's checks.
        Harness fresh;
        // The type name is spliced between two raw strings, giving for example {"type":
        // "Class7.Option"}. Scene S has an ArCamera to switch off; None holds the same switch
        // without one and must run without an error.
        const std::string scene = std::string(R"({"scene": "S", "objects": [
            {"id": 1, "name": "ARCamera", "components": [{"type": "ArCamera"}]},
            {"id": 2, "name": "Switch", "components": [{"type": ")") +
                                  type + R"("}]}]})";
        fresh.addScene("S", scene);
        fresh.addScene("None", std::string(R"({"scene": "None", "objects": [
            {"id": 1, "name": "Switch", "components": [{"type": ")") +
                                   type + R"("}]}]})");
        ASSERT_TRUE(fresh.loadScene("S")) << type;
        EXPECT_FALSE(engine::ArCamera::current()->enabled()) << type;
        ASSERT_TRUE(fresh.loadScene("None")) << type;
        fresh.step(2);
        EXPECT_EQ(fresh.log().count(engine::LogLevel::Error), 0u) << type;
    }
}

// A frame is run after the target moves, before the follower's position is read. In Plain the
// object must still be at (5, 5, 5) after further frames.
TEST_F(ArGate, FreecubeFollowsTheStonesTargetAndIdlesWithoutIt) {
    load("TwoTargets");
    GameObject& stones = object("ImageTargetStones");
    stones.transform().setPosition({1.f, 2.f, 3.f});
    h.step();
    EXPECT_EQ(object("Free").transform().position(), engine::Vector3(1.f, 2.f, 3.f));
    load("Plain");
    h.step(2);
    EXPECT_EQ(object("Free").transform().position(), engine::Vector3(5.f, 5.f, 5.f));
}

TEST_F(ArGate, AnObjectWithoutTrackingComponentStaysSilent) {
    load("TwoTargets");
    // Drops the lines logged while loading, so both checks concern only the found call sent to all
    // targets.
    h.log().clear();
    ArDriver::found(ArDriver::kAll);
    EXPECT_FALSE(h.log().contains("Trackable Bare"));
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 0u);
}

}  // namespace
