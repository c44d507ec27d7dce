/*
 * Drives a chapter's menu buttons, its scene changes, a timed demonstration and a play-time total.
 * The behaviours here hold no references to each other; stored preferences and the static _change
 * carry state from one scene to the next. The toggle writes _change through changebool, and
 * changescene reads it to pick a scene. NextLevel depends on start having recorded the active
 * scene index first.
 */
#include "science/physics/circuit_chapter/circuit_chapter.h"

#include <cstddef>

#include "engine/core/field_check.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/preferences.h"
#include "play/loading/loader.h"
#include "play/navigation/loadscene.h"
#include "play/results/analytics.h"
#include "science/physics/common/level_flow.h"

namespace Class7 {

// Entry 0 is left alone, so the first button keeps its scene state. With totallevels 3 the loop
// handles keys levels_EC1 and levels_EC2 and the buttons at indices 1 and 2.
void LevelControl_EC::awake() {
    if (totallevels < 2) return;
    for (int i = 1; i < totallevels; ++i) {
        const std::string key = "levels_EC" + std::to_string(i);
        // A missing key is seeded with 0, which leaves that level locked until something stores 1.
        if (!engine::prefs().hasKey(key)) engine::prefs().setInt(key, 0);
        // An absent button is logged and passed over, so the later levels still get their state;
        // its key has been seeded by then.
        if (static_cast<std::size_t>(i) >= _button.size() || !_button[static_cast<std::size_t>(i)]) {
            engine::log::error(describe() + ": _button has no button " + std::to_string(i) +
                               " of totallevels " + std::to_string(totallevels));
            continue;
        }
        // Exactly 1 unlocks; another stored number leaves the button disabled.
        _button[static_cast<std::size_t>(i)]->setInteractable(engine::prefs().getInt(key) == 1);
    }
}

void LevelControl_EC::declare(engine::TypeBuilder<LevelControl_EC>& t) {
    t.field("totallevels", &LevelControl_EC::totallevels).field("_button", &LevelControl_EC::_button);
}

// The static initialiser runs once however many instances awake, so the reset hook is registered a
// single time.
void UiManager_EC::awake() {
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { _change = true; });
        return true;
    }();
    (void)resetRegistered;
    // The toggle is new with each scene while _change lives on, so the stored choice is copied
    // into it. Setting it without notifying keeps this from looking like a user's change.
    if (_tog) _tog->setIsOnWithoutNotify(_change);
}

// Replaces whatever value the declared field currentLevel was given.
void UiManager_EC::start() {
    currentLevel = world().scenes().activeSceneIndex();
}

void UiManager_EC::changebool() {
    if (_tog) _change = _tog->isOn();
}

// The name is tested before the loading screen goes up, so an unset field leaves the player on the
// menu instead of behind a screen with nothing loading.
void UiManager_EC::changescene() {
    const std::string& scene = _change ? ARscene : NonARscene;
    if (scene.empty()) {
        engine::reportUnsetField(*this, _change ? "ARscene" : "NonARscene");
        return;
    }
    shell::showLoadingScreen<Loader>();
    world().scenes().loadSceneAsync(scene);
}

void UiManager_EC::MainMenu() {
    shell::showLoadingScreen<Loader>();
    world().scenes().loadSceneAsync("PhysicsMainMenu");
}

// Leaves through the scene's loadscene object instead of loading directly, so one must exist;
// without it the call only logs.
void UiManager_EC::HomeMenu() {
    if (!loadscene::instance) {
        engine::log::error(describe() + ": HomeMenu needs the scene's loadscene (instance is empty)");
        return;
    }
    loadscene::instance->loadlevels("Menu_EC_7");
}

