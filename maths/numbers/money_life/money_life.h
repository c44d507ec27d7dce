#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "play/singleton/singleton.h"

namespace engine {
class Collider;
}

namespace Class8 {

// One loan offer of the bank.
struct Finance {
    float LoanAmount = 0.f;
    float Emi = 0.f;
    // Percent of LoanAmount.
    float Interest = 0.f;
    // Minutes of 60 seconds.
    float Time = 0.f;

    static void declare(engine::RecordBuilder<Finance>& r);
};

// One investment form: the amount chosen among plain numbers, the cooldown among seven lengths.
struct Investement {
    engine::Ref<engine::Dropdown> investAmount;
    engine::Ref<engine::Dropdown> investTime;

    static void declare(engine::RecordBuilder<Investement>& r);
};

struct Mall {
    engine::Ref<engine::GameObject> House;

    static void declare(engine::RecordBuilder<Mall>& r);
};

// The money life: a month's salary every 5 s, a birthday every 60 s, loans, investments and
// houses, the whole state kept in the stored preferences so that a game goes on where it stopped.
class MasterScript : public Singleton<MasterScript> {
  public:
    static constexpr float kBaseSalary = 10000.f;
    static constexpr double kMonthSeconds = 5.0;
    static constexpr double kYearSeconds = 60.0;
    static constexpr int kFirstAge = 20;
    static constexpr float kMessageSeconds = 3.f;
    // The cooldowns of an investment form's duration options, in option order.
    static constexpr double kInvestSeconds[] = {5, 30, 60, 120, 180, 240, 300};

    // Counted in double: hundreds of hours in single precision would stall the clock.
    double Timer = 0.0;
    double lastTime = 0.0;
    double preTime = 0.0;
    double timeDiff = 0.0;
    float monthlySalary = kBaseSalary;
    float currentBankBalance = 0.f;
    double loanTimer = 0.0;
    double investTimer = 0.0;
    std::int32_t _Age = kFirstAge;
    engine::Ref<engine::Text> ageText;
    engine::Ref<engine::Text> monthlySalText;
    engine::Ref<engine::Text> bankBalText;
    engine::Ref<engine::Text> currentAmountTxt;
    engine::Ref<engine::Text> AppliedForLoanTxt;
    engine::Ref<engine::Text> currentEmiTxt;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> loanAvailableTxt;
    engine::Ref<engine::Text> investAvailableTxt;
    engine::Ref<engine::Text> investResultTxt;
    engine::Ref<engine::Text> investTimerTxt;
    engine::Ref<engine::Text> LoanTimerTxt;
    engine::Ref<engine::Text> loanBaltxt;
    engine::Ref<engine::Text> buyMesg;
    engine::Ref<engine::Button> loanApply1Btn;
    engine::Ref<engine::Button> loanApply2Btn;
    engine::Ref<engine::Button> investBtn;
    engine::Ref<engine::GameObject> StartOption;
    bool isAppliedForLoan = false;
    bool Invested = false;
    std::vector<Finance> Loan;
    std::vector<Investement> Invest;
    std::vector<engine::Ref<engine::GameObject>> Houses;

    void awake() override;
    void start() override;
    void update() override;

    void OnGameStart();
    void ContinueGame();
    void StartNewGame();
    void ApplyLoan(int i);
    // Draws the gain in percent, then books it.
    void InvestMoney(int x);
    // Books form `x` at a gain of `rate` percent (a drawn one, or a chosen one in tests).
    void InvestAt(int x, float rate);
    void BuyHouse(float price);

    static void declare(engine::TypeBuilder<MasterScript>& t);

  private:
    void showHouse(int level);
    void show(const engine::Ref<engine::Text>& text, const char* field, const std::string& value);
    void showColoured(const engine::Ref<engine::Text>& text, const char* field, const std::string& value,
                      const engine::Color& colour);
    void setInteractable(const engine::Ref<engine::Button>& button, const char* field, bool on);
    void storeBalance();

    // Each purchase message is blanked kMessageSeconds after its own purchase.
    std::vector<float> messageClears_;
};

// The places' windows: a tap on an entrance opens its window, a close button shows its entrance
// again.
class TaskControl : public Singleton<TaskControl> {
  public:
    engine::Ref<engine::GameObject> enterHome;
    engine::Ref<engine::GameObject> enterBank;
    engine::Ref<engine::GameObject> enterMarket;
    engine::Ref<engine::GameObject> enterMall;
    bool spotBank = false;
    bool spotMarket = false;
    bool spotMall = false;
    engine::Ref<engine::GameObject> homeWin;
    engine::Ref<engine::GameObject> bankWin;
    engine::Ref<engine::GameObject> marketWin;
    engine::Ref<engine::GameObject> mallWin;

    void update() override;
    void OpenWindow(engine::GameObject* obj);
    void CloseWindow(int i);
    // The four entrances hidden.
    void HideEntrances();

    static void declare(engine::TypeBuilder<TaskControl>& t);
};

// A place's trigger area: the character standing in it shows the place's entrance instead of the
// arrow over it.
class SpotCheck : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Arrow;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void declare(engine::TypeBuilder<SpotCheck>& t);
};

}  // namespace Class8
