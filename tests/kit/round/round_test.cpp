/*
 * Exercises the life cycle of a round: taking answers, locking for feedback, reaching a verdict,
 * and restarting. A small game turns answers into lost lives, and the counter's threshold at zero
 * calls back into the round to lose it. The game's update ticks the round, so the tests move time
 * through the harness and then look at the phase, the lives text, the flash panel and the result
 * journal. The last two tests use a round and counters directly, without a loaded scene.
 */
#include "kit/round/game_round.h"
#include "kit/round/verdict_rounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/graphic.h"
#include "engine/ui/register_ui.h"
#include "play/results/analytics.h"
#include "play/results/register_results.h"
#include "play/results/result_journal.h"

using engine::LogLevel;
using kit::RoundPhase;

namespace {

// A grade 9 game: taps are answers, counted only while the round accepts them.
struct RoundGame : engine::Behaviour {
    kit::GameRound<Class9::Analytics> round;
    int answers = 0;
    void awake() override {
        // The limits and the label are in place before the first set, so the starting three is
        // clamped and drawn under the final settings.
        round.lives.floor = 0;
        round.lives.ceiling = 3;
        round.lives.glyph = "\xE2\x96\x90";  // ▐
        round.lives.label = world().find("Lives");
        round.lives.set(3);
        // Here false asks for a threshold met while counting down; the counter test passes true
        // for ones met while counting up.
        round.lives.onReach(0, false, [this] { round.lose(); });
        // Searched among the root objects, so the panel has to stand at the top level of the
        // scene.
        for (engine::GameObject* r : world().roots())
            if (r->name == "Flash") round.flash.panel = r;
    }
    // Counts an answer only if the round accepts it. A wrong one takes a life, and taking the last
    // one runs the lose callback inside add(), so ended() must be asked afterwards: feedback
    // belongs only to a round that is still open.
    void answer(bool right) {
        if (!round.accepting()) return;
        ++answers;
        if (!right) {
            round.lives.add(-1);
            if (!round.ended()) round.feedback(1.f);
        }
    }
    // Feedback, flash and restart delays advance through this tick.
    void update() override { round.tick(); }
    static void declare(engine::TypeBuilder<RoundGame>&) {}
};

class GameRoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerUiComponents(engine::registry());
        registerResultsComponents(engine::registry());
        engine::registry().add<RoundGame>("Test.RoundGame");
        auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/round/round_game.json");
        ASSERT_TRUE(text);
        h.addScene("RoundGame", *text);
        ASSERT_TRUE(h.loadScene("RoundGame"));
        h.step();
    }
    // Looks the game up afresh on each call, so after a restart it returns the new scene's
    // component.
    RoundGame& game() { return *h.find("Game")->getComponent<RoundGame>(); }
    std::string lives() { return h.find("Lives")->getComponent<engine::Text>()->text; }
    engine::testing::Harness h;
};

TEST_F(GameRoundTest, FeedbackLocksInputForItsGameTime) {
    RoundGame& g = game();
    g.answer(false);
    EXPECT_EQ(g.round.phase(), RoundPhase::Feedback);
    g.answer(false);  // ignored: input is locked
    EXPECT_EQ(g.answers, 1);
    EXPECT_EQ(lives(), "\xE2\x96\x90\xE2\x96\x90");
    h.world().time().timeScale = 0.f;
    // Two seconds would outlast the one-second lock, but at time scale zero none of it counts as
    // game time.
    h.advance(2.f);
    EXPECT_FALSE(g.round.accepting());  // game time stands still
    h.world().time().timeScale = 1.f;
    h.advance(1.1f);
    EXPECT_TRUE(g.round.accepting());
}

TEST_F(GameRoundTest, TheFirstVerdictReportsOnceAndLocksInput) {
    RoundGame& g = game();
    EXPECT_TRUE(g.round.win());
    EXPECT_FALSE(g.round.lose());
    EXPECT_FALSE(g.round.win());
    // Feedback after a verdict must not replace the Won phase, or input would open again when it
    // ran out.
    g.round.feedback(1.f);
    EXPECT_EQ(g.round.phase(), RoundPhase::Won);
    g.answer(true);
    EXPECT_EQ(g.answers, 0);
    const auto& journal = shell::sentDataJournal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].grade, 9);
    EXPECT_EQ(journal[0].gameId, "g-round");
    EXPECT_TRUE(journal[0].won);
    EXPECT_TRUE(journal[0].posted);
}

