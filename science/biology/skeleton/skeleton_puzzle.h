#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/input/two_finger_scale.h"
#include "engine/render/animator.h"
#include "engine/ui/graphic.h"
#include "kit/countdown/countdown.h"
#include "kit/labelling/checker.h"
#include "kit/labelling/piece.h"
#include "kit/movers/touch_rotator.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"

namespace Class6 {

class elementcontainskeleton;

// A bone; one of the left or right side may fit either of two places and takes over the pose and
// the mirror sense of the one it lands on.
class selectskeleton : public kit::labelling::PieceCore {
  public:
    engine::Ref<engine::GameObject> pointcontain1;

    void onMouseDown() override;
    void onMouseUp() override;

    static void declare(engine::TypeBuilder<selectskeleton>& t);

  private:
    void snapOnto(engine::GameObject& place, bool chosenFromTwo, bool first);
    void closeLabel();
};

// The skeleton puzzle: a fixed 60 s countdown from the first tracked frame, no start button.
class elementcontainskeleton : public kit::labelling::CheckingSlot<elementcontainskeleton> {
  public:
    std::vector<engine::Ref<selectskeleton>> allcheck;
    engine::Ref<engine::Text> win_text;
    std::string winstring;
    int count = 0;
    int totalcount = 0;
    engine::Ref<engine::GameObject> objhide;
    engine::Ref<engine::Animator> digestive;
    engine::Ref<engine::TwoFingerScale> _scale;
    engine::Ref<engine::Animator> pivot;
    engine::Ref<engine::Animator> cam;
    engine::Ref<Class6::rotateresp> _rotate;
    engine::Ref<engine::GameObject> _panels;
    engine::Ref<engine::GameObject> losePanel;
    bool isTracker = false;
    engine::Ref<engine::Text> timer;
    float time = 60.f;
    bool countDown = true;
    bool b = false;

    void awake() override;
    void start() override;
    void update() override;
    void onEnable() override { tracking_.on(); }
    void onDisable() override { tracking_.off(); }
    void TrackerFound(bool flag) { isTracker = flag; }
    void checkingstart();

    static void declare(engine::TypeBuilder<elementcontainskeleton>& t);

  private:
    kit::labelling::TrackingListener<elementcontainskeleton> tracking_;
    // Reads "Timer : 0" for the last second of the minute and one more, then runs out.
    kit::Countdown countdown_;
    // The time-out loses, a finished skeleton still wins after it.
    kit::VerdictRounds<Class6::Analytics> rounds_;
};

}  // namespace Class6
