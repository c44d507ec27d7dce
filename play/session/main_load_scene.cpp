/*
 * Two operations for buttons, published by name in `declare`: one loads the scene whose name it is
 * given, unchecked, the other quits the world.
 */
#include "play/session/main_load_scene.h"

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

void Main_LoadScene::LoadClass(std::string classSceneName) {
    world().scenes().loadScene(classSceneName);
}

void Main_LoadScene::Exit() {
    world().quit();
}

void Main_LoadScene::declare(engine::TypeBuilder<Main_LoadScene>& t) {
    t.op("LoadClass", &Main_LoadScene::LoadClass).op("Exit", &Main_LoadScene::Exit);
}
