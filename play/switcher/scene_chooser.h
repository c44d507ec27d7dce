#pragma once

#include "engine/core/registry.h"
#include "play/switcher/scene_toggle.h"

namespace shell {

// Chooses between a chapter's AR scene and its plain scene and loads the chosen one behind the
// loading screen.
class SceneChooser : public SceneToggle {
  public:
    // Shows CanvasLoading, then loads the scene named AR in AR mode, else the one named NonAR.
    void loadScene();

  protected:
    template <class Self>
    static void declareChooser(engine::TypeBuilder<Self>& t) {
        declareToggleFields(t);
        t.op("loadScene", &Self::loadScene);
    }
};

}  // namespace shell

// The scene chooser of grade 8 chapters.
class LoaderScript8 : public shell::SceneChooser {
  public:
    static void declare(engine::TypeBuilder<LoaderScript8>& t);
};

// The scene chooser of grade 9 chapters.
class LoaderScript9 : public shell::SceneChooser {
  public:
    static void declare(engine::TypeBuilder<LoaderScript9>& t);
};
