/*
 * Builds circuits by placing pieces in sockets and closing the switch, then checks the bulb,
 * panels, saved progress and journal for a grade 6 board and the grade 7 levels. The two grades
 * differ in when a result is recorded: grade 6 does it at the check itself, grade 7 at the verdict
 * 1.5 s later, at a timeout or on leaving. Each fixture adds the chapter and its stub scene before
 * a scene opens, and the shell after it. In both grades a switch opened before the win panel
 * cancels the coming win.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/store/preferences.h"
#include "play/navigation/loadscene.h"
#include "science/physics/circuit_building/circuit_parts.h"
#include "tests/science/physics/common/circuit_support.h"

namespace {

class Grade6Board : public CircuitFixture {
  protected:
    // A failed ASSERT in set-up keeps the test body from running, so the tests may rely on the
    // board being open.
    void SetUp() override {
        CircuitFixture::SetUp();
        ASSERT_TRUE(a.addChapter("class6/electricity_and_circuits"));
        a.stubScenes({"MainHomeMenu"});
        ASSERT_TRUE(a.open("ElectricityAndCircuits"));
        a.addShell(6, "60103", "Electricity and Circuits");
        a.frames(2);
    }
};

TEST_F(Grade6Board, EachBoardShowsItsPanelsAndTheFirstCheckPostsTheResult) {
    struct Case {
        const char* what;
        std::vector<std::string> sockets;  // "" leaves the socket empty
        bool lit, empty, battery, insulator;
    };
    // Position in the list is the socket: index 0 goes to socket 1. Problems are shown together,
    // not just the first one: two strips and Wood bring up both the battery and the insulator
    // panel. In the last row the gap in socket 2 does not hide the insulator found in socket 1.
    const Case cases[] = {
        {"good", {"MetalStrip1", "Battery", "MetalStrip2"}, true, false, false, false},
        {"no battery", {"MetalStrip1", "MetalStrip2", "Wood"}, false, false, true, true},
        {"insulator", {"MetalStrip1", "Battery", "Wood"}, false, false, false, true},
        {"empty after an insulator", {"Wood", "", "Battery"}, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each row, so pieces and panels of the row before do not linger; the
        // shell is added again after each opening.
        ASSERT_TRUE(a.open("ElectricityAndCircuits"));
        a.addShell(6, "60103", "Electricity and Circuits");
        a.frames(2);
        // The journal may already hold results of earlier rows, so its growth is measured from
        // here.
        const size_t before = a.journal().size();
        for (size_t i = 0; i < c.sockets.size(); ++i)
            if (!c.sockets[i].empty()) place(c.sockets[i], static_cast<int>(i) + 1);
        closeSwitch();
        EXPECT_TRUE(shown("SwitchOn"));
        EXPECT_EQ(shown("BulbLight"), c.lit);
        EXPECT_EQ(shown("EmptySlot"), c.empty);
        EXPECT_EQ(shown("InsertBatteryPanel"), c.battery);
        EXPECT_EQ(shown("RemoveInsulatorsPanel"), c.insulator);
        // Grade 6 posts at the check itself.
        ASSERT_EQ(a.journal().size(), before + 1);
        EXPECT_EQ(a.journal().back().won, c.lit);
        EXPECT_EQ(a.journal().back().grade, 6);
        // Past the 1 s that the problem panels stay, but short of the 1.5 s before the win panel;
        // the further 0.5 s below makes 1.6 s and crosses that too.
        a.seconds(1.1f);
        EXPECT_FALSE(shown("EmptySlot"));
        EXPECT_FALSE(shown("InsertBatteryPanel"));
        EXPECT_FALSE(shown("RemoveInsulatorsPanel"));
        if (c.lit) {
            EXPECT_FALSE(shown("WinPanel"));
            a.seconds(0.5f);
            EXPECT_TRUE(shown("WinPanel"));
            EXPECT_TRUE(shown("SwitchOn"));
        } else {
            EXPECT_TRUE(shown("SwitchOff")) << "the switch opens 1 s after a failed check";
            EXPECT_FALSE(shown("SwitchOn"));
        }
    }
}

TEST_F(Grade6Board, AFirstFailedCheckDecidesTheResult) {
    place("MetalStrip1", 1);
    place("Wood", 2);
    place("Battery", 3);
    closeSwitch();
    // The failed check opens the switch by itself after 1 s, and it has to be open again before it
    // can be closed for a second check.
    a.seconds(1.2f);
    // Swap the insulator for a strip: the board now works, the result stays lost.
    a.dragObjectTo("Wood", {0, 0.15f, -4.f});
    place("MetalStrip2", 2);
    closeSwitch();
    a.seconds(2.f);
    EXPECT_TRUE(shown("BulbLight"));
    EXPECT_TRUE(shown("WinPanel"));
    // Two entries, because each check is recorded whether or not it is posted.
    ASSERT_EQ(a.journal().size(), 2u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_TRUE(a.journal()[0].posted);
    EXPECT_FALSE(a.journal()[1].posted) << "only the first result of the scene goes out";
}

TEST_F(Grade6Board, ASwitchedBatteryIsRefusedUntilTurnedBack) {
    auto* tap = Class6::DoubleTap::Instance.get();
    ASSERT_NE(tap, nullptr);
    a.seconds(1.1f);  // the double tap's cooldown at start
    // Noted before any drag, as a refused battery must return to this very spot.
    const engine::Vector3 home = a.object("Battery")->transform().position();
    doubleTap("Battery");
    // Each accepted double tap flips terminal; while it is true, a socket refuses the battery.
    EXPECT_TRUE(tap->terminal);
    EXPECT_TRUE(log->contains("plo"));
    place("Battery", 2);
    EXPECT_TRUE(shown("SwitchTerminalPanel"));
    EXPECT_LT(engine::Vector3::distance(a.object("Battery")->transform().position(), home), 1e-4f);
    EXPECT_FALSE(a.object("Socket2")->getComponent<Class6::holder1>()->issnaped);
    // Outlasts both the 2 s that the panel stays and the double tap's cooldown, so the next double
    // tap is accepted.
    a.seconds(2.1f);
    EXPECT_FALSE(shown("SwitchTerminalPanel"));

    doubleTap("Battery");
    EXPECT_FALSE(tap->terminal);
    place("Battery", 2);
    EXPECT_TRUE(a.object("Socket2")->getComponent<Class6::holder1>()->issnaped);

    // Switched while in its socket: it stays and the circuit still works.
    a.seconds(1.1f);
    doubleTap("Battery");
    EXPECT_TRUE(tap->terminal);
    place("MetalStrip1", 1);
    place("MetalStrip2", 3);
    // The check passes with terminal still true: the flag is judged when the battery is dropped on
    // a socket, not when the switch closes.
    closeSwitch();
    EXPECT_TRUE(shown("BulbLight"));
}

TEST_F(Grade6Board, APieceTakenOutGoesHomeAndItsSocketCountsEmpty) {
    const engine::Vector3 home = a.object("MetalStrip1")->transform().position();
    place("MetalStrip1", 1);
    EXPECT_TRUE(a.object("Socket1")->getComponent<Class6::holder1>()->issnaped);
    // The drop point is clear of the sockets, so the strip snaps to nothing and returns to its
    // start.
    a.dragObjectTo("MetalStrip1", {0, 0.15f, -4.f});
    a.frames();
    EXPECT_LT(engine::Vector3::distance(a.object("MetalStrip1")->transform().position(), home), 1e-4f);
    // Sockets 2 and 3 are filled properly, so the empty panel can only come from the strip taken
    // out of socket 1.
    place("Battery", 2);
    place("MetalStrip2", 3);
    closeSwitch();
    EXPECT_TRUE(shown("EmptySlot"));
    EXPECT_FALSE(shown("BulbLight"));
    // A piece dropped on a taken socket goes home too.
    const engine::Vector3 woodHome = a.object("Wood")->transform().position();
    place("Wood", 2);
    EXPECT_LT(engine::Vector3::distance(a.object("Wood")->transform().position(), woodHome), 1e-4f);
}

TEST_F(Grade6Board, OpeningTheSwitchPutsTheBulbOutAndVoidsTheWinToCome) {
    place("MetalStrip1", 1);
    place("Battery", 2);
    place("MetalStrip2", 3);
    closeSwitch();
    EXPECT_TRUE(shown("BulbLight"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won) << "grade 6 posts at the check, with the switch closed";
    // Opened again before the win panel: no current, and no "Well done" over an open switch.
    a.seconds(0.5f);
    a.tapObject("SwitchOn");
    a.frames();
    EXPECT_TRUE(shown("SwitchOff"));
    EXPECT_FALSE(shown("BulbLight"));
    // 2.5 s after the check, well beyond the moment the win panel would have come.
    a.seconds(2.f);
    EXPECT_FALSE(shown("WinPanel"));
    // Closed again, the board still works and its panel comes 1.5 s later.
    closeSwitch();
    EXPECT_TRUE(shown("BulbLight"));
    a.seconds(1.6f);
    EXPECT_TRUE(shown("WinPanel"));
    EXPECT_TRUE(shown("SwitchOn"));
    // The dimmed panel takes a tap aimed at the switch behind it.
    a.tapObject("SwitchOn");
    a.frames();
    EXPECT_TRUE(shown("SwitchOn"));
    EXPECT_TRUE(shown("BulbLight"));
}

class Grade7Level : public CircuitFixture {
  protected:
    // No scene is opened here, as each test picks its own level through openLevel.
    void SetUp() override {
        CircuitFixture::SetUp();
        ASSERT_TRUE(a.addChapter("class7/electric_current_and_its_effects"));
        a.stubScenes({"PhysicsMainMenu"});
    }
    void openLevel(const std::string& scene) {
        // A failed ASSERT in a helper returns from the helper alone; the calling test goes on.
        ASSERT_TRUE(a.open(scene));
        a.addShell(7, "70102", "Electric Current and its Effects");
        a.frames(2);
    }
    // This order suits Level1_EC; the longer levels have their own rows in the test that plays
    // them all.
    void buildLevel1() {
        place("MetalStrip1", 1);
        place("Battery", 2);
        place("MetalStrip2", 3);
    }
    std::string clockText() { return a.object("ClockText")->getComponent<engine::TextMesh>()->text; }
};

TEST_F(Grade7Level, AWorkingCircuitWithTheClockRunningWinsAfterOneAndAHalfSeconds) {
    openLevel("Level1_EC");
    tapUi("StartButton");
    buildLevel1();
    closeSwitch();
    EXPECT_TRUE(shown("BulbLight"));
    // Progress is saved at the check, while the journal and the win panel wait for the verdict.
    EXPECT_EQ(engine::prefs().getInt("levels_EC1"), 1);
    a.seconds(1.4f);
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_TRUE(a.journal().empty());
    a.seconds(0.2f);
    EXPECT_TRUE(shown("WinPanel"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    // The clock stopped with the win.
    const std::string frozen = clockText();
    // The text shows whole seconds, so 3 s is long enough for a running clock to change it.
    a.seconds(3.f);
    EXPECT_EQ(clockText(), frozen);
}

TEST_F(Grade7Level, BeforeStartTheCircuitUnlocksButShowsNoWin) {
    openLevel("Level1_EC");
    buildLevel1();
    closeSwitch();
    // Twice the verdict delay, so a missing win is truly absent and not merely late. The start
    // button was not tapped, yet the level still counts as solved in the preferences.
    a.seconds(3.f);
    EXPECT_TRUE(shown("BulbLight"));
    EXPECT_EQ(engine::prefs().getInt("levels_EC1"), 1);
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_TRUE(a.journal().empty());
}

TEST_F(Grade7Level, LeavingEarlyPostsLostEvenRightAfterAWorkingCircuit) {
    openLevel("Level1_EC");
    tapUi("StartButton");
    buildLevel1();
    closeSwitch();
    // A third of the way to the verdict: the circuit works but nothing is recorded yet, so leaving
    // now records a loss in place of the win.
    a.seconds(0.5f);
    tapUi("MenuButton");
    a.frames(3);
    ASSERT_FALSE(a.journal().empty());
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_EQ(a.activeScene(), "Menu_EC_7");
}

TEST_F(Grade7Level, TheClockCountsOnlyWhileTrackedAndTimesOutLost) {
    openLevel("Level2_EC_AR");
    auto* clock = Class7::clock::_clock.get();
    ASSERT_NE(clock, nullptr);
    // Shortened so that the timeout can be reached within a few seconds.
    clock->timeleft = 3.f;
    tapUi("StartButton");
    a.seconds(2.f);
    EXPECT_FLOAT_EQ(clock->timeleft, 3.f) << "no tracking, no countdown";
    a.findTarget("circuit");
    // 3 - 1.5 leaves 1.5 s, shown as 1 because the fraction is dropped. The next 2 s would take it
    // below zero, but the text stops at 0.
    a.seconds(1.5f);
    EXPECT_EQ(clockText(), "Time Left:1");
    a.seconds(2.f);
    EXPECT_EQ(clockText(), "Time Left:0");
    EXPECT_TRUE(shown("LostPanel"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    EXPECT_TRUE(clock->haveGameCmplt);
}

TEST_F(Grade7Level, EveryLevelIsPlayableAndCarriesItsNumber) {
    // Row k - 1 serves level k in its plain and AR form alike, listed in socket order. The length
    // of a row is also the number of sockets the level must report, for example 5 for level 4.
    const std::vector<std::vector<std::string>> boards = {
        {"MetalStrip1", "Battery", "MetalStrip2"},
        {"MetalStrip1", "MetalStrip2", "Battery", "MetalStrip3"},
        {"MetalStrip1", "Battery", "MetalStrip2", "MetalStrip3"},
        {"MetalStrip1", "MetalStrip2", "Battery", "MetalStrip3", "MetalStrip4"},
    };
    for (int k = 1; k <= 4; ++k) {
        for (bool ar : {false, true}) {
            // For k = 2 this gives Level2_EC, or Level2_EC_AR when ar is set.
            const std::string scene = "Level" + std::to_string(k) + "_EC" + (ar ? "_AR" : "");
            SCOPED_TRACE(scene);
            openLevel(scene);
            // An AR level counts time only while its target is tracked, so the target is found
            // before the start.
            if (ar) a.findTarget("circuit");
            auto* check = Class7::Type::Instance.get();
            ASSERT_NE(check, nullptr);
            EXPECT_EQ(check->levelnum, k);
            EXPECT_EQ(check->Sockets, static_cast<int>(boards[static_cast<size_t>(k - 1)].size()));
            EXPECT_GT(Class7::selectbox_ES::Instance->pointcontain1.size(), 0u);
            tapUi("StartButton");
            for (size_t i = 0; i < boards[static_cast<size_t>(k - 1)].size(); ++i)
                place(boards[static_cast<size_t>(k - 1)][i], static_cast<int>(i) + 1);
            closeSwitch();
            a.seconds(1.6f);
            EXPECT_TRUE(shown("WinPanel"));
            EXPECT_EQ(engine::prefs().getInt("levels_EC" + std::to_string(k)), 1);
            EXPECT_EQ(a.world().find("NextButton") != nullptr, k < 4);
        }
    }
}

TEST_F(Grade7Level, TheWinNeedsTheSwitchClosedAtTheVerdict) {
    openLevel("Level1_EC");
    auto* check = Class7::Type::Instance.get();
    ASSERT_NE(check, nullptr);
    tapUi("StartButton");
    buildLevel1();
    closeSwitch();
    EXPECT_TRUE(shown("BulbLight"));
    EXPECT_TRUE(check->win);
    // Short of the verdict at 1.5 s, so the win is still pending and can be withdrawn by opening
    // the switch.
    a.seconds(1.f);
    a.tapObject("SwitchOn");
    a.frames();
    EXPECT_FALSE(shown("BulbLight")) << "an open switch lets no current through";
    EXPECT_FALSE(check->win);
    a.seconds(2.f);
    EXPECT_FALSE(shown("WinPanel"));
    EXPECT_TRUE(a.journal().empty());
    // With the level not won, the clock runs on.
    const std::string before = clockText();
    a.seconds(2.f);
    EXPECT_NE(clockText(), before);

    // Closing runs the check anew, and the 1.6 s that follow cover a whole verdict delay.
    closeSwitch();
    a.seconds(1.6f);
    EXPECT_TRUE(shown("WinPanel"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    // A tap on the dimmed panel over the switch does not open it.
    a.tapObject("SwitchOn");
    a.frames();
    EXPECT_TRUE(shown("SwitchOn"));
    EXPECT_TRUE(shown("BulbLight"));
    EXPECT_TRUE(check->win);
}

TEST_F(Grade7Level, TryAgainAfterTheTimeOutStartsTheLevelAfresh) {
    for (int k = 1; k <= 4; ++k) {
        for (bool ar : {false, true}) {
            const std::string scene = "Level" + std::to_string(k) + "_EC" + (ar ? "_AR" : "");
            SCOPED_TRACE(scene);
            openLevel(scene);
            if (ar) a.findTarget("circuit");
            // One second on the clock lets the 1.5 s wait below run it out.
            Class7::clock::_clock->timeleft = 1.f;
            tapUi("StartButton");
            // Left in its socket on purpose, so the retry can be seen to clear it.
            place("MetalStrip1", 1);
            a.seconds(1.5f);
            ASSERT_TRUE(shown("LostPanel"));
            const size_t posted = a.journal().size();
            ASSERT_GE(posted, 1u);
            // The last entry is read, not the first, since results of earlier rounds may still be
            // in the journal.
            EXPECT_FALSE(a.journal().back().won);

            tapUi("LostRetry");
            a.frames(3);
            ASSERT_EQ(a.activeScene(), scene);
            EXPECT_FALSE(log->contains("has no LoaderScript"));
            EXPECT_FALSE(shown("LostPanel"));
            EXPECT_TRUE(shown("StartButton"));
            EXPECT_EQ(clockText(), "Time Left:90");
            // Fetched again after the reload, because the clock used before belonged to the scene
            // that was replaced.
            auto* clock = Class7::clock::_clock.get();
            ASSERT_NE(clock, nullptr);
            EXPECT_FALSE(clock->startclock);
            EXPECT_FLOAT_EQ(clock->timeleft, 90.f);
            EXPECT_FALSE(a.object("Socket1")->getComponent<Class7::holder_ES>()->issnaped);
            // The fresh level counts down again once started.
            if (ar) a.findTarget("circuit");
            tapUi("StartButton");
            a.seconds(2.f);
            // About 88 s should be left after 2 s; the bounds leave room for the frames around the
            // tap.
            EXPECT_GT(clock->timeleft, 86.f);
            EXPECT_LT(clock->timeleft, 89.f);
        }
    }
}

}  // namespace
