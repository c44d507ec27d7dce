// The window drawing a small scene offscreen, a scripted tap reaching a button, and a resize.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_rect.h"
#include "engine/window/window.h"

namespace {

struct Counter : engine::Behaviour {
    static inline int presses = 0;
    void Count() { ++presses; }
    static void declare(engine::TypeBuilder<Counter>& t) { t.op("Count", &Counter::Count); }
};

orrery::Settings fixtureSettings(const std::string& script = {}) {
    orrery::Settings s;
    s.contentFolder = engine::testing::sourceDir() + "/tests/app/fixture";
    // A server address keeps the stand-in out: this scene talks to nobody.
    s.loginServer = "https://127.0.0.1:9/";
    s.dataFolder =
        (std::filesystem::temp_directory_path() / ("orrery-window-test-" + std::to_string(getpid())))
            .string();
    s.screenWidth = 1280;
    s.screenHeight = 720;
    s.scriptFile = script;
    return s;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Offscreen whatever the machine has, so the test sees the same pixels everywhere.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        engine::registry().add<Counter>("Test.Counter");
        Counter::presses = 0;
    }
    void TearDown() override { std::filesystem::remove_all(fixtureSettings().dataFolder); }
};

struct Pixel {
    int r, g, b;
};

Pixel at(const std::vector<std::uint8_t>& px, int width, int height, int x, int yFromBottom) {
    size_t i = (static_cast<size_t>(height - 1 - yFromBottom) * static_cast<size_t>(width) +
                static_cast<size_t>(x)) *
               4;
    return {px[i], px[i + 1], px[i + 2]};
}

TEST_F(WindowTest, DrawsBoxLineTextAndButtonWhereTheSceneSaysSo) {
    orrery::App app(fixtureSettings());
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    ASSERT_NE(app.window(), nullptr);
    for (int i = 0; i < 3; ++i) app.frame();
    // The frame is read back after drawing it again, as a screenshot would.
    app.world().step(1.f / 60.f);
    auto px = app.window()->readPixels();
    int w = app.window()->width(), h = app.window()->height();
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    // An orthographic camera of size 5 shows 72 pixels per unit: the box spans x -5..-3, y -1..1.
    struct Case {
        const char* what;
        int x, y;
        Pixel expected;
    };
    const Case cases[] = {
        {"box", 352, 360, {255, 0, 0}},
        {"line", 892, 144, {0, 255, 0}},
        {"button", 500, 80, {0, 0, 255}},
        {"background", 1200, 400, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Pixel p = at(px, w, h, c.x, c.y);
        EXPECT_NEAR(p.r, c.expected.r, 8) << c.what;
        EXPECT_NEAR(p.g, c.expected.g, 8) << c.what;
        EXPECT_NEAR(p.b, c.expected.b, 8) << c.what;
    }
    // The title is white text in the top band: some of its pixels are bright.
    int bright = 0;
    for (int x = 400; x < 880; ++x)
        for (int y = 620; y < 700; ++y) bright += at(px, w, h, x, y).r > 200 ? 1 : 0;
    EXPECT_GT(bright, 500);
}

TEST_F(WindowTest, AScriptedTapReachesTheButtonsHandlerAndResizeRescalesTheCanvas) {
    auto script = std::filesystem::temp_directory_path() /
                  ("orrery-window-script-" + std::to_string(getpid()) + ".json");
    {
        std::FILE* f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(R"([{"wait": 2}, {"tap": "Button"}, {"wait": 2}, {"resize": [720, 1280]}, {"wait": 2}])",
                   f);
        std::fclose(f);
    }
    orrery::App app(fixtureSettings(script.string()));
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    engine::GameObject* title = app.world().find("Title");
    ASSERT_NE(title, nullptr);
    int frames = 0;
    while (frames < 5 && app.frame()) ++frames;
    EXPECT_EQ(Counter::presses, 1);
    engine::Rect wide = engine::screenRect(*title);
    auto* canvas = app.world().find("Canvas")->getComponent<engine::Canvas>();
    float wideScale = canvas->scale();
    while (app.frame()) {
    }
    EXPECT_FALSE(app.script()->failed()) << app.script()->failure();
    EXPECT_EQ(app.world().input().screenWidth(), 720);
    EXPECT_EQ(app.world().input().screenHeight(), 1280);
    engine::Rect tall = engine::screenRect(*title);
    EXPECT_NE(canvas->scale(), wideScale);
    EXPECT_GT(tall.y, wide.y) << "the title stays at the top of a taller screen";
    EXPECT_FLOAT_EQ(tall.x + tall.width * 0.5f, 360.f) << "and centred on the narrower one";
    std::filesystem::remove(script);
}

}  // namespace
