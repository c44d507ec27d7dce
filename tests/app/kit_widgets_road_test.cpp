// The kit's showcase chapter through the real program in an offscreen window: log in, open it from
// the chapter list (packed and served by the stand-in), find and lose its image targets, print the
// 3D text, drag a slider, and photograph every page at a landscape and a portrait size.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/crypto/crypto.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/window/window.h"
#include "road_support.h"
#include "showcase_road.h"
#include "tools/orrery_bundle/pack.h"

namespace fs = std::filesystem;

namespace {

// Drives a chapter of widget pages from a prepared list of steps and checks it by state, by pixels
// and by photographs. script() fixes the order of pages and the time spent on each, and the test's
// frame loop depends on both: it samples a page only while the script keeps it open. Some checks
// run inside the loop, where the page's objects and the window's pixels are at hand; the rest
// compare what the loop recorded once the script is over. A flag for each pixel check proves that
// it really ran.
class KitWidgetsRoad : public apptest::ShowcaseRoad {
  protected:
    // The showcase first among grade 9's Physics chapters (its id the lowest).
    void SetUp() override { open("kit_widgets", "Physics", 90100); }

    // The script: every page in turn, each photographed, and the way back to the menu.
    std::string script() {
        const apptest::ScreenSize size = GetParam();
        // The sliders page: an orthographic size of 5, or 10 once widened on a portrait screen.
        const float unit = size.width > size.height * 1.5f ? size.height / 10.f : size.height / 20.f;
        // The target is 1.5 units right of the centre and 2.6 along y: (748, 547.2) at 72 pixels a
        // unit in landscape, (456, 806.4) at 64 in portrait.
        const float toX = size.width / 2.f + 1.5f * unit;
        const float toY = size.height / 2.f + 2.6f * unit;
        auto q = [](const std::string& v) { return "\"" + v + "\""; };
        auto page = [&](const std::string& button, const std::string& waitFor, const std::string& name,
                        int frames) {
            return "{\"tap\": " + q(button) + "}, {\"waitFor\": " + q(waitFor) +
                   "}, {\"wait\": " + std::to_string(frames) + "}, {\"screenshot\": " + q(shot(name)) +
                   "}, {\"wait\": 2},";
        };
        // Goes in front of the next page, not behind the current one, so extra steps such as a
        // drag can follow page() while its page is still open.
        const std::string back = R"js({"tap": "MenuButton"}, {"waitFor": "TextPageButton"}, {"wait": 3},)js";
        std::string s = "[" + apptest::loginSteps("asha9", "Asha@123") + R"js(,
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tap": "SubjectCard(Clone)"}, {"waitFor": "ChapterCard(Clone)"}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": "ArPageButton"}, {"wait": 5},)js";
        s += "{\"screenshot\": " + q(shot("menu")) + "}, {\"wait\": 2},";
        s += page("ArPageButton", "GateLabel", "ar_waiting", 5);
        // Found must come before lost, with a pause after each, for the loop to record the three
        // states expected at the end in their order.
        s += "{\"ar\": \"found\"}, {\"wait\": 5}, {\"screenshot\": " + q(shot("ar_found")) +
             "}, {\"wait\": 2},";
        s +=
            "{\"ar\": \"lost\"}, {\"wait\": 5}, {\"screenshot\": " + q(shot("ar_lost")) + "}, {\"wait\": 2},";
        s += back + page("PlainPageButton", "Globe", "plain", 20);
        // The 40 frames must stay above the 30 that the loop lets pass on this page before it
        // reads the glyphs; with a shorter stay that check might not run.
        s += back + page("TextPageButton", "Samples", "text", 40);
        s += back + page("SliderPageButton", "Slider3DHandle", "sliders", 5);
        s += "{\"drag\": {\"from\": \"Slider3DHandle\", \"to\": [" + std::to_string(toX) + ", " +
             std::to_string(toY) +
             "], \"frames\": 20}}, {\"wait\": 10}, {\"screenshot\": " + q(shot("sliders_dragged")) +
             "}, {\"wait\": 2},";
        s += back + page("CameraPageButton", "Tile0", "camera", 5);
        s += back + page("MoverPageButton", "TouchRotator", "movers", 60);
        s += back + page("FitPageButton", "Backdrop", "fit", 5);
        s += back + page("FollowPageButton", "Car", "follow", 90);
        s += back + page("DropPageButton", "DropButton", "drop", 5);
        // The page is photographed once before the tap and again 90 frames after it, to leave time
        // for the fall.
        s += "{\"tap\": \"DropButton\"}, {\"wait\": 90}, {\"screenshot\": " + q(shot("drop_fallen")) +
             "}, {\"wait\": 2},";
        s += back + R"js({"tap": "HomeButton"}, {"waitFor": "SubjectCard(Clone)"}, {"wait": 2}])js";
        return s;
    }
};

