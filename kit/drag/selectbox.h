#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "kit/drag/drag_rule.h"

namespace Class7 {

// A piece dragged in the plane x = constant that snaps on release onto the first free holder of
// `pointcontain1` closer than 1 unit, or goes back to where it started.
class selectbox : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> pointcontain1;
    engine::Vector3 initpos;
    engine::Quaternion initrot = engine::Quaternion::identity();
    engine::Vector3 screenPoint;
    engine::Vector3 offset;
    engine::Vector3 pos1;
    engine::Ref<engine::GameObject> gamo;
    engine::Ref<engine::Collider> col;

    void start() override;
    void onMouseDown() override;
    void onMouseDrag() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<selectbox>& t);

  private:
    // The first child's collider, or null (reported once).
    engine::Collider* childCollider();
    void setChildCollider(bool on);

    kit::HeldCoordinateDrag rule_{kit::HeldCoordinate::X};
    bool childWarned_ = false;
};

}  // namespace Class7
