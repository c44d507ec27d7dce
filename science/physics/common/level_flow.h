#pragma once

#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene_manager.h"
#include "kit/countdown/countdown.h"
#include "kit/round/game_round.h"
#include "kit/round/leave_post.h"
#include "kit/tracking_gate/tracking_gate.h"

namespace physics_levels {

// Waits until the poster's running post has ended (or none was started), then loads the scene:
// a level left by its own buttons lets its result go out first, as the navigator does.
template <class Poster, class Scene>
engine::Step loadAfterPost(engine::World& world, Scene scene) {
    co_await engine::until([] {
        const auto& poster = Poster::_analytics;
        return !poster || !poster->hassent || poster->isCoroutineCompleted;
    });
    world.scenes().loadScene(scene);
}

// A level's own round with its leave post: the level's verdicts go out through the grade's
// poster once, and leaving through the navigator before one posts a loss.
template <class Navigator>
struct LevelRound {
    kit::GameRound<typename Navigator::Poster> round;
    kit::LeavePost<Navigator> leave{round};
};

// The grade 7 level countdown, running only while the image target is tracked, posting lost at
// the time-out and on an early leave. `Self` says through won() when the level is won (the clock
// then stands still) and is told of the time-out by onTimeUp(); `Navigator` is the grade's
// navigator (its poster posts) and `Tracking` raises the target's found/lost event.
template <class Self, class Navigator, class Tracking>
class LevelClock : public engine::Behaviour {
  public:
    float timeleft = 0.f;
    engine::Ref<engine::TextMesh> _text;
    // The clock whose first frame ran last.
    static inline engine::InstanceSlot<Self> _clock;
    bool startclock = false;
    engine::Ref<engine::GameObject> lostpanel;
    bool TrackerFound = false;
    bool haveGameCmplt = false;

    void awake() override {
        gate_.attach(Tracking::TrackFoundEvent, TrackerFound, false, false);
        countdown_.prefix = "Time Left:";
        countdown_.display = kit::CountdownDisplay::Truncated;
        countdown_.gate = &gate_;
        countdown_.owner = describe();
        countdown_.onExpired = [this] { timeUp(); };
    }
    void start() override {
        // A print found between creation and the first frame was heard by no one.
        gate_.catchUp();
        _clock.offer(static_cast<Self*>(this));
        countdown_.label = engine::Ref<engine::GameObject>(_text ? &_text->gameObject() : nullptr);
        level_.leave.onEnable();
    }
    void onEnable() override { gate_.onEnable(); }
    void onDisable() override { gate_.onDisable(); }
    void onDestroy() override { level_.leave.onDisable(); }
    void update() override {
        if (!startclock || static_cast<Self*>(this)->won()) {
            countdown_.stop();
            return;
        }
        // A win taken back before its verdict (the circuit opened again) lets the time run on.
        if (!countdown_.running() && !countdown_.expired()) countdown_.resume();
        countdown_.tick(world().time().deltaTime());
        timeleft = static_cast<float>(countdown_.remaining());
        TrackerFound = gate_.tracked();
    }
    void pressbutton() {
        startclock = true;
        countdown_.start(timeleft);
    }
    void checkiftrackerfound(bool found) {
        gate_.onFound(found);
        TrackerFound = found;
    }
    void loadLevel() { level_.leave.onLeave(); }

  protected:
    static void declareFields(engine::TypeBuilder<Self>& t) {
        t.field("timeleft", &Self::timeleft)
            .field("_text", &Self::_text)
            .field("startclock", &Self::startclock)
            .field("lostpanel", &Self::lostpanel)
            .field("TrackerFound", &Self::TrackerFound)
            .field("haveGameCmplt", &Self::haveGameCmplt)
            .op("pressbutton", &Self::pressbutton)
            .op("checkiftrackerfound", &Self::checkiftrackerfound)
            .op("loadLevel", &Self::loadLevel);
    }

  private:
    void timeUp() {
        startclock = false;
        timeleft = 0.f;
        if (lostpanel) lostpanel->setActive(true);
        level_.round.lose();
        haveGameCmplt = true;
        static_cast<Self*>(this)->onTimeUp();
    }

    LevelRound<Navigator> level_;
    kit::TrackingGate gate_;
    kit::Countdown countdown_;
};

}  // namespace physics_levels
