/*
 * Copies the toggle's state into isAR at start and on onClickToogle; loading then goes by isAR,
 * not the toggle.
 */
#include "play/switcher/scene_toggle.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

namespace shell {

void SceneToggle::onClickToogle() {
    readToggle();
}

void SceneToggle::start() {
    readToggle();
}

void SceneToggle::readToggle() {
    if (toogle) isAR = toogle->isOn();
}

void SceneToggle::loadChosenScene() {
    world().scenes().loadScene(chosenScene());
}

}  // namespace shell
