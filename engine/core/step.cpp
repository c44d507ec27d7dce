/*
 * Runs timed steps, which are coroutines that suspend and are resumed in a later pass.
 * Scheduler::start takes ownership of a coroutine and runs it at once; settle then ends it or has
 * enqueue put it in the list for its kind of wait. The three resume functions walk those lists
 * through pass, and finish destroys a frame and wakes the parent waiting for it. A wait of None
 * marks a step that is running, which stop and stopAll check so as not to destroy a frame in use.
 */
#include "engine/core/step.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/log/log.h"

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
    // Set before the callbacks run, so a nested complete returns at once and an onCompleted call
    // made inside a callback runs directly. Moving the callbacks out keeps the loop's vector from
    // changing.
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
            // A StepHandle can outlive the scheduler, so the shared state is marked done and cut
            // off from the frame before the frame goes.
            StepShared& shared = *stateOf(h).shared;
            shared.done = true;
            shared.handle = shared.child = shared.parent = {};
            shared.condition = nullptr;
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
    st.shared = std::make_shared<StepShared>();
    st.shared->handle = h;
    st.shared->scheduler = this;
    st.shared->host = &host;
    byHost_[&host].push_back(h);
    ++live_;
    // Made before the run, because the first run may finish the step and destroy the frame that st
    // lives in.
    StepHandle result(st.shared);
    run(h);
    return result;
}

bool Scheduler::startChild(StepCoroutine parent, Step step) {
    StepCoroutine ch = step.release();
    if (!ch) return false;
    StepState& ps = stateOf(parent);
    StepState& cs = stateOf(ch);
    cs.shared = std::make_shared<StepShared>();
    cs.shared->handle = ch;
    cs.shared->scheduler = this;
    cs.shared->host = ps.shared->host;
    byHost_[cs.shared->host].push_back(ch);
    ++live_;
    // This copy stays readable if the child ends in its first run and its frame is gone. The
    // parent is linked only afterwards: it is still running, so finish must not resume it, and
    // false lets it carry on without suspending.
    auto childShared = cs.shared;
    run(ch);
    if (childShared->done) return false;
    childShared->parent = parent;
    ps.shared->child = ch;
    ps.wait = WaitKind::Step;
    return true;
}

void Scheduler::run(StepCoroutine h) {
    StepState& st = stateOf(h);
    // Cleared so that the awaiter's choice shows after the resume. If it is still None then,
    // enqueue treats it as a wait for the next frame.
    st.wait = WaitKind::None;
    h.resume();
    settle(h);
}

// After a resume, with the step in no list: it ended, failed or waits again.
void Scheduler::settle(StepCoroutine h) {
    StepState& st = stateOf(h);
    if (st.failed) {
        auto error = std::exchange(st.shared->error, nullptr);
        log::error("Exception in a timed step of " + st.shared->host->describe() + ": " +
                   exceptionText(error));
        finish(h);
        return;
    }
    if (h.done() || st.stopped) {
        finish(h);
        return;
    }
    enqueue(h);
}

Scheduler::WaitList* Scheduler::listFor(WaitKind kind) {
    switch (kind) {
        case WaitKind::EndOfFrame:
            return &endList_;
        case WaitKind::FixedStep:
            return &fixedList_;
        case WaitKind::Step:
            return nullptr;  // held by its child
        default:
            return &frameList_;
    }
}

// Switches a walk from compacting the list in its own storage to reading from a separate buffer.
// With [a, b, c, d], next 2 and write 2, rest becomes [c, d] and the list keeps [a, b]; from then
// on steps can be appended to the list.
void Scheduler::leavePlace(Walk& walk) {
    WaitList& list = *walk.list;
    if (!spare_.empty()) {
        walk.rest = std::move(spare_.back());
        spare_.pop_back();
    }
    walk.rest.assign(list.begin() + static_cast<std::ptrdiff_t>(walk.next), list.end());
    list.resize(walk.write);
    walk.inPlace = false;
    walk.next = 0;
}

