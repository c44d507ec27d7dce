/*
 * Delivers frames from a camera, a looping video file or a single picture through the FrameSource
 * interface. The caller must have a successful open() before the first read(). A camera sets its
 * own pace by blocking in read(), while the video and the still picture could return at once and
 * are slowed by a Pacer.
 */
#include "engine/ar/tracking/frame_source.h"

#include <chrono>
#include <thread>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/videoio.hpp>

namespace engine::ar {

namespace {

using Clock = std::chrono::steady_clock;

// Keeps a steady pace for sources that could deliver faster than real time.
class Pacer {
  public:
    // A rate of zero or below, or one that is not a number, becomes 30 frames a second.
    explicit Pacer(double fps) : period_(std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 30.0))) {}
    void wait() {
        auto now = Clock::now();
        if (next_ > now) std::this_thread::sleep_until(next_);
        // Counting from the later of the two times drops lost time instead of catching up in a
        // burst. With a 33 ms period, a frame due at 100 ms but asked for at 150 ms puts the next
        // one at 183 ms.
        next_ = std::max(now, next_) + std::chrono::duration_cast<Clock::duration>(period_);
    }

  private:
    std::chrono::duration<double> period_;
    Clock::time_point next_ = Clock::now();
};

class CameraSource : public FrameSource {
  public:
    explicit CameraSource(int index) : index_(index) {}
    bool open(std::string& error) override {
        if (!capture_.open(index_, cv::CAP_V4L2) || !capture_.isOpened()) {
            error = "cannot open the camera";
            return false;
        }
        // The size is a request that the driver may answer with another one, so users of the
        // frames should go by each frame's own size.
        capture_.set(cv::CAP_PROP_FRAME_WIDTH, 640);
        capture_.set(cv::CAP_PROP_FRAME_HEIGHT, 480);
        return true;
    }
    bool read(cv::Mat& frame) override { return capture_.read(frame) && !frame.empty(); }
    std::string describe() const override { return "camera " + std::to_string(index_); }

  private:
    int index_;
    cv::VideoCapture capture_;
};

class VideoSource : public FrameSource {
  public:
    explicit VideoSource(std::string path) : path_(std::move(path)) {}
    bool open(std::string& error) override {
        if (!capture_.open(path_) || !capture_.isOpened()) {
            error = "cannot open the video";
            return false;
        }
        // The file's rate is known only after opening, so the pacer is made here, and read()
        // relies on it being there.
        pacer_ = std::make_unique<Pacer>(capture_.get(cv::CAP_PROP_FPS));
        return true;
    }
    bool read(cv::Mat& frame) override {
        pacer_->wait();
        if (capture_.read(frame) && !frame.empty()) {
            delivered_ = true;
            return true;
        }
        // At the end: from the start again, unless the file never gave a frame.
        if (!delivered_ || !capture_.set(cv::CAP_PROP_POS_FRAMES, 0)) return false;
        // One attempt after the rewind: if it fails too, the caller gets false and the source does
        // not loop forever.
        return capture_.read(frame) && !frame.empty();
    }
    std::string describe() const override { return "video " + path_; }

  private:
    std::string path_;
    cv::VideoCapture capture_;
    std::unique_ptr<Pacer> pacer_;
    bool delivered_ = false;
};

class StillSource : public FrameSource {
  public:
    StillSource(std::string path, double fps) : path_(std::move(path)), pacer_(fps) {}
    bool open(std::string& error) override {
        picture_ = cv::imread(path_, cv::IMREAD_COLOR);
        if (picture_.empty()) {
            error = "cannot read the picture";
            return false;
        }
        return true;
    }
    bool read(cv::Mat& frame) override {
        pacer_.wait();
        // Assigning a Mat shares its pixels, so drawing into the delivered frame would change the
        // picture for all later reads.
        frame = picture_;
        return true;
    }
    std::string describe() const override { return "picture " + path_; }

  private:
    std::string path_;
    Pacer pacer_;
    cv::Mat picture_;
};

}  // namespace

std::unique_ptr<FrameSource> cameraSource(int index) {
    return std::make_unique<CameraSource>(index);
}

std::unique_ptr<FrameSource> videoSource(const std::string& path) {
    return std::make_unique<VideoSource>(path);
}

std::unique_ptr<FrameSource> stillSource(const std::string& path, double fps) {
    return std::make_unique<StillSource>(path, fps);
}

}  // namespace engine::ar
