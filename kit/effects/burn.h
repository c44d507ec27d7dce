#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_fields.h"
#include "engine/ui/slider.h"

namespace Class7 {

// The stove: its flame slider drives every burn in the scene.
class Flame : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> flameSlider;
    engine::Ref<engine::ParticleSystem> stoveFlame;
    // The first live flame; a destroyed one counts as absent.
    static inline engine::InstanceSlot<Flame, engine::InstancePolicy::FirstLive> instance;

    void awake() override { instance.offer(this); }

    static void declare(engine::TypeBuilder<Flame>& t) {
        t.field("flameSlider", &Flame::flameSlider).field("stoveFlame", &Flame::stoveFlame);
    }
};

// A burn: the material's "_Threshold" runs from 0 to 1.1 over 3 s of flame above 0.01.
class blank : public engine::Behaviour {
  public:
    float value = 0.f;
    float t = 0.f;

    void update() override;

    static void declare(engine::TypeBuilder<blank>& b) {
        b.field("value", &blank::value).field("t", &blank::t);
    }
};

// From the first click on, the material blends from `mat1` to `mat2` by the time since creation.
class materialexp : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Material> mat1;
    std::shared_ptr<engine::Material> mat2;
    float t = 0.f;
    bool clicked = false;

    void update() override;

    static void declare(engine::TypeBuilder<materialexp>& b);

  private:
    bool warned_ = false;
};

}  // namespace Class7
