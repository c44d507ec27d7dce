/*
 * Plays the states of an animator controller on an object and its children. advance() is the main
 * path: it binds the wanted controller, moves normalized time on, fires the events passed, writes
 * the curves and, outside a fade, looks for a transition. Parameter setters feed the conditions,
 * while play() and crossFade() switch state directly. One state is current and another may be
 * fading in, with -1 for none. Event receivers can call back into all this, so epoch_ rises when a
 * state is entered or a fade starts, and running code stops when it sees a new value.
 */
#include "engine/render/animator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/render/render_state.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

const char* parameterTypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Negative infinity marks "no time given": the current state keeps its time, and another state
// starts at 0.
bool keepsTime(float normalizedTime) {
    return std::isinf(normalizedTime) && normalizedTime < 0.f;
}

}  // namespace

// Clears the path and its cached result so that nothing of the earlier asset remains. While
// inactive nothing is reset here, as onEnable binds the new controller.
void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller.controller = std::move(c);
    controller.path.clear();
    resolved_.reset();
    resolvedPath_.clear();
    if (isActiveAndEnabled()) reset();
}

// A controller set directly wins over a path. The path is remembered before loading, so each one
// is loaded once, even if that gave null, until the path changes.
std::shared_ptr<const AnimatorController> Animator::wanted() {
    if (controller.controller) return controller.controller;
    if (controller.path.empty()) return nullptr;
    if (resolvedPath_ != controller.path) {
        resolvedPath_ = controller.path;
        resolved_ = AnimatorController::load(controller.path);
    }
    return resolved_;
}

const AnimatorController* Animator::runtimeController() {
    return wanted().get();
}

// Compares the wanted controller with the bound one, so a change to the public `controller` field
// takes effect at the next use. A rebind resets the parameters as well as the state.
void Animator::ensureBound() {
    if (wanted() != bound_) reset();
}

// insert() reports whether the key was new, so each key warns once in this animator's life.
// Prefixes such as "state:" keep equal names of different kinds apart.
void Animator::warnOnce(const std::string& key, const std::string& text) {
    if (warned_.insert(key).second) log::warning("Animator on " + gameObject().describe() + ": " + text);
}

void Animator::reset() {
    auto next = wanted();
    // The keys are made of state names and curve indices, which mean something for one controller
    // only.
    if (next != bound_) skipped_.clear();
    bound_ = std::move(next);
    const AnimatorController* c = bound_.get();
    params_.clear();
    current_ = -1;
    next_ = -1;
    if (!c) return;
    // params_ is filled in the order of the controller's list, so an index from parameterIndex()
    // fits both.
    for (const auto& def : c->data().parameters) {
        Param p;
        p.type = def.type;
        p.f = def.defaultFloat;
        p.i = def.defaultInt;
        p.b = def.defaultBool;
        params_.push_back(p);
    }
    enter(c->defaultStateIndex(), 0.f);
}

// The common way in for setters and getters: binds first, then looks up by name. Returns null
// after a warning for an unknown name or a wrong type. The pointer goes stale when params_ is
// rebuilt, so use it at once.
Animator::Param* Animator::param(std::string_view name, AnimatorParameterType wanted, const char* caller) {
    ensureBound();
    const AnimatorController* c = bound_.get();
    int index = c ? c->parameterIndex(name) : -1;
    if (index < 0 || static_cast<size_t>(index) >= params_.size()) {
        warnOnce("parameter:" + std::string(name), "parameter '" + std::string(name) + "' does not exist");
        return nullptr;
    }
    Param& p = params_[static_cast<size_t>(index)];
    // Bools and triggers read alike; other mixes are mistakes.
    bool fits = p.type == wanted ||
                (wanted == AnimatorParameterType::Bool && p.type == AnimatorParameterType::Trigger);
    if (!fits) {
        warnOnce("type:" + std::string(name), std::string(caller) + ": parameter '" + std::string(name) +
                                                  "' is a " + parameterTypeName(p.type) + ", not a " +
                                                  parameterTypeName(wanted));
        return nullptr;
    }
    return &p;
}

void Animator::setBool(std::string_view name, bool value) {
    if (Param* p = param(name, AnimatorParameterType::Bool, "setBool")) p->b = value;
}

bool Animator::getBool(std::string_view name) {
    Param* p = param(name, AnimatorParameterType::Bool, "getBool");
    return p && p->b;
}

