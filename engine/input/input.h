#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/button_states.h"
#include "engine/input/key_axis.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/input/touch_tracker.h"
#include "engine/math/vector2.h"

namespace engine {

// One world's input. The window or a test feeds events between frames; beginFrame() turns them into
// the state that components read for the whole frame, so reads never see a half-fed frame.
// Positions are pixels with the origin at the bottom left.
class InputSystem {
  public:
    static constexpr int kPointerButtons = 3;

    InputSystem();

    // Feeding side.
    void touchBegin(int fingerId, Vector2 position) { touchEvents_.begin(fingerId, position); }
    void touchMove(int fingerId, Vector2 position) { touchEvents_.move(fingerId, position); }
    void touchEnd(int fingerId, Vector2 position) { touchEvents_.end(fingerId, position); }
    void touchCancel(int fingerId) { touchEvents_.cancel(fingerId); }
    void mouseMove(Vector2 position) { fedMousePosition_ = position; }
    // Buttons other than 0, 1 and 2 are ignored.
    void mouseButton(int button, bool down) { mouseEvents_.feed(button, down); }
    void mouseWheel(float dy) { fedWheel_ += dy; }
    // KeyCode::None and values outside the enum are ignored.
    void key(KeyCode code, bool down);
    void text(std::string utf8) { fedText_ += utf8; }
    // Pins a named axis to a value (clamped to [-1, 1]) for both readings until cleared.
    void setAxis(std::string_view name, float value);
    void clearAxis(std::string_view name);
    // Throws std::invalid_argument for a negative size.
    void setScreenSize(int width, int height);

    // Called by the frame loop first thing in each frame with the unscaled frame time.
    void beginFrame(float unscaledDt);

    // Reading side.
    int touchCount() const { return static_cast<int>(touchEvents_.touches().size()); }
    // Throws std::out_of_range outside 0..touchCount()-1.
    const Touch& getTouch(int index) const;
    const std::vector<Touch>& touches() const { return touchEvents_.touches(); }

    // Button 0 follows the first touch while there are touches. Throw std::out_of_range outside 0..2.
    bool getMouseButtonDown(int button) const;
    bool getMouseButton(int button) const;
    bool getMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return pointerPosition_; }
    // Wheel movement this frame in y; x is always 0.
    Vector2 mouseScrollDelta() const { return {0.f, wheel_}; }

    bool getKeyDown(KeyCode code) const;
    bool getKey(KeyCode code) const;
    bool getKeyUp(KeyCode code) const;
    // Any key or pointer button pressed this frame / held now.
    bool anyKeyDown() const;
    bool anyKey() const;
    // Text typed this frame.
    const std::string& inputString() const { return inputString_; }

    // "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows). getAxis is smoothed
    // (see KeyAxis), getAxisRaw is -1, 0 or 1 at once. Unknown names throw std::invalid_argument.
    float getAxis(std::string_view name) const;
    float getAxisRaw(std::string_view name) const;

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    bool multiTouchEnabled = true;

  private:
    struct PointerButton {
        bool down = false;
        bool held = false;
        bool up = false;
    };

    const KeyAxis& axis(std::string_view name) const;
    KeyAxis& axis(std::string_view name);
    const PointerButton& pointerButton(int button, const char* caller) const;
    int keyIndex(KeyCode code, const char* caller) const;
    void samplePointer();

    ButtonStates keys_;
    ButtonStates mouseEvents_;
    TouchTracker touchEvents_;
    std::vector<KeyAxis> axes_;

    Vector2 fedMousePosition_;
    float fedWheel_ = 0.f;
    std::string fedText_;

    float time_ = 0.f;
    Vector2 pointerPosition_;
    PointerButton pointer_[kPointerButtons];
    float wheel_ = 0.f;
    std::string inputString_;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
};

}  // namespace engine
