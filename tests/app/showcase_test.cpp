// The platform showcase through the real program in an offscreen window, at a landscape and a
// portrait size: each item is looked for by pixels where the scene puts it, in the PNGs the script
// writes (one with the blinking lamp near, one with it away), and the joystick is held.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"
#include "engine/ui/joystick.h"
#include "engine/ui/screen_rect.h"
#include "engine/window/window.h"

namespace fs = std::filesystem;

namespace {

// Runs the app on one scene, once per window size, and judges the drawing from screenshots taken
// on the way. The fixture writes a script naming the PNG files, the test steps the app until the
// script ends, sampling the joystick as it goes, and only then decodes the files into `Shot`
// objects. Probe points are given in scene units and projected through the live camera, or read
// from live UI rectangles, so nearly all the checks serve both sizes. The app must therefore stay
// alive until the last pixel check.
struct Size {
    int width, height;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
    // Plain sum of the channels, from 0 to 765; the brightness limits in the test are on this
    // scale.
    int brightness() const { return r + g + b; }
};

// A screenshot read back, addressed from the bottom left as the script's points are.
class Shot {
  public:
    // An unreadable or empty file skips decoding and leaves `picture_` null. Check `ok()` first:
    // the other members dereference the picture without looking.
    explicit Shot(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        std::string error;
        if (!bytes.empty()) picture_ = engine::Texture::decode(bytes, error);
    }
    bool ok() const { return picture_ != nullptr; }
    int width() const { return picture_->width(); }
    int height() const { return picture_->height(); }

    // Points outside the picture read the nearest edge pixel. Rows are stored from the top, so y
    // is flipped: in a picture 720 high, y = 0 reads row 719. Each pixel takes four bytes, of
    // which the fourth is dropped.
    Rgb at(int x, int y) const {
        x = std::clamp(x, 0, width() - 1);
        y = std::clamp(y, 0, height() - 1);
        const auto& px = picture_->pixels();
        const size_t i =
            (static_cast<size_t>(height() - 1 - y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) *
            4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    // Pixels of a square around a point that pass `test`: their count and mean x.
    struct Found {
        int count = 0;
        float meanX = 0.f;
    };
    // The square has sides of 2 * half + 1 pixels, so a half of 3 covers 49. Points off the
    // picture are skipped before `at` is called, since its clamping would count edge pixels again
    // and again. With no match `meanX` stays 0, so look at `count` before trusting it.
    Found count(int cx, int cy, int half, const std::function<bool(Rgb)>& test) const {
        Found f;
        double sumX = 0;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x)
                if (x >= 0 && y >= 0 && x < width() && y < height() && test(at(x, y))) {
                    ++f.count;
                    sumX += x;
                }
        if (f.count > 0) f.meanX = static_cast<float>(sumX / f.count);
        return f;
    }

    // Rows and columns of the pixels in a box that pass `test`.
    struct Extent {
        // The limits start inside out, so the first matching pixel sets all four. A match has x of
        // at least 0, which is why `right` alone tells whether there was one.
        int left = 1 << 30, right = -1, bottom = 1 << 30, top = -1;
        bool any() const { return right >= 0; }
    };
    // Both corners belong to the box, and the part outside the picture is cut off.
    Extent extent(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& test) const {
        Extent e;
        for (int y = std::max(0, y0); y <= std::min(height() - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(width() - 1, x1); ++x)
                if (test(at(x, y))) {
                    e.left = std::min(e.left, x);
                    e.right = std::max(e.right, x);
                    e.bottom = std::min(e.bottom, y);
                    e.top = std::max(e.top, y);
                }
        return e;
    }

  private:
    std::shared_ptr<engine::Texture> picture_;
};

// The tolerance is for the three channel differences added up, not for each: 7 off in every
// channel makes 21 and fails a tolerance of 20.
bool near(Rgb c, Rgb want, int tolerance) {
    return std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b) <= tolerance;
}

const Rgb kBackground{0x20, 0x28, 0x38};

bool white(Rgb c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}

// A line that opens with plain letters and holds a subscript and a superscript: its ink reaches
// below and above that of its first letters, which stand on the baseline.
void expectScripts(const Shot& shot, int x0, int y0, int x1, int y1, int firstLetters) {
    // A failed ASSERT in here leaves only this helper; the calling test goes on with its next
    // check.
    const Shot::Extent all = shot.extent(x0, y0, x1, y1, white);
    ASSERT_TRUE(all.any());
    // `firstLetters` is a width in pixels measured from the leftmost ink, not a number of
    // characters. It must end before the first subscript or superscript, or both extents would
    // match and the checks below would fail.
    const Shot::Extent first = shot.extent(all.left, y0, all.left + firstLetters, y1, white);
    ASSERT_TRUE(first.any());
    // y grows upwards, so lower ink has the smaller value: with the first letters standing at 100,
    // the whole line must reach 97 or less.
    EXPECT_LT(all.bottom, first.bottom - 2)
        << "a subscript below the baseline: " << all.bottom << " " << first.bottom;
    EXPECT_GT(all.top, first.top + 2) << "a superscript above the capitals: " << all.top << " " << first.top;
}

class Showcase : public ::testing::TestWithParam<Size> {
  protected:
    // The width in the folder name keeps the runs of the two sizes apart.
    void SetUp() override {
        apptest::offscreenFreshStart();
        dir_ = apptest::freshRunFolder("showcase-" + std::to_string(GetParam().width));
        fs::create_directories(dir_ / "shots");
    }
    void TearDown() override {
        // Copying comes before the removal, which deletes the originals.
        apptest::keepShots(dir_ / "shots", GetParam().width, GetParam().height);
        fs::remove_all(dir_);
    }

