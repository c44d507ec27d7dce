#include "engine/core/step.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

namespace {
std::string exceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
}  // namespace

Step& Step::operator=(Step&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Step::~Step() {
    if (handle_) handle_.destroy();
}

void AsyncOperation::complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1.f;
    auto callbacks = std::move(callbacks_);
    for (auto& cb : callbacks) cb(*this);
}

void AsyncOperation::onCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_)
        callback(*this);
    else
        callbacks_.push_back(std::move(callback));
}

Scheduler::~Scheduler() {
    for (auto& s : steps_) {
        if (s->handle) s->handle.destroy();
        s->handle = {};
        s->done = true;
    }
}

StepHandle Scheduler::start(Behaviour& host, Step step) {
    auto s = std::make_shared<StepState>();
    s->handle = step.release();
    if (!s->handle) {
        s->done = true;
        return StepHandle(s);
    }
    s->scheduler = this;
    s->host = &host;
    s->hostLife = host.life();
    s->handle.promise().state = s.get();
    s->self = s;
    steps_.push_back(s);
    resume(s.get());
    return StepHandle(s);
}

std::shared_ptr<StepState> Scheduler::startChild(StepState& parent, Step step) {
    if (!parent.host || !parent.hostLife || !parent.hostLife->alive) return nullptr;
    return start(*parent.host, std::move(step)).state();
}

void Scheduler::resume(StepState* s) {
    if (s->done || s->stopped || !s->handle) return;
    s->wait = WaitKind::None;
    if (s->condition) s->condition = nullptr;
    if (s->awaited) s->awaited.reset();
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (auto& error = s->handle.promise().error) {
        std::string where = s->hostLife && s->hostLife->alive ? s->host->describe() : "a destroyed component";
        log::error("Exception in a timed step of " + where + ": " + exceptionText(error));
        error = nullptr;
        finish(s);
        return;
    }
    if (s->stopped || s->handle.done()) finish(s);
}

void Scheduler::finish(StepState* s) {
    if (s->done) return;
    s->done = true;
    if (s->handle) {
        s->handle.destroy();
        s->handle = {};
    }
    s->condition = nullptr;
    // The outer step of a nested wait resumes in the same pass.
    if (auto w = s->waiter.lock()) {
        s->waiter.reset();
        if (w->wait == WaitKind::Step && w->awaited.get() == s && !w->running) resume(w.get());
    }
}

void Scheduler::stop(const StepHandle& handle) {
    StepState* s = handle.state().get();
    if (!s || s->done) return;
    s->stopped = true;
    if (!s->running) finish(s);
}

void Scheduler::stopAll(const Behaviour& host) {
    // Index loop: finishing one may resume its waiter, which may start more steps.
    for (size_t i = 0; i < steps_.size(); ++i) {
        StepState* s = steps_[i].get();
        if (s->host != &host || s->done) continue;
        s->stopped = true;
        if (!s->running) finish(s);
    }
}

bool Scheduler::ready(const StepState& s) const {
    if (s.done || s.stopped || s.running) return false;
    switch (s.wait) {
        case WaitKind::Frame: return time_.frameCount > s.frame;
        case WaitKind::Seconds: return time_.frameCount > s.frame && time_.time >= s.target;
        case WaitKind::Realtime: return time_.frameCount > s.frame && time_.unscaledTime >= s.target;
        case WaitKind::Condition: return time_.frameCount > s.frame;
        default: return false;
    }
}

void Scheduler::resumeFramePass() {
    // Nothing leaves steps_ before prune(), so raw pointers stay valid through the pass.
    size_t n = steps_.size();
    for (size_t i = 0; i < n; ++i) {
        StepState* s = steps_[i].get();
        if (s->hostLife && !s->hostLife->alive && !s->done) {
            s->stopped = true;
            finish(s);
            continue;
        }
        if (!ready(*s)) continue;
        if (s->wait == WaitKind::Condition) {
            bool met = false;
            try {
                met = s->condition && s->condition();
            } catch (const std::exception& e) {
                log::error("Exception in a wait condition of " + s->host->describe() + ": " + e.what());
                s->stopped = true;
                finish(s);
                continue;
            }
            if (!met) continue;
        }
        resume(s);
    }
    prune();
}

void Scheduler::resumeEndOfFrame() {
    size_t n = steps_.size();
    for (size_t i = 0; i < n; ++i) {
        StepState* s = steps_[i].get();
        if (s->wait == WaitKind::EndOfFrame && !s->done && s->hostLife && s->hostLife->alive) resume(s);
    }
    prune();
}

void Scheduler::resumeFixedStep() {
    size_t n = steps_.size();
    for (size_t i = 0; i < n; ++i) {
        StepState* s = steps_[i].get();
        if (s->wait == WaitKind::FixedStep && !s->done && s->hostLife && s->hostLife->alive) resume(s);
    }
    prune();
}

void Scheduler::prune() {
    steps_.erase(std::remove_if(steps_.begin(), steps_.end(), [](const auto& s) { return s->done; }),
                 steps_.end());
}

bool WaitAwaiter::await_ready() const noexcept {
    // A condition that already holds does not wait at all.
    if (kind == WaitKind::Condition && condition) {
        try {
            return condition();
        } catch (...) {
            return false;
        }
    }
    return false;
}

void WaitAwaiter::await_suspend(Step::Handle h) {
    StepState& s = *h.promise().state;
    const Time& t = s.scheduler->time();
    s.wait = kind;
    s.frame = t.frameCount;
    switch (kind) {
        case WaitKind::Seconds: s.target = t.time + amount; break;
        case WaitKind::Realtime: s.target = t.unscaledTime + amount; break;
        case WaitKind::Condition: s.condition = condition; break;
        default: break;
    }
}

bool ChildStepAwaiter::await_suspend(Step::Handle h) {
    StepState& parent = *h.promise().state;
    auto child = parent.scheduler->startChild(parent, std::move(step));
    if (!child || child->done) return false;
    parent.wait = WaitKind::Step;
    parent.awaited = child;
    child->waiter = parent.self;
    return true;
}

void HandleAwaiter::await_suspend(Step::Handle h) {
    StepState& s = *h.promise().state;
    s.wait = WaitKind::Condition;
    s.frame = s.scheduler->time().frameCount;
    s.condition = [st = handle.state()] { return !st || st->done; };
}

}  // namespace engine

