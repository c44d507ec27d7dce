/*
 * Tests the frame around a minigame: start, pause, message and game-over panels, score and health
 * counters, and retry. The fixture loads one JSON scene, and several tests edit its text first to
 * swap the manager class, remove the listener or add objects. Managers are reached through a
 * static Instance and notify a small Game behaviour, which records its callbacks in a shared list.
 * Timed behaviour is checked by advancing game time to just before and just after a deadline.
 */
#include "kit/minigame/ui_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"
#include "engine/testing/harness.h"
#include "engine/ui/register_ui.h"
#include "kit/minigame/register_minigame.h"

namespace {

using Frame = Class9::Parallel::UIManager;
using Triangle = Class9::triangle::UIManager;

// A function-local static shared by the Game objects and the tests. It outlives each test, so
// SetUp empties it.
std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
}

// A game that, like the probability and food games, starts play from its start hook.
struct Game : engine::Behaviour {
    // The check matters for scenes whose frame was swapped for another UIManager class: they have
    // no Frame to subscribe to. The subscription order here is the call order the Continue test
    // expects.
    void start() override {
        if (Frame::Instance) {
            Frame::Instance->DoAtContinue.subscribe(this, &Game::first);
            Frame::Instance->DoAtContinue.subscribe(this, &Game::second);
            Frame::Instance->DoOnGameOver.subscribe(this, &Game::over);
        }
    }
    void first() { calls().push_back("first"); }
    void second() { calls().push_back("second"); }
    void over() { calls().push_back("over"); }
    static void declare(engine::TypeBuilder<Game>&) {}
};

// Yields an empty string when the file cannot be read, which load() turns into a failed assertion.
std::string fixture() {
    auto text = engine::readTextFile(engine::testing::sourceDir() + "/tests/kit/minigame/frame.json");
    return text ? *text : std::string();
}

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop: "a" to "aa" turns "aba" into "aabaa". The searched text must not be empty, as that
// matches at every position.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        calls().clear();
        engine::registerUiComponents(engine::registry());
        registerMinigameComponents(engine::registry());
        engine::registry().add<Game>("Test.Game");
    }
    void load(const std::string& json, const std::string& name = "Frame") {
        ASSERT_FALSE(json.empty());
        h.addScene(name, json);
        // Retry needs the scene to have a build index. Here the loaded scene gets index 1, after a
        // name for which no scene is added.
        h.world().scenes().setBuildList({"Other", name});
        ASSERT_TRUE(h.loadScene(name));
        h.step();
        // find() returns active objects, so this also checks that the start panel is showing after
        // the first step.
        ASSERT_NE(h.find("StartPanel"), nullptr);
        for (const auto& line : h.log().lines()) ASSERT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    // find() skips inactive objects; panels are looked up among the roots.
    bool visible(const std::string& name) {
        for (engine::GameObject* r : h.world().roots())
            if (r->name == name) return r->activeSelf();
        ADD_FAILURE() << "no object " << name;
        return false;
    }
    std::string text(const char* name) { return h.find(name)->getComponent<engine::Text>()->text; }
    engine::Button& button(const char* name) { return *h.find(name)->getComponent<engine::Button>(); }
    engine::testing::Harness h;
};

