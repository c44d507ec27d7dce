/*
 * Loops on its own thread: reads a frame, shrinks it if large, tracks it in grey and publishes the
 * result with its colour pixels. The mutex covers just the hand-over and the failure text, so
 * readers don't wait for capture or tracking. A source failure is final and ends the loop.
 */
#include "engine/ar/tracking/tracker_thread.h"

#include <algorithm>
#include <chrono>

#include <opencv2/imgproc.hpp>

namespace engine::ar {

namespace {
// A longer side above the first is cut to the second: 4000x3000 becomes 640x480, while 1024x768
// stays as it is.
constexpr int kMaxSide = 1024;
constexpr int kTrackSide = 640;
}  // namespace

TrackerThread::TrackerThread(std::unique_ptr<FrameSource> source, Config config)
    : source_(std::move(source)), config_(std::move(config)), sourceName_(source_->describe()) {
    thread_ = std::thread([this] { run(); });
}

// The flag is looked at between frames, so joining waits for the read and tracking under way. The
// thread must end before the members it uses are destroyed.
TrackerThread::~TrackerThread() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

TrackerOutput TrackerThread::latest() const {
    std::lock_guard lock(mutex_);
    return latest_;
}

std::string TrackerThread::failure() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

void TrackerThread::run() {
    auto fail = [this](const std::string& why) {
        std::lock_guard lock(mutex_);
        failure_ = why;
        failed_ = true;
    };
    std::string error;
    if (!source_->open(error)) {
        fail(error);
        return;
    }
    std::unique_ptr<Tracker> tracker;
    auto started = std::chrono::steady_clock::now();
    cv::Mat frame, grey, rgba;
    long serial = 0;
    while (!stop_) {
        if (!source_->read(frame) || frame.empty()) {
            fail("it stopped delivering frames");
            return;
        }
        if (frame.channels() == 1) cv::cvtColor(frame, frame, cv::COLOR_GRAY2BGR);
        // Large pictures (a photo, a scanned sheet) are tracked and shown at a camera's size.
        double reduce = 1.0;
        if (std::max(frame.cols, frame.rows) > kMaxSide) {
            reduce = static_cast<double>(kTrackSide) / std::max(frame.cols, frame.rows);
            cv::resize(frame, frame, cv::Size(), reduce, reduce, cv::INTER_AREA);
        }
        // A new frame size needs new intrinsics, so the tracker is rebuilt and what it was
        // following is lost. Only this thread writes latest_, so it can read it here without the
        // lock.
        if (!tracker || tracker->states().size() != config_.targets.size() ||
            (latest_.width != frame.cols || latest_.height != frame.rows)) {
            Intrinsics k = Intrinsics::fromFieldOfView(frame.cols, frame.rows, config_.verticalFieldOfView);
            if (config_.intrinsics.valid()) {
                // Given values belong to the unreduced frame: with reduce at 0.16, an fx of 3000
                // becomes 480.
                const Intrinsics& given = config_.intrinsics;
                k = {given.fx * reduce, given.fy * reduce, given.cx * reduce, given.cy * reduce};
            }
            tracker = std::make_unique<Tracker>(config_.targets, k, config_.options);
        }
        cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
        double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        const auto& states = tracker->process(grey, now);
        cv::cvtColor(frame, rgba, cv::COLOR_BGR2RGBA);
        // A new buffer per frame leaves the pixels a reader still holds unchanged.
        auto pixels = std::make_shared<std::vector<std::uint8_t>>(rgba.data, rgba.data + rgba.total() * 4);
        ++frames_;
        std::lock_guard lock(mutex_);
        latest_.serial = ++serial;
        latest_.targets = states;
        latest_.rgba = std::move(pixels);
        latest_.width = frame.cols;
        latest_.height = frame.rows;
        latest_.intrinsics = tracker->intrinsics();
    }
}

}  // namespace engine::ar
