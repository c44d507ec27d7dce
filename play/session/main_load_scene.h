#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

// Scene-loading buttons: the button's call list supplies the scene name.
class Main_LoadScene : public engine::Behaviour {
  public:
    void LoadClass(std::string classSceneName);
    void Exit();

    static void declare(engine::TypeBuilder<Main_LoadScene>& t);
};
