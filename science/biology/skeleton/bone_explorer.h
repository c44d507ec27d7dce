#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/shader.h"
#include "engine/ui/graphic.h"

namespace Class6 {

// A bone's labels.
class showtext : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> i_text;
    void Showtext();
    void hidetext();
    static void declare(engine::TypeBuilder<showtext>& t);
};

// A sub-part of a detail model: its text, its sound, and a pulse while it is selected.
class textrend : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _textbox;
    engine::Ref<engine::Text> itext;
    std::string _str;
    bool ishighlight = false;
    float minimum = 150.f;
    float maximum = 255.f;
    float t = 0.f;
    engine::Ref<engine::AudioSource> audi;
    std::shared_ptr<engine::AudioClip> _clip;

    void update() override;
    void showtextdisplay();
    void hidetextdisplay();
    static void declare(engine::TypeBuilder<textrend>& t);
};

// A bone that opens a detail model.
class partsshow : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> objectshow;
    static void declare(engine::TypeBuilder<partsshow>& t) { t.field("objectshow", &partsshow::objectshow); }
};

// The explorer: a tap highlights a bone and shows its labels, a double tap opens its detail model,
// taps there read the sub-parts, and a double tap goes back (not on empty space in the first 0.5 s).
class skullhit : public engine::Behaviour {
  public:
    engine::Shader defaultshader;
    engine::Shader _highlightshader = engine::Shader::named("Highlight");
    engine::Ref<engine::GameObject> hit_obj;
    engine::Ref<engine::GameObject> allskull;
    engine::Ref<engine::GameObject> doubletapobj;
    engine::Ref<engine::GameObject> secondobj;
    float timetotouch = 0.f;
    bool istouch = false;
    engine::Shader _standrdmat;
    engine::Shader _transparentmat = engine::Shader::named("Transparent");
    engine::Ref<engine::GameObject> _textshow;

    void update() override;
    void changeothershader(engine::GameObject* gamo);

    static void declare(engine::TypeBuilder<skullhit>& t);

  private:
    void singleTap(engine::GameObject& hit);
    void openDetail(engine::GameObject& hit);
    void leaveDetail();
    void setShader(engine::GameObject* object, const engine::Shader& shader);
    void labels(engine::GameObject* bone, bool visible);
    void releaseSubPart();
};

}  // namespace Class6
