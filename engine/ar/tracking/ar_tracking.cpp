/*
 * Runs a tracker backend for the active scene and carries its results into the world on the main
 * thread. beginFrame() drives it: it starts or stops the backend as the scene demands, takes the
 * latest frame, hands new statuses to apply() and then places the found targets through pose().
 * The states_ map, keyed by target name, links the two: apply() fills it and pose() reads it. A
 * start that gives no backend, or a backend that fails later, sets fellBack_, after which
 * beginFrame() does nothing more.
 */
#include "engine/ar/tracking/ar_tracking.h"

#include <dlfcn.h>

#include <cmath>
#include <numbers>

#include "engine/ar/ar_camera.h"
#include "engine/ar/ar_driver.h"
#include "engine/ar/image_target.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"

namespace engine::ar {

namespace {

// Not an owner: the constructor sets it and the destructor clears it, so current() gives null once
// that object is gone.
ArTracking* currentTracking = nullptr;

// The asset source's address is part of the key, so a scene of the same name read from another
// source counts as a different scene and restarts the tracker.
std::string sceneKeyOf(World& w) {
    return w.scenes().activeSceneName() + "@" +
           std::to_string(reinterpret_cast<std::uintptr_t>(w.scenes().assetSource()));
}

// Flipping one axis mirrors the space, so a rotation matrix cannot be passed through here whole;
// pose() converts two direction vectors and builds a new rotation from them.
Vector3 toEngine(double x, double y, double z) {
    // The tracker's camera looks along +z with y down; the engine's camera has y up.
    return {static_cast<float>(x), static_cast<float>(-y), static_cast<float>(z)};
}

}  // namespace

std::string ArTrackingSettings::defaultTrackerModule() {
    return ORRERY_AR_TRACKER_MODULE;
}

TrackerStarter moduleStarter(std::string path) {
    return [path = std::move(path)](const TrackerRequest& request) {
        TrackerStart start;
        // Loaded once and kept: the trackers it starts run its code until the program ends.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW resolves the module's symbols while loading, so a missing one shows up here and
        // not in the middle of tracking. dlerror() may return null, and the path then stands in
        // for the reason.
        if (!module) {
            const char* why = dlerror();
            start.error = "the tracker module cannot be loaded (" + std::string(why ? why : path) + ")";
            return start;
        }
        auto entry = reinterpret_cast<TrackerEntry>(dlsym(module, kTrackerEntryName));
        if (!entry) {
            start.error = "the tracker module \"" + path + "\" has no entry point";
            return start;
        }
        // The entry point answers by filling in `start`: a backend on success, otherwise an error
        // and perhaps errors for single pictures.
        entry(&request, &start);
        return start;
    };
}

ArTracking::ArTracking(World& world, ArTrackingSettings settings)
    : world_(world), settings_(std::move(settings)) {
    // The object built last becomes the current one. With Source::None no starter is set, so
    // start() falls back unless setStarter() has supplied one.
    currentTracking = this;
    if (settings_.source != ArTrackingSettings::Source::None)
        starter_ = moduleStarter(settings_.trackerModule);
}

ArTracking::~ArTracking() {
    thread_.reset();
    ArDriver::setCameraTracking(false);
    // An object built later may already have taken the place, and its pointer must survive this
    // one's end.
    if (currentTracking == this) currentTracking = nullptr;
}

ArTracking* ArTracking::current() {
    return currentTracking;
}

// An AR camera whose Camera component is missing, inactive or disabled does not count, and the
// main camera takes over. The result can still be null, so callers check it.
Camera* ArTracking::viewCamera() {
    if (ArCamera* ar = ArCamera::current())
        if (Camera* c = ar->gameObject().getComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    return Camera::main();
}

void ArTracking::sceneChanging() {
    // The camera is open only while an AR scene is.
    stop();
}

// Does nothing when no backend runs, so beginFrame() and sceneChanging() may call it freely.
// Clearing states_ and serial_ matters for the next start: old poses must not move the new scene's
// targets, and a new backend's serials have to be compared with 0 again.
void ArTracking::stop() {
    if (!thread_) return;
    thread_.reset();
    // The view camera goes back to the projection the scene gave it.
    if (Camera* c = posedCamera_.get()) {
        c->orthographic = wasOrthographic_;
        c->fieldOfView = oldFieldOfView_;
    }
    posedCamera_.reset();
    ArDriver::setCameraTracking(false);
    picture_.reset();
    states_.clear();
    serial_ = 0;
}

// Collects one picture for each target name, asks the starter for a backend, and either keeps it
// in thread_ or sets fellBack_. A target with a bad width or an unreadable picture is logged and
// left out, while the others still go to the tracker.
void ArTracking::start() {
    TrackerRequest request;
    switch (settings_.source) {
        case ArTrackingSettings::Source::Camera:
            request.source = TrackerRequest::Source::Camera;
            break;
        case ArTrackingSettings::Source::Video:
            request.source = TrackerRequest::Source::Video;
            break;
        case ArTrackingSettings::Source::Image:
        // None matters only when setStarter() has supplied a starter, since the constructor sets
        // none for it.
        case ArTrackingSettings::Source::None:
            request.source = TrackerRequest::Source::Image;
            break;
    }
    request.cameraIndex = settings_.cameraIndex;
    request.path = settings_.path;
    request.intrinsics = settings_.intrinsics;
    request.verticalFieldOfView = settings_.verticalFieldOfView;
    request.grace = settings_.grace;
    // For the error lines: a target's object and picture by its name.
    std::map<std::string, std::pair<std::string, std::string>> owners;
    const std::string scene = world_.scenes().activeSceneName();
    auto report = [&](const std::string& name, const std::string& error) {
        auto& [object, path] = owners[name];
        log::error(scene + ": object '" + object + "': field 'ImageTargetBehaviour.picture': " +
                   "the image target '" + name + "' cannot be tracked (\"" + path + "\"): " + error);
    };
    for (ImageTarget* t : world_.findObjectsOfType<ImageTarget>(true)) {
        const std::string& name = t->trackableName();
        // Several targets may share a name. The first one supplies the picture, and apply() later
        // gives the tracked status to all that carry the name.
        if (owners.contains(name)) continue;
        std::string path = t->picturePath();
        // Recorded before the checks, because report() looks up the object and path here, also for
        // errors the tracker returns after the loop.
        owners[name] = {t->gameObject().name, path};
        AssetBytes file = readAsset(world_, path);
        if (!(t->sceneWidth > 0 && std::isfinite(t->sceneWidth))) {
            report(name, "sceneWidth must be a positive number");
        } else if (!file.ok()) {
            report(name, file.error);
        } else {
            request.pictures.push_back({name, std::move(file.bytes), t->width});
        }
    }
    // Without a starter the result is empty: no backend and no error text, so the fallback below
    // happens without a warning.
    TrackerStart started = starter_ ? starter_(request) : TrackerStart{};
    for (const auto& [name, error] : started.pictureErrors) report(name, error);
    if (!started.backend) {
        if (!started.error.empty())
            log::warning("AR camera: " + started.error + "; image targets follow the keyboard and scripts");
        fellBack_ = true;
        return;
    }
    thread_ = std::move(started.backend);
    ArDriver::setCameraTracking(true);
    log::info("AR camera: tracking with the " + thread_->sourceName());
}

void ArTracking::beginFrame() {
    if (fellBack_) return;
    std::string key = sceneKeyOf(world_);
    bool wanted = !world_.findObjectsOfType<ImageTarget>().empty() && ArDriver::trackingOn();
    // A changed key stops the old backend first, and the same call then starts a new one with the
    // new scene's pictures.
    if (!wanted || key != sceneKey_) stop();
    sceneKey_ = key;
    if (!wanted) return;
    if (!thread_) start();
    if (!thread_) return;
    if (thread_->failed()) {
        log::warning("AR camera: the " + thread_->sourceName() + " failed (" + thread_->failure() +
                     "); image targets follow the keyboard and scripts from now on");
        // What the camera had found is no longer seen.
        std::vector<TrackedTarget> lost;
        // The states are copied out before stop() empties the map, and fellBack_ is set before
        // apply() runs the status handlers.
        for (auto& [name, s] : states_) {
            TrackedTarget l = s;
            l.status = TrackingStatus::NoPose;
            l.info = TrackingStatusInfo::NotObserved;
            l.hasPose = false;
            lost.push_back(l);
        }
        stop();
        fellBack_ = true;
        apply(lost);
        return;
    }
    TrackedFrame out = thread_->latest();
    // Serial 0 means that no frame has been tracked yet. An unchanged serial means the tracker has
    // nothing newer, so statuses are not applied twice.
    if (out.serial != serial_ && out.serial != 0) {
        serial_ = out.serial;
        ++applied_;
        // Four bytes for each pixel: a 640 by 480 picture must have 1,228,800 bytes. A missing
        // buffer or one of another size leaves the former texture in place.
        if (out.rgba && static_cast<int>(out.rgba->size()) == out.width * out.height * 4)
            picture_ = Texture::fromPixels(out.width, out.height, *out.rgba, "AR camera picture");
        pictureWidth_ = out.width;
        pictureHeight_ = out.height;
        pictureIntrinsics_ = out.intrinsics;
        apply(out.targets);
    }
    // Runs on frames without new tracker data too, because the view camera may have moved and the
    // targets are placed relative to it.
    if (picture_) pose(pictureWidth_, pictureHeight_, pictureIntrinsics_);
}

// Stores each state by name before any handler runs, then calls setStatus() only where the status
// or info differs, so handlers are not run for repeats.
void ArTracking::apply(const std::vector<TrackedTarget>& states) {
    for (const TrackedTarget& s : states) {
        states_[s.name] = s;
        // Handlers may destroy targets: hold handles, not pointers.
        std::vector<Ref<ImageTarget>> targets;
        for (ImageTarget* t : world_.findObjectsOfType<ImageTarget>(true))
            if (t->trackableName() == s.name) targets.emplace_back(t);
        for (auto& t : targets)
            if (t && (t->status() != s.status || t->statusInfo() != s.info)) t->setStatus(s.status, s.info);
    }
}

void ArTracking::pose(int width, int height, const Intrinsics& k) {
    Camera* camera = viewCamera();
    if (!camera || width <= 0 || height <= 0 || !k.valid()) return;
    // The picture covers the view with its aspect kept; the camera sees what of it shows.
    double aspect = camera->aspect();
    // With a 640 by 480 picture in a 16:9 view, the width fills the view and 640 / 1.778 = 360
    // rows stay visible. With fy = 415.7 the field of view is then 2 * atan(180 / 415.7), about
    // 46.8 degrees instead of the full picture's 60.
    double visibleHeight = aspect >= static_cast<double>(width) / height ? width / aspect : height;
    // The old projection is saved only when the view camera changes; saving it on each frame would
    // overwrite it with the values set below.
    if (posedCamera_.get() != camera) {
        posedCamera_ = Ref<Camera>(camera);
        wasOrthographic_ = camera->orthographic;
        oldFieldOfView_ = camera->fieldOfView;
    }
    camera->orthographic = false;
    camera->fieldOfView =
        static_cast<float>(2.0 * std::atan(visibleHeight * 0.5 / k.fy) * 180.0 / std::numbers::pi);
    const Transform& eye = camera->transform();
    for (ImageTarget* t : world_.findObjectsOfType<ImageTarget>()) {
        auto it = states_.find(t->trackableName());
        if (it == states_.end() || !it->second.hasPose || !isFound(it->second.status)) continue;
        if (!(t->width > 0) || !(t->sceneWidth > 0) || !std::isfinite(t->sceneWidth)) continue;
        const TrackedPose& p = it->second.pose;
        const auto& r = p.rotation;
        // Scene units for each metre of print: a print 0.2 wide with a sceneWidth of 2 gives 10,
        // so a print 0.5 metres away is placed 5 units from the camera.
        double units = t->sceneWidth / t->width;
        // The target's object lies in the print with its up out of the print, its forward towards
        // the picture's top: minus the rotation's third and second columns.
        Vector3 up = toEngine(-r[2], -r[5], -r[8]);
        Vector3 forward = toEngine(-r[1], -r[4], -r[7]);
        Vector3 position =
            toEngine(p.translation[0] * units, p.translation[1] * units, p.translation[2] * units);
        Transform& tr = t->gameObject().transform();
        // The pose is relative to the camera, so the eye's own rotation and position are applied
        // to bring it into the world.
        tr.setPosition(eye.position() + eye.rotation() * position);
        tr.setRotation(eye.rotation() * Quaternion::lookRotation(forward, up));
    }
}

std::shared_ptr<Texture> ArTracking::backgroundFor(const Camera& camera) const {
    // Without a running backend there is no live picture, and a camera other than the view camera
    // gets no background.
    if (!picture_ || !thread_) return nullptr;
    return viewCamera() == &camera ? picture_ : nullptr;
}

}  // namespace engine::ar
