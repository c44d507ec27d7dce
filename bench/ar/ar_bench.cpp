// The camera tracker's cost per 640x480 frame: detection (a frame with a print not yet found) and
// flow tracking (a print already found) apart, next to OpenCV's bare detect-match-homography on the
// same frames; and the frames per second the tracker thread keeps beside a 60 fps render loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>

#include "engine/ar/tracking/frame_source.h"
#include "engine/ar/tracking/tracker.h"
#include "engine/ar/tracking/tracker_thread.h"
#include "tests/engine/ar/tracking/synthetic_view.h"

namespace {

using engine::ar::TargetModel;
using engine::ar::Tracker;

constexpr double kWidth = 0.2;

std::vector<TargetModel> models() {
    std::vector<TargetModel> out;
    for (const char* name : {"stones", "leaves"}) {
        std::string error;
        if (auto m = TargetModel::build(name, synthetic::targetPicture(name), kWidth, error))
            out.push_back(*m);
    }
    return out;
}

// A print drifting across a textured background.
std::vector<cv::Mat> frames(int count) {
    cv::Mat picture = synthetic::targetPicture("stones");
    cv::Mat bg = synthetic::texture(11);
    std::vector<cv::Mat> out;
    for (int i = 0; i < count; ++i) {
        synthetic::View v{20.0 + i % 10, i * 1.5, 0.45, {-60.0 + 4 * i, 10}};
        out.push_back(synthetic::grey(synthetic::frame(bg, picture, synthetic::poseOf(v, kWidth), kWidth)));
    }
    return out;
}

void trackerDetection(benchmark::State& state) {
    auto ms = models();
    auto fs = frames(30);
    size_t i = 0;
    for (auto _ : state) {
        // A fresh tracker has found nothing: every frame is a detection.
        Tracker tracker(ms, synthetic::camera());
        benchmark::DoNotOptimize(tracker.process(fs[i++ % fs.size()], 0.0));
    }
}
BENCHMARK(trackerDetection)->Unit(benchmark::kMillisecond);

void trackerFlow(benchmark::State& state) {
    auto ms = models();
    auto fs = frames(60);
    Tracker tracker(ms, synthetic::camera());
    double t = 0;
    tracker.process(fs[0], t);
    tracker.process(fs[1], t += 1 / 30.0);
    size_t i = 2;
    for (auto _ : state) {
        // Back and forth over the clip, so consecutive frames stay close.
        size_t k = i % (2 * fs.size() - 2);
        const cv::Mat& f = fs[k < fs.size() ? k : 2 * fs.size() - 2 - k];
        benchmark::DoNotOptimize(tracker.process(f, t += 1 / 30.0));
        ++i;
    }
}
BENCHMARK(trackerFlow)->Unit(benchmark::kMillisecond);

// OpenCV alone: ORB on the frame, ratio-tested matches to one picture's features, RANSAC.
void bareOpenCv(benchmark::State& state) {
    cv::Mat picture = synthetic::grey(synthetic::targetPicture("stones"));
    auto orb = cv::ORB::create(1500);
    std::vector<cv::KeyPoint> modelKeys;
    cv::Mat modelDescriptors;
    orb->detectAndCompute(picture, cv::noArray(), modelKeys, modelDescriptors);
    auto fs = frames(30);
    cv::BFMatcher matcher(cv::NORM_HAMMING);
    size_t i = 0;
    for (auto _ : state) {
        std::vector<cv::KeyPoint> keys;
        cv::Mat d;
        orb->detectAndCompute(fs[i++ % fs.size()], cv::noArray(), keys, d);
        std::vector<std::vector<cv::DMatch>> knn;
        matcher.knnMatch(d, modelDescriptors, knn, 2);
        std::vector<cv::Point2f> a, b;
        for (auto& p : knn)
            if (p.size() == 2 && p[0].distance < 0.75f * p[1].distance) {
                a.push_back(modelKeys[static_cast<size_t>(p[0].trainIdx)].pt);
                b.push_back(keys[static_cast<size_t>(p[0].queryIdx)].pt);
            }
        if (a.size() >= 4) benchmark::DoNotOptimize(cv::findHomography(a, b, cv::RANSAC, 4.0));
    }
}
BENCHMARK(bareOpenCv)->Unit(benchmark::kMillisecond);

// Frames the tracker thread turns out while the main thread sleeps through 60 fps frames and takes
// the latest result each time; reported as the "tracked_fps" counter.
class ClipSource : public engine::ar::FrameSource {
  public:
    explicit ClipSource(std::vector<cv::Mat> f) : frames_(std::move(f)) {}
    bool open(std::string&) override { return true; }
    bool read(cv::Mat& out) override {
        cv::cvtColor(frames_[i_++ % frames_.size()], out, cv::COLOR_GRAY2BGR);
        return true;
    }
    std::string describe() const override { return "clip"; }

  private:
    std::vector<cv::Mat> frames_;
    size_t i_ = 0;
};

void trackerBesideRenderLoop(benchmark::State& state) {
    for (auto _ : state) {
        engine::ar::TrackerThread::Config c;
        c.targets = models();
        engine::ar::TrackerThread thread(std::make_unique<ClipSource>(frames(60)), c);
        auto start = std::chrono::steady_clock::now();
        long taken = 0, last = 0;
        for (int frame = 0; frame < 120; ++frame) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * (frame + 1)));
            auto out = thread.latest();
            if (out.serial != last) ++taken;
            last = out.serial;
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["tracked_fps"] = static_cast<double>(thread.framesTracked()) / seconds;
        state.counters["picked_up_fps"] = static_cast<double>(taken) / seconds;
    }
}
BENCHMARK(trackerBesideRenderLoop)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
