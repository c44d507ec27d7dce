#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/render/light.h"

namespace Class9 {

// Darkens its own light for a second, first after `startTime` s, then every `RepeatTime` s.
class LightBlink : public engine::Behaviour {
  public:
    engine::Ref<engine::Light> torch;
    float startTime = 0.f;
    float RepeatTime = 0.f;

    void start() override;
    void Blink();
    engine::Step Hold();

    static void declare(engine::TypeBuilder<LightBlink>& t);
};

}  // namespace Class9

namespace Class7 {

class PlayAudioClip : public engine::Behaviour {
  public:
    std::shared_ptr<engine::AudioClip> impact;
    engine::Ref<engine::AudioSource> audioSource;

    void PlayAudio();

    static void declare(engine::TypeBuilder<PlayAudioClip>& t);
};

class DisableSceneObject : public engine::Behaviour {
  public:
    void Disabler() { gameObject().setActive(false); }

    static void declare(engine::TypeBuilder<DisableSceneObject>& t) {
        t.op("Disabler", &DisableSceneObject::Disabler);
    }
};

// The two cylinders of a pipe piece, read by the pipe activity.
class cylins : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Cylinder1;
    engine::Ref<engine::GameObject> Cylinder2;

    static void declare(engine::TypeBuilder<cylins>& t) {
        t.field("Cylinder1", &cylins::Cylinder1).field("Cylinder2", &cylins::Cylinder2);
    }
};

}  // namespace Class7
