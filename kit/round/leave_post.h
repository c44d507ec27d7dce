#pragma once

#include "engine/core/world.h"
#include "kit/round/game_round.h"

namespace kit {

// Leaving a grade 6 or 7 scene through its navigator (`Navigator`: Class6::loadscene or
// Class7::loadscene) before the round has a verdict posts a loss through the grade's poster and
// ends the round, so the navigator's wait for the post ends as it does for any post. Listens only
// while its owner is enabled (the owner calls onEnable/onDisable); handlers run in the order they
// were registered.
template <class Navigator>
class LeavePost {
  public:
    using Round = GameRound<typename Navigator::Poster>;

    explicit LeavePost(Round& round) : round_(round) {}
    LeavePost(const LeavePost&) = delete;
    LeavePost& operator=(const LeavePost&) = delete;
    ~LeavePost() { onDisable(); }

    void onEnable() {
        if (subscribed_) return;
        Navigator::EventloadScene.subscribe(this, &LeavePost::onLeave);
        subscribed_ = true;
    }
    void onDisable() {
        if (!subscribed_) return;
        Navigator::EventloadScene.unsubscribe(this, &LeavePost::onLeave);
        subscribed_ = false;
    }
    bool subscribed() const { return subscribed_; }

    // The event's handler.
    void onLeave() {
        // The next scene must not open frozen: the time scale survives loads.
        engine::time().timeScale = 1.f;
        round_.leave();
    }

  private:
    Round& round_;
    bool subscribed_ = false;
};

}  // namespace kit
