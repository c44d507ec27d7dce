/*
 * Runs the menu's scene changes and the learn scene's timed script. The static isAR carries the
 * chosen mode from scene to scene: the toggle writes it, awake() puts it back on a new scene's
 * toggle, and the level buttons read it to pick one of two scenes. The learn scene splits its work
 * between a step, which waits, sets texts and starts the car, and update(), which stays idle until
 * the step raises ishow.
 */
#include "science/physics/motion_time_cars/motion_time_menu.h"

#include <array>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/math/format.h"
#include "engine/math/mathf.h"
#include "engine/scene/scene_manager.h"
#include "play/loading/loader.h"
#include "play/results/analytics.h"
#include "science/physics/common/level_flow.h"
#include "science/physics/motion_time_cars/car_control.h"

namespace Class7 {

namespace {

// The screen goes up before the asynchronous load is asked for, so the wait is covered from its
// start.
void loadWithLoadingScreen(const std::string& scene) {
    shell::showLoadingScreen<Loader>();
    engine::world().scenes().loadSceneAsync(scene);
}

}  // namespace

void UiManager::awake() {
    // A function-local static runs its initializer once per process, so the reset is registered
    // once however many managers wake up.
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { isAR = true; });
        return true;
    }();
    (void)resetRegistered;
    instance.offer(this);
    // Level scenes carry the manager for their result objects only, without a toggle.
    if (ARmode) ARmode->setIsOnWithoutNotify(isAR);
}

// Without a toggle the mode stays as it was and the unset field is reported.
void UiManager::ChangeMode() {
    if (ARmode)
        isAR = ARmode->isOn();
    else
        engine::reportUnsetField(*this, "ARmode");
}

void UiManager::PlayAgain() {
    startStep(physics_levels::loadAfterPost<Analytics>(world(), world().scenes().activeSceneIndex()));
}

// With isAR true this picks Speed_MotionTime, otherwise Speed_MotionTimeNonar; Time() and
// Distance() choose in the same way.
void UiManager::Speed() {
    loadWithLoadingScreen(isAR ? "Speed_MotionTime" : "Speed_MotionTimeNonar");
}

void UiManager::Time() {
    loadWithLoadingScreen(isAR ? "Time_MotionTime" : "Time_MotionTimeNonar");
}

void UiManager::Distance() {
    loadWithLoadingScreen(isAR ? "Distance_MotionTime" : "Distance_MotionTimeNonar");
}

// Loads directly, without the loading screen that MainMenu() and the three level buttons put up.
void UiManager::Menu() {
    world().scenes().loadScene("Menu_MotionTime_7");
}

void UiManager::MainMenu() {
    loadWithLoadingScreen("PhysicsMainMenu");
}

void UiManager::declare(engine::TypeBuilder<UiManager>& t) {
    t.field("ARmode", &UiManager::ARmode)
        .field("successText", &UiManager::successText)
        .field("loseText", &UiManager::loseText)
        .op("ChangeMode", &UiManager::ChangeMode)
        .op("PlayAgain", &UiManager::PlayAgain)
        .op("Speed", &UiManager::Speed)
        .op("Time", &UiManager::Time)
        .op("Distance", &UiManager::Distance)
        .op("Menu", &UiManager::Menu)
        .op("MainMenu", &UiManager::MainMenu);
}

void distancelearn::start() {
    startStep(starttut());
}

// The waits add up: line1 shows at 2 s, line2 at 7 s, and the car starts at 9 s.
engine::Step distancelearn::starttut() {
    co_await engine::seconds(2.f);
    if (itext) itext->setText(line1);
    co_await engine::seconds(5.f);
    if (itext) itext->setText(line2);
    co_await engine::seconds(2.f);
    // Checked only here, so the first two texts appear even without a car; the readout is then not
    // started.
    if (!_car) {
        engine::reportUnsetField(*this, "_car");
        co_return;
    }
    // The car's own choice is the right one here, so it always drives to the correct point.
    _car->requiredDistance = _car->distance;
    _car->Run();
    // No wait lies between here and the reset of t, so update() can't run with ishow set and an
    // old t.
    ishow = true;
    engine::log::info(engine::formatGeneral(_car->t));
    t = 0.f;
}

void distancelearn::update() {
    if (!ishow) return;
    // t grows by one half per second: after 1 s it is 0.5 and the readout shows 600m/s, and after
    // 3 s it passes 1.5 and line3 takes over.
    t += world().time().deltaTime() / 2.f;
    if (!itext) return;
    if (t > 1.5f)
        itext->setText(line3);
    else
        itext->setText(engine::formatFixed(engine::mathf::lerp(0.f, 1200.f, t), 0) + "m/s");
}

void distancelearn::declare(engine::TypeBuilder<distancelearn>& t) {
    t.field("line1", &distancelearn::line1)
        .field("line2", &distancelearn::line2)
        .field("line3", &distancelearn::line3)
        .field("itext", &distancelearn::itext)
        .field("_car", &distancelearn::_car)
        .field("textpanel", &distancelearn::textpanel)
        .field("distance", &distancelearn::distance)
        .field("ishow", &distancelearn::ishow)
        .field("t", &distancelearn::t)
        .op("starttut", &distancelearn::starttut);
}

void motiontimeanalytics::declare(engine::TypeBuilder<motiontimeanalytics>& t) {
    t.field("_point", &motiontimeanalytics::_point)
        .field("previoustime", &motiontimeanalytics::previoustime)
        .field("curenttime", &motiontimeanalytics::curenttime)
        .field("isanalytics", &motiontimeanalytics::isanalytics)
        .op("Addscore", &motiontimeanalytics::Addscore);
}

}  // namespace Class7

std::span<const engine::EnumName<Class7::Points>> engine::EnumNames<Class7::Points>::names() {
    using P = Class7::Points;
    // Static storage keeps the array alive after the return, which the returned span relies on.
    static constexpr std::array kNames{EnumName<P>{"time", P::time}, EnumName<P>{"distance", P::distance},
                                       EnumName<P>{"speed", P::speed}};
    return kNames;
}
