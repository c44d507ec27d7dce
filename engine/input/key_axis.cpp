/*
 * Reduces two groups of held keys to one axis value, which an override replaces while it is set.
 */
#include "engine/input/key_axis.h"

#include <algorithm>
#include <cmath>

namespace engine {

KeyAxis::KeyAxis(std::string name, std::vector<KeyCode> negative, std::vector<KeyCode> positive)
    : name_(std::move(name)), negative_(std::move(negative)), positive_(std::move(positive)) {}

bool KeyAxis::anyHeld(const ButtonStates& keys, const std::vector<KeyCode>& codes) {
    return std::any_of(codes.begin(), codes.end(), [&](KeyCode k) { return keys.held(static_cast<int>(k)); });
}

void KeyAxis::update(const ButtonStates& keys) {
    // Each side counts once however many of its keys are held: D with RightArrow gives 1, and A
    // added to them gives 0.
    raw_ = (anyHeld(keys, positive_) ? 1.f : 0.f) - (anyHeld(keys, negative_) ? 1.f : 0.f);
}

void KeyAxis::setOverride(float value) {
    // std::clamp would pass NaN through, as its comparisons are all false for it.
    override_ = std::isnan(value) ? 0.f : std::clamp(value, -1.f, 1.f);
}

}  // namespace engine
