/*
 * Checks steps, the coroutines a behaviour starts with startStep(), and the delayed calls made
 * with invoke(). A step runs at once up to its first wait and is then resumed by later frames
 * until it finishes, throws, is stopped, or its object is deactivated or its component destroyed.
 * The fixture places one Stepper on a host object; its steps leave marks in trace and ticks, which
 * the tests read between harness steps. A default frame lasts 1/60 s.
 */
#include <gtest/gtest.h>

#include "engine/testing/harness.h"
#include "probe.h"

using engine::GameObject;
using engine::Step;
using engine::testing::Harness;

namespace {

class Stepper : public engine::Behaviour {
  public:
    std::vector<std::string> trace;
    int ticks = 0;
    bool flag = false;

    Step waitFrames(int n) {
        trace.push_back("begin");
        for (int i = 0; i < n; ++i) {
            co_await engine::nextFrame();
            ++ticks;
        }
        trace.push_back("end");
    }
    Step waitSeconds(float s) {
        co_await engine::seconds(s);
        trace.push_back("seconds");
    }
    Step waitRealtime(float s) {
        co_await engine::secondsRealtime(s);
        trace.push_back("realtime");
    }
    Step waitFlag() {
        // The lambda reads flag through this at each test, so a change made between frames is
        // seen.
        co_await engine::until([this] { return flag; });
        trace.push_back("flag");
    }
    Step inner() {
        trace.push_back("inner begin");
        co_await engine::nextFrame();
        trace.push_back("inner end");
    }
    Step outer() {
        trace.push_back("outer begin");
        // Waiting on another step runs its first part immediately, so "inner begin" follows "outer
        // begin" with no frame between them.
        co_await inner();
        trace.push_back("outer end");
    }
    Step thrower() {
        co_await engine::nextFrame();
        throw std::runtime_error("step broke");
    }
    Step Tick() {
        co_await engine::nextFrame();
        ++ticks;
    }
    void Count() { ++ticks; }
    static void declare(engine::TypeBuilder<Stepper>& t) {
        t.op("Tick", &Stepper::Tick).op("Count", &Stepper::Count);
    }
};

class Steps : public ::testing::Test {
  protected:
    void SetUp() override {
        // Starting a step or delaying a call by name needs the operations that declare() lists, so
        // the type is registered first.
        engine::registry().add<Stepper>("Test.Stepper");
        obj = &h.world().createObject("Host");
        s = obj->addComponent<Stepper>();
    }
    Harness h;
    GameObject* obj = nullptr;
    Stepper* s = nullptr;
};

TEST_F(Steps, FirstPartRunsInsideTheStartingCall) {
    auto handle = s->startStep(s->waitFrames(2));
    EXPECT_EQ(s->trace, std::vector<std::string>{"begin"});
    EXPECT_FALSE(handle.done());
    // Each step passes one wait. After the second the loop ends, and the final part runs in that
    // same frame.
    h.step();
    EXPECT_EQ(s->ticks, 1);
    h.step();
    EXPECT_TRUE(handle.done());
    EXPECT_EQ(s->trace.back(), "end");
}

TEST_F(Steps, DeactivationEndsStepsButDisablingDoesNot) {
    auto a = s->startStep(s->waitFrames(100));
    s->setEnabled(false);
    h.step(2);
    EXPECT_EQ(s->ticks, 2) << "a disabled behaviour's steps go on";
    obj->setActive(false);
    // Deactivation ends the step inside the call, with no frame needed, and activating the object
    // again does not bring it back.
    EXPECT_TRUE(a.done());
    obj->setActive(true);
    h.step(2);
    EXPECT_EQ(s->ticks, 2);
}

TEST_F(Steps, DestroyingTheComponentEndsItsSteps) {
    auto a = s->startStep(s->waitFrames(100));
    h.world().destroy(*s);
    h.step(3);
    EXPECT_TRUE(a.done());
}

TEST_F(Steps, ScaledWaitsStandStillAtTimeScaleZeroWhileFrameWaitsGoOn) {
    h.world().time().timeScale = 0.f;
    s->startStep(s->waitSeconds(0.5f));
    s->startStep(s->waitFrames(10));
    s->startStep(s->waitRealtime(0.1f));
    // 60 frames are one real second: the frame wait takes its 10, the 0.1 s realtime wait ends,
    // and the scaled wait gains nothing.
    h.step(60);
    EXPECT_EQ(s->ticks, 10);
    EXPECT_EQ(std::count(s->trace.begin(), s->trace.end(), "seconds"), 0);
    EXPECT_EQ(std::count(s->trace.begin(), s->trace.end(), "realtime"), 1);
    h.world().time().timeScale = 1.f;
    // 29 frames make about 0.483 s, still short of 0.5 s. Two more make about 0.517 s, clear of
    // rounding at the exact boundary.
    h.step(29);
    EXPECT_EQ(std::count(s->trace.begin(), s->trace.end(), "seconds"), 0);
    h.step(2);
    EXPECT_EQ(std::count(s->trace.begin(), s->trace.end(), "seconds"), 1);
}

TEST_F(Steps, SecondsWaitResumesAtTheFirstFrameReachingTheTime) {
    // Table: wait, frame time, frames until resumed.
    struct Case {
        float wait, frame;
        int frames;
    };
    // A wait of 0.25 s at 0.1 s a frame stands at 0.2 after two frames, so it resumes in the
    // third. A wait of zero still takes one frame.
    for (Case c : {Case{0.f, 0.1f, 1}, Case{0.1f, 0.1f, 1}, Case{0.25f, 0.1f, 3}, Case{1.f, 0.25f, 4}}) {
        s->trace.clear();
        h.frameTime = c.frame;
        auto handle = s->startStep(s->waitSeconds(c.wait));
        int frames = 0;
        // The cap turns a wait that does not end into a failed comparison and not a hang.
        while (!handle.done() && frames < 100) {
            h.step();
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << "wait " << c.wait << " at frame time " << c.frame;
    }
}

TEST_F(Steps, ConditionIsTestedAtOnceThenEachFrame) {
    s->flag = true;
    // The flag is already set, so the step runs to its end inside the starting call, without a
    // frame.
    s->startStep(s->waitFlag());
    EXPECT_EQ(s->trace, std::vector<std::string>{"flag"});
    s->trace.clear();
    s->flag = false;
    s->startStep(s->waitFlag());
    h.step(3);
    EXPECT_TRUE(s->trace.empty());
    s->flag = true;
    h.step();
    EXPECT_EQ(s->trace, std::vector<std::string>{"flag"});
}

TEST_F(Steps, NestedStepResumesTheOuterInTheSamePass) {
    s->startStep(s->outer());
    EXPECT_EQ(s->trace, (std::vector<std::string>{"outer begin", "inner begin"}));
    // One frame finishes the inner step and carries on with the outer one, so nesting costs no
    // extra frame.
    h.step();
    EXPECT_EQ(s->trace, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST_F(Steps, StopOneStopAllAndExceptionsEndOnlyThatStep) {
    auto a = s->startStep(s->waitFrames(100));
    auto b = s->startStep(s->waitFrames(100));
    s->stopStep(a);
    h.step();
    EXPECT_TRUE(a.done());
    EXPECT_FALSE(b.done());
    // Only b ran: two live steps would have given 2.
    EXPECT_EQ(s->ticks, 1);
    s->stopStep(a);  // no-op when done
    s->stopAllSteps();
    EXPECT_TRUE(b.done());

    auto t = s->startStep(s->thrower());
    // Started after the throwing step, so it also shows that the pass goes on past the exception.
    auto other = s->startStep(s->waitFrames(2));
    h.step(2);
    EXPECT_TRUE(t.done());
    EXPECT_TRUE(other.done());
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "step broke"));
}

TEST_F(Steps, StartByNameAndDelayedCalls) {
    s->startStep("Tick");
    h.step();
    EXPECT_EQ(s->ticks, 1);

    s->ticks = 0;
    s->invoke("Count", 0.1f);
    s->invoke("Count", 0.1f);
    EXPECT_TRUE(s->isInvoking("Count"));
    // A delay of 0.1 s is six frames. Five make about 0.083 s, so nothing fires; two more make
    // about 0.117 s.
    h.step(5);
    EXPECT_EQ(s->ticks, 0);
    h.step(2);
    EXPECT_EQ(s->ticks, 2) << "several pending calls of one name all fire";
    EXPECT_FALSE(s->isInvoking());

    s->ticks = 0;
    s->invokeRepeating("Count", 0.f, 0.05f);
    h.step(30);  // 0.5 s
    // 0.5 s at 0.05 s a call is about ten calls, with one either way left for rounding and the
    // initial call.
    EXPECT_GE(s->ticks, 9);
    EXPECT_LE(s->ticks, 11);
    s->cancelInvoke("Count");
    int before = s->ticks;
    h.step(10);
    EXPECT_EQ(s->ticks, before);

    s->invoke("Count", 0.5f);
    // The call is still pending when its component goes, and the 60 frames run well past its 0.5
    // s.
    h.world().destroy(*s);
    h.step(60);  // dropped with its component; nothing crashes
}

TEST_F(Steps, UnknownDelayedCallWarns) {
    s->invoke("Missing", 0.f);
    // The warning is already there without a step, so the name is looked up when invoke() is
    // called and not when the delay ends.
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning, "Missing"));
}

}  // namespace
