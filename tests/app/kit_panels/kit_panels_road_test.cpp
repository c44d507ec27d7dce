// The kit's games, stories and panels showcase through the real program in an offscreen window: log
// in, open it from the chapter list, play the mini-game from its story through a pause and a retry
// to the win panel, find the AR typewriter waiting for its target, and photograph every page at a
// landscape and a portrait size.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/text.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/ui/graphic.h"
#include "road_support.h"
#include "showcase_road.h"

namespace fs = std::filesystem;

namespace {

using apptest::findAny;

// The whole walk is written up front as one script string. The test then runs it frame by frame
// and only watches, so a new page needs both its steps in script() and its names in the lists
// checked after the run.
class KitPanelsRoad : public apptest::ShowcaseRoad {
  protected:
    // The script taps ChapterCard(Clone) by object name, not by title, so this chapter has to be
    // the first card of its subject.
    void SetUp() override {
        // First among grade 9's Biology chapters (its id the lowest).
        open("kit_panels", "Biology", 90300);
    }

    // Builds a single JSON array by joining text. Each helper's piece ends in a comma, so pieces
    // can be added in any order; only the closing step has none, and it also closes the array.
    std::string script() {
        const apptest::ScreenSize size = GetParam();
        // Adds the quotes but escapes nothing, so names and paths passed here must hold no quote
        // or backslash.
        auto q = [](const std::string& v) { return "\"" + v + "\""; };
        auto snap = [&](const std::string& name) {
            return "{\"screenshot\": " + q(shot(name)) + "}, {\"wait\": 2},";
        };
        auto tap = [&](const std::string& name, int frames = 3) {
            return "{\"tap\": " + q(name) + "}, {\"wait\": " + std::to_string(frames) + "},";
        };
        // Hides the fixture's own open() inside this function. `waitFor` must name an object of
        // the page being opened, since its appearance is what shows that the page has loaded.
        auto open = [&](const std::string& button, const std::string& waitFor) {
            return tap(button, 1) + "{\"waitFor\": " + q(waitFor) + "}, {\"wait\": 5},";
        };
        auto seconds = [](double s) { return "{\"waitSeconds\": " + std::to_string(s) + "},"; };
        // GamePageButton stands on the menu page, so waiting for it makes sure the next open()
        // finds its button there.
        const std::string back = R"js({"tap": "MenuButton"}, {"waitFor": "GamePageButton"}, {"wait": 3},)js";
        std::string s = "[" + apptest::loginSteps("asha9", "Asha@123") + R"js(,
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tapText": "Biology"}, {"waitFor": "ChapterCard(Clone)"}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": "GamePageButton"}, {"wait": 5},)js";
        s += snap("menu");
        // The mini-game: its story, play, a pause, a retry from the pause panel, play again, the win.
        s += open("GamePageButton", "ContinueButton") + seconds(3) + snap("game_story");
        s += tap("ContinueButton") + seconds(2.5) + tap("ScoreButton") + tap("HealthButton") +
             tap("PromptButton") + snap("game_play");
        s += tap("PauseButton") + seconds(1) + snap("game_pause");
        // The page being left has a StoryA too, so ten frames pass before the wait for it, instead
        // of the usual three, to let the reload take place first.
        s += tap("PauseRetryButton", 10) + "{\"waitFor\": \"StoryA\"}," + seconds(1);
        s += tap("ContinueButton") + seconds(1.5) + tap("WinButton") + seconds(0.5) + snap("game_win") + back;
        s += open("RocketPageButton", "RocketStartPanel") + seconds(1.5) + snap("rocket_story") +
             seconds(3.5) + tap("RocketWinButton") + snap("rocket_win") + back;
        s += open("LearnPageButton", "NextButton") + snap("learn") + tap("Coin") + snap("learn_panel") +
             tap("ContainerPanelClose") + tap("NextButton") + seconds(1.5) + tap("Cell") + tap("Line") +
             snap("learn_stage2") + tap("HandlerPanelClose") + tap("ParallelPanelClose") + tap("NextButton") +
             seconds(1.5) + tap("SlideButton4") + snap("learn_slides") + back;
        // The AR typewriter types only once its target is found.
        s += open("AtomPageButton", "AtomResult") + seconds(2) + snap("atom_waiting") +
             R"js({"ar": "found"}, {"wait": 2},)js" + seconds(1.2) + snap("atom_typing") + seconds(4.5) +
             snap("atom_done") + back;
        // The drag ends 420 left of mid-screen: x is 220 at 1280 wide, and -60, past the left
        // edge, at 720 wide.
        s += open("PagesPageButton", "PageView") + seconds(3) + snap("pages") +
             "{\"drag\": {\"from\": \"PageView\", \"to\": [" + std::to_string(size.width / 2 - 420) + ", " +
             std::to_string(size.height / 2) + "], \"frames\": 20}}, {\"wait\": 3}," + seconds(6.5) +
             snap("pages_second") + back;
        s += open("LinesPageButton", "LinesText") + seconds(2) + snap("lines") + tap("SkipButton") +
             snap("lines_skipped") + back;
        s += open("StagesPageButton", "RaviPanel") + seconds(4) + snap("stages") + tap("RaviButton") +
             seconds(2) + snap("stages_second") + back;
        s += open("PanelsPageButton", "Instruction") + snap("panels_intro") + tap("GotItButton") +
             tap("FactButton6") + snap("panels") + back;
        s += open("BannersPageButton", "Banner6") + tap("Tut7") + tap("Tut9") + snap("banners") + back;
        s += open("DrawerPageButton", "Fish") + tap("Fish") + tap("OpenDrawerButton") + seconds(1.2) +
             snap("drawer") + back;
        s += open("QuizPageButton", "StartQuizButton") + tap("StartQuizButton") + tap("Option1") +
             snap("quiz") + back;
        s += open("LabelsPageButton", "Bone") + snap("labels") + back;
        s += open("TapsPageButton", "Root") + tap("Root") + tap("Drum") + tap("Petal") + snap("taps") + back;
        s += open("ConnectorsPageButton", "Contentshow6") + seconds(1) + snap("connectors") + back;
        s += R"js({"tap": "HomeButton"}, {"waitFor": "SubjectCard(Clone)"}, {"wait": 2}])js";
        return s;
    }
};

