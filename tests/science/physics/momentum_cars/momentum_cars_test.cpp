// The grade 9 momentum cars, played from the chapter's scene files.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "kit/typewriter/typewriter.h"
#include "science/physics/momentum_cars/momentum_cars.h"
#include "science/physics/register_physics.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class9::c_99_manager2;
using Class9::c_99_UI;
using Class9::ModelofAtom::c_textanim;

// Keeps the manager and slider of the scene opened last. Neither is owned, and opening another
// scene makes open look them up again.
class MomentumCars : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class9/force_and_laws_of_motion"));
        a.stubScenes({"MainHomeMenu"});
        log = std::make_shared<engine::CaptureSink>();
        engine::log::addSink(log);
        // These two flags are static and would carry over from an earlier test, so both are put
        // back before a scene is opened.
        c_textanim::isNormal = false;
        c_textanim::tracking = false;
    }
    void TearDown() override { engine::log::removeSink(log); }

    void open(const std::string& scene) {
        const bool opened = a.open(scene);
        // Writes out the captured log before the assertion ends the helper, so a failed opening
        // shows its reasons.
        if (!opened)
            for (const auto& l : log->lines()) std::cerr << l.text << "\n";
        ASSERT_TRUE(opened);
        // The component can be fetched although its object stays inactive until the story is over.
        manager = a.object("gameManager")->getComponent<c_99_manager2>();
        ASSERT_NE(manager, nullptr);
        slider = manager->SpeedSlider.get();
        ASSERT_NE(slider, nullptr);
    }
    void openPlainAndSkip() {
        // An ASSERT inside a helper leaves just that helper. This wrapper notices the failure and
        // makes the caller return too.
        ASSERT_NO_FATAL_FAILURE(open("ForceAndLawsOfMotionGame"));
        a.frames(3);
        tapUi("SkipButton");
        ASSERT_TRUE(a.object("gameManager")->activeSelf());
    }
    void tapUi(const std::string& name) {
        // Taps the middle of the element's place on the screen, so the press takes the same way as
        // a player's touch.
        a.harness().tap(engine::screenRect(*a.object(name)).center());
        a.frames(2);
    }
    std::string text(const char* name) { return a.object(name)->getComponent<engine::Text>()->text; }
    float z(const char* name) { return a.object(name)->transform().position().z; }
    // Looks at the condition every 0.05 s of game time until the limit. The last look after the
    // loop catches a condition that came true during the final step.
    bool waitFor(const std::function<bool()>& done, float limit = 30.f) {
        for (float t = 0.f; t < limit; t += 0.05f) {
            if (done()) return true;
            a.seconds(0.05f);
        }
        return done();
    }
    // The 4 kg car at 6 m/s against an 8 kg car 1: 3 m/s balances.
    void setStage(float velocity) {
        // Replaces the stage that was drawn. Car 2 carries 4 x 6 = 24, so car 1 with its 8 kg
        // needs 24 / 8 = 3 m/s.
        manager->mass2 = 4.f;
        manager->speed2 = 6.f;
        manager->MassSliderChange(8.f);
        slider->setValue(velocity);
    }
    // Plays one stage to its hand-over's end; returns whether it was won.
    bool playStage(float velocity) {
        // The counts are taken before the drive. A stage is over when their sum has grown, and
        // which of the two grew tells how it ended.
        const int right = manager->rightans, wrong = manager->wrongans;
        setStage(velocity);
        tapUi("GoButton");
        EXPECT_TRUE(waitFor([&] { return manager->rightans + manager->wrongans > right + wrong; }));
        return manager->rightans > right;
    }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
    c_99_manager2* manager = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(MomentumCars, EveryDrawnStageBalancesOnTheSlider) {
    ASSERT_NO_FATAL_FAILURE(open("ForceAndLawsOfMotionGame"));
    // The counter is static and may have been raised before this test, so the test looks at how
    // far it rises.
    const int before = c_99_manager2::x;
    bool sawOne = false;
    // The stages are drawn at random, so many are needed to meet the rare combinations, among them
    // the 1 kg car asked for below.
    for (int i = 0; i < 400; ++i) {
        manager->SetStage();
        const int m1 = static_cast<int>(manager->mass1), m2 = static_cast<int>(manager->mass2),
                  s2 = static_cast<int>(manager->speed2);
        // Shows that casting mass1 to an int lost nothing, so the whole-number checks that follow
        // speak for the real value.
        ASSERT_EQ(static_cast<float>(m1), manager->mass1);
        ASSERT_TRUE(m1 >= 1 && m1 <= 30 && m2 >= 1 && m2 <= 30 && s2 >= 1 && s2 <= 30)
            << m1 << " " << m2 << " " << s2;
        ASSERT_NE(m1, m2);
        // The balancing velocity has to be a whole number: 4 kg at 6 m/s against 8 kg passes with
        // 3, but against 9 kg it would leave a remainder.
        ASSERT_EQ(m2 * s2 % m1, 0) << m2 << " x " << s2 << " / " << m1;
        ASSERT_LT(m2 * s2 / m1, 30);
        EXPECT_EQ(text("mass1Text"), "mass = " + std::to_string(m1) + " kg");
        EXPECT_EQ(text("mass2Text"), "mass = " + std::to_string(m2) + " kg");
        EXPECT_EQ(text("speed2Text"), "velocity = " + std::to_string(s2) + " m/s");
        sawOne = sawOne || m1 == 1;
    }
    EXPECT_EQ(c_99_manager2::x, before + 400);
    EXPECT_TRUE(sawOne) << "a light car 1 (1 kg) never drawn";
    EXPECT_EQ(log->count(engine::LogLevel::Warning), 0);
}

