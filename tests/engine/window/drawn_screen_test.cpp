// What the window draws after a resize and how it draws buttons that cannot be pressed, read back
// from a small scene drawn offscreen.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/render/register_render.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/register_ui.h"
#include "engine/window/window.h"
#include "engine/window/world_renderer.h"
#include "tests/engine/window/offscreen_drawing.h"

using engine::Color;
using engine::testing::Harness;

namespace {

// An orthographic camera of size 5 clearing to white, a red quad two units wide at the origin, and
// blue buttons along the top left: Open and Done (pressable or not), Locked with a disabled colour
// of its own from scene data, and Grouped under a canvas group that switches its controls off.
const char* kScene = R"({"scene": "Drawn", "objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 5,
                   "clearFlags": "SolidColor", "backgroundColor": [1, 1, 1]}}]},
  {"id": 2, "name": "Square", "transform": {"scale": [2, 2, 1]}, "components": [
    {"type": "MeshFilter", "fields": {"mesh": "Quad"}},
    {"type": "MeshRenderer", "fields": {"material": {"shader": "Unlit", "color": [1, 0, 0]}}}]},
  {"id": 3, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
  {"id": 4, "name": "Open", "parent": 3, "rect": {"anchor": [0, 1], "pivot": [0, 1], "position": [10, -10], "size": [60, 30]},
   "components": [{"type": "Image", "fields": {"color": [0, 0.4, 1]}}, {"type": "Button"}]},
  {"id": 5, "name": "Done", "parent": 3, "rect": {"anchor": [0, 1], "pivot": [0, 1], "position": [80, -10], "size": [60, 30]},
   "components": [{"type": "Image", "fields": {"color": [0, 0.4, 1]}}, {"type": "Button", "fields": {"interactable": false}}]},
  {"id": 6, "name": "Locked", "parent": 3, "rect": {"anchor": [0, 1], "pivot": [0, 1], "position": [150, -10], "size": [60, 30]},
   "components": [{"type": "Image", "fields": {"color": [0, 0.4, 1]}},
                  {"type": "Button", "fields": {"interactable": false, "colors": {"disabledColor": [0.5, 0.5, 0.5, 1]}}}]},
  {"id": 7, "name": "Group", "parent": 3, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}, "components": [{"type": "CanvasGroup", "fields": {"interactable": false}}]},
  {"id": 8, "name": "Grouped", "parent": 7, "rect": {"anchor": [0, 1], "pivot": [0, 1], "position": [10, -50], "size": [60, 30]},
   "components": [{"type": "Image", "fields": {"color": [0, 0.4, 1]}}, {"type": "Button"}]}
]})";

// Channels are ints on the 0 to 255 scale, so that differences can be negative and be checked
// within a tolerance. Alpha is left out, and the defaulted equality is what the black-row scan and
// the inequality check below rely on.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

Rgb bytes(const Color& c) {
    // Adding a half before the cast rounds to the nearest byte, as the cast alone would cut down:
    // 0.5 gives 127.5 + 0.5 = 128. Nothing is clamped, so channels must lie in 0 to 1.
    auto b = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b)};
}

// A colour blended over white as the window blends.
Rgb overWhite(const Color& c) {
    // White adds 1 - a to each channel, so black at alpha 0.5 comes out as 0.5, which is byte 128.
    // The result is opaque, and at alpha 1 the colour passes through unchanged.
    return bytes(Color(c.r * c.a + (1.f - c.a), c.g * c.a + (1.f - c.a), c.b * c.a + (1.f - c.a), 1.f));
}

class DrawnScreen : public ::testing::Test {
  protected:
    // Component types are registered before the scene that names them is loaded, and the window
    // opens before the renderer starts, which needs its OpenGL context. A skip or a failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        engine::registerRenderComponents(engine::registry());
        engine::registerUiComponents(engine::registry());
        h.addScene("Drawn", kScene);
        std::string error;
        window = window_test::openOffscreen(320, 240, error);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 offscreen: " << error;
        ASSERT_TRUE(renderer.init(window_test::kFont, window_test::kFont, error)) << error;
        ASSERT_TRUE(h.loadScene("Drawn"));
        h.world().input().setScreenSize(window->width(), window->height());
    }

    // One frame at the window's size, drawn and read back.
    void frame() {
        // The step comes first so that changes made by the test reach the world before it is
        // drawn. The read replaces all of `pixels`, so a test that compares frames must copy the
        // earlier one.
        h.step();
        renderer.draw(h.world(), window->width(), window->height());
        pixels = window->readPixels();
    }
    // The pixel `x` from the left and `y` from the top.
    Rgb at(int x, int y) const {
        // Rows run from the top with four bytes a pixel: (40, 25) in a 320 wide window starts at
        // (25 * 320 + 40) * 4 = 32160. The width is the window's current one, so after a resize a
        // new frame must be read before this is called. Nothing checks the range.
        size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(window->width()) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Rows (from the top) and columns in which every pixel is black: a part of the screen not drawn.
    std::vector<int> blackRows() const {
        // The scene clears to white and holds nothing black, so a row that is black from end to
        // end was never painted. The inner loop leaves a row at its first pixel of another colour.
        std::vector<int> rows;
        for (int y = 0; y < window->height(); ++y) {
            bool black = true;
            for (int x = 0; x < window->width() && black; ++x) black = at(x, y) == Rgb{0, 0, 0};
            if (black) rows.push_back(y);
        }
        return rows;
    }
    std::vector<int> blackColumns() const {
        std::vector<int> columns;
        for (int x = 0; x < window->width(); ++x) {
            bool black = true;
            for (int y = 0; y < window->height() && black; ++y) black = at(x, y) == Rgb{0, 0, 0};
            if (black) columns.push_back(x);
        }
        return columns;
    }
    // The world is given the size the window reports, not the one asked for, so layout and drawing
    // agree even if the two differ. Resizing the window alone would leave the world at the old
    // screen size.
    void resize(int width, int height) {
        window->resize(width, height);
        h.world().input().setScreenSize(window->width(), window->height());
    }

    Harness h;
    std::unique_ptr<engine::Window> window;
    // Declared after the window and so destroyed before it, while the window's OpenGL context
    // still exists.
    engine::WorldRenderer renderer;
    std::vector<std::uint8_t> pixels;
};

