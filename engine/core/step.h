#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/block_pool.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

class Behaviour;
class Scheduler;
class Step;
struct StepPromise;
using StepCoroutine = std::coroutine_handle<StepPromise>;

enum class WaitKind : unsigned char {
    None,
    Frame,
    Seconds,
    Realtime,
    Condition,
    EndOfFrame,
    FixedStep,
    Step
};

// What a handle sees of a step, and what of its state a frame wait does not read: it outlives
// the step itself, so what it holds for the step is dropped when the step ends.
struct StepShared {
    bool done = false;
    StepCoroutine handle;
    StepCoroutine child;   // the step this one waits on
    StepCoroutine parent;  // the step waiting on this one
    Scheduler* scheduler = nullptr;
    Behaviour* host = nullptr;
    double target = 0.0;  // of a timed wait
    std::function<bool()> condition;
    std::exception_ptr error;
};

// The scheduling state of one step, kept inside its coroutine frame so a resume touches one
// allocation; small, so that a short step's frame fits one cache line.
struct StepState {
    std::shared_ptr<StepShared> shared;
    WaitKind wait = WaitKind::None;  // None while it runs
    bool stopped = false;
    bool failed = false;
    int frame = 0;  // when it began to wait
};

struct StepPromise {
    // Frames of steps side by side, as the resume pass walks them.
    ORRERY_POOLED_ALLOCATION
    StepState state;
    Step get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
        state.shared->error = std::current_exception();
        state.failed = true;
    }
};

// The return type of a timed step: a coroutine that the engine resumes once per frame.
class [[nodiscard]] Step {
  public:
    using promise_type = StepPromise;
    using Handle = StepCoroutine;

    Step(Step&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Step& operator=(Step&& other) noexcept;
    Step(const Step&) = delete;
    ~Step();

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

  private:
    friend struct StepPromise;
    explicit Step(Handle h) : handle_(h) {}
    Handle handle_;
};

inline Step StepPromise::get_return_object() {
    return Step(StepCoroutine::from_promise(*this));
}

// Something that finishes later (a scene load, a bundle load, a request); a step can wait on it.
class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    void setProgress(float p) { progress_ = p; }
    void complete();
    // Called once when the operation completes (at once when already done).
    void onCompleted(std::function<void(AsyncOperation&)> callback);
    bool allowSceneActivation = true;

  private:
    bool done_ = false;
    float progress_ = 0.f;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

// Names a running step so it can be stopped or awaited; empty handles are valid no-ops.
class StepHandle {
  public:
    StepHandle() = default;
    explicit StepHandle(std::shared_ptr<StepShared> s) : shared_(std::move(s)) {}
    bool valid() const { return static_cast<bool>(shared_); }
    bool done() const { return !shared_ || shared_->done; }
    const std::shared_ptr<StepShared>& shared() const { return shared_; }
    friend bool operator==(const StepHandle& a, const StepHandle& b) { return a.shared_ == b.shared_; }

  private:
    std::shared_ptr<StepShared> shared_;
};

// Runs the timed steps of one world. Each waiting step sits in exactly one list (frame, end of
// frame, fixed step), or is held by the child it waits on.
class Scheduler {
  public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();

    StepHandle start(Behaviour& host, Step step);
    void stop(const StepHandle& handle);
    // Ends every step of a host without running it further (deactivation, destruction).
    void stopAll(const Behaviour& host);

    void resumeFramePass();
    void resumeEndOfFrame();
    void resumeFixedStep();

    const Time& time() const { return time_; }
    size_t count() const { return live_; }

    // For the awaiters: starts `step` on the parent's host with the parent waiting on it.
    // Returns false when the child ended at once (the parent goes on without waiting).
    bool startChild(StepCoroutine parent, Step step);