TEST_F(MomentumCars, TheSliderDecidesTheMeeting) {
    struct Case {
        float velocity;
        bool won;
        // The losing side is pushed 3 units: a car 1 that is too slow goes back along -z, one that
        // is too fast drives car 2 along +z.
        float car1Shift, car2Shift;  // from the meeting marks, along z
    };
    // One balanced case, one too slow, one too fast, and 2.6, which has to count as the winning 3.
    const Case cases[] = {
        {3.f, true, 0.f, 0.f}, {2.f, false, -3.f, 0.f}, {4.f, false, 0.f, 3.f}, {2.6f, true, 0.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity);
        // Each case plays in a newly opened scene, so the counters start at 0 and the cars are at
        // their start.
        ASSERT_NO_FATAL_FAILURE(openPlainAndSkip());
        const float mark1 = z("finalPos1"), mark2 = z("finalPos2");
        const size_t base = a.journal().size();
        setStage(c.velocity);
        EXPECT_EQ(text("speed1Text"),
                  "velocity = " + std::to_string(static_cast<int>(manager->speed1)) + " m/s");
        tapUi("GoButton");
        EXPECT_FALSE(slider->gameObject().activeSelf());
        // One second to the meeting, one more for a push.
        a.seconds(2.3f);
        EXPECT_NEAR(z("Car1"), mark1 + c.car1Shift, c.won ? 0.15f : 0.01f);
        EXPECT_NEAR(z("Car2"), mark2 + c.car2Shift, c.won ? 0.15f : 0.01f);
        EXPECT_TRUE(a.object(c.won ? "WinPanel" : "WrongPanel")->activeSelf());
        EXPECT_FALSE(a.object(c.won ? "WrongPanel" : "WinPanel")->activeSelf());
        // The panel appears before the stage is counted, so the score and the journal are read
        // after this wait.
        ASSERT_TRUE(waitFor([&] { return manager->rightans + manager->wrongans == 1; }));
        EXPECT_EQ(manager->rightans, c.won ? 1 : 0);
        EXPECT_EQ(text("ScoreText"), c.won ? "Score: 1" : "Score: 0");
        ASSERT_EQ(a.journal().size(), base + 1);
        EXPECT_EQ(a.journal()[base].won, c.won);
        EXPECT_EQ(a.journal()[base].gameId, "90103");
        // The next stage: the cars back at their start, the slider back at 1.
        EXPECT_TRUE(slider->gameObject().activeSelf());
        EXPECT_EQ(text("speed1Text"), "velocity = 1 m/s");
        EXPECT_EQ(a.object("Car1")->transform().position(), manager->init1pos);
        // The flag has to be down again, or the next stage would not accept the Go button.
        EXPECT_FALSE(manager->clickFlag);
    }
}

