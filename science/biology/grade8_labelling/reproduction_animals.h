#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/input/two_finger_scale.h"
#include "engine/render/animator.h"
#include "kit/labels/connector_lines.h"
#include "kit/movers/touch_rotator.h"
#include "science/biology/grade8_labelling/grade8_checker.h"

namespace Class8::ReproductionInAnimals {

class rotateresp : public kit::SilentRotator {
  public:
    static void declare(engine::TypeBuilder<rotateresp>& t) { declareRotator(t); }
};

class snapresp : public engine::Behaviour {
  public:
    int val = 0;
    static void declare(engine::TypeBuilder<snapresp>& t) { t.field("val", &snapresp::val); }
};

namespace Puzzle {

class elementcontainreproduction;

class selectreproduction
    : public kit::labelling::PieceBody<selectreproduction, Grade8PiecePolicy<elementcontainreproduction>> {};

// The organs of reproduction: every piece must be snapped, whatever the scene's count says.
class elementcontainreproduction : public Grade8Checker<elementcontainreproduction, selectreproduction> {
  public:
    bool gameComplete = false;
    engine::Ref<engine::GameObject> objhide;
    engine::Ref<engine::GameObject> Tut;
    engine::Ref<engine::Animator> digestive;
    engine::Ref<engine::TwoFingerScale> _scale;
    engine::Ref<engine::Animator> pivot;
    engine::Ref<engine::Animator> cam;
    engine::Ref<rotateresp> _rotate;

    void start() override;
    void update() override;
    void checkingstart();

    static void declare(engine::TypeBuilder<elementcontainreproduction>& t);
};

}  // namespace Puzzle

// An organ of the learn view: pressing it opens its text and closes the one open before.
class reproductionlearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> _obj;
    engine::Ref<engine::AudioSource> _audi;
    std::shared_ptr<engine::AudioClip> clipplayed;
    static inline engine::Ref<reproductionlearn> hideobj;

    void onMouseDown() override { showtext(); }
    void showtext();
    void hidetext();

    static void declare(engine::TypeBuilder<reproductionlearn>& t);
};

// A leader line from an organ to its text: the grade's two-point line under this chapter's name.
class Contentshowreproduction : public Class8::LinePoints {
  public:
    static void declare(engine::TypeBuilder<Contentshowreproduction>& t) {
        t.field("_line", &Contentshowreproduction::_line)
            .field("point1", &Contentshowreproduction::point1)
            .field("point2", &Contentshowreproduction::point2);
    }
};

}  // namespace Class8::ReproductionInAnimals
