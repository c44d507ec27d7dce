#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/math/random.h"
#include "engine/ui/graphic.h"
#include "kit/countdown/countdown.h"
#include "kit/round/game_round.h"
#include "kit/round/leave_post.h"
#include "kit/tracking_gate/tracking_gate.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"

namespace Class7 {

// The grade 7 farm's task: earn a number of coins within a number of minutes.
class WinLooseChecker : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> instructionText;
    engine::Ref<engine::Text> countDownTimeText;
    engine::Ref<engine::Text> CoinTargetText;
    int CoinsToCollect = 0;
    int TimeForCollection = 0;
    float CountDownTime = 0.f;
    float coinsEarned = 0.f;
    bool ValuesSend = false;
    bool haveSentAnalytics = false;
    bool isar = false;
    bool status = false;

    // Tests draw the task from a seeded generator; the scene uses the app's.
    static inline engine::Random* drawSource = nullptr;

    void start() override;
    void onDisable() override;
    void onDestroy() override;

    void SetCoinsEarned(int value);
    void IsFounded(bool isfound);
    void LoadLevel();
    void StartCountDown();
    void CheckValues();

    static void declare(engine::TypeBuilder<WinLooseChecker>& t);

  private:
    engine::Step countDown();
    void showTexts();
    bool subscribed_ = false;
    // AR mode only, from the first frame until the checker is disabled.
    kit::TrackingGate gate_;
    // Runs while `status`; a write to CountDownTime from outside sets it there.
    kit::Countdown countdown_;
    kit::GameRound<Analytics> round_;
    kit::LeavePost<loadscene> leave_{round_};
};

// Records that the chapter's game reached a sale, and the app's running time at each exit.
class fibretofabricanalytics : public engine::Behaviour {
  public:
    int timespent = 0;
    int time = 0;

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;
    void Score();

    static void declare(engine::TypeBuilder<fibretofabricanalytics>& t);

  private:
    bool subscribed_ = false;
};

}  // namespace Class7
