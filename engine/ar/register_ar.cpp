/*
 * Ties the AR components to their type names; scanScene looks for the same "ImageTargetBehaviour".
 */
#include "engine/ar/register_ar.h"

#include "engine/ar/ar_camera.h"
#include "engine/ar/image_target.h"

namespace engine {

void registerArComponents(Registry& r) {
    r.add<ImageTarget>("ImageTargetBehaviour");
    r.add<ArCamera>("ArCamera");
}

}  // namespace engine
