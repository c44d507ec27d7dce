/*
 * Ties the shared farm classes to grades 6 and 7 and registers the resulting types. The
 * declareFields templates list the fields and operations of each core class once, and each grade's
 * declare() instantiates them for its own type. Constructors pass in the grade's FarmLinks,
 * through which core code can reach that grade's Places, PanelClick and Tutorials and its rules
 * without naming a grade. Grade 7 also turns the sale hooks of PanelClick into events, which the
 * coin task and the preferences recorder subscribe to.
 */
#include "science/chemistry/wool_farm/wool_farm.h"

#include "play/results/analytics.h"
#include "science/chemistry/wool_farm/win_loose_checker.h"

namespace chemistry::farm {

// T is the grade's own type, while the member pointers belong to the core class; C++ converts a
// pointer to a base member into one for the derived type, so one list serves both grades. A field
// added to PlacesCore needs an entry here once to be exposed in both. The template is defined in
// this file, so the declare() functions that instantiate it have to be here too.
template <class T>
void PlacesCore::declareFields(engine::TypeBuilder<T>& t) {
    t.field("Place", &PlacesCore::Place)
        .field("Newhit", &PlacesCore::Newhit)
        .field("Player", &PlacesCore::Player)
        .field("Speed", &PlacesCore::Speed)
        .field("farmTimerPanel", &PlacesCore::farmTimerPanel)
        .field("farmPopPanel", &PlacesCore::farmPopPanel)
        .field("factoryTimerPanel", &PlacesCore::factoryTimerPanel)
        .field("factoryPopPanel", &PlacesCore::factoryPopPanel)
        .field("shopTimerPanel", &PlacesCore::shopTimerPanel)
        .field("shopPopPanel", &PlacesCore::shopPopPanel)
        .field("time", &PlacesCore::time)
        .field("anim", &PlacesCore::anim)
        .field("setTimeFarm", &PlacesCore::setTimeFarm)
        .field("setTimeFactory", &PlacesCore::setTimeFactory)
        .field("setTimeShop", &PlacesCore::setTimeShop)
        .field("startl", &PlacesCore::startl)
        .field("farmTimer", &PlacesCore::farmTimer)
        .field("factoryTimer", &PlacesCore::factoryTimer)
        .field("Farm", &PlacesCore::Farm)
        .field("woolWarn", &PlacesCore::woolWarn)
        .field("yarnWarn", &PlacesCore::yarnWarn)
        .field("Link", &PlacesCore::Link)
        .field("blocked", &PlacesCore::blocked)
        .op("panel", &PlacesCore::panel)
        .op("Wool", &PlacesCore::Wool)
        .op("Yarn", &PlacesCore::Yarn);
}

// Holds only what both grades expose. Grade 6 adds two more entries in its own declare(), so
// anything added here shows up in grade 7 as well.
template <class T>
void PanelClickCore::declareFields(engine::TypeBuilder<T>& t) {
    t.field("FarmPanel", &PanelClickCore::FarmPanel)
        .field("FactoryPanel", &PanelClickCore::FactoryPanel)
        .field("ShopPanel", &PanelClickCore::ShopPanel)
        .field("Gotwool", &PanelClickCore::Gotwool)
        .field("GotYarn", &PanelClickCore::GotYarn)
        .field("GotMoney", &PanelClickCore::GotMoney)
        .field("WoolImage", &PanelClickCore::WoolImage)
        .field("YarnImage", &PanelClickCore::YarnImage)
        .field("MoneyImage", &PanelClickCore::MoneyImage)
        .field("a", &PanelClickCore::a)
        .field("b", &PanelClickCore::b)
        .field("c", &PanelClickCore::c)
        .field("wool", &PanelClickCore::wool)
        .field("yarn", &PanelClickCore::yarn)
        .field("money", &PanelClickCore::money)
        .field("multi", &PanelClickCore::multi)
        .field("Diff", &PanelClickCore::Diff)
        .op("Panel", &PanelClickCore::Panel)
        .op("no", &PanelClickCore::no)
        .op("Do", &PanelClickCore::Do);
}

// The flag behind running_ has a different public name in each grade, so the caller supplies it:
// "startut" for grade 7 and "isTutorial" for grade 6. The other names are the same in both.
template <class T>
void TutorialsCore::declareFields(engine::TypeBuilder<T>& t, const char* runningName) {
    t.field(runningName, &TutorialsCore::running_)
        .field("FarmArrow", &TutorialsCore::FarmArrow)
        .field("FactoryArrow", &TutorialsCore::FactoryArrow)
        .field("ShopArrow", &TutorialsCore::ShopArrow)
        .field("FarmTut", &TutorialsCore::FarmTut)
        .field("FactoryTut", &TutorialsCore::FactoryTut)
        .field("ShopTut", &TutorialsCore::ShopTut)
        .field("GoodJob", &TutorialsCore::GoodJob)
        .field("Done1", &TutorialsCore::Done1)
        .field("Done2", &TutorialsCore::Done2)
        .field("Done3", &TutorialsCore::Done3)
        .field("TUTButton", &TutorialsCore::TUTButton)
        .field("StopButton", &TutorialsCore::StopButton)
        .op("StartTUT", &TutorialsCore::StartTUT)
        .op("StopTUT", &TutorialsCore::StopTUT)
        .op("Farm_TUT", &TutorialsCore::Farm_TUT)
        .op("Factory_TUT", &TutorialsCore::Factory_TUT)
        .op("Shop_TUT", &TutorialsCore::Shop_TUT);
}

// Some names here differ from similar ones in PlacesCore only in case, such as farmtimerPanel
// against farmTimerPanel and newhit against Newhit. The strings are separate keys, so keep the
// spelling of each list.
template <class T>
void AnimatorsCore::declareFields(engine::TypeBuilder<T>& t) {
    t.field("anim", &AnimatorsCore::anim)
        .field("Player", &AnimatorsCore::Player)
        .field("Speed", &AnimatorsCore::Speed)
        .field("farmtimerPanel", &AnimatorsCore::farmtimerPanel)
        .field("farmPanel", &AnimatorsCore::farmPanel)
        .field("GotWool", &AnimatorsCore::GotWool)
        .field("time", &AnimatorsCore::time)
        .field("TimerText", &AnimatorsCore::TimerText)
        .field("farmbool", &AnimatorsCore::farmbool)
        .field("Inipos", &AnimatorsCore::Inipos)
        .field("newhit", &AnimatorsCore::newhit)
        .op("Panel", &AnimatorsCore::Panel);
}

template <class T>
void BuyCore::declareFields(engine::TypeBuilder<T>& t) {
    t.field("BuyOnsheep", &BuyCore::BuyOnsheep)
        .field("buyonfactory", &BuyCore::buyonfactory)
        .field("buyonshop", &BuyCore::buyonshop)
        .field("BuyPanel", &BuyCore::BuyPanel)
        .field("Money", &BuyCore::Money)
        .field("RegPanel", &BuyCore::RegPanel)
        .field("sheepimage", &BuyCore::sheepimage)
        .field("factoryimage", &BuyCore::factoryimage)
        .field("ShopImage", &BuyCore::ShopImage)
        .op("buybutton", &BuyCore::buybutton)
        .op("BackButton", &BuyCore::BackButton)
        .op("buysheep", &BuyCore::buysheep)
        .op("buyfactory", &BuyCore::buyfactory)
        .op("buyshop", &BuyCore::buyshop)
        .op("Reg", &BuyCore::Reg);
}

namespace {

// The values are matched to the members of FarmRules by position. Four of the five are bools, so a
// changed member order would still compile and silently swap rules between the grades.
const FarmRules kGrade7{7.f, true, true, false, false};
const FarmRules kGrade6{10.f, false, false, true, true};

// Builds the lookups from one grade's three types. The lambdas capture nothing and read the
// Instance slot at the time of each call, so the links can be built before any of these objects is
// awake and follow the slot when its content changes. The written return types turn the grade's
// pointers into core pointers, which gives both grades the same signature. Only the address of
// `rules` is kept, so it has to outlive the links; the two constants above do.
template <class Places, class PanelClick, class Tutorials>
FarmLinks linksOf(const FarmRules& rules) {
    return {[]() -> PlacesCore* { return Places::Instance.get(); },
            []() -> PanelClickCore* { return PanelClick::Instance.get(); },
            []() -> TutorialsCore* { return Tutorials::Instance.get(); }, &rules};
}

}  // namespace

const FarmLinks& grade7Links() {
    // Built on the first call and kept until the program ends, so every grade 7 object receives
    // the same links and the reference does not dangle.
    static const FarmLinks links = linksOf<Class7::Places, Class7::PanelClick, Class7::Tutorials>(kGrade7);
    return links;
}

const FarmLinks& grade6Links() {
    static const FarmLinks links = linksOf<Class6::Places, Class6::PanelClick, Class6::Tutorials>(kGrade6);
    return links;
}

}  // namespace chemistry::farm

