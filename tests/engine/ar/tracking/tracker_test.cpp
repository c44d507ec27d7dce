/*
 * Runs the tracker on synthetic camera frames whose true pose is known, and compares what it
 * reports with that truth. A picture is built into a target model, a view is turned into a pose,
 * the picture is warped over a random texture, and the grey frame goes to the tracker with a time
 * in seconds. The same print width must go into the model, the pose and the warp, or the distances
 * would not agree. Other tests check how the status changes from frame to frame, which pictures
 * are refused as targets, and which quadrilaterals are accepted.
 */
#include <gtest/gtest.h>

#include "engine/ar/tracking/tracker.h"
#include "tests/engine/ar/tracking/synthetic_view.h"

using engine::TrackingStatus;
using engine::ar::TargetModel;
using engine::ar::Tracker;

namespace {

constexpr double kWidth = 0.2;

// A failed build is reported with its reason, and an empty model is returned so that the caller
// goes on. ASSERT cannot be used here, as it needs a function that returns void.
TargetModel model(const std::string& name) {
    std::string error;
    auto m = TargetModel::build(name, synthetic::targetPicture(name), kWidth, error);
    EXPECT_TRUE(m) << error;
    return m ? *m : TargetModel{};
}

enum class Spoil { None, Blur, Noise, Dark, Bright, ThirdCovered };

// The view is filled in the order tilt, roll, scale, offset, so {20, -70, 0.25, {150, 90}} is
// tilted 20 degrees, turned -70, a quarter of the frame wide, and centred 150 pixels right and 90
// down.
struct Case {
    const char* what;
    synthetic::View view;
    Spoil spoil = Spoil::None;
};

// Passing a Mat by value still shares its pixels, so the caller must use the returned image and
// not count on the old one staying unspoiled. Only the covered case uses the homography and the
// picture size.
cv::Mat spoiled(cv::Mat f, Spoil s, const cv::Matx33d& h, cv::Size picture) {
    switch (s) {
        case Spoil::Blur:
            cv::GaussianBlur(f, f, cv::Size(7, 7), 1.6);
            break;
        case Spoil::Noise: {
            // The noise has both signs, so it is added in signed 16 bit. Going back to 8 bit then
            // clips at 0 and 255, where unsigned noise would have lost its negative half.
            cv::Mat n(f.size(), CV_16SC3);
            cv::randn(n, 0, 14);
            cv::Mat g;
            f.convertTo(g, CV_16SC3);
            g += n;
            g.convertTo(f, CV_8UC3);
            break;
        }
        case Spoil::Dark:
            f.convertTo(f, -1, 0.45, 0);
            break;
        case Spoil::Bright:
            // This lifts black to 70 and sends white to 0.8 * 255 + 70 = 274, which clips to 255,
            // so contrast is lost at both ends.
            f.convertTo(f, -1, 0.8, 70);
            break;
        case Spoil::ThirdCovered: {
            // A hand over the left third of the print.
            std::vector<cv::Point2f> c{{0, 0},
                                       {picture.width / 3.f, 0},
                                       {picture.width / 3.f, 1.f * picture.height},
                                       {0, 1.f * picture.height}};
            // The corners are in picture pixels. The homography carries them into the frame, so
            // the cover follows the print's tilt and turn.
            std::vector<cv::Point2f> out;
            cv::perspectiveTransform(c, out, cv::Mat(h));
            std::vector<cv::Point> poly(out.begin(), out.end());
            cv::fillConvexPoly(f, poly, cv::Scalar(90, 120, 170));
            break;
        }
        case Spoil::None:
            break;
    }
    return f;
}

TEST(Tracker, FindsThePrintAndItsPoseUnderHardViews) {
    const Case cases[] = {
        {"frontal", {0, 0, 0.5}},
        {"small", {0, 0, 0.2}},
        {"filling the frame", {0, 0, 1.0}},
        {"tilted 45", {45, 0, 0.5}},
        {"tilted 60", {60, 0, 0.6}},
        {"tilted back 60", {-60, 0, 0.6}},
        {"turned 30 and tilted", {30, 30, 0.5}},
        {"upside down", {0, 180, 0.4}},
        {"off centre and small", {20, -70, 0.25, {150, 90}}},
        {"blurred", {20, 0, 0.45}, Spoil::Blur},
        {"noisy", {0, 15, 0.4}, Spoil::Noise},
        {"dark", {25, 0, 0.5}, Spoil::Dark},
        {"washed out", {0, 0, 0.5}, Spoil::Bright},
        {"a third covered", {15, 10, 0.5}, Spoil::ThirdCovered},
    };
    cv::Mat picture = synthetic::targetPicture("stones");
    ASSERT_FALSE(picture.empty());
    TargetModel stones = model("stones");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new tracker, so no pose or flow points carry over from the view before.
        Tracker tracker({stones}, synthetic::camera());
        auto truth = synthetic::poseOf(c.view, kWidth);
        cv::Mat f = synthetic::frame(synthetic::texture(7), picture, truth, kWidth);
        f = spoiled(f, c.spoil, synthetic::homography(truth, picture.size(), kWidth), picture.size());
        cv::Mat g = synthetic::grey(f);
        int frames = 0;
        // The same still is fed up to three times, stopping once the print is found. One frame is
        // not enough, because a first sighting must be confirmed by the next.
        while (frames < 3 && !engine::isFound(tracker.states()[0].status))
            tracker.process(g, frames++ / 30.0);
        const auto& s = tracker.states()[0];
        ASSERT_EQ(s.status, TrackingStatus::Tracked) << c.what;
        ASSERT_TRUE(s.hasPose);
        EXPECT_LT(synthetic::angleBetween(s.pose.rotation, truth.rotation), 2.0);
        // The error allowed grows with distance: 2% of the length of the true translation.
        EXPECT_LT(cv::norm(s.pose.translation - truth.translation), 0.02 * cv::norm(truth.translation));
    }
}

}  // namespace

