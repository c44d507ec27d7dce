/*
 * Starts asynchronous scene loads for the menus and takes the loading screen away when one fails.
 * loadBehindLoadingScreen shows the screen, starts the load and leaves watchLoad running as a step
 * of the host; the watcher waits and, on failure, runs the undo it was given. openChapterMenu goes
 * this way only for a scene that exists, and loadAsync uses the same watcher with an undo that
 * does nothing.
 */
#include "shell/grade_menus/menu_loads.h"

#include <memory>

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "play/loading/loader.h"

namespace shell::menus {

namespace {

// Loaders offer their live object in two ways, told apart at compile time: a static Instance()
// where that call compiles, otherwise the reference held in instance. The result can be null, so
// callers test it.
template <class Loader>
Loader* liveLoader() {
    if constexpr (requires { Loader::Instance(); })
        return Loader::Instance();
    else
        return Loader::instance.get();
}

// Waits for the load; on a failure logs it and runs `undo`.
template <class Undo>
engine::Step watchLoad(std::shared_ptr<engine::SceneLoadOperation> load, std::string host, Undo undo) {
    // Waits on a copy, because load is still needed for the failure check and the scene name.
    co_await std::shared_ptr<engine::AsyncOperation>(load);
    if (!load->failed) co_return;
    engine::log::warning(host + ": the scene \"" + load->sceneName + "\" did not load; the menu stays");
    undo();
}

}  // namespace

template <class Loader>
void loadBehindLoadingScreen(engine::Behaviour& host, const std::string& scene) {
    // The result is kept for the undo, which reverses the canvases only if the loading screen was
    // really shown.
    const bool shown = showLoadingScreen<Loader>();
    auto load = host.world().scenes().loadSceneAsync(scene);
    host.startStep(watchLoad(std::move(load), host.gameObject().name, [shown] {
        if (!shown) return;
        // Looked up anew when the load has failed, not captured beforehand, since the loader may
        // have gone or been replaced during the wait.
        Loader* loader = liveLoader<Loader>();
        if (!loader) return;
        if (loader->loadingCanvas) loader->loadingCanvas->setActive(false);
        if (loader->mainCanvas) loader->mainCanvas->setActive(true);
    }));
}

template <class Loader>
void openChapterMenu(engine::Behaviour& host, const std::string& scene,
                     const engine::Ref<engine::GameObject>& note) {
    if (host.world().scenes().exists(scene)) {
        // Clears a note left showing by an earlier press on a chapter this grade does not have.
        if (note) note->setActive(false);
        loadBehindLoadingScreen<Loader>(host, scene);
        return;
    }
    engine::log::info(host.gameObject().name + ": this grade's list has no \"" + scene +
                      "\"; its note shows");
    // Here the note is the only answer the student gets, so an unset one goes through the field
    // check; above it is simply skipped.
    if (engine::fieldSet(host, note, "chapterNote")) note->setActive(true);
}

void loadAsync(engine::Behaviour& host, const std::string& scene) {
    auto load = host.world().scenes().loadSceneAsync(scene);
    // With no loading screen there is nothing to take back, so a failure only leaves the watcher's
    // log line.
    host.startStep(watchLoad(std::move(load), host.gameObject().name, [] {}));
}

// The template bodies are in this source file, so callers can link only against the loaders listed
// here; a further grade needs its own pair of lines.
template void loadBehindLoadingScreen<Class6::Loader>(engine::Behaviour&, const std::string&);
template void openChapterMenu<Class6::Loader>(engine::Behaviour&, const std::string&,
                                              const engine::Ref<engine::GameObject>&);
template void loadBehindLoadingScreen<Class7::Loader>(engine::Behaviour&, const std::string&);
template void openChapterMenu<Class7::Loader>(engine::Behaviour&, const std::string&,
                                              const engine::Ref<engine::GameObject>&);
template void loadBehindLoadingScreen<Class8::Loader>(engine::Behaviour&, const std::string&);
template void openChapterMenu<Class8::Loader>(engine::Behaviour&, const std::string&,
                                              const engine::Ref<engine::GameObject>&);
template void loadBehindLoadingScreen<Class9::Loader>(engine::Behaviour&, const std::string&);
template void openChapterMenu<Class9::Loader>(engine::Behaviour&, const std::string&,
                                              const engine::Ref<engine::GameObject>&);

}  // namespace shell::menus
