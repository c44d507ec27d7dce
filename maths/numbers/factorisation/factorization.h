#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "maths/numbers/common/target_wait.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class8::Factorization {

// One question of a template: the number shown as its left side and every accepted (x, y, z).
struct QuestionBankFactorization {
    std::int32_t result = 0;
    std::vector<std::array<std::int32_t, 3>> variables;

    static void declare(engine::RecordBuilder<QuestionBankFactorization>& r);
};

// A 3D field for one whole number of at most five digits, typed on the keypad.
class CreateField : public engine::Behaviour {
  public:
    static constexpr int kMaxDigits = 5;

    std::int32_t Value = 0;
    int valueLength = 0;
    engine::Vector3 curruntPosForHolder;
    engine::Ref<engine::GameObject> Holder;
    bool isDown = false;
    bool isRight = false;

    void awake() override;
    void onMouseDown() override;

    void SetInput(int setValue);
    void ResetValue();

    static void declare(engine::TypeBuilder<CreateField>& t);

  private:
    void erase();
    void redraw();
    void removeNumber();
    // The number's place in the field's own frame, so it stays on the field when an image target
    // carries the field elsewhere after its creation.
    engine::Vector3 offset_;
};

// One identity template: its term fields and questions; its object's parent shows while it is asked.
class LHSDecider : public engine::Behaviour {
  public:
    std::vector<engine::Ref<CreateField>> InputFields;
    engine::Ref<engine::GameObject> Holder;
    std::vector<QuestionBankFactorization> possibleValues;
    QuestionBankFactorization curruntValue;
    int choice = 0;

    void SetLHS();
    void ResetRHSValue();
    std::vector<int> GetValue() const;

    static void declare(engine::TypeBuilder<LHSDecider>& t);

  private:
    void removeResult();
};

// The game: a template is asked, the student types the variables and every term, and the check
// scores or costs a life; a new question follows either way.
class FactorizationManager : public Singleton<FactorizationManager> {
  public:
    static constexpr float kWarningSeconds = 0.5f;

    engine::Ref<engine::Text> HealthTxt;
    engine::Ref<engine::Text> ScoreTxt;
    int _Health = 0;
    int initHealth = 3;
    int Score = 0;
    engine::Ref<engine::GameObject> youLostPanel;
    engine::Ref<engine::GameObject> youWonPanel;
    engine::Ref<engine::GameObject> warningPanel;
    int restartTime = 0;
    int winningScore = 10;
    std::vector<engine::Ref<LHSDecider>> EquationList;
    int x = 0;
    int y = 0;
    int z = 0;
    std::vector<engine::Ref<engine::GameObject>> YZ;
    std::vector<engine::Ref<engine::GameObject>> AB;
    std::vector<engine::Ref<CreateField>> XYZ;
    int Choice = 0;
    engine::Ref<CreateField> temp;
    bool isAR = false;
    bool trackFound = false;

    void awake() override;
    void start() override;

    void SetInput(int value);
    void SetHolder(CreateField* field);
    void ResetGame();
    void TrackFound(bool flag) { targetWait_.found(flag); }
    void NextStep();
    void CheckPlayerInput();
    void ChangeScore(int s);
    void ChangeHealth(int h);

    static void declare(engine::TypeBuilder<FactorizationManager>& t);

  private:
    engine::Step begin();
    engine::Step hideWarningLater();
    LHSDecider* current() const;
    void showGroups();
    numbers::TargetWait targetWait_;
    // A win at the winning score and a loss at every check without lives each go to the poster;
    // grade 8's sends nothing.
    kit::VerdictRounds<Analytics> verdicts_;
};

// Shows the identities while the pointer rests on it.
class FactorizationLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> equation;

    void onMouseEnter() override;
    void onMouseExit() override;

    static void declare(engine::TypeBuilder<FactorizationLearn>& t);
};

}  // namespace Class8::Factorization