// A missing object counts as not shown, so this can be asked on any frame, whichever page is
// loaded.
bool shown(engine::World& w, const std::string& name) {
    engine::GameObject* o = findAny(w, name);
    return o && o->activeInHierarchy();
}

std::string labelOf(engine::World& w, const std::string& name) {
    engine::GameObject* o = findAny(w, name);
    if (!o) return "<none>";
    auto* t = o->getComponent<engine::Text>();
    return t ? t->text : "<no text>";
}

TEST_P(KitPanelsRoad, TheGameRetriesUnfrozenAndTheArStoryWaitsForItsTarget) {
    orrery::Settings s = settings(script());
    // Made before the app, so that lines logged during its start are captured too.
    apptest::LogCapture logCapture;
    auto& capture = logCapture.sink;
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    engine::World& w = app.world();

    std::set<std::string> pages;
    std::string last;
    // gameEntries counts changes of the active scene's name to the game page, which a reload in
    // place does not cause; gameLoads turns 1 when the reload after the pause is noticed.
    int gameEntries = 0, gameLoads = 0;
    bool paused = false, winAfterRetry = false;
    // Starts at a value that fails the final check, so a reload that is never noticed cannot pass
    // as an unfrozen one.
    float scaleAfterRetry = -1.f;
    size_t typedBeforeFound = 0;
    bool found = false, storyTyped = false;
    std::string atomResult;
    // The pages come and go while the script runs, so whatever the checks below need is noted here
    // as it happens.
    while (app.frame()) {
        const std::string scene = w.scenes().activeSceneName();
        pages.insert(scene);
        if (scene != last && scene == "KitPanelsGame") ++gameEntries;
        last = scene;
        if (scene == "KitPanelsGame") {
            if (shown(w, "PausePanel")) {
                paused = true;
                EXPECT_EQ(w.time().timeScale, 0.f) << "the pause freezes game time";
            }
            // A retry reloads the page: its story starts again with an empty first box.
            if (paused && gameLoads == 0 && labelOf(w, "StoryA").empty()) {
                // The story's first box is also empty when the page is first opened, hence the
                // need for `paused`. Only the first matching frame is taken, so the scale read is
                // the one the new load begins with.
                gameLoads = 1;
                scaleAfterRetry = w.time().timeScale;
            }
            if (gameLoads == 1 && shown(w, "WinPanel")) winAfterRetry = true;
        }
        if (scene == "KitPanelsAtom") {
            // The gate is read before the typed text is measured, so the frame on which it opens
            // no longer counts as waiting. `found` then stays true.
            const std::string gate = labelOf(w, "TrackingLabel");
            if (gate == "Gate: open (target found)") found = true;
            // Keeps the longest text seen, so even one letter typed on a single waiting frame
            // shows up at the end.
            if (!found) typedBeforeFound = std::max(typedBeforeFound, labelOf(w, "AtomBoxAText").size());
            if (labelOf(w, "AtomBoxAText") == "An atom has a small, heavy nucleus.") storyTyped = true;
            atomResult = labelOf(w, "AtomResult");
        }
    }
    // A failed script ends the test here with its last log lines, before the checks below add
    // failures that merely follow from it.
    if (app.script()->failed()) {
        std::string tail;
        const auto& lines = capture->lines();
        // The size test keeps the unsigned subtraction from wrapping: 45 lines start at 15, 12
        // lines start at 0.
        for (size_t i = lines.size() > 30 ? lines.size() - 30 : 0; i < lines.size(); ++i)
            tail += lines[i].text + "\n";
        FAIL() << app.script()->failure() << "\n" << tail;
    }
    // An error line fails the test even when every script step succeeded.
    for (const auto& line : capture->lines())
        if (line.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << line.text;
    EXPECT_EQ(pages.count("KitPanels"), 1u);
    for (const char* page :
         {"KitPanelsGame", "KitPanelsRocket", "KitPanelsLearn", "KitPanelsAtom", "KitPanelsPages",
          "KitPanelsLines", "KitPanelsStages", "KitPanelsPanels", "KitPanelsBanners", "KitPanelsDrawer",
          "KitPanelsQuiz", "KitPanelsLabels", "KitPanelsTaps", "KitPanelsConnectors", "MainHomeMenu"})
        EXPECT_TRUE(pages.count(page)) << page;
    EXPECT_EQ(gameEntries, 1) << "the retry reloads the page in place";
    EXPECT_TRUE(paused);
    EXPECT_EQ(scaleAfterRetry, 1.f) << "a retry from the pause panel never opens a frozen game";
    EXPECT_TRUE(winAfterRetry);
    EXPECT_TRUE(found);
    EXPECT_EQ(typedBeforeFound, 0u) << "nothing is typed while the target is out of view";
    EXPECT_TRUE(storyTyped);
    EXPECT_EQ(atomResult, "Story done: demo(true)");
    for (const char* name :
         {"menu",        "game_story",    "game_play",    "game_pause",   "game_win",     "rocket_story",
          "rocket_win",  "learn",         "learn_panel",  "learn_stage2", "learn_slides", "atom_waiting",
          "atom_typing", "atom_done",     "pages",        "pages_second", "lines",        "lines_skipped",
          "stages",      "stages_second", "panels_intro", "panels",       "banners",      "drawer",
          "quiz",        "labels",        "taps",         "connectors"})
        EXPECT_TRUE(fs::exists(shot(name)) && fs::file_size(shot(name)) > 1000) << name;
    keepShots();
}

INSTANTIATE_TEST_SUITE_P(Sizes, KitPanelsRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
