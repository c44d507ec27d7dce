#pragma once

#include <array>
#include <string>
#include <vector>

#include <opencv2/core.hpp>
#include <opencv2/features2d.hpp>

#include "engine/ar/tracking/intrinsics.h"
#include "engine/ar/tracking/target_model.h"
#include "engine/ar/tracking_status.h"

namespace engine::ar {

struct TrackerOptions {
    // Seconds a target stays as it was after it was last seen.
    double grace = 0.2;
    // Lowe's ratio between the best and the second best match.
    float ratio = 0.75f;
    // RANSAC inliers a detection needs.
    int minInliers = 20;
    // Flow points that keep the status tracked; fewer (down to minFlowPoints) give extended tracked.
    int goodFlowPoints = 40;
    int minFlowPoints = 12;
};

// The print relative to the camera, in OpenCV's camera frame (x right, y down, z forward), metres.
struct Pose {
    cv::Matx33d rotation = cv::Matx33d::eye();
    cv::Vec3d translation;
};

struct TargetState {
    std::string name;
    TrackingStatus status = TrackingStatus::NoPose;
    TrackingStatusInfo info = TrackingStatusInfo::NotObserved;
    // Set while the status is found; during the grace period, the last one seen.
    bool hasPose = false;
    Pose pose;
    // The print's corners in the frame, as model corners.
    std::array<cv::Point2f, 4> corners{};
    // Points that carried the last sighting.
    int points = 0;
};

inline cv::Matx33d cameraMatrix(const Intrinsics& k) {
    return {k.fx, 0, k.cx, 0, k.fy, k.cy, 0, 0, 1};
}

// Finds and follows printed pictures in grey frames. Not thread-safe: one thread feeds it.
class Tracker {
  public:
    Tracker(std::vector<TargetModel> targets, Intrinsics intrinsics, TrackerOptions options = {});

    // One frame taken at `time` seconds (any clock that only moves forward).
    const std::vector<TargetState>& process(const cv::Mat& grey, double time);
    const std::vector<TargetState>& states() const { return states_; }
    const Intrinsics& intrinsics() const { return intrinsics_; }
    void setIntrinsics(const Intrinsics& k) { intrinsics_ = k; }

    // Work of the last frame, for measurements.
    int detectionsRun() const { return detections_; }

  private:
    struct Follow {
        std::vector<cv::Point2f> model;
        std::vector<cv::Point2f> frame;
        double lastSeen = -1e9;
        // Seen once, not yet confirmed.
        bool candidate = false;
    };
    bool detect(size_t i, const std::vector<cv::KeyPoint>& keys, const std::vector<cv::DMatch>& matches);
    void refine(size_t i, cv::Matx33d& homography, std::vector<cv::Point2f>& model,
                std::vector<cv::Point2f>& frame);
    bool follow(size_t i, const std::vector<cv::Mat>& pyramid);
    bool accept(size_t i, const cv::Matx33d& homography, int inliers);

    std::vector<TargetModel> targets_;
    std::vector<TargetState> states_;
    std::vector<Follow> follows_;
    // Every target's descriptors one after another, and where each target's begin.
    cv::Mat allDescriptors_;
    std::vector<size_t> offsets_;
    Intrinsics intrinsics_;
    TrackerOptions options_;
    cv::Ptr<cv::Feature2D> orb_;
    std::vector<cv::Mat> previousPyramid_;
    cv::Mat previous_;
    int detections_ = 0;
    long frame_ = 0;
};

// Four corners that make a convex quadrilateral of some size, with no side collapsed and no
// angle near flat, inside a generous margin around the frame.
bool plausibleQuad(const std::array<cv::Point2f, 4>& corners, cv::Size frame);

}  // namespace engine::ar
