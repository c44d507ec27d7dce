#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/countdown/countdown.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/results/analytics.h"

namespace Class9 {

enum class e_numTypes : std::int32_t { Integer = 0, Irrational = 1, Decimal = 2 };

// The type a shown number has, or the one an answer button stands for.
class c_M91_NumberType : public engine::Behaviour {
  public:
    e_numTypes thisType = e_numTypes::Integer;

    static void declare(engine::TypeBuilder<c_M91_NumberType>& t);
};

// An answer button; its first child carries the mesh that greys while pressed.
class c_M91_button : public engine::Behaviour {
  public:
    void onMouseDown() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<c_M91_button>& t);

  private:
    void paint(float shade);
};

// Shows the numbers one at a time, 4 seconds each, and judges the answer chosen for each.
class c_M91_Manager : public engine::Behaviour {
  public:
    static constexpr float kNumberSeconds = 4.f;

    std::vector<engine::Ref<engine::GameObject>> numberObjs;
    engine::Ref<engine::TextMesh> scoreText;
    engine::Ref<engine::TextMesh> timeText;
    float timer = kNumberSeconds;
    std::int32_t score = 0;
    // Empty again once the chosen button is destroyed, so a reloaded scene starts unanswered.
    static inline engine::InstanceSlot<c_M91_NumberType> clickedButton;
    std::int32_t index = 0;
    bool startFlag = false;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    bool isNormal = false;
    bool trackFlag = false;

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override { gate_.onEnable(); }
    void onDisable() override { gate_.onDisable(); }

    void TrackFound(bool flag) { trackFlag = flag; }
    void UpdateTime();
    void CheckClick();
    void SpawnNextNum();
    void f_Replay();

    bool clockRuns() const { return startFlag && gate_.tracked(); }
    bool ended() const { return round_.ended(); }

    static void declare(engine::TypeBuilder<c_M91_Manager>& t);

  private:
    engine::Step Begin();
    void show(int i, bool on);
    void writeScore();

    kit::TrackingGate gate_;
    kit::Countdown clock_;
    kit::GameRound<Analytics> round_;
};

// One entry of a learn panel; "%" in its text is a line break.
struct classname {
    std::string str;
    engine::Ref<engine::GameObject> button;

    static void declare(engine::RecordBuilder<classname>& r) {
        r.field("str", &classname::str).field("button", &classname::button);
    }
};

// The rational and irrational panels, typed out entry by entry.
class c_M91_LearnManager : public engine::Behaviour {
  public:
    std::vector<classname> rationalNumMode;
    std::vector<classname> irrationalNumMode;
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::GameObject> RationalPanel;
    engine::Ref<engine::GameObject> IrrationalPanel;
    engine::Ref<engine::Text> rationalText;
    engine::Ref<engine::Text> irrationalText;

    void start() override;
    void f_ActivatePanel(int n);
    // The typing stays inside this step, so stopping the component's steps stops it mid-entry.
    engine::Step DisplayText(std::vector<classname> classList, engine::Ref<engine::Text> text);
    bool typing() const { return typing_; }

    static void declare(engine::TypeBuilder<c_M91_LearnManager>& t);

  private:
    bool typing_ = false;
};

}  // namespace Class9
