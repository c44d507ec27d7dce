#pragma once

// What the tests that draw share: an offscreen window, and the font the world renderer starts on.

#include <memory>
#include <string>

#include "engine/window/window.h"

namespace window_test {

inline constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// An offscreen window of that size; null, with `error` saying why, without OpenGL 3.3.
inline std::unique_ptr<engine::Window> openOffscreen(int width, int height, std::string& error,
                                                     bool resizable = true) {
    engine::WindowOptions o;
    o.width = width;
    o.height = height;
    o.resizable = resizable;
    o.offscreen = true;
    return engine::Window::open(o, error);
}

}  // namespace window_test
