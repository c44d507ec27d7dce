#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace Class8 {

// A part's label, shown while the part is pressed, or by `RayHit`.
class showtext : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> i_text;
    void onMouseDown() override { Showtext(); }
    void onMouseUp() override { hidetext(); }
    void Showtext();
    void hidetext();
    static void declare(engine::TypeBuilder<showtext>& t);
};

// Keeps the label of the last tapped part up until another part is tapped; every touch of a frame
// is tested in order, so the last one that hits a labelled part wins.
class RayHit : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> hit_obj;
    void update() override;
    static void declare(engine::TypeBuilder<RayHit>& t);
};

}  // namespace Class8

namespace Class6 {

// A sound and a detail view for one object.
class showoption : public engine::Behaviour {
  public:
    std::shared_ptr<engine::AudioClip> clip;
    engine::Ref<engine::AudioSource> _source;
    engine::Ref<engine::GameObject> holder;
    void showdetail();
    void hidedetail();
    static void declare(engine::TypeBuilder<showoption>& t);
};

// On each press, the pressed object's detail replaces the one shown before.
class rayobject : public engine::Behaviour {
  public:
    engine::Ref<showoption> _show;
    void update() override;
    static void declare(engine::TypeBuilder<rayobject>&) {}
};

}  // namespace Class6
