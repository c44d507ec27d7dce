// Memory while drawing offscreen, as every scripted run and screenshot draws: a screen drawn and
// presented for hundreds of frames keeps the process's memory flat.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/core/registry.h"
#include "engine/render/register_render.h"
#include "engine/testing/harness.h"
#include "engine/ui/register_ui.h"
#include "engine/window/window.h"
#include "engine/window/world_renderer.h"
#include "tests/engine/window/offscreen_drawing.h"

namespace {

// A full-screen image, a panel and lines of text over it: what a shell screen draws.
const char* kScene = R"({"scene": "Screen", "objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 5,
                   "clearFlags": "SolidColor", "backgroundColor": [1, 1, 1]}}]},
  {"id": 2, "name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}]},
  {"id": 3, "name": "Back", "parent": 2, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "components": [{"type": "Image", "fields": {"color": [0.95, 0.96, 0.98, 1]}}]},
  {"id": 4, "name": "Panel", "parent": 2, "rect": {"size": [600, 400]},
   "components": [{"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}}]},
  {"id": 5, "name": "Lines", "parent": 4, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
   "components": [{"type": "Text", "fields": {"text": "Please wait...\nYour school\nUser name\nPassword\nLogin", "fontSize": 30}}]}
]})";

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(DrawMemory, ThreeHundredPresentedFramesOffscreenKeepMemoryFlat) {
    engine::registerRenderComponents(engine::registry());
    engine::registerUiComponents(engine::registry());
    engine::testing::Harness h;
    h.addScene("Screen", kScene);
    std::string error;
    std::unique_ptr<engine::Window> window = window_test::openOffscreen(1280, 720, error);
    if (!window) GTEST_SKIP() << "no OpenGL 3.3 offscreen: " << error;
    engine::WorldRenderer renderer;
    ASSERT_TRUE(renderer.init(window_test::kFont, window_test::kFont, error)) << error;
    ASSERT_TRUE(h.loadScene("Screen"));
    h.world().input().setScreenSize(window->width(), window->height());

    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            h.step();
            renderer.draw(h.world(), window->width(), window->height());
            window->present();
        }
    };
    frames(60);  // the driver's pools and the font atlas settle
    const long before = residentKb();
    frames(300);
    const long grown = residentKb() - before;
    // Under 20 KB a frame; the driver's buffers kept frame after frame came to 120 KB a frame here.
    EXPECT_LT(grown, 300 * 20) << "grew " << grown << " KB over 300 frames";
}

}  // namespace
