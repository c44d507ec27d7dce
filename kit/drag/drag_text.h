#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "kit/drag/drag_rule.h"

namespace Class9 {

// A piece dragged in the horizontal plane that, released straight above an object of its own tag,
// takes that object's place for good and shows the equations manager's next button.
class DragText : public engine::Behaviour {
  public:
    engine::Vector3 initpos;
    engine::Quaternion initrot = engine::Quaternion::identity();
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    float elevationValue = 0.f;
    bool isSnapped = false;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<DragText>& t);

  private:
    kit::HeldCoordinateDrag rule_{kit::HeldCoordinate::Y};
};

}  // namespace Class9
