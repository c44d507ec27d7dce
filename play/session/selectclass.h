#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

// The sound switch: stores "SoundCheck" and mutes the session object's background sound.
class selectclass : public engine::Behaviour {
  public:
    // The object whose Image shows the sound state, and the two pictures.
    engine::Ref<engine::GameObject> SoundButton;
    engine::AssetPath SoundOn;
    engine::AssetPath SoundOff;

    void start() override;
    void SoundFuntion();

    static void declare(engine::TypeBuilder<selectclass>& t);

  private:
    void show(bool on);
};
