#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "play/singleton/singleton.h"

namespace shell {

// A screen's loading screen: swaps its normal canvas for its loading canvas. It loads nothing
// itself; the caller starts the scene load.
template <class Base>
class LoaderBase : public Base {
  public:
    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<engine::GameObject> loadingCanvas;

    // Hides the normal canvas and shows the loading canvas.
    void LoadingBar();

  protected:
    void showMainCanvas();
};

// The loaders of grades 6, 7 and 9: the first live one created becomes the grade's registered
// loader; a later one leaves it in place. Nothing clears the registration: a loader destroyed
// with its scene counts as absent.
template <class Self>
class RegisteredLoader : public LoaderBase<engine::Behaviour> {
  public:
    static inline engine::Ref<Self> instance;

    void awake() override;
};

// Shows the loading screen of the grade's loader (grades 6, 7 and 9: the registered one, when it is
// live; grade 8: the singleton's Instance, which makes a bare loader when the scene has none, whose
// LoadingBar changes nothing). True when LoadingBar ran. A button calls this and then starts its
// scene load either way.
template <class L>
bool showLoadingScreen();

}  // namespace shell

namespace Class6 {
class Loader : public shell::RegisteredLoader<Loader> {
  public:
    static void declare(engine::TypeBuilder<Loader>& t);
};
}  // namespace Class6

namespace Class7 {
class Loader : public shell::RegisteredLoader<Loader> {
  public:
    static void declare(engine::TypeBuilder<Loader>& t);
};
}  // namespace Class7

namespace Class8 {
// Grade 8 reaches its loader through the singleton's Instance.
class Loader : public shell::LoaderBase<Class8::Singleton<Loader>> {
  public:
    void awake() override;
    static void declare(engine::TypeBuilder<Loader>& t);
};
}  // namespace Class8

namespace Class9 {
class Loader : public shell::RegisteredLoader<Loader> {
  public:
    static void declare(engine::TypeBuilder<Loader>& t);
};
}  // namespace Class9
