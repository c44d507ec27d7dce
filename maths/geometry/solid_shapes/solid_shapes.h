#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/vector2.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "maths/geometry/common/replay_round.h"
#include "play/results/analytics.h"

namespace geometry::solids {

// Turns a solid by dragging: the pointer's movement since the previous physics step, while the
// mouse button or exactly one touch is held, tips it about the world x axis and spins it about y.
template <class Self>
class RotationBody : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Shape3D;
    float rotationRate = 0.2f;
    engine::Vector2 startPosition;

    void fixedUpdate() override;

    static void declare(engine::TypeBuilder<Self>& t) {
        t.field("Shape3D", &Self::Shape3D)
            .field("rotationRate", &Self::rotationRate)
            .field("startPosition", &Self::startPosition);
    }

  private:
    // Whether the pointer was held in the previous step: a press starts from where it lands.
    bool held_ = false;
};

}  // namespace geometry::solids

namespace Class8 {

// A solid's three counts and its highlight objects.
class PropertyDecider : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Vertice;
    engine::Ref<engine::GameObject> Face;
    engine::Ref<engine::GameObject> Edge;
    int verticeCount = 0;
    int FaceCount = 0;
    int EdgeCount = 0;

    std::optional<int> GetValue(int choice) const;
    void SetEnable(bool V, bool F, bool E);
    void SetVertice() { SetEnable(true, false, false); }
    void SetFace() { SetEnable(false, false, true); }
    void SetEdge() { SetEnable(false, true, false); }

    static void declare(engine::TypeBuilder<PropertyDecider>& t);
};

// The quiz: how many vertices, faces or edges has the solid on show?
class ShapeManager : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> HealthTxt;
    engine::Ref<engine::Text> ScoreTxt;
    int _Health = 0;
    int initHealth = 3;
    int Score = 0;
    engine::Ref<engine::GameObject> youLostPanel;
    engine::Ref<engine::GameObject> youWonPanel;
    int restartTime = 0;
    int winningScore = 10;
    std::array<std::string, 3> Options{"Vertices", "Faces", "Edges"};
    engine::Ref<engine::Text> DynamicTextHolder;
    std::vector<engine::Ref<PropertyDecider>> ShapeArray;
    int ShapeChoice = 0;
    std::optional<int> value;
    int playerInput = 0;
    int playerInputLength = 0;
    engine::Ref<engine::Text> AnswerField;

    void start() override { ResetGame(); }
    void ResetGame();
    void NextStep();
    void UpdatePlayerValue(int digit);
    void CheckPlayerInput();
    void ChangeScore(int s);
    void ChangeHealth(int h);

    static void declare(engine::TypeBuilder<ShapeManager>& t);

  private:
    PropertyDecider* shape(int i);
    geometry::ReplayRound<kit::GameRound<Analytics>> round_;
};

// The viewer: pick a solid, read its counts.
class VSSLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> NameHolder;
    engine::Ref<engine::Text> ValueHolder;
    std::vector<engine::Ref<PropertyDecider>> ShapeArray;
    int Index = 0;
    std::optional<int> Value;
    std::vector<std::string> names;

    void awake() override;
    void ShapeToShow(int index);
    void PropertyToShow(std::string property);

    static void declare(engine::TypeBuilder<VSSLearn>& t);

  private:
    bool inRange(int i) const {
        return i >= 0 && i < static_cast<int>(ShapeArray.size()) && ShapeArray[static_cast<size_t>(i)];
    }
};

class RotationManager : public geometry::solids::RotationBody<RotationManager> {};

}  // namespace Class8

namespace Class9 {
class RotationManager : public geometry::solids::RotationBody<RotationManager> {};
}  // namespace Class9
