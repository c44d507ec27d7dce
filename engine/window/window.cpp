/*
 * Opens an SDL window with an OpenGL context, turns SDL events into engine input, and shows or
 * reads back finished frames. Drawing goes into a framebuffer that open() makes, that resize() and
 * the size events remake, and that present() copies to the window. The pixel size in width_ and
 * height_ ties these together: it sizes the target, converts mouse and finger positions, and
 * becomes the input system's screen size. A frame pumps events, draws into the bound target and
 * presents, which leaves the target bound for the next frame. All of it needs this window's
 * context current on the calling thread.
 */
#include "engine/window/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/window/gl.h"
#include "engine/window/png_writer.h"

namespace engine {

namespace {
// The mouse owns touch id 0 and finger ids start at 1, so a mouse drag and a finger can be down
// together without sharing an id.
constexpr int kMouseTouchId = 0;
constexpr int kFingerTouchBase = 1;
}  // namespace

// Returns null with `error` set on failure. Until the Window object exists, each failing step
// undoes the earlier ones by hand; after that the destructor does it, so a failed sizeTarget() can
// simply return.
std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    bool offscreen = options.offscreen;
    // SDL reads this hint while the video system starts, so it has to be set first.
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // Attributes apply to what is created after them, so they come before both the window and the
    // context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!w) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        error = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A visible window waits for the display's refresh; offscreen there is none to wait for.
    SDL_GL_SetSwapInterval(offscreen ? 0 : 1);
    std::unique_ptr<Window> win(new Window());
    win->window_ = w;
    win->context_ = ctx;
    win->offscreen_ = offscreen;
    win->mouseAsTouch_ = options.mouseAsTouch;
    SDL_GL_GetDrawableSize(w, &win->width_, &win->height_);
    if (!win->sizeTarget(error)) return nullptr;
    // SDL sends SDL_TEXTINPUT only while text input is on, and pumpEvents() gets typed text from
    // nothing else.
    SDL_StartTextInput();
    return win;
}

Window::~Window() {
    // GL objects are deleted while their context still exists, and the context goes before its
    // window. A Window is made only after the video system started, so the closing quit has a
    // matching start.
    if (context_) releaseTarget();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::resize(int width, int height) {
    auto* w = static_cast<SDL_Window*>(window_);
    // Pixels per window unit, for screens that draw finer than the window is measured.
    int ww = 0, wh = 0, dw = 0, dh = 0;
    // The ratio is measured before the size changes, while both sizes still describe the same
    // window. A 1280x720 window with a 2560x1440 drawable gives 2 and 2, so resize(800, 600) sets
    // 1600x1200 pixels.
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GL_GetDrawableSize(w, &dw, &dh);
    const float sx = ww > 0 && dw > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.f;
    const float sy = wh > 0 && dh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.f;
    SDL_SetWindowSize(w, width, height);
    // The size asked for, at once: a window system may take a while to agree, and tells its own
    // size by an event when it differs.
    width_ = static_cast<int>(std::lround(static_cast<float>(width) * sx));
    height_ = static_cast<int>(std::lround(static_cast<float>(height) * sy));
    std::string error;
    // The caller isn't told of a failure: it is logged, and frames then go straight to the window.
    if (!sizeTarget(error)) log::error(error);
}

// Makes the target fit width_ x height_, at least 1x1 so a window shrunk to nothing still has a
// valid one. An unchanged size returns early and keeps the picture; otherwise the same GL names
// get new storage, the contents are lost, and the target is left bound.
bool Window::sizeTarget(std::string& error) {
    const int w = std::max(1, width_), h = std::max(1, height_);
    if (framebuffer_ && w == targetWidth_ && h == targetHeight_) return true;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colorBuffer_);
        glGenRenderbuffers(1, &depthBuffer_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    // Depth and stencil share one packed buffer, which is why a single attachment below serves
    // both.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "cannot make a drawing target of " + std::to_string(w) + "x" + std::to_string(h) + " pixels";
        // Drawn straight to the window from here on, as best it can.
        releaseTarget();
        return false;
    }
    targetWidth_ = w;
    targetHeight_ = h;
    // New storage holds anything; a frame that draws nothing shows black, as a new window does.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    // A clear obeys the scissor box but not the viewport; a box left on from a camera would leave
    // the rest of the storage unset.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return true;
}

// Zeroed names are the sign, read by present() and readPixels(), that drawing goes to the window
// itself; they also make the next sizeTarget() generate everything anew.
void Window::releaseTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
    if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
    framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
    targetWidth_ = targetHeight_ = 0;
}

