/*
 * Finds known prints in a stream of grey frames and keeps a status and pose for each. process()
 * first lets follow() carry known points over from the last frame by optical flow, then runs
 * detect() with ORB matches for targets that need a search. Both pass their estimate through
 * refine(), which measures it against the stored picture, and accept(), which checks the outline
 * and solves the pose. Model points and frame points are kept as parallel lists in follows_, so
 * whatever drops an entry from one must drop it from the other.
 */
#include "engine/ar/tracking/tracker.h"

#include <algorithm>
#include <cmath>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

#include "engine/ar/tracking/orb.h"

namespace engine::ar {

namespace {

// process() builds the pyramids with these values and follow() searches them with the same ones; a
// search window larger than the one used for building would not fit the pyramid's borders.
constexpr int kFlowWindow = 21;
constexpr int kFlowLevels = 3;

std::array<cv::Point2f, 4> project(const cv::Matx33d& h, const std::array<cv::Point2f, 4>& in) {
    std::array<cv::Point2f, 4> out;
    for (size_t i = 0; i < 4; ++i) {
        cv::Vec3d p = h * cv::Vec3d(in[i].x, in[i].y, 1.0);
        // The division by p[2] is the perspective step. A corner that lands at infinity comes out
        // as a value that is not finite, which plausibleQuad() refuses.
        out[i] = cv::Point2f(static_cast<float>(p[0] / p[2]), static_cast<float>(p[1] / p[2]));
    }
    return out;
}

double cross(cv::Point2f o, cv::Point2f a, cv::Point2f b) {
    // Twice the signed area of the triangle o, a, b; the sign tells which way the path turns at a.
    return static_cast<double>(a.x - o.x) * (b.y - o.y) - static_cast<double>(a.y - o.y) * (b.x - o.x);
}

// Matches that all sit in one part of the picture (a label or border that other pictures share)
// are no sighting of the whole print.
bool spreadOver(const std::vector<cv::Point2f>& points, const TargetModel& m) {
    // Measured on the picture, not in the frame: for a 640 by 480 model the hull of the matched
    // points must cover at least 92,160 of its 307,200 pixels.
    std::vector<cv::Point2f> hull;
    cv::convexHull(points, hull);
    return cv::contourArea(hull) >= 0.3 * m.size.area();
}

}  // namespace

// Refuses outlines that no flat print could reasonably give. In a 640 by 480 frame each side needs
// at least 14.4 pixels, the area at least 1536, and corners may lie up to 1280 pixels outside, so
// a partly visible print still passes.
bool plausibleQuad(const std::array<cv::Point2f, 4>& c, cv::Size frame) {
    double minSide = 0.03 * std::min(frame.width, frame.height);
    double margin = 2.0 * std::max(frame.width, frame.height);
    int sign = 0;
    for (size_t i = 0; i < 4; ++i) {
        cv::Point2f a = c[i], b = c[(i + 1) % 4], d = c[(i + 2) % 4];
        if (!std::isfinite(a.x) || !std::isfinite(a.y)) return false;
        if (a.x < -margin || a.y < -margin || a.x > frame.width + margin || a.y > frame.height + margin)
            return false;
        if (cv::norm(b - a) < minSide) return false;
        double z = cross(a, b, d);
        // Sine of the corner's angle: near 0 means a flat or folded corner.
        double sine = std::abs(z) / (cv::norm(b - a) * cv::norm(d - b));
        // 0.2 is the sine of about 11.5 degrees, so corners sharper than that or flatter than
        // about 168.5 degrees are refused.
        if (sine < 0.2) return false;
        int s = z > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        // All four corners must turn the same way; a quad that crosses itself or has a dent
        // changes sign somewhere.
        if (s != sign) return false;
    }
    // The quad is split along one diagonal into two triangles whose signed areas add up.
    double area = std::abs(cross(c[0], c[1], c[2]) + cross(c[0], c[2], c[3])) * 0.5;
    return area >= 0.005 * frame.area();
}

Tracker::Tracker(std::vector<TargetModel> targets, Intrinsics intrinsics, TrackerOptions options)
    : targets_(std::move(targets)), intrinsics_(intrinsics), options_(options), orb_(frameOrb()) {
    states_.resize(targets_.size());
    follows_.resize(targets_.size());
    std::vector<cv::Mat> all;
    size_t offset = 0;
    for (size_t i = 0; i < targets_.size(); ++i) {
        states_[i].name = targets_[i].name;
        // First row of this target in the joined descriptors. With 500 and 700 points the offsets
        // are 0 and 500, so row 620 is point 120 of the second target.
        offsets_.push_back(offset);
        offset += targets_[i].points.size();
        all.push_back(targets_[i].descriptors);
    }
    if (!all.empty()) cv::vconcat(all, allDescriptors_);
}

// Solves the pose from the homography's four corners alone, with IPPE, a method for flat objects.
// Corners, point count and hasPose are written only after every check has passed.
bool Tracker::accept(size_t i, const cv::Matx33d& h, int inliers) {
    const TargetModel& m = targets_[i];
    auto corners = project(h, m.corners());
    if (!plausibleQuad(corners, previous_.size())) return false;
    auto onPrint = m.cornersOnPrint();
    std::vector<cv::Point3f> object(onPrint.begin(), onPrint.end());
    std::vector<cv::Point2f> image(corners.begin(), corners.end());
    cv::Mat rvec, tvec;
    if (!cv::solvePnP(object, image, cameraMatrix(intrinsics_), cv::noArray(), rvec, tvec, false,
                      cv::SOLVEPNP_IPPE))
        return false;
    TargetState& s = states_[i];
    cv::Mat r;
    cv::Rodrigues(rvec, r);
    s.pose.rotation = cv::Matx33d(r);
    s.pose.translation = cv::Vec3d(tvec);
    // The print faces the camera and lies in front of it.
    if (s.pose.translation[2] <= 0) return false;
    s.corners = corners;
    s.points = inliers;
    s.hasPose = true;
    return true;
}

// Looks for one target among the frame's shared matches. The homography is fitted with a tolerance
// of 4 pixels, and only its inliers go on to refine(); follows_ is replaced only if accept()
// agrees.
bool Tracker::detect(size_t i, const std::vector<cv::KeyPoint>& keys,
                     const std::vector<cv::DMatch>& matches) {
    const TargetModel& m = targets_[i];
    ++detections_;
    std::vector<cv::Point2f> from, to;
    for (const auto& match : matches) {
        size_t train = static_cast<size_t>(match.trainIdx);
        // The matches cover all targets, so those whose row lies outside this target's range are
        // skipped.
        if (train < offsets_[i] || train >= offsets_[i] + m.points.size()) continue;
        from.push_back(m.points[train - offsets_[i]]);
        to.push_back(keys[static_cast<size_t>(match.queryIdx)].pt);
    }
    if (static_cast<int>(from.size()) < options_.minInliers) return false;
    std::vector<unsigned char> mask;
    cv::Mat h = cv::findHomography(from, to, cv::RANSAC, 4.0, mask, 2000, 0.995);
    if (h.empty()) return false;
    int inliers = cv::countNonZero(mask);
    if (inliers < options_.minInliers) return false;
    std::vector<cv::Point2f> model, frame;
    for (size_t k = 0; k < mask.size(); ++k) {
        if (!mask[k]) continue;
        model.push_back(from[k]);
        frame.push_back(to[k]);
    }
    if (!spreadOver(model, m)) return false;
    cv::Matx33d refined(h);
    refine(i, refined, model, frame);
    // The count after refinement is what s.points holds, and process() uses it to decide whether
    // the target needs a new search.
    if (!accept(i, refined, static_cast<int>(frame.size()))) return false;
    follows_[i].model = std::move(model);
    follows_[i].frame = std::move(frame);
    return true;
}

// Replaces h, model and frame together at the end of a successful round. An early return leaves
// them as the last complete round, or the caller, left them. The incoming frame positions are not
// read: each round measures them anew from h and the model points.
void Tracker::refine(size_t i, cv::Matx33d& h, std::vector<cv::Point2f>& model,
                     std::vector<cv::Point2f>& frame) {
    // Features are found on coarse pyramid levels and sit a pixel or two off. The picture warped
    // by the first estimate looks like the frame up to that error, which flow then measures.
    const TargetModel& m = targets_[i];
    for (int round = 0; round < 2; ++round) {
        // Only the part of the frame the print covers, with a margin for the flow window.
        auto quad = project(h, m.corners());
        cv::Rect box = cv::boundingRect(std::vector<cv::Point2f>(quad.begin(), quad.end()));
        box = cv::Rect(box.x - 16, box.y - 16, box.width + 32, box.height + 32) &
              cv::Rect(cv::Point(), previous_.size());
        if (box.area() <= 0) return;
        // Moves frame coordinates into the box: with the box at (100, 50), frame point (120, 80)
        // becomes (20, 30).
        cv::Matx33d shift(1, 0, -box.x, 0, 1, -box.y, 0, 0, 1);
        cv::Mat predicted;
        cv::warpPerspective(m.grey, predicted, cv::Mat(shift * h), box.size(), cv::INTER_LINEAR,
                            cv::BORDER_CONSTANT, cv::Scalar(0));
        cv::Mat seen = previous_(box);
        // Flow wants equal brightness: give the prediction the frame's light over the print.
        cv::Mat region = cv::Mat::zeros(box.size(), CV_8U);
        std::vector<cv::Point> poly;
        for (const auto& c : quad) poly.emplace_back(cvRound(c.x) - box.x, cvRound(c.y) - box.y);
        cv::fillConvexPoly(region, poly, cv::Scalar(255));
        cv::Scalar meanFrame, sdFrame, meanPredicted, sdPredicted;
        cv::meanStdDev(seen, meanFrame, sdFrame, region);
        cv::meanStdDev(predicted, meanPredicted, sdPredicted, region);
        // A nearly flat prediction is left alone, as dividing by a tiny deviation would blow up
        // noise. For means of 120 predicted and 90 seen, with deviations of 60 and 30, the gain is
        // 0.5 and the offset 30, so grey 180 becomes 120.
        if (sdPredicted[0] > 1.0) {
            double gain = sdFrame[0] / sdPredicted[0];
            predicted.convertTo(predicted, -1, gain, meanFrame[0] - gain * meanPredicted[0]);
        }
        std::vector<cv::Point2f> at, moved;
        cv::perspectiveTransform(model, at, cv::Mat(shift * h));
        std::vector<unsigned char> ok;
        std::vector<float> err;
        cv::calcOpticalFlowPyrLK(
            predicted, seen, at, moved, ok, err, cv::Size(15, 15), 2,
            cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 40, 0.001));
        // Flow ran inside the box; both lists go back to full frame coordinates, which the
        // homography and the stored points use.
        for (auto& p : moved) p += cv::Point2f(static_cast<float>(box.x), static_cast<float>(box.y));
        for (auto& p : at) p += cv::Point2f(static_cast<float>(box.x), static_cast<float>(box.y));
        std::vector<cv::Point2f> keptModel, keptFrame;
        for (size_t k = 0; k < at.size(); ++k) {
            // The first estimate should be only a pixel or two off, so a longer move means that
            // flow caught on something else.
            if (!ok[k] || cv::norm(moved[k] - at[k]) > 4.0) continue;
            keptModel.push_back(model[k]);
            keptFrame.push_back(moved[k]);
        }
        if (static_cast<int>(keptFrame.size()) < options_.minInliers) return;
        std::vector<unsigned char> mask;
        // The tolerance is 1 pixel, tighter than in detect() and follow(), because these positions
        // are measured more finely.
        cv::Mat better = cv::findHomography(keptModel, keptFrame, cv::RANSAC, 1.0, mask, 1000, 0.995);
        if (better.empty() || cv::countNonZero(mask) < options_.minInliers) return;
        h = cv::Matx33d(better);
        model.clear();
        frame.clear();
        for (size_t k = 0; k < mask.size(); ++k) {
            if (!mask[k]) continue;
            model.push_back(keptModel[k]);
            frame.push_back(keptFrame[k]);
        }
    }
}

