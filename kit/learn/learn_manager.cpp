/*
 * Steps a camera along a list of stages with two buttons. Next and Previous change the index,
 * start the glide as a coroutine and hide the button that has no further stage. MoveTo holds
 * `block` while it glides, so presses are ignored, and shows the usable buttons on arrival.
 */
#include "kit/learn/learn_manager.h"

#include <cstddef>
#include <string>

#include "engine/core/field_check.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"

namespace kit {

template <class Self>
void LearnManagerBody<Self>::start() {
    if (NextButton)
        NextButton->addListener(this, [this] { Next(); });
    else
        engine::reportUnsetField(*this, "NextButton");
    if (PreviousButton)
        PreviousButton->addListener(this, [this] { Previous(); });
    else
        engine::reportUnsetField(*this, "PreviousButton");
}

template <class Self>
void LearnManagerBody<Self>::showButton(const engine::Ref<engine::Button>& button, bool visible) {
    if (button) button->gameObject().setActive(visible);
}

// With three stages last() is 2: from index 1 this moves to 2 and hides NextButton. With no stages
// last() is -1, so the call returns at once.
template <class Self>
void LearnManagerBody<Self>::Next() {
    if (block || CurrentStageIndex >= last()) return;
    ++CurrentStageIndex;
    startStep(MoveTo(CurrentStageIndex));
    if (CurrentStageIndex == last()) showButton(NextButton, false);
}

template <class Self>
void LearnManagerBody<Self>::Previous() {
    if (block || CurrentStageIndex <= 0) return;
    --CurrentStageIndex;
    startStep(MoveTo(CurrentStageIndex));
    if (CurrentStageIndex == 0) showButton(PreviousButton, false);
}

template <class Self>
engine::Step LearnManagerBody<Self>::MoveTo(int currentStageIndex) {
    const bool known = currentStageIndex >= 0 && currentStageIndex < static_cast<int>(Stages.size()) &&
                       Stages[static_cast<std::size_t>(currentStageIndex)];
    if (!engine::fieldSet(*this, MainCam, "MainCam")) co_return;
    if (!known) {
        engine::log::error(describe() + ": field Stages has no stage " + std::to_string(currentStageIndex));
        co_return;
    }
    float t = 0.f;
    engine::Transform& cam = MainCam->transform();
    const engine::Vector3 from = cam.position();
    const engine::Vector3 stage = Stages[static_cast<std::size_t>(currentStageIndex)]->transform().position();
    const engine::Vector3 to(stage.x, from.y, stage.z);
    block = true;
    // Progress counts frames, not time, so the glide is shorter at a higher frame rate. The bound
    // past 1 lets f reach 1 despite rounding in t. Going from x 0 to x 10, a t of 0.5 gives x 5.
    while (t <= 1.02f) {
        const float f = t > 1.f ? 1.f : t;
        cam.setPosition(f >= 1.f ? to : from + (to - from) * f);
        t += 0.02f;
        co_await engine::nextFrame();
        // The camera may be destroyed during the wait, and `cam` was obtained from it, so this
        // check has to come before the next setPosition.
        if (!MainCam) break;
    }
    block = false;
    if (CurrentStageIndex != last()) showButton(NextButton, true);
    if (CurrentStageIndex != 0) showButton(PreviousButton, true);
}

template <class Self>
void LearnManagerBody<Self>::declareManager(engine::TypeBuilder<Self>& t) {
    t.field("Stages", &Self::Stages)
        .field("MainCam", &Self::MainCam)
        .field("NextButton", &Self::NextButton)
        .field("PreviousButton", &Self::PreviousButton)
        .field("block", &Self::block)
        .field("CurrentStageIndex", &Self::CurrentStageIndex)
        .op("Next", &Self::Next)
        .op("Previous", &Self::Previous);
}

template class LearnManagerBody<Class9::Proabability::LearnManager>;
template class LearnManagerBody<Class9::GRM::LearnManager>;

}  // namespace kit
