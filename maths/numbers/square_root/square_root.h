#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_fields.h"
#include "engine/ui/graphic.h"
#include "kit/round/verdict_rounds.h"
#include "maths/numbers/common/target_wait.h"
#include "play/results/analytics.h"

namespace Class8 {

// One of the nine digit cubes.
class SquareNumber : public engine::Behaviour {
  public:
    bool isSelect = false;
    int Value = 0;
    std::shared_ptr<engine::Material> material;

    void start() override;
    // Puts the cube's own material back.
    void restore();

    static void declare(engine::TypeBuilder<SquareNumber>& t);
};

class SquareLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> stepsText;
    std::vector<engine::Ref<engine::GameObject>> steps;

    void Step(int i);
    void HideAllObjects();

    static void declare(engine::TypeBuilder<SquareLearn>& t);
};

namespace SquareClass8 {

// The long division of a four-digit perfect square, built in 3D digits as the student picks the
// root's first and then its second digit.
class SquareManager : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Holder;
    engine::Ref<engine::GameObject> tableHolder;
    std::shared_ptr<engine::Material> selectedColor;
    engine::Ref<engine::GameObject> Line;
    engine::Ref<engine::GameObject> LineTemplate;
    engine::Ref<engine::GameObject> ResultPanel;
    engine::Ref<engine::GameObject> tutorialPanel;
    engine::Ref<engine::GameObject> ButtonPanel;
    engine::Vector3 position;
    std::vector<engine::Ref<engine::GameObject>> Numbers;
    std::vector<engine::Ref<engine::GameObject>> Table;
    int squareRoot = 0;
    engine::Ref<engine::GameObject> horizontalLine;
    engine::Ref<engine::GameObject> horizontalLineParent;
    std::shared_ptr<engine::Mesh> mesh;
    bool steps = false;
    bool trackFound = false;
    bool isAR = false;
    engine::Ref<engine::GameObject> requiredPlace;
    engine::Ref<engine::GameObject> AnswerPlace;
    engine::Ref<engine::GameObject> genNum1, genNum2, genNum3, gennum4, genNum5, genNum6;
    engine::Ref<engine::GameObject> Line2;
    engine::Ref<engine::GameObject> divider;
    engine::Ref<engine::GameObject> rightAns;
    int firstNum = 0;
    int finalNum = 0;
    int result = 0;
    // Size of the printed digits (the printer's scale argument).
    float digitScale = 10.f;
    // The "point the camera at the target" line: shown while the target is out of view.
    engine::Ref<engine::GameObject> scanHint;

    void awake() override;
    void start() override;
    void update() override;

    void TrackFound(bool flag) { targetWait_.found(flag); }
    engine::Step Begin();
    void genrateNumber();
    void genratePosition();
    void printCounting();
    void printTable(int num);
    void detroyTableElements();
    void StepOne(int a);
    void stepTwo(int b);
    void check();
    void restart();
    void Tutorial();
    void closeTutorial();
    // The press on a digit cube.
    void choose(engine::GameObject& cube);

    static void declare(engine::TypeBuilder<SquareManager>& t);

  private:
    engine::GameObject* box(const engine::Vector3& at, const engine::Vector3& scale);
    engine::GameObject* print(int value, const engine::Vector3& at, engine::GameObject* parent);
    // Prints centred on a box, in front of it.
    engine::GameObject* printIn(int value, engine::GameObject* place);
    engine::Vector3 firstLine() const;
    void drop(engine::Ref<engine::GameObject>& object);
    bool built_ = false;
    numbers::TargetWait targetWait_;
    // Every check is judged and reported; the student may check again.
    kit::VerdictRounds<Analytics> answers_;
};

}  // namespace SquareClass8
}  // namespace Class8
