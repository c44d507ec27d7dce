#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/render/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "kit/typewriter/typewriter.h"

namespace Class9 {

// Two cars drive to a meeting point; the student sets car 1's velocity so that both carry the
// same momentum. Equal momenta stop there; otherwise the smaller side is pushed 3 units back.
class c_99_manager2 : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> carobj1;
    engine::Ref<engine::GameObject> carobj2;
    engine::Ref<engine::GameObject> finalPos1;
    engine::Ref<engine::GameObject> finalPos2;
    float speed1 = 0.f;
    float speed2 = 0.f;
    float mass1 = 0.f;
    float mass2 = 0.f;
    engine::Vector3 pos;
    engine::Vector3 pos2;
    engine::Vector3 init1pos;
    engine::Vector3 init2pos;
    engine::Ref<engine::Slider> SpeedSlider;
    engine::Ref<engine::Text> mass1Text;
    engine::Ref<engine::Text> mass2Text;
    engine::Ref<engine::Text> speed1Text;
    engine::Ref<engine::Text> speed2Text;
    engine::Ref<engine::Button> goButton;
    int rightans = 0;
    int wrongans = 0;
    engine::Ref<engine::GameObject> GameoverPanel;
    engine::Ref<engine::Text> scoretxt;
    bool correctFlag = false;
    bool clickFlag = false;
    // Stages drawn so far.
    static inline int x = 0;

    // A car within this of its target has arrived.
    static constexpr float kArrival = 0.15f;
    // How far the car with the smaller momentum is pushed.
    static constexpr float kPush = 3.f;
    static constexpr int kWinsToEnd = 10;
    static constexpr int kLossesToEnd = 3;

    void awake() override;
    void start() override;

    void SetStage();
    void MassSliderChange(float value);
    void SpeedSliderChange(float value);
    void GoButtonClick();
    engine::Step GetSetGO();

    static void declare(engine::TypeBuilder<c_99_manager2>& t);

  private:
    void drawStage();
    void place(engine::GameObject& car, const engine::Vector3& at);
};

// The story before the game (in AR once the print is found) and the typed win and wrong
// dialogues after each stage; the three flags hand each stage over between manager and UI.
class c_99_UI : public engine::Behaviour {
  public:
    static inline std::optional<bool> isStoryDone = false;
    static inline std::optional<bool> isWin;
    static inline std::optional<bool> isWrong;

    engine::Ref<engine::GameObject> storyPanel;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::GameObject> wrongPanel;
    engine::Ref<engine::GameObject> gameManager;
    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<ModelofAtom::c_textanim> storyAnim;
    engine::Ref<ModelofAtom::c_textanim> winAnim;
    engine::Ref<ModelofAtom::c_textanim> wrongAnim;
    bool isNormal = false;
    bool trackFlag = false;

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override { gate_.onEnable(); }
    void onDisable() override { gate_.onDisable(); }

    void TrackFound(bool found);
    void skipStartpanel();

    static void declare(engine::TypeBuilder<c_99_UI>& t);

  private:
    engine::Step begin();
    // Shows `panel` and types its dialogue; its end hands `flag`'s opposite to `signal`.
    void typeInto(const engine::Ref<engine::GameObject>& panel,
                  const engine::Ref<ModelofAtom::c_textanim>& anim, std::optional<bool>* signal, bool flag);

    kit::TrackingGate gate_;
};

// The learn panel: types its explanation, then plays the animation and offers the next button.
class c_99_Learn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> animObj;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Button> NextButton;
    engine::Ref<engine::Text> text;
    std::string disp;

    void start() override;
    void f_Animate();
    engine::Step displayText();

    static void declare(engine::TypeBuilder<c_99_Learn>& t);
};

}  // namespace Class9
