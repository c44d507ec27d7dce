/*
 * Switches between the menu and level copies within a single call, with no wait between leaving
 * and copying. mainGameScene takes the level from the list for the current mode and passes it to
 * startScenes.
 */
#include "play/switcher/test_loader.h"

#include <string>

#include "engine/log/log.h"

void TestLoader::startScenes(engine::GameObject* obj) {
    engine::Ref<engine::GameObject> target(obj);
    leaveCurrent();
    if (enterMenuObject(target)) return;
    engine::log::info("Instance");
    copyAsCurrent(target);
}

void TestLoader::mainGameScene() {
    const auto& levels = isAR ? ArScene : normalScene;
    // Element 1 needs a list of at least two: a size of 1 gives 1 <= 1 and is reported. The check
    // comes before startScenes, so the current object stays in place.
    if (levels.size() <= kFirstGameLevel) {
        engine::log::error(std::string("TestLoader on ") + gameObject().describe() + ": the " +
                           (isAR ? "ArScene" : "normalScene") + " list has no level " +
                           std::to_string(kFirstGameLevel));
        return;
    }
    startScenes(levels[kFirstGameLevel].get());
    if (!isAR) engine::log::info("Normal Scene " + describeObject(Menuscene));
}

void TestLoader::declare(engine::TypeBuilder<TestLoader>& t) {
    declareSwitcherFields(t);
    t.field("ArScene", &TestLoader::ArScene)
        .field("normalScene", &TestLoader::normalScene)
        .op("startScenes", &TestLoader::startScenes)
        .op("mainGameScene", &TestLoader::mainGameScene);
}
