/*
 * Turns right-button drags and wheel notches into two synthetic touches fed to the input system.
 * Both gestures share one pair of finger ids, so only one can hold them at a time, and the right
 * button ends a wheel pinch before taking over. Button and pointer events emit touches at once,
 * while notches only add up until endOfEvents starts, resizes or ends the pinch.
 */
#include "engine/input/mouse_gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace engine {

namespace {
constexpr int kA = MouseGestures::kFirstTouchId;
constexpr int kB = MouseGestures::kFirstTouchId + 1;
}  // namespace

void MouseGestures::rightButton(InputSystem& input, bool down, Vector2 position) {
    if (down && !mirroring_) {
        if (pinching_) endWheel(input);
        mirroring_ = true;
        centre_ = pointer_ = position;
        input.touchBegin(kA, position);
        input.touchBegin(kB, position);
    } else if (!down && mirroring_) {
        mirroring_ = false;
        input.touchEnd(kA, position);
        // The second finger is the pointer reflected through the press point: centre (100, 100)
        // and pointer (130, 100) put it at (70, 100).
        input.touchEnd(kB, centre_ * 2.f - position);
    }
}

void MouseGestures::mouseMoved(InputSystem& input, Vector2 position) {
    pointer_ = position;
    if (!mirroring_) return;
    input.touchMove(kA, position);
    input.touchMove(kB, centre_ * 2.f - position);
}

// A non-finite count is dropped here because it would stay in the running sum.
void MouseGestures::wheel(float notches, Vector2 pointer) {
    if (!std::isfinite(notches)) return;
    notches_ += notches;
    pointer_ = pointer;
}

void MouseGestures::placeWheelFingers(InputSystem& input, bool begin) {
    Vector2 half(distance_ * 0.5f, 0.f);
    if (begin) {
        input.touchBegin(kA, wheelCentre_ - half);
        input.touchBegin(kB, wheelCentre_ + half);
    } else {
        input.touchMove(kA, wheelCentre_ - half);
        input.touchMove(kB, wheelCentre_ + half);
    }
}

void MouseGestures::endWheel(InputSystem& input) {
    Vector2 half(distance_ * 0.5f, 0.f);
    input.touchEnd(kA, wheelCentre_ - half);
    input.touchEnd(kB, wheelCentre_ + half);
    pinching_ = false;
    notches_ = 0.f;
}

void MouseGestures::endOfEvents(InputSystem& input) {
    if (mirroring_) {
        notches_ = 0.f;
        return;
    }
    if (notches_ != 0.f) {
        restFrames_ = 0;
        if (!pinching_) {
            // Fingers that begin and move in one frame show only where they ended, so the
            // notches spread them from the next frame on.
            pinching_ = true;
            wheelCentre_ = pointer_;
            distance_ = kWheelStartDistance;
            placeWheelFingers(input, true);
            return;
        }
        // Each notch multiplies the distance, so two notches up from 200 give 242 and two down
        // return to 200, unless a bound is hit.
        distance_ =
            std::clamp(distance_ * std::pow(kWheelStep, notches_), kWheelMinDistance, kWheelMaxDistance);
        notches_ = 0.f;
        placeWheelFingers(input, false);
        return;
    }
    // Each batch without notches counts as rest, and any new notch restarts the count.
    if (pinching_ && ++restFrames_ >= kWheelRestFrames) endWheel(input);
}

}  // namespace engine