// Letters, digits and F-keys are mapped by offset, which needs consecutive values in both SDL and
// KeyCode: 'c' is 2 past 'a', so it becomes KeyCode::A + 2. Keys without a counterpart give None,
// which pumpEvents() drops.
KeyCode keyFromSdl(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        // The keypad's Enter is reported as Return, so listeners can't tell the two apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// Empties the queue even after a quit, so the remaining events still reach the input system. The
// result speaks for this call's events only: the caller has to act on the first false.
bool Window::pumpEvents(InputSystem& input) {
    bool open = true;
    SDL_Event e;
    // Window pixels have their origin top left; the engine's screen origin is bottom left.
    auto toScreen = [this](float x, float y) { return Vector2(x, static_cast<float>(height_) - y); };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                // One resize can bring both events; the second finds the target already fitting
                // and sizeTarget() returns early. Mouse events later in the queue are flipped with
                // the new height_.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_RESIZED) {
                    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width_, &height_);
                    std::string error;
                    if (!sizeTarget(error)) log::error(error);
                }
                break;
            case SDL_MOUSEMOTION: {
                // SDL can repeat a finger's touch as mouse events under this id. The finger events
                // below already report it, so it would count twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                Vector2 p = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                input.mouseMove(p);
                if (mouseTouching_) input.touchMove(kMouseTouchId, p);
                gestures_.mouseMoved(input, p);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // Left is 0 and right is 1; every other button, the middle one included, becomes
                // 2.
                int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                             : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                   : 2;
                Vector2 p = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                // The position goes in before the button, so a click is seen where it happened
                // even if no motion event came first.
                input.mouseMove(p);
                input.mouseButton(button, down);
                gestures_.mouseMoved(input, p);
                if (button == 1) gestures_.rightButton(input, down, p);
                // mouseTouching_ pairs the calls: motion moves the touch only between press and
                // release, and a release whose press wasn't seen ends nothing.
                if (button == 0 && mouseAsTouch_) {
                    if (down) {
                        input.touchBegin(kMouseTouchId, p);
                        mouseTouching_ = true;
                    } else if (mouseTouching_) {
                        input.touchEnd(kMouseTouchId, p);
                        mouseTouching_ = false;
                    }
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                input.mouseWheel(static_cast<float>(e.wheel.y));
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                gestures_.wheel(static_cast<float>(e.wheel.y),
                                toScreen(static_cast<float>(x), static_cast<float>(y)));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL's finger ids are 64 bits wide; the remainder makes them fit an int. Id 4321
                // becomes 1 + 321 = 322.
                int id = kFingerTouchBase + static_cast<int>(e.tfinger.fingerId % 1000);
                // Finger positions run from 0 to 1 from the top left, so they are scaled by the
                // pixel size and flipped: (0.25, 0.25) in 800x600 is (200, 450).
                Vector2 p(e.tfinger.x * static_cast<float>(width_),
                          (1.f - e.tfinger.y) * static_cast<float>(height_));
                if (e.type == SDL_FINGERDOWN)
                    input.touchBegin(id, p);
                else if (e.type == SDL_FINGERMOTION)
                    input.touchMove(id, p);
                else
                    input.touchEnd(id, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                KeyCode k = keyFromSdl(e.key.keysym.sym);
                if (k == KeyCode::None) break;
                bool down = e.type == SDL_KEYDOWN;
                // The callback hears the first press only, while the input system below also gets
                // the auto-repeats.
                if (down && !e.key.repeat && onKeyDown) onKeyDown(k);
                input.key(k, down);
                break;
            }
            case SDL_TEXTINPUT:
                input.text(e.text.text);
                break;
            default:
                break;
        }
    }
    // Runs once the queue is empty, when the gestures have been given all of this call's mouse
    // events.
    gestures_.endOfEvents(input);
    input.setScreenSize(width_, height_);
    return open;
}

void Window::present() {
    auto* w = static_cast<SDL_Window*>(window_);
    // Nobody sees the offscreen driver's surface: screenshots read the target itself.
    if (framebuffer_ && !offscreen_) {
        // Asked afresh because the window may not have reached width_ x height_ yet; the copy
        // stretches the target to whatever size it has now. Blits obey the scissor box too, so the
        // test goes off first.
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(w, &dw, &dh);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, 0, 0, dw, dh, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    SDL_GL_SwapWindow(w);
    // The offscreen driver's swap is a no-op that never flushes: the frame's commands, and every
    // buffer they hold, would pile up in the driver frame after frame.
    if (offscreen_) glFlush();
    if (framebuffer_) glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

std::vector<std::uint8_t> Window::readPixels() const {
    std::vector<std::uint8_t> px(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    // Rows must be tightly packed to fit px: an alignment of 8 would pad each row of an odd width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Without a target this reads the window's back buffer, whose contents are undefined after a
    // swap, so in that case read before present().
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glReadBuffer(framebuffer_ ? GL_COLOR_ATTACHMENT0 : GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    // GL rows run bottom to top.
    std::vector<std::uint8_t> flipped(px.size());
    size_t row = static_cast<size_t>(width_) * 4;
    // Row y lands at height_ - 1 - y: of three rows, 0 goes to 2, 1 stays and 2 goes to 0.
    for (int y = 0; y < height_; ++y)
        std::copy_n(
            px.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row), row,
            flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(height_ - 1 - y) * row));
    return flipped;
}

bool Window::screenshot(const std::string& pngPath) const {
    auto px = readPixels();
    // Clears and blending can leave alpha below 255, which would make the saved picture
    // see-through.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return writePng(pngPath, width_, height_, px);
}

}  // namespace engine
