/*
 * Swaps a screen between its normal and its loading canvas, and lets other code do so through a
 * grade's type alone. A loader shows the normal canvas when it awakes; showLoadingScreen later
 * finds that loader and calls its LoadingBar. Grades 6, 7 and 9 find it in a static instance,
 * grade 8 through its singleton.
 */
#include "play/loading/loader.h"

#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace shell {

template <class Base>
void LoaderBase<Base>::LoadingBar() {
    if (mainCanvas) mainCanvas->setActive(false);
    if (loadingCanvas) loadingCanvas->setActive(true);
}

template <class Base>
void LoaderBase<Base>::showMainCanvas() {
    if (mainCanvas) mainCanvas->setActive(true);
    if (loadingCanvas) loadingCanvas->setActive(false);
}

template <class Self>
void RegisteredLoader<Self>::awake() {
    // Runs once for each loader type, however many loaders awake, so the reset is registered a
    // single time.
    static const bool resetRegistered = [] {
        engine::registerStaticReset([] { instance = nullptr; });
        return true;
    }();
    (void)resetRegistered;
    if (!instance) instance = static_cast<Self*>(this);
    showMainCanvas();
}

template <class L>
bool showLoadingScreen() {
    // Decided at compile time: a loader type with an Instance function uses it, the others read
    // their static instance.
    L* loader = nullptr;
    if constexpr (requires { L::Instance(); })
        loader = L::Instance();
    else
        loader = L::instance.get();
    if (!loader) return false;
    bool shown = false;
    engine::guarded(*loader, "LoadingBar", [&] {
        loader->LoadingBar();
        // Set after LoadingBar has returned, so a call that breaks off leaves it false.
        shown = true;
    });
    return shown;
}

// The template bodies are in this source file, so a new grade's loader must be added here to link.
template class LoaderBase<engine::Behaviour>;
template class LoaderBase<Class8::Singleton<Class8::Loader>>;
template class RegisteredLoader<Class6::Loader>;
template class RegisteredLoader<Class7::Loader>;
template class RegisteredLoader<Class9::Loader>;
template bool showLoadingScreen<Class6::Loader>();
template bool showLoadingScreen<Class7::Loader>();
template bool showLoadingScreen<Class8::Loader>();
template bool showLoadingScreen<Class9::Loader>();

template <class L>
void declareLoader(engine::TypeBuilder<L>& t) {
    t.field("mainCanvas", &L::mainCanvas)
        .field("loadingCanvas", &L::loadingCanvas)
        .op("LoadingBar", &L::LoadingBar);
}

}  // namespace shell

void Class6::Loader::declare(engine::TypeBuilder<Loader>& t) {
    shell::declareLoader(t);
}
void Class7::Loader::declare(engine::TypeBuilder<Loader>& t) {
    shell::declareLoader(t);
}
void Class9::Loader::declare(engine::TypeBuilder<Loader>& t) {
    shell::declareLoader(t);
}

void Class8::Loader::awake() {
    // This loader is no RegisteredLoader, so it has to show the normal canvas itself.
    Class8::Singleton<Loader>::awake();
    showMainCanvas();
}
void Class8::Loader::declare(engine::TypeBuilder<Loader>& t) {
    shell::declareLoader(t);
}
