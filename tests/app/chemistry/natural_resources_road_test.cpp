// Natural resources through the real program in an offscreen window: log in as a grade 9 student,
// open the chapter from the chapter list, start the plain pipeline, put the containers in their
// places and lay every pipe, and see the win posted and the scene start over.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "pointer_steps.h"
#include "science/chemistry/resource_pipeline/resource_pipeline.h"
#include "showcase_road.h"
#include "standin/server.h"

namespace {

namespace fs = std::filesystem;
using apptest::findAny;
using chemroad::Pointer;

const char* const kChain[] = {"River", "Reservoir", "Treatment", "Tank", "Houses"};

// The next move toward the right chain: a container out of place onto its place, one drop to mark
// them placed, then each pipe end onto the next container's inlet. False when nothing is left.
bool nextMove(engine::World& w, Pointer& p) {
    auto* manager = findAny(w, "gameManager")->getComponent<Class9::c_914_Manager>();
    auto at = [&](const char* n) { return findAny(w, n)->transform().position(); };
    for (const char* name : kChain) {
        auto* part = findAny(w, name)->getComponent<Class9::c_914_Parts>();
        if (at(name) == part->initPos) continue;
        for (const char* other : kChain)
            if (at(other) == part->initPos) {
                p.drag(at(name), at(other));
                return true;
            }
    }
    if (!manager->allContainersPlaced) {
        p.drag(at("Tank"), at("Tank") + engine::Vector3(0.f, 3.f, 0.f));
        return true;
    }
    for (int i = 0; i < 4; ++i) {
        auto* part = findAny(w, kChain[i])->getComponent<Class9::c_914_Parts>();
        if (part->connectedTransform) continue;
        p.drag(part->thisPipeEnd->transform().position(),
               findAny(w, kChain[i + 1])->findChild("Inlet")->transform().position());
        return true;
    }
    return false;
}

class NaturalResourcesRoad : public apptest::ShowcaseRoad {
  protected:
    void SetUp() override { open("natural_resources", "Chemistry", 90200); }

    std::string script() {
        auto snap = [&](const std::string& name) {
            return "{\"screenshot\": \"" + shot(name) + "\"}, {\"wait\": 2},";
        };
        std::string s = "[" + apptest::loginSteps("asha9", "Asha@123", 10) + R"js(,
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tapText": "Chemistry"}, {"waitFor": "ChapterCard(Clone)", "timeout": 10}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": "PipelineButton", "timeout": 20}, {"wait": 5},)js";
        s += snap("menu");
        s +=
            R"js({"tap": "PipelineButton"}, {"waitFor": "StoryPanelBox1", "timeout": 10}, {"waitSeconds": 2},)js";
        s += snap("story");
        s += R"js({"waitFor": "Houses", "timeout": 30}, {"waitSeconds": 90}])js";
        return s;
    }
};

TEST_P(NaturalResourcesRoad, ThePipelineIsBuiltRightPostedAndStartsOver) {
    orrery::Settings s = settings(script());
    apptest::LogCapture logCapture;
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    engine::World& w = app.world();

    Pointer pointer;
    bool playing = false, won = false, reloaded = false;
    int moves = 0;
    while (app.frame()) {
        if (w.scenes().activeSceneName() != "Resources_Pipeline") continue;
        engine::GameObject* game = findAny(w, "gameManager");
        if (!won && game && game->activeInHierarchy()) {
            playing = true;
            if (!pointer.busy()) {
                if (!nextMove(w, pointer)) continue;
                ASSERT_LT(++moves, 40) << "the chain does not come together";
            }
            pointer.feed(w.input());
        }
        if (!won && logCapture.sink->contains("WIN")) won = true;
        if (won && !reloaded) {
            engine::GameObject* story = findAny(w, "StoryPanel");
            engine::GameObject* win = findAny(w, "WinPanel");
            // The win text is over and the fresh scene tells its story again.
            if (story && story->activeInHierarchy() && win && !win->activeInHierarchy() &&
                !app.server()->requestsTo(standin::Route::ResultPost).empty())
                reloaded = true;
        }
        if (reloaded) break;
    }
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    EXPECT_TRUE(playing);
    EXPECT_TRUE(won);
    EXPECT_TRUE(reloaded);
    auto posts = app.server()->requestsTo(standin::Route::ResultPost);
    ASSERT_EQ(posts.size(), 1u);
    auto body = nlohmann::json::parse(posts[0].body);
    EXPECT_EQ(body["data"]["gameId"], "90205");
    EXPECT_EQ(body["data"]["status"], true);
    EXPECT_EQ(body["data"]["chapterName"], "Natural Resources");
    for (const char* name : {"menu", "story"})
        EXPECT_TRUE(fs::exists(shot(name)) && fs::file_size(shot(name)) > 1000) << name;
    keepShots();
}

INSTANTIATE_TEST_SUITE_P(Sizes, NaturalResourcesRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
