#pragma once

#include <opencv2/features2d.hpp>

namespace engine::ar {

// The detectors for pictures and for camera frames; one per call site, as ORB is not thread-safe.
cv::Ptr<cv::ORB> modelOrb();
cv::Ptr<cv::ORB> frameOrb();

}  // namespace engine::ar
