#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "kit/drag/drag_rule.h"

namespace Class9 {

// A plain handle dragged in the vertical plane z = -0.5; it stays where it is let go.
class Dragging : public engine::Behaviour {
  public:
    engine::Vector3 screenPoint;
    engine::Vector3 offSet;

    void onMouseDown() override { rule_.pickUp(*this, screenPoint, offSet); }
    void onMouseDrag() override { rule_.drag(*this, screenPoint); }

    static void declare(engine::TypeBuilder<Dragging>& t) {
        t.field("screenPoint", &Dragging::screenPoint).field("offSet", &Dragging::offSet);
    }

  private:
    kit::HeldCoordinateDrag rule_{kit::HeldCoordinate::FixedZ};
};

}  // namespace Class9

namespace Class8 {

// A plain handle dragged in the horizontal plane at its height.
class Draggers : public engine::Behaviour {
  public:
    engine::Vector3 pos;
    engine::Vector3 offset;
    engine::Vector3 initpos;

    void start() override;
    void onMouseDown() override { rule_.pickUp(*this, pos, offset); }
    void onMouseDrag() override { rule_.drag(*this, pos); }

    static void declare(engine::TypeBuilder<Draggers>& t) {
        t.field("pos", &Draggers::pos)
            .field("offset", &Draggers::offset)
            .field("initpos", &Draggers::initpos);
    }

  private:
    kit::HeldCoordinateDrag rule_{kit::HeldCoordinate::Y};
};

}  // namespace Class8
