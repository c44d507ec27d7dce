#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/ar/tracking/intrinsics.h"
#include "engine/ar/tracking/tracker_backend.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace engine::ar {

struct ArTrackingSettings {
    enum class Source { None, Camera, Video, Image };
    Source source = Source::None;
    int cameraIndex = 0;
    // The video or picture file.
    std::string path;
    // Seconds a target that is no longer seen keeps its status.
    double grace = 0.2;
    // Of the camera's picture, vertical, degrees; used when `intrinsics` is not valid.
    double verticalFieldOfView = 60.0;
    Intrinsics intrinsics;
    // The tracker module, loaded when the first AR scene opens.
    std::string trackerModule = defaultTrackerModule();

    static std::string defaultTrackerModule();
};

// Loads the tracker module at `path` on first use and starts trackers through it.
TrackerStarter moduleStarter(std::string path);

// The camera tracker as a world system. While a scene with image targets is active and its AR
// camera is on, a tracker thread reads the source; at the start of each frame the latest statuses
// are applied to the image targets (their handlers run as under the driver), each found target's
// object is posed on the print in front of the AR view's camera, and that camera's field of view
// follows the intrinsics. A source that fails is reported once and left for the rest of the run.
class ArTracking : public System {
  public:
    ArTracking(World& world, ArTrackingSettings settings);
    ~ArTracking() override;
    ArTracking(const ArTracking&) = delete;
    ArTracking& operator=(const ArTracking&) = delete;

    // The one that exists, or null.
    static ArTracking* current();
    // Starts the tracker: through the module by default; tests run one in their own process.
    void setStarter(TrackerStarter starter) { starter_ = std::move(starter); }

    void beginFrame() override;
    void sceneChanging() override;

    bool running() const { return thread_ != nullptr; }
    bool fellBack() const { return fellBack_; }
    // The latest camera picture when `camera` shows the AR view; null otherwise.
    std::shared_ptr<Texture> backgroundFor(const Camera& camera) const;
    // The camera the AR view is drawn with: the one on the AR camera's object, else the main one.
    static Camera* viewCamera();
    // Tracked frames handed to the main thread so far.
    long framesApplied() const { return applied_; }

  private:
    void start();
    void stop();
    void apply(const std::vector<TrackedTarget>& states);
    void pose(int width, int height, const Intrinsics& k);

    World& world_;
    ArTrackingSettings settings_;
    TrackerStarter starter_;
    std::unique_ptr<TrackerBackend> thread_;
    std::string sceneKey_;
    long serial_ = 0;
    long applied_ = 0;
    bool fellBack_ = false;
    std::map<std::string, TrackedTarget> states_;
    std::shared_ptr<Texture> picture_;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    Intrinsics pictureIntrinsics_;
    // The camera given the intrinsics' view, and what it had before.
    Ref<Camera> posedCamera_;
    bool wasOrthographic_ = false;
    float oldFieldOfView_ = 60.f;
};

}  // namespace engine::ar
