#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ar/tracking/intrinsics.h"
#include "engine/ar/tracking_status.h"

// What the app and the camera tracker exchange. The tracker (and the imaging libraries it needs)
// is a module the app loads only when a camera source is set, so nothing here may name its types.
namespace engine::ar {

// The print relative to the camera, in the tracker's camera frame (x right, y down, z forward),
// metres; the rotation row by row.
struct TrackedPose {
    std::array<double, 9> rotation{1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::array<double, 3> translation{};
};

struct TrackedTarget {
    std::string name;
    TrackingStatus status = TrackingStatus::NoPose;
    TrackingStatusInfo info = TrackingStatusInfo::NotObserved;
    bool hasPose = false;
    TrackedPose pose;
};

// What the tracker last made of a frame.
struct TrackedFrame {
    // Counts frames handed over; 0 before the first.
    long serial = 0;
    std::vector<TrackedTarget> targets;
    // The frame as RGBA rows from the top, and its size.
    std::shared_ptr<const std::vector<std::uint8_t>> rgba;
    int width = 0;
    int height = 0;
    Intrinsics intrinsics;
};

struct TrackerRequest {
    enum class Source { Camera, Video, Image };
    Source source = Source::Image;
    int cameraIndex = 0;
    std::string path;
    double grace = 0.2;
    double verticalFieldOfView = 60.0;
    Intrinsics intrinsics;
    struct Picture {
        std::string name;
        // The picture file as stored (PNG, JPEG).
        std::vector<std::uint8_t> bytes;
        // Printed width, metres.
        double width = 0;
    };
    std::vector<Picture> pictures;
};

// A running tracker: reads its source on a thread of its own.
class TrackerBackend {
  public:
    virtual ~TrackerBackend() = default;
    virtual TrackedFrame latest() const = 0;
    // Set once the source failed to open or stopped delivering frames.
    virtual bool failed() const = 0;
    virtual std::string failure() const = 0;
    // For the log: "camera 0", "video clip.mp4".
    virtual std::string sourceName() const = 0;
};

struct TrackerStart {
    // Null when no tracker runs (`error` says why).
    std::unique_ptr<TrackerBackend> backend;
    std::string error;
    // Pictures that cannot be tracked: name, why.
    std::vector<std::pair<std::string, std::string>> pictureErrors;
};

using TrackerStarter = std::function<TrackerStart(const TrackerRequest&)>;

// The tracker module's one entry point.
using TrackerEntry = void (*)(const TrackerRequest* request, TrackerStart* start);
inline constexpr const char* kTrackerEntryName = "orrery_ar_start_tracker";

}  // namespace engine::ar
