/*
 * Plays the sound wave activity as a player would and checks what it shows, logs and records.
 * Slider values and a press of the draw button go in; the wave's points, the score and health, the
 * panels and the journal come out. The asked amplitude and wavelength are shared state: the
 * helpers read them to build a right or a wrong wave, and a test may overwrite them. Each test
 * opens the scene afresh, and the pointers kept by the fixture belong to that scene, so after a
 * reload the question object has to be fetched again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "science/physics/register_physics.h"
#include "science/physics/sound_waves/sound_waves.h"
#include "tests/kit/support/activity_harness.h"

namespace {

using Class8::Questions;
using Class8::SinWave;

class SoundWaves : public ::testing::Test {
  protected:
    void SetUp() override {
        registerPhysicsActivityComponents(engine::registry());
        ASSERT_TRUE(a.addChapter("class8/sound_8"));
        // The chapter's build order, as its bundle gives it.
        a.world().scenes().setBundleScenes({"Sound8"});
        log = std::make_shared<engine::CaptureSink>();
        // Added before the scene opens, so messages logged while it loads are captured too.
        // TearDown takes the sink out again, since it would otherwise stay registered after the
        // test.
        engine::log::addSink(log);
        ASSERT_TRUE(a.open("Sound8"));
        a.frames();
        q = Questions::Instance();
        wave = a.object("SinWave")->getComponent<SinWave>();
        ASSERT_NE(wave, nullptr);
    }
    void TearDown() override { engine::log::removeSink(log); }

    engine::Slider* slider(const std::string& name) { return a.object(name)->getComponent<engine::Slider>(); }
    std::string uiText(const std::string& name) { return a.object(name)->getComponent<engine::Text>()->text; }
    engine::LineRenderer& line() { return *a.object("WaveLine")->getComponent<engine::LineRenderer>(); }
    // Sets both sliders, lets a physics step read them and presses the draw button.
    void draw(float amplitude, float frequency) {
        slider("AmplitudeSlider")->setValue(amplitude);
        slider("FrequencySlider")->setValue(frequency);
        // The press must come after these frames: a press straight after setValue could judge the
        // values of the previous wave.
        a.frames(3);
        a.object("DrawButton")->getComponent<engine::Button>()->press();
        a.frames();
    }
    // Sets the asked values directly instead of drawing them with QuestionGenerator, so a case can
    // use exact numbers.
    void ask(float amplitude, float wavelength) {
        q->Amplitude_Question = amplitude;
        q->WaveLength_Question = wavelength;
    }
    // A wave that answers the question now asked.
    void drawRight() { draw(q->Amplitude_Question, 1.f / q->WaveLength_Question); }
    // Frequency is the reciprocal of wavelength, so an asked 0.5 needs a frequency of 2. The
    // amplitude alone is off, by 1 against a tolerance of 0.15, so the wave fails on one condition
    // while the other holds.
    void drawWrong() { draw(q->Amplitude_Question + 1.f, 1.f / q->WaveLength_Question); }

    kit_test::ActivityHarness a;
    std::shared_ptr<engine::CaptureSink> log;
    Questions* q = nullptr;
    SinWave* wave = nullptr;
};

TEST_F(SoundWaves, TheQuestionAsksOneDecimalOfAnAmplitudeAndAWavelengthInRange) {
    // The scene's own first question is checked before the generator is called, so the first pass
    // covers the opening question and the others cover generated ones.
    for (int i = 0; i < 20; ++i) {
        EXPECT_GE(q->Amplitude_Question, 1.f);
        EXPECT_LE(q->Amplitude_Question, 5.f);
        EXPECT_GE(q->WaveLength_Question, 0.5f);
        EXPECT_LE(q->WaveLength_Question, 1.f);
        EXPECT_EQ(uiText("QuestionText"),
                  "Make a wave of " + engine::formatFixed(q->Amplitude_Question, 1) + " Amplitude and " +
                      engine::formatFixed(q->WaveLength_Question, 1) + " units wavelength.");
        EXPECT_TRUE(
            std::regex_match(uiText("QuestionText"),
                             std::regex(R"(Make a wave of \d\.\d Amplitude and \d\.\d units wavelength\.)")));
        q->QuestionGenerator();
    }
    // The labels round to one decimal but the wavelength comes from the unrounded slider: 1 / 1.26
    // is about 0.794, while the shown 1.3 would give 0.769.
    draw(2.34f, 1.26f);
    EXPECT_EQ(uiText("AmplitudeValue"), "2.3");
    EXPECT_EQ(uiText("FrequencyValue"), "1.3");
    EXPECT_NEAR(wave->Wavelength, 1.f / 1.26f, 1e-6f);
}

TEST_F(SoundWaves, BothValuesMustLieStrictlyWithinFifteenHundredthsOfTheExactAskedOnes) {
    // The asked 2.96 is shown as 3.0, which tells the exact value from the shown one: 3.115 is
    // within 0.15 of 3.0 but 0.155 away from 2.96, so it must be wrong.
    struct Case {
        float amplitude, wavelength, setAmplitude, setFrequency;
        bool right;
    };
    // Asked 2.96 (shown 3.0): 2.81..3.11 exclusive; asked wavelength 0.5: frequency 1/0.65..1/0.35.
    const Case cases[] = {
        {2.96f, 0.5f, 2.96f, 2.f, true},   {2.96f, 0.5f, 2.815f, 2.f, true},
        {2.96f, 0.5f, 2.805f, 2.f, false}, {2.96f, 0.5f, 3.105f, 2.f, true},
        {2.96f, 0.5f, 3.115f, 2.f, false}, {2.96f, 0.5f, 3.f, 1.545f, true},
        {2.96f, 0.5f, 3.f, 1.53f, false},  {2.96f, 0.5f, 3.f, 2.85f, true},
        {2.96f, 0.5f, 3.f, 2.87f, false},  {1.f, 1.f, 1.f, 1.f, true},
        {1.f, 1.f, 1.f, 0.5f, false},      {5.f, 0.8f, 5.5f, 1.25f, false},
    };
    // The wavelength is judged, not the frequency. 1.545 gives 0.647, which is 0.147 from 0.5 and
    // right; 1.53 gives 0.654, 0.154 away and wrong. On the other side 2.85 gives 0.351 and is
    // right, 2.87 gives 0.348 and is wrong.
    for (const Case& c : cases) {
        ask(c.amplitude, c.wavelength);
        // Score, health and log are reset for each case. Otherwise the third wrong wave would lose
        // the game part way through the table, and contains() would find a verdict left by an
        // earlier case.
        q->count = 0;
        q->Health = 3;
        log->clear();
        draw(c.setAmplitude, c.setFrequency);
        EXPECT_EQ(log->contains("Right"), c.right) << c.setAmplitude << " " << c.setFrequency;
        EXPECT_EQ(log->contains("Wrong"), !c.right) << c.setAmplitude << " " << c.setFrequency;
        EXPECT_EQ(q->count, c.right ? 1 : 0);
        EXPECT_EQ(q->Health, c.right ? 3 : 2);
        EXPECT_TRUE(log->contains("Amplitude Is : " + engine::formatGeneral(c.amplitude)));
        EXPECT_TRUE(log->contains("WaveLength Is : " + engine::formatGeneral(c.wavelength)));
        EXPECT_TRUE(log->contains("First Condition :"));
        EXPECT_TRUE(log->contains("Second Condition :"));
    }
}

TEST_F(SoundWaves, TheLineRunsPastNinePointTwoNineInStepsOfPointFourOverFrequencySquared) {
    struct Case {
        float frequency;
        int points;
    };
    // Counted from x = 0, frequency 0.5 gives steps of 1.6: the sixth point is at 8, still within
    // 9.29, and the seventh at 9.6 is past it and ends the line. Frequency 1 needs 24 steps of
    // 0.4, hence 25 points.
    for (const Case& c : {Case{0.5f, 7}, Case{1.f, 25}, Case{3.f, 211}}) {
        for (int again = 0; again < 2; ++again) {  // a second drawing replaces the first
            draw(2.f, c.frequency);
            ASSERT_EQ(line().positionCount(), c.points) << c.frequency;
            const auto& p = line().positions();
            EXPECT_GT(p.back().x, 9.29f);
            EXPECT_LE(p[p.size() - 2].x, 9.29f);
            EXPECT_NEAR(p[1].x - p[0].x, 0.4f / (c.frequency * c.frequency), 1e-4f);
            // The phase grows by 0.4 a point whatever the frequency, so point 4 stands at phase
            // 1.6. Frequency changes the spacing in x alone.
            EXPECT_NEAR(p[4].z, std::sin(1.6f) * 2.f, 1e-4f);
            EXPECT_EQ(wave->pos, c.points);
        }
    }
}

TEST_F(SoundWaves, AFrequencyAtOrBelowAHundredthDrawsAndJudgesNothingAndAHugeOneStopsAtTheCap) {
    // An ordinary wave first, so that there is a line to keep; an untouched line could not be told
    // from a cleared one if it were empty.
    draw(2.f, 1.f);
    const int drawn = line().positionCount();
    const int health = q->Health;
    const int right = q->count;
    // The slider's range is widened here and again below, as its limits would otherwise hold back
    // 0.005 and 100.
    slider("FrequencySlider")->setMinValue(0.f);
    draw(2.f, 0.005f);
    EXPECT_TRUE(log->contains("no wave for the frequency"));
    EXPECT_EQ(line().positionCount(), drawn);
    EXPECT_EQ(q->Health, health);
    EXPECT_EQ(q->count, right);
    slider("FrequencySlider")->setMaxValue(100.f);
    // At frequency 100 a step is 0.4 / 10000 = 0.00004, so reaching 9.29 would take over 230,000
    // points; the cap ends the line first.
    draw(2.f, 100.f);
    EXPECT_EQ(line().positionCount(), SinWave::kMaxPoints);
}

TEST_F(SoundWaves, FiveRightWavesWinAndASixthAsksAgain) {
    EXPECT_TRUE(a.object("StartPanel")->activeSelf());
    a.object("ContinueButton")->getComponent<engine::Button>()->press();
    a.frames();
    EXPECT_FALSE(a.object("StartPanel")->activeSelf());
    // One wrong wave first shows that lost health does not stand in the way of winning.
    drawWrong();
    for (int i = 1; i <= 5; ++i) {
        drawRight();
        EXPECT_EQ(uiText("ScoreText"), std::to_string(i));
        EXPECT_EQ(a.object("WonPanel")->activeSelf(), i == 5);
    }
    EXPECT_TRUE(log->contains("Win"));
    // An ASSERT, because the lines below index the journal. The win is recorded at once but not
    // yet posted.
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_TRUE(a.journal()[0].won);
    EXPECT_FALSE(a.journal()[0].posted);
    EXPECT_EQ(a.journal()[0].gameId, "80105");
    // The panel covers the draw button; pressed from code, a sixth right wave asks a new question.
    q->QuestionGenerator();
    const float asked = q->Amplitude_Question;
    drawRight();
    EXPECT_EQ(q->count, 6);
    EXPECT_NE(q->Amplitude_Question, asked);
    // Play again reloads the scene by its build index.
    a.object("WonPanelButton")->getComponent<engine::Button>()->press();
    a.frames(2);
    EXPECT_EQ(a.activeScene(), "Sound8");
    // Fetched anew, since q still points at the object of the scene that was just replaced.
    EXPECT_EQ(Questions::Instance()->count, 0);
    EXPECT_TRUE(a.object("StartPanel")->activeSelf());
    EXPECT_FALSE(a.object("WonPanel")->activeSelf());
}

TEST_F(SoundWaves, ThreeWrongWavesLoseAndAWrongWaveKeepsTheQuestion) {
    // A right wave beforehand must not buy extra health: three wrong ones still lose.
    drawRight();
    for (int i = 1; i <= 3; ++i) {
        const std::string asked = uiText("QuestionText");
        const float amplitude = q->Amplitude_Question;
        drawWrong();
        EXPECT_EQ(uiText("QuestionText"), asked);
        EXPECT_EQ(q->Amplitude_Question, amplitude);
        EXPECT_EQ(uiText("HealthText"), std::to_string(3 - i));
        EXPECT_EQ(a.object("LosePanel")->activeSelf(), i == 3);
    }
    EXPECT_TRUE(log->contains("Lost Game"));
    ASSERT_EQ(a.journal().size(), 1u);
    EXPECT_FALSE(a.journal()[0].won);
    // Try again starts afresh.
    a.object("LosePanelButton")->getComponent<engine::Button>()->press();
    a.frames(2);
    EXPECT_EQ(Questions::Instance()->Health, 3);
    EXPECT_FALSE(a.object("LosePanel")->activeSelf());
}

}  // namespace
