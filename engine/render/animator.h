#pragma once

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/render/animator_controller.h"

namespace engine {

// Runs a state machine from data over the object's transforms, rects and colours: parameters,
// states with durations and linear curves, transitions, animation events. Only layer 0 exists. Advanced in
// scaled time (times `speed`) in the frame's animate step; enabling starts the default state with
// the parameters at their defaults.
class Animator : public Behaviour {
  public:
    AnimatorControllerRef controller;
    float speed = 1.f;

    void setController(std::shared_ptr<const AnimatorController> c);
    // Null when there is none or its file did not load.
    const AnimatorController* runtimeController();

    // Unknown names and wrong types warn once per name and change nothing (getters read 0 / false).
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name);
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name);
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool hasParameter(std::string_view name);

    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Without a time, playing the current state goes on from where it is; another state starts
    // at 0. With a time, the state (re)starts there. Cancels a transition. Unknown states warn.
    void play(std::string_view state, int layer = 0, float normalizedTime = kKeepTime);
    // Blends into the state over `seconds` of state time.
    void crossFade(std::string_view state, float seconds, int layer = 0, float normalizedTime = kKeepTime);

    // The state being left while in transition; empty without a controller.
    std::string currentStateName() const;
    bool isName(std::string_view name) const { return !name.empty() && currentStateName() == name; }
    // Grows past 1 as the state repeats or is held at its end.
    float normalizedTime() const;
    bool isInTransition() const { return next_ >= 0; }
    std::string nextStateName() const;
    bool hasState(std::string_view name);

    // One animate step; called by RenderState.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void declare(TypeBuilder<Animator>& t);

  private:
    // Operations callable from scene data (their arguments must be owned texts).
    void setTriggerByName(std::string name) { setTrigger(name); }
    void resetTriggerByName(std::string name) { resetTrigger(name); }
    void playByName(std::string name) { play(name); }
    void callEvent(const AnimatorEventDef& e);

    struct Param {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0.f;
        int i = 0;
        bool b = false;
    };

    void reset();
    Param* param(std::string_view name, AnimatorParameterType wanted, const char* caller);
    void warnOnce(const std::string& key, const std::string& text);
    void enter(int state, float normalized);
    bool conditionsHold(const AnimatorTransitionDef& t) const;
    bool exitReached(const AnimatorTransitionDef& t, float before, float after) const;
    bool tryTransitions(float before, float after);
    void startTransition(int to, float seconds, float offset);
    void fireEvents(int state, float before, float after, bool inclusive);
    void applyPose();
    void applyCurves(int state, float normalized, float weight);
    // False when the property does not fit the target (or is unknown).
    static bool applyCurve(GameObject& target, const AnimatorCurve& curve, Vector4 value, float weight);
    float stateSeconds(int state, float normalized) const;

    // The controller named by the field now (loading a path on first use).
    std::shared_ptr<const AnimatorController> wanted();
    // Binds to the wanted controller when it changed, starting over.
    void ensureBound();
    // The state a play or cross-fade asks for, or -1 (warned once) for a missing layer or state.
    int stateToPlay(std::string_view state, int layer);

    std::shared_ptr<const AnimatorController> resolved_;
    std::string resolvedPath_;
    // The controller the state and parameters below belong to.
    std::shared_ptr<const AnimatorController> bound_;
    bool enabledOnce_ = false;
    // Bumped on every state change, so event calls that change the state end the step.
    int epoch_ = 0;
    std::vector<Param> params_;
    std::set<std::string, std::less<>> warned_;
    // Curves ("state#index") that did not fit their target: warned once, then left out.
    std::set<std::string, std::less<>> skipped_;

    int current_ = -1;
    float currentTime_ = 0.f;  // normalised
    bool justEntered_ = false;
    int next_ = -1;
    float nextTime_ = 0.f;
    bool nextJustEntered_ = false;
    float transitionElapsed_ = 0.f;
    float transitionDuration_ = 0.f;
};

}  // namespace engine
