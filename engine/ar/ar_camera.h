#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

// The device camera that feeds the tracker. Plain 3D scenes switch it off (enabled = false); then
// the driver's keyboard toggle and the found-at-start setting report nothing.
class ArCamera : public Behaviour {
  public:
    // The first one on an active object in scene order, enabled or not; null when there is none.
    static ArCamera* current();

    static void declare(TypeBuilder<ArCamera>&) {}
};

}  // namespace engine
