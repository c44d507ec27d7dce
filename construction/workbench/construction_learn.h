#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"

namespace Class8 {

// An info button on a collider: grows under the pointer and opens its panel when pressed.
class ConstructionLearn : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> InfoText;
    std::string text;

    void onMouseDown() override;
    void onMouseOver() override;
    void onMouseExit() override;

    static void declare(engine::TypeBuilder<ConstructionLearn>& t);
};

}  // namespace Class8