TEST_F(MomentumCars, GoWorksOncePerStage) {
    ASSERT_NO_FATAL_FAILURE(openPlainAndSkip());
    const float mark1 = z("finalPos1");
    const size_t base = a.journal().size();
    setStage(2.f);
    tapUi("GoButton");
    // Still within the first second, while the cars are on their way to the meeting.
    a.seconds(0.4f);
    // A second press mid-drive must not start a second drive.
    tapUi("GoButton");
    a.seconds(1.9f);
    // A second drive would have left car 1 somewhere else than the 3 units of a single lost push.
    EXPECT_NEAR(z("Car1"), mark1 - 3.f, 0.01f);
    ASSERT_TRUE(waitFor([&] { return manager->wrongans == 1; }));
    // Leaves time for a second verdict to turn up, if the second press had set one going.
    a.seconds(3.f);
    EXPECT_EQ(manager->wrongans, 1);
    EXPECT_EQ(manager->rightans, 0);
    EXPECT_EQ(a.journal().size(), base + 1);
}

TEST_F(MomentumCars, TheGameEndsAfterTenWinsOrThreeLosses) {
    ASSERT_NO_FATAL_FAILURE(openPlainAndSkip());
    for (int i = 0; i < 10; ++i) {
        // Checked before each of the ten stages, so the panel may not show up after nine wins or
        // fewer.
        ASSERT_FALSE(a.object("GameoverPanel")->activeSelf()) << i;
        ASSERT_TRUE(playStage(3.f));
    }
    ASSERT_TRUE(waitFor([&] { return a.object("GameoverPanel")->activeSelf(); }, 2.f));
    EXPECT_EQ(text("GameOverScore"), "Score: 10");
    EXPECT_EQ(text("GameOverTitle"), "Game Over");
    // Only the scene's first post goes out.
    int posted = 0;
    for (const auto& e : a.journal()) posted += e.posted ? 1 : 0;
    EXPECT_LE(posted, 1);

    // The second half starts over in a new scene, and the counts must start over with it.
    ASSERT_NO_FATAL_FAILURE(openPlainAndSkip());
    EXPECT_EQ(manager->rightans, 0);
    // Loss, win, loss, loss: the win in between must not wipe out the first loss, and the panel
    // has to stay away until the third.
    ASSERT_FALSE(playStage(2.f));
    ASSERT_TRUE(playStage(3.f));
    ASSERT_FALSE(playStage(4.f));
    EXPECT_FALSE(a.object("GameoverPanel")->activeSelf());
    ASSERT_FALSE(playStage(5.f));
    ASSERT_TRUE(waitFor([&] { return a.object("GameoverPanel")->activeSelf(); }, 2.f));
    EXPECT_EQ(text("GameOverScore"), "Score: 1");
    // The game has ended: no further stage.
    a.seconds(3.f);
    // The slider comes back with a new stage, so its staying hidden shows that none has begun.
    EXPECT_FALSE(slider->gameObject().activeSelf());
}

