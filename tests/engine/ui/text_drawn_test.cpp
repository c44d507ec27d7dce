// How often the painter lays a text out, counted on texts drawn offscreen frame after frame.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/render/register_render.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/ui/register_ui.h"
#include "engine/window/window.h"
#include "engine/window/world_renderer.h"
#include "tests/engine/window/offscreen_drawing.h"

using engine::Text;
using engine::testing::Harness;

namespace {

std::string scene(const std::string& labelFields) {
    return R"({"scene": "Words", "objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "fields": {"orthographic": true, "clearFlags": "SolidColor",
                       "backgroundColor": [1, 1, 1]}}]},
      {"id": 2, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
      {"id": 3, "name": "Label", "parent": 2, "rect": {"anchor": [0, 1], "pivot": [0, 1], "position": [10, -10], "size": [200, 60]},
       "components": [{"type": "Text", "fields": )" +
           labelFields + "}]}]}";
}

class TextDrawn : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerRenderComponents(engine::registry());
        engine::registerUiComponents(engine::registry());
        std::string error;
        window = window_test::openOffscreen(320, 240, error);
        if (!window) GTEST_SKIP() << "no OpenGL 3.3 offscreen: " << error;
        ASSERT_TRUE(renderer.init(window_test::kFont, window_test::kFont, error)) << error;
    }

    Text& open(const std::string& labelFields) {
        h.addScene("Words", scene(labelFields));
        EXPECT_TRUE(h.loadScene("Words"));
        h.world().input().setScreenSize(window->width(), window->height());
        return *h.find("Label")->getComponent<Text>();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            h.step();
            renderer.draw(h.world(), window->width(), window->height());
        }
    }

    // Pixels of the label's area (10..210 from the left, 10..70 from the top) close to `r, g, b`.
    size_t pixelsLike(int r, int g, int b) {
        const std::vector<std::uint8_t> pixels = window->readPixels();
        size_t n = 0;
        for (int y = 10; y < 70; ++y)
            for (int x = 10; x < 210; ++x) {
                const size_t i =
                    (static_cast<size_t>(y) * static_cast<size_t>(window->width()) + static_cast<size_t>(x)) *
                    4;
                n += std::abs(pixels[i] - r) < 40 && std::abs(pixels[i + 1] - g) < 40 &&
                     std::abs(pixels[i + 2] - b) < 40;
            }
        return n;
    }

    Harness h;
    std::unique_ptr<engine::Window> window;
    engine::WorldRenderer renderer;
};

TEST_F(TextDrawn, ATextIsLaidOutAgainOnlyWhenItsTextSizeOrBoxChanges) {
    Text& t = open(R"({"text": "Many frames, one layout", "fontSize": 18})");
    frames(30);
    EXPECT_EQ(t.layoutCount, 1);

    // A new colour is drawn without a new layout, and tagged words keep their own colour.
    t.color = engine::Color(1.f, 0.f, 0.f, 1.f);
    frames(1);
    EXPECT_GT(pixelsLike(255, 0, 0), 20u) << "the text is drawn in its new colour";
    EXPECT_EQ(pixelsLike(0, 0, 255), 0u);
    EXPECT_EQ(t.layoutCount, 1);

    struct Change {
        const char* name;
        void (*apply)(Text&);
    };
    const Change changes[] = {
        {"text", [](Text& x) { x.setText("Many frames, <color=blue>one</color> layout"); }},
        {"size", [](Text& x) { x.fontSize = 24; }},
        {"box",
         [](Text& x) {
             x.gameObject().rectTransform()->sizeDelta = {180.f, 60.f};
         }},
        {"alignment", [](Text& x) { x.alignment = engine::Alignment::MiddleCenter; }},
    };
    int expected = 1;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply(t);
        frames(10);
        EXPECT_EQ(t.layoutCount, ++expected);
    }
    EXPECT_GT(pixelsLike(0, 0, 255), 5u) << "the tagged word is blue";
    EXPECT_GT(pixelsLike(255, 0, 0), 20u) << "the rest stays red";
}

TEST_F(TextDrawn, BestFitTriesAFewSizesOnceThenKeepsItsLayout) {
    // The hostile form: a text of a megabyte and a best-fit range up to two billion.
    const std::string huge = std::string(1 << 20, 'w');
    Text& t = open(R"({"text": ")" + huge +
                   R"(", "bestFit": true, "resizeTextMinSize": 1, "resizeTextMaxSize": 2000000000})");
    EXPECT_EQ(t.text.size(), Text::kMaxLength);
    EXPECT_EQ(t.resizeTextMaxSize, Text::kMaxFontSize);
    frames(1);
    // Halving 1..512 takes nine sizes; the size found may be laid out once more.
    EXPECT_GE(t.layoutCount, 1);
    EXPECT_LE(t.layoutCount, 10);
    const int first = t.layoutCount;
    frames(20);
    EXPECT_EQ(t.layoutCount, first);

    // A short text fits at a large size, a long one at a small size: the search still finds the
    // largest size that fits the box.
    t.setText("Fit");
    frames(1);
    EXPECT_LE(t.layoutCount - first, 10);
    EXPECT_GT(pixelsLike(50, 50, 50), 500u) << "a few letters fill the box";
}

}  // namespace
