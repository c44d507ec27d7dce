/*
 * Runs a quiz in which the player matches a sine wave to an asked amplitude and wavelength. Each
 * fixed step copies the sliders into the wave's values; Wave then plots the curve into the line
 * renderer and hands amplitude and frequency to the single Questions object. That object compares
 * them with its current question and either counts a point or takes one health. Drawing and
 * verdict use the same stored values, so what the player sees is what is judged.
 */
#include "science/physics/sound_waves/sound_waves.h"

#include <cmath>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/scene/scene_manager.h"

namespace Class8 {

namespace {

// A wave is right when both values lie this close to the asked ones (strictly).
constexpr float kTolerance = 0.15f;
// The drawing ends with the first point past this x.
constexpr float kWaveEnd = 9.29f;

}  // namespace

void Questions::start() {
    QuestionGenerator();
}

void Questions::QuestionGenerator() {
    // The unrounded random values are stored and compared, while the text shows one decimal. An
    // asked 2.34 reads as 2.3, and this rounding of at most 0.05 fits well inside the tolerance.
    Amplitude_Question = engine::random().range(1.f, 5.f);
    WaveLength_Question = engine::random().range(0.5f, 1.f);
    if (QuestionText)
        QuestionText->setText("Make a wave of " + engine::formatFixed(Amplitude_Question, 1) +
                              " Amplitude and " + engine::formatFixed(WaveLength_Question, 1) +
                              " units wavelength.");
}

// Frequency must not be zero, which Wave makes sure of before it calls. A miss leaves the question
// as it is, so the player tries the same one again.
void Questions::CheckAnswer(float Amplitude, float Frequency) {
    const float first = std::fabs(Amplitude - Amplitude_Question);
    // The player sets a frequency but is asked for a wavelength, hence the inversion: 1.5 gives
    // 0.667, which is 0.133 off an asked 0.8 and still passes.
    const float second = std::fabs(1.f / Frequency - WaveLength_Question);
    engine::log::info("Amplitude Is : " + engine::formatGeneral(Amplitude_Question));
    engine::log::info("WaveLength Is : " + engine::formatGeneral(WaveLength_Question));
    engine::log::info("First Condition :" + engine::formatGeneral(first));
    engine::log::info("Second Condition :" + engine::formatGeneral(second));
    if (first < kTolerance && second < kTolerance) {
        engine::log::info("Right");
        ++count;
        if (ScoreText) ScoreText->setText(std::to_string(count));
        if (count == 5) {
            engine::log::info("Win");
            round_.win();
            if (WonPanel) WonPanel->setActive(true);
        } else {
            QuestionGenerator();
        }
        return;
    }
    engine::log::info("Wrong");
    --Health;
    if (HealthText) HealthText->setText(std::to_string(Health));
    if (Health <= 0) {
        round_.lose();
        engine::log::info("Lost Game");
        if (LosePanel) LosePanel->setActive(true);
    }
}

void Questions::Continue() {
    if (StartPanel) StartPanel->setActive(false);
}

void Questions::retry() {
    world().scenes().reloadActiveByIndex(describe());
}

void Questions::declare(engine::TypeBuilder<Questions>& t) {
    t.field("StartPanel", &Questions::StartPanel)
        .field("WonPanel", &Questions::WonPanel)
        .field("LosePanel", &Questions::LosePanel)
        .field("count", &Questions::count)
        .field("Health", &Questions::Health)
        .field("QuestionText", &Questions::QuestionText)
        .field("ScoreText", &Questions::ScoreText)
        .field("HealthText", &Questions::HealthText)
        .field("Amplitude_Question", &Questions::Amplitude_Question)
        .field("WaveLength_Question", &Questions::WaveLength_Question)
        .op("QuestionGenerator", &Questions::QuestionGenerator)
        .op("Continue", &Questions::Continue)
        .op("retry", &Questions::retry);
}

void SinWave::fixedUpdate() {
    if (FrequencySlider) Frequency = FrequencySlider->value();
    if (AmplitudeSlider) Amplitude = AmplitudeSlider->value();
    // A slider at 0 makes this infinite; Wave refuses such a frequency before the value is used.
    Wavelength = 1.f / Frequency;
    if (AmplitudeText && AmplitudeSlider)
        AmplitudeText->setText(engine::formatFixed(AmplitudeSlider->value(), 1));
    if (FrequencyText && FrequencySlider)
        FrequencyText->setText(engine::formatFixed(FrequencySlider->value(), 1));
}

void SinWave::Wave() {
    // The negated comparison refuses NaN as well. Returning here also skips the judging, so an
    // unusable frequency costs no health.
    if (!(Frequency > 0.01f) || !std::isfinite(Frequency)) {
        engine::log::warning(describe() + ": no wave for the frequency " + engine::formatGeneral(Frequency));
        return;
    }
    if (!WaveMaker) {
        engine::reportUnsetField(*this, "WaveMaker");
        return;
    }
    engine::LineRenderer& line = *WaveMaker;
    // After a finished drawing the line holds exactly pos points, so the next call starts again
    // from an empty line and T at 0.
    if (line.positionCount() >= pos) {
        line.setPositionCount(0);
        pos = 0;
        everpos = engine::Vector3::zero();
        T = 0.f;
    }
    // With Wavelength at 1 / Frequency, x grows by 0.4 / Frequency² a point: at frequency 1 it
    // runs 0, 0.4 and so on to 9.6, 25 points; at 2 the step is 0.1 and it takes 94. The test
    // follows the body, so the point past the end is kept.
    do {
        everpos = engine::Vector3(T * Wavelength / Frequency, 0.f, std::sin(T) * Amplitude);
        line.setPositionCount(pos + 1);
        line.setPosition(pos, everpos);
        T += 0.4f;
        ++pos;
    } while (everpos.x <= kWaveEnd && pos < kMaxPoints);
    Questions::Instance()->CheckAnswer(Amplitude, Frequency);
}

void SinWave::declare(engine::TypeBuilder<SinWave>& t) {
    t.field("WaveMaker", &SinWave::WaveMaker)
        .field("T", &SinWave::T)
        .field("pos", &SinWave::pos)
        .field("everpos", &SinWave::everpos)
        .field("Frequency", &SinWave::Frequency)
        .field("Wavelength", &SinWave::Wavelength)
        .field("Amplitude", &SinWave::Amplitude)
        .field("AmplitudeSlider", &SinWave::AmplitudeSlider)
        .field("FrequencySlider", &SinWave::FrequencySlider)
        .field("FrequencyText", &SinWave::FrequencyText)
        .field("AmplitudeText", &SinWave::AmplitudeText)
        .op("Wave", &SinWave::Wave);
}

}  // namespace Class8
