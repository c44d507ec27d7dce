/*
 * Disables whichever AR camera is current at awake(), doing nothing without one.
 */
#include "kit/ar_gate/ar_camera_disable.h"

#include "engine/ar/ar_camera.h"

namespace kit {

void ArCameraOff::awake() {
    if (engine::ArCamera* camera = engine::ArCamera::current()) camera->setEnabled(false);
}

}  // namespace kit