void Animator::setInteger(std::string_view name, int value) {
    if (Param* p = param(name, AnimatorParameterType::Int, "setInteger")) p->i = value;
}

int Animator::getInteger(std::string_view name) {
    Param* p = param(name, AnimatorParameterType::Int, "getInteger");
    return p ? p->i : 0;
}

void Animator::setFloat(std::string_view name, float value) {
    if (Param* p = param(name, AnimatorParameterType::Float, "setFloat")) p->f = value;
}

float Animator::getFloat(std::string_view name) {
    Param* p = param(name, AnimatorParameterType::Float, "getFloat");
    return p ? p->f : 0.f;
}

void Animator::setTrigger(std::string_view name) {
    // A trigger shares the bool slot `b`; it stays set until resetTrigger() clears it or a
    // transition that tests it is taken.
    if (Param* p = param(name, AnimatorParameterType::Trigger, "setTrigger")) p->b = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (Param* p = param(name, AnimatorParameterType::Trigger, "resetTrigger")) p->b = false;
}

bool Animator::hasParameter(std::string_view name) {
    // Asks the wanted controller without binding it, so a mere query cannot reset a playing state.
    const AnimatorController* c = runtimeController();
    return c && c->parameterIndex(name) >= 0;
}

bool Animator::hasState(std::string_view name) {
    const AnimatorController* c = runtimeController();
    return c && c->stateIndex(name) >= 0;
}

// Drops any fade in progress. Raising epoch_ tells an advance() or fireEvents() further up the
// call stack that its state is out of date.
void Animator::enter(int state, float normalized) {
    ++epoch_;
    current_ = state;
    currentTime_ = normalized;
    // Makes the first event window include its start, so an event at exactly the entry time still
    // fires.
    justEntered_ = true;
    next_ = -1;
}

void Animator::startTransition(int to, float seconds, float offset) {
    ++epoch_;
    // A fade without length would have no weight to divide by, so it becomes a plain entry.
    if (seconds <= 0.f) {
        enter(to, offset);
        return;
    }
    // current_ stays as it is: both states run until the fade ends. A fade already under way is
    // replaced.
    next_ = to;
    nextTime_ = offset;
    nextJustEntered_ = true;
    transitionElapsed_ = 0.f;
    transitionDuration_ = seconds;
}

int Animator::stateToPlay(std::string_view state, int layer) {
    // There is a single layer; 0 and -1 both mean it.
    if (layer != 0 && layer != -1) {
        warnOnce("layer:" + std::to_string(layer), "layer " + std::to_string(layer) + " does not exist");
        return -1;
    }
    ensureBound();
    const AnimatorController* c = bound_.get();
    int s = c ? c->stateIndex(state) : -1;
    if (s < 0)
        warnOnce("state:" + std::string(state), "state '" + std::string(state) + "' could not be found");
    return s;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    int s = stateToPlay(state, layer);
    if (s < 0) return;
    // Playing the current state without a time lets it run on and only cancels a fade away from
    // it. epoch_ does not change here, which is why advance() tests next_ again after firing
    // events.
    if (keepsTime(normalizedTime) && s == current_) {
        next_ = -1;
        return;
    }
    enter(s, keepsTime(normalizedTime) ? 0.f : normalizedTime);
}

void Animator::crossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
    int s = stateToPlay(state, layer);
    if (s < 0) return;
    // Without a time, fading to the state already playing does nothing, unless a fade is under
    // way.
    if (keepsTime(normalizedTime) && s == current_ && next_ < 0) return;
    startTransition(s, seconds, keepsTime(normalizedTime) ? 0.f : normalizedTime);
}

std::string Animator::currentStateName() const {
    if (current_ < 0 || !bound_) return {};
    return bound_->data().states[static_cast<size_t>(current_)].name;
}

std::string Animator::nextStateName() const {
    if (next_ < 0 || !bound_) return {};
    return bound_->data().states[static_cast<size_t>(next_)].name;
}

float Animator::normalizedTime() const {
    return current_ < 0 ? 0.f : currentTime_;
}