TEST_F(GameRoundTest, VerdictRoundsReportEveryVerdictAndThePosterSendsTheFirst) {
    // Stands apart from the scene's own game but reports to the poster of the loaded scene.
    kit::VerdictRounds<Class9::Analytics> rounds;
    EXPECT_FALSE(rounds.reported());
    // After a verdict the next one counts for a fresh round, so three verdicts make three reports
    // where a single round would make one.
    for (bool won : {false, true, true}) rounds.verdict(won);
    EXPECT_TRUE(rounds.reported());
    EXPECT_EQ(rounds.round().phase(), RoundPhase::Won) << "the round in play is the last verdict's";
    const auto& journal = shell::sentDataJournal();
    ASSERT_EQ(journal.size(), 3u) << "each verdict reaches the poster";
    EXPECT_FALSE(journal[0].won);
    EXPECT_TRUE(journal[0].posted);
    EXPECT_TRUE(journal[1].won);
    EXPECT_FALSE(journal[1].posted) << "the poster sends only the first result of a scene";
    EXPECT_FALSE(journal[2].posted);
}

TEST_F(GameRoundTest, LosingTheLastLifeLosesTheRoundOnce) {
    RoundGame& g = game();
    for (int i = 0; i < 5; ++i) {
        g.answer(false);
        // Longer than the one-second feedback, so the next answer is refused only if the round is
        // over. Lives go 3, 2, 1, 0 and the last two answers are not counted.
        h.advance(1.1f);
    }
    EXPECT_EQ(g.round.phase(), RoundPhase::Lost);
    EXPECT_EQ(g.answers, 3);
    EXPECT_EQ(g.round.lives.value(), 0);
    EXPECT_EQ(lives(), "");
    ASSERT_EQ(shell::sentDataJournal().size(), 1u);
    EXPECT_FALSE(shell::sentDataJournal()[0].won);
}

TEST_F(GameRoundTest, WithoutAPosterTheRoundStillEnds) {
    h.world().destroyImmediate(*h.find("Analytics"));
    RoundGame& g = game();
    EXPECT_TRUE(g.round.lose());
    EXPECT_TRUE(g.round.ended());
    EXPECT_TRUE(shell::sentDataJournal().empty());
}

TEST_F(GameRoundTest, OneRestartReloadsTheActiveSceneAtTimeScaleOne) {
    RoundGame& g = game();
    g.round.win();
    h.world().time().timeScale = 0.f;  // a game that freezes on its verdict
    // The delay has to run on unscaled time, since the game clock stands still here.
    g.round.restartAfter(1.f);
    g.round.restartAfter(0.f);  // one pending at most
    EXPECT_TRUE(g.round.restartPending());
    h.advance(0.5f);
    // Had the second call replaced the first, its zero delay would have reloaded the scene by now.
    EXPECT_EQ(h.find("Game")->getComponent<RoundGame>(), &g);
    // Brings the wait to 1.1 seconds, past the one asked for; the step after it lets the load
    // happen.
    h.advance(0.6f);
    h.step();
    RoundGame& again = game();
    EXPECT_NE(&again, &g);
    EXPECT_EQ(h.world().scenes().activeSceneName(), "RoundGame");
    EXPECT_EQ(h.world().time().timeScale, 1.f);
    EXPECT_EQ(again.round.phase(), RoundPhase::Playing);
    EXPECT_FALSE(again.round.restartPending());
}

// A verdict panel whose end the game decides: nothing counts from hold() to release(), and a
// hold outlasts no verdict of the round's own.
TEST_F(GameRoundTest, AHeldRoundTakesNoInputUntilReleased) {
    RoundGame& g = game();
    g.round.hold();
    EXPECT_TRUE(g.round.held());
    g.answer(true);
    // A hold has no time limit, unlike feedback: five seconds later answers are still refused
    // while the phase stays Playing.
    h.advance(5.f);
    g.answer(false);
    EXPECT_EQ(g.answers, 0);
    EXPECT_EQ(g.round.phase(), RoundPhase::Playing);
    g.round.release();
    g.answer(true);
    EXPECT_EQ(g.answers, 1);
    g.round.hold();
    // A verdict can be given during a hold, and the release that follows must not reopen the
    // round.
    EXPECT_TRUE(g.round.lose());
    g.round.release();
    EXPECT_FALSE(g.round.accepting());
    ASSERT_EQ(shell::sentDataJournal().size(), 1u);
}

