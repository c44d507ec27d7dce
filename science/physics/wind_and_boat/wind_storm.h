#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/light.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "kit/countdown/countdown.h"
#include "kit/round/game_round.h"
#include "kit/sliders/world_slider.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"

namespace Class7 {

// The winds chapter's menu and the boat game's way back and again.
class UI_windStorm : public engine::Behaviour {
  public:
    engine::Ref<engine::Toggle> ARmode;
    // AR mode chosen; lives for the whole run.
    static inline bool isAR = true;

    void awake() override;

    void ChangeMode();
    void Play();
    void MainMenu();
    void Home_Menu();
    void PlayAgain();

    static void declare(engine::TypeBuilder<UI_windStorm>& t);
};

// The wind demonstration: the 3D slider sets the wind zone's main strength and the pressure label.
class WindController : public engine::Behaviour {
  public:
    engine::Ref<TreeSlider> slider;
    engine::Ref<engine::WindZone> windZone;
    engine::Ref<engine::TextMesh> LowPressureText;
    engine::Ref<engine::TextMesh> HighPressureText;
    float sliderMidPoint = 0.f;

    void awake() override;
    void start() override;
    void WindZoneController(float value);

    static void declare(engine::TypeBuilder<WindController>& t);
};

class BoxSpwan;

// The boat: heads for the first box on the water at a speed set by how the pressure matches the
// air speed.
class BoatMotion : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> pressure;
    engine::Ref<engine::GameObject> knob;
    engine::Ref<BoxSpwan> _spawn;
    float speedOfAir = 0.f;
    float max_speed = 3.f;
    float _speed = 0.f;
    engine::Ref<engine::GameObject> box;
    float _speed1 = 0.f;
    engine::Ref<engine::Animator> _anim;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void AirSpeed();

    static void declare(engine::TypeBuilder<BoatMotion>& t);

  private:
    bool warned_ = false;
};

// Places the treasure boxes at random on the water, oldest first in its list.
class BoxSpwan : public engine::Behaviour {
  public:
    // The first spawner created.
    static inline engine::InstanceSlot<BoxSpwan, engine::InstancePolicy::FirstLive> instance;
    engine::Ref<engine::GameObject> treasureBox;
    std::vector<engine::Ref<engine::GameObject>> spawnparticle;
    float min_X = 0.f;
    float max_X = 0.f;
    float min_Z = 0.f;
    float max_Z = 0.f;
    engine::Ref<engine::GameObject> ImageTarget;

    void awake() override;
    void start() override;
    void SpwanBoxes();
    // The box leaves the water: out of the list, then destroyed.
    void remove(engine::GameObject& box);

    static void declare(engine::TypeBuilder<BoxSpwan>& t);
};

// A treasure box: the boat that reaches it scores it.
class treasureDestroy : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _particle;
    engine::Ref<BoxSpwan> _spawn;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<treasureDestroy>& t);
};

// The boxes, the countdown that the first tap starts and that runs only while the print is in view,
// and the high score kept on the device.
class ScoreCounter : public engine::Behaviour {
  public:
    // The first one created.
    static inline engine::InstanceSlot<ScoreCounter, engine::InstancePolicy::FirstLive> instance;
    engine::Ref<engine::Text> boxes;
    engine::Ref<engine::Text> time;
    engine::Ref<engine::Text> currentScore;
    engine::Ref<engine::Text> highScore;
    int boxCount = 0;
    float seconds = 0.f;
    float timeLeft = 0.f;
    float timeInterval = 0.f;
    engine::Ref<engine::GameObject> GameOverPanel;
    engine::Ref<engine::GameObject> controls;
    bool TimerRunning = false;
    bool TrackerFound = false;

    static constexpr const char* highScoreKey = "BoxHighScore";

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    void checkiftrackerfound(bool found);
    void Timer();
    void StopScore();
    void IncreaseBoxes();
    void IncreaseTimeInterval();
    // The time has run out: nothing counts any more.
    bool gameOver() const { return over_; }

    static void declare(engine::TypeBuilder<ScoreCounter>& t);

  private:
    void timeUp();

    kit::TrackingGate gate_;
    kit::Countdown countdown_;
    bool started_ = false;
    bool over_ = false;
};

// Posts the boat game's result when it is left through the navigator: more than nine boxes win.
class windstormanalytics : public engine::Behaviour {
  public:
    bool haveGameCmplt = false;

    void start() override;
    void onDestroy() override;
    void loadLevel();

    static void declare(engine::TypeBuilder<windstormanalytics>& t);

  private:
    bool subscribed_ = false;
    kit::GameRound<Analytics> round_;
};

}  // namespace Class7
