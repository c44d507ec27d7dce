#pragma once

#include <cmath>
#include <numbers>

namespace engine::ar {

// A pinhole camera without distortion, in pixels of the camera's picture.
struct Intrinsics {
    double fx = 0, fy = 0, cx = 0, cy = 0;

    // Square pixels, the centre of the picture, and the given vertical field of view in degrees.
    static Intrinsics fromFieldOfView(int width, int height, double verticalDegrees) {
        Intrinsics k;
        double half = verticalDegrees * std::numbers::pi / 360.0;
        k.fy = height * 0.5 / std::tan(half);
        k.fx = k.fy;
        k.cx = width * 0.5;
        k.cy = height * 0.5;
        return k;
    }
    bool valid() const {
        return std::isfinite(fx) && std::isfinite(fy) && std::isfinite(cx) && std::isfinite(cy) && fx > 0 &&
               fy > 0;
    }
    // Of the picture's full height.
    double verticalFieldOfView(int height) const {
        return 2.0 * std::atan(height * 0.5 / fy) * 180.0 / std::numbers::pi;
    }
};

}  // namespace engine::ar
