#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

// Scales its object with a two-finger pinch: while exactly two touches are down, the local
// scale is multiplied by the ratio of the fingers' distance to that of the previous frame, so
// that the x scale stays within minScale..maxScale (other axes keep their proportion to it).
// The first frame of a pair only measures; a finger distance under one pixel, a third finger
// or a new pair of fingers starts measuring again without scaling.
class TwoFingerScale : public Behaviour {
  public:
    float minScale = 0.1f;
    float maxScale = 10.f;

    static constexpr float kMinFingerDistance = 1.f;  // pixels

    void update() override;
    void onDisable() override { measured_ = false; }

    static void declare(TypeBuilder<TwoFingerScale>& t);

  private:
    bool measured_ = false;
    float lastDistance_ = 0.f;
    int fingers_[2] = {0, 0};
};

}  // namespace engine
