/*
 * Resets a transform; since the scale is local, a scaled parent still affects the object's final
 * size.
 */
#include "kit/minigame/extentions.h"

namespace Class9::Parallel {

void Extentions::ResetTransformation(engine::Transform& transform) {
    transform.setPosition(engine::Vector3(0.f, 0.f, 0.f));
    transform.setEulerAngles(engine::Vector3(0.f, 0.f, 0.f));
    transform.localScale = engine::Vector3(1.f, 1.f, 1.f);
}

}  // namespace Class9::Parallel
