#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/vector2.h"

namespace kit {

// One finger pans; two pan, turn about the view axis and pinch the main camera's orthographic
// size, keeping the world point under the fingers under them. Entering a state never moves.
class TouchCameraBody : public engine::Behaviour {
  public:
    void update() override;

  private:
    void moveBy(engine::Vector2 v);

    std::optional<engine::Vector2> oldTouchPositions[2];
    engine::Vector2 oldTouchVector;
    float oldTouchDistance = 0.f;
};

}  // namespace kit

namespace Class6 {
class TouchCamera : public kit::TouchCameraBody {
  public:
    static void declare(engine::TypeBuilder<TouchCamera>&) {}
};
}  // namespace Class6

namespace Class7 {
class TouchCamera : public kit::TouchCameraBody {
  public:
    static void declare(engine::TypeBuilder<TouchCamera>&) {}
};
}  // namespace Class7
