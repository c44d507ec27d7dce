#include "engine/ar/tracking/ar_tracking.h"

#include <cmath>
#include <numbers>

#include <opencv2/imgcodecs.hpp>

#include "engine/ar/ar_camera.h"
#include "engine/ar/ar_driver.h"
#include "engine/ar/image_target.h"
#include "engine/ar/tracking/frame_source.h"
#include "engine/ar/tracking/tracker_thread.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"

namespace engine::ar {

namespace {

ArTracking* currentTracking = nullptr;

std::string sceneKeyOf(World& w) {
    return w.scenes().activeSceneName() + "@" +
           std::to_string(reinterpret_cast<std::uintptr_t>(w.scenes().assetSource()));
}

Vector3 toEngine(const cv::Vec3d& v) {
    // OpenCV's camera looks along +z with y down; the engine's camera has y up.
    return {static_cast<float>(v[0]), static_cast<float>(-v[1]), static_cast<float>(v[2])};
}

}  // namespace

ArTracking::ArTracking(World& world, ArTrackingSettings settings)
    : world_(world), settings_(std::move(settings)) {
    currentTracking = this;
    factory_ = [s = settings_]() -> std::unique_ptr<FrameSource> {
        switch (s.source) {
            case ArTrackingSettings::Source::Camera:
                return cameraSource(s.cameraIndex);
            case ArTrackingSettings::Source::Video:
                return videoSource(s.path);
            case ArTrackingSettings::Source::Image:
                return stillSource(s.path);
            case ArTrackingSettings::Source::None:
                break;
        }
        return nullptr;
    };
}

ArTracking::~ArTracking() {
    thread_.reset();
    ArDriver::setCameraTracking(false);
    if (currentTracking == this) currentTracking = nullptr;
}

ArTracking* ArTracking::current() {
    return currentTracking;
}

Camera* ArTracking::viewCamera() {
    if (ArCamera* ar = ArCamera::current())
        if (Camera* c = ar->gameObject().getComponent<Camera>(); c && c->isActiveAndEnabled()) return c;
    return Camera::main();
}

void ArTracking::sceneChanging() {
    // The camera is open only while an AR scene is.
    stop();
}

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

void ArTracking::start() {
    TrackerThread::Config config;
    config.intrinsics = settings_.intrinsics;
    config.verticalFieldOfView = settings_.verticalFieldOfView;
    config.options.grace = settings_.grace;
    std::set<std::string> seen;
    const std::string scene = world_.scenes().activeSceneName();
    for (ImageTarget* t : world_.findObjectsOfType<ImageTarget>(true)) {
        const std::string& name = t->trackableName();
        if (!seen.insert(name).second) continue;
        std::string path = t->picturePath();
        AssetBytes file = readAsset(world_, path);
        std::string error = file.error;
        if (!(t->sceneWidth > 0 && std::isfinite(t->sceneWidth))) {
            error = "sceneWidth must be a positive number";
        } else if (file.ok()) {
            cv::Mat picture =
                cv::imdecode(cv::Mat(1, static_cast<int>(file.bytes.size()), CV_8U, file.bytes.data()),
                             cv::IMREAD_GRAYSCALE);
            if (picture.empty()) error = "the picture \"" + path + "\" does not decode";
            if (auto m = picture.empty() ? std::nullopt : TargetModel::build(name, picture, t->width, error))
                config.targets.push_back(std::move(*m));
        }
        if (!error.empty())
            log::error(scene + ": object '" + t->gameObject().name +
                       "': field 'ImageTargetBehaviour.picture': " + "the image target '" + name +
                       "' cannot be tracked (\"" + path + "\"): " + error);
    }
    std::unique_ptr<FrameSource> source = factory_ ? factory_() : nullptr;
    if (!source) {
        fellBack_ = true;
        return;
    }
    thread_ = std::make_unique<TrackerThread>(std::move(source), std::move(config));
    ArDriver::setCameraTracking(true);
    log::info("AR camera: tracking with the " + thread_->sourceName());
}

void ArTracking::beginFrame() {
    if (fellBack_) return;
    std::string key = sceneKeyOf(world_);
    bool wanted = !world_.findObjectsOfType<ImageTarget>().empty() && ArDriver::trackingOn();
    if (!wanted || key != sceneKey_) stop();
    sceneKey_ = key;
    if (!wanted) return;
    if (!thread_) start();
    if (!thread_) return;
    if (thread_->failed()) {
        log::warning("AR camera: the " + thread_->sourceName() + " failed (" + thread_->failure() +
                     "); image targets follow the keyboard and scripts from now on");
        // What the camera had found is no longer seen.
        std::vector<TargetState> lost;
        for (auto& [name, s] : states_) {
            TargetState l = s;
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
    TrackerOutput out = thread_->latest();
    if (out.serial != serial_ && out.serial != 0) {
        serial_ = out.serial;
        ++applied_;
        if (out.rgba && static_cast<int>(out.rgba->size()) == out.width * out.height * 4)
            picture_ = Texture::fromPixels(out.width, out.height, *out.rgba, "AR camera picture");
        pictureWidth_ = out.width;
        pictureHeight_ = out.height;
        pictureIntrinsics_ = out.intrinsics;
        apply(out.targets);
    }
    if (picture_) pose(pictureWidth_, pictureHeight_, pictureIntrinsics_);
}

void ArTracking::apply(const std::vector<TargetState>& states) {
    for (const TargetState& s : states) {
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
    double visibleHeight = aspect >= static_cast<double>(width) / height ? width / aspect : height;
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
        const Pose& p = it->second.pose;
        double units = t->sceneWidth / t->width;
        // The target's object lies in the print with its up out of the print, its forward towards
        // the picture's top.
        cv::Vec3d up(-p.rotation(0, 2), -p.rotation(1, 2), -p.rotation(2, 2));
        cv::Vec3d forward(-p.rotation(0, 1), -p.rotation(1, 1), -p.rotation(2, 1));
        Vector3 position = toEngine(p.translation * units);
        Transform& tr = t->gameObject().transform();
        tr.setPosition(eye.position() + eye.rotation() * position);
        tr.setRotation(eye.rotation() * Quaternion::lookRotation(toEngine(forward), toEngine(up)));
    }
}

std::shared_ptr<Texture> ArTracking::backgroundFor(const Camera& camera) const {
    if (!picture_ || !thread_) return nullptr;
    return viewCamera() == &camera ? picture_ : nullptr;
}

}  // namespace engine::ar
