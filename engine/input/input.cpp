/*
 * Collects raw input between frames and publishes it as one steady state per frame. Events go into
 * the button and touch queues or the fed fields, and beginFrame samples them, derives the pointer
 * from mouse and touches, and then updates the axes from the keys. The readers return what
 * beginFrame left, after checking the button, key or index they are given. Axis overrides and the
 * screen size bypass the queues and show at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// One slot per key code, so a KeyCode's value is its slot index in keys_.
InputSystem::InputSystem() : keys_(kKeyCodeCount), mouseEvents_(kPointerButtons) {
    axes_.emplace_back("Horizontal", std::vector{KeyCode::A, KeyCode::LeftArrow},
                       std::vector{KeyCode::D, KeyCode::RightArrow});
    axes_.emplace_back("Vertical", std::vector{KeyCode::S, KeyCode::DownArrow},
                       std::vector{KeyCode::W, KeyCode::UpArrow});
}

void InputSystem::key(KeyCode code, bool down) {
    // None lies within the slot range, so ButtonStates would accept it and anyKey would then
    // report it as a key. Codes outside the range are dropped by feed.
    if (code == KeyCode::None) return;
    keys_.feed(static_cast<int>(code), down);
}

void InputSystem::setAxis(std::string_view name, float value) {
    // An unknown name throws here too. Setting a value does not touch the key state, so clearing
    // it brings back the reading of the last beginFrame.
    axis(name).setOverride(value);
}

void InputSystem::clearAxis(std::string_view name) {
    axis(name).clearOverride();
}

void InputSystem::setScreenSize(int width, int height) {
    // Zero is allowed. The check comes before both assignments, so a throw leaves the old size in
    // place.
    if (width < 0 || height < 0) {
        throw std::invalid_argument("setScreenSize: negative size " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

void InputSystem::beginFrame(float unscaledDt) {
    // A negative, infinite or NaN frame time counts as 0. Otherwise time_ could run backwards, or
    // stay NaN for good after one bad value.
    const float dt = std::isfinite(unscaledDt) ? std::max(unscaledDt, 0.f) : 0.f;
    time_ += dt;

    keys_.sample();
    mouseEvents_.sample();
    touchEvents_.sample(time_, multiTouchEnabled);
    // Has to follow the mouse and touch sampling, because it combines the results of both.
    samplePointer();

    wheel_ = fedWheel_;
    // mouseWheel adds up all movement between two frames; the reset makes each movement show in
    // one frame only.
    fedWheel_ = 0.f;
    inputString_ = std::move(fedText_);
    // A moved-from string is valid but its content is unspecified, so it is cleared before new
    // text is appended.
    fedText_.clear();

    // Has to follow keys_.sample(), or the axes would lag one frame behind the keys.
    for (KeyAxis& a : axes_) a.update(keys_);
}

void InputSystem::samplePointer() {
    for (int b = 0; b < kPointerButtons; ++b) {
        // Mouse buttons fill all entries first; a touch then replaces button 0 below, while the
        // others keep following the mouse.
        pointer_[b] = {mouseEvents_.down(b), mouseEvents_.held(b), mouseEvents_.up(b)};
    }
    const auto& touches = touchEvents_.touches();
    if (touches.empty()) {
        pointerPosition_ = fedMousePosition_;
        return;
    }
    const Touch& first = touches.front();
    // A touch in a final phase reads as released: down and held false, up true. One that began
    // this frame reads as down and held.
    const bool over = first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled;
    pointer_[0] = {first.phase == TouchPhase::Began, !over, over};
    pointerPosition_ = first.position;
    // The pointer stays where the finger left it rather than jumping back to a stale mouse position.
    fedMousePosition_ = first.position;
}

const Touch& InputSystem::getTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        throw std::out_of_range("getTouch(" + std::to_string(index) + "): there are " +
                                std::to_string(touchCount()) + " touches this frame");
    }
    return touches()[static_cast<size_t>(index)];
}

// caller serves only the error text, so that it names the public method that was misused.
const InputSystem::PointerButton& InputSystem::pointerButton(int button, const char* caller) const {
    if (button < 0 || button >= kPointerButtons) {
        throw std::out_of_range(std::string(caller) + "(" + std::to_string(button) +
                                "): pointer buttons are 0, 1 and 2");
    }
    return pointer_[button];
}

bool InputSystem::getMouseButtonDown(int button) const {
    return pointerButton(button, "getMouseButtonDown").down;
}
bool InputSystem::getMouseButton(int button) const {
    return pointerButton(button, "getMouseButton").held;
}
bool InputSystem::getMouseButtonUp(int button) const {
    return pointerButton(button, "getMouseButtonUp").up;
}

// Feeding ignores a bad code, but reading throws, because held, down and up index their slots
// without a check.
int InputSystem::keyIndex(KeyCode code, const char* caller) const {
    const int index = static_cast<int>(code);
    if (index < 0 || index >= kKeyCodeCount) {
        throw std::invalid_argument(std::string(caller) + ": " + std::to_string(index) +
                                    " is not a key code");
    }
    return index;
}

bool InputSystem::getKeyDown(KeyCode code) const {
    return keys_.down(keyIndex(code, "getKeyDown"));
}
bool InputSystem::getKey(KeyCode code) const {
    return keys_.held(keyIndex(code, "getKey"));
}
bool InputSystem::getKeyUp(KeyCode code) const {
    return keys_.up(keyIndex(code, "getKeyUp"));
}

bool InputSystem::anyKeyDown() const {
    return keys_.anyDown() || std::any_of(std::begin(pointer_), std::end(pointer_),
                                          [](const PointerButton& b) { return b.down; });
}

bool InputSystem::anyKey() const {
    // A touch counts as well, since samplePointer maps the first one to button 0.
    return keys_.anyHeld() || std::any_of(std::begin(pointer_), std::end(pointer_),
                                          [](const PointerButton& b) { return b.held; });
}

const KeyAxis& InputSystem::axis(std::string_view name) const {
    const auto it =
        std::find_if(axes_.begin(), axes_.end(), [&](const KeyAxis& a) { return a.name() == name; });
    // Names must match exactly, upper and lower case included.
    if (it == axes_.end()) throw std::invalid_argument("unknown input axis '" + std::string(name) + "'");
    return *it;
}

KeyAxis& InputSystem::axis(std::string_view name) {
    // The const overload does the search. Dropping const from its result is allowed because this
    // overload runs on a non-const InputSystem, which owns the axis.
    return const_cast<KeyAxis&>(static_cast<const InputSystem&>(*this).axis(name));
}

float InputSystem::getAxis(std::string_view name) const {
    return axis(name).value();
}
float InputSystem::getAxisRaw(std::string_view name) const {
    return axis(name).value();
}

}  // namespace engine
