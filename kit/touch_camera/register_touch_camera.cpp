/*
 * Adds the two TouchCamera components to the registry, each under its namespace-qualified name.
 */
#include "kit/touch_camera/register_touch_camera.h"

#include "kit/touch_camera/touch_camera.h"

void registerTouchCameraComponents(engine::Registry& r) {
    r.add<Class6::TouchCamera>("Class6.TouchCamera");
    r.add<Class7::TouchCamera>("Class7.TouchCamera");
}