using chemistry::farm::grade6Links;
using chemistry::farm::grade7Links;

namespace Class7 {

void CanvasEnums::declare(engine::TypeBuilder<CanvasEnums>& t) {
    t.field("LinkCanvas", &CanvasEnums::LinkCanvas);
}

Places::Places() : PlacesCore(grade7Links()) {}
void Places::declare(engine::TypeBuilder<Places>& t) {
    declareFields(t);
}

PanelClick::PanelClick() : PanelClickCore(grade7Links()) {}
void PanelClick::awake() {
    // `multi` is set only when the slot accepts this object; one that is turned away keeps the
    // value it had.
    if (Instance.offer(this)) multi = 1;
}
// Grade 6 overrides neither this hook nor raiseEarnedCoin(), so a sale there reaches no listener
// of these two events.
void PanelClick::raiseOnclick() {
    if (Onclick.hasHandlers()) Onclick.raise();
}
// The number passed on is what WinLooseChecker::SetCoinsEarned adds to its total, so it has to be
// the amount of this one sale.
void PanelClick::raiseEarnedCoin(int yarnUnits) {
    if (eventEarnedCoin.hasHandlers()) eventEarnedCoin.raise(yarnUnits);
}
void PanelClick::declare(engine::TypeBuilder<PanelClick>& t) {
    declareFields(t);
}

Tutorials::Tutorials() : TutorialsCore(grade7Links()) {}
void Tutorials::declare(engine::TypeBuilder<Tutorials>& t) {
    // The name matches the `startut` reference in the class, so the registered field and the C++
    // member stand for the same flag.
    declareFields(t, "startut");
}

Animators::Animators() : AnimatorsCore(grade7Links()) {}
void Animators::declare(engine::TypeBuilder<Animators>& t) {
    declareFields(t);
}

Buy::Buy() : BuyCore(grade7Links()) {}
void Buy::declare(engine::TypeBuilder<Buy>& t) {
    declareFields(t);
}

}  // namespace Class7

