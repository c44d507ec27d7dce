#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/ui/toggle.h"

namespace shell {

// The AR / plain choice of a chapter scene: a toggle in the scene (on: AR) and the names of the two
// whole scenes to load for either mode.
class SceneToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::Toggle> toogle;
    std::string AR;
    std::string NonAR;
    engine::Ref<engine::GameObject> CanvasLoading;
    bool isAR = false;

    // Bound to the toggle: takes over its state.
    void onClickToogle();

    void start() override;

  protected:
    // The toggle's state; a scene without a toggle keeps the current choice.
    void readToggle();
    const std::string& chosenScene() const { return isAR ? AR : NonAR; }
    // A plain load by name that replaces the chapter scene.
    void loadChosenScene();

    template <class Self>
    static void declareToggleFields(engine::TypeBuilder<Self>& t) {
        t.field("toogle", &Self::toogle)
            .field("AR", &Self::AR)
            .field("NonAR", &Self::NonAR)
            .field("CanvasLoading", &Self::CanvasLoading)
            .field("isAR", &Self::isAR)
            .op("onClickToogle", &Self::onClickToogle);
    }
};

}  // namespace shell