void expectNear(const Rgb& got, const Rgb& want, int tolerance, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

// The square checks that the camera's view follows the new height, the button that the interface
// stays fixed to the corner, and the black scans that no strip of the larger or turned window is
// missed.
TEST_F(DrawnScreen, AResizedWindowIsDrawnWholeAtItsNewSize) {
    frame();
    const std::vector<std::uint8_t> landscape = pixels;
    const Rgb blue = bytes(Color(0.f, 0.4f, 1.f, 1.f));
    struct Size {
        int width, height;
        // Orthographic size 5 is half the view's height, so ten units fill it: 320 / 10 = 32, 240
        // / 10 = 24 and 640 / 10 = 64. The width plays no part.
        int pixelsPerUnit;
    };
    // Portrait and back, and larger than the window was made.
    for (const Size& s : {Size{240, 320, 32}, Size{320, 240, 24}, Size{480, 640, 64}}) {
        const std::string what = std::to_string(s.width) + "x" + std::to_string(s.height);
        resize(s.width, s.height);
        ASSERT_EQ(window->width(), s.width);
        ASSERT_EQ(window->height(), s.height);
        frame();
        ASSERT_EQ(pixels.size(), static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4);
        EXPECT_TRUE(blackRows().empty()) << what << ": " << blackRows().size() << " rows left black";
        EXPECT_TRUE(blackColumns().empty()) << what << ": " << blackColumns().size() << " columns left black";
        // The square is two units wide, so from the centre to its edge is one unit. At 240x320 the
        // centre is (120, 160) and the right edge x = 152: the samples at x = 136 and 149 fall
        // inside and the one at 155 just outside.
        const int cx = s.width / 2, cy = s.height / 2, half = s.pixelsPerUnit;
        expectNear(at(cx + half / 2, cy - half / 2), {255, 0, 0}, 2, what + ": the square in the middle");
        expectNear(at(cx + half - 3, cy - half + 3), {255, 0, 0}, 2,
                   what + ": its corner, as wide as the view says");
        expectNear(at(cx + half + 3, cy), {255, 255, 255}, 2, what + ": the background beside it");
        expectNear(at(s.width - 5, 5), {255, 255, 255}, 2, what + ": the top right corner");
        // The button covers x 10 to 70 and y 10 to 40 from the top left corner, whatever the
        // window's size, so its centre is always at (40, 25).
        expectNear(at(40, 25), blue, 2, what + ": the button at the top left");
    }
    // The comparison is byte for byte with the frame taken before any resize, so leftover state
    // from the larger sizes would show in any pixel.
    resize(320, 240);
    frame();
    EXPECT_EQ(pixels, landscape) << "back at the first size, the same picture";
}

TEST_F(DrawnScreen, ButtonsThatCannotBePressedShowTheDisabledTint) {
    frame();
    auto* done = h.find("Done")->getComponent<engine::Button>();
    const Color colour(0.f, 0.4f, 1.f, 1.f);
    // The scene gives Done no colours, so this is the component's own default tint. Reading it
    // here keeps the expected values right if that default changes.
    const Color disabled = done->colors.disabledColor;
    struct Case {
        const char* button;
        int x, y;
        Rgb expected;
    };
    // Each point is a button's centre. The default tint may carry alpha, so its product is blended
    // over the white background; Locked's tint is opaque, giving (0, 51, 128) directly. Grouped's
    // own button is left pressable, so only its parent group can cause the tint.
    const Case cases[] = {
        {"Open", 40, 25, bytes(colour)},
        {"Done", 110, 25, overWhite(colour * disabled)},
        {"Locked", 180, 25, bytes(colour * Color(0.5f, 0.5f, 0.5f, 1.f))},
        {"Grouped", 40, 65, overWhite(colour * disabled)},
    };
    for (const Case& c : cases) expectNear(at(c.x, c.y), c.expected, 3, c.button);
    // If the default tint were opaque white, the table above would accept an untinted button; this
    // comparison would not.
    EXPECT_NE(at(110, 25), at(40, 25)) << "a done button does not look open";

    // The tint follows the button's state from frame to frame, with no reload of the scene.
    done->setInteractable(true);
    frame();
    expectNear(at(110, 25), bytes(colour), 3, "Done, open again");
}

}  // namespace
