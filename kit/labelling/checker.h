#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/math/format.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/graphic.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/countdown/countdown.h"
#include "kit/labelling/labelling_refs.h"
#include "kit/round/game_round.h"
#include "kit/tracking_gate/tracking_gate.h"

namespace kit::labelling {

// The checker registered in its own class's `_checking_instance` (first live one wins); the pieces
// reach it through checker().
template <class Self>
class CheckingSlot : public engine::Behaviour {
  public:
    static inline engine::InstanceSlot<Self, engine::InstancePolicy::FirstLive> _checking_instance;
    static Self* checker() { return _checking_instance.get(); }
    void awake() override { _checking_instance.offer(static_cast<Self*>(this)); }
};

// The checker over its grade's `Singleton<Self>`; the pieces reach it through Instance.
template <class Self, class Singleton>
class SingletonChecker : public Singleton {
  public:
    static Self* checker() { return Self::Instance(); }
};

// "Time Left: " and whole seconds to the nearest; the last frame's overshoot below zero reads 0.
inline std::string timeLeftText(double seconds) {
    return "Time Left: " + engine::formatSecondsNearest(seconds > 0.0 ? seconds : 0.0);
}

// A tracking handler that a checker adds before its first frame and that then comes and goes with
// the checker's enable and disable. `Owner` is the checker, `handler` its operation; a target
// already found when it starts counts as found.
template <class Owner>
class TrackingListener {
  public:
    using Handler = void (Owner::*)(bool);
    void start(Owner& owner, Handler handler) {
        gate_.changed = [&owner, handler](bool found) { (owner.*handler)(found); };
        gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, false, false, true);
    }
    void on() { gate_.onEnable(); }
    void off() { gate_.onDisable(); }

  private:
    kit::TrackingGate gate_;
};

// The checker of the members with a start button: the countdown runs while the start button was
// pressed and the gate is open (by default the image target tracked), a time-out shows the lost
// panel and posts a loss, the snap that completes the puzzle posts a win and plays the member's win
// effect, and leaving through the navigator before a verdict posts a loss. Every verdict goes
// through the checker's round: the first one is posted, later ones change nothing.
//
// `Base` is CheckingSlot<Self> or SingletonChecker<Self, ...>. `Policy` gives `Poster`, `Navigator`
// (its EventloadScene), `resetsOnEnable` (the countdown back at the full time at every enable rather
// than once before the first frame), `leaveOnEnable` (the leave handler added at every enable rather
// than once at creation) and `clearsOnIncomplete` (an incomplete count clears `win_text`). `Self`
// gives `won()` (postWin() and the win effect, in the member's order) and may hide `gateOpen()`.
template <class Self, class Piece, class Policy, class Base>
class TimedChecker : public Base {
  public:
    std::vector<engine::Ref<Piece>> allcheck;
    engine::Ref<engine::Text> win_text;
    int count = 0;
    int totalcount = 0;
    engine::Ref<engine::TextMesh> TimeText;
    float tick = 0.f;
    float countDownStartValue = 0.f;
    bool TrackFound = false;
    bool StartButtonClick = false;
    engine::Ref<engine::GameObject> LostPanel;
    // The round has its verdict; kept for the scene to read, the round decides.
    bool haveSentAnalysis = false;

    void SetTrackFound(bool flag) { TrackFound = flag; }
    void SetStartButton(bool flag) { StartButtonClick = flag; }

