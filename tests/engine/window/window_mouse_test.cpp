// The window turns a held right button and the wheel into two touches.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/input.h"
#include "engine/window/window.h"

namespace engine {
namespace {

// Pushes made-up SDL events into the queue and reads the input system's touches, so no real mouse
// is needed.
class WindowMouse : public ::testing::Test {
  protected:
    void SetUp() override {
        WindowOptions o;
        o.width = 400;
        o.height = 300;
        o.resizable = false;
        o.offscreen = true;
        std::string error;
        window = Window::open(o, error);
        if (!window) GTEST_SKIP() << "no offscreen window: " << error;
        // Opening a window queues events of its own. They are gathered and thrown away so that the
        // tests see just what they push.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // Window pixels are top-left based; the engine's screen is bottom-left based.
    static void button(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_RIGHT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    void frame() {
        // Pumping hands the queued SDL events to the input system, and beginning the frame then
        // turns them into this frame's buttons and touches. The order matters: events pumped
        // afterwards would wait for the next frame.
        window->pumpEvents(in);
        in.beginFrame(1.f / 60.f);
    }

    std::unique_ptr<Window> window;
    InputSystem in;
};

TEST_F(WindowMouse, RightDragFeedsTwoTouchesMirroredAboutThePress) {
    button(true, 200, 100);
    frame();
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_TRUE(in.getMouseButton(1));
    motion(260, 60);
    frame();
    ASSERT_EQ(in.touchCount(), 2);
    const float h = static_cast<float>(window->height());
    EXPECT_TRUE(in.getTouch(0).position.exactlyEquals(Vector2(260, h - 60)));
    // The second finger is the pointer mirrored about the press at (200, 100): 2 * 200 - 260 = 140
    // across and 2 * 100 - 60 = 140 down. Subtracting from the height turns it into the engine's
    // upward y.
    EXPECT_TRUE(in.getTouch(1).position.exactlyEquals(Vector2(140, h - 140)));
    button(false, 260, 60);
    frame();
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Ended);
    // The ended touches are reported for one frame and gone in the next.
    frame();
    EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(WindowMouse, TheWheelScrollsAndPutsTwoPinchingFingersDown) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 1;
    SDL_PushEvent(&e);
    frame();
    EXPECT_FLOAT_EQ(in.mouseScrollDelta().y, 1.f);
    ASSERT_EQ(in.touchCount(), 2);
    EXPECT_FLOAT_EQ(Vector2::distance(in.getTouch(0).position, in.getTouch(1).position),
                    MouseGestures::kWheelStartDistance);
    // No new wheel event is pushed: the single notch sets the fingers down in one frame and
    // spreads them by one step in the next.
    frame();
    EXPECT_NEAR(Vector2::distance(in.getTouch(0).position, in.getTouch(1).position),
                MouseGestures::kWheelStartDistance * MouseGestures::kWheelStep, 1e-3f);
}

}  // namespace
}  // namespace engine
