// Physical and chemical changes through the real program in an offscreen window: log in as a grade 7
// student, open the chapter from the chapter list, start the pouring game and make the six changes
// in their order; the won panel shows and the win is recorded once.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "app/app.h"
#include "app_driver.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "play/results/result_journal.h"
#include "pointer_steps.h"
#include "road_support.h"
#include "science/chemistry/physical_chemical_changes/pouring_game.h"
#include "showcase_road.h"

namespace {

namespace fs = std::filesystem;
using apptest::findAny;
using chemroad::Pointer;

// Runs once per window size. The script walks the menus up to the start button, then the test body
// plays the pouring game itself with a pointer.
class PhysicalChemicalChangesRoad : public apptest::ShowcaseRoad {
  protected:
    // The folders must exist before the seed and the bundle are written into them. The window
    // width is part of the run folder's name, so the 1280 and 720 runs don't share files.
    void SetUp() override {
        apptest::offscreenFreshStart();
        dir_ = apptest::freshRunFolder("pcc-" + std::to_string(GetParam().width));
        for (const char* folder : {"seed", "bundles", "shots"}) fs::create_directories(dir_ / folder);
        apptest::writeSeedWithChapterFirst(dir_ / "seed", 7, "Chemistry", "physical_and_chemical_changes",
                                           70200, false);
        apptest::packChapter(apptest::chapterFolder("class7/physical_and_chemical_changes"), dir_ / "bundles",
                             ORRERY_BUNDLE_IV_VALUE);
    }

    // Builds one JSON array out of pieces. Each piece from snap ends in a comma, so another step
    // has to follow it.
    std::string script() {
        auto snap = [&](const std::string& name) {
            return "{\"screenshot\": \"" + shot(name) + "\"}, {\"wait\": 2},";
        };
        std::string s = "[" + apptest::loginSteps("isha7", "Isha@123") + R"js(,
            {"tap": "InstructionsCloseButton"}, {"wait": 2},
            {"tapText": "Chemistry"}, {"waitFor": "ChapterCard(Clone)"}, {"wait": 3},
            {"tap": "ChapterCard(Clone)"}, {"waitFor": "GameButton"}, {"wait": 5},)js";
        s += snap("menu");
        s += R"js({"tap": "LearnButton"}, {"waitFor": "PhysicalButton"}, {"wait": 3},
            {"tap": "ChemicalButton"}, {"wait": 30},)js";
        s += snap("learn");
        s += R"js({"tap": "BackButton"}, {"waitFor": "GameButton"}, {"wait": 3},
            {"tap": "GameButton"}, {"waitFor": "StartButton"}, {"wait": 3},)js";
        s += snap("start");
        // The long last wait leaves the script running while the test body makes the pours.
        s += R"js({"tap": "StartButton"}, {"wait": 3}, {"waitSeconds": 90}])js";
        return s;
    }
};

// Each pair holds the vessel for SolventStand first and the one for SoluteStand second, in the
// order the test plays them.
const std::pair<const char*, const char*> kRightPours[] = {
    {"Water", "Salt"}, {"Milk", "Lemon juice"},    {"Water (2)", "Sugar"},
    {"Oil", "Ice"},    {"Vinegar", "Baking soda"}, {"Burner", "Paper"},
};

TEST_P(PhysicalChemicalChangesRoad, SixRightChangesWinAndTheWinIsRecordedOnce) {
    orrery::Settings s = settings(script());
    apptest::LogCapture logCapture;
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    engine::World& w = app.world();

    Pointer pointer;
    // pour picks the pair and solute picks its half. Water goes to SolventStand with pour 0 and
    // solute false, Salt to SoluteStand with solute true, and only then does pour become 1.
    size_t pour = 0;
    bool solute = false, won = false;
    while (app.frame()) {
        if (w.scenes().activeSceneName() != "PCC_Game") continue;
        engine::GameObject* start = findAny(w, "StartPanel");
        // The panel is found even when inactive, so a null means it isn't there yet. Dragging
        // waits until it exists and is hidden.
        if (!start || start->activeInHierarchy()) continue;
        if (engine::GameObject* p = findAny(w, "WonPanel"); p && p->activeInHierarchy()) won = true;
        if (won) break;
        auto* game = Class7::NewChoosee_Chem::Instance.get();
        // A new drag waits for the last one to play out and for the game to unblock. The bound on
        // pour guards the array; after the sixth pair the loop just keeps feeding until the won
        // panel shows.
        if (!pointer.busy() && game && !game->Blocked && pour < 6) {
            const char* vessel = solute ? kRightPours[pour].second : kRightPours[pour].first;
            engine::GameObject* v = findAny(w, vessel);
            engine::GameObject* stand = findAny(w, solute ? "SoluteStand" : "SolventStand");
            ASSERT_TRUE(v && stand) << vessel;
            engine::Vector3 to = stand->transform().position();
            // Only the stand's x and z are used; keeping the vessel's own height makes the drag
            // level.
            to.y = v->transform().position().y;
            pointer.drag(v->transform().position(), to);
            if (solute) ++pour;
            solute = !solute;
        }
        // One step goes out per frame, so a drag queued above starts in the same pass.
        pointer.feed(w.input());
    }
    // The loop also ends when frame() returns false, so a script failure is reported before the
    // missing win.
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    EXPECT_TRUE(won);
    size_t recorded = 0;
    // Entries for other games are passed over; exactly one may match, and it must be a win.
    for (const auto& e : shell::sentDataJournal())
        if (e.grade == 7 && e.gameId == "70202") {
            ++recorded;
            EXPECT_TRUE(e.won);
        }
    EXPECT_EQ(recorded, 1u);
    EXPECT_TRUE(logCapture.sink->contains("Chemical Count : 6"));
    for (const char* name : {"menu", "learn", "start"})
        EXPECT_TRUE(fs::exists(shot(name)) && fs::file_size(shot(name)) > 1000) << name;
    keepShots();
}

INSTANTIATE_TEST_SUITE_P(Sizes, PhysicalChemicalChangesRoad,
                         ::testing::Values(apptest::ScreenSize{1280, 720}, apptest::ScreenSize{720, 1280}),
                         apptest::screenSizeName);

}  // namespace
