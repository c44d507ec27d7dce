#pragma once

#include "engine/ar/image_target.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"

// Keeps its object at the world position of the image target "ImageTargetStones".
class Freecube : public engine::Behaviour {
  public:
    void start() override;
    void update() override;

    static void declare(engine::TypeBuilder<Freecube>&) {}

  private:
    engine::Ref<engine::ImageTarget> stones_;
};
