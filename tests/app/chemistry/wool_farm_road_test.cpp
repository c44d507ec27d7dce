// The wool farm of grades 7 and 6 through the real program in an offscreen window: log in, open the
// chapter from the chapter list, start the plain farm game, and gather, spin and sell wool until the
// grade's goal (grade 7: its coin target; grade 6: ten coins); the win is recorded, and posted once.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "play/results/result_journal.h"
#include "pointer_steps.h"
#include "road_support.h"
#include "science/chemistry/wool_farm/win_loose_checker.h"
#include "science/chemistry/wool_farm/wool_farm.h"
#include "showcase_road.h"

namespace {

namespace fs = std::filesystem;
using apptest::findAny;
using chemroad::Pointer;

// One run's worth of data. The fixture turns it into a seed, a packed chapter and a log-in script.
// The test loop then waits for `scene` to be the active scene before it touches the farm, and
// `grade` picks out the journal entries that are checked at the end.
struct Farm {
    int grade;
    const char* key;
    const char* user;
    const char* password;
    const char* scene;
    int id;
};

class WoolFarmRoad : public ::testing::TestWithParam<Farm> {
  protected:
    // Seed and bundle are written before the test body builds the App, because settings() only
    // passes on the folder paths.
    void SetUp() override {
        apptest::offscreenFreshStart();
        const Farm& f = GetParam();
        dir_ = apptest::freshRunFolder(f.key);
        for (const char* folder : {"seed", "bundles", "shots"}) fs::create_directories(dir_ / folder);
        // The script taps a card by the shared name ChapterCard(Clone), not by its title, so it
        // depends on this chapter being put first.
        apptest::writeSeedWithChapterFirst(dir_ / "seed", f.grade, "Chemistry", f.key, f.id, false);
        apptest::packChapter(apptest::chapterFolder("class" + std::to_string(f.grade) + "/" + f.key),
                             dir_ / "bundles", ORRERY_BUNDLE_IV_VALUE);
    }
    // The screenshots go too, so they can only be checked inside the test body.
    void TearDown() override { fs::remove_all(dir_); }
    std::string shot(const std::string& name) const { return (dir_ / "shots" / (name + ".png")).string(); }

    // The script covers the way from log-in to the farm scene. Its final 300 second wait keeps it
    // running while the test's own loop plays the game.
    orrery::Settings settings() {
        const Farm& f = GetParam();
        std::string s = "[" + apptest::loginSteps(f.user, f.password) + R"js(,
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tapText": "Chemistry"}, {"waitFor": "ChapterCard(Clone)"}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": "FarmButton"}, {"wait": 5},
            {"screenshot": ")js" +
                        shot("menu") + R"js("}, {"wait": 2},
            {"tap": "FarmButton"}, {"waitFor": "Shop"}, {"wait": 5},
            {"screenshot": ")js" +
                        shot("farm") + R"js("}, {"wait": 2}, {"waitSeconds": 300}])js";
        orrery::Settings st;
        st.contentFolder = engine::testing::sourceDir() + "/content";
        st.seedFolder = (dir_ / "seed").string();
        st.bundlesFolder = (dir_ / "bundles").string();
        st.dataFolder = (dir_ / "data").string();
        st.screenWidth = 1280;
        st.screenHeight = 720;
        st.scriptFile = apptest::writeTextFile(dir_ / "script.json", s);
        return st;
    }
    fs::path dir_;
};

// Invokes the click handler directly, without a pointer or a hit test. A missing object or one
// without a Button is passed over silently, so callers check that the panel is shown first.
void press(engine::World& w, const char* name) {
    if (engine::GameObject* o = findAny(w, name))
        if (auto* b = o->getComponent<engine::Button>()) b->onClick.invoke(*b);
}

// A missing object counts as hidden, and so does one under an inactive parent.
bool shown(engine::World& w, const char* name) {
    engine::GameObject* o = findAny(w, name);
    return o && o->activeInHierarchy();
}