  private:
    using WaitList = std::vector<StepCoroutine>;
    // A pass under way over one list. It walks the list in place: a step left waiting, or waiting
    // again in the same list, is written back into the slot freed before it, so a steady frame
    // moves nothing. A step that joins the list while the pass runs takes a free slot; when none
    // is left, the rest of the walk goes to `rest` and the list is rebuilt from there on, the
    // order staying that of a rebuilt list.
    struct Walk {
        WaitList* list;
        WaitList rest;
        bool inPlace = true;
        size_t next = 0;        // in the list (in place) or in `rest`
        size_t write = 0;       // in place: the first free slot
        StepCoroutine current;  // being tested; empty once it is gone
    };

    void run(StepCoroutine h);
    void settle(StepCoroutine h);
    void enqueue(StepCoroutine h);
    void finish(StepCoroutine h);
    void unlist(StepCoroutine h);
    void place(Walk& walk, StepCoroutine h);
    void leavePlace(Walk& walk);
    WaitList* listFor(WaitKind kind);
    bool ready(StepCoroutine h, Walk& walk, int frame);
    void pass(WaitList& list, WaitKind kind);

    const Time& time_;
    WaitList frameList_;
    WaitList endList_;
    WaitList fixedList_;
    std::vector<Walk*> walking_;
    // Lists kept for their capacity: a pass allocates nothing in a steady frame.
    std::vector<WaitList> spare_;
    std::unordered_map<const Behaviour*, std::vector<StepCoroutine>> byHost_;
    size_t live_ = 0;
};

// Awaitables a step may use. Plain waits are inline: a resume should cost little more than the
// coroutine switch itself.
struct SimpleWait {
    WaitKind kind;
    double amount = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(StepCoroutine h) noexcept {
        StepState& s = h.promise().state;
        StepShared& shared = *s.shared;
        const Time& t = shared.scheduler->time();
        s.wait = kind;
        s.frame = t.frameCount;
        if (kind == WaitKind::Seconds)
            shared.target = t.time + amount;
        else if (kind == WaitKind::Realtime)
            shared.target = t.unscaledTime + amount;
    }
    void await_resume() const noexcept {}
};

struct ConditionWait {
    std::function<bool()> condition;
    bool await_ready() const noexcept;
    void await_suspend(StepCoroutine h);
    void await_resume() const noexcept {}
};

// The most common wait does nothing itself: a step that suspends without naming a wait resumes
// in the next frame, and the scheduler marks it so when the resume returns.
struct FrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

inline FrameWait nextFrame() {
    return {};
}
// Resumes at the first frame whose accumulated scaled time since the wait reaches the given seconds.
inline SimpleWait seconds(float s) {
    return {WaitKind::Seconds, s};
}
inline SimpleWait secondsRealtime(float s) {
    return {WaitKind::Realtime, s};
}
inline SimpleWait endOfFrame() {
    return {WaitKind::EndOfFrame, 0.0};
}
inline SimpleWait fixedStep() {
    return {WaitKind::FixedStep, 0.0};
}
// Tested at once, then once per frame.
inline ConditionWait until(std::function<bool()> condition) {
    return {std::move(condition)};
}
inline ConditionWait whileTrue(std::function<bool()> condition) {
    return until([c = std::move(condition)] { return !c(); });
}
inline ConditionWait operation(std::shared_ptr<AsyncOperation> op) {
    return until([op = std::move(op)] { return !op || op->isDone(); });
}

struct ChildStepAwaiter {
    Step step;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(StepCoroutine h);
    void await_resume() const noexcept {}
};

// `co_await otherStep()` runs it to completion; `co_await handle` waits for a running step.
inline ChildStepAwaiter operator co_await(Step&& step) {
    return {std::move(step)};
}
inline ConditionWait operator co_await(StepHandle handle) {
    return until([s = handle.shared()] { return !s || s->done; });
}
inline ConditionWait operator co_await(std::shared_ptr<AsyncOperation> op) {
    return operation(std::move(op));
}

}  // namespace engine
