/*
 * Carries out chapter switches as a leave followed by an enter, where copies are made in steps
 * that wait a moment of game time. Operations that show a version pick it from the mode or a fixed
 * field and pass it to startScenes, which follows the name rule, or to restartWith, which destroys
 * and copies regardless of names. Both keep the inherited currentScene up to date.
 */
#include "play/switcher/loader_script.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/log/log.h"

void LoaderScript::startScenes(engine::GameObject* obj) {
    // The delayed step outlives this call, so the target is held in a Ref, which reads as null if
    // the object is destroyed during the wait; copyAsCurrent then does nothing.
    engine::Ref<engine::GameObject> target(obj);
    leaveCurrent();
    if (enterMenuObject(target)) return;
    engine::log::info("Instance");
    startStep(copyLater(std::move(target)));
}

// The Ref is taken by value so that the suspended step owns it; a reference could dangle once the
// caller returns.
engine::Step LoaderScript::copyLater(engine::Ref<engine::GameObject> obj) {
    engine::log::info("normal scene " + describeObject(Menuscene));
    co_await engine::seconds(kCopyDelaySeconds);
    engine::log::info("normal scene " + describeObject(obj));
    copyAsCurrent(obj);
}

void LoaderScript::mainGameScene() {
    if (isAR) {
        startScenes(ArScene.get());
        return;
    }
    startScenes(normalScene.get());
    engine::log::info("Normal Scene " + describeObject(Menuscene));
}

void LoaderScript::openlearn() {
    startScenes(LearnScene.get());
}

void LoaderScript::ReplayGameScene() {
    // The mode is read at the call, so a toggle changed during the wait does not alter which
    // version is copied.
    restartWith(isAR ? ArScene : normalScene);
}

void LoaderScript::PlayExtrascene() {
    restartWith(ExtraScene);
}

void LoaderScript::restartWith(engine::Ref<engine::GameObject> obj) {
    startStep(restartLater(std::move(obj)));
}

engine::Step LoaderScript::restartLater(engine::Ref<engine::GameObject> obj) {
    destroyCurrent();
    engine::log::info(" here also we have it" + (obj ? obj->name : std::string()));
    co_await engine::seconds(kRestartDelaySeconds);
    copyAsCurrent(obj);
    engine::log::info("MenuScene " + describeObject(Menuscene));
}

void LoaderScript::swapscene() {
    engine::log::info("swapScene");
    destroyCurrent();
    if (Menuscene) Menuscene->setActive(true);
    currentScene = nullptr;
}

// Presses add up with no time limit between them: from 0, the first makes exitcount 1 and the
// second makes it 2 and quits.
void LoaderScript::update() {
    if (!engine::input().getKeyDown(engine::KeyCode::Escape)) return;
    ++exitcount;
    if (exitcount >= 2) {
        engine::log::info("Exit From App");
        world().quit();
    }
}

void LoaderScript::declare(engine::TypeBuilder<LoaderScript>& t) {
    declareSwitcherFields(t);
    t.field("ArScene", &LoaderScript::ArScene)
        .field("normalScene", &LoaderScript::normalScene)
        .field("ExtraScene", &LoaderScript::ExtraScene)
        .field("exitcount", &LoaderScript::exitcount)
        .op("startScenes", &LoaderScript::startScenes)
        .op("mainGameScene", &LoaderScript::mainGameScene)
        .op("openlearn", &LoaderScript::openlearn)
        .op("ReplayGameScene", &LoaderScript::ReplayGameScene)
        .op("PlayExtrascene", &LoaderScript::PlayExtrascene)
        .op("swapscene", &LoaderScript::swapscene);
}
