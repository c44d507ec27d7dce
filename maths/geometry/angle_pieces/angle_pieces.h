#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "kit/drag_depth/drag_at_depth.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class9 {

class LinesAndAngles;

// An angle piece: dragged at its screen depth; let go, it looks along its own forward axis and
// lands on the drawing plane ("Plane") or flies back to where it started.
class selectbox : public engine::Behaviour {
  public:
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Vector3 pos1;
    engine::Quaternion initrot = engine::Quaternion::identity();
    engine::Vector3 initpos;
    engine::Ref<engine::Collider> col;
    bool rotation = false;
    int answere = 0;
    bool isSelect = false;
    engine::Ref<engine::GameObject> ObjectPosition;
    engine::Ref<LinesAndAngles> linesAndAngle;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<selectbox>& t);

  private:
    // The nearest object on the ray along forward, never the piece itself.
    engine::GameObject* objectAhead();
    void land();
    void goHome();

    kit::DragAtDepth drag_;
    bool cameraWarned_ = false;
};

// One kind of angle the question may ask for, and the piece that draws it.
struct Angles {
    std::string name;
    int answere = 0;
    engine::Vector3 rotation;
    engine::Ref<selectbox> anglesObject;

    static void declare(engine::RecordBuilder<Angles>& r) {
        r.field("name", &Angles::name)
            .field("answere", &Angles::answere)
            .field("rotation", &Angles::rotation)
            .field("anglesObject", &Angles::anglesObject);
    }
};

// Asks for one kind of angle per scene load and judges the pieces on the plane at Check.
class LinesAndAngles : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::Text> QuestionText;
    std::vector<Angles> angles;
    int randomNum = 0;

    void start() override;

    void Check();
    int TotalSelectedAngle();
    void Restart();
    // The asked row, or null when the list has none.
    const Angles* askedRow() const;

    static void declare(engine::TypeBuilder<LinesAndAngles>& t);

  private:
    // The row's piece; an unset one is reported once, naming the row.
    selectbox* pieceOf(size_t row);
    void showResult(bool won);

    kit::GameRound<Analytics> round_;
};

// A tapped angle of the learn scene names itself and shows what it is.
class LineAndAngleLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> name;
    std::string nameOfAngle;
    engine::Ref<engine::GameObject> DisplayPanel;
    std::string x;

    void onMouseDown() override;

    static void declare(engine::TypeBuilder<LineAndAngleLearn>& t);
};

}  // namespace Class9
