/*
 * Tests the animator by loading scenes from JSON, driving it with play calls and parameters,
 * advancing the harness clock and reading back state names, normalised time, transforms, events
 * and the log. The controller text kController is set inline in the fixture's scene, and in the
 * last test is handed out by an asset reader instead. Normalised time counts in lengths of the
 * current state, so the same number of seconds gives different values in different states. Time
 * checks allow a small tolerance because the clock moves in whole steps.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/registry.h"
#include "engine/render/animator.h"
#include "engine/render/register_render.h"
#include "engine/testing/harness.h"
#include "tests/engine/math/near.h"

using engine::Animator;
using engine::Vector3;
using engine::testing::Harness;
using engine::testing_near::near;

namespace {

// Receives animation events.
class EventLog : public engine::Behaviour {
  public:
    int done = 0;
    std::vector<int> hits;
    void onDone() { ++done; }
    void onHit(int n) { hits.push_back(n); }
    // These names are what the controller's events call: "Hit" passes its intParameter to onHit,
    // "Done" takes no argument.
    static void declare(engine::TypeBuilder<EventLog>& t) {
        t.op("Done", &EventLog::onDone).op("Hit", &EventLog::onHit);
    }
};

const char* kController = R"({
  "defaultState": "Idle",
  "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Open", "type": "Bool"},
                 {"name": "Count", "type": "Int", "defaultInt": 2}, {"name": "Speed", "type": "Float"}],
  "states": [
    {"name": "Idle", "duration": 1, "loop": true},
    {"name": "Wave", "duration": 0.5,
     "curves": [{"property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 1, 0]}]},
                {"path": "Arm", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 90, 0]}]}],
     "events": [{"time": 0.5, "function": "Hit", "intParameter": 7}, {"time": 1, "function": "Done"}]},
    {"name": "Open", "duration": 2},
    {"name": "Fast", "duration": 1}
  ],
  "transitions": [
    {"from": "Idle", "to": "Wave", "conditions": [{"parameter": "Go", "mode": "If"}], "hasExitTime": true, "exitTime": 0.5},
    {"from": "Wave", "to": "Idle", "hasExitTime": true, "exitTime": 1},
    {"anyState": true, "to": "Open", "conditions": [{"parameter": "Open", "mode": "If"}], "duration": 0.25},
    {"from": "Open", "to": "Fast", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 2}]}
  ]
})";

class AnimatorTest : public ::testing::Test {
  protected:
    // The scene names Animator and Test.EventLog by type, so both are registered before it loads.
    // The controller is joined in without quotes and so becomes a nested object, not a path. A
    // failed ASSERT here keeps the test body from running.
    void SetUp() override {
        engine::registerRenderComponents(engine::registry());
        engine::registry().add<EventLog>("Test.EventLog");
        std::string scene = R"({"scene": "A", "objects": [{"id": 1, "name": "Bird",
            "components": [{"type": "Animator", "fields": {"controller": )" +
                            std::string(kController) + R"(}}, {"type": "Test.EventLog"}],
            "children": [{"name": "Arm"}]}]})";
        h.addScene("A", scene);
        ASSERT_TRUE(h.loadScene("A"));
        bird = h.find("Bird");
        anim = bird->getComponent<Animator>();
        events = bird->getComponent<EventLog>();
        ASSERT_NE(anim, nullptr);
    }

    Harness h;
    engine::GameObject* bird = nullptr;
    Animator* anim = nullptr;
    EventLog* events = nullptr;
};

TEST_F(AnimatorTest, EnablingPlaysTheDefaultStateAndReactivationResets) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_TRUE(anim->isName("Idle"));
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.f);
    EXPECT_EQ(anim->getInteger("Count"), 2);
    // Idle lasts one second, so its seconds and its normalised time are the same number.
    h.advance(0.5f);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 0.02f);
    // A looping state's time goes on past 1.
    h.advance(1.f);
    EXPECT_NEAR(anim->normalizedTime(), 1.5f, 0.03f);

    // Moves both the state and a parameter away from their defaults, so that the reactivation has
    // something to put back: Idle at time 0 and Count at 2.
    anim->play("Open");
    anim->setInteger("Count", 9);
    bird->setActive(false);
    bird->setActive(true);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.f);
    EXPECT_EQ(anim->getInteger("Count"), 2);

    // Disabled, it stands still.
    anim->setEnabled(false);
    h.advance(0.3f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.f);
}

TEST_F(AnimatorTest, PlayByNameWithAndWithoutRestart) {
    anim->play("Open");
    EXPECT_EQ(anim->currentStateName(), "Open");
    h.advance(0.5f);
    float before = anim->normalizedTime();
    // Open lasts two seconds: 0.5 / 2 = 0.25.
    EXPECT_NEAR(before, 0.25f, 0.02f);
    // Naming the state already playing, with no time given, lets it run on. A time given as third
    // argument does move it, as the next calls show.
    anim->play("Open");
    EXPECT_FLOAT_EQ(anim->normalizedTime(), before);
    anim->play("Open", 0, 0.f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.f);
    anim->play("Open", -1, 0.75f);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.75f);

    // Asked for twice but warned about once, and the current state stays.
    anim->play("Nowhere");
    anim->play("Nowhere");
    EXPECT_EQ(anim->currentStateName(), "Open");
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "'Nowhere'"));
    // A layer the controller does not have is refused with a warning, even though the state
    // exists.
    anim->play("Idle", 3);
    EXPECT_EQ(anim->currentStateName(), "Open");
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "layer 3"));
}

TEST_F(AnimatorTest, TriggerTransitionWaitsForExitTimeThenAnimatesAndReturns) {
    h.advance(0.1f);
    anim->setTrigger("Go");
    // Now at 0.4 s, short of the exit time of 0.5. The trigger stays set while it waits, and
    // getBool can read it.
    h.advance(0.3f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_TRUE(anim->getBool("Go"));
    h.advance(0.15f);
    EXPECT_EQ(anim->currentStateName(), "Wave");
    // The trigger is used up by the transition.
    EXPECT_FALSE(anim->getBool("Go"));

    // The curves run over the state's half second: the height equals the normalised time.
    h.advance(0.1f);
    float t = anim->normalizedTime();
    EXPECT_GT(t, 0.2f);
    EXPECT_LT(t, 0.8f);
    EXPECT_NEAR(bird->transform().localPosition.y, t, 1e-3f);
    EXPECT_NEAR(bird->findChild("Arm")->transform().localEulerAngles().y, 90.f * t, 0.1f);
    EXPECT_TRUE(events->hits.empty());
    // Events sit at normalised times: Hit at 0.5 with its int argument, Done at the end.
    h.advance(0.1f);
    EXPECT_EQ(events->hits, std::vector<int>{7});
    EXPECT_EQ(events->done, 0);

    // Runs past Wave's end and back into Idle. Done sits at that very end and must still be sent,
    // once, before the state is left; Hit must not come a second time.
    h.advance(0.3f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_EQ(events->done, 1);
    EXPECT_EQ(events->hits.size(), 1u);
    // Held at the end pose once the state is left.
    EXPECT_NEAR(bird->transform().localPosition.y, 1.f, 1e-3f);
}

TEST_F(AnimatorTest, AnyStateTransitionBlendsOverItsDurationAndNotIntoItself) {
    // The bool stays true for the rest of the test, so the any-state condition still holds once
    // Open is current. If the transition could lead into itself, it would start again and
    // isInTransition would not turn false.
    anim->setBool("Open", true);
    h.step();
    EXPECT_TRUE(anim->isInTransition());
    // During the blend the state being left is still the current one; the target shows only as the
    // next.
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_EQ(anim->nextStateName(), "Open");
    h.advance(0.3f);
    EXPECT_FALSE(anim->isInTransition());
    EXPECT_EQ(anim->currentStateName(), "Open");
    float t = anim->normalizedTime();
    h.advance(0.5f);
    EXPECT_GT(anim->normalizedTime(), t);

    // The condition is Greater with a threshold of 2, so 1 does nothing and 2.5 passes.
    anim->setFloat("Speed", 1.f);
    h.step();
    EXPECT_EQ(anim->currentStateName(), "Open");
    anim->setFloat("Speed", 2.5f);
    h.step();
    EXPECT_EQ(anim->currentStateName(), "Fast");
    EXPECT_FALSE(anim->isInTransition());
}

TEST_F(AnimatorTest, NormalizedTimeStandsStillAtTimeScaleZero) {
    h.advance(0.2f);
    float t = anim->normalizedTime();
    h.world().time().timeScale = 0.f;
    h.step(30);
    EXPECT_FLOAT_EQ(anim->normalizedTime(), t);
    // advance counts unscaled time: 0.1 s at scale 2 moves the one-second state on by 0.2.
    h.world().time().timeScale = 2.f;
    h.advance(0.1f);
    EXPECT_NEAR(anim->normalizedTime(), t + 0.2f, 0.04f);
    h.world().time().timeScale = 1.f;
    // The animator's own speed stops it while world time runs at its normal rate.
    anim->speed = 0.f;
    h.step(10);
    EXPECT_NEAR(anim->normalizedTime(), t + 0.2f, 0.04f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersWarnOncePerName) {
    // Two sets and two gets of the same unknown name give one warning together; the gets return
    // false and 0.
    anim->setBool("Nope", true);
    anim->setBool("Nope", false);
    EXPECT_FALSE(anim->getBool("Nope"));
    EXPECT_EQ(anim->getInteger("Nope"), 0);
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "parameter 'Nope' does not exist"));
    anim->setTrigger("Other");
    EXPECT_EQ(h.log().count(engine::LogLevel::Warning), 2u);
    // Open exists but is a bool, so the float is refused and the value stays false.
    anim->setFloat("Open", 1.f);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "is a bool, not a float"));
    EXPECT_FALSE(anim->getBool("Open"));
    EXPECT_TRUE(anim->hasParameter("Count"));
    EXPECT_FALSE(anim->hasParameter("Nope"));
}

TEST(AnimatorData, ControllerFromAnAssetPathAndBadDataReported) {
    Harness h;
    engine::registerRenderComponents(engine::registry());
    std::map<std::string, std::string> files{{"anim/bird.json", kController}};
    // Returning nullopt is how the reader says that a path has no file; the Lost object's
    // controller takes that way.
    engine::AnimatorController::setAssetReader([&](const std::string& path) -> std::optional<std::string> {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
    h.addScene("P", R"({"scene": "P", "objects": [
      {"id": 1, "name": "Bird", "components": [{"type": "Animator", "fields": {"controller": "anim/bird.json"}}]},
      {"id": 2, "name": "Lost", "components": [{"type": "Animator", "fields": {"controller": "anim/none.json"}}]}
    ]})");
    ASSERT_TRUE(h.loadScene("P"));
    auto* bird = h.find("Bird")->getComponent<Animator>();
    EXPECT_EQ(bird->currentStateName(), "Idle");
    h.advance(0.25f);
    EXPECT_NEAR(bird->normalizedTime(), 0.25f, 0.02f);
    auto* lost = h.find("Lost")->getComponent<Animator>();
    // A controller that cannot be read does not fail the scene: the animator is there, with no
    // controller and an empty state name.
    EXPECT_EQ(lost->currentStateName(), "");
    EXPECT_EQ(lost->runtimeController(), nullptr);
    EXPECT_EQ(h.log().count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "anim/none.json"));

    h.addScene("Bad", R"({"scene": "Bad", "objects": [{"id": 1, "name": "B", "components": [
      {"type": "Animator", "fields": {"controller": {"states": [{"name": "A"}],
        "transitions": [{"from": "A", "to": "Z", "hasExitTime": true}]}}}]}]})");
    // Drops the error about the missing file, so that what is found next comes from the second
    // scene.
    h.log().clear();
    h.loadScene("Bad");
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "no state 'Z'"));
    // The reader refers to the local files map, so it is taken out before the map goes away.
    engine::AnimatorController::setAssetReader(nullptr);
}

}  // namespace
