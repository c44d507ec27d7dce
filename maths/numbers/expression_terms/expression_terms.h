#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class7 {

// One glyph of an expression: a model whose own material lights up and goes back.
class GameChar : public engine::Behaviour {
  public:
    std::string _Char;
    // The renderer's own copy, so lighting one glyph leaves its template and siblings alone.
    engine::Material* thisMat = nullptr;
    engine::Color OrgColor = engine::Color::white();

    void awake() override;
    void ChangeColor(const engine::Color& colour);
    void ChangeToOriginalColor();

    static void declare(engine::TypeBuilder<GameChar>& t);

  private:
    bool grab();
};

// The term kinds in draw order: the variable glyphs that follow a coefficient (0 x, 1 y, 2 z).
struct TermKind {
    const char* name;
    std::vector<int> variables;
};
const std::vector<TermKind>& termKinds();

// Builds an expression of one to three terms from glyph copies and lays it out left to right.
class AlgebricExpression : public engine::Behaviour {
  public:
    std::int32_t _ExpressionLength = 9;
    std::vector<engine::Ref<GameChar>> _CharText;
    std::vector<engine::Ref<GameChar>> _NumText;
    std::vector<engine::Ref<GameChar>> _OpText;
    std::vector<engine::Ref<engine::GameObject>> ExpressionObj;
    std::int32_t Type = 0;
    engine::Vector3 pivotPosition;

    void start() override;
    void update() override;

    void CreateExpression();
    void DestroyObj();
    void DestroyChildren();
    void GenerateInWorldText();
    // The kinds of the expression's glyph groups, left to right (a joined factor is a group of its own).
    std::vector<std::string> groupKinds() const;

    static void declare(engine::TypeBuilder<AlgebricExpression>& t);

  private:
    bool ready();
    bool add(const std::vector<engine::Ref<GameChar>>& list, size_t index, const char* field);
    // What each glyph is, in ExpressionObj order: 'n' digit, 'v' variable, 'o' new term, 'f' factor.
    std::string roles_;
    bool warned_ = false;
};

// A drop target: the expressions of `ID` terms.
class Holder : public engine::Behaviour {
  public:
    std::int32_t ID = 0;
    engine::Color initColor = engine::Color::white();
    engine::Color highLightColor = engine::Color::white();
    engine::Ref<engine::TextMesh> thisText;

    void paint(bool lit);

    static void declare(engine::TypeBuilder<Holder>& t);
};

// The box the expression stands in: dragged onto the holder of its number of terms.
class SelectBox : public engine::Behaviour {
  public:
    static constexpr float kDragDepth = -2.f;
    static constexpr float kReach = 4.f;
    static constexpr int kWinScore = 10;

    std::vector<engine::Ref<Holder>> HolderList;
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;
    engine::Vector3 initPos;
    float TimeForSpawn = 10.f;
    float timeleft = 10.f;
    bool changeTime = true;
    engine::Ref<engine::Text> TimeLeftTxt;
    engine::Ref<engine::Text> ScoreTxt;
    engine::Ref<engine::Text> HealthTxt;
    std::int32_t _Score = 0;
    std::int32_t _Health = 3;
    engine::Ref<engine::GameObject> warningPanel;
    bool hasLost = false;
    engine::Ref<AlgebricExpression> expression;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    void ChangeHealth(int h);
    void LoadCurruntScene();

    static void declare(engine::TypeBuilder<SelectBox>& t);

  private:
    void announce(const char* words);
    engine::Vector3 screenOfBox() const;
    kit::DragAtDepth drag_;
    // A win and a loss are each a verdict; the poster sends the first of the scene.
    kit::VerdictRounds<Analytics> verdicts_;
};

// The learn panel: a button lights its prepared expression and shows what it is.
class ColorChanger : public engine::Behaviour {
  public:
    engine::Color HighColor = engine::Color::white();
    std::vector<engine::Ref<engine::Animator>> ExpressionList;
    std::vector<engine::Ref<engine::GameObject>> ExpressionTextList;
    std::int32_t prevChoice = -1;

    void BtnClick(int choice);

    static void declare(engine::TypeBuilder<ColorChanger>& t);

  private:
    void paint(int choice, const engine::Color* colour);
    bool valid(int choice) const;
};

}  // namespace Class7
