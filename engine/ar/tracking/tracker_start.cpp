/*
 * Turns a request into a running tracker: pictures become target models, a frame source is chosen,
 * and both go to a thread that starts as soon as it is constructed. The backend copies that
 * thread's latest output into types free of the imaging library. A bad picture is only listed as
 * an error, while a missing source means no backend.
 */
#include "engine/ar/tracking/tracker_start.h"

#include <opencv2/imgcodecs.hpp>

#include "engine/ar/tracking/tracker_thread.h"

namespace engine::ar {

namespace {

class ThreadBackend : public TrackerBackend {
  public:
    ThreadBackend(std::unique_ptr<FrameSource> source, TrackerThread::Config config)
        : thread_(std::move(source), std::move(config)) {}

    // Rotation entries land row by row, so row 1, column 2 goes to index 5. The pixels stay
    // shared, not copied; corners and point counts are left behind.
    TrackedFrame latest() const override {
        TrackerOutput out = thread_.latest();
        TrackedFrame f;
        f.serial = out.serial;
        f.rgba = std::move(out.rgba);
        f.width = out.width;
        f.height = out.height;
        f.intrinsics = out.intrinsics;
        for (const TargetState& s : out.targets) {
            TrackedTarget t;
            t.name = s.name;
            t.status = s.status;
            t.info = s.info;
            t.hasPose = s.hasPose;
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) t.pose.rotation[r * 3 + c] = s.pose.rotation(r, c);
                t.pose.translation[r] = s.pose.translation[r];
            }
            f.targets.push_back(std::move(t));
        }
        return f;
    }
    bool failed() const override { return thread_.failed(); }
    std::string failure() const override { return thread_.failure(); }
    std::string sourceName() const override { return thread_.sourceName(); }

  private:
    TrackerThread thread_;
};

std::unique_ptr<FrameSource> sourceOf(const TrackerRequest& r) {
    switch (r.source) {
        case TrackerRequest::Source::Camera:
            return cameraSource(r.cameraIndex);
        case TrackerRequest::Source::Video:
            return videoSource(r.path);
        case TrackerRequest::Source::Image:
            return stillSource(r.path);
    }
    return nullptr;
}

}  // namespace

TrackerStart startTracker(const TrackerRequest& request, const SourceFactory& source) {
    TrackerStart start;
    TrackerThread::Config config;
    config.intrinsics = request.intrinsics;
    config.verticalFieldOfView = request.verticalFieldOfView;
    config.options.grace = request.grace;
    for (const TrackerRequest::Picture& p : request.pictures) {
        std::string error;
        // The matrix only wraps the stored bytes; the cast is there because its constructor takes
        // a non-const pointer. A picture without bytes skips the decoder and ends in the same
        // error as an undecodable one.
        cv::Mat picture = p.bytes.empty() ? cv::Mat()
                                          : cv::imdecode(cv::Mat(1, static_cast<int>(p.bytes.size()), CV_8U,
                                                                 const_cast<std::uint8_t*>(p.bytes.data())),
                                                         cv::IMREAD_GRAYSCALE);
        if (picture.empty()) {
            error = "the picture does not decode";
        } else if (auto m = TargetModel::build(p.name, picture, p.width, error)) {
            config.targets.push_back(std::move(*m));
        }
        if (!error.empty()) start.pictureErrors.emplace_back(p.name, error);
    }
    // A given factory wins over the request's source. Opening happens later on the thread, so a
    // source that cannot open shows up in failed(), not in `error`.
    std::unique_ptr<FrameSource> s = source ? source() : sourceOf(request);
    if (!s) {
        start.error = "no frame source";
        return start;
    }
    start.backend = std::make_unique<ThreadBackend>(std::move(s), std::move(config));
    return start;
}

// Each call of the starter asks the factory for a source again; an empty factory leaves the choice
// to the request.
TrackerStarter inProcessStarter(SourceFactory source) {
    return [source = std::move(source)](const TrackerRequest& r) { return startTracker(r, source); };
}

}  // namespace engine::ar
