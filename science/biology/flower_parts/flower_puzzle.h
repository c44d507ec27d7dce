/*
 * Defines the flower puzzle as settings for the shared labelling kit, and the learn view as a
 * behaviour of its own. The two policy structs fix at compile time how pieces and checker act, and
 * the kit's templates supply the rest. A snapped piece reaches the checker through the policy's
 * snapped call, so the piece class needs no code of its own.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/animator.h"
#include "kit/labelling/checker.h"
#include "kit/labelling/piece.h"
#include "kit/panels/simple_panels.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class6 {

struct FlowerPiecePolicy {
    static constexpr auto test = kit::labelling::SnapTest::Containment;
    static constexpr auto feedback = kit::labelling::SnapFeedback::Vibrate;
    // The grab is taken a little above the finger, so the piece shifts as the drag begins.
    static constexpr float grabLift = 3.f;
    static constexpr bool logsName = false;
    // Defined in the source file, because elementcontainrep is not yet declared here.
    static void snapped();
};

class selectboxrep : public kit::labelling::PieceBody<selectboxrep, FlowerPiecePolicy> {};

struct FlowerCheckerPolicy {
    using Poster = Class6::Analytics;
    using Navigator = Class6::loadscene;
    static constexpr bool resetsOnEnable = true;
    static constexpr bool leaveOnEnable = true;
    static constexpr bool clearsOnIncomplete = false;
};

// Declared ahead because the base template takes the derived class as an argument.
class elementcontainrep;
using FlowerCheckerBase = kit::labelling::TimedChecker<
    elementcontainrep, selectboxrep, FlowerCheckerPolicy,
    kit::labelling::SingletonChecker<elementcontainrep, Class6::Singleton<elementcontainrep>>>;

// The flower parts puzzle; its countdown runs in the plain version too.
class elementcontainrep : public FlowerCheckerBase {
  public:
    engine::Ref<engine::GameObject> highlight;
    std::string winstring;
    // Enabled by won only outside AR mode.
    engine::Ref<engine::Animator> cam;
    engine::Ref<engine::GameObject> objhide;
    engine::Ref<Class6::removepanel> _panel;
    bool isAR = false;

    // In AR mode the start button and a found target are both needed; with isAR false, the button
    // alone opens the gate.
    bool gateOpen() const { return StartButtonClick && (TrackFound || !isAR); }
    void won();

    static void declare(engine::TypeBuilder<elementcontainrep>& t);
};

class snaprep : public engine::Behaviour {
  public:
    int val = 0;
    static void declare(engine::TypeBuilder<snaprep>& t) { t.field("val", &snaprep::val); }
};

// The learn view: a click on a part of the flower shows that part's name.
class plantLearnScript : public engine::Behaviour {
  public:
    // Runs parallel to partNames: the name for plantParts[i] is partNames[i], so keep both lists
    // in the same order.
    std::vector<engine::Ref<engine::GameObject>> plantParts;
    std::vector<engine::Ref<engine::GameObject>> partNames;
    engine::RaycastHit hit;
    // Starting at 0 means the first click on a tagged object hides partNames[0], even if nothing
    // was chosen before.
    int prevIndex = 0;

    void update() override;
    void DisplayInfo(engine::Transform* Tr);

    static void declare(engine::TypeBuilder<plantLearnScript>& t);

  private:
    void showName(int index, bool visible);
};

}  // namespace Class6
