/*
 * Converts between a vertical field of view and pinhole values in pixels.
 */
#include "engine/ar/tracking/intrinsics.h"

#include <cmath>
#include <numbers>

namespace engine::ar {

Intrinsics Intrinsics::fromFieldOfView(int width, int height, double verticalDegrees) {
    Intrinsics k;
    // Half the angle, in radians: 60 degrees on a picture 480 rows high gives fy = 240 / tan(30
    // degrees), about 415.7.
    double half = verticalDegrees * std::numbers::pi / 360.0;
    k.fy = height * 0.5 / std::tan(half);
    k.fx = k.fy;
    k.cx = width * 0.5;
    k.cy = height * 0.5;
    return k;
}

bool Intrinsics::valid() const {
    return std::isfinite(fx) && std::isfinite(fy) && std::isfinite(cx) && std::isfinite(cy) && fx > 0 &&
           fy > 0;
}

cv::Matx33d Intrinsics::matrix() const {
    return {fx, 0, cx, 0, fy, cy, 0, 0, 1};
}

double Intrinsics::verticalFieldOfView(int height) const {
    return 2.0 * std::atan(height * 0.5 / fy) * 180.0 / std::numbers::pi;
}

}  // namespace engine::ar
