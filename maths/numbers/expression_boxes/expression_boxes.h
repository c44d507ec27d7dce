#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/ray.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class8 {

// The kind of a question: its operation, then the kinds of the two expressions it combines.
enum class questionState : std::int32_t {
    AddMonoMono,
    AddMonoBi,
    AddMonoTri,
    AddBiBi,
    AddBiTri,
    AddTriTri,
    SubMonoMono,
    SubBiMono,
    SubBiBi,
    SubTriTri,
    MulMonoMono,
    MulMonoBi,
    MulMonoTri,
    MulBiBi,
    MulBiTri,
    MulTriTri,
};

// One question: the two expressions and what they give combined.
struct expressions {
    std::string AnswerExpression;
    std::string expression1;
    std::string expression2;
    questionState State = questionState::AddMonoMono;

    static void declare(engine::RecordBuilder<expressions>& r);
};

// What a question's boxes are labelled with and which sign stands between them.
struct BoxLabels {
    const char* box1;
    const char* box2;
    // Into Operators: 0 addition, 1 subtraction, 2 multiplication.
    int sign;
};
BoxLabels boxLabelsOf(questionState state);

// A result is shown with two closed boxes, their kinds and the operation between them; the
// student taps the two scattered expressions that give it, each right tap opening its box, each
// wrong one costing a life.
class c_M89_Manager : public engine::Behaviour {
  public:
    static constexpr float kCloseSeconds = 2.f;
    static constexpr float kNextSeconds = 0.75f;

    std::vector<engine::Ref<engine::TextMesh>> expressionTexts;
    engine::Ref<engine::GameObject> box1obj;
    engine::Ref<engine::GameObject> box2obj;
    engine::Ref<engine::TextMesh> box1type;
    engine::Ref<engine::TextMesh> box2type;
    engine::Ref<engine::TextMesh> box1exp;
    engine::Ref<engine::TextMesh> box2exp;
    std::vector<engine::Ref<engine::GameObject>> Operators;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> livesText;
    engine::Ref<engine::TextMesh> questionText;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::GameObject> gameOverPanel;
    questionState questType = questionState::AddMonoMono;
    std::int32_t index = -1;
    std::int32_t input = 1;
    std::int32_t score = 0;
    std::int32_t lives = 3;
    std::vector<expressions> questionBank;
    std::vector<expressions> questionBankDumy;
    engine::Ray ray;
    engine::RaycastHit hit;
    std::string hitText;

    void start() override;
    void update() override;

    void NextQuestion();
    void AssignTexts();
    void CheckAnswer(const std::string& t);
    void CloseBoxes();
    void UpdateScore(int n);
    void UpdateLives(int n);
    void f_Replay();

    static void declare(engine::TypeBuilder<c_M89_Manager>& t);

  private:
    const expressions* row() const;
    void setOpen(const engine::Ref<engine::GameObject>& box, const char* field, bool open);
    // Box 1 when `t` reads as box 1's expression, else box 2.
    void openBoxOf(const std::string& t, bool preferBox2);
    static std::string textOf(const engine::Ref<engine::TextMesh>& text);
    void drawTexts();
    // Each verdict (the tenth point, the last life) goes to the poster; grade 8's sends nothing.
    kit::VerdictRounds<Analytics> verdicts_;
};

// The kinds of expression explained: a tap on one opens the information panel about it.
class c_M89_Learn : public engine::Behaviour {
  public:
    static constexpr float kRayLength = 20.f;

    std::string selected;
    engine::Ref<engine::GameObject> gamePanel;
    engine::Ref<engine::Text> infoText;
    bool isPanelOpen = false;
    engine::Ray ray;
    engine::RaycastHit hit;

    void start() override;
    void update() override;
    void f_Button(int n);
    void f_ClosePanel();

    static void declare(engine::TypeBuilder<c_M89_Learn>& t);
};

}  // namespace Class8

namespace engine {
template <>
struct EnumNames<Class8::questionState> {
    static std::span<const EnumName<Class8::questionState>> names();
};
}  // namespace engine
