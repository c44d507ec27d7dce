#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/physics/nav_mesh_agent.h"
#include "engine/render/animator.h"
#include "engine/ui/graphic.h"
#include "kit/round/game_round.h"
#include "play/results/analytics.h"

namespace Class8 {

enum class hidepos { safe = 0, unsafepos = 1 };

// A place a person can be sent to, tapped through its collider. Its markers are held as their
// objects (their transforms are what counts).
class hitpoint : public engine::Behaviour {
  public:
    std::string animclip;
    engine::Ref<engine::GameObject> arrivingpos;
    engine::Ref<engine::GameObject> sitpos;
    hidepos _hidepos = hidepos::safe;

    static void declare(engine::TypeBuilder<hitpoint>& t);
};

// A person: runs over the ground to a place, strikes its pose and settles on its seat.
class playermove : public engine::Behaviour {
  public:
    engine::Ref<engine::NavMeshAgent> Navmeshagents1;
    engine::Ref<engine::Animator> _anim;

    // How near the arrival marker counts as arrived.
    static constexpr float kArrival = 0.5f;
    static constexpr float kPoseSeconds = 0.2f;

    void start() override;
    void checkrunning(hitpoint& _hitpoint);
    engine::Step checkpos(engine::Ref<hitpoint> _hitpoint);

    // True from the send until the person sits at the place's seat.
    bool running() const { return running_; }

    static void declare(engine::TypeBuilder<playermove>& t);

  private:
    bool running_ = false;
};

// The game: every tap on a place sends the next person there; the submission is right only for
// exactly five places, none of them unsafe.
class Playerclick : public engine::Behaviour {
  public:
    std::vector<engine::Ref<playermove>> _playermove;
    std::vector<engine::Ref<hitpoint>> _points;
    engine::Ref<engine::GameObject> resultPanel;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::GameObject> tutorialPanel;
    int count = 0;
    bool winLoss = false;

    static constexpr int kSafeNeeded = 5;
    static constexpr float kRayLength = 100.f;

    void start() override;
    void update() override;

    void checkray();
    void Submit();
    void restart();
    void hideTutorial();

    // Whether a submission now would be won; changes nothing.
    bool judge() const;

    static void declare(engine::TypeBuilder<Playerclick>& t);

  private:
    bool chosen(const hitpoint& place) const;
    // Sends the next person to the place when it is new and someone is left to send.
    void choose(hitpoint& place);

    kit::GameRound<Analytics> round_;
};

}  // namespace Class8

template <>
struct engine::EnumNames<Class8::hidepos> {
    static std::span<const engine::EnumName<Class8::hidepos>> names();
};
