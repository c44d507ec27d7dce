#include "engine/ar/tracking/target_model.h"

#include <cmath>

#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/ar/tracking/orb.h"

namespace engine::ar {

std::array<cv::Point2f, 4> TargetModel::corners() const {
    auto w = static_cast<float>(size.width), h = static_cast<float>(size.height);
    return {cv::Point2f(0, 0), cv::Point2f(w, 0), cv::Point2f(w, h), cv::Point2f(0, h)};
}

std::array<cv::Point3f, 4> TargetModel::cornersOnPrint() const {
    auto hw = static_cast<float>(width * 0.5);
    auto hh = static_cast<float>(width * 0.5 * size.height / size.width);
    return {cv::Point3f(-hw, -hh, 0), cv::Point3f(hw, -hh, 0), cv::Point3f(hw, hh, 0), cv::Point3f(-hw, hh, 0)};
}

std::optional<TargetModel> TargetModel::build(const std::string& name, const cv::Mat& picture, double width,
                                              std::string& error) {
    if (picture.empty()) {
        error = "the picture is empty";
        return std::nullopt;
    }
    if (!std::isfinite(width) || width <= 0) {
        error = "the printed width must be a positive number of metres";
        return std::nullopt;
    }
    TargetModel m;
    m.name = name;
    m.width = width;
    cv::Mat grey;
    if (picture.channels() == 1)
        grey = picture;
    else if (picture.channels() == 4)
        cv::cvtColor(picture, grey, cv::COLOR_BGRA2GRAY);
    else
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
    double scale = static_cast<double>(kMaxSide) / std::max(grey.cols, grey.rows);
    if (scale < 1.0) cv::resize(grey, grey, cv::Size(), scale, scale, cv::INTER_AREA);
    m.grey = grey.clone();
    m.size = grey.size();

    // Separate reduced copies, each with a short pyramid of its own, give features at every size
    // the print may have in a frame without near-duplicates spoiling the ratio test.
    std::vector<cv::Mat> descriptors;
    for (double reduce : {1.0, 0.5, 0.25}) {
        cv::Mat level = grey;
        if (reduce < 1.0) cv::resize(grey, level, cv::Size(), reduce, reduce, cv::INTER_AREA);
        std::vector<cv::KeyPoint> keys;
        cv::Mat d;
        modelOrb()->detectAndCompute(level, cv::noArray(), keys, d);
        for (const auto& k : keys) m.points.push_back(k.pt * (1.0 / reduce));
        if (!d.empty()) descriptors.push_back(d);
    }
    if (static_cast<int>(m.points.size()) < kMinFeatures) {
        error = "the picture has too few features to track (" + std::to_string(m.points.size()) + ", needs " +
                std::to_string(kMinFeatures) + ")";
        return std::nullopt;
    }
    cv::vconcat(descriptors, m.descriptors);
    return m;
}

}  // namespace engine::ar
