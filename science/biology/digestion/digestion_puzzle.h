/*
 * Sets up the digestion labelling puzzle on the shared labelling kit. Two policy structs fix the
 * choices at compile time, one for the pieces and one for the checker, and the checker is built on
 * the piece type. Targets carry a number in val.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/render/animator.h"
#include "kit/labelling/checker.h"
#include "kit/labelling/piece.h"
#include "kit/panels/simple_panels.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace Class7 {

class elementcontaindig;

// Read as compile-time constants by the piece body; a snap is tested by containment and answered
// with sound.
struct DigestionPiecePolicy {
    static constexpr auto test = kit::labelling::SnapTest::Containment;
    static constexpr auto feedback = kit::labelling::SnapFeedback::Sound;
    static constexpr float grabLift = 0.f;
    static constexpr bool logsName = true;
    // Only declared here, because its body uses elementcontaindig, which is still incomplete at
    // this point.
    static void snapped();
};

class selectboxdig : public kit::labelling::PieceBody<selectboxdig, DigestionPiecePolicy> {};

struct DigestionCheckerPolicy {
    using Poster = Class7::Analytics;
    using Navigator = Class7::loadscene;
    static constexpr bool resetsOnEnable = false;
    static constexpr bool leaveOnEnable = false;
    static constexpr bool clearsOnIncomplete = true;
};

// Passes itself to its base as a template argument, so the base can reach won without a virtual
// call.
class elementcontaindig
    : public kit::labelling::TimedChecker<elementcontaindig, selectboxdig, DigestionCheckerPolicy,
                                          kit::labelling::CheckingSlot<elementcontaindig>> {
  public:
    engine::Ref<engine::GameObject> highlight;
    engine::Ref<engine::Animator> cam;
    engine::Ref<engine::GameObject> objhide;
    engine::Ref<engine::Animator> digestive;
    engine::Ref<Class7::removepanel> _panel;

    void won();
    engine::Step starttut();

    static void declare(engine::TypeBuilder<elementcontaindig>& t);
};

// A target point of the digestion model; `isdemo` is for the scene's buttons and events.
class snapdig : public engine::Behaviour {
  public:
    int val = 0;
    engine::Ref<engine::GameObject> demo;
    void isdemo() {}
    static void declare(engine::TypeBuilder<snapdig>& t) {
        t.field("val", &snapdig::val).field("demo", &snapdig::demo).op("isdemo", &snapdig::isdemo);
    }
};

}  // namespace Class7