namespace {

TEST(Tracker, SeesNoPrintWhereThereIsNone) {
    // Random textures, and the scene's other target in every pose the print could take.
    cv::Mat leaves = synthetic::targetPicture("leaves");
    Tracker tracker({model("stones"), model("leaves")}, synthetic::camera());
    int found = 0;
    for (int i = 0; i < 200; ++i) {
        cv::Mat f = synthetic::texture(100 + static_cast<unsigned>(i));
        if (i % 2 == 1) {
            // Odd frames show the leaves at tilts from -30 to 30 degrees and scales from 0.3 to
            // 0.9. Frame 13, for example, has tilt 6 * 10 - 30 = 30, roll 221 and scale 0.3 + 3 *
            // 0.15 = 0.75.
            synthetic::View v{(i % 7) * 10.0 - 30, i * 17.0, 0.3 + (i % 5) * 0.15};
            f = synthetic::frame(f, leaves, synthetic::poseOf(v, kWidth), kWidth);
        }
        tracker.process(synthetic::grey(f), i / 30.0);
        // States keep the order of the models, so index 0 is the stones. Finding the leaves is not
        // counted as a mistake.
        if (engine::isFound(tracker.states()[0].status)) ++found;
    }
    EXPECT_EQ(found, 0);
}

TEST(Tracker, FollowsAMovingPrintAndLosesItAfterTheGracePeriod) {
    cv::Mat picture = synthetic::targetPicture("stones");
    cv::Mat bg = synthetic::texture(3);
    engine::ar::TrackerOptions o;
    o.grace = 0.2;
    Tracker tracker({model("stones")}, synthetic::camera(), o);
    double t = 0;
    const double dt = 1 / 30.0;
    for (int i = 0; i < 20; ++i, t += dt) {
        synthetic::View v{10.0 + i, i * 2.0, 0.5, {-100.0 + 10 * i, 0}};
        auto truth = synthetic::poseOf(v, kWidth);
        const auto& s = tracker.process(synthetic::grey(synthetic::frame(bg, picture, truth, kWidth)), t)[0];
        // The first sighting waits for the next frame to confirm it.
        if (i == 0) {
            EXPECT_EQ(s.status, TrackingStatus::NoPose);
            continue;
        }
        ASSERT_TRUE(engine::isFound(s.status)) << "frame " << i;
        EXPECT_LT(cv::norm(s.pose.translation - truth.translation), 0.02 * cv::norm(truth.translation)) << i;
        // Once found, the print is followed by flow; detection runs only to refill points.
        if (i > 1) {
            // Earlier frames did run detection, so a zero here means the count covers the latest
            // frame alone and not the tracker's whole life.
            EXPECT_EQ(tracker.detectionsRun(), 0) << "frame " << i;
        }
    }
    // Gone: the status holds for the grace period, then falls to no pose.
    double gone = t;
    for (; t < gone + 0.5; t += dt) {
        tracker.process(synthetic::grey(bg), t);
        // The grace period runs from the last frame that showed the print, gone - dt, and not from
        // the first frame without it.
        bool expectFound = t - (gone - dt) <= o.grace;
        EXPECT_EQ(engine::isFound(tracker.states()[0].status), expectFound) << "at " << t - gone;
    }
    EXPECT_EQ(tracker.states()[0].status, TrackingStatus::NoPose);
    EXPECT_FALSE(tracker.states()[0].hasPose);
}

TEST(Tracker, TellsTwoPrintsInOneFrameApart) {
    cv::Mat stones = synthetic::targetPicture("stones"), leaves = synthetic::targetPicture("leaves");
    // At scale 0.35 a print is about 224 pixels wide. The centres lie 320 pixels apart, so the two
    // do not overlap even with the right one turned by 40 degrees.
    auto left = synthetic::poseOf({10, 0, 0.35, {-160, 0}}, kWidth);
    auto right = synthetic::poseOf({-20, 40, 0.35, {160, 20}}, kWidth);
    cv::Mat f = synthetic::frame(synthetic::frame(synthetic::texture(5), stones, left, kWidth), leaves, right,
                                 kWidth);
    Tracker tracker({model("stones"), model("leaves")}, synthetic::camera());
    for (int i = 0; i < 3; ++i) tracker.process(synthetic::grey(f), i / 30.0);
    const auto& s = tracker.states();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].name, "stones");
    ASSERT_TRUE(engine::isFound(s[0].status) && engine::isFound(s[1].status));
    EXPECT_LT(cv::norm(s[0].pose.translation - left.translation), 0.02 * cv::norm(left.translation));
    EXPECT_LT(cv::norm(s[1].pose.translation - right.translation), 0.02 * cv::norm(right.translation));

    // Only the leaves left in view: the stones go, the leaves stay.
    cv::Mat onlyLeaves = synthetic::frame(synthetic::texture(5), leaves, right, kWidth);
    // The stones were last shown at 2/30 s and the last frame here is at 11/30 s, so the default
    // grace period has to be shorter than 0.3 s. The reference s was taken before these frames and
    // is read after them, so states() must refer to the tracker's live list.
    for (int i = 3; i < 12; ++i) tracker.process(synthetic::grey(onlyLeaves), i / 30.0);
    EXPECT_EQ(s[0].status, TrackingStatus::NoPose);
    EXPECT_TRUE(engine::isFound(s[1].status));
}

