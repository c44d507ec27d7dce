/*
 * Loads the chosen scene behind an optional loading screen; the two grade classes add only their
 * registration.
 */
#include "play/switcher/scene_chooser.h"

namespace shell {

void SceneChooser::loadScene() {
    if (CanvasLoading) CanvasLoading->setActive(true);
    loadChosenScene();
}

}  // namespace shell

void LoaderScript8::declare(engine::TypeBuilder<LoaderScript8>& t) {
    declareChooser(t);
}

void LoaderScript9::declare(engine::TypeBuilder<LoaderScript9>& t) {
    declareChooser(t);
}