// Carries a target's points from the previous frame to this one. f.frame must hold positions in
// the previous frame, which is why process() empties it whenever a target is not seen.
bool Tracker::follow(size_t i, const std::vector<cv::Mat>& pyramid) {
    Follow& f = follows_[i];
    // The pyramid is empty on the first frame and after a change of frame size.
    if (previousPyramid_.empty() || static_cast<int>(f.frame.size()) < options_.minFlowPoints) return false;
    const cv::Size window(kFlowWindow, kFlowWindow);
    std::vector<cv::Point2f> next, back;
    std::vector<unsigned char> ok, okBack;
    std::vector<float> err;
    cv::calcOpticalFlowPyrLK(previousPyramid_, pyramid, f.frame, next, ok, err, window, kFlowLevels);
    cv::calcOpticalFlowPyrLK(pyramid, previousPyramid_, next, back, okBack, err, window, kFlowLevels);
    std::vector<cv::Point2f> model, frame;
    for (size_t k = 0; k < next.size(); ++k) {
        // Forward and back again should land where it started.
        if (!ok[k] || !okBack[k] || cv::norm(back[k] - f.frame[k]) > 1.0) continue;
        model.push_back(f.model[k]);
        frame.push_back(next[k]);
    }
    if (static_cast<int>(frame.size()) < options_.minFlowPoints) return false;
    std::vector<unsigned char> mask;
    cv::Mat h = cv::findHomography(model, frame, cv::RANSAC, 3.0, mask, 1000, 0.995);
    if (h.empty()) return false;
    if (cv::countNonZero(mask) < options_.minFlowPoints) return false;
    std::vector<cv::Point2f> keptModel, keptFrame;
    for (size_t k = 0; k < mask.size(); ++k) {
        if (!mask[k]) continue;
        keptModel.push_back(model[k]);
        keptFrame.push_back(frame[k]);
    }
    // Flow drifts a little every frame; measuring against the picture itself stops it adding up.
    cv::Matx33d refined(h);
    refine(i, refined, keptModel, keptFrame);
    if (!accept(i, refined, static_cast<int>(keptFrame.size()))) return false;
    // Stored only after acceptance; these points are the start for flow in the next frame.
    f.model = std::move(keptModel);
    f.frame = std::move(keptFrame);
    return true;
}

