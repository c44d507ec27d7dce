#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/mouse_gestures.h"

namespace engine {

class InputSystem;

struct WindowOptions {
    std::string title = "Orrery";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    // Use SDL's offscreen driver (no display needed; GL still works through EGL).
    bool offscreen = false;
    // The left mouse button also acts as touch 0, so touch-driven activities work with a mouse.
    bool mouseAsTouch = true;
};

// An SDL2 window with an OpenGL 3.3 core context. It turns window events into engine input
// between frames and reads back what was drawn.
class Window {
  public:
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Feeds this frame's events to the input system; false once the window was asked to close.
    bool pumpEvents(InputSystem& input);
    // Shows what was drawn, scaled to the window's drawable area.
    void present();
    // What was drawn, as RGBA rows top to bottom.
    std::vector<std::uint8_t> readPixels() const;
    bool screenshot(const std::string& pngPath) const;

    // The size everything is drawn at, in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height);
    bool offscreen() const { return offscreen_; }

    // Keys the app wants to see before the input system does (for example the AR driver's toggle).
    std::function<void(KeyCode)> onKeyDown;

  private:
    Window() = default;
    // Frames are drawn into a target of our own at the window's size and copied to the window on
    // present: the offscreen driver's surface keeps the size it was made with, and a desktop's
    // follows a resize only when the window system gets to it.
    bool sizeTarget(std::string& error);
    void releaseTarget();

    void* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    unsigned framebuffer_ = 0;
    unsigned colorBuffer_ = 0;
    unsigned depthBuffer_ = 0;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    bool offscreen_ = false;
    bool mouseAsTouch_ = true;
    bool mouseTouching_ = false;
    MouseGestures gestures_;
};

KeyCode keyFromSdl(int sdlKeycode);

}  // namespace engine
