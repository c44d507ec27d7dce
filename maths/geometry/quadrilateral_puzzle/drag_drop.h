#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/vector3.h"
#include "kit/drag_depth/drag_at_depth.h"

namespace geometry {

// The drag base of the puzzle's pieces and arrows: the object keeps its screen depth and pointer
// offset from the press and follows the pointer at z = -0.5; the release is the subclass's.
class DragDropCore : public engine::Behaviour {
  public:
    engine::Vector3 offSet;
    engine::Vector3 screenPoint;

    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    virtual void OnRelease() {}

  protected:
    template <class Self>
    static void declareDrag(engine::TypeBuilder<Self>& t) {
        t.field("offSet", &Self::offSet).field("screenPoint", &Self::screenPoint);
    }

  private:
    kit::DragAtDepth drag_;
};

}  // namespace geometry

namespace Class8 {
class DragDrop : public geometry::DragDropCore {
  public:
    static void declare(engine::TypeBuilder<DragDrop>& t) { declareDrag(t); }
};
}  // namespace Class8

namespace Class9 {
class DragDrop : public geometry::DragDropCore {
  public:
    static void declare(engine::TypeBuilder<DragDrop>& t) { declareDrag(t); }
};
}  // namespace Class9
