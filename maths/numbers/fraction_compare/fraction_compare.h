#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class7 {

enum class Side { left = 0, right = 1 };

// The pair of fractions of single digits, the feedback and the end panels.
class Lists : public engine::Behaviour {
  public:
    static inline engine::Ref<Lists> Instance;

    std::vector<engine::Ref<engine::GameObject>> Numbers;
    engine::Ref<engine::GameObject> LeftNum;
    engine::Ref<engine::GameObject> LeftDenum;
    engine::Ref<engine::GameObject> RightNum;
    engine::Ref<engine::GameObject> RightDenum;
    engine::Ref<engine::GameObject> LeftDiv;
    engine::Ref<engine::GameObject> RightDiv;
    engine::Ref<engine::GameObject> Parent;
    engine::Ref<engine::GameObject> Res;
    float leftresult = 0.f;
    float rightresult = 0.f;
    std::vector<int> r;
    engine::Ref<engine::GameObject> FrontPanel;
    engine::Ref<engine::GameObject> WinShow;
    engine::Ref<engine::GameObject> LoseShow;
    engine::Ref<engine::GameObject> GameOverPanel;

    void NewNumber();
    void Continue();
    void Retry();
    engine::Step Winner();
    engine::Step Loser();
    engine::Step GameOver();

    // A drop is being judged until its new pair: the signs take no press meanwhile.
    bool judging = false;

    void awake() override;
    void start() override;

    static void declare(engine::TypeBuilder<Lists>& t);

  private:
    void place(int index, const engine::Ref<engine::GameObject>& parent,
               const engine::Ref<engine::GameObject>& at);
};

// A comparison sign dragged into the slot between the fractions; `rect` is the side it declares
// the larger.
class DragAndDrop : public engine::Behaviour {
  public:
    engine::Vector3 offset;
    engine::Vector3 pos;
    float diff = 0.f;
    engine::Ref<engine::GameObject> dragHere;
    engine::Vector3 initpos;
    Side rect = Side::left;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<DragAndDrop>& t);

  private:
    void judge();
    engine::Step settle(bool right);
    kit::DragAtDepth drag_;
    bool held_ = false;
    // Every drop is judged and reported, after the end too.
    kit::VerdictRounds<Analytics> answers_;
};

// The health bars: one fewer at every wrong drop, the game over after the last.
class Health : public engine::Behaviour {
  public:
    static inline engine::Ref<Health> instance;

    std::vector<engine::Ref<engine::GameObject>> HealthBars;
    int HealthValue = 4;

    void DecreaseHealth();

    void awake() override;
    static void declare(engine::TypeBuilder<Health>& t);
};

// A three-digit 3D score, showing the value held before each right drop.
class Score : public engine::Behaviour {
  public:
    static inline engine::Ref<Score> Instance;

    int ScoreValue = 0;
    std::vector<engine::Ref<engine::GameObject>> NumberScore;
    std::vector<engine::Ref<engine::GameObject>> NumberScore1;
    std::vector<engine::Ref<engine::GameObject>> NumberScore2;
    std::vector<engine::Ref<engine::GameObject>> Pos;
    engine::Ref<engine::GameObject> Hundreds;
    engine::Ref<engine::GameObject> Tens;
    engine::Ref<engine::GameObject> Ones;
    engine::Ref<engine::GameObject> Res;

    void Scoremap();

    void awake() override;
    static void declare(engine::TypeBuilder<Score>& t);
};

}  // namespace Class7
