#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace engine::ar {

// What the tracker knows of one printed picture: its features, computed once.
struct TargetModel {
    // Fewer features than this do not track.
    static constexpr int kMinFeatures = 80;
    // Pictures are reduced to this many pixels on their longer side first.
    static constexpr int kMaxSide = 640;

    std::string name;
    // Printed width in metres.
    double width = 0;
    // The reduced picture's size.
    cv::Size size;
    std::vector<cv::Point2f> points;
    cv::Mat descriptors;
    // Grey, reduced: flow tracking samples it.
    cv::Mat grey;

    // The print's corners in the reduced picture's pixels, clockwise from the top left.
    std::array<cv::Point2f, 4> corners() const;
    // The same corners on the print, in metres, centred, x right and y down.
    std::array<cv::Point3f, 4> cornersOnPrint() const;

    // From any picture OpenCV reads (grey or colour). Null with `error` for an empty picture, a
    // width that is not a positive number, or too few features.
    static std::optional<TargetModel> build(const std::string& name, const cv::Mat& picture, double width,
                                            std::string& error);
};

}  // namespace engine::ar