// Conditions are joined by "and", so an empty list holds. A condition on a missing parameter fails
// the whole transition.
bool Animator::conditionsHold(const AnimatorTransitionDef& t) const {
    const AnimatorController* c = bound_.get();
    for (const auto& cond : t.conditions) {
        int index = c->parameterIndex(cond.parameter);
        if (index < 0 || static_cast<size_t>(index) >= params_.size()) return false;
        const Param& p = params_[static_cast<size_t>(index)];
        // Ints are compared as floats with the threshold; If and IfNot below read the bool slot,
        // which serves triggers too.
        float value = p.type == AnimatorParameterType::Float ? p.f : static_cast<float>(p.i);
        bool ok = false;
        switch (cond.mode) {
            case AnimatorConditionMode::If:
                ok = p.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = value > cond.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = value < cond.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = value == cond.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = value != cond.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// `before` and `after` are the normalized times around this step, counting whole rounds: 2.5 is
// halfway through the third.
bool Animator::exitReached(const AnimatorTransitionDef& t, float before, float after) const {
    if (!t.hasExitTime) return true;
    const auto& state = bound_->data().states[static_cast<size_t>(current_)];
    // A looping state offers its exit once per round, as the time passes it.
    if (state.loop && t.exitTime < 1.f)
        return std::floor(after - t.exitTime) > std::floor(before - t.exitTime);
    // Reached here for a state that does not loop, or for an exit time of 1 or more, which counts
    // total time rather than each round.
    return after >= t.exitTime;
}

bool Animator::tryTransitions(float before, float after) {
    const AnimatorController* c = bound_.get();
    const auto& list = c->data().transitions;
    // Any-state transitions are tried first, then the current state's, each in data order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : list) {
            if (t.anyState != (pass == 0)) continue;
            int to = c->stateIndex(t.to);
            if (t.anyState) {
                // Without this an any-state transition whose conditions keep holding would restart
                // its own target every frame.
                if (to == current_ && !t.canTransitionToSelf) continue;
            } else if (c->stateIndex(t.from) != current_) {
                continue;
            }
            if (!conditionsHold(t) || !exitReached(t, before, after)) continue;
            // Triggers are spent only once the transition is certain, so one whose exit time is
            // still to come leaves them set. conditionsHold() has already checked these indices.
            for (const auto& cond : t.conditions) {
                int index = c->parameterIndex(cond.parameter);
                auto& p = params_[static_cast<size_t>(index)];
                if (p.type == AnimatorParameterType::Trigger) p.b = false;
            }
            startTransition(to, t.duration, t.offset);
            return true;
        }
    }
    return false;
}

void Animator::callEvent(const AnimatorEventDef& e) {
    // Held as Refs, since one receiver may destroy a later one; a Ref that comes back null is
    // passed over below.
    std::vector<Ref<Component>> targets;
    for (const auto& c : gameObject().components())
        if (c->isBehaviour() && engine::registry().hasOp(*c, e.function)) targets.emplace_back(c.get());
    if (targets.empty()) {
        warnOnce("event:" + e.function, "animation event '" + e.function + "' has no receiver");
        return;
    }
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c) continue;
        guarded(*c, "an animation event", [&] {
            const TypeInfo* info = engine::registry().infoOf(*c);
            const OpDef* op = info ? info->op(e.function) : nullptr;
            Value arg;
            // The receiver's declared argument kind decides which event field is sent: a bool op
            // gets true for any non-zero int parameter. An op without an argument gets an empty
            // Value.
            switch (op ? op->arg : ArgKind::None) {
                case ArgKind::Int:
                    arg = e.intParameter;
                    break;
                case ArgKind::Float:
                    arg = e.floatParameter;
                    break;
                case ArgKind::Bool:
                    arg = e.intParameter != 0;
                    break;
                case ArgKind::Text:
                    arg = e.stringParameter;
                    break;
                default:
                    break;
            }
            auto step = engine::registry().call(*c, e.function, arg);
            // A call may return a step to be continued, which the behaviour then owns. The cast
            // holds because targets were filtered by isBehaviour().
            if (step) static_cast<Behaviour*>(c)->startStep(std::move(*step));
        });
    }
}

// Fires events in the window from `before` to `after`. The start is left out unless `inclusive`,
// so an event on the border between two steps fires once.
void Animator::fireEvents(int state, float before, float after, bool inclusive) {
    const auto& s = bound_->data().states[static_cast<size_t>(state)];
    if (s.events.empty() || after < before) return;
    // Events may switch the state or destroy the object: stop as soon as that happens.
    const int epoch = epoch_;
    auto first = static_cast<long long>(std::floor(before));
    auto last = static_cast<long long>(std::floor(after));
    if (!s.loop) first = last = 0;
    // Each round shifts the event times by a whole number. In a looping state going from 1.9 to
    // 2.2, an event at 0.1 is tried at 1.1, outside the window, and at 2.1, where it fires.
    for (long long round = first; round <= last; ++round) {
        for (const auto& e : s.events) {
            float at = e.time + static_cast<float>(round);
            bool passed = (inclusive ? before <= at : before < at) && at <= after;
            if (!passed) continue;
            callEvent(e);
            if (epoch != epoch_ || !alive() || !isActiveAndEnabled()) return;
        }
    }
}

