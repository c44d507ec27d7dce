#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/ar/tracking/intrinsics.h"
#include "engine/ar/tracking/tracker.h"

// Camera frames made from a target picture seen by a known camera at a known pose.
namespace synthetic {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

inline engine::ar::Intrinsics camera() {
    return engine::ar::Intrinsics::fromFieldOfView(kWidth, kHeight, 50.0);
}

inline cv::Mat targetPicture(const std::string& name) {
    return cv::imread(std::string(ORRERY_SOURCE_DIR) + "/content/chapters/class9/kit_widgets/targets/" +
                      name + ".png");
}

struct View {
    // Degrees: tilt of the print away from the camera about its horizontal axis, and turn in its plane.
    double tilt = 0;
    double roll = 0;
    // Of the frame's width that the print's width takes at the centre.
    double scale = 0.5;
    // Where the print's centre appears, in pixels from the frame's centre.
    cv::Point2d offset{0, 0};
};

inline engine::ar::Pose poseOf(const View& v, double width) {
    auto k = camera();
    double rad = std::numbers::pi / 180.0;
    cv::Matx33d rx, rz;
    cv::Rodrigues(cv::Vec3d(v.tilt * rad, 0, 0), rx);
    cv::Rodrigues(cv::Vec3d(0, 0, v.roll * rad), rz);
    double z = k.fx * width / (v.scale * kWidth);
    engine::ar::Pose p;
    p.rotation = rx * rz;
    p.translation = cv::Vec3d(v.offset.x * z / k.fx, v.offset.y * z / k.fy, z);
    return p;
}

// Picture pixels to frame pixels.
inline cv::Matx33d homography(const engine::ar::Pose& p, cv::Size picture, double width) {
    auto k = engine::ar::cameraMatrix(camera());
    double m = width / picture.width;
    cv::Matx33d toPrint(m, 0, -width / 2, 0, m, -m * picture.height / 2, 0, 0, 1);
    const auto& r = p.rotation;
    cv::Matx33d rt(r(0, 0), r(0, 1), p.translation[0], r(1, 0), r(1, 1), p.translation[1], r(2, 0), r(2, 1),
                   p.translation[2]);
    return k * rt * toPrint;
}

inline cv::Mat texture(unsigned seed) {
    cv::Mat bg(kHeight, kWidth, CV_8UC3);
    cv::RNG rng(seed);
    cv::Mat small(kHeight / 16, kWidth / 16, CV_8UC3);
    rng.fill(small, cv::RNG::UNIFORM, 40, 200);
    cv::resize(small, bg, bg.size(), 0, 0, cv::INTER_CUBIC);
    cv::Mat noise(bg.size(), CV_8UC3);
    rng.fill(noise, cv::RNG::NORMAL, 0, 12);
    bg += noise;
    return bg;
}

// The picture drawn over `background` (copied).
inline cv::Mat frame(const cv::Mat& background, const cv::Mat& picture, const engine::ar::Pose& p,
                     double width) {
    cv::Mat out = background.clone();
    cv::warpPerspective(picture, out, cv::Mat(homography(p, picture.size(), width)), out.size(),
                        cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    return out;
}

inline cv::Mat grey(const cv::Mat& bgr) {
    cv::Mat g;
    cv::cvtColor(bgr, g, cv::COLOR_BGR2GRAY);
    return g;
}

// Degrees between two rotations.
inline double angleBetween(const cv::Matx33d& a, const cv::Matx33d& b) {
    cv::Vec3d r;
    cv::Rodrigues(a.t() * b, r);
    return cv::norm(r) * 180.0 / std::numbers::pi;
}

}  // namespace synthetic