TEST(TargetModel, RefusesPicturesThatCannotTrack) {
    struct Bad {
        const char* what;
        cv::Mat picture;
        double width;
        const char* says;
    };
    cv::Mat plain(400, 400, CV_8UC3, cv::Scalar(200, 200, 200));
    // Copying a Mat shares its pixels, so without clone the square would also be drawn into the
    // plain picture.
    cv::Mat fewLines = plain.clone();
    cv::rectangle(fewLines, cv::Rect(100, 100, 200, 200), cv::Scalar(0, 0, 0), cv::FILLED);
    // The square has detail only at its four corners, too little to track. NaN needs its own case
    // because a test such as width <= 0 is false for it.
    const Bad cases[] = {
        {"empty", cv::Mat(), 0.2, "empty"},
        {"one grey", plain, 0.2, "too few features"},
        {"one square", fewLines, 0.2, "too few features"},
        {"no width", synthetic::targetPicture("stones"), 0.0, "positive"},
        {"width not a number", synthetic::targetPicture("stones"), std::nan(""), "positive"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(TargetModel::build("t", c.picture, c.width, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace

namespace {

TEST(Tracker, TakesOnlyPlausibleQuadrilateralsForAPrint) {
    using Q = std::array<cv::Point2f, 4>;
    const cv::Size frame(640, 480);
    struct Case {
        const char* what;
        Q corners;
        bool plausible;
    };
    // Corners go round the outline in order. The bow tie has the same four points as the square
    // and fails by their order alone. A print may reach beyond the frame, but one wholly outside
    // it is refused.
    const Case cases[] = {
        {"a square", Q{{{100, 100}, {300, 100}, {300, 300}, {100, 300}}}, true},
        {"a tilted trapezium", Q{{{150, 100}, {250, 100}, {350, 300}, {50, 300}}}, true},
        {"partly out of the frame", Q{{{-200, -100}, {500, -100}, {500, 400}, {-200, 400}}}, true},
        {"crossed like a bow tie", Q{{{100, 100}, {300, 300}, {300, 100}, {100, 300}}}, false},
        {"one side collapsed", Q{{{100, 100}, {102, 100}, {300, 300}, {100, 300}}}, false},
        {"a corner folded in", Q{{{100, 100}, {300, 100}, {120, 120}, {100, 300}}}, false},
        {"too small", Q{{{100, 100}, {125, 100}, {125, 125}, {100, 125}}}, false},
        {"far outside", Q{{{5000, 5000}, {6000, 5000}, {6000, 6000}, {5000, 6000}}}, false},
        {"not a number", Q{{{NAN, 100}, {300, 100}, {300, 300}, {100, 300}}}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ar::plausibleQuad(c.corners, frame), c.plausible) << c.what;
}

}  // namespace

namespace {

TEST(Tracker, APrintFollowedOnlyByAFewPointsIsExtendedTracked) {
    cv::Mat picture = synthetic::targetPicture("stones");
    cv::Mat bg = synthetic::texture(4);
    engine::ar::TrackerOptions o;
    o.goodFlowPoints = 1000;  // every flow sighting counts as few points
    Tracker tracker({model("stones")}, synthetic::camera(), o);
    auto truth = synthetic::poseOf({10, 0, 0.6}, kWidth);
    cv::Mat whole = synthetic::frame(bg, picture, truth, kWidth);
    // The first frame sights the print and the second confirms it by detection, so the status is
    // Tracked although the flow threshold is out of reach.
    for (int i = 0; i < 2; ++i) tracker.process(synthetic::grey(whole), i / 30.0);
    ASSERT_EQ(tracker.states()[0].status, TrackingStatus::Tracked) << "found afresh by detection";

    // All but the top left quarter covered: too little for a detection, enough to follow.
    cv::Mat covered = whole.clone();
    // An L shape in picture pixels that leaves the top left 320 by 320 open, which is a quarter of
    // a 640 by 640 picture. It is not convex, so it is drawn with fillPoly and not fillConvexPoly.
    std::vector<cv::Point2f> q{{320, 0}, {640, 0}, {640, 640}, {0, 640}, {0, 320}, {320, 320}}, out;
    cv::perspectiveTransform(q, out, cv::Mat(synthetic::homography(truth, picture.size(), kWidth)));
    std::vector<cv::Point> poly(out.begin(), out.end());
    cv::fillPoly(covered, std::vector<std::vector<cv::Point>>{poly}, cv::Scalar(60, 60, 60));
    tracker.process(synthetic::grey(covered), 2 / 30.0);
    EXPECT_EQ(tracker.states()[0].status, TrackingStatus::ExtendedTracked);
    EXPECT_TRUE(tracker.states()[0].hasPose);
}

}  // namespace
