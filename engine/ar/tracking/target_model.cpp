/*
 * Turns a picture into the feature set the tracker matches against. build() reduces the picture to
 * grey, detects features in smaller and squeezed views of it, and maps their positions back to the
 * reduced picture's pixels. The two corner functions give the same four corners in pixels and in
 * metres.
 */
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

// Listed in the same order as corners(), because pose solving pairs the two lists by index. A
// print 0.2 metres wide from a 640 by 480 picture spans 0.1 to each side and 0.075 up and down.
std::array<cv::Point3f, 4> TargetModel::cornersOnPrint() const {
    auto hw = static_cast<float>(width * 0.5);
    auto hh = static_cast<float>(width * 0.5 * size.height / size.width);
    return {cv::Point3f(-hw, -hh, 0), cv::Point3f(hw, -hh, 0), cv::Point3f(hw, hh, 0),
            cv::Point3f(-hw, hh, 0)};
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
    // A 1280 by 960 picture gets scale 0.5 and becomes 640 by 480. Smaller pictures keep their
    // size, as enlarging adds no detail.
    double scale = static_cast<double>(kMaxSide) / std::max(grey.cols, grey.rows);
    if (scale < 1.0) cv::resize(grey, grey, cv::Size(), scale, scale, cv::INTER_AREA);
    // A one-channel input shares its pixels with `grey`, so the copy keeps the model independent
    // of the caller's picture.
    m.grey = grey.clone();
    m.size = grey.size();

    // Separate reduced copies, each with a short pyramid of its own, give features at every size
    // the print may have in a frame without near-duplicates spoiling the ratio test. Copies
    // squeezed to half along four directions stand for a print seen at a steep angle.
    std::vector<cv::Mat> descriptors;
    // Adds one warped view. Points and descriptor rows are appended in the same order, so row n of
    // the joined descriptors belongs to points[n]; the tracker's index arithmetic depends on this.
    auto addView = [&](const cv::Matx23d& warp, cv::Size size) {
        cv::Mat view;
        cv::warpAffine(grey, view, cv::Mat(warp), size, cv::INTER_AREA, cv::BORDER_CONSTANT, cv::Scalar(255));
        std::vector<cv::KeyPoint> keys;
        cv::Mat d;
        modelOrb()->detectAndCompute(view, cv::noArray(), keys, d);
        cv::Matx23d back;
        // Features found in the warped view are taken back through the inverse warp, so points
        // from all views share one coordinate system.
        cv::invertAffineTransform(warp, back);
        for (const auto& k : keys) {
            cv::Vec3d p(k.pt.x, k.pt.y, 1.0);
            cv::Vec2d q = back * p;
            m.points.emplace_back(static_cast<float>(q[0]), static_cast<float>(q[1]));
        }
        if (!d.empty()) descriptors.push_back(d);
    };
    size_t plain = 0;
    for (double reduce : {1.0, 0.5, 0.25}) {
        cv::Size size(cvRound(grey.cols * reduce), cvRound(grey.rows * reduce));
        addView(cv::Matx23d(reduce, 0, 0, 0, reduce, 0), size);
        // Only the full-size view counts towards the minimum; the other views repeat the same
        // content and would make a poor picture look rich.
        if (reduce == 1.0) plain = m.points.size();
    }
    if (static_cast<int>(plain) < kMinFeatures) {
        error = "the picture has too few features to track (" + std::to_string(plain) + ", needs " +
                std::to_string(kMinFeatures) + ")";
        return std::nullopt;
    }
    cv::Point2f centre(grey.cols * 0.5f, grey.rows * 0.5f);
    for (double reduce : {0.8, 0.4}) {
        for (double angle : {0.0, 45.0, 90.0, 135.0}) {
            // Turn, squeeze the x axis to half, turn back: the picture seen 60 degrees off.
            cv::Matx23d turn = cv::getRotationMatrix2D(centre, angle, 1.0);
            cv::Matx33d t(turn(0, 0), turn(0, 1), turn(0, 2), turn(1, 0), turn(1, 1), turn(1, 2), 0, 0, 1);
            cv::Matx33d squeeze(0.5, 0, centre.x * 0.5, 0, 1, 0, 0, 0, 1);
            cv::Matx33d shrink(reduce, 0, 0, 0, reduce, 0, 0, 0, 1);
            // Applied from right to left: turn, squeeze, turn back, shrink. The squeeze keeps the
            // centre fixed: for a width of 640 it maps x = 0 to 160, 320 to 320 and 640 to 480.
            cv::Matx33d w = shrink * t.inv() * squeeze * t;
            // Shift so the squeezed picture sits inside its view.
            cv::Size size(cvRound(grey.cols * reduce), cvRound(grey.rows * reduce));
            addView(cv::Matx23d(w(0, 0), w(0, 1), w(0, 2), w(1, 0), w(1, 1), w(1, 2)), size);
        }
    }
    // At least one block is present here, since the full-size view has passed the feature minimum.
    cv::vconcat(descriptors, m.descriptors);
    return m;
}

}  // namespace engine::ar
