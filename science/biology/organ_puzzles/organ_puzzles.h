/*
 * Defines three puzzles, each as a piece class and a checker class bound together at compile time
 * by policies. When a piece snaps, its policy finds the checker through the static checker() and
 * calls checkingstart(); won() holds what the puzzle does on a win. Nutrition and respiration
 * share OrganChecker and the distance policy, while reproduction has a checker and policies of its
 * own. Marker components carry a number for the target points.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/input/two_finger_scale.h"
#include "engine/render/animator.h"
#include "kit/labelling/checker.h"
#include "kit/labelling/piece.h"
#include "kit/movers/touch_rotator.h"
#include "kit/panels/simple_panels.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace Class7 {

struct OrganCheckerPolicy {
    using Poster = Class7::Analytics;
    using Navigator = Class7::loadscene;
    // This flag and clearsOnIncomplete have the opposite values in ReproductionCheckerPolicy, so
    // the two policies cannot be swapped for each other.
    static constexpr bool resetsOnEnable = false;
    static constexpr bool leaveOnEnable = false;
    static constexpr bool clearsOnIncomplete = true;
};

// The nutrition and respiration checkers: a win animates the model ("respiration" on layer 0) and
// frees it for turning and two-finger scaling. `Strict`: the model's animator and the completion
// panel are used without testing them (respiration); otherwise only when set (nutrition).
template <class Self, class Piece, class Rotator, bool Strict>
class OrganChecker : public kit::labelling::TimedChecker<Self, Piece, OrganCheckerPolicy,
                                                         kit::labelling::CheckingSlot<Self>> {
  public:
    std::string winstring;
    // Hidden on a win.
    engine::Ref<engine::GameObject> objhide;
    // Enabled on a win before its "respiration" state is played, in the nutrition puzzle as well.
    engine::Ref<engine::Animator> digestive;
    engine::Ref<engine::TwoFingerScale> _scale;
    engine::Ref<engine::Animator> pivot;
    engine::Ref<engine::Animator> cam;
    // The rotator type differs per puzzle, so it is a template parameter; the component is enabled
    // on a win.
    engine::Ref<Rotator> _rotate;
    engine::Ref<Class7::removepanel> _panel;

    // Defined in the source file and instantiated there for the two puzzles that use it.
    void won();

    // Self is still incomplete when this template is instantiated as its base. The body may name
    // Self's members because it is compiled only once declare() is used.
    static void declare(engine::TypeBuilder<Self>& t) {
        Self::declareChecker(t);
        t.field("winstring", &Self::winstring)
            .field("objhide", &Self::objhide)
            .field("digestive", &Self::digestive)
            .field("_scale", &Self::_scale)
            .field("pivot", &Self::pivot)
            .field("cam", &Self::cam)
            .field("_rotate", &Self::_rotate)
            .field("_panel", &Self::_panel);
    }
};

// Pieces name their checker in their policy and checkers take their piece as a template argument.
// These declarations break that cycle.
class elementcontain1nut;
class elementcontain1resp;
class elementcontainrep;

// Serves any checker type that has checker() and checkingstart(). Checker is looked into only when
// snapped() is instantiated, so a forward declaration is enough at the point where the piece is
// defined.
template <class Checker>
struct DistancePiecePolicy {
    static constexpr auto test = kit::labelling::SnapTest::Distance;
    static constexpr auto feedback = kit::labelling::SnapFeedback::Sound;
    static constexpr float grabLift = 0.f;
    static constexpr bool logsName = false;
    static void snapped() {
        // A snap with no checker present is passed over without a report.
        if (Checker* checker = Checker::checker()) checker->checkingstart();
    }
};

// Differs from DistancePiecePolicy in its snap test and its feedback. snapped() is only declared,
// since a plain struct would need the complete checker type here.
struct ReproductionPiecePolicy {
    static constexpr auto test = kit::labelling::SnapTest::Containment;
    static constexpr auto feedback = kit::labelling::SnapFeedback::Vibrate;
    static constexpr float grabLift = 0.f;
    static constexpr bool logsName = false;
    static void snapped();
};

class selectboxnut : public kit::labelling::PieceBody<selectboxnut, DistancePiecePolicy<elementcontain1nut>> {
};
class selectboxresp
    : public kit::labelling::PieceBody<selectboxresp, DistancePiecePolicy<elementcontain1resp>> {};
class selectboxrep : public kit::labelling::PieceBody<selectboxrep, ReproductionPiecePolicy> {};

// The false is Strict: an unset digestive or _panel is skipped without a warning in this puzzle,
// but reported in the respiration one.
class elementcontain1nut : public OrganChecker<elementcontain1nut, selectboxnut, Class7::rotatenut, false> {};
class elementcontain1resp
    : public OrganChecker<elementcontain1resp, selectboxresp, Class7::rotateresp, true> {};

// Separate from OrganCheckerPolicy because this puzzle resets on enable and does not clear on an
// incomplete check.
struct ReproductionCheckerPolicy {
    using Poster = Class7::Analytics;
    using Navigator = Class7::loadscene;
    static constexpr bool resetsOnEnable = true;
    static constexpr bool leaveOnEnable = false;
    static constexpr bool clearsOnIncomplete = false;
};

// The flower's reproductive parts: a win shows the win text.
class elementcontainrep
    : public kit::labelling::TimedChecker<elementcontainrep, selectboxrep, ReproductionCheckerPolicy,
                                          kit::labelling::CheckingSlot<elementcontainrep>> {
  public:
    // Hidden on a win, while objhide below is shown.
    engine::Ref<engine::GameObject> highlight;
    // Replaces the content of win_text on a win; if it is empty, the text becomes empty.
    std::string winstring;
    engine::Ref<engine::Animator> cam;
    engine::Ref<engine::GameObject> objhide;
    engine::Ref<Class7::removepanel> _panel;

    void won();

    static void declare(engine::TypeBuilder<elementcontainrep>& t);
};

// Target points of the three puzzles.
#define ORGAN_MARKER(Name)                                                                \
    class Name : public engine::Behaviour {                                               \
      public:                                                                             \
        int val = 0;                                                                      \
        static void declare(engine::TypeBuilder<Name>& t) { t.field("val", &Name::val); } \
    }
// Each puzzle gets a distinct marker type, so a component lookup for one does not find the markers
// of another. val is 0 until it is set.
ORGAN_MARKER(snapnut);
ORGAN_MARKER(snapresp);
ORGAN_MARKER(snaprep);
#undef ORGAN_MARKER

}  // namespace Class7
