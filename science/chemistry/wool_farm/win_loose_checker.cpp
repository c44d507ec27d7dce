/*
 * Runs a coins-against-the-clock task and keeps two figures about the farm game in the
 * preferences. start() draws the target and the time; sales then arrive through
 * PanelClick::eventEarnedCoin and add up in coinsEarned, while countDown() uses up CountDownTime
 * as long as status is set. Whichever finishes first calls CheckValues(), and ValuesSend keeps the
 * other from giving a second verdict. The second class works apart from this, fed by
 * PanelClick::Onclick and the engine clock.
 */
#include "science/chemistry/wool_farm/win_loose_checker.h"

#include <cmath>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/store/preferences.h"
#include "kit/ar_gate/default_trackable_event_handler.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"
#include "science/chemistry/wool_farm/wool_farm.h"

namespace Class7 {

void WinLooseChecker::start() {
    leave_.onEnable();
    PanelClick::eventEarnedCoin.subscribe(this, &WinLooseChecker::SetCoinsEarned);
    subscribed_ = true;
    engine::Random& rng = drawSource ? *drawSource : engine::random();
    CoinsToCollect = rng.rangeInclusive(3, 6);
    // Adding zero only refreshes the target label. It has to follow the draw: with CoinsToCollect
    // still 0, nothing would be missing and the round would be won at once.
    SetCoinsEarned(0);
    // Both ends count: a target of 3 gets 1 to 7 minutes and one of 6 gets 4 to 10, so the time
    // never starts at zero.
    TimeForCollection = rng.rangeInclusive(CoinsToCollect - 2, CoinsToCollect + 4);
    if (instructionText)
        instructionText->text += "Earn " + std::to_string(CoinsToCollect) + " Coins in " +
                                 std::to_string(TimeForCollection) + " Minutes time.";
    else
        engine::reportUnsetField(*this, "instructionText");
    // Seconds from here on; the sentence above needs the minutes, so it has to be built first.
    TimeForCollection *= 60;
    if (countDownTimeText) countDownTimeText->gameObject().setActive(false);
    if (CoinTargetText) CoinTargetText->gameObject().setActive(false);
    if (isar) {
        gate_.changed = [this](bool found) { IsFounded(found); };
        gate_.attach(DefaultTrackableEventHandler::TrackFoundEvent, status, false, true);
        StartCountDown();
    }
}

void WinLooseChecker::onDisable() {
    gate_.onDisable();
}

void WinLooseChecker::onDestroy() {
    if (!subscribed_) return;
    PanelClick::eventEarnedCoin.unsubscribe(this, &WinLooseChecker::SetCoinsEarned);
    leave_.onDisable();
    subscribed_ = false;
}

// `value` is the gain of one sale, not a new total. With a target of 4, sales of 1, 2 and 1 leave
// 3, 1 and 0 missing, and the 0 gives the verdict at once. Sales of 3 and 2 end at -1: the label
// stays at 1 and the clock brings the verdict, where 5 >= 4 wins.
void WinLooseChecker::SetCoinsEarned(int value) {
    coinsEarned += static_cast<float>(value);
    engine::log::info("Coins Earned: " + engine::formatGeneral(coinsEarned) +
                      " ## Value: " + std::to_string(value));
    const float missing = static_cast<float>(CoinsToCollect) - coinsEarned;
    if (missing >= 0.f && CoinTargetText)
        CoinTargetText->text = "Coin Target: " + engine::formatGeneral(missing);
    if (!ValuesSend && missing == 0.f) CheckValues();
}

void WinLooseChecker::showTexts() {
    if (countDownTimeText) countDownTimeText->gameObject().setActive(true);
    if (CoinTargetText) CoinTargetText->gameObject().setActive(true);
}

void WinLooseChecker::StartCountDown() {
    showTexts();
    CountDownTime = static_cast<float>(TimeForCollection);
    countdown_.owner = describe();
    countdown_.prefix = "Time Left: ";
    countdown_.display = kit::CountdownDisplay::MinutesSeconds;
    countdown_.singlePrecision = true;
    countdown_.label =
        countDownTimeText ? engine::Ref<engine::GameObject>(&countDownTimeText->gameObject()) : nullptr;
    countdown_.warnsWithoutLabel = false;
    countdown_.start(CountDownTime);
    startStep(countDown());
}

engine::Step WinLooseChecker::countDown() {
    // The verdict comes on the frame after the one the time ran out on.
    while (!countdown_.expired()) {
        // The field mirrors the countdown after each tick, so a difference means that other code
        // wrote to it. A negative value ends the wait; any other restarts the countdown from
        // there.
        if (CountDownTime != static_cast<float>(countdown_.remaining())) {
            if (CountDownTime < 0.f) break;
            countdown_.start(CountDownTime);
        }
        // While `status` is false the time stands still, but the loop goes on polling and resumes
        // from the same value.
        if (status) {
            countdown_.tick(engine::time().deltaTime());
            CountDownTime = static_cast<float>(countdown_.remaining());
            engine::log::info(engine::padZeros(static_cast<int>(CountDownTime / 60.f), 2));
        }
        co_await engine::nextFrame();
    }
    // The loop also runs to its end after an early win, so the verdict still depends on
    // ValuesSend.
    CountDownTime = static_cast<float>(TimeForCollection);
    if (!ValuesSend) CheckValues();
}

void WinLooseChecker::IsFounded(bool isfound) {
    status = isfound;
    if (isfound) showTexts();
}

void WinLooseChecker::CheckValues() {
    // There is no guard in here: the callers in this class test ValuesSend first.
    ValuesSend = true;
    if (coinsEarned >= static_cast<float>(CoinsToCollect))
        round_.win();
    else
        round_.lose();
    haveSentAnalytics = true;
}

void WinLooseChecker::LoadLevel() {
    if (!haveSentAnalytics) leave_.onLeave();
}

void WinLooseChecker::declare(engine::TypeBuilder<WinLooseChecker>& t) {
    t.field("instructionText", &WinLooseChecker::instructionText)
        .field("countDownTimeText", &WinLooseChecker::countDownTimeText)
        .field("CoinTargetText", &WinLooseChecker::CoinTargetText)
        .field("CoinsToCollect", &WinLooseChecker::CoinsToCollect)
        .field("TimeForCollection", &WinLooseChecker::TimeForCollection)
        .field("CountDownTime", &WinLooseChecker::CountDownTime)
        .field("coinsEarned", &WinLooseChecker::coinsEarned)
        .field("ValuesSend", &WinLooseChecker::ValuesSend)
        .field("haveSentAnalytics", &WinLooseChecker::haveSentAnalytics)
        .field("isar", &WinLooseChecker::isar)
        .field("status", &WinLooseChecker::status)
        .op("SetCoinsEarned", &WinLooseChecker::SetCoinsEarned)
        .op("IsFounded", &WinLooseChecker::IsFounded)
        .op("LoadLevel", &WinLooseChecker::LoadLevel)
        .op("StartCountDown", &WinLooseChecker::StartCountDown)
        .op("CheckValues", &WinLooseChecker::CheckValues);
}

// ---- fibretofabricanalytics ----

void fibretofabricanalytics::start() {
    engine::Preferences& p = engine::prefs();
    if (p.hasKey("fibretofabrictime")) time = p.getInt("fibretofabrictime");
}

void fibretofabricanalytics::update() {
    timespent = static_cast<int>(std::trunc(engine::time().time));
}

void fibretofabricanalytics::onEnable() {
    if (subscribed_) return;
    PanelClick::Onclick.subscribe(this, &fibretofabricanalytics::Score);
    subscribed_ = true;
}

void fibretofabricanalytics::onDisable() {
    // `time` stays as start() loaded it, so a repeated disable rewrites the sum instead of adding
    // to it: with 100 stored, a clock of 45.7 writes 145 and a later one of 60.2 writes 160.
    engine::prefs().setInt("fibretofabrictime", timespent + time);
    if (!subscribed_) return;
    PanelClick::Onclick.unsubscribe(this, &fibretofabricanalytics::Score);
    subscribed_ = false;
}

void fibretofabricanalytics::Score() {
    engine::prefs().setInt("fibretofabric", 1);
}

void fibretofabricanalytics::declare(engine::TypeBuilder<fibretofabricanalytics>& t) {
    t.field("timespent", &fibretofabricanalytics::timespent)
        .field("time", &fibretofabricanalytics::time)
        .op("Score", &fibretofabricanalytics::Score);
}

}  // namespace Class7