TEST_P(WoolFarmRoad, WoolIsGatheredSpunAndSoldUntilTheGoal) {
    const Farm& f = GetParam();
    orrery::App app(settings());
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    engine::World& w = app.world();

    Pointer pointer;
    // `goal` stays 0 until it is read from the scene. `stage` runs 0 gather, 1 go to the factory,
    // 2 collect there, 3 go to the shop, 4 sell.
    int goal = 0, stage = 0, waitFrames = 0;
    bool sold = false;
    while (app.frame()) {
        // While the script is still in the menus the farm objects do not exist, so these frames
        // are skipped before anything is dereferenced.
        if (w.scenes().activeSceneName() != f.scene || !findAny(w, "Places")) continue;
        auto* places = findAny(w, "Places")->getComponent<chemistry::farm::PlacesCore>();
        auto* click = findAny(w, "PanelClick")->getComponent<chemistry::farm::PanelClickCore>();
        if (goal == 0) {
            auto* checker = findAny(w, "WinLooseChecker");
            // A scene without a WinLooseChecker falls back to ten coins.
            goal = checker ? checker->getComponent<Class7::WinLooseChecker>()->CoinsToCollect : 10;
        }
        // Tested a frame after the sale, so the program runs at least once more before the loop
        // ends.
        if (sold) break;
        // A gesture is fed one step per frame. The countdown below stands still until it ends, so
        // a wait of 240 frames starts after the tap is over.
        if (pointer.busy()) {
            pointer.feed(w.input());
            continue;
        }
        if (waitFrames > 0) {
            --waitFrames;
            continue;
        }
        // Gather the goal's wool, spin it in one visit, sell it all.
        if (stage == 0 && shown(w, "FarmPopPanel")) {
            press(w, "FarmPopPanelButton");
            waitFrames = 70;
            // With a goal of 10, a value of 9 leaves the stage at 0 and the sheep are tapped
            // again; 10 moves on to the factory.
            if (click->a >= goal) stage = 1;
        } else if (stage == 0 && !places->blocked && !shown(w, "FarmTimerPanel")) {
            pointer.tap(findAny(w, "SheepFarm")->transform().position());
            waitFrames = 30;
        } else if (stage == 1) {
            pointer.tap(findAny(w, "Factory")->transform().position());
            // The stage advances with the tap, which is not repeated: if the panel never appears,
            // `sold` stays false and the test fails.
            stage = 2;
            waitFrames = 240;
        } else if (stage == 2 && shown(w, "FactoryPopPanel")) {
            press(w, "FactoryPopPanelButton");
            waitFrames = 70;
            stage = 3;
        } else if (stage == 3) {
            pointer.tap(findAny(w, "Shop")->transform().position());
            stage = 4;
            waitFrames = 240;
        } else if (stage == 4 && shown(w, "ShopPopPanel")) {
            press(w, "ShopPopPanelButton");
            sold = true;
        }
    }
    // Checked before `sold`, so a broken script step is reported with its own message.
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    ASSERT_TRUE(sold);
    size_t calls = 0, posted = 0;
    // The win may be journalled several times, but only one entry may be posted: three calls with
    // one posted pass, two posted fail.
    for (const auto& e : shell::sentDataJournal())
        if (e.grade == f.grade) {
            ++calls;
            posted += e.posted ? 1 : 0;
            EXPECT_TRUE(e.won);
        }
    EXPECT_GE(calls, 1u);
    EXPECT_EQ(posted, 1u);
    for (const char* name : {"menu", "farm"}) EXPECT_TRUE(fs::exists(shot(name))) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Grades, WoolFarmRoad,
    ::testing::Values(Farm{7, "fibre_to_fabric", "isha7", "Isha@123", "FTF_Farm", 70200},
                      Farm{6, "fibre_to_fabric_6", "kabir6", "Kabir@123", "FTF6_Farm", 60200}),
    [](const ::testing::TestParamInfo<Farm>& p) { return "Grade" + std::to_string(p.param.grade); });

}  // namespace
