#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "kit/countdown/countdown.h"
#include "kit/labelling/checker.h"
#include "kit/labelling/piece.h"
#include "kit/round/verdict_rounds.h"
#include "play/results/analytics.h"
#include "play/singleton/singleton.h"

namespace Class8 {

// What both grade 8 checkers share: a fixed 60 s countdown with no start button, running while the
// target is tracked or in the plain version, shown as bare whole seconds; "You Won" cleared after a
// second; verdicts through the grade's poster, which posts nothing.
template <class Self, class Piece>
class Grade8Checker : public kit::labelling::SingletonChecker<Self, Class8::Singleton<Self>> {
  public:
    std::vector<engine::Ref<Piece>> allcheck;
    engine::Ref<engine::Text> win_text;
    engine::Ref<engine::Text> timerText;
    float timerValue = 60.f;
    int count = 0;
    int totalcount = 0;
    bool trackFound = false;
    bool isInNormalMode = false;

    void TrackFound(bool flag) { trackFound = flag; }
    void HideText() { setWinText(""); }

  protected:
    // The time-out loses, a finished board still wins after it; grade 8's poster sends nothing.
    kit::VerdictRounds<Class8::Analytics> rounds_;
    void listen() { tracking_.start(*this, &Grade8Checker::TrackFound); }
    void onEnable() override { tracking_.on(); }
    void onDisable() override { tracking_.off(); }
    bool running() const { return trackFound || isInNormalMode; }
    // One step of the countdown; true once the time is up. The clock starts from the scene's
    // `timerValue` on the first running frame and mirrors its remaining time there.
    bool countDown(float delta) {
        if (!countdown_.running() && !countdown_.expired()) {
            if (timerValue <= 0.f) return true;
            if (!timerText) engine::reportUnsetField(*this, "timerText", engine::LogLevel::Warning);
            countdown_.display = kit::CountdownDisplay::Nearest;
            countdown_.singlePrecision = true;
            countdown_.warnsWithoutLabel = false;
            countdown_.owner = this->describe();
            countdown_.label =
                engine::Ref<engine::GameObject>(timerText ? &timerText->gameObject() : nullptr);
            countdown_.start(timerValue);
        }
        countdown_.tick(delta);
        timerValue = static_cast<float>(countdown_.remaining());
        return countdown_.expired();
    }
    bool complete() {
        if (allcheck.empty()) {
            engine::reportUnsetField(*this, "allcheck", engine::LogLevel::Warning);
            return false;
        }
        count = kit::labelling::countSnapped(*this, allcheck);
        return count == totalcount;
    }
    void setWinText(const std::string& text) {
        if (win_text)
            win_text->text = text;
        else
            engine::reportUnsetField(*this, "win_text", engine::LogLevel::Warning);
    }
    void showWon() {
        setWinText("You Won");
        this->invoke("HideText", 1.f);
    }

    static void declareGrade8(engine::TypeBuilder<Self>& t) {
        t.field("allcheck", &Self::allcheck)
            .field("win_text", &Self::win_text)
            .field("timerText", &Self::timerText)
            .field("timerValue", &Self::timerValue)
            .field("count", &Self::count)
            .field("totalcount", &Self::totalcount)
            .field("trackFound", &Self::trackFound)
            .field("isInNormalMode", &Self::isInNormalMode)
            .op("TrackFound", &Self::TrackFound)
            .op("HideText", &Self::HideText);
    }

  private:
    kit::labelling::TrackingListener<Grade8Checker> tracking_;
    kit::Countdown countdown_;
};

template <class Checker>
struct Grade8PiecePolicy {
    static constexpr auto test = kit::labelling::SnapTest::Distance;
    static constexpr auto feedback = kit::labelling::SnapFeedback::Sound;
    static constexpr float grabLift = 0.f;
    static constexpr bool logsName = false;
    static void snapped() { Checker::checker()->checkingstart(); }
};

}  // namespace Class8