    // Both the script and the reading back take their paths from here, so the two always agree.
    std::string shot(const std::string& name) const { return (dir_ / "shots" / (name + ".png")).string(); }

    // The lamp is near during the first half of each second and away in the second: frame 75 is at
    // 1.25 s, frame 105 at 1.75 s. Then the stick is held (40, 30) pixels off its centre.
    std::string script() const {
        // The 74 waited frames put the first shot on frame 75, and 29 more put the second on frame
        // 105, half a second later at 60 frames a second. Changing a wait can move a shot into the
        // other half of the lamp's cycle. The hold comes after both shots, so they show the stick
        // at rest.
        const std::string s = R"([{"wait": 74}, {"screenshot": ")" + shot("lit") +
                              R"("}, {"wait": 29}, {"screenshot": ")" + shot("dark") +
                              R"("}, {"wait": 2}, {"hold": {"at": [200, 190], "frames": 20}}, {"wait": 5}])";
        const fs::path p = dir_ / "script.json";
        std::FILE* f = std::fopen(p.c_str(), "w");
        std::fputs(s.c_str(), f);
        std::fclose(f);
        return p.string();
    }

    fs::path dir_;
};

// Each root is compared itself before its descendants are searched. The first match in root order
// wins, and null means there is none.
engine::GameObject* findAny(engine::World& w, const std::string& name) {
    for (engine::GameObject* r : w.roots())
        if (engine::GameObject* found = r->name == name ? r : r->findDescendant(name)) return found;
    return nullptr;
}

