/*
 * Registers the input module's component type under the name "TwoFingerScale".
 */
#include "engine/input/register_input.h"

#include "engine/core/registry.h"
#include "engine/input/two_finger_scale.h"

namespace engine {

void registerInputComponents(Registry& r) {
    r.add<TwoFingerScale>("TwoFingerScale");
}

}  // namespace engine
