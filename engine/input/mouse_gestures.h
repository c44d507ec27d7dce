#pragma once

#include "engine/math/vector2.h"

namespace engine {

class InputSystem;

// Two-finger gestures from a mouse, so pinch-driven activities work on a desktop. While the
// right button is held there are two touches mirrored about the press point, one under the
// pointer. The wheel pinches about the pointer: its first notch puts two fingers down, later
// notches spread or close them, and they lift once the wheel has rested a few frames.
class MouseGestures {
  public:
    // Clear of the mouse's own touch (0) and of the touch screen's fingers.
    static constexpr int kFirstTouchId = 2001;
    static constexpr float kWheelStartDistance = 200.f;  // pixels
    static constexpr float kWheelStep = 1.1f;            // distance factor per notch
    static constexpr float kWheelMinDistance = 2.f;
    static constexpr float kWheelMaxDistance = 20000.f;
    static constexpr int kWheelRestFrames = 12;

    void rightButton(InputSystem& input, bool down, Vector2 position);
    void mouseMoved(InputSystem& input, Vector2 position);
    // Notches up (positive) spread the fingers.
    void wheel(float notches, Vector2 pointer);
    // Once after each batch of window events.
    void endOfEvents(InputSystem& input);

    bool mirroring() const { return mirroring_; }
    bool wheelPinching() const { return pinching_; }

  private:
    void placeWheelFingers(InputSystem& input, bool begin);
    void endWheel(InputSystem& input);

    bool mirroring_ = false;
    Vector2 centre_;
    Vector2 pointer_;

    bool pinching_ = false;
    Vector2 wheelCentre_;
    float distance_ = kWheelStartDistance;
    float notches_ = 0.f;
    int restFrames_ = 0;
};

}  // namespace engine
