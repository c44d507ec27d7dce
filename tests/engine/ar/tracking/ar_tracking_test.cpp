/*
 * Runs the tracker end to end on a synthetic picture of the stones print, with ListSource standing
 * in for a camera. Each test installs an ArTracking system with a source factory, loads the scene
 * and steps frames until the awaited state shows. The known pose in the fixture produces the
 * picture and also gives the expected place of the target's object, so both must come from the
 * same width. The tests cover a working source, one that fails, and switching the AR camera off
 * and on.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>

#include "engine/ar/ar_camera.h"
#include "engine/ar/ar_driver.h"
#include "engine/ar/image_target.h"
#include "engine/ar/register_ar.h"
#include "engine/ar/tracking/ar_tracking.h"
#include "engine/ar/tracking/frame_source.h"
#include "engine/ar/tracking/tracker_start.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"
#include "tests/engine/ar/tracking/synthetic_view.h"

using engine::ArDriver;
using engine::ImageTarget;
using engine::LogLevel;
using engine::TrackingStatus;
using engine::ar::ArTracking;
using engine::ar::ArTrackingSettings;

namespace {

// Must equal the width given for the stones target in the scene, or the pose found would be scaled
// wrongly against the true one.
constexpr double kWidth = 0.2;

// Stones with its picture, and a target whose picture is missing.
const char* kScene = R"({"scene": "ArLive", "objects": [
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"type": "Camera", "fields": {"orthographic": true}}]},
  {"id": 2, "name": "ARCamera", "components": [{"type": "ArCamera"}]},
  {"id": 3, "name": "ImageTargetStones", "components": [{"type": "ImageTargetBehaviour",
   "fields": {"targetName": "stones", "picture": "chapters/class9/kit_widgets/targets/stones.png", "width": 0.2}}]},
  {"id": 4, "name": "ImageTargetGone", "components": [{"type": "ImageTargetBehaviour",
   "fields": {"targetName": "gone", "picture": "chapters/class9/kit_widgets/targets/gone.png"}}]}
]})";

// Frames from a list, then (optionally) nothing more.
class ListSource : public engine::ar::FrameSource {
  public:
    // A negative count never runs out, 0 fails on the first read and 40 delivers forty frames
    // before failing.
    ListSource(cv::Mat frame, long frames, bool opens = true)
        : frame_(std::move(frame)), left_(frames), opens_(opens) {}
    bool open(std::string& error) override {
        if (!opens_) error = "no such device";
        return opens_;
    }
    bool read(cv::Mat& out) override {
        // Paces the source like a device: forty frames take at least 200 ms, which leaves time to
        // find the target before they end.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (left_ == 0) return false;
        if (left_ > 0) --left_;
        // Assigning a cv::Mat shares its pixels, so whoever writes into the result would change
        // the later frames too.
        out = frame_;
        return true;
    }
    std::string describe() const override { return "test camera"; }

  private:
    cv::Mat frame_;
    long left_;
    bool opens_;
};

class ArTrackingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::registerArComponents(engine::registry());
        engine::registerRenderComponents(engine::registry());
        ASSERT_TRUE(h.useContent());
        h.addScene("ArLive", kScene);
        view = synthetic::frame(synthetic::texture(9), synthetic::targetPicture("stones"), truth, kWidth);
    }
    // The world keeps only a pointer to the system, and tracking is destroyed before h, so it has
    // to be taken out first. The pointer is null when a test has already removed it.
    void TearDown() override {
        if (tracking) h.world().removeSystem(tracking.get());
    }
    // Called before the scene is loaded. The starter is set before the world gets the system, so
    // no frame can run without it.
    void install(engine::ar::SourceFactory factory) {
        ArTrackingSettings settings;
        // The synthetic camera's.
        settings.verticalFieldOfView = 50.0;
        tracking = std::make_unique<ArTracking>(h.world(), settings);
        tracking->setStarter(engine::ar::inProcessStarter(std::move(factory)));
        h.world().addSystem(tracking.get());
    }
    // Frames until `done` or ten seconds of wall-clock time.
    bool stepUntil(const std::function<bool()>& done) {
        // Limited by time and not by a number of frames, since the source delivers in real time;
        // the short sleep keeps the loop from spinning through frames while a picture is awaited.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            h.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    ImageTarget& target(const char* object) { return *ImageTarget::onObjectNamed(object); }

    engine::testing::Harness h;
    engine::ar::Pose truth = synthetic::poseOf({25, 10, 0.5, {40, -30}}, kWidth);
    cv::Mat view;
    std::unique_ptr<ArTracking> tracking;
};

TEST_F(ArTrackingTest, APictureSourceFindsTheTargetAndPosesItsObjectOnThePrint) {
    install([&] { return std::make_unique<ListSource>(view, -1); });
    ASSERT_TRUE(h.loadScene("ArLive"));
    std::vector<std::pair<TrackingStatus, TrackingStatus>> heard;
    auto* owner = &h.world().createObject("Listener");
    target("ImageTargetStones").registerHandler(*owner, [&](TrackingStatus a, TrackingStatus b) {
        heard.emplace_back(a, b);
    });
    ASSERT_TRUE(stepUntil([&] { return engine::isFound(target("ImageTargetStones").status()); }));
    EXPECT_EQ(heard, (std::vector<std::pair<TrackingStatus, TrackingStatus>>{
                         {TrackingStatus::NoPose, TrackingStatus::Tracked}}));
    // The missing picture: said once, with the target's name; the target never shows.
    h.step(5);
    // Counted after five further frames, so an error repeated in each frame would show up as more
    // than one.
    size_t said = 0;
    for (const auto& l : h.log().lines())
        if (l.level == LogLevel::Error && l.text.find("'gone'") != std::string::npos) ++said;
    EXPECT_EQ(said, 1u);
    EXPECT_EQ(target("ImageTargetGone").status(), TrackingStatus::NoPose);

    // The camera became a perspective one with the intrinsics' view, and the target's object
    // stands where the print is: its centre on the print's centre in the picture.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->orthographic);
    auto k = synthetic::camera();
    float aspect = camera->aspect();
    // Rows of the 640 by 480 picture that stay visible when it fills the view. An aspect of 16:9
    // is wider than 4:3, so 640 / (16/9) leaves 360 rows; a narrower view keeps all 480. Half of
    // that over the focal length is the tangent of half the field of view.
    double visible = aspect >= 640.0 / 480.0 ? 640.0 / aspect : 480.0;
    EXPECT_NEAR(camera->fieldOfView, 2 * std::atan(visible / 2 / k.fy) * 180 / CV_PI, 0.01);
    engine::Vector3 at = target("ImageTargetStones").gameObject().transform().position();
    engine::Vector3 fromCamera = at - camera->transform().position();
    // Turns the pose's lengths into world units: 4 / 0.2 is 20, so a distance of 0.5 becomes 10
    // units.
    double units = 4.0 / kWidth;
    // All three axes are allowed 2 percent of the depth. A share of the sideways offset itself
    // would leave almost no room when that offset is near zero.
    EXPECT_NEAR(fromCamera.z, truth.translation[2] * units, 0.02 * truth.translation[2] * units);
    EXPECT_NEAR(fromCamera.x, truth.translation[0] * units, 0.02 * truth.translation[2] * units);
    // The sign flips because y points down in the pose's camera axes and up in the world.
    EXPECT_NEAR(fromCamera.y, -truth.translation[1] * units, 0.02 * truth.translation[2] * units);
    // Its up leaves the print towards the camera.
    engine::Vector3 up = target("ImageTargetStones").gameObject().transform().up();
    // Below -0.5 means more than 120 degrees from the viewing direction, which allows for the tilt
    // of the print.
    EXPECT_LT(engine::Vector3::dot(up, camera->transform().forward()), -0.5f);

    // The driver leaves the tracker's statuses alone.
    ArDriver::toggleInView();
    EXPECT_TRUE(engine::isFound(target("ImageTargetStones").status()));
    EXPECT_NE(tracking->backgroundFor(*camera), nullptr);
}

TEST_F(ArTrackingTest, ASourceThatFailsFallsBackToTheDriver) {
    struct Case {
        const char* what;
        bool opens;
        long frames;
    };
    // The first source never opens. The second opens and works for a while, so the target has to
    // be found before the failure can be seen to lose it.
    for (const Case& c : {Case{"cannot open", false, 0}, Case{"stops delivering", true, 40}}) {
        SCOPED_TRACE(c.what);
        // The warning count below is for this case alone.
        h.log().clear();
        install([&] { return std::make_unique<ListSource>(view, c.frames, c.opens); });
        ASSERT_TRUE(h.loadScene("ArLive"));
        if (c.opens) {
            ASSERT_TRUE(stepUntil([&] { return engine::isFound(target("ImageTargetStones").status()); }));
        }
        ASSERT_TRUE(stepUntil([&] { return tracking->fellBack(); }));
        // More frames after the fallback, to show that the warning is not repeated.
        h.step(3);
        EXPECT_EQ(h.log().count(LogLevel::Warning), 1u);
        EXPECT_TRUE(h.log().contains(LogLevel::Warning, "test camera failed"));
        // What the camera had found is lost; the keyboard's toggle works again.
        EXPECT_EQ(target("ImageTargetStones").status(), TrackingStatus::NoPose);
        EXPECT_FALSE(ArDriver::cameraTracking());
        // True because the fallback left the targets unfound; the driver may set them again now
        // that no camera is tracking.
        EXPECT_TRUE(ArDriver::toggleInView());
        EXPECT_TRUE(engine::isFound(target("ImageTargetStones").status()));
        // Removed before it is destroyed, so the world never holds a dangling system. The source
        // factory refers to c, so the tracker must also be gone before the next case.
        h.world().removeSystem(tracking.get());
        tracking.reset();
    }
}

TEST_F(ArTrackingTest, NoTrackingWhileTheArCameraIsOff) {
    // Atomic, so the factory may count from a thread other than the test's.
    std::atomic<int> opened{0};
    install([&] {
        ++opened;
        return std::make_unique<ListSource>(view, -1);
    });
    ASSERT_TRUE(h.loadScene("ArLive"));
    engine::ArCamera::current()->setEnabled(false);
    // Ten frames give the tracker every chance to open the source if it ignored the camera's
    // state.
    h.step(10);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(tracking->running());
    EXPECT_EQ(tracking->backgroundFor(*engine::Camera::main()), nullptr);
    // Switched on: the camera opens; off again: it closes and the picture goes.
    engine::ArCamera::current()->setEnabled(true);
    ASSERT_TRUE(stepUntil([&] { return engine::isFound(target("ImageTargetStones").status()); }));
    // Still one after all the frames of the wait: the source is opened once per switching on, not
    // per frame.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(engine::Camera::main()->orthographic);
    engine::ArCamera::current()->setEnabled(false);
    // A single frame is enough to stop the tracker, drop its picture and restore the projection.
    h.step();
    EXPECT_FALSE(tracking->running());
    EXPECT_EQ(tracking->backgroundFor(*engine::Camera::main()), nullptr);
    // The scene's own projection is back.
    EXPECT_TRUE(engine::Camera::main()->orthographic);
}

}  // namespace
