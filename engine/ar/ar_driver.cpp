/*
 * Applies tracking statuses to the world's image targets and holds two switches, found-at-start
 * and camera tracking. Both setStatus forms end in ImageTarget::setStatus, which runs the handlers
 * before returning. toggleInView respects the AR camera and the camera tracking switch; setStatus
 * applies what it is given without consulting them.
 */
#include "engine/ar/ar_driver.h"

#include "engine/ar/ar_camera.h"
#include "engine/ar/image_target.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "engine/core/world.h"
#include "engine/log/log.h"

namespace engine {

namespace {

// The reset is registered once, on first use, and puts the flag back to false.
bool& foundAtStartFlag() {
    static bool on = false;
    static bool registered = [] {
        registerStaticReset([] { on = false; });
        return true;
    }();
    (void)registered;
    return on;
}

bool& cameraTrackingFlag() {
    static bool on = false;
    static bool registered = [] {
        registerStaticReset([] { on = false; });
        return true;
    }();
    (void)registered;
    return on;
}

}  // namespace

bool ArDriver::cameraTracking() {
    return cameraTrackingFlag();
}

void ArDriver::setCameraTracking(bool on) {
    cameraTrackingFlag() = on;
}

int ArDriver::setStatus(std::string_view targetName, TrackingStatus status) {
    return setStatus(targetName, status, defaultInfo(status));
}

int ArDriver::setStatus(std::string_view targetName, TrackingStatus status, TrackingStatusInfo info) {
    // Handlers may destroy targets: hold handles, not pointers.
    std::vector<Ref<ImageTarget>> targets;
    // Passing true takes in targets on inactive objects too, unlike the search in toggleInView.
    for (ImageTarget* t : engine::world().findObjectsOfType<ImageTarget>(true))
        if (targetName == kAll || t->trackableName() == targetName) targets.emplace_back(t);
    int reached = 0;
    for (auto& t : targets) {
        // An earlier handler in this loop may have destroyed this target; it is then not counted.
        if (!t) continue;
        t->setStatus(status, info);
        ++reached;
    }
    if (reached == 0 && targetName != kAll)
        log::warning("AR driver: no image target named '" + std::string(targetName) + "'");
    return reached;
}

bool ArDriver::toggleInView() {
    std::vector<Ref<ImageTarget>> inView;
    for (ImageTarget* t : engine::world().findObjectsOfType<ImageTarget>())
        if (t->enabled()) inView.emplace_back(t);
    // With nothing in view the answer is false, not true.
    bool allFound = !inView.empty();
    for (auto& t : inView) allFound = allFound && isFound(t->status());
    if (!trackingOn() || cameraTracking()) return allFound;
    // One lost target among several is enough to make all of them tracked; those already tracked
    // see no change and call no handlers.
    TrackingStatus next = allFound ? TrackingStatus::NoPose : TrackingStatus::Tracked;
    for (auto& t : inView)
        if (t) t->setStatus(next);
    // This is the state just asked for, not read back, so a handler that changes a status does not
    // affect it.
    return !allFound && !inView.empty();
}

bool ArDriver::foundAtStart() {
    return foundAtStartFlag();
}

void ArDriver::setFoundAtStart(bool on) {
    foundAtStartFlag() = on;
}

bool ArDriver::trackingOn() {
    ArCamera* camera = ArCamera::current();
    return !camera || camera->enabled();
}

}  // namespace engine
