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

namespace physics_levels {

// Waits until the poster's running post has ended (or none was started), then loads the scene:
// a level left by its own buttons lets its result go out first, as the navigator does.
template <class Poster, class Scene>
engine::Step loadAfterPost(engine::World& world, Scene scene) {
    co_await engine::until([] {
        Poster* poster = Poster::_analytics.get();
        return !poster || !poster->hassent || poster->isCoroutineCompleted;
    });
    world.scenes().loadScene(scene);
}

// The grade 7 level countdown, running only while the image target is tracked, posting lost at
// the time-out and on an early leave. `Self` says through won() when the level is won (the clock
// then stands still) and is told of the time-out by onTimeUp(); `Poster` and `Navigator` are the
// grade's poster and navigator.
template <class Self, class Poster, class Navigator, class Tracking>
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

    void start() override {
        _clock.offer(static_cast<Self*>(this));
        Navigator::EventloadScene.subscribe(static_cast<Self*>(this), &Self::loadLevel);
        subscribed_ = true;
    }
    void onEnable() override {
        Tracking::TrackFoundEvent.subscribe(static_cast<Self*>(this), &Self::checkiftrackerfound);
    }
    void onDisable() override {
        Tracking::TrackFoundEvent.unsubscribe(static_cast<Self*>(this), &Self::checkiftrackerfound);
    }
    void onDestroy() override {
        if (subscribed_) Navigator::EventloadScene.unsubscribe(static_cast<Self*>(this), &Self::loadLevel);
        subscribed_ = false;
    }
    void update() override {
        if (!startclock || static_cast<Self*>(this)->won()) return;
        if (timeleft <= 0.f) {
            startclock = false;
            timeleft = 0.f;
            if (lostpanel) lostpanel->setActive(true);
            post(false);
            haveGameCmplt = true;
            static_cast<Self*>(this)->onTimeUp();
        }
        if (TrackerFound) timeleft -= world().time().deltaTime();
        if (_text) _text->text = "Time Left:" + std::to_string(static_cast<int>(timeleft));
    }
    void pressbutton() { startclock = true; }
    void checkiftrackerfound(bool found) { TrackerFound = found; }
    void loadLevel() {
        if (!haveGameCmplt) post(false);
    }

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
    static void post(bool won) {
        if (Poster::_analytics) Poster::_analytics->sentData(won);
    }
    bool subscribed_ = false;
};

}  // namespace physics_levels