using apptest::findAny;

// Tries the UI text first and then the 3D text mesh, so one call serves labels of both kinds.
std::string textOf(engine::World& w, const std::string& name) {
    engine::GameObject* o = findAny(w, name);
    if (!o) return "<none>";
    if (auto* t = o->getComponent<engine::Text>()) return t->text;
    if (auto* m = o->getComponent<engine::TextMesh>()) return m->text;
    return "<no text>";
}

using apptest::inked;

TEST_P(KitWidgetsRoad, EveryPageOpensFromTheChapterListAndReadsOnScreen) {
    const apptest::ScreenSize size = GetParam();
    orrery::Settings s = settings(script());
    apptest::LogCapture logCapture;
    auto& capture = logCapture.sink;
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    // The pixel checks below read from this window, so the test can't go on without it.
    ASSERT_NE(app.window(), nullptr);
    engine::World& w = app.world();

    std::set<std::string> pages;
    std::vector<std::string> arStates;  // "<gate label>|<model shown>|<reward on>", as they change
    // Overwritten on each frame of the sliders page, so after the loop it holds the last reading,
    // taken after the drop.
    std::string sliderLabel;
    bool textRead = false, handleRead = false;
    int textFrames = 0;
    while (app.frame()) {
        const std::string scene = w.scenes().activeSceneName();
        pages.insert(scene);
        if (scene == "KitWidgetsAr") {
            engine::GameObject* model = findAny(w, "ImageTargetStonesModel");
            engine::GameObject* reward = findAny(w, "StonesReward");
            // Skips a frame on which either object can't be found, so no half-built state is
            // recorded. The page's name is already in the set by then.
            if (!model || !reward) continue;
            const std::string state =
                textOf(w, "GateLabel") + "|" +
                (model->getComponent<engine::Renderer>()->enabled() ? "shown" : "hidden") + "|" +
                (reward->activeSelf() ? "reward" : "-");
            // Stores a state only when it differs from the last, so the many frames of waiting
            // make one entry. A passing mixture, such as an open gate with the model still hidden,
            // would add an entry and fail the exact comparison.
            if (arStates.empty() || arStates.back() != state) arStates.push_back(state);
        }
        // Runs once, on the 30th frame seen in this scene; textRead keeps it from running again.
        if (scene == "KitWidgetsText" && !textRead && ++textFrames == 30) {
            textRead = true;
            // Steps the world directly and reads the window straight after, with no further step
            // before the positions are projected, so pixels and positions belong to the same
            // moment.
            w.step(1.f / 60.f);
            auto px = app.window()->readPixels();
            const engine::Camera* camera = engine::Camera::main();
            ASSERT_NE(camera, nullptr);
            std::vector<engine::Vector3> seen;
            // Each print's first glyph: inside the view, inked, and apart from the others.
            for (const char* holder : {"12.5", "-3", "Orbit", "x2!+y2!=25%x=3"}) {
                // Each holder is found by a name made of the text it prints, and its children are
                // the glyphs.
                engine::GameObject* h = findAny(w, holder);
                ASSERT_NE(h, nullptr) << holder;
                ASSERT_GT(h->childCount(), 0u) << holder;
                const engine::Vector3 p = camera->worldToScreenPoint(h->child(0).transform().position());
                EXPECT_GT(p.x, 0.f) << holder;
                EXPECT_LT(p.x, static_cast<float>(size.width)) << holder;
                EXPECT_GT(p.y, 0.f) << holder;
                EXPECT_LT(p.y, static_cast<float>(size.height)) << holder;
                EXPECT_TRUE(
                    inked(px, size.width, size.height, static_cast<int>(p.x), static_cast<int>(p.y), 12))
                    << holder << " at " << p.x << ", " << p.y;
                // Prints piled on one spot would all pass the ink test on each other's pixels.
                // Every new glyph is therefore compared with those before it, six pairs for four
                // holders, and must be over 30 pixels away.
                for (const auto& q : seen)
                    EXPECT_GT(std::hypot(p.x - q.x, p.y - q.y), 30.f) << holder << " stands apart";
                seen.push_back(p);
            }
            EXPECT_EQ(findAny(w, "12.5")->childCount(), 5u) << "1, 2, point, 5, degree";
            // One child per character: the minus sign and the 3.
            EXPECT_EQ(findAny(w, "-3")->childCount(), 2u);
            EXPECT_EQ(findAny(w, "Orbit")->childCount(), 5u);
        }
        if (scene == "KitWidgetsSliders") {
            sliderLabel = textOf(w, "Slider3DLabel");
            // Waits for the label to say the handle was released, so the pixels are read after the
            // drop and not during the drag.
            if (!handleRead && sliderLabel.find("released") != std::string::npos) {
                handleRead = true;
                w.step(1.f / 60.f);
                auto px = app.window()->readPixels();
                const engine::Camera* camera = engine::Camera::main();
                const engine::Vector3 p =
                    camera->worldToScreenPoint(findAny(w, "Slider3DHandle")->transform().position());
                EXPECT_TRUE(
                    inked(px, size.width, size.height, static_cast<int>(p.x), static_cast<int>(p.y), 2))
                    << "the handle is drawn where it was dropped";
                // Half-way between the handle and the angle slider's track: nothing.
                const engine::Vector3 gap = camera->worldToScreenPoint({-4.8f, 1.8f, 0.f});
                // Guards the check above: a screen inked all over would pass that one but fail
                // here.
                EXPECT_FALSE(
                    inked(px, size.width, size.height, static_cast<int>(gap.x), static_cast<int>(gap.y), 2));
            }
        }
    }
    if (app.script()->failed()) {
        std::string tail;
        const auto& lines = capture->lines();
        // The test on the size keeps the unsigned subtraction from wrapping: 100 lines start at
        // 70, 12 lines at 0.
        for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
            tail += lines[i].text + "\n";
        FAIL() << app.script()->failure() << "\n" << tail;
    }

    for (const char* page : {"KitWidgets", "KitWidgetsAr", "KitWidgetsPlain", "KitWidgetsText",
                             "KitWidgetsSliders", "KitWidgetsCamera", "KitWidgetsMovers", "KitWidgetsFit",
                             "KitWidgetsFollow", "KitWidgetsDrop", "MainHomeMenu"})
        EXPECT_TRUE(pages.count(page)) << page;

    // Found: content shown, the gate open, TrackerFound's reward on; lost: hidden, closed, reward kept.
    EXPECT_EQ(arStates, (std::vector<std::string>{"Gate: waiting for a target|hidden|-",
                                                  "Gate: open (target found)|shown|reward",
                                                  "Gate: closed (target lost)|hidden|reward"}));
    // Without these two flags, a page left too early or a label that never said released would
    // skip its pixel checks and still pass.
    EXPECT_TRUE(textRead);
    EXPECT_TRUE(handleRead) << sliderLabel;
    // Dragged from 0 to 1.5 of a track running from -3 to 3 with range 0 to 10.
    const auto at = sliderLabel.find("Slider3D: ");
    ASSERT_NE(at, std::string::npos) << sliderLabel;
    // The 10 is the length of "Slider3D: ", so parsing starts at the number; stof stops at the
    // first character that can't belong to it.
    const float shown = std::stof(sliderLabel.substr(at + 10));
    // (1.5 + 3) / 6 * 10 = 7.5. The tolerance of 0.3 equals 0.18 units of track, about 13 pixels
    // in landscape and 11.5 in portrait.
    EXPECT_NEAR(shown, 7.5f, 0.3f) << sliderLabel;

    for (const char* name : {"menu", "ar_waiting", "ar_found", "ar_lost", "plain", "text", "sliders",
                             "sliders_dragged", "camera", "movers", "fit", "follow", "drop", "drop_fallen"}) {
        // The size limit catches a file that was created but holds next to nothing.
        EXPECT_TRUE(fs::exists(shot(name)) && fs::file_size(shot(name)) > 1000) << name;
    }
    keepShots();
}

// Each size is a separate run with its own login, script and photographs.
INSTANTIATE_TEST_SUITE_P(Sizes, KitWidgetsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
