/*
 * Declares the stage-by-stage camera walk as a template and gives two namespaces their own
 * LearnManager built on it.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/step.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"

namespace kit {

// Glides the camera between stages side by side, by frames (52 of them), keeping its height.
template <class Self>
class LearnManagerBody : public engine::Behaviour {
  public:
    // Their order is the walking order; CurrentStageIndex indexes this list.
    std::vector<engine::Ref<engine::GameObject>> Stages;
    engine::Ref<engine::Camera> MainCam;
    engine::Ref<engine::Button> NextButton;
    engine::Ref<engine::Button> PreviousButton;
    // True during a glide; Next and Previous then return without effect.
    bool block = false;
    int CurrentStageIndex = 0;

    void start() override;
    void Next();
    void Previous();
    // A coroutine: it does its work over many frames and is run through startStep.
    engine::Step MoveTo(int currentStageIndex);

  protected:
    static void declareManager(engine::TypeBuilder<Self>& t);

  private:
    // -1 for an empty list, which stops Next at index 0.
    int last() const { return static_cast<int>(Stages.size()) - 1; }
    // Passes over an unset button without a message; start has already reported it.
    void showButton(const engine::Ref<engine::Button>& button, bool visible);
};

}  // namespace kit

#define KIT_LEARN_MANAGER                                                                \
    class LearnManager : public kit::LearnManagerBody<LearnManager> {                    \
      public:                                                                            \
        static void declare(engine::TypeBuilder<LearnManager>& t) { declareManager(t); } \
    }

namespace Class9::Proabability {
KIT_LEARN_MANAGER;
}
namespace Class9::GRM {
KIT_LEARN_MANAGER;
}

#undef KIT_LEARN_MANAGER
