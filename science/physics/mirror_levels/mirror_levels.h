#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/countdown/countdown.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class8 {

// The emitter (isfirst) or a mirror of a mirror level; the emitter traces the light every frame.
class ray : public engine::Behaviour {
  public:
    bool isfirst = false;

    // Reflections followed in one frame; the next one ends the path.
    static constexpr int maxReflections = 32;

    void awake() override;
    void update() override;
    // Traces the light from `pos` along `dirmirror`, on through the mirrors it meets.
    void checklinehit(engine::Vector3 dirmirror, engine::Vector3 pos);

    // `v` (from the hit back towards where the light came from) mirrored about `n` in the x-y plane.
    static engine::Vector3 reflected(const engine::Vector3& v, const engine::Vector3& n);

    static void declare(engine::TypeBuilder<ray>& t);

  private:
    void trace(engine::Vector3 dir, engine::Vector3 pos, int depth, ray& origin);
    bool warned_ = false;
};

// Draws the path collected this frame.
class raylist : public engine::Behaviour {
  public:
    static std::vector<engine::Vector3> _linespos;
    engine::Ref<engine::LineRenderer> _lines;
    engine::Ref<engine::GameObject> initpos;

    void awake() override;
    void lateUpdate() override;

    static void declare(engine::TypeBuilder<raylist>& t);
};

// Tap the emitter or a mirror to select it; the slider turns it.
class sliderval : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> mirror;
    engine::Ref<engine::Slider> _slider;

    void update() override;
    void slidervalchange();

    // The angle the slider turns: Euler x of the emitter (y held at 270), Euler z of a mirror.
    static float turnOf(const engine::Transform& t, bool emitter);
    // `degrees` moved by whole turns into the slider's range.
    static float sliderAngle(const engine::Slider& slider, float degrees);

    static void declare(engine::TypeBuilder<sliderval>& t);
};

// The target: the countdown, the flare and the result panel.
class win : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> lensflare;
    engine::Ref<engine::GameObject> _slider;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::Text> timerText;
    int count = 0;
    float timer = 0.f;
    bool b = false;

    void start() override;
    void update() override;
    void onDestroy() override;

    void sparking();
    void hideTutorial();
    void next(std::string name);
    engine::Step waitforResult();

    static void declare(engine::TypeBuilder<win>& t);

  private:
    void showResult(const std::string& text);
    void timeUp();
    kit::GameRound<Analytics> round_;
    kit::Countdown countdown_;
};

}  // namespace Class8
