// Every scene of the built chapters opened at both screen sizes: each text a student can see, on
// the screen's panels or in the 3D view, is at least 14 pixels high.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/settings.h"
#include "app_driver.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/text_mesh.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"

namespace {

namespace fs = std::filesystem;

constexpr float kLeastPixels = 14.f;
// Below this a text is not drawn to be read at all: a panel scaled to nothing before it pops up, a
// label still shrunk inside its box.
constexpr float kNotShown = 2.f;

struct SceneCase {
    fs::path chapter;
    std::string scene;
};

std::vector<SceneCase> sceneCases(const fs::path& chapters) {
    std::vector<SceneCase> cases;
    for (const auto& grade : fs::directory_iterator(chapters)) {
        if (!grade.is_directory()) continue;
        for (const auto& chapter : fs::directory_iterator(grade.path())) {
            if (!fs::is_directory(chapter.path() / "scenes")) continue;
            for (const auto& file : fs::directory_iterator(chapter.path() / "scenes")) {
                if (file.path().extension() != ".json") continue;
                auto s = nlohmann::json::parse(std::ifstream(file.path()));
                cases.push_back({chapter.path(), s.value("scene", file.path().stem().string())});
            }
        }
    }
    std::sort(cases.begin(), cases.end(),
              [](const SceneCase& a, const SceneCase& b) { return a.scene < b.scene; });
    return cases;
}

bool blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

std::string pathOf(const engine::GameObject& o) {
    std::string p = o.name;
    for (const engine::GameObject* up = o.parent(); up; up = up->parent()) p = up->name + "/" + p;
    return p;
}

struct Small {
    std::string where;
    float pixels;
};

// The texts of the screen's panels drawn under 14 pixels.
void smallPanelTexts(engine::World& world, float w, float h, std::vector<Small>& out) {
    for (engine::Text* t : world.findObjectsOfType<engine::Text>()) {
        if (!t->isActiveAndEnabled() || t->color.a <= 0.f || blank(t->plainText())) continue;
        engine::Canvas* canvas = engine::canvasOf(t->gameObject());
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        auto frame = engine::frameOf(t->gameObject());
        if (!frame) continue;
        const engine::Rect r = frame->screenRect();
        if (r.x >= w || r.y >= h || r.x + r.width <= 0 || r.y + r.height <= 0) continue;
        const float size =
            static_cast<float>(t->bestFit ? std::min(t->fontSize, t->resizeTextMaxSize) : t->fontSize);
        const float px = size * std::abs(frame->scale.y);
        if (px >= kNotShown && px < kLeastPixels)
            out.push_back({"text " + pathOf(t->gameObject()) + " \"" + t->plainText() + "\"", px});
    }
}

// Where each 3D text is turned to, by the text.
using Turns = std::map<const engine::TextMesh*, engine::Quaternion>;

Turns turnsOf(engine::World& world) {
    Turns turns;
    for (engine::TextMesh* t : world.findObjectsOfType<engine::TextMesh>())
        turns[t] = t->transform().rotation();
    return turns;
}

// The texts standing in the 3D view drawn under 14 pixels, by the main camera. `before` holds the
// texts' turns a frame earlier.
void smallSceneTexts(engine::World& world, float w, float h, const Turns& before, std::vector<Small>& out) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    for (engine::TextMesh* t : world.findObjectsOfType<engine::TextMesh>()) {
        if (!t->isActiveAndEnabled() || t->color.a <= 0.f || blank(t->text)) continue;
        const engine::Transform& tf = t->transform();
        const engine::Vector3 a = cam->worldToScreenPoint(tf.position());
        // The font's size, as a panel text's is given: the window draws a line 1.2 of it high.
        const float em = t->lineHeight() / (1.2f * (t->lineSpacing > 0.f ? t->lineSpacing : 1.f));
        // Through the whole matrix: a label turned under a parent scaled unevenly takes the scale of
        // the parent's axis it lies along. A text that keeps turning (a flipping coin's letter) is
        // read as it faces the camera, not at the edge-on moment the frame happened to catch.
        const auto was = before.find(t);
        const bool turning =
            was != before.end() && engine::Quaternion::angle(was->second, tf.rotation()) > 0.01f;
        const engine::Vector3 up = tf.transformVector({0.f, em, 0.f});
        const engine::Vector3 b = cam->worldToScreenPoint(
            turning ? tf.position() + cam->transform().up() * up.magnitude() : tf.position() + up);
        if (a.z <= 0.f || a.x < 0 || a.y < 0 || a.x > w || a.y > h) continue;
        const float px = std::hypot(b.x - a.x, b.y - a.y);
        if (px >= kNotShown && px < kLeastPixels)
            out.push_back({"3D text " + pathOf(t->gameObject()) + " \"" + t->text + "\"", px});
    }
}

class ReadableTexts : public ::testing::Test {
  protected:
    engine::testing::TempDir dir_{"orrery-readable"};
};

TEST_F(ReadableTexts, EveryVisibleTextOfEveryChapterSceneIsAtLeast14PixelsHigh) {
    const std::vector<SceneCase> cases =
        sceneCases(fs::path(engine::testing::sourceDir()) / "content" / "chapters");
    ASSERT_GE(cases.size(), 100u) << "a walk that finds few scenes has lost its way";
    const std::string root = engine::testing::sourceDir();
    int reported = 0;
    for (const SceneCase& c : cases) {
        for (auto [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
            SCOPED_TRACE(c.scene + " at " + std::to_string(width) + "x" + std::to_string(height));
            apptest::offscreenFreshStart();
            apptest::LogCapture log;
            orrery::Settings s;
            s.contentFolder = root + "/content";
            s.chapterFolder = c.chapter.string();
            s.sceneName = c.scene;
            s.dataFolder = dir_.path("data");
            s.bundlesFolder = dir_.path("bundles");
            fs::create_directories(s.bundlesFolder);
            s.screenWidth = width;
            s.screenHeight = height;
            // A frame count gives a fixed frame time: what moves moves the same on every machine.
            s.frames = 1000;
            orrery::App app(s);
            std::string error;
            ASSERT_TRUE(app.start(error)) << error;
            engine::World& world = app.world();
            ASSERT_TRUE(
                apptest::frameUntil(app, [&] { return world.scenes().activeSceneName() == c.scene; }));
            for (int i = 0; i < 19; ++i) app.frame();
            const Turns turns = turnsOf(world);
            app.frame();
            std::vector<Small> small;
            smallPanelTexts(world, static_cast<float>(width), static_cast<float>(height), small);
            smallSceneTexts(world, static_cast<float>(width), static_cast<float>(height), turns, small);
            for (const Small& m : small) {
                std::printf("SMALL %s %dx%d %.1f px: %s\n", c.scene.c_str(), width, height, m.pixels,
                            m.where.c_str());
                ++reported;
            }
        }
    }
    EXPECT_EQ(reported, 0);
}

}  // namespace