TEST_F(MomentumCars, InArNothingStartsBeforeTheTargetIsTracked) {
    ASSERT_NO_FATAL_FAILURE(open("ForceAndLawsOfMotionAR"));
    engine::Text* first = a.object("StoryPanelBox1")->child(0).getComponent<engine::Text>();
    a.seconds(3.f);
    EXPECT_FALSE(a.object("gameManager")->activeSelf());
    EXPECT_FALSE(a.object("StoryPanelBox1")->activeSelf());
    a.findTarget("momentum_cars");
    a.seconds(1.f);
    ASSERT_TRUE(a.object("StoryPanelBox1")->activeSelf());
    // Some of the text has to be there already, or the pause checked below would prove nothing.
    const size_t typed = first->text.size();
    EXPECT_GT(typed, 0u);
    // Lost: the typing pauses, as the scene leaves the typewriter's plain mode alone.
    a.loseTarget("momentum_cars");
    // One frame lets the loss take effect, so the length is read once the typing has stopped.
    a.frames(1);
    const size_t paused = first->text.size();
    a.seconds(1.f);
    EXPECT_EQ(first->text.size(), paused);
    a.findTarget("momentum_cars");
    // The rest of the story has to type itself out, hence a limit longer than the usual one.
    ASSERT_TRUE(waitFor([&] { return a.object("gameManager")->activeSelf(); }, 60.f));
    EXPECT_TRUE(a.object("gamePanel")->activeSelf());
    EXPECT_FALSE(a.object("StoryPanel")->activeSelf());
    int done = 0;
    // Counts the lines with exactly this text, because the story's end must be reported once and
    // not in every frame after it.
    for (const auto& l : log->lines()) done += l.text == "story done" ? 1 : 0;
    EXPECT_EQ(done, 1);
    // The flag is static, so it has to be lowered once it has been acted on, or a later visit
    // would find the story already done.
    EXPECT_EQ(c_99_UI::isStoryDone, false);
}

TEST_F(MomentumCars, AStaleVerdictFromAnEarlierVisitIsDropped) {
    // Set before the scene opens, as if an earlier visit had left its flags behind. Taken at face
    // value they would show both verdict panels and skip the story.
    c_99_UI::isWin = true;
    c_99_UI::isWrong = true;
    c_99_UI::isStoryDone = true;
    ASSERT_NO_FATAL_FAILURE(open("ForceAndLawsOfMotionGame"));
    a.seconds(1.f);
    EXPECT_FALSE(a.object("WinPanel")->activeSelf());
    EXPECT_FALSE(a.object("WrongPanel")->activeSelf());
    EXPECT_FALSE(a.object("gameManager")->activeSelf());
    EXPECT_TRUE(a.object("StoryPanel")->activeSelf());
    // The plain scene types without tracking.
    EXPECT_TRUE(c_textanim::isNormal);
    // The story must still be able to end on its own after the old flags were dropped.
    EXPECT_TRUE(waitFor([&] { return a.object("gameManager")->activeSelf(); }, 60.f));
}

TEST_F(MomentumCars, TheLearnPanelTypesThenAnimates) {
    ASSERT_TRUE(a.open("ForceAndLawsOfMotionLearn"));
    a.frames(2);
    auto* learn = a.object("LearnPanel")->getComponent<Class9::c_99_Learn>();
    ASSERT_NE(learn, nullptr);
    EXPECT_EQ(text("LearnText"), "");
    const float car2 = z("Car2");
    tapUi("StartButton");
    a.seconds(1.f);
    EXPECT_GT(text("LearnText").size(), 5u);
    // More than a few letters but less than the full text means that it is being typed and was not
    // put up at once.
    EXPECT_LT(text("LearnText").size(), learn->disp.size());
    EXPECT_FALSE(a.object("NextButton")->activeSelf());
    // The button is the sign that the typing is over, so the full text is compared after it has
    // appeared.
    ASSERT_TRUE(waitFor([&] { return a.object("NextButton")->activeSelf(); }, 40.f));
    EXPECT_EQ(text("LearnText"), learn->disp);
    a.seconds(1.f);
    // Car 2 drives towards smaller z. Its position was read before the start button was pressed,
    // so movement at any time since then counts.
    EXPECT_LT(z("Car2"), car2 - 1.f);
}

}  // namespace
