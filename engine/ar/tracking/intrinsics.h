#pragma once

#include <opencv2/core.hpp>

namespace engine::ar {

// A pinhole camera without distortion, in pixels of the camera's picture.
struct Intrinsics {
    double fx = 0, fy = 0, cx = 0, cy = 0;

    // Square pixels, the centre of the picture, and the given vertical field of view in degrees.
    static Intrinsics fromFieldOfView(int width, int height, double verticalDegrees);
    bool valid() const;
    cv::Matx33d matrix() const;
    // Of the picture's full height.
    double verticalFieldOfView(int height) const;
};

}  // namespace engine::ar
