#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace Class9 {

// Eight pages, one shown at a time; pages past the eighth are never touched.
class LearnSlides : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> pages;

    void start() override;
    void NextSlide(int i);

    static void declare(engine::TypeBuilder<LearnSlides>& t);
};

}  // namespace Class9
