// The AR story of the grade 9 chemistry games through the real program in an offscreen window: log
// in as a grade 9 student, open the chapter from the chapter list, tap the AR game's button with
// the print reported found before the tap and again as the story panel shows, and see the story
// type. The found that comes as the scene opens reaches the tracker before any listener.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "showcase_road.h"

namespace {

namespace fs = std::filesystem;
using apptest::findAny;

struct ArStory {
    const char* chapter;
    int firstId;
    const char* menuButton;  // on the chapter's menu
    const char* arButton;
    const char* scene;
};

const ArStory kAtom{"structure_of_the_atom", 90200, "GameButton", "GameArButton", "Atom_GameAR"};
const ArStory kPipeline{"natural_resources", 90200, "PipelineButton", "PipelineArButton",
                        "Resources_PipelineAR"};

class ArStoryRoad : public apptest::ShowcaseRoad {
  protected:
    std::string script(const ArStory& game) {
        auto snap = [&](const std::string& name) {
            return "{\"screenshot\": \"" + shot(name) + "\"}, {\"wait\": 2},";
        };
        std::string s = "[" + apptest::loginSteps("asha9", "Asha@123") + R"js(,
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tapText": "Chemistry"}, {"waitFor": "ChapterCard(Clone)"}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": ")js" +
                        std::string(game.menuButton) + R"js("}, {"wait": 5},
            {"ar": "found"}, {"tap": ")js" +
                        game.arButton +
                        R"js("}, {"waitFor": "StoryPanel"}, {"ar": "found"}, {"waitSeconds": 10},)js";
        s += snap(std::string(game.chapter) + "_ar_story");
        s += R"js({"waitSeconds": 1}])js";
        return s;
    }

    // Plays the script; true when the story's first box showed typed text in the AR scene.
    void play(const ArStory& game) {
        orrery::Settings s = settings(script(game));
        orrery::App app(s);
        std::string error;
        ASSERT_TRUE(app.start(error)) << error;
        engine::World& w = app.world();
        std::string typed;
        while (app.frame()) {
            if (w.scenes().activeSceneName() != game.scene) continue;
            engine::GameObject* box = findAny(w, "StoryPanelBox1");
            engine::GameObject* text = box ? box->findChild("Text") : nullptr;
            auto* label = text ? text->getComponent<engine::Text>() : nullptr;
            if (box && box->activeInHierarchy() && label && label->text.size() > typed.size())
                typed = label->text;
        }
        ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
        EXPECT_EQ(w.scenes().activeSceneName(), game.scene);
        // Ten seconds of typing: well past the first words.
        EXPECT_GE(typed.size(), 20u) << "typed: \"" << typed << "\"";
        EXPECT_TRUE(fs::exists(shot(std::string(game.chapter) + "_ar_story")) &&
                    fs::file_size(shot(std::string(game.chapter) + "_ar_story")) > 1000);
        keepShots();
    }
};

class AtomArStoryRoad : public ArStoryRoad {
  protected:
    void SetUp() override { open(kAtom.chapter, "Chemistry", kAtom.firstId); }
};

class PipelineArStoryRoad : public ArStoryRoad {
  protected:
    void SetUp() override { open(kPipeline.chapter, "Chemistry", kPipeline.firstId); }
};

TEST_P(AtomArStoryRoad, TheStoryTypesWithThePrintFoundAsTheSceneOpens) {
    play(kAtom);
}

TEST_P(PipelineArStoryRoad, TheStoryTypesWithThePrintFoundAsTheSceneOpens) {
    play(kPipeline);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AtomArStoryRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, PipelineArStoryRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
