/*
 * Creates the ORB detectors: up to 400 features over 4 levels for pictures, 1500 over 8 for
 * frames.
 */
#include "engine/ar/tracking/orb.h"

namespace engine::ar {

cv::Ptr<cv::ORB> modelOrb() {
    return cv::ORB::create(400, 1.2f, 4, 19, 0, 2, cv::ORB::HARRIS_SCORE, 19, 12);
}

cv::Ptr<cv::ORB> frameOrb() {
    return cv::ORB::create(1500, 1.2f, 8, 19, 0, 2, cv::ORB::HARRIS_SCORE, 19, 12);
}

}  // namespace engine::ar
