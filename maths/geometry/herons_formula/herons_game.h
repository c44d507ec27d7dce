#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class9::HeronsFormula {

// Side lengths and area of a triangle as the game labels it: |PiPj| x factor to the nearest
// integer (halves to even), Z one longer when the sum is odd, Heron's area to two decimals.
struct HeronMeasures {
    int X = 0, Y = 0, Z = 0;
    // s(s - X)(s - Y)(s - Z) in single precision, in that order.
    float product = 0.f;
    float Area = 0.f;
};
HeronMeasures measure(const std::array<engine::Vector2, 3>& P, int multipleFactor);

// A rectangle of the x-y plane, in world units.
struct LabelBox {
    float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
    bool overlaps(const LabelBox& other) const {
        return minX < other.maxX && other.minX < maxX && minY < other.maxY && other.minY < maxY;
    }
};
// Where a label row printed at `holder` (at the game's label scale) stands.
LabelBox labelBox(const std::string& text, engine::Vector2 holder, float scale);

// One triangle of the turn: a thin coloured prism, its side and area labels and an answer box.
class HeronsTriangleGenerator : public engine::Behaviour {
  public:
    float Area = 0.f;
    int X = 0, Y = 0, Z = 0;
    std::vector<engine::Vector2> P;
    int value = 0;
    std::array<engine::Ref<engine::GameObject>, 4> textValueObjs;
    std::shared_ptr<engine::Mesh> mesh;
    int multipleFactor = 8;
    engine::Ref<engine::GameObject> inputHolder;

    void awake() override;
    void CreateTriangle(float triangleMaxSize, float triangleMinSize, engine::Color color);
    void CreateMesh(float width, engine::Color color);
    void SetText();
    engine::Vector3 CreateInputField();
    // Where the labels of the last SetText stand, the answer box's room included for the sides.
    const std::array<LabelBox, 4>& labelBoxes() const { return labelBoxes_; }

    static void declare(engine::TypeBuilder<HeronsTriangleGenerator>& t);

  private:
    std::array<LabelBox, 4> labelBoxes_{};
};

// An answer number the student drags onto a box.
class DragableNumber : public engine::Behaviour {
  public:
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;
    engine::Vector3 startPosition;
    int Value = 0;
    bool isMoveable = true;
    bool isSet = false;

    void awake() override;
    void SetOriginalPos();
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

  private:
    kit::DragAtDepth drag_;
};

// The game: three triangles a turn, a hidden side on each, numbers to drop on the boxes.
class HeronsManager : public Class9::Singleton<HeronsManager> {
  public:
    float RestartTime = 3.f;
    int initealhealth = 3;
    int Health = 0;
    int Score = 0;
    engine::Ref<engine::Text> HealthText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::GameObject> WinPanel;
    engine::Ref<engine::GameObject> LostPanel;
    float triangleMaxSize = 3.f;
    float triangleMinSize = 1.f;
    float DistanceBetweenTriangles = 7.f;
    engine::Ref<engine::GameObject> triTemplate;
    std::vector<engine::Color> colorList;
    std::array<engine::Vector3, 3> Holders{};
    std::array<bool, 3> isfilled{};
    std::array<int, 3> answers{};
    std::array<engine::Ref<HeronsTriangleGenerator>, 3> triangles;
    int optionsCount = 6;
    std::vector<engine::Ref<DragableNumber>> AnswerOptions;

    void start() override;

    void ResetGame();
    void CheckPlacement(DragableNumber& dragableNumber, engine::Vector3 position);
    void CheckAnswer();
    void NextStep();
    void ChangeScore(int value);
    void ChangeHealth(int value);
    void InstantiateTriangles();
    void CreateTriangles();
    void GenerateNumbers();
    static bool checkwithAnswer(const std::vector<int>& answers, int value);
    // Whether an answer number `text` laid at `at` would lie on a triangle's label or answer box.
    bool onALabel(const std::string& text, engine::Vector3 at) const;
    // A loss locks the numbers and the buttons until the restart; under the won panel play goes on.
    bool accepting() const { return round_.phase() != kit::RoundPhase::Lost; }

    static void declare(engine::TypeBuilder<HeronsManager>& t);

  private:
    void checkValues();
    geometry::ReplayRound<kit::GameRound<Class9::Analytics>> round_;
};

}  // namespace Class9::HeronsFormula
