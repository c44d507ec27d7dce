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

StepState& stateOf(StepCoroutine h) {
    return h.promise().state;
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
    auto hosts = std::move(byHost_);
    for (auto& [host, handles] : hosts) {
        for (StepCoroutine h : handles) {
            stateOf(h).shared->done = true;
            stateOf(h).shared->handle = {};
            h.destroy();
        }
    }
}

StepHandle Scheduler::start(Behaviour& host, Step step) {
    StepCoroutine h = step.release();
    if (!h) {
        auto shared = std::make_shared<StepShared>();
        shared->done = true;
        return StepHandle(shared);
    }
    StepState& st = stateOf(h);
    st.scheduler = this;
    st.host = &host;
    st.shared = std::make_shared<StepShared>();
    st.shared->handle = h;
    byHost_[&host].push_back(h);
    ++live_;
    StepHandle result(st.shared);
    run(h);
    return result;
}

bool Scheduler::startChild(StepCoroutine parent, Step step) {
    StepCoroutine ch = step.release();
    if (!ch) return false;
    StepState& ps = stateOf(parent);
    StepState& cs = stateOf(ch);
    cs.scheduler = this;
    cs.host = ps.host;
    cs.shared = std::make_shared<StepShared>();
    cs.shared->handle = ch;
    byHost_[ps.host].push_back(ch);
    ++live_;
    auto childShared = cs.shared;
    run(ch);
    if (childShared->done) return false;
    stateOf(ch).parent = parent;
    ps.child = ch;
    ps.wait = WaitKind::Step;
    return true;
}

void Scheduler::run(StepCoroutine h) {
    StepState& st = stateOf(h);
    st.wait = WaitKind::None;
    st.running = true;
    h.resume();
    st.running = false;
    if (auto& error = h.promise().error) {
        log::error("Exception in a timed step of " + st.host->describe() + ": " + exceptionText(error));
        error = nullptr;
        finish(h);
        return;
    }
    if (h.done() || st.stopped) {
        finish(h);
        return;
    }
    enqueue(h);
}

void Scheduler::enqueue(StepCoroutine h) {
    StepState& st = stateOf(h);
    switch (st.wait) {
        case WaitKind::EndOfFrame:
            endList_.push_back(h);
            break;
        case WaitKind::FixedStep:
            fixedList_.push_back(h);
            break;
        case WaitKind::Step:
            break;  // held by its child
        case WaitKind::None:
            // Suspended by a foreign awaitable: treat it as a wait for the next frame.
            st.wait = WaitKind::Frame;
            st.frame = time_.frameCount;
            frameList_.push_back(h);
            break;
        default:
            frameList_.push_back(h);
            break;
    }
}

void Scheduler::finish(StepCoroutine h) {
    StepState& st = stateOf(h);
    st.shared->done = true;
    st.shared->handle = {};
    StepCoroutine parent = st.parent;
    if (st.child) stateOf(st.child).parent = {};
    if (auto it = byHost_.find(st.host); it != byHost_.end()) {
        auto& v = it->second;
        auto pos = std::find(v.begin(), v.end(), h);
        if (pos != v.end()) {
            *pos = v.back();
            v.pop_back();
        }
        if (v.empty()) byHost_.erase(it);
    }
    --live_;
    h.destroy();
    // The outer step of a nested wait resumes in the same pass.
    if (parent) {
        StepState& ps = stateOf(parent);
        ps.child = {};
        if (!ps.stopped && !ps.running) run(parent);
    }
}

void Scheduler::unlist(StepCoroutine h) {
    auto drop = [h](WaitList& list) {
        auto pos = std::find(list.begin(), list.end(), h);
        if (pos == list.end()) return false;
        list.erase(pos);
        return true;
    };
    switch (stateOf(h).wait) {
        case WaitKind::EndOfFrame:
            if (drop(endList_)) return;
            break;
        case WaitKind::FixedStep:
            if (drop(fixedList_)) return;
            break;
        case WaitKind::Step:
        case WaitKind::None:
            return;
        default:
            if (drop(frameList_)) return;
            break;
    }
    for (auto* walking : walking_) {
        for (auto& e : *walking) {
            if (e == h) {
                e = {};
                return;
            }
        }
    }
}

