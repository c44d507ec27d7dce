/*
 * Runs a money game whose state lives in the stored preferences, and the windows through which its
 * places are entered. MasterScript loads clock, age and balance in awake, then the loan and
 * investment state in start; its update advances the clock, pays salaries, counts the cooldowns
 * down and rewrites the labels. ApplyLoan, InvestAt and BuyHouse change the same fields and write
 * them to the preferences at once, so the next run finds them. TaskControl keeps at most one place
 * window open, and SpotCheck shows the TaskControl entrance of the place the player stands in.
 */
#include "maths/numbers/money_life/money_life.h"

#include <array>
#include <cstddef>
#include <iterator>

#include "engine/core/field_check.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/color.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/store/preferences.h"
#include "engine/ui/ui.h"
#include "kit/pointer/pointer_ray.h"

namespace Class8 {

namespace {

// These texts are the keys of saved games. With one changed, an existing save is no longer found
// under it and the loading code takes its default or treats the loan or investment as not running.
constexpr const char* kStoredTime = "StoredTime";
constexpr const char* kPlayerAge = "PlayerAge";
constexpr const char* kBankBalance = "BankBalance";
constexpr const char* kLoanStatus = "LoanStatus";
constexpr const char* kMonthlySalary = "MonthlySalary";
constexpr const char* kCurrentEmi = "CurrentEMI";
constexpr const char* kLoanTimer = "LoanTimer";
constexpr const char* kLoanBalance = "LoanBalance";
constexpr const char* kInvestStatus = "InvestStatus";
constexpr const char* kInvestTimer = "InvestTimer";
constexpr const char* kHouseBuy = "HouseBuy";

// Every key the game keeps, and so every key a new game forgets.
constexpr std::array<const char*, 11> kGameKeys{kStoredTime,    kPlayerAge,   kBankBalance, kLoanStatus,
                                                kMonthlySalary, kCurrentEmi,  kLoanTimer,   kLoanBalance,
                                                kInvestStatus,  kInvestTimer, kHouseBuy};

constexpr engine::Color kRed(1.f, 0.f, 0.f, 1.f);
constexpr engine::Color kGreen(0.f, 1.f, 0.f, 1.f);

// A status counts as running only when its key exists and holds 1, so a new game, whose keys are
// deleted, has neither a loan nor an investment.
bool running(const char* statusKey) {
    return engine::prefs().hasKey(statusKey) && engine::prefs().getInt(statusKey) == 1;
}

// Gives an empty text when the selected index lies outside the options, for example in an empty
// dropdown. InvestAt passes the result on to its number check.
std::string selectedText(const engine::Dropdown& d) {
    const int v = d.value();
    return v >= 0 && static_cast<size_t>(v) < d.options.size() ? d.options[static_cast<size_t>(v)].text
                                                               : std::string();
}

}  // namespace

void Finance::declare(engine::RecordBuilder<Finance>& r) {
    r.field("LoanAmount", &Finance::LoanAmount)
        .field("Emi", &Finance::Emi)
        .field("Interest", &Finance::Interest)
        .field("Time", &Finance::Time);
}

void Investement::declare(engine::RecordBuilder<Investement>& r) {
    r.field("investAmount", &Investement::investAmount).field("investTime", &Investement::investTime);
}

void Mall::declare(engine::RecordBuilder<Mall>& r) {
    r.field("House", &Mall::House);
}

// Labels are optional: an unset one is skipped and the game goes on. The field name is handed to
// the check along with the reference, so it must match the member passed.
void MasterScript::show(const engine::Ref<engine::Text>& text, const char* field, const std::string& value) {
    if (engine::fieldSet(*this, text, field)) text->setText(value);
}

void MasterScript::showColoured(const engine::Ref<engine::Text>& text, const char* field,
                                const std::string& value, const engine::Color& colour) {
    if (!engine::fieldSet(*this, text, field)) return;
    text->setText(value);
    text->color = colour;
}

void MasterScript::setInteractable(const engine::Ref<engine::Button>& button, const char* field, bool on) {
    if (engine::fieldSet(*this, button, field)) button->setInteractable(on);
}

// Each booking calls this right after changing the balance, because awake takes the balance from
// this key alone. StartNewGame deletes the key instead, which reads back as 0.
void MasterScript::storeBalance() {
    engine::prefs().setFloat(kBankBalance, currentBankBalance);
}

// Loads what start needs: OnGameStart shows currentBankBalance without reading it from the
// preferences itself.
void MasterScript::awake() {
    Singleton<MasterScript>::awake();
    const engine::Preferences& p = engine::prefs();
    // Both marks start at the stored time, so the running month and year begin anew on each load.
    // A game stored at 63 s pays its next salary after 68 s and has its next birthday after 123 s.
    Timer = lastTime = preTime = p.getFloat(kStoredTime, 0.f);
    _Age = p.getInt(kPlayerAge, kFirstAge);
    currentBankBalance = p.getFloat(kBankBalance, 0.f);
}

void MasterScript::start() {
    OnGameStart();
}

// Restores the loan and investment from their status keys and fills the labels. It takes the
// balance as awake left it.
void MasterScript::OnGameStart() {
    const engine::Preferences& p = engine::prefs();
    if (running(kLoanStatus)) {
        // The stored salary already has the instalment taken off, so it must not be reduced again
        // here.
        monthlySalary = p.getFloat(kMonthlySalary);
        isAppliedForLoan = true;
        show(AppliedForLoanTxt, "AppliedForLoanTxt", "Yes");
        show(currentEmiTxt, "currentEmiTxt", engine::formatGeneral(p.getFloat(kCurrentEmi)));
        loanTimer = p.getFloat(kLoanTimer);
    } else {
        isAppliedForLoan = false;
        monthlySalary = kBaseSalary;
        show(AppliedForLoanTxt, "AppliedForLoanTxt", "No");
        show(currentEmiTxt, "currentEmiTxt", "N.A.");
    }
    if (running(kInvestStatus)) {
        Invested = true;
        investTimer = p.getFloat(kInvestTimer);
    } else {
        Invested = false;
        investTimer = 0.0;
    }
    // The start choice lies open until ContinueGame or StartNewGame hides it.
    if (engine::fieldSet(*this, StartOption, "StartOption")) StartOption->setActive(true);
    show(monthlySalText, "monthlySalText", engine::formatGeneral(monthlySalary));
    show(bankBalText, "bankBalText", engine::formatGeneral(currentBankBalance));
    show(currentAmountTxt, "currentAmountTxt", engine::formatGeneral(currentBankBalance));
    // Without a stored purchase the first house, level 0, is shown. A stored level outside 0 to 3
    // shows none.
    const int h = p.getInt(kHouseBuy, 0);
    if (h >= 0 && h <= 3) showHouse(h);
}

// Only turns a house on, so a caller that changes houses must hide the others first, as
// StartNewGame and BuyHouse do. The sign is tested before the cast, since a negative level would
// become a huge index.
void MasterScript::showHouse(int level) {
    if (level >= 0 && static_cast<size_t>(level) < Houses.size() && Houses[static_cast<size_t>(level)])
        Houses[static_cast<size_t>(level)]->setActive(true);
    else
        engine::log::error(describe() + ": field Houses has no house " + std::to_string(level));
}

// Clock and bookings come first, so the labels below show this frame's balance and age.
void MasterScript::update() {
    engine::Preferences& p = engine::prefs();
    const double dt = engine::time().deltaTime();
    Timer += dt;
    p.setFloat(kStoredTime, static_cast<float>(Timer));

    // The mark moves to the current time and not by a whole year, so the excess is dropped and one
    // frame adds one birthday at most. The month below works the same way: a frame of 12 s pays
    // one salary.
    timeDiff = Timer - lastTime;
    if (timeDiff > kYearSeconds) {
        lastTime = Timer;
        ++_Age;
        p.setInt(kPlayerAge, _Age);
    }
    if (Timer - preTime > kMonthSeconds) {
        preTime = Timer;
        currentBankBalance += monthlySalary;
        storeBalance();
        // The salary paid above is already net of the instalment, so only the debt is lowered
        // here. With an instalment of 2000, a debt of 110000 becomes 108000 and the bank balance
        // gains 8000.
        if (isAppliedForLoan)
            p.setFloat(kLoanBalance, p.getFloat(kLoanBalance, 0.f) - p.getFloat(kCurrentEmi));
    }

    // Written anew each frame, so ApplyLoan, InvestAt and BuyHouse need not refresh these labels
    // themselves.
    show(moneyText, "moneyText", "Money : " + engine::formatFixed(currentBankBalance, 0));
    show(bankBalText, "bankBalText", engine::formatGeneral(currentBankBalance));
    show(currentAmountTxt, "currentAmountTxt", engine::formatGeneral(currentBankBalance));
    show(monthlySalText, "monthlySalText", engine::formatGeneral(monthlySalary));
    show(ageText, "ageText", "AGE : " + std::to_string(_Age) + " Years");

    // While a loan runs, both apply buttons stay off and the remaining seconds are stored every
    // frame, so the wait resumes after a restart.
    if (isAppliedForLoan) {
        setInteractable(loanApply1Btn, "loanApply1Btn", false);
        setInteractable(loanApply2Btn, "loanApply2Btn", false);
        loanTimer -= dt;
        p.setFloat(kLoanTimer, static_cast<float>(loanTimer));
        show(LoanTimerTxt, "LoanTimerTxt",
             "Wait For " + engine::formatFixed(loanTimer, 0) + " Seconds to Apply Again");
        showColoured(loanAvailableTxt, "loanAvailableTxt", "Loan Not Available", kRed);
        p.setInt(kLoanStatus, 1);
        show(loanBaltxt, "loanBaltxt", engine::formatFixed(p.getFloat(kLoanBalance, 0.f), 0));
        // Ending the loan only clears the flag and its key. The salary, buttons and labels return
        // through the other branch in the next frame.
        if (loanTimer < 0.0) {
            isAppliedForLoan = false;
            p.setInt(kLoanStatus, 0);
        }
    } else {
        setInteractable(loanApply1Btn, "loanApply1Btn", true);
        setInteractable(loanApply2Btn, "loanApply2Btn", true);
        // This is where the instalment stops: the full base salary is set again in every frame
        // without a loan, so any other change to monthlySalary would be overwritten here.
        monthlySalary = kBaseSalary;
        show(LoanTimerTxt, "LoanTimerTxt", "You are eligible to apply for Loan.");
        showColoured(loanAvailableTxt, "loanAvailableTxt", "Loan Available", kGreen);
        show(AppliedForLoanTxt, "AppliedForLoanTxt", "No");
        show(currentEmiTxt, "currentEmiTxt", "N.A.");
        show(loanBaltxt, "loanBaltxt", "00");
    }

    // The investment cooldown follows the loan's pattern, with its own flag, timer and keys, so
    // both can run side by side.
    if (Invested) {
        setInteractable(investBtn, "investBtn", false);
        investTimer -= dt;
        p.setFloat(kInvestTimer, static_cast<float>(investTimer));
        show(investTimerTxt, "investTimerTxt",
             "Wait For " + engine::formatFixed(investTimer, 0) + " Seconds to Invest Again");
        showColoured(investAvailableTxt, "investAvailableTxt", "Investment Not Available", kRed);
        p.setInt(kInvestStatus, 1);
        if (investTimer < 0.0) {
            Invested = false;
            p.setInt(kInvestStatus, 0);
        }
    } else {
        show(investTimerTxt, "investTimerTxt", " You are eligible to invest.");
        // The result text of the last investment stays readable through the cooldown and is
        // blanked once it is over.
        show(investResultTxt, "investResultTxt", " ");
        showColoured(investAvailableTxt, "investAvailableTxt", "Investment Available", kGreen);
        setInteractable(investBtn, "investBtn", true);
    }

    // Erasing moves the next timer into slot i, so i advances only past a timer that is kept.
    // Otherwise the one after an expired timer would miss its countdown in this frame.
    for (size_t i = 0; i < messageClears_.size();) {
        messageClears_[i] -= static_cast<float>(dt);
        if (messageClears_[i] > 0.f) {
            ++i;
            continue;
        }
        messageClears_.erase(messageClears_.begin() + static_cast<std::ptrdiff_t>(i));
        show(buyMesg, "buyMesg", " ");
    }
}

void MasterScript::ContinueGame() {
    if (engine::fieldSet(*this, StartOption, "StartOption")) StartOption->setActive(false);
}

// Brings the stored and the running state back to the beginning together. Deleting the keys alone
// would not do, since update writes several of them again from the fields.
void MasterScript::StartNewGame() {
    if (engine::fieldSet(*this, StartOption, "StartOption")) StartOption->setActive(false);
    for (const char* key : kGameKeys) engine::prefs().deleteKey(key);
    // The marks must be reset with the clock. A lastTime left at 600 would hold back the first
    // birthday until the new clock had passed 660 s.
    Timer = lastTime = preTime = timeDiff = 0.0;
    monthlySalary = kBaseSalary;
    currentBankBalance = 0.f;
    show(AppliedForLoanTxt, "AppliedForLoanTxt", "No");
    show(currentEmiTxt, "currentEmiTxt", "N.A.");
    _Age = kFirstAge;
    // With this flag left true, update would store the loan status as 1 again in the next frame.
    // The same holds for Invested.
    isAppliedForLoan = false;
    Invested = false;
    loanTimer = investTimer = 0.0;
    for (const auto& house : Houses)
        if (house) house->setActive(false);
    // All houses are hidden by now, so the first one stands alone.
    showHouse(0);
}

// Takes offer i if no loan is running. The amount is paid out at once, the instalment lowers the
// salary, and update counts down the wait and the debt.
void MasterScript::ApplyLoan(int i) {
    if (isAppliedForLoan) return;
    if (i < 0 || static_cast<size_t>(i) >= Loan.size()) {
        engine::log::error(describe() + ": field Loan has no offer " + std::to_string(i));
        return;
    }
    const Finance& L = Loan[static_cast<size_t>(i)];
    engine::Preferences& p = engine::prefs();
    isAppliedForLoan = true;
    p.setInt(kLoanStatus, 1);
    currentBankBalance += L.LoanAmount;
    storeBalance();
    // From a base of 10000 and an instalment of 2000, 8000 a month remain. The reduced salary is
    // stored because OnGameStart reads it back while the loan runs.
    monthlySalary -= L.Emi;
    p.setFloat(kMonthlySalary, monthlySalary);
    p.setFloat(kCurrentEmi, L.Emi);
    show(currentEmiTxt, "currentEmiTxt", engine::formatGeneral(L.Emi));
    // The interest is added once over the whole loan: 100000 at 10 percent makes 110000 owed.
    const std::string owed = engine::formatFixed(L.LoanAmount + L.Interest * L.LoanAmount / 100.f, 0);
    show(loanBaltxt, "loanBaltxt", owed);
    float owedValue = 0.f;
    // The debt is read back from the rounded text, so the stored value matches the label.
    engine::tryParseFloat(owed, owedValue);
    p.setFloat(kLoanBalance, owedValue);
    show(AppliedForLoanTxt, "AppliedForLoanTxt", "Yes");
    // Offers give minutes while the timer counts seconds: a Time of 2 waits 120 s.
    loanTimer = static_cast<double>(L.Time) * 60.0;
    p.setFloat(kLoanTimer, static_cast<float>(loanTimer));
}

// The flag is tested before the draw, so a call during the cooldown uses up no random number.
// InvestAt tests it again because it can be called directly.
void MasterScript::InvestMoney(int x) {
    if (Invested) return;
    InvestAt(x, engine::random().range(-5.f, 5.f));
}

// Checks the form, amount and duration before changing anything, so a rejected form leaves no
// cooldown and no booking behind.
void MasterScript::InvestAt(int x, float rate) {
    if (Invested) return;
    if (x < 0 || static_cast<size_t>(x) >= Invest.size()) {
        engine::log::error(describe() + ": field Invest has no form " + std::to_string(x));
        return;
    }
    const Investement& F = Invest[static_cast<size_t>(x)];
    // A form the scene left incomplete changes nothing: no cooldown without a length, no gain
    // without an amount.
    if (!F.investAmount || !F.investTime) {
        engine::log::error(describe() + ": form " + std::to_string(x) + " of field Invest lacks a dropdown");
        return;
    }
    float amount = 0.f;
    if (!engine::tryParseFloat(selectedText(*F.investAmount), amount)) {
        engine::log::error(describe() + ": investment amount \"" + selectedText(*F.investAmount) +
                           "\" is not a number");
        return;
    }
    // The option's position, not its text, selects the cooldown: position 2 waits 60 s. The option
    // count must therefore equal the table's length, and the order must match too.
    const int length = F.investTime->value();
    if (F.investTime->options.size() != std::size(kInvestSeconds) || length < 0 ||
        static_cast<size_t>(length) >= std::size(kInvestSeconds)) {
        engine::log::error(describe() + ": investment durations need " +
                           std::to_string(std::size(kInvestSeconds)) + " options, have " +
                           std::to_string(F.investTime->options.size()));
        return;
    }
    engine::Preferences& p = engine::prefs();
    Invested = true;
    p.setInt(kInvestStatus, 1);
    investTimer = kInvestSeconds[length];
    p.setFloat(kInvestTimer, static_cast<float>(investTimer));
    // Only the gain is booked, not the amount: 10000 at 2.5 percent adds 250, and at -2.5 percent
    // takes 250 away. A rate of exactly 0 leaves balance and result text as they are, though the
    // cooldown has begun.
    const float gain = amount * rate / 100.f;
    if (rate < 0.f)
        show(investResultTxt, "investResultTxt",
             "You Have Earned Loss of " + engine::formatFixed(rate, 2) + " %. That is " +
                 engine::formatFixed(gain, 2));
    else if (rate > 0.f)
        show(investResultTxt, "investResultTxt",
             "You Have Earned Profit of " + engine::formatFixed(rate, 2) + "%. That is " +
                 engine::formatFixed(gain, 2));
    else
        return;
    currentBankBalance += gain;
    storeBalance();
}

// The balance must exceed the price; an equal balance is refused. The price also serves to
// identify the house.
void MasterScript::BuyHouse(float price) {
    if (price < currentBankBalance) {
        currentBankBalance -= price;
        storeBalance();
        const long long whole = static_cast<long long>(price);
        // A price of 1000000 gives level 2. Any other price than these three gives level 0, which
        // is paid for but leaves the current house standing and the stored level unchanged.
        const int level = whole == 1500000 ? 3 : whole == 1000000 ? 2 : whole == 500000 ? 1 : 0;
        if (level > 0) {
            engine::prefs().setInt(kHouseBuy, level);
            for (const auto& house : Houses)
                if (house) house->setActive(false);
            showHouse(level);
        }
        showColoured(buyMesg, "buyMesg", "Your Purchase is Succesfull", kGreen);
    } else {
        showColoured(buyMesg, "buyMesg", "You Don't Have Enough Money!", kRed);
    }
    // Success and refusal both start a timer, which update counts down to blank the message.
    messageClears_.push_back(kMessageSeconds);
}

// InvestAt, which takes a chosen rate, is not among the operations registered here; InvestMoney
// is.
void MasterScript::declare(engine::TypeBuilder<MasterScript>& t) {
    t.field("Timer", &MasterScript::Timer)
        .field("lastTime", &MasterScript::lastTime)
        .field("preTime", &MasterScript::preTime)
        .field("timeDiff", &MasterScript::timeDiff)
        .field("monthlySalary", &MasterScript::monthlySalary)
        .field("currentBankBalance", &MasterScript::currentBankBalance)
        .field("loanTimer", &MasterScript::loanTimer)
        .field("investTimer", &MasterScript::investTimer)
        .field("_Age", &MasterScript::_Age)
        .field("ageText", &MasterScript::ageText)
        .field("monthlySalText", &MasterScript::monthlySalText)
        .field("bankBalText", &MasterScript::bankBalText)
        .field("currentAmountTxt", &MasterScript::currentAmountTxt)
        .field("AppliedForLoanTxt", &MasterScript::AppliedForLoanTxt)
        .field("currentEmiTxt", &MasterScript::currentEmiTxt)
        .field("moneyText", &MasterScript::moneyText)
        .field("loanAvailableTxt", &MasterScript::loanAvailableTxt)
        .field("investAvailableTxt", &MasterScript::investAvailableTxt)
        .field("investResultTxt", &MasterScript::investResultTxt)
        .field("investTimerTxt", &MasterScript::investTimerTxt)
        .field("LoanTimerTxt", &MasterScript::LoanTimerTxt)
        .field("loanBaltxt", &MasterScript::loanBaltxt)
        .field("buyMesg", &MasterScript::buyMesg)
        .field("loanApply1Btn", &MasterScript::loanApply1Btn)
        .field("loanApply2Btn", &MasterScript::loanApply2Btn)
        .field("investBtn", &MasterScript::investBtn)
        .field("StartOption", &MasterScript::StartOption)
        .field("isAppliedForLoan", &MasterScript::isAppliedForLoan)
        .field("Invested", &MasterScript::Invested)
        .field("Loan", &MasterScript::Loan)
        .field("Invest", &MasterScript::Invest)
        .field("Houses", &MasterScript::Houses)
        .op("ContinueGame", &MasterScript::ContinueGame)
        .op("StartNewGame", &MasterScript::StartNewGame)
        .op("ApplyLoan", &MasterScript::ApplyLoan)
        .op("InvestMoney", &MasterScript::InvestMoney)
        .op("BuyHouse", &MasterScript::BuyHouse)
        .op("OnGameStart", &MasterScript::OnGameStart);
}

void TaskControl::update() {
    if (!world().input().getMouseButtonDown(0)) return;
    // A press on a window's control is the window's: it never opens a place behind it.
    if (engine::Ui::of(world()).isPointerOverUi()) return;
    // The ray may hit nothing, or something without an object; both leave the windows as they are.
    auto hit = kit::pointerRay();
    if (!hit || !hit->gameObject) return;
    engine::log::info(hit->gameObject->name);
    OpenWindow(hit->gameObject);
}

// Picks window and entrance by the object's exact name. Any other object returns before a window
// is closed, so a tap on the scenery changes nothing.
void TaskControl::OpenWindow(engine::GameObject* obj) {
    if (!obj) return;
    engine::Ref<engine::GameObject>* window = nullptr;
    engine::Ref<engine::GameObject>* entrance = nullptr;
    if (obj->name == "Enter_Bank") {
        window = &bankWin;
        entrance = &enterBank;
    } else if (obj->name == "Enter_Market") {
        window = &marketWin;
        entrance = &enterMarket;
    } else if (obj->name == "Enter_Mall") {
        window = &mallWin;
        entrance = &enterMall;
    } else if (obj->name == "Enter_Home") {
        window = &homeWin;
        entrance = &enterHome;
    } else {
        return;
    }
    // This must come before the two lines below: it closes all four windows and turns the home
    // entrance on, which would undo the opening of a window or the hiding of that entrance.
    CloseWindow(0);
    if (*window) (*window)->setActive(true);
    if (*entrance) (*entrance)->setActive(false);
}

// Closes all windows, then shows entrance i: 0 home, 1 bank, 2 market, 3 mall. Any other index
// shows no entrance.
void TaskControl::CloseWindow(int i) {
    for (auto* w : {&homeWin, &bankWin, &marketWin, &mallWin})
        if (*w) (*w)->setActive(false);
    engine::Ref<engine::GameObject>* entrances[] = {&enterHome, &enterBank, &enterMarket, &enterMall};
    if (i >= 0 && i < 4 && *entrances[i]) (*entrances[i])->setActive(true);
}

void TaskControl::HideEntrances() {
    for (auto* e : {&enterHome, &enterBank, &enterMarket, &enterMall})
        if (*e) (*e)->setActive(false);
}

void TaskControl::declare(engine::TypeBuilder<TaskControl>& t) {
    t.field("enterHome", &TaskControl::enterHome)
        .field("enterBank", &TaskControl::enterBank)
        .field("enterMarket", &TaskControl::enterMarket)
        .field("enterMall", &TaskControl::enterMall)
        .field("spotBank", &TaskControl::spotBank)
        .field("spotMarket", &TaskControl::spotMarket)
        .field("spotMall", &TaskControl::spotMall)
        .field("homeWin", &TaskControl::homeWin)
        .field("bankWin", &TaskControl::bankWin)
        .field("marketWin", &TaskControl::marketWin)
        .field("mallWin", &TaskControl::mallWin)
        .op("CloseWindow", &TaskControl::CloseWindow);
}

// Reacts to the object tagged Player alone. The area's own name decides which entrance appears;
// with a name not listed here, only the arrow is hidden.
void SpotCheck::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (Arrow) Arrow->setActive(false);
    TaskControl* control = TaskControl::Instance();
    const std::string& spot = gameObject().name;
    engine::Ref<engine::GameObject>* entrance = spot == "Spot_Bank"     ? &control->enterBank
                                                : spot == "Spot_Market" ? &control->enterMarket
                                                : spot == "Spot_Mall"   ? &control->enterMall
                                                : spot == "Spot_Home"   ? &control->enterHome
                                                                        : nullptr;
    if (entrance && *entrance) (*entrance)->setActive(true);
}

// Hides all four entrances and not just this place's own, so no name lookup is needed, then brings
// the arrow back.
void SpotCheck::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    TaskControl::Instance()->HideEntrances();
    if (Arrow) Arrow->setActive(true);
}

void SpotCheck::declare(engine::TypeBuilder<SpotCheck>& t) {
    t.field("Arrow", &SpotCheck::Arrow);
}

}  // namespace Class8
