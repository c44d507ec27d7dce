#include "kit/register_kit.h"

#include "kit/ar_gate/register_ar_gate.h"
#include "kit/camera_fit/register_camera_fit.h"
#include "kit/movers/register_movers.h"
#include "kit/showcase/register_showcase.h"
#include "kit/sliders/register_sliders.h"
#include "kit/text3d/register_text3d.h"
#include "kit/touch_camera/register_touch_camera.h"

void registerKitComponents(engine::Registry& registry) {
    registerArGateComponents(registry);
    registerText3DComponents(registry);
    registerSliderComponents(registry);
    registerTouchCameraComponents(registry);
    registerMoverComponents(registry);
    registerCameraFitComponents(registry);
    registerShowcaseComponents(registry);
}
