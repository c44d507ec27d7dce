#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class8 {

// The wave quiz: five waves matching the asked amplitude and wavelength win, three misses lose.
class Questions : public Singleton<Questions> {
  public:
    engine::Ref<engine::GameObject> StartPanel;
    engine::Ref<engine::GameObject> WonPanel;
    engine::Ref<engine::GameObject> LosePanel;
    int count = 0;
    int Health = 3;
    engine::Ref<engine::Text> QuestionText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> HealthText;
    float Amplitude_Question = 0.f;
    float WaveLength_Question = 0.f;

    void start() override;

    void QuestionGenerator();
    void CheckAnswer(float Amplitude, float Frequency);
    void Continue();
    void retry();

    static void declare(engine::TypeBuilder<Questions>& t);

  private:
    kit::GameRound<Analytics> round_;
};

// Draws the sine wave of the two sliders and has it judged.
class SinWave : public engine::Behaviour {
  public:
    // One drawing's points at most (a frequency far above the scene's sliders).
    static constexpr int kMaxPoints = 4096;

    engine::Ref<engine::LineRenderer> WaveMaker;
    float T = 0.f;
    int pos = 0;
    engine::Vector3 everpos;
    float Frequency = 1.f;
    float Wavelength = 1.f;
    float Amplitude = 1.f;
    engine::Ref<engine::Slider> AmplitudeSlider;
    engine::Ref<engine::Slider> FrequencySlider;
    engine::Ref<engine::Text> FrequencyText;
    engine::Ref<engine::Text> AmplitudeText;

    void fixedUpdate() override;
    void Wave();

    static void declare(engine::TypeBuilder<SinWave>& t);
};

}  // namespace Class8
