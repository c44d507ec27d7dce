#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ar/tracking/frame_source.h"
#include "engine/ar/tracking/tracker.h"

namespace engine::ar {

// What the tracker thread last made of a frame, for the main thread to pick up.
struct TrackerOutput {
    // Counts frames handed over; 0 before the first.
    long serial = 0;
    std::vector<TargetState> targets;
    // The frame as RGBA rows from the top, and its size.
    std::shared_ptr<const std::vector<std::uint8_t>> rgba;
    int width = 0;
    int height = 0;
    Intrinsics intrinsics;
};

// Reads a source and tracks on a thread of its own. The main thread only takes the latest output,
// so it never waits on a camera. The source is opened on that thread too.
class TrackerThread {
  public:
    struct Config {
        std::vector<TargetModel> targets;
        // Zero fx: made from the frame size and `verticalFieldOfView`.
        Intrinsics intrinsics;
        double verticalFieldOfView = 60.0;
        TrackerOptions options;
    };

    TrackerThread(std::unique_ptr<FrameSource> source, Config config);
    ~TrackerThread();
    TrackerThread(const TrackerThread&) = delete;
    TrackerThread& operator=(const TrackerThread&) = delete;

    // The latest output (serial 0 when none yet).
    TrackerOutput latest() const;
    // Set once the source failed to open or stopped delivering frames; the thread has then ended.
    bool failed() const { return failed_; }
    std::string failure() const;
    const std::string& sourceName() const { return sourceName_; }
    // Frames tracked so far.
    long framesTracked() const { return frames_; }

  private:
    void run();

    std::unique_ptr<FrameSource> source_;
    Config config_;
    std::string sourceName_;
    mutable std::mutex mutex_;
    TrackerOutput latest_;
    std::string failure_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> failed_{false};
    std::atomic<long> frames_{0};
    std::thread thread_;
};

}  // namespace engine::ar