void Scheduler::place(Walk& walk, StepCoroutine h) {
    // With write equal to next there is no freed slot behind the walk, and writing would overwrite
    // a step not yet visited.
    if (walk.inPlace && walk.write == walk.next) leavePlace(walk);
    if (walk.inPlace)
        (*walk.list)[walk.write++] = h;
    else
        walk.list->push_back(h);
}

void Scheduler::enqueue(StepCoroutine h) {
    StepState& st = stateOf(h);
    if (st.wait == WaitKind::None) {
        // Suspended by a foreign awaitable: treat it as a wait for the next frame.
        st.wait = WaitKind::Frame;
        st.frame = time_.frameCount;
    }
    WaitList* list = listFor(st.wait);
    if (!list) return;
    // While a pass walks the list, a new entry must go through that walk. The innermost one comes
    // first, since an outer walk of the same list has already left its place.
    for (auto it = walking_.rbegin(); it != walking_.rend(); ++it) {
        if ((*it)->list == list) {
            place(**it, h);
            return;
        }
    }
    list->push_back(h);
}

void Scheduler::finish(StepCoroutine h) {
    StepState& st = stateOf(h);
    StepShared& shared = *st.shared;
    shared.done = true;
    shared.handle = {};
    shared.condition = nullptr;
    // The links are taken out while the frame still exists, as shared may go away with it. A child
    // that is still waiting is detached and goes on alone, so its own finish does not touch the
    // destroyed parent.
    StepCoroutine parent = std::exchange(shared.parent, {});
    if (StepCoroutine child = std::exchange(shared.child, {})) stateOf(child).shared->parent = {};
    if (auto it = byHost_.find(shared.host); it != byHost_.end()) {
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
        ps.shared->child = {};
        if (!ps.stopped && ps.wait != WaitKind::None) run(parent);
    }
}

void Scheduler::unlist(StepCoroutine h) {
    const WaitKind wait = stateOf(h).wait;
    if (wait == WaitKind::Step || wait == WaitKind::None) return;
    WaitList* list = listFor(wait);
    bool walked = false;
    for (Walk* walk : walking_) {
        // An empty current tells ready that the condition it is calling has stopped its own step,
        // whose frame is then gone.
        if (walk->current == h) walk->current = {};
        if (walk->list != list) continue;
        walked = true;
        for (auto& e : walk->rest)
            if (e == h) e = {};
    }
    auto pos = std::find(list->begin(), list->end(), h);
    if (pos == list->end()) return;
    // A list being walked keeps its slots where they are.
    if (walked)
        *pos = {};
    else
        list->erase(pos);
}

void Scheduler::stop(const StepHandle& handle) {
    const auto& shared = handle.shared();
    if (!shared || shared->done) return;
    StepCoroutine h = shared->handle;
    StepState& st = stateOf(h);
    if (st.stopped) return;
    st.stopped = true;
    if (st.wait == WaitKind::None) return;  // running: it ends when it suspends
    unlist(h);
    finish(h);
}

void Scheduler::stopAll(const Behaviour& host) {
    auto it = byHost_.find(&host);
    if (it == byHost_.end()) return;
    // A copy, because finish removes handles from the host's own vector.
    std::vector<StepCoroutine> handles = it->second;
    // Mark first, so finishing a child never resumes its (also stopped) parent.
    for (StepCoroutine h : handles) stateOf(h).stopped = true;
    for (StepCoroutine h : handles) {
        StepState& st = stateOf(h);
        if (st.wait == WaitKind::None || st.shared->done) continue;
        unlist(h);
        finish(h);
    }
}

// Whether a step of the frame list resumes in this frame's pass. A condition may stop the step it
// belongs to: then it is gone and not ready.
bool Scheduler::ready(StepCoroutine h, Walk& walk, int frame) {
    StepState& s = stateOf(h);
    // A wait begun in frame 7 is first tested in frame 8, even if its time has already come.
    if (frame <= s.frame) return false;
    switch (s.wait) {
        case WaitKind::Seconds:
            return time_.time >= s.shared->target;
        case WaitKind::Realtime:
            return time_.unscaledTime >= s.shared->target;
        case WaitKind::Condition: {
            if (!s.shared->condition) return true;
            walk.current = h;
            bool go = false;
            try {
                go = s.shared->condition();
            } catch (const std::exception& e) {
                if (!walk.current) return false;  // it stopped its own step, then threw
                walk.current = {};
                log::error("Exception in a wait condition of " + s.shared->host->describe() + ": " +
                           e.what());
                s.stopped = true;
                finish(h);
                return false;
            }
            if (!walk.current) return false;
            walk.current = {};
            // The step is put back here because the caller cannot tell a false condition from a
            // step that is gone.
            if (!go) place(walk, h);
            return go;
        }
        default:
            return true;
    }
}