// Handles one frame: flow, then detection where needed, then the status changes. `time` must be in
// the same unit as options_.grace and must not run backwards, since the grace check subtracts the
// two times.
const std::vector<TargetState>& Tracker::process(const cv::Mat& grey, double time) {
    detections_ = 0;
    bool sizeChanged = !previous_.empty() && previous_.size() != grey.size();
    // Flow cannot compare pyramids of different sizes, so the followed targets must be found by
    // detection in this frame.
    if (sizeChanged) previousPyramid_.clear();
    // Set before follow() and detect() run: despite its name, refine() and accept() read it as the
    // current frame. The pixels are shared with the caller's Mat, not copied.
    previous_ = grey;
    std::vector<cv::Mat> pyramid;
    cv::buildOpticalFlowPyramid(grey, pyramid, cv::Size(kFlowWindow, kFlowWindow), kFlowLevels);

    std::vector<bool> seen(targets_.size(), false);
    std::vector<bool> byFlow(targets_.size(), false);
    bool anyFollowed = false;
    for (size_t i = 0; i < targets_.size(); ++i) {
        bool following = isFound(states_[i].status) || follows_[i].candidate;
        if (following && follow(i, pyramid)) seen[i] = byFlow[i] = anyFollowed = true;
    }
    // While a print is followed, the search for the others runs on every fourth frame only. One
    // followed with few points left is searched for afresh to refill them.
    ++frame_;
    bool searchMissing = !anyFollowed || frame_ % 4 == 0;
    std::vector<bool> search(targets_.size(), false);
    bool needDetection = false;
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (seen[i])
            search[i] = states_[i].points < options_.goodFlowPoints;
        else
            search[i] = searchMissing || follows_[i].candidate || isFound(states_[i].status);
        needDetection = needDetection || search[i];
    }
    if (needDetection) {
        std::vector<cv::KeyPoint> keys;
        cv::Mat descriptors;
        orb_->detectAndCompute(grey, cv::noArray(), keys, descriptors);
        // One match over every target's features: a part that two pictures share (a label, a
        // border) has two close matches and fails the ratio test, so it speaks for neither.
        std::vector<cv::DMatch> matches;
        if (!descriptors.empty() && keys.size() >= 8) {
            std::vector<std::vector<cv::DMatch>> knn;
            // ORB descriptors are bit strings, so distance is the number of differing bits. With a
            // ratio of 0.8, distances 30 and 50 pass because 30 is below 40, while 45 and 50 fail.
            cv::BFMatcher(cv::NORM_HAMMING).knnMatch(descriptors, allDescriptors_, knn, 2);
            for (const auto& pair : knn)
                if (pair.size() == 2 && pair[0].distance < options_.ratio * pair[1].distance)
                    matches.push_back(pair[0]);
        }
        for (size_t i = 0; i < targets_.size(); ++i) {
            if (!search[i]) continue;
            // A detection replaces the flow result and its thinned points; if it fails, a target
            // that flow has followed still counts as seen.
            if (detect(i, keys, matches)) {
                seen[i] = true;
                byFlow[i] = false;
            }
        }
    }

    for (size_t i = 0; i < targets_.size(); ++i) {
        TargetState& s = states_[i];
        Follow& f = follows_[i];
        if (seen[i] && !isFound(s.status) && !f.candidate) {
            // A first sighting counts once the next frame confirms it: chance matches in a busy
            // scene rarely survive two frames.
            f.candidate = true;
            // accept() has just set this, and an unconfirmed pose must not reach the caller.
            s.hasPose = false;
        } else if (seen[i]) {
            f.candidate = false;
            f.lastSeen = time;
            // A target held by flow with few points is reported as ExtendedTracked; a successful
            // detection in this same frame makes it Tracked again.
            bool few = byFlow[i] && s.points < options_.goodFlowPoints;
            s.status = few ? TrackingStatus::ExtendedTracked : TrackingStatus::Tracked;
            s.info = TrackingStatusInfo::Normal;
        } else if (f.candidate || time - f.lastSeen > options_.grace) {
            // A candidate that is not confirmed is dropped at once, without grace. For a known
            // target with a grace of 0.2 seconds, last seen at 5.0, the status holds at 5.1 and is
            // gone at 5.3.
            f.candidate = false;
            s.status = TrackingStatus::NoPose;
            s.info = TrackingStatusInfo::NotObserved;
            s.hasPose = false;
            s.points = 0;
            f.model.clear();
            f.frame.clear();
        } else {
            // Within the grace period the print keeps its status and last pose; flow restarts
            // from a fresh detection.
            f.model.clear();
            f.frame.clear();
        }
    }
    // Kept even when nothing was found, so a target first detected in the next frame can be
    // followed in the one after it.
    previousPyramid_ = std::move(pyramid);
    // The reference is to the tracker's own list, which the next call changes; callers who need
    // the states longer must copy them.
    return states_;
}

}  // namespace engine::ar
