/*
 * Runs a wool-to-yarn-to-coins game in which a player object walks to a tapped place, waits there
 * and collects from a pop-up. PlacesCore does the walking and the timed waits, PanelClickCore
 * keeps the wool and yarn counts and sells, and BuyCore spends the coins on shorter waits or a
 * higher sale multiplier. The components find one another through FarmLinks, whose lookups may
 * return null, and FarmRules selects the grade's behaviour. Two things are shared between them:
 * the three stage flags in PlacesCore::main, and `blocked`, which stops new taps while a visit is
 * in progress. Coins and owned upgrades are kept in the preferences, so labels and upgrades are
 * read back from there.
 */
#include "science/chemistry/wool_farm/farm_core.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/store/preferences.h"
#include "kit/pointer/pointer_ray.h"

namespace chemistry::farm {

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setText(const engine::Ref<engine::Text>& label, const std::string& value) {
    if (label) label->text = value;
}

std::string wholePart(float seconds) {
    return engine::formatSecondsTruncated(seconds);
}

int storedMoney() {
    return engine::prefs().getInt("Money", 0);
}

// ---- Places ----

PlacesCore::PlacesCore(const FarmLinks& links) : setTimeFactory(links.rules->factoryTime), links_(links) {}

// Looks the component up on each call and warns only the first time it is absent, since callers
// may run every frame. Callers must handle null.
TutorialsCore* PlacesCore::tutorials() {
    TutorialsCore* t = links_.tutorials();
    if (!t && !warnedTutorials_) {
        engine::log::warning(describe() + ": no live Tutorials in the scene; the tutorial calls are skipped");
        warnedTutorials_ = true;
    }
    return t;
}

PanelClickCore* PlacesCore::panelClick() {
    PanelClickCore* p = links_.panel();
    if (!p && !warnedPanel_) {
        engine::log::error(describe() + ": no live PanelClick in the scene (PanelClick.Instance)");
        warnedPanel_ = true;
    }
    return p;
}

void PlacesCore::setWalk(bool walking) {
    if (anim) anim->setBool("Walk", walking);
}

void PlacesCore::setStage(size_t i, bool open) {
    // Growing the list fills new entries with true and keeps existing ones. Without it the write
    // below could go past the end, as main is empty until start() runs. The index must be 0, 1 or
    // 2.
    if (main.size() < 3) main.resize(3, true);
    main[i] = open;
}

void PlacesCore::start() {
    time = setTimeFarm;
    startl = true;
    main = {true, true, true};
}

void PlacesCore::update() {
    const float dt = engine::time().deltaTime();
    PanelClickCore* pc = panelClick();
    const int wool = pc ? pc->a : 0;

    time -= dt;
    setText(farmTimer, wholePart(time));
    // With per-wool timing, 3 wool and 7 seconds each, the label shows time + 21 - 7. Arrival at
    // the factory sets time to 7, so it counts down from 21, the same length panel() waits.
    if (links_.rules->factoryPerWool)
        setText(factoryTimer, wholePart(time + setTimeFactory * static_cast<float>(wool) - setTimeFactory));
    else
        setText(factoryTimer, wholePart(time));

    if (engine::input().getMouseButtonDown(0) && !blocked) {
        auto hit = kit::pointerRay({});
        if (hit && hit->gameObject) {
            if (TutorialsCore* t = tutorials()) show(t->GoodJob, false);
            startl = true;
            Newhit = hit->gameObject;
            if (Player) {
                const engine::Vector3 at = Newhit->transform().position();
                // The target's x and z are combined with the player's own height, so the player
                // turns sideways without tilting up or down.
                Player->transform().lookAt({at.x, Player->transform().position().y, at.z});
            }
        }
        if (Newhit) setWalk(true);
    }

    if (!Newhit || !Player) return;
    engine::Transform& player = Player->transform();
    const engine::Vector3 target = Newhit->transform().position();
    // Measured before this frame's move, so arrival is recognised on an update after the one that
    // brings the player to the stand point.
    const engine::Vector3 d = player.position() - target;
    const engine::Vector3 stand = target + engine::Vector3(0.f, 0.2f, 0.2f);
    player.setPosition(engine::Vector3::moveTowards(player.position(), stand, Speed * dt));

    // startl lets one tap cause one arrival; the next tap that hits something sets it again.
    // Without it the arrival work would repeat every frame while the player stands there.
    if (!(d == engine::Vector3(0.f, 0.2f, 0.2f)) || !startl) return;
    startl = false;
    for (size_t i = 0; i < 3; ++i) {
        if (!stage(i)) {
            engine::log::info("you are done here");
            continue;
        }
        if (auto* place = Newhit->getComponent<CanvasEnumsCore>()) {
            if (place->LinkCanvas == 1) {
                // Restarts the shared countdown at the length panel() is about to wait, so the
                // label and the pop-up agree.
                time = setTimeFarm;
                if (TutorialsCore* t = tutorials()) {
                    t->Farm_TUT();
                    show(t->TUTButton, false);
                }
            }
            if (place->LinkCanvas == 2) {
                time = setTimeFactory;
                if (TutorialsCore* t = tutorials()) t->Factory_TUT();
            }
            startStep(panel());
        }
        setWalk(false);
    }
}

// Carries out the visit for the tapped place. The link is read once at the start, so the branch
// stays fixed across the wait. The farm and factory branches block taps, show a timer, wait, then
// open their pop-up; the shop opens its pop-up at once. Stage flags are changed last: a finished
// farm or factory visit closes its own stage and opens the other two.
engine::Step PlacesCore::panel() {
    const bool logs = links_.rules->extraLogs;
    if (logs) engine::log::info("panel");
    auto* place = Newhit ? Newhit->getComponent<CanvasEnumsCore>() : nullptr;
    const int link = place ? place->LinkCanvas : 0;
    PanelClickCore* pc = panelClick();
    if (link == 1) {
        if (!stage(0)) co_return;
        blocked = true;
        setWalk(false);
        show(farmTimerPanel, true);
        co_await engine::seconds(setTimeFarm);
        if (logs) engine::log::info("1");
        show(farmTimerPanel, false);
        show(farmPopPanel, true);
        // The farm accepts taps again as soon as its pop-up opens. The factory and shop branches
        // stay blocked until PanelClickCore clears the flag in Do() or no().
        if (PlacesCore* p = links_.places()) p->blocked = false;
        setStage(0, false);
        setStage(1, true);
        setStage(2, true);
    } else if (link == 2) {
        // A missing PanelClick is treated like having no wool. The warning runs as a step of its
        // own, and this one ends without blocking taps.
        if (!stage(1) || !pc || pc->a <= 0) {
            if (logs) engine::log::info("you do not have wool");
            startStep(Wool());
            co_return;
        }
        if (!pc->Gotwool) co_return;
        blocked = true;
        setWalk(false);
        show(factoryTimerPanel, true);
        // Worked out once, before the wait: 3 wool at 7 seconds gives 21. Later changes to the
        // wool count or the factory time do not alter a run already started.
        const float wait =
            links_.rules->factoryPerWool ? setTimeFactory * static_cast<float>(pc->a) : setTimeFactory;
        co_await engine::seconds(wait);
        if (logs) engine::log::info("2");
        show(factoryTimerPanel, false);
        show(factoryPopPanel, true);
        setStage(1, false);
        setStage(2, true);
        setStage(0, true);
    } else if (link == 3) {
        if (!stage(2) || !pc || pc->b <= 0) {
            if (logs) {
                engine::log::info("you do not have yarn");
                engine::log::info(!stage(2) ? "Nahi Hai" : "sahi hai");
            }
            startStep(Yarn());
            co_return;
        }
        if (!pc->GotYarn) co_return;
        if (TutorialsCore* t = tutorials()) t->Shop_TUT();
        blocked = true;
        setWalk(false);
        show(shopPopPanel, true);
        if (logs) engine::log::info("3");
        // Stage 2 is left open here; it is sell() that closes it, so leaving the shop through no()
        // keeps it available.
        setStage(0, true);
        setStage(1, true);
    }
}

// The reference is taken by value so that the coroutine holds its own copy across the two-second
// wait.
engine::Step PlacesCore::warn(engine::Ref<engine::GameObject> warning) {
    show(warning, true);
    co_await engine::seconds(2.f);
    show(warning, false);
    if (links_.rules->extraLogs) engine::log::info("wool");
}

engine::Step PlacesCore::Wool() {
    return warn(woolWarn);
}

engine::Step PlacesCore::Yarn() {
    return warn(yarnWarn);
}

// ---- PanelClick ----

PanelClickCore::PanelClickCore(const FarmLinks& links) : links_(links) {}

TutorialsCore* PanelClickCore::tutorials() {
    TutorialsCore* t = links_.tutorials();
    if (!t && !warnedTutorials_) {
        engine::log::warning(describe() + ": no live Tutorials in the scene; the tutorial calls are skipped");
        warnedTutorials_ = true;
    }
    return t;
}

void PanelClickCore::start() {
    earned = 0;
    setText(money, std::to_string(storedMoney()));
}

void PanelClickCore::update() {
    // Refreshed every frame because BuyCore also changes the stored coins.
    setText(money, std::to_string(storedMoney()));
}

// Handles the pop-up buttons: 1 collects wool, 2 collects yarn, 3 sells, and other values do
// nothing. Each of the three starts Do(), which lets the player tap again a second later.
void PanelClickCore::Panel(int x) {
    PlacesCore* places = links_.places();
    if (x == 1) {
        show(FarmPanel, false);
        Gotwool = true;
        a += 1;
        setText(wool, std::to_string(a));
        setText(yarn, std::to_string(b));
        if (TutorialsCore* t = tutorials()) t->Factory_TUT();
        startStep(Do());
        if (places) {
            if (places->main.size() < 3) places->main.resize(3, true);
            // Reopens the farm stage that panel() closed, so collecting the wool is what allows
            // another farm visit.
            places->main[0] = true;
        }
    } else if (x == 2) {
        show(FactoryPanel, false);
        GotYarn = true;
        // All wool turns into yarn one for one and joins what is already held: a = 3 and b = 1
        // give b = 4. The sum must come before a is cleared.
        b = b + a;
        a = 0;
        setText(yarn, std::to_string(b));
        startStep(Do());
        setText(wool, std::to_string(a));
        if (TutorialsCore* t = tutorials()) t->Shop_TUT();
    } else if (x == 3) {
        sell();
    }
}

// Turns all yarn into coins and adds them to the stored balance. The order matters: the price and
// the event both need b before it is zeroed, and c must be copied before its own reset.
void PanelClickCore::sell() {
    raiseOnclick();
    show(ShopPanel, false);
    if (TutorialsCore* t = tutorials()) {
        show(t->StopButton, false);
        show(t->TUTButton, false);
        if (!links_.rules->gradeSixTour || t->running()) show(t->GoodJob, true);
    }
    if (PlacesCore* places = links_.places()) {
        if (places->main.size() < 3) places->main.resize(3, true);
        places->main[2] = false;
    }
    startStep(Do());
    // c returns to 0 after every sale, so this is normally multi * b: 3 yarn at multi 2 earns 6
    // coins.
    c = multi * (b + c);
    raiseEarnedCoin(b);
    if (links_.rules->postEverySale) won();
    b = 0;
    setText(money, std::to_string(storedMoney()));
    setText(wool, std::to_string(a));
    setText(yarn, std::to_string(b));
    engine::Preferences& p = engine::prefs();
    p.setInt("Money", p.hasKey("Money") ? p.getInt("Money") + c : c);
    // Kept because c is cleared next, while the running total below still needs the amount.
    const int sale = c;
    c = 0;
    if (links_.rules->postEverySale) return;
    earned += sale;
    // The total may pass 10 without hitting it: sales of 4, 4 and 3 reach 11 and win on the third.
    // flag stops later sales from reporting the win again.
    if (!flag && earned >= 10) {
        engine::log::info("WIN");
        flag = true;
        won();
    }
}

// Closes the shop without selling. The yarn is kept and taps are accepted immediately, without the
// delay in Do().
void PanelClickCore::no() {
    show(ShopPanel, false);
    if (PlacesCore* places = links_.places()) places->blocked = false;
}

engine::Step PanelClickCore::Do() {
    co_await engine::seconds(1.f);
    // Places is looked up after the wait instead of being held across it, since the scene may have
    // changed during that second.
    if (PlacesCore* places = links_.places()) places->blocked = false;
}

// ---- Tutorials ----

TutorialsCore::TutorialsCore(const FarmLinks& links) : links_(links) {}

void TutorialsCore::start() {
    if (links_.rules->gradeSixTour) StopTUT();
}

// Shows the arrow and panel on the first call and hides them on later ones. `done` refers to the
// caller's flag, so setting it in advance turns a call into a plain hide, which StopTUT() relies
// on.
void TutorialsCore::hint(const char* line, bool& done, const engine::Ref<engine::GameObject>& arrow,
                         const engine::Ref<engine::GameObject>& panel) {
    engine::log::info(line);
    const bool wasDone = done;
    show(arrow, !wasDone);
    show(panel, !wasDone);
    if (!wasDone) done = true;
}

void TutorialsCore::Farm_TUT() {
    if (!running_ && !links_.rules->gradeSixTour) return;
    hint("1", Done1, FarmArrow, FarmTut);
}

void TutorialsCore::Factory_TUT() {
    if (!running_ && !links_.rules->gradeSixTour) return;
    hint("2", Done2, FactoryArrow, FactoryTut);
}

void TutorialsCore::Shop_TUT() {
    if (!running_ && !links_.rules->gradeSixTour) return;
    // Read before hint(), which sets Done3 and would make the first call look like a repeat.
    const bool wasDone = Done3;
    hint("3", Done3, ShopArrow, ShopTut);
    if (links_.rules->gradeSixTour) {
        if (!wasDone) StopTUT();
    } else if (wasDone) {
        show(TUTButton, true);
    }
}

void TutorialsCore::StartTUT() {
    // Outside the grade 6 rules, Farm_TUT() returns early unless running_ is already true, so the
    // flag has to be set before the first hint.
    if (!links_.rules->gradeSixTour) running_ = true;
    show(TUTButton, false);
    show(StopButton, true);
    Done1 = Done2 = Done3 = false;
    Farm_TUT();
    if (links_.rules->gradeSixTour) running_ = true;
}

void TutorialsCore::StopTUT() {
    show(StopButton, false);
    // Marking all three done first makes the calls below hide their hints. It also ends the mutual
    // call: Shop_TUT() calls StopTUT() only while Done3 is false.
    Done1 = Done2 = Done3 = true;
    Farm_TUT();
    Factory_TUT();
    Shop_TUT();
    if (links_.rules->gradeSixTour) show(TUTButton, true);
    // Cleared last, because under the grade 7 rules the three calls above do nothing once running_
    // is false, and a visible arrow would stay on screen.
    running_ = false;
}

// ---- FibreLearn ----

void FibreLearnCore::start() {
    // Captures the scale that onMouseExit() restores, replacing any value set through the
    // registered field.
    originalScale = transform().localScale;
}

void FibreLearnCore::onMouseOver() {
    transform().localScale = newScale;
    show(thisPanel, true);
}

void FibreLearnCore::onMouseExit() {
    transform().localScale = originalScale;
    show(thisPanel, false);
}

// ---- Animators ----

AnimatorsCore::AnimatorsCore(const FarmLinks& links) : links_(links) {}

void AnimatorsCore::start() {
    farmbool = true;
}

void AnimatorsCore::update() {
    const float dt = engine::time().deltaTime();
    time -= dt;
    setText(TimerText, wholePart(time));
    engine::log::info("1");
    engine::log::info(engine::formatGeneral(time));

    if (engine::input().getMouseButtonDown(0)) {
        auto hit = kit::pointerRay({});
        if (hit && hit->gameObject) newhit = hit->gameObject;
    }
    PanelClickCore* pc = links_.panel();
    if (!pc && !warnedPanel_) {
        engine::log::error(describe() + ": no live PanelClick in the scene (PanelClick.Instance)");
        warnedPanel_ = true;
    }
    // Once wool has been collected this walker stops moving for good, though the timer above keeps
    // counting. A missing PanelClick does not stop it.
    if ((pc && pc->Gotwool) || !newhit || !Player) return;
    engine::Transform& player = Player->transform();
    const engine::Vector3 stand = newhit->transform().position() + engine::Vector3(0.f, 0.2f, 0.2f);
    player.setPosition(engine::Vector3::moveTowards(player.position(), stand, Speed * dt));
    // The stand point has the same x as the target, so equal x counts as arrival and the snap
    // below covers any remaining y or z distance.
    if (player.position().x == newhit->transform().position().x) {
        Inipos = player.position();
        player.setPosition(stand);
        startStep(Panel());
        if (time < 0.f) time = 10.f;
        // Clearing the target makes the farm step start once per tap instead of on every frame
        // spent at the stand point.
        newhit.reset();
    }
}

engine::Step AnimatorsCore::Panel() {
    show(farmtimerPanel, true);
    co_await engine::seconds(10.f);
    show(farmtimerPanel, false);
    show(farmPanel, true);
}

// ---- Buy ----

BuyCore::BuyCore(const FarmLinks& links) : links_(links) {}

// Reapplies upgrades bought earlier, because the wait times and multiplier live on scene
// components while ownership lives in the preferences. The presence of a key marks ownership; its
// value is not read.
void BuyCore::start() {
    engine::Preferences& p = engine::prefs();
    PlacesCore* places = links_.places();
    PanelClickCore* pc = links_.panel();
    if (!places || !pc)
        engine::log::error(describe() +
                           ": the owned upgrades need a live Places and PanelClick in the scene");
    if (p.hasKey("Factory")) {
        show(factoryimage, false);
        show(buyonfactory, true);
        // Shortens the factory time by 2 seconds, so the default 7 becomes 5. With per-wool
        // timing, 3 wool then take 15 seconds instead of 21.
        if (places) places->setTimeFactory -= 2.f;
    }
    if (p.hasKey("Shop")) {
        show(ShopImage, false);
        show(buyonshop, true);
        if (pc) pc->multi = 2;
    }
    if (p.hasKey("Sheep")) {
        show(sheepimage, false);
        show(BuyOnsheep, true);
        if (places) places->setTimeFarm -= 2.f;
    }
}

// Hides the picture of each owned upgrade by checking its key every frame, so the buy methods only
// need to save the key.
void BuyCore::update() {
    engine::Preferences& p = engine::prefs();
    setText(Money, std::to_string(storedMoney()));
    if (p.hasKey("Factory")) show(factoryimage, false);
    if (p.hasKey("Sheep")) show(sheepimage, false);
    if (p.hasKey("Shop")) show(ShopImage, false);
}

// Restores normal speed only if this component stopped time. Disabling and destroying both come
// here, so closing the scene with the panel open does not leave the game frozen, and a second call
// does nothing.
void BuyCore::releaseTime() {
    if (!holdsTime_) return;
    holdsTime_ = false;
    engine::time().timeScale = 1.f;
}

void BuyCore::onDisable() {
    releaseTime();
}

void BuyCore::onDestroy() {
    releaseTime();
}

void BuyCore::buybutton() {
    show(BuyPanel, true);
    engine::time().timeScale = 0.f;
    holdsTime_ = true;
}

void BuyCore::BackButton() {
    show(BuyPanel, false);
    engine::time().timeScale = 1.f;
    // Dropping the hold keeps a later disable or destroy from overwriting a time scale set
    // elsewhere.
    holdsTime_ = false;
}

// Only compares the balance with the price and shows the notice when it falls short; each buy
// method subtracts the coins itself. Having exactly the price is enough.
bool BuyCore::pay(int price) {
    if (storedMoney() < price) {
        startStep(Reg());
        return false;
    }
    return true;
}

void BuyCore::buysheep() {
    if (!pay(3)) return;
    engine::Preferences& p = engine::prefs();
    show(BuyOnsheep, true);
    p.setInt("Sheep", 1);
    p.setInt("Money", storedMoney() - 3);
    if (PlacesCore* places = links_.places()) places->setTimeFarm -= 1.f;
}

void BuyCore::buyfactory() {
    if (!pay(10)) return;
    engine::Preferences& p = engine::prefs();
    show(buyonfactory, true);
    p.setInt("Money", storedMoney() - 10);
    p.setInt("Factory", 1);
    // Applies the upgrade to the running scene at once, while the saved key lets start() apply it
    // in later ones.
    if (PlacesCore* places = links_.places()) places->setTimeFactory -= 2.f;
}

void BuyCore::buyshop() {
    if (!pay(20)) return;
    engine::Preferences& p = engine::prefs();
    show(buyonshop, true);
    p.setInt("Money", storedMoney() - 20);
    p.setInt("Shop", 1);
    // Assigned, not multiplied, so the multiplier stays 2 however often this or start() sets it.
    if (PanelClickCore* pc = links_.panel()) pc->multi = 2;
}

engine::Step BuyCore::Reg() {
    show(RegPanel, true);
    co_await engine::seconds(2.f);
    show(RegPanel, false);
}

}  // namespace chemistry::farm
