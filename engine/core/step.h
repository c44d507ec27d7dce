#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

class Behaviour;
class Scheduler;
struct StepState;

// The return type of a timed step: a coroutine that the engine resumes once per frame.
class [[nodiscard]] Step {
public:
    struct promise_type {
        StepState* state = nullptr;
        std::exception_ptr error;
        Step get_return_object() { return Step(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Step(Step&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Step& operator=(Step&& other) noexcept;
    Step(const Step&) = delete;
    ~Step();

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    explicit Step(Handle h) : handle_(h) {}
    Handle handle_;
};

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

enum class WaitKind { None, Frame, Seconds, Realtime, Condition, EndOfFrame, FixedStep, Step };

struct StepState {
    Step::Handle handle;
    Scheduler* scheduler = nullptr;
    Behaviour* host = nullptr;
    std::shared_ptr<Liveness> hostLife;
    WaitKind wait = WaitKind::None;
    double target = 0.0;
    int frame = 0;
    std::function<bool()> condition;
    std::shared_ptr<StepState> awaited;
    std::weak_ptr<StepState> waiter;
    std::weak_ptr<StepState> self;
    bool done = false;
    bool stopped = false;
    bool running = false;
};

// Names a running step so it can be stopped or awaited; empty handles are valid no-ops.
class StepHandle {
public:
    StepHandle() = default;
    explicit StepHandle(std::shared_ptr<StepState> s) : state_(std::move(s)) {}
    bool valid() const { return static_cast<bool>(state_); }
    bool done() const { return !state_ || state_->done; }
    const std::shared_ptr<StepState>& state() const { return state_; }
    friend bool operator==(const StepHandle& a, const StepHandle& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<StepState> state_;
};

// Runs the timed steps of one world.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();

    StepHandle start(Behaviour& host, Step step);
    // Nested start: `parent` waits on the new step until it ends.
    std::shared_ptr<StepState> startChild(StepState& parent, Step step);
    void stop(const StepHandle& handle);
    void stopAll(const Behaviour& host);
    // Steps whose host object was deactivated or destroyed end without running further.
    void stopAllOf(const Behaviour& host) { stopAll(host); }

    // Resumes steps whose wait of this kind is over (Frame, Seconds, Realtime, Condition, Step
    // in the frame pass; EndOfFrame and FixedStep in their own passes).
    void resumeFramePass();
    void resumeEndOfFrame();
    void resumeFixedStep();

    const Time& time() const { return time_; }
    size_t count() const { return steps_.size(); }

private:
    void resume(StepState* s);
    void finish(StepState* s);
    bool ready(const StepState& s) const;
    void prune();

    const Time& time_;
    std::vector<std::shared_ptr<StepState>> steps_;
};

// Awaitables a step may use.
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0.0;
    std::function<bool()> condition;
    bool await_ready() const noexcept;
    void await_suspend(Step::Handle h);
    void await_resume() const noexcept {}
};

inline WaitAwaiter nextFrame() { return {WaitKind::Frame, 0.0, {}}; }
// Resumes at the first frame whose accumulated scaled time since the wait reaches the given seconds.
inline WaitAwaiter seconds(float s) { return {WaitKind::Seconds, s, {}}; }
inline WaitAwaiter secondsRealtime(float s) { return {WaitKind::Realtime, s, {}}; }
// Tested at once, then once per frame.
inline WaitAwaiter until(std::function<bool()> condition) { return {WaitKind::Condition, 0.0, std::move(condition)}; }
inline WaitAwaiter whileTrue(std::function<bool()> condition) {
    return until([c = std::move(condition)] { return !c(); });
}
inline WaitAwaiter endOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
inline WaitAwaiter fixedStep() { return {WaitKind::FixedStep, 0.0, {}}; }
inline WaitAwaiter operation(std::shared_ptr<AsyncOperation> op) {
    return until([op = std::move(op)] { return !op || op->isDone(); });
}

struct ChildStepAwaiter {
    Step step;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Step::Handle h);
    void await_resume() const noexcept {}
};

struct HandleAwaiter {
    StepHandle handle;
    bool await_ready() const noexcept { return handle.done(); }
    void await_suspend(Step::Handle h);
    void await_resume() const noexcept {}
};

// `co_await otherStep()` runs it to completion; `co_await handle` waits for a running step.
inline ChildStepAwaiter operator co_await(Step&& step) { return {std::move(step)}; }
inline HandleAwaiter operator co_await(StepHandle handle) { return {std::move(handle)}; }
inline WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) { return operation(std::move(op)); }

}  // namespace engine
