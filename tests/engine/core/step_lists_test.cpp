/*
 * Checks the order in which the scheduler resumes waiting steps, and what happens when the list
 * changes while a pass walks it. Walker supplies steps that write to a shared trace after frame or
 * time waits; Starter starts or stops Walker steps from inside a running one. The tests compare
 * the trace after each harness step, and most end by checking that scheduler().count() is back to
 * 0, so finished and stopped steps leave nothing behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/testing/harness.h"

using engine::Step;
using engine::testing::Harness;

namespace {

// Steps of several hosts with mixed waits, each writing "<name><count>" when it resumes.
class Walker : public engine::Behaviour {
  public:
    std::vector<std::string>* trace = nullptr;
    engine::StepHandle self;

    // The push comes after the wait, so starting the step writes nothing and each later frame adds
    // one entry, from name1 up to the nth.
    Step frames(std::string name, int n) {
        for (int i = 1; i <= n; ++i) {
            co_await engine::nextFrame();
            trace->push_back(name + std::to_string(i));
        }
    }
    Step seconds(std::string name, float s) {
        co_await engine::seconds(s);
        trace->push_back(name);
    }
    // The wait's own condition stops the step it holds.
    Step stopsItself() {
        co_await engine::until([this] {
            stopStep(self);
            return false;
        });
        trace->push_back("ran on after its stop");
    }
    Step stopsItselfThenThrows() {
        co_await engine::until([this]() -> bool {
            stopStep(self);
            throw std::runtime_error("and then this");
        });
        trace->push_back("ran on after its stop");
    }
};

TEST(StepLists, StepsResumeInTheOrderTheyWaitedWhateverWaitsBesideThem) {
    Harness h;
    std::vector<std::string> trace;
    auto& a = *h.world().createObject("A").addComponent<Walker>();
    auto& b = *h.world().createObject("B").addComponent<Walker>();
    a.trace = b.trace = &trace;
    a.startStep(a.frames("a", 3));
    b.startStep(b.seconds("late", 1.5f / 60.f));  // waits two frames (1/60 s each) in the list
    b.startStep(b.frames("b", 3));
    // Half a frame of waiting is over at the first step, so this resumes in frame one, in its
    // place after b.
    a.startStep(a.seconds("early", 0.5f / 60.f));
    h.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "b1", "early"}));
    h.step();
    // A step that waited on keeps its place between those that ran and waited again.
    EXPECT_EQ(trace, (std::vector<std::string>{"a1", "b1", "early", "a2", "late", "b2"}));
    // The third frame writes a3 and then b3, and with that all four steps have ended.
    h.step();
    EXPECT_EQ(trace.back(), "b3");
    EXPECT_EQ(h.world().scheduler().count(), 0u);
}

// A step that starts another, or stops a later one, while the pass walks the list.
class Starter : public engine::Behaviour {
  public:
    std::vector<std::string>* trace = nullptr;
    Walker* other = nullptr;
    engine::StepHandle victim;

    Step startsOnce(std::string name) {
        co_await engine::nextFrame();
        trace->push_back(name + "1");
        // The new step reaches its first wait inside this call, before the starter reaches its own
        // next wait. That puts it ahead of the starter in the following frame.
        other->startStep(other->frames("d", 2));
        co_await engine::nextFrame();
        trace->push_back(name + "2");
    }
    Step stopsVictim() {
        co_await engine::nextFrame();
        trace->push_back("stopper");
        // The victim waits further on in the list, so the pass has not reached it yet in this
        // frame.
        stopStep(victim);
    }
};

TEST(StepLists, StepsStartedDuringAPassGoBeforeTheStepThatStartedThem) {
    // With no free slot (every step waits on) and with one (a step ended before the starter ran).
    for (bool withHole : {false, true}) {
        SCOPED_TRACE(withHole ? "with a free slot" : "without a free slot");
        Harness h;
        std::vector<std::string> trace;
        auto& w = *h.world().createObject("W").addComponent<Walker>();
        auto& s = *h.world().createObject("S").addComponent<Starter>();
        w.trace = s.trace = &trace;
        s.other = &w;
        // The one-frame step comes first and ends in the first pass, before the starter runs,
        // which leaves a free slot ahead of it.
        if (withHole) w.startStep(w.frames("x", 1));
        s.startStep(s.startsOnce("a"));
        w.startStep(w.frames("b", 2));
        h.step();
        h.step();
        // Frame one writes a1 and b1; d, started during it, waits for the next frame. Frame two
        // then runs d1, a2, b2. A reused slot must not change this order.
        std::vector<std::string> expected{"a1", "b1", "d1", "a2", "b2"};
        if (withHole) expected.insert(expected.begin(), "x1");
        EXPECT_EQ(trace, expected);
        h.step();
        EXPECT_EQ(trace.back(), "d2");
        EXPECT_EQ(h.world().scheduler().count(), 0u);
    }
}

TEST(StepLists, AStepStoppedLaterInTheSamePassDoesNotRun) {
    Harness h;
    std::vector<std::string> trace;
    auto& s = *h.world().createObject("S").addComponent<Starter>();
    auto& w = *h.world().createObject("W").addComponent<Walker>();
    s.trace = w.trace = &trace;
    s.startStep(s.stopsVictim());
    // Started after the stopper and before "after", so the test sees both that the victim is
    // passed over and that the step behind it still runs.
    s.victim = w.startStep(w.frames("v", 2));
    w.startStep(w.frames("after", 1));
    h.step();
    EXPECT_EQ(trace, (std::vector<std::string>{"stopper", "after1"}));
    EXPECT_TRUE(s.victim.done());
    EXPECT_EQ(h.world().scheduler().count(), 0u);
}

TEST(StepLists, AConditionThatStopsItsOwnStepEndsItWithoutRunningIt) {
    Harness h;
    std::vector<std::string> trace;
    auto& w = *h.world().createObject("W").addComponent<Walker>();
    w.trace = &trace;
    // The condition is tested first inside startStep, before self is assigned, so that test does
    // not reach this step. A test in a later frame sees the assigned handle and stops it.
    w.self = w.startStep(w.stopsItself());
    h.step(3);
    EXPECT_TRUE(w.self.done());
    auto& t = *h.world().createObject("T").addComponent<Walker>();
    t.trace = &trace;
    t.self = t.startStep(t.stopsItselfThenThrows());
    h.step(3);
    EXPECT_TRUE(t.self.done());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(h.world().scheduler().count(), 0u);
}

}  // namespace