TEST_P(Showcase, EachItemStandsWhereTheScenePutsIt) {
    const Size size = GetParam();
    orrery::Settings s;
    s.contentFolder = engine::testing::sourceDir() + "/content";
    s.dataFolder = (dir_ / "data").string();
    s.bundlesFolder = (dir_ / "bundles").string();
    fs::create_directories(s.bundlesFolder);
    s.screenWidth = size.width;
    s.screenHeight = size.height;
    s.sceneName = "Showcase";
    s.scriptFile = script();
    // Set up before the app is made, so that messages from starting and loading are counted too.
    apptest::LogCapture logCapture;
    auto& capture = logCapture.sink;
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    ASSERT_NE(app.window(), nullptr);
    engine::World& w = app.world();

    engine::Vector2 heldValue;
    engine::Vector2 heldKnob;
    bool held = false;
    // The stick is sampled inside the loop because the script lets go of it before it ends. Each
    // held frame overwrites the last, so the values checked later come from the final held frame.
    while (app.frame()) {
        auto* stick = w.findObjectOfType<engine::Joystick>();
        if (stick && stick->held()) {
            held = true;
            heldValue = stick->direction();
            const engine::Rect r = engine::screenRect(*stick->knob);
            heldKnob = {r.x + r.width / 2, r.y + r.height / 2};
        }
    }
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    EXPECT_EQ(capture->count(engine::LogLevel::Error), 0u) << "the scene loads and draws cleanly";
    EXPECT_EQ(capture->count(engine::LogLevel::Warning), 0u);

    // Knob at the finger (the offset is the radius long), values its offset over the radius.
    ASSERT_TRUE(held);
    // The finger is (40, 30) from the centre, a distance of 50, which is also the radius: 40 / 50
    // = 0.8 and 30 / 50 = 0.6.
    EXPECT_NEAR(heldValue.x, 0.8f, 0.02f);
    EXPECT_NEAR(heldValue.y, 0.6f, 0.02f);
    EXPECT_NEAR(heldKnob.x, 200.f, 1.5f);
    EXPECT_NEAR(heldKnob.y, 190.f, 1.5f);

    const Shot lit(shot("lit")), dark(shot("dark"));
    ASSERT_TRUE(lit.ok() && dark.ok());
    ASSERT_EQ(lit.width(), size.width);
    ASSERT_EQ(lit.height(), size.height);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // World units of the scene's grid to pixels.
    auto screen = [&](float x, float y) {
        // Rounds to the nearest pixel, counted from the bottom left as `Shot::at` expects.
        const engine::Vector3 p = camera->worldToScreenPoint({x, y, 0.f});
        return std::pair<int, int>{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    };
    auto pixel = [&](const Shot& shot, float x, float y) {
        auto [px, py] = screen(x, y);
        return shot.at(px, py);
    };
    const auto centre = screen(0, 0), right = screen(1, 0);
    // Pixels per world unit, measured rather than assumed, because it depends on the window size.
    // The search areas below scale with it; the minimum keeps them useful, as a unit of 21 still
    // gives a `unit / 3` square of 15 by 15 pixels.
    const int unit = right.first - centre.first;
    ASSERT_GT(unit, 20);

    {
        SCOPED_TRACE("textured cube: both checker colours");
        auto [x, y] = screen(-2.5f, 3.f);
        // Counting over an area finds both colours wherever the checks happen to fall; a single
        // pixel would show only one.
        EXPECT_GT(lit.count(x, y, unit / 3, [](Rgb c) { return c.r > 150 && c.g < 110; }).count, 20);
        EXPECT_GT(lit.count(x, y, unit / 3, [](Rgb c) { return c.r > 170 && c.g > 170 && c.b > 170; }).count,
                  20);
    }
    {
        SCOPED_TRACE("transparent pane over the bar");
        // Three probes tell blending from plain covering: pane and bar together, the bar alone
        // beside the pane, and the pane alone above the bar.
        const Rgb over = pixel(lit, 0.f, 3.f);
        EXPECT_LT(std::abs(over.r - over.b), 60) << over.r << " " << over.g << " " << over.b;
        EXPECT_GT(over.r, 100);
        const Rgb bar = pixel(lit, 0.82f, 3.f);
        EXPECT_GT(bar.r, 200);
        EXPECT_LT(bar.b, 90);
        const Rgb pane = pixel(lit, 0.f, 3.45f);
        EXPECT_GT(pane.b, pane.r + 40) << "blue over the background";
        EXPECT_FALSE(near(pane, kBackground, 30));
    }
    {
        SCOPED_TRACE("prism and polygon, lit");
        const Rgb prism = pixel(lit, 2.5f, 3.f);
        // Shading changes the exact colours, so the channels are compared with each other or with
        // loose limits.
        EXPECT_GT(prism.g, prism.r + 30);
        const Rgb polygon = pixel(lit, -2.5f, 1.f);
        EXPECT_GT(polygon.r, 100);
        EXPECT_GT(polygon.b, 140);
        EXPECT_LT(polygon.g, 120);
        EXPECT_TRUE(near(pixel(lit, -2.5f + 0.68f, 1.62f), kBackground, 20))
            << "a corner outside the hexagon";
    }
    {
        SCOPED_TRACE("blinking lamp");
        // The same point in both shots, so only the lamp's light should make the difference.
        const Rgb on = pixel(lit, 0.5f, 0.5f), off = pixel(dark, 0.5f, 0.5f);
        EXPECT_GT(on.brightness(), off.brightness() + 60) << on.brightness() << " " << off.brightness();
        EXPECT_FALSE(near(off, kBackground, 20)) << "the plate is there in the dark too";
    }
    {
        SCOPED_TRACE("loop line: the closing side is drawn, the inside is not");
        auto [x, y] = screen(2.5f + 0.693f, 1.f);
        // The line is thin, so a few matching pixels in a 7 by 7 square are enough, and a rounding
        // error of one pixel does no harm.
        EXPECT_GT(lit.count(x, y, 3, [](Rgb c) { return c.g > 150 && c.r < 140 && c.b < 160; }).count, 3);
        EXPECT_TRUE(near(pixel(lit, 2.5f, 1.f), kBackground, 20));
    }
    {
        SCOPED_TRACE("highlighted and plain material");
        const Rgb highlight = pixel(lit, -1.5f, -1.f), plain = pixel(lit, 1.5f, -1.f);
        EXPECT_GT(plain.b, plain.r + 40);
        EXPECT_GT(highlight.b, highlight.r + 20);
        EXPECT_GT(highlight.brightness(), plain.brightness() + 60);
    }
    {
        SCOPED_TRACE("particles of two colours, drifting right in the wind");
        // No pixel can pass both tests: warm needs blue below 110, cool needs it above 180.
        auto warm = [](Rgb c) { return c.r > 180 && c.g > 60 && c.g < 170 && c.b < 110; };
        auto cool = [](Rgb c) { return c.b > 180 && c.g > 120 && c.r < 110; };
        auto [wx, wy] = screen(-2.8f, -3.6f);
        auto [cx, cy] = screen(-0.6f, -3.6f);
        // The square is centred one unit above the spray's point and reaches one unit each way.
        // The warm one ends at x = -1.8 and the cool one starts at -1.6, so they don't overlap.
        const auto warmFound = lit.count(wx, wy + unit, unit, warm);
        const auto coolFound = lit.count(cx, cy + unit, unit, cool);
        EXPECT_GT(warmFound.count, 20);
        EXPECT_GT(coolFound.count, 20);
        // The square is symmetric about `wx`, so a spray going straight up would have its mean
        // near `wx`; the wind has to move it by more than 2 pixels.
        EXPECT_GT(warmFound.meanX, static_cast<float>(wx) + 2.f);
        EXPECT_GT(coolFound.meanX, static_cast<float>(cx) + 2.f);
        EXPECT_EQ(lit.count(wx, wy + unit, unit, cool).count, 0) << "each spray keeps its colour";
    }
    {
        SCOPED_TRACE("3D rich text");
        auto [x, y] = screen(2.4f, -3.f);
        EXPECT_GT(lit.count(x, y, unit / 2, white).count, 15);
        expectScripts(lit, x - 2 * unit, y - unit, x + 2 * unit, y + unit, unit / 4);
    }
    {
        SCOPED_TRACE("UI rich text, panel and joystick");
        const engine::Rect title = engine::screenRect(*findAny(w, "FormulaUI"));
        EXPECT_GT(
            lit.count(static_cast<int>(title.x + title.width / 2),
                      static_cast<int>(title.y + title.height / 2), static_cast<int>(title.height / 2), white)
                .count,
            15);
        expectScripts(lit, static_cast<int>(title.x), static_cast<int>(title.y),
                      static_cast<int>(title.x + title.width), static_cast<int>(title.y + title.height), 28);
        const engine::Rect panel = engine::screenRect(*findAny(w, "SlidingPanel"));
        // The right edge belongs 20 pixels inside the window: at 1260 for a width of 1280, at 700
        // for 720. This rectangle is from the end of the run while the pixels below are from frame
        // 75, so the panel must have stopped sliding by then.
        EXPECT_NEAR(panel.x + panel.width, static_cast<float>(size.width) - 20.f, 1.f)
            << "slid in to its place";
        const Rgb p = lit.at(static_cast<int>(panel.x + 12), static_cast<int>(panel.y + 12));
        EXPECT_TRUE(near(p, {0xE0, 0xE6, 0xF4}, 12)) << p.r << " " << p.g << " " << p.b;
        EXPECT_TRUE(
            near(lit.at(static_cast<int>(panel.x - 8), static_cast<int>(panel.y + 12)), kBackground, 12));
        // (160, 160) is the stick's centre, where the knob still rests in this shot.
        EXPECT_GT(lit.at(160, 160).brightness(), 600) << "the knob";
        const Rgb area = lit.at(160 - 75, 160);
        // The background sums to 32 + 40 + 56 = 128, so the area must be above 188, yet darker
        // than the knob.
        EXPECT_GT(area.brightness(), kBackground.brightness() + 60) << "the stick's area";
        EXPECT_LT(area.brightness(), 600);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Showcase, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         [](const auto& p) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence "1280x720" with a plain x.
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
