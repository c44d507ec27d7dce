/*
 * Adds the camera fit and follow components to the registry under namespace-qualified names, which
 * keep the CameraAdjustScript of Class6 apart from that of Class8.
 */
#include "kit/camera_fit/register_camera_fit.h"

#include "kit/camera_fit/camera_adjust.h"
#include "kit/camera_fit/followers.h"

void registerCameraFitComponents(engine::Registry& r) {
    r.add<Class6::CameraAdjustScript>("Class6.CameraAdjustScript");
    r.add<Class8::CameraAdjustScript>("Class8.CameraAdjustScript");
    r.add<Class8::FitToScreen>("Class8.FitToScreen");
    r.add<Class9::demo>("Class9.demo");
    r.add<Class7::CFollow>("Class7.CFollow");
    r.add<Class7::CameraFollow>("Class7.CameraFollow");
    r.add<Class9::Motionlearn>("Class9.Motionlearn");
}