namespace Class6 {

void CanvasEnums::declare(engine::TypeBuilder<CanvasEnums>& t) {
    t.field("LinkCanvas", &CanvasEnums::LinkCanvas);
}

Places::Places() : PlacesCore(grade6Links()) {}
void Places::declare(engine::TypeBuilder<Places>& t) {
    declareFields(t);
}

PanelClick::PanelClick() : PanelClickCore(grade6Links()) {}
void PanelClick::awake() {
    // The same rule as in grade 7, but on a slot of its own: an instance of the other grade does
    // not affect the outcome.
    if (Instance.offer(this)) multi = 1;
}
void PanelClick::declare(engine::TypeBuilder<PanelClick>& t) {
    declareFields(t);
    // Both members are inherited from PanelClickCore. They exist in grade 7 too, but its declare()
    // does not list them.
    t.field("earned", &PanelClick::earned).field("flag", &PanelClick::flag);
}

Tutorials::Tutorials() : TutorialsCore(grade6Links()) {}
void Tutorials::declare(engine::TypeBuilder<Tutorials>& t) {
    declareFields(t, "isTutorial");
}

Animators::Animators() : AnimatorsCore(grade6Links()) {}
void Animators::declare(engine::TypeBuilder<Animators>& t) {
    declareFields(t);
}

Buy::Buy() : BuyCore(grade6Links()) {}
void Buy::declare(engine::TypeBuilder<Buy>& t) {
    declareFields(t);
}

}  // namespace Class6

// The grade prefix keeps classes of the same name apart, such as Class7.Buy and Class6.Buy.
// WinLooseChecker and fibretofabricanalytics exist for grade 7 only. A new farm type needs its own
// line here, and a changed string changes the name it is registered under.
void registerWoolFarm(engine::Registry& r) {
    r.add<Class7::CanvasEnums>("Class7.CanvasEnums");
    r.add<Class7::Places>("Class7.Places");
    r.add<Class7::PanelClick>("Class7.PanelClick");
    r.add<Class7::Tutorials>("Class7.Tutorials");
    r.add<Class7::FibreLearn>("Class7.FibreLearn");
    r.add<Class7::Animators>("Class7.Animators");
    r.add<Class7::Buy>("Class7.Buy");
    r.add<Class7::WinLooseChecker>("Class7.WinLooseChecker");
    r.add<Class7::fibretofabricanalytics>("Class7.fibretofabricanalytics");
    r.add<Class6::CanvasEnums>("Class6.CanvasEnums");
    r.add<Class6::Places>("Class6.Places");
    r.add<Class6::PanelClick>("Class6.PanelClick");
    r.add<Class6::Tutorials>("Class6.Tutorials");
    r.add<Class6::FibreLearn>("Class6.FibreLearn");
    r.add<Class6::Animators>("Class6.Animators");
    r.add<Class6::Buy>("Class6.Buy");
}
