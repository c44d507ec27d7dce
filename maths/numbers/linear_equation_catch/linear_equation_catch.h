#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "maths/numbers/catch/catch_numbers.h"
#include "play/results/analytics.h"

namespace Class8 {

// Ax x + B = Mx x + N, true for x alone: A = Ax x, C = A + B = Mx x + N.
struct LinearEquation {
    int A = 0, B = 0, C = 0, N = 0, Ax = 1, Mx = 0, x = 0;
    // "2x + 5 = x + 9", "4x + 4 = 6x", "2x + 5 = 13".
    std::string text() const;
};
// The game's draw: A and B in 1..30, Ax a divisor of A below A (1 for A = 1), then Mx from
// e / x with e in 1..30 until it differs from Ax and keeps N at 0 or more.
LinearEquation drawLinearEquation();

class c_M82_Manager;

// One falling number: its value written on its 3D text and as its object's name.
class c_M82_Nums : public engine::Behaviour {
  public:
    static constexpr const char* kTypeName = "Class8.c_M82_Nums";
    static constexpr float kFloor = -5.16965f;

    int32_t _value = 0;
    engine::Ref<engine::TextMesh> text;
    float speed = 1.5f;
    bool isNormal = false;
    bool isTrack = false;

    int val() const { return _value; }
    void setVal(int value);

    void awake() override;
    void update() override;
    void TrackFound(bool flag) { flag_.found(flag); }

    static void declare(engine::TypeBuilder<c_M82_Nums>& t);

  private:
    void findText();
    numbers::PrintFlag flag_;
};

// The catcher carrying the equation: the first number it touches waits for the manager's verdict.
class c_M82_Player : public engine::Behaviour {
  public:
    bool isCollided = false;
    int32_t collidedVal = 0;
    engine::Ref<c_M82_Manager> gm;
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<c_M82_Player>& t);

  private:
    numbers::CatcherDrag drag_;
};

// Ten right catches win, three wrong ones lose; a new equation 1.5 s after each catch.
class c_M82_Manager : public engine::Behaviour {
  public:
    static constexpr float kTop = 7.25f;
    static constexpr float kFeedbackSeconds = 1.5f;
    static constexpr int kWinScore = 10;

    int32_t A = 0, B = 0, C = 0, N = 0, Ax = 1, Mx = 0, x = 0;
    engine::Ref<c_M82_Player> playObj;
    engine::Ref<engine::GameObject> NumberTemplate;
    std::vector<engine::Ref<c_M82_Nums>> numberList;
    engine::Ref<engine::TextMesh> questionText;
    float StartTime = 0.f;
    float TimeInterval = 2.5f;
    int32_t index = 0;
    int32_t score = 0;
    int32_t lives = 3;
    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    engine::Ref<engine::GameObject> resultRightPanel;
    engine::Ref<engine::GameObject> resultWrongPanel;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> livesText;
    bool isNormal = false;
    bool isTrack = false;
    float WidthX = 0.f;

    void awake() override;
    void start() override;
    void update() override;

    void f_Replay();
    void NextQuestion();
    void UpdateScore(int n);
    void UpdateLives(int n);
    void TrackFound(bool flag) { flag_.found(flag); }
    void GetNums();
    void AssignNumbers();
    void EnableNextNum();
    void CheckDropped();

    // The end panel's line on a win and on a loss.
    static constexpr const char* kWinLine = "Well done! Ten right catches.";
    static constexpr const char* kLossLine = "No lives left. Try again!";

    static void declare(engine::TypeBuilder<c_M82_Manager>& t);

  private:
    numbers::CatchRules rules() const;
    void showEnd(const char* line);
    static void show(const engine::Ref<engine::GameObject>& panel, bool shown);
    numbers::PrintFlag flag_;
    kit::VerdictRounds<Analytics> verdicts_;
};

// The learn panel: the worked equation's forms one after another, a button per step with a hint.
class c_M82_Learn : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> equationObjs;
    int32_t index = 0;
    engine::Ref<engine::Text> mouseOverText;

    void start() override;
    void f_ButtonClick(int n);
    void f_MouseOver(int n);
    // The hint of button n (1 to 5); empty for any other.
    static std::string hint(int n);

    static void declare(engine::TypeBuilder<c_M82_Learn>& t);
};

}  // namespace Class8