TEST_F(GameRoundTest, AReloadLoadsTheActiveSceneAgainAtTimeScaleOne) {
    RoundGame& g = game();
    // A marker value that only a newly created game would have lost.
    g.answers = 42;
    h.world().time().timeScale = 0.f;
    EXPECT_TRUE(g.round.reload());
    h.step();
    EXPECT_EQ(game().answers, 0) << "a new scene";
    EXPECT_EQ(h.world().scenes().activeSceneName(), "RoundGame");
    EXPECT_EQ(h.world().time().timeScale, 1.f);
}

TEST_F(GameRoundTest, NegativeTimesCountAsZeroWithAWarning) {
    RoundGame& g = game();
    h.log().clear();
    g.round.feedback(-2.f);
    EXPECT_TRUE(g.round.accepting());
    g.round.flash.show(-1.f);
    EXPECT_FALSE(g.round.flash.showing());
    // One warning from the feedback and one from the flash.
    EXPECT_EQ(h.log().count(LogLevel::Warning), 2u);
}

TEST_F(GameRoundTest, ANewerFlashRestartsItsTime) {
    RoundGame& g = game();
    engine::GameObject* flash = nullptr;
    for (auto* r : h.world().roots())
        if (r->name == "Flash") flash = r;
    ASSERT_NE(flash, nullptr);
    g.round.flash.show(1.f);
    EXPECT_TRUE(flash->activeSelf());
    h.advance(0.8f);
    // Restarts the full second at 0.8, so the panel is due to hide at 1.8: still shown at 1.6,
    // hidden at 1.9.
    g.round.flash.show(1.f);
    h.advance(0.8f);
    EXPECT_TRUE(flash->activeSelf());
    h.advance(0.3f);
    EXPECT_FALSE(flash->activeSelf());
}

TEST(GameRoundWithoutScene, ARestartWithNoActiveSceneIsOneErrorLine) {
    engine::testing::Harness h;
    kit::GameRound<Class9::Analytics> round;
    round.restartAfter(0.f);
    // Ticked by hand because no game drives this round. The zero delay is due at once, and the
    // failed restart is dropped instead of being tried again on later ticks.
    round.tick(0.f, 0.f);
    EXPECT_EQ(h.log().count(LogLevel::Error), 1u);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "no active scene name"));
    EXPECT_FALSE(round.restartPending());
}

TEST(RoundCounter, ClampsAndFiresEachThresholdOnce) {
    kit::RoundCounter score;
    score.floor = 0;
    score.ceiling = 10;
    score.prefix = "Score: ";
    std::vector<std::string> fired;
    score.onReach(5, true, [&] { fired.push_back("five"); });
    score.onReach(10, true, [&] { fired.push_back("ten"); });
    // The value runs 4, 7, 4, 7, then 57 clamped to 10, then -40 clamped to 0. Five fires on the
    // first 7 and ten on the clamped 10, though the counter never lands on 5 exactly.
    score.add(4);
    EXPECT_TRUE(fired.empty());
    score.add(3);
    score.add(-3);
    score.add(3);  // back past 5: not again
    EXPECT_EQ(fired, std::vector<std::string>{"five"});
    score.add(50);
    EXPECT_EQ(score.value(), 10);
    score.add(-50);
    EXPECT_EQ(score.value(), 0);
    EXPECT_EQ(fired, (std::vector<std::string>{"five", "ten"}));
    EXPECT_EQ(score.text(), "Score: 0");

    // With a glyph set, the text repeats it once for each unit of the value instead of printing a
    // number.
    kit::RoundCounter lives;
    lives.glyph = "\xE2\x96\x88 ";  // "█ "
    lives.set(2);
    EXPECT_EQ(lives.text(), "\xE2\x96\x88 \xE2\x96\x88 ");
}

}  // namespace