    void awake() override {
        Base::awake();
        round_.owner = this->describe();
        countdown_.owner = this->describe();
        countdown_.prefix = "Time Left: ";
        countdown_.display = kit::CountdownDisplay::Nearest;
        countdown_.warnsWithoutLabel = false;
        countdown_.singlePrecision = true;
        tracking_.changed = [this](bool found) { SetTrackFound(found); };
        if constexpr (!Policy::leaveOnEnable)
            Policy::Navigator::EventloadScene.subscribe(this, &TimedChecker::LoadLevel);
    }
    void onEnable() override {
        if constexpr (Policy::leaveOnEnable)
            Policy::Navigator::EventloadScene.subscribe(this, &TimedChecker::LoadLevel);
        tracking_.attach(DefaultTrackableEventHandler::TrackFoundEvent, TrackFound, false, true);
        if constexpr (Policy::resetsOnEnable) resetCountdown();
    }
    void onDisable() override { tracking_.onDisable(); }
    void start() override {
        // The target may have been found between creation and the first frame, unheard.
        tracking_.catchUp();
        if constexpr (!Policy::resetsOnEnable) resetCountdown();
    }
    void update() override {
        if (self().gateOpen()) CountDownTime();
    }

    void CountDownTime() {
        if (!TimeText) warnUnset(*this, "TimeText");
        countdown_.resume();
        countdown_.tick(engine::world().time().deltaTime());
        countdown_.stop();
        tick = static_cast<float>(countdown_.remaining());
        if (!countdown_.expired()) return;
        StartButtonClick = false;
        showRequired(*this, LostPanel, "LostPanel", true);
        verdict(false);
    }

    void checkingstart() {
        if (allcheck.empty()) {
            // A scene without pieces (or a checker made on demand) must not win on an empty count.
            warnUnset(*this, "allcheck");
            return;
        }
        count = countSnapped(*this, allcheck);
        if (count != totalcount) {
            if constexpr (Policy::clearsOnIncomplete) setWinText("");
            return;
        }
        self().won();
    }

    void LoadLevel() { verdict(false); }

    // The default gate; the grade 6 member also counts down in its plain version.
    bool gateOpen() const { return StartButtonClick && TrackFound; }

  protected:
    Self& self() { return static_cast<Self&>(*this); }
    void resetCountdown() {
        tick = countDownStartValue;
        countdown_.label = TimeText ? engine::Ref<engine::GameObject>(&TimeText->gameObject()) : nullptr;
        if (!TimeText) warnUnset(*this, "TimeText");
        // Held until the gate opens: CountDownTime runs it a frame at a time.
        countdown_.start(countDownStartValue > 0.f ? countDownStartValue : 0.0);
        countdown_.stop();
    }
    // The completed puzzle's win, from the member's won().
    void postWin() { verdict(true); }
    // The loss of the time-out or the leave, and the win: only the round's first verdict is posted.
    void verdict(bool won) {
        if (won)
            round_.win();
        else
            round_.lose();
        haveSentAnalysis = round_.ended();
    }
    void setWinText(const std::string& text) {
        if (win_text)
            win_text->text = text;
        else
            warnUnset(*this, "win_text");
    }
    void stopAndHideTimer() {
        StartButtonClick = false;
        if (TimeText)
            TimeText->gameObject().setActive(false);
        else
            warnUnset(*this, "TimeText");
    }

    static void declareChecker(engine::TypeBuilder<Self>& t) {
        t.field("allcheck", &Self::allcheck)
            .field("win_text", &Self::win_text)
            .field("count", &Self::count)
            .field("totalcount", &Self::totalcount)
            .field("TimeText", &Self::TimeText)
            .field("tick", &Self::tick)
            .field("countDownStartValue", &Self::countDownStartValue)
            .field("TrackFound", &Self::TrackFound)
            .field("StartButtonClick", &Self::StartButtonClick)
            .field("LostPanel", &Self::LostPanel)
            .field("haveSentAnalysis", &Self::haveSentAnalysis)
            .op("SetTrackFound", &Self::SetTrackFound)
            .op("SetStartButton", &Self::SetStartButton)
            .op("CountDownTime", &Self::CountDownTime)
            .op("checkingstart", &Self::checkingstart)
            .op("LoadLevel", &Self::LoadLevel);
    }

  private:
    kit::GameRound<typename Policy::Poster> round_;
    kit::Countdown countdown_;
    kit::TrackingGate tracking_;
};

}  // namespace kit::labelling
