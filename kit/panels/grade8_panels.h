#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/json/fields.h"
#include "engine/render/animator.h"
#include "engine/scene/data_asset.h"
#include "engine/ui/graphic.h"

namespace Class8 {

// The texts of a tappable scene object, kept as a data asset.
struct Panelll {
    std::string Main;
    std::string InfoText;
    static void declare(engine::json::Fields<Panelll>& f) {
        f("Main", &Panelll::Main)("InfoText", &Panelll::InfoText);
    }
};

class PanelClickOnSceneObject : public engine::Behaviour {
  public:
    engine::DataAsset<Panelll> Info;
    engine::Ref<engine::GameObject> InfoPanel;
    engine::Ref<engine::Text> InfoText;
    engine::Ref<engine::Text> MainText;

    void onMouseDown() override;
    void Close();
    static void declare(engine::TypeBuilder<PanelClickOnSceneObject>& t);
};

// Opens and closes its panel by animation; clicks are ignored, and both buttons hidden, until the
// animation has ended.
class AnimationPanelController : public engine::Behaviour {
  public:
    std::string openAnimName;
    std::string closeAnimName;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::GameObject>> buttons;
    bool isClickable = true;

    void awake() override { animator = gameObject().getComponent<engine::Animator>(); }
    void onButtonClick(bool Show);
    engine::Step something(bool show);
    static void declare(engine::TypeBuilder<AnimationPanelController>& t);

  private:
    void showButton(std::size_t i, bool visible);
};

}  // namespace Class8