void Scheduler::stop(const StepHandle& handle) {
    const auto& shared = handle.shared();
    if (!shared || shared->done) return;
    StepCoroutine h = shared->handle;
    StepState& st = stateOf(h);
    if (st.stopped) return;
    st.stopped = true;
    if (st.running) return;  // run() ends it when it suspends
    unlist(h);
    finish(h);
}

void Scheduler::stopAll(const Behaviour& host) {
    auto it = byHost_.find(&host);
    if (it == byHost_.end()) return;
    std::vector<StepCoroutine> handles = it->second;
    // Mark first, so finishing a child never resumes its (also stopped) parent.
    for (StepCoroutine h : handles) stateOf(h).stopped = true;
    for (StepCoroutine h : handles) {
        StepState& st = stateOf(h);
        if (st.running || st.shared->done) continue;
        unlist(h);
        finish(h);
    }
}

void Scheduler::pass(WaitList& list, WaitKind kind) {
    if (list.empty()) return;
    WaitList pending;
    if (!spare_.empty()) {
        pending = std::move(spare_.back());
        spare_.pop_back();
    }
    pending.swap(list);
    list.reserve(pending.size());
    walking_.push_back(&pending);
    const int frame = time_.frameCount;
    for (size_t i = 0; i < pending.size(); ++i) {
        // Frames and hosts are scattered over the heap: fetch ahead of the walk.
        if (i + 8 < pending.size() && pending[i + 8]) __builtin_prefetch(pending[i + 8].address());
        if (i + 4 < pending.size() && pending[i + 4]) __builtin_prefetch(stateOf(pending[i + 4]).host);
        StepCoroutine h = pending[i];
        if (!h) continue;
        if (kind == WaitKind::Frame) {
            StepState& s = stateOf(h);
            bool go = frame > s.frame;
            if (go && s.wait == WaitKind::Seconds)
                go = time_.time >= s.target;
            else if (go && s.wait == WaitKind::Realtime)
                go = time_.unscaledTime >= s.target;
            else if (go && s.wait == WaitKind::Condition && s.condition) {
                try {
                    go = s.condition();
                } catch (const std::exception& e) {
                    if (!pending[i]) continue;  // it stopped its own step, then threw
                    log::error("Exception in a wait condition of " + s.host->describe() + ": " + e.what());
                    pending[i] = {};
                    s.stopped = true;
                    finish(h);
                    continue;
                }
                // The condition may have stopped this very step.
                if (!pending[i]) continue;
            }
            if (!go) {
                list.push_back(h);
                continue;
            }
        }
        pending[i] = {};
        run(h);
    }
    walking_.pop_back();
    pending.clear();
    spare_.push_back(std::move(pending));
}

void Scheduler::resumeFramePass() {
    pass(frameList_, WaitKind::Frame);
}

void Scheduler::resumeEndOfFrame() {
    pass(endList_, WaitKind::EndOfFrame);
}

void Scheduler::resumeFixedStep() {
    pass(fixedList_, WaitKind::FixedStep);
}

bool ConditionWait::await_ready() const noexcept {
    // A condition that already holds does not wait at all.
    if (!condition) return true;
    try {
        return condition();
    } catch (...) {
        return false;
    }
}

void ConditionWait::await_suspend(StepCoroutine h) {
    StepState& s = stateOf(h);
    s.wait = WaitKind::Condition;
    s.frame = s.scheduler->time().frameCount;
    s.condition = std::move(condition);
}

bool ChildStepAwaiter::await_suspend(StepCoroutine h) {
    return stateOf(h).scheduler->startChild(h, std::move(step));
}

}  // namespace engine
