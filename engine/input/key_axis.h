#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/button_states.h"
#include "engine/input/key_code.h"

namespace engine {

// A named axis in [-1, 1] driven by keys: -1, 0 or 1 at once, without smoothing, so a key press
// moves a game by the same amount on every frame rate.
class KeyAxis {
  public:
    KeyAxis(std::string name, std::vector<KeyCode> negative, std::vector<KeyCode> positive);

    const std::string& name() const { return name_; }
    void update(const ButtonStates& keys);

    // A script override wins over the keys for both readings until cleared.
    void setOverride(float value);
    void clearOverride() { override_.reset(); }

    float value() const { return override_.value_or(raw_); }

  private:
    static bool anyHeld(const ButtonStates& keys, const std::vector<KeyCode>& codes);

    std::string name_;
    std::vector<KeyCode> negative_;
    std::vector<KeyCode> positive_;
    float raw_ = 0.f;
    std::optional<float> override_;
};

}  // namespace engine