TEST_F(FrameTest, ContinueHidesTheStartPanelAndCallsListenersInOrder) {
    ASSERT_NO_FATAL_FAILURE(load(fixture()));
    ASSERT_TRUE(visible("StartPanel"));
    button("Continue").press();
    EXPECT_FALSE(visible("StartPanel"));
    EXPECT_EQ(calls(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(FrameTest, ContinueWithoutListenersOnlyHidesTheStartPanel) {
    // Replacing the listener's component type leaves a scene in which nothing subscribes, so
    // Continue has to cope with empty events.
    ASSERT_NO_FATAL_FAILURE(load(replaced(fixture(), "\"Test.Game\"", "\"Image\"")));
    Frame::Instance->Continue();
    EXPECT_FALSE(visible("StartPanel"));
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(h.log().contains(engine::LogLevel::Error, "Frame"));
}

// The prompt lasts 1 s of game time. It has run 0.5 s when the pause begins, the 3 s spent paused
// do not count, 0.4 s more makes 0.9 and it is still up, and another 0.2 s passes the end.
TEST_F(FrameTest, PauseFreezesARunningPrompt) {
    ASSERT_NO_FATAL_FAILURE(load(fixture()));
    Frame::Instance->PromtMessage("Right answer", 1.f);
    EXPECT_TRUE(visible("MessagePanel"));
    EXPECT_EQ(text("Message"), "Right answer");
    h.advance(0.5f);
    button("Pause").press();
    EXPECT_TRUE(visible("PausePanel"));
    EXPECT_EQ(h.world().time().timeScale, 0.f);
    h.advance(3.f);
    EXPECT_TRUE(visible("MessagePanel"));
    button("Resume").press();
    EXPECT_FALSE(visible("PausePanel"));
    EXPECT_EQ(h.world().time().timeScale, 1.f);
    h.advance(0.4f);
    EXPECT_TRUE(visible("MessagePanel"));
    h.advance(0.2f);
    EXPECT_FALSE(visible("MessagePanel"));
}

// Prompts do not cancel each other's timers. The first starts at 0 and ends at 1.0; the second
// starts at 0.5 and would last until 1.5. At 0.95 the panel is up, at 1.05 the first timer has
// hidden it, and the text is still the second's.
TEST_F(FrameTest, AnOlderPromptHidesThePanelDuringANewerOne) {
    ASSERT_NO_FATAL_FAILURE(load(fixture()));
    Frame::Instance->PromtMessage("one", 1.f);
    h.advance(0.5f);
    Frame::Instance->PromtMessage("two", 1.f);
    EXPECT_EQ(text("Message"), "two");
    h.advance(0.45f);
    EXPECT_TRUE(visible("MessagePanel"));
    h.advance(0.1f);
    EXPECT_FALSE(visible("MessagePanel"));
    EXPECT_EQ(text("Message"), "two");
}

// A second call is not ignored and does not take back the first one's panel, so callers that want
// a single result must call it once.
TEST_F(FrameTest, GameOverTwiceShowsBothPanelsAndRaisesTwice) {
    ASSERT_NO_FATAL_FAILURE(load(fixture()));
    Frame::Instance->GameOverUI(true);
    Frame::Instance->GameOverUI(false);
    EXPECT_TRUE(visible("WinPanel"));
    EXPECT_TRUE(visible("LosePanel"));
    EXPECT_EQ(calls(), (std::vector<std::string>{"over", "over"}));
}

// SetHealth subtracts its argument: from 5, a change of -2 gives 7 and six changes of 1 give -1,
// with no stop at zero. SetScore adds, so 3 and then -5 leave -2.
TEST_F(FrameTest, CountersUpdateBeforeTheCallReturns) {
    struct Case {
        std::vector<int> changes;
        int health;
        std::string label;
    };
    const Case cases[] = {
        {{0}, 5, "5"},
        {{-2}, 7, "7"},
        {{1, 1, 1, 1, 1}, 0, "0"},
        {{1, 1, 1, 1, 1, 1}, -1, "-1"},
    };
    ASSERT_NO_FATAL_FAILURE(load(fixture()));
    for (const Case& c : cases) {
        // A fresh manager puts health back to 5 without going through the frame, so the label is
        // compared only after SetHealth has run. That is why the first case passes a change of 0.
        Frame::Instance->_scoreandhealthmanager = Class9::Parallel::ScoreAndHealthManager();
        for (int change : c.changes) Frame::Instance->SetHealth(change);
        EXPECT_EQ(Frame::Instance->_scoreandhealthmanager.getHealth(), c.health) << c.label;
        EXPECT_EQ(text("Health"), c.label);
    }
    Frame::Instance->SetScore(3);
    Frame::Instance->SetScore(-5);
    EXPECT_EQ(Frame::Instance->_scoreandhealthmanager.GameCurrentScore, -2);
    EXPECT_EQ(text("Score"), "-2");
}

// The 1 s delay runs on game time: 0.5 s, then 2 s stopped that do not count, then 0.45 s make
// 0.95 and nothing shows. The last 0.1 s reaches 1.05 and the panel opens.
TEST_F(FrameTest, TheTriangleGameOverWaitsItsGameTime) {
    ASSERT_NO_FATAL_FAILURE(
        load(replaced(fixture(), "Class9.Parallel.UIManager", "Class9.triangle.UIManager")));
    ASSERT_TRUE(Triangle::Instance);
    Triangle::Instance->GameOverUI(true, 1.f);
    h.advance(0.5f);
    h.world().time().timeScale = 0.f;
    h.advance(2.f);
    EXPECT_FALSE(visible("WinPanel"));
    h.world().time().timeScale = 1.f;
    h.advance(0.45f);
    EXPECT_FALSE(visible("WinPanel"));
    h.advance(0.1f);
    EXPECT_TRUE(visible("WinPanel"));
    EXPECT_FALSE(visible("LosePanel"));
}

// Scene buttons pass one value; the two-value operations fill in the games' 1 second.
TEST_F(FrameTest, SceneButtonsReachTheTwoValueOperations) {
    struct Case {
        const char* frame;
        const char* op;
        const char* arg;
        const char* shows;
        float after;  // seconds until it shows
    };
    const std::vector<Case> cases = {
        {"Class9.Parallel.UIManager", "PromtMessage", R"("Well done!")", "MessagePanel", 0.f},
        {"Class9.triangle.UIManager", "PromtMessage", R"("Try again")", "MessagePanel", 0.f},
        {"Class9.triangle.UIManager", "GameOverUI", "true", "WinPanel", 1.f},
        {"Class9.triangle.UIManager", "GameOverUI", "false", "LosePanel", 1.f},
        {"Class9.Food.UIManager", "GameOverUI", "true", "WinPanel", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.frame) + " " + c.op + " " + c.arg);
        calls().clear();
        // Each case gets its own world, so panels, timers and log lines from one cannot affect the
        // next.
        engine::testing::Harness local;
        std::string json = replaced(fixture(), "Class9.Parallel.UIManager", c.frame);
        // Builds a button whose onClick names an operation on the frame component of object 1,
        // with the argument already written as JSON: quoted for text, bare for true or false.
        const std::string bound =
            std::string(R"({"type": "Button", "fields": {"onClick": [{"target": {"ref": 1, "component": ")") +
            c.frame + R"("}, "op": ")" + c.op + R"(", "arg": )" + c.arg + "}]}}";
        // Appends the button as the last object. This relies on the final "]}" in the fixture
        // being the one that closes the object list.
        json.insert(json.rfind("]}"),
                    R"(, {"id": 40, "name": "Bound", "rect": {}, "components": [{"type": "Image"}, )" +
                        bound + "]}\n");
        local.addScene("Frame", json);
        ASSERT_TRUE(local.loadScene("Frame"));
        local.step();
        local.find("Bound")->getComponent<engine::Button>()->onClick.invoke(*local.find("Bound"));
        auto visibleIn = [&local](const char* name) {
            for (engine::GameObject* r : local.world().roots())
                if (r->name == name) return r->activeSelf();
            return false;
        };
        if (c.after > 0.f) {
            // For a delay of 1 s this checks at 0.9 s that nothing shows; the 0.15 s added below
            // takes it to 1.05 s.
            local.advance(c.after - 0.1f);
            EXPECT_FALSE(visibleIn(c.shows));
        }
        local.advance(0.15f);
        EXPECT_TRUE(visibleIn(c.shows));
        if (std::string(c.op) == "PromtMessage") {
            // Strips the JSON quotes from the argument: "Try again" with its quotes has 11
            // characters, so 9 are taken from index 1.
            EXPECT_EQ(local.find("Message")->getComponent<engine::Text>()->text,
                      std::string(c.arg).substr(1, std::strlen(c.arg) - 2));
            // Together with the 0.15 s above this makes 1.05 s, just past the end of the prompt.
            local.advance(0.9f);
            EXPECT_FALSE(visibleIn(c.shows)) << "the prompt lasts 1 second";
        }
        for (const auto& line : local.log().lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

TEST_F(FrameTest, ASecondFrameRemovesOnlyItsComponent) {
    std::string json = fixture();
    const std::string second =
        R"({"id": 3, "name": "Frame2", "components": [{"type": "Class9.Parallel.UIManager"}]},)";
    // Placed before the object with id 2, so it follows the first frame in the list. The inserted
    // text brings its own trailing comma, which keeps the JSON valid.
    json.insert(json.find("{\"id\": 2,"), second + "\n  ");
    ASSERT_NO_FATAL_FAILURE(load(json));
    ASSERT_NE(h.find("Frame2"), nullptr);
    // The duplicate loses its component but its object survives, and Instance still points at the
    // first frame.
    EXPECT_EQ(h.find("Frame2")->getComponent<Frame>(), nullptr);
    EXPECT_EQ(Frame::Instance.get(), h.find("Frame")->getComponent<Frame>());
}

TEST_F(FrameTest, RetryFromThePauseRegistersAFreshRunningFrame) {
    ASSERT_NO_FATAL_FAILURE(load(fixture()));
    // A copy is needed because Instance is replaced by the reload. The copy turns false once the
    // component it refers to is destroyed, which tells a new frame from a reused one.
    const engine::Ref<Frame> old = Frame::Instance;
    button("Continue").press();
    Frame::Instance->SetScore(4);
    button("Pause").press();
    button("Retry").press();
    // Gives the reload time to finish; the old scene's objects must not be used past this point.
    h.step(2);
    ASSERT_TRUE(Frame::Instance);
    EXPECT_FALSE(old);
    // Retry was pressed while paused, so a time scale left at 0 would start the new scene frozen.
    EXPECT_EQ(h.world().time().timeScale, 1.f);
    EXPECT_EQ(Frame::Instance->_scoreandhealthmanager.GameCurrentScore, 0);
    EXPECT_EQ(Frame::Instance->_scoreandhealthmanager.Health, 5);
    EXPECT_TRUE(visible("StartPanel"));
    EXPECT_FALSE(visible("PausePanel"));
    // The new scene's buttons are attached to the new frame.
    button("Continue").press();
    EXPECT_FALSE(visible("StartPanel"));
}

// Loads by hand, because load() would put the scene on the build list and give it the index this
// test needs it to lack.
TEST_F(FrameTest, RetryOutsideTheBuildListSaysSo) {
    ASSERT_FALSE(fixture().empty());
    h.addScene("Loose", fixture());
    ASSERT_TRUE(h.loadScene("Loose"));
    h.step();
    Frame::Instance->Retry();
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, "has no build index"));
}

}  // namespace
