#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/button_states.h"
#include "engine/input/key_code.h"

namespace engine {

// A named axis in [-1, 1] driven by keys. The smoothed value moves toward the raw one at a fixed
// rate (both when pressing and when letting go) and jumps to 0 first when the direction reverses.
class KeyAxis {
  public:
    static constexpr float kSensitivity = 3.f;  // units per unscaled second

    KeyAxis(std::string name, std::vector<KeyCode> negative, std::vector<KeyCode> positive);

    const std::string& name() const { return name_; }
    void update(const ButtonStates& keys, float dt);

    // A script override wins over the keys for both readings until cleared.
    void setOverride(float value);
    void clearOverride() { override_.reset(); }

    float value() const { return override_.value_or(value_); }
    float raw() const { return override_.value_or(raw_); }

  private:
    static bool anyHeld(const ButtonStates& keys, const std::vector<KeyCode>& codes);

    std::string name_;
    std::vector<KeyCode> negative_;
    std::vector<KeyCode> positive_;
    float value_ = 0.f;
    float raw_ = 0.f;
    std::optional<float> override_;
};

}  // namespace engine