// Turns normalized time into seconds for curve sampling. At 2.25 with a duration of 4, a looping
// state gives 0.25 * 4 = 1 second, while one that does not loop is held at its end, 4.
float Animator::stateSeconds(int state, float normalized) const {
    const auto& s = bound_->data().states[static_cast<size_t>(state)];
    float t = s.loop ? normalized - std::floor(normalized) : mathf::clamp01(normalized);
    return t * s.duration;
}

namespace {

Vector2 blend(Vector2 from, Vector2 to, float weight) {
    // Full weight returns the target itself, free of the rounding a lerp could add.
    return weight >= 1.f ? to : Vector2::lerp(from, to, weight);
}

float blend(float from, float to, float weight) {
    return weight >= 1.f ? to : from + (to - from) * mathf::clamp01(weight);
}

Color blendColor(Color from, Vector4 v, int size, float weight) {
    // Three numbers leave the alpha as it is.
    Color to(v.x, v.y, v.z, size >= 4 ? v.w : from.a);
    return weight >= 1.f ? to : Color::lerp(from, to, weight);
}

}  // namespace

// Blends from the value the target holds now, so the order of calls matters: the current state
// must be written before the one fading in. Returns false when the target lacks what the property
// needs.
bool Animator::applyCurve(GameObject& target, const AnimatorCurve& curve, Vector4 v, float weight) {
    const std::string& p = curve.property;
    Transform& t = target.transform();
    if (p == "position") {
        Vector3 to(v.x, v.y, v.z);
        t.localPosition = weight >= 1.f ? to : Vector3::lerp(t.localPosition, to, weight);
    } else if (p == "rotation") {
        Quaternion q = Quaternion::euler(Vector3(v.x, v.y, v.z));
        t.localRotation = weight >= 1.f ? q : Quaternion::slerp(t.localRotation, q, weight);
    } else if (p == "scale") {
        Vector3 to(v.x, v.y, v.z);
        t.localScale = weight >= 1.f ? to : Vector3::lerp(t.localScale, to, weight);
    } else if (p == "anchoredPosition" || p == "sizeDelta") {
        auto* rect = dynamic_cast<RectTransform*>(&t);
        if (!rect) return false;
        Vector2& field = p == "anchoredPosition" ? rect->anchoredPosition : rect->sizeDelta;
        field = blend(field, Vector2(v.x, v.y), weight);
    } else if (p == "color") {
        // A Graphic is preferred when the object has a Renderer as well.
        if (auto* g = target.getComponent<Graphic>()) {
            g->color = blendColor(g->color, v, curve.size(), weight);
        } else if (auto* r = target.getComponent<Renderer>()) {
            Material& m = r->material();
            m.color = blendColor(m.color, v, curve.size(), weight);
        } else {
            return false;
        }
    } else if (p == "alpha") {
        if (auto* g = target.getComponent<Graphic>())
            g->color.a = blend(g->color.a, v.x, weight);
        else if (auto* group = target.getComponent<CanvasGroup>())
            group->alpha = blend(group->alpha, v.x, weight);
        else
            return false;
    } else {
        return false;
    }
    return true;
}

