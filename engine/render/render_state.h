#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

class Animator;
class ParticleSystem;

// Advances the animators and particle systems of one world in the frame's animate step.
// One per world, made on first use by `of`. The instances live in a process-wide table keyed by
// world and are never handed to anyone else: the world only holds a pointer, and an entry whose
// world is gone is replaced when a new world at the same address asks (it is no longer among that
// world's systems).
class RenderState : public System {
  public:
    static RenderState& of(World& world);
    explicit RenderState(World& world) : world_(world) {}

    void add(Animator& animator);
    void remove(const Animator& animator);
    void add(ParticleSystem& particles);
    void remove(const ParticleSystem& particles);

    void animate() override;

    size_t animatorCount() const { return animators_.size(); }
    size_t particleSystemCount() const { return particles_.size(); }

  private:
    World& world_;
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<ParticleSystem>> particles_;
};

}  // namespace engine
