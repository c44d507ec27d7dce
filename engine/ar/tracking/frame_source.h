#pragma once

#include <memory>
#include <string>

#include <opencv2/core.hpp>

namespace engine::ar {

// Where camera frames come from. Lives on the tracker's thread.
class FrameSource {
  public:
    virtual ~FrameSource() = default;
    // False with `error` when the source cannot deliver anything.
    virtual bool open(std::string& error) = 0;
    // The next frame (BGR), waiting for it as a camera does; false when none comes.
    virtual bool read(cv::Mat& frame) = 0;
    // For the log: "camera 0", "video clip.mp4".
    virtual std::string describe() const = 0;
};

// A V4L2 camera by index.
std::unique_ptr<FrameSource> cameraSource(int index);
// A video file, played at its own frame rate and started again at its end.
std::unique_ptr<FrameSource> videoSource(const std::string& path);
// One picture, delivered again and again at `fps`.
std::unique_ptr<FrameSource> stillSource(const std::string& path, double fps = 30.0);

}  // namespace engine::ar