// Walks the list once and compacts it on the way: next reads, and write puts back the steps that
// go on waiting here, so [a, b, c] with b ending becomes [a, c]. Steps added meanwhile land behind
// the read position or outside rest, so this walk does not visit them.
void Scheduler::pass(WaitList& list, WaitKind kind) {
    if (list.empty()) return;
    // A pass inside a pass of the same list (a step stepping the world) rebuilds the outer one.
    for (Walk* outer : walking_)
        if (outer->list == &list && outer->inPlace) leavePlace(*outer);
    Walk walk{&list, {}, true, 0, 0, {}};
    walking_.push_back(&walk);
    const int frame = time_.frameCount;
    // Nothing moves or resizes the list while it is walked in place.
    StepCoroutine* const slots = list.data();
    const size_t size = list.size();
    for (;;) {
        StepCoroutine h;
        if (walk.inPlace) {
            if (walk.next >= size) break;
            // Frames are scattered over the pool: fetch ahead of the walk.
            if (walk.next + 8 < size && slots[walk.next + 8])
                __builtin_prefetch(slots[walk.next + 8].address());
            h = std::exchange(slots[walk.next++], {});
        } else {
            if (walk.next >= walk.rest.size()) break;
            h = std::exchange(walk.rest[walk.next++], {});
        }
        if (!h) continue;
        StepState& s = stateOf(h);
        // A plain frame wait that is due skips the call to ready. A due condition is handled
        // apart, because ready has then already put the step back or found it gone; the other
        // waits are put back here.
        if (kind == WaitKind::Frame && !(s.wait == WaitKind::Frame && frame > s.frame)) {
            if (s.wait == WaitKind::Condition && frame > s.frame) {
                if (!ready(h, walk, frame)) continue;  // placed back, or gone
            } else if (!ready(h, walk, frame)) {
                place(walk, h);
                continue;
            }
        }
        s.wait = WaitKind::None;
        h.resume();
        // Waiting again in this list: back into its slot.
        if (!h.done() && !s.stopped && !s.failed) {
            if (s.wait == WaitKind::None) {
                s.wait = WaitKind::Frame;
                s.frame = time_.frameCount;
            }
            // A step that stays in this list skips settle and the search through walking_.
            if (listFor(s.wait) == &list) {
                if (walk.inPlace && walk.write < walk.next)
                    slots[walk.write++] = h;
                else
                    place(walk, h);
                continue;
            }
        }
        settle(h);
    }
    walking_.pop_back();
    // Cuts off the slots behind the last one written. A walk that has left its place needs no cut,
    // as its list was shortened then.
    if (walk.inPlace) list.resize(walk.write);
    walk.rest.clear();
    // The buffer's capacity is kept for a later leavePlace.
    if (walk.rest.capacity()) spare_.push_back(std::move(walk.rest));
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
    // A throw counts as not yet true. The step then waits, and the frame pass calls the condition
    // again and logs a std::exception that comes out of it.
    try {
        return condition();
    } catch (...) {
        return false;
    }
}

void ConditionWait::await_suspend(StepCoroutine h) {
    StepState& s = stateOf(h);
    s.wait = WaitKind::Condition;
    s.frame = s.shared->scheduler->time().frameCount;
    s.shared->condition = std::move(condition);
}

// False means the child was empty or ended at once, and the parent goes on without suspending.
bool ChildStepAwaiter::await_suspend(StepCoroutine h) {
    return stateOf(h).shared->scheduler->startChild(h, std::move(step));
}

}  // namespace engine