void Animator::applyCurves(int state, float normalized, float weight) {
    const auto& s = bound_->data().states[static_cast<size_t>(state)];
    float seconds = stateSeconds(state, normalized);
    for (size_t index = 0; index < s.curves.size(); ++index) {
        const auto& curve = s.curves[index];
        const std::string key = s.name + "#" + std::to_string(index);
        // A curve that did not fit its target is left out from then on, until another controller
        // is bound.
        if (skipped_.count(key)) continue;
        GameObject* target = &gameObject();
        size_t start = 0;
        // Walks the path one name at a time: "Arm/Hand" finds Arm, then Hand below it. An empty
        // path means the animator's own object. The last name has no slash, so its end is the
        // path's size, which also ends the loop.
        while (target && start < curve.path.size()) {
            size_t slash = curve.path.find('/', start);
            if (slash == std::string::npos) slash = curve.path.size();
            target = target->findChild(std::string_view(curve.path).substr(start, slash - start));
            start = slash + 1;
        }
        if (!target) {
            warnOnce("path:" + curve.path, "no object at curve path '" + curve.path + "'");
            // Not added to skipped_, so the path is tried again each time and the curve starts
            // working once such an object exists.
            continue;
        }
        if (!applyCurve(*target, curve, curve.sample(seconds), weight)) {
            skipped_.insert(key);
            log::warning("Animator on " + gameObject().describe() + ": state '" + s.name + "' curve " +
                         std::to_string(index) + " property '" + curve.property + "' does not fit " +
                         target->describe() + "; the curve is skipped");
        }
    }
}

void Animator::applyPose() {
    // Full weight first, then the incoming state on top by its share: 0.1 s into a fade of 0.4 s
    // is a weight of 0.25. Properties the incoming state does not animate keep the current state's
    // values.
    if (current_ >= 0) applyCurves(current_, currentTime_, 1.f);
    if (next_ >= 0 && transitionDuration_ > 0.f)
        applyCurves(next_, nextTime_, mathf::clamp01(transitionElapsed_ / transitionDuration_));
}

void Animator::advance(float dt) {
    ensureBound();
    const AnimatorController* c = bound_.get();
    if (!c || current_ < 0) return;
    const auto& states = c->data().states;
    // Normalized time per second: a state 2 seconds long at speed 1 advances by 0.5 each second.
    auto rate = [&](int s) {
        const auto& st = states[static_cast<size_t>(s)];
        return st.speed / st.duration;
    };
    float delta = dt * speed;
    // If an event starts another state, the checks below leave at once; that state is first
    // stepped and posed at the next call.
    const int epoch = epoch_;
    if (next_ >= 0) {
        float before = currentTime_;
        currentTime_ += delta * rate(current_);
        bool inclusive = justEntered_;
        // Cleared before the events run, so a state entered by a receiver keeps its own flag.
        justEntered_ = false;
        fireEvents(current_, before, currentTime_, inclusive);
        if (epoch != epoch_ || !alive()) return;
        // An event above may have cancelled the fade through play() without raising epoch_.
        if (next_ >= 0) {
            float nextBefore = nextTime_;
            nextTime_ += delta * rate(next_);
            bool nextInclusive = nextJustEntered_;
            nextJustEntered_ = false;
            fireEvents(next_, nextBefore, nextTime_, nextInclusive);
            if (epoch != epoch_ || !alive()) return;
            // Uses the scaled delta, so `speed` also shortens or stretches fades.
            transitionElapsed_ += delta;
            if (transitionElapsed_ >= transitionDuration_) {
                // Taken over without enter(): the incoming state has been running during the fade,
                // so its time goes on and its opening events do not fire again.
                current_ = next_;
                currentTime_ = nextTime_;
                next_ = -1;
            }
        }
    } else {
        float before = currentTime_;
        currentTime_ += delta * rate(current_);
        bool inclusive = justEntered_;
        justEntered_ = false;
        fireEvents(current_, before, currentTime_, inclusive);
        if (epoch != epoch_ || !alive()) return;
        // The state's own pose first, so one that ends this frame is left at its end.
        applyPose();
        // Transitions are looked for outside fades only. When none is taken the pose above stands;
        // otherwise the last call writes the new state or the start of the fade.
        if (!tryTransitions(before, currentTime_)) return;
    }
    applyPose();
}

void Animator::onEnable() {
    RenderState::of(world()).add(*this);
    // Parameters set before the very first enable are kept; every later enable starts over.
    if (!enabledOnce_ && bound_ && bound_ == wanted()) {
        // Restarts the default state without touching params_; a setter called before enabling has
        // already bound the controller.
        enter(bound_->defaultStateIndex(), 0.f);
    } else {
        reset();
    }
    enabledOnce_ = true;
}

void Animator::onDisable() {
    RenderState::of(world()).remove(*this);
}

void Animator::onDestroy() {
    RenderState::of(world()).remove(*this);
}

void Animator::declare(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .op("SetTrigger", &Animator::setTriggerByName)
        .op("ResetTrigger", &Animator::resetTriggerByName)
        .op("Play", &Animator::playByName);
}

}  // namespace engine
