#pragma once

#include "engine/core/object.h"

namespace engine {

class Collider;
class Physics;

// Pointer calls on the nearest collider under the pointer, seen through the main camera.
class PointerTracker {
  public:
    void update(Physics& physics);

  private:
    Ref<Collider> hovered_;
    Ref<Collider> pressed_;
};

}  // namespace engine