// The target is two build indices on: with 10 scenes, level 7 leads to 9, while level 8 gives 10
// and is refused.
void UiManager_EC::NextLevel() {
    const int index = currentLevel + 2;
    engine::SceneManager& scenes = world().scenes();
    // The negative test catches a call before start: currentLevel is then -1 by default and index
    // would be 1, which the upper bound alone could let through.
    if (currentLevel < 0 || index >= scenes.sceneCountInBuildSettings()) {
        engine::log::error(describe() + ": no scene at build index " + std::to_string(index) +
                           " for the next level (currentLevel " + std::to_string(currentLevel) + ")");
        return;
    }
    // The load runs as a step because it may have to wait for a result post still under way.
    startStep(physics_levels::loadAfterPost<Analytics>(world(), index));
}

void UiManager_EC::declare(engine::TypeBuilder<UiManager_EC>& t) {
    t.field("_tog", &UiManager_EC::_tog)
        .field("ARscene", &UiManager_EC::ARscene)
        .field("NonARscene", &UiManager_EC::NonARscene)
        .field("currentLevel", &UiManager_EC::currentLevel)
        .op("changebool", &UiManager_EC::changebool)
        .op("changescene", &UiManager_EC::changescene)
        .op("MainMenu", &UiManager_EC::MainMenu)
        .op("HomeMenu", &UiManager_EC::HomeMenu)
        .op("NextLevel", &UiManager_EC::NextLevel);
}

void circuitlearn::start() {
    startStep(startcircuit());
}

// Waits add up from the start: line2 at 3 s, the insulator goes in at 3.5 s, line3 and its way out
// at 7 s, the conductor at 8 s and the light at 8.5 s. A missing reference skips its own action
// but not the waits, so the rest keeps its timing. Changing a clip's length means adjusting the
// wait after it.
engine::Step circuitlearn::startcircuit() {
    co_await engine::seconds(3.f);
    if (itext) itext->setText(line2);
    co_await engine::seconds(0.5f);
    if (animinsulator) animinsulator->play("woodtoslot");
    co_await engine::seconds(3.5f);
    if (itext) itext->setText(line3);
    if (animinsulator) animinsulator->play("slottowood");
    co_await engine::seconds(1.f);
    if (animconductor) animconductor->play("key animationtoslot");
    co_await engine::seconds(0.5f);
    if (light) light->setActive(true);
    if (itext && !line4.empty()) itext->setText(line4);
}

void circuitlearn::declare(engine::TypeBuilder<circuitlearn>& t) {
    t.field("itext", &circuitlearn::itext)
        .field("line1", &circuitlearn::line1)
        .field("line2", &circuitlearn::line2)
        .field("line3", &circuitlearn::line3)
        .field("line4", &circuitlearn::line4)
        .field("animinsulator", &circuitlearn::animinsulator)
        .field("animconductor", &circuitlearn::animconductor)
        .field("light", &circuitlearn::light)
        .op("startcircuit", &circuitlearn::startcircuit);
}

// Takes the stored total as the base for this instance; without a key, time keeps its field value.
void circuitanalytics::start() {
    if (engine::prefs().hasKey("circuittime")) time = engine::prefs().getInt("circuittime");
}

void circuitanalytics::update() {
    // The cast drops fractions, so 12.9 s counts as 12.
    timespent = static_cast<int>(world().time().unscaledTime);
}

// The base stays as start read it, so a second disable replaces the first sum: with time 40,
// disabling at 10 s stores 50, and again at 25 s stores 65.
void circuitanalytics::onDisable() {
    engine::prefs().setInt("circuittime", timespent + time);
    engine::log::info(std::to_string(engine::prefs().getInt("circuittime")));
}

// Stores a flag, not a tally; repeated calls leave it at 1.
void circuitanalytics::Score() {
    engine::prefs().setInt("circuitscore", 1);
}

void circuitanalytics::declare(engine::TypeBuilder<circuitanalytics>& t) {
    t.field("timespent", &circuitanalytics::timespent)
        .field("time", &circuitanalytics::time)
        .op("Score", &circuitanalytics::Score);
}

}  // namespace Class7
