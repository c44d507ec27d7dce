// The program run with `--ar-image` of a photo of a chapter's printed target: the AR page opens
// with no login and finds its target through the camera tracker, with no keyboard or script help.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <opencv2/imgcodecs.hpp>

#include "app/app.h"
#include "app/settings.h"
#include "app_driver.h"
#include "engine/ar/image_target.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/temp_dir.h"
#include "engine/window/window.h"
#include "tests/engine/ar/tracking/synthetic_view.h"

namespace {

// Each row goes through parseOptions, either as arguments or as a settings file. Accepted rows
// must land in the right fields; refused ones must name what was wrong.
TEST(ArSettings, OptionsAndSettingsNameTheSourceAndTheCamera) {
    engine::testing::TempDir dir("orrery-ar-settings");
    struct Case {
        const char* file;  // settings file text, or null
        std::vector<std::string> args;
        bool ok;
        // Words the message must contain, not the whole message, so its wording can change around
        // them.
        const char* error;
    };
    // The four intrinsics in the accepted file all differ, so a mix-up of their order would show.
    // The refused rows cover a negative number, a wrong type, a list that is one short and a focal
    // length of zero.
    const Case cases[] = {
        {nullptr, {"--ar-camera", "2"}, true, ""},
        {nullptr, {"--ar-camera", "-1"}, false, "whole number of at least 0"},
        {nullptr, {"--ar-video", "clip.mp4", "--ar-image", "shot.png"}, true, ""},
        {R"({"arCamera": 1, "arGracePeriod": 0.5, "arFieldOfView": 45, "arIntrinsics": [600, 610, 320, 240]})",
         {},
         true,
         ""},
        {R"({"arGracePeriod": -1})", {}, false, "arGracePeriod"},
        {R"({"arFieldOfView": "wide"})", {}, false, "arFieldOfView"},
        {R"({"arIntrinsics": [600, 600, 320]})", {}, false, "fx, fy, cx, cy"},
        {R"({"arIntrinsics": [0, 600, 320, 240]})", {}, false, "positive focal"},
    };
    for (const auto& c : cases) {
        orrery::Settings s;
        std::vector<std::string> args = c.args;
        if (c.file) {
            // The unnamed stream closes at the end of this statement, so the text is on disk
            // before parseOptions opens it. Each file row overwrites the one before.
            std::ofstream(dir.path("s.json")) << c.file;
            args = {"--settings", dir.path("s.json")};
        }
        bool help = false;
        std::string error;
        EXPECT_EQ(orrery::parseOptions(args, s, help, error), c.ok) << args.front() << ": " << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        if (!c.ok) continue;
        // Only one file row is accepted, so its values are written out here. Another accepted file
        // would need expected values of its own.
        if (c.file) {
            EXPECT_EQ(s.arCamera, 1);
            EXPECT_EQ(s.arGracePeriod, 0.5);
            EXPECT_EQ(s.arFieldOfView, 45);
            EXPECT_EQ(s.arIntrinsics, (std::vector<double>{600, 610, 320, 240}));
        } else if (c.args.front() == "--ar-camera") {
            EXPECT_EQ(s.arCamera, 2);
        } else {
            EXPECT_EQ(s.arVideo, "clip.mp4");
            EXPECT_EQ(s.arImage, "shot.png");
        }
    }
}

// Goes the whole way from a made-up photo to the screen: the log and the target's status show that
// tracking happened, the projected position shows that the content is in the right place, and the
// screenshot shows that the photo was drawn.
TEST(ArCameraRun, ThePicturesTargetIsFoundAndItsContentStandsOnIt) {
    engine::testing::TempDir dir("orrery-ar-run");
    const std::string root = engine::testing::sourceDir();
    // The stones print held up in front of the camera, turned a little.
    auto pose = synthetic::poseOf({25, 10, 0.45, {-90, 20}}, 0.2);
    // The same pose and print size make the photo here and the expected position below, so a
    // change to one must reach the other.
    cv::Mat photo = synthetic::frame(synthetic::texture(21), synthetic::targetPicture("stones"), pose, 0.2);
    const std::string photoPath = dir.path("photo.png");
    ASSERT_TRUE(cv::imwrite(photoPath, photo));
    const std::string shot = dir.path("ar.png");
    const std::string scriptPath = dir.path("script.json");
    // The screenshot comes only after the page reports its target found and a further wait, so it
    // shows the tracked scene and not the search.
    std::ofstream(scriptPath) << R"js([{"waitForText": "Gate: open (target found)"}, {"wait": 10},
        {"screenshot": ")js" << shot
                              << R"js("}, {"wait": 2}])js";

    orrery::Settings s;
    s.contentFolder = root + "/content";
    s.chapterFolder = root + "/content/chapters/class9/kit_widgets";
    s.sceneName = "KitWidgetsAr";
    s.dataFolder = dir.path("data");
    s.bundlesFolder = dir.path("bundles");
    std::filesystem::create_directories(s.bundlesFolder);
    // The window has the photo's own size, so the position check below needs neither scaling nor
    // cropping.
    s.screenWidth = 640;
    s.screenHeight = 480;
    s.scriptFile = scriptPath;
    s.arImage = photoPath;
    s.arFieldOfView = 50.0;

    // Made before the app, so it hears the lines logged during start and outlives the app, whose
    // closing lines it also holds.
    apptest::LogCapture logCapture;
    auto& capture = logCapture.sink;
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    ASSERT_NE(app.window(), nullptr);
    while (app.frame()) {
    }
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    EXPECT_TRUE(capture->contains("AR camera: tracking with the picture"));
    EXPECT_TRUE(capture->contains("Trackable stones Tracked"));
    auto* stones = engine::ImageTarget::onObjectNamed("ImageTargetStones");
    ASSERT_NE(stones, nullptr);
    EXPECT_EQ(stones->status(), engine::TrackingStatus::Tracked);
    // The leaves are not in the photo.
    EXPECT_EQ(engine::ImageTarget::onObjectNamed("ImageTargetLeaves")->status(),
              engine::TrackingStatus::NoPose);

    // The stones model stands where the print's centre is in the photo (the photo fills the
    // 640x480 window exactly), a little above it along the print's up.
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::Vector3 onScreen = camera->worldToScreenPoint(stones->gameObject().transform().position());
    auto k = synthetic::camera();
    // The pinhole projection of the print's centre into photo pixels. With fx 600, cx 320, x -0.09
    // and depth 0.45, u would be 320 - 120 = 200.
    double u = k.fx * pose.translation[0] / pose.translation[2] + k.cx;
    double v = k.fy * pose.translation[1] / pose.translation[2] + k.cy;
    EXPECT_NEAR(onScreen.x, u, 6.0);
    // Screen y runs upwards and photo rows run downwards, hence 480 - v.
    EXPECT_NEAR(onScreen.y, 480.0 - v, 6.0);

    // The photo is behind the scene: hardly any pixel keeps the scene's plain background colour.
    cv::Mat picture = cv::imread(shot);
    // imread gives an empty picture instead of throwing, so a missing screenshot is caught here.
    ASSERT_FALSE(picture.empty());
    int plain = 0;
    for (int y = 0; y < picture.rows; ++y)
        for (int x = 0; x < picture.cols; ++x) {
            cv::Vec3b p = picture.at<cv::Vec3b>(y, x);
            // OpenCV keeps pixels as blue, green, red, so this is the colour F4F6FB.
            if (p == cv::Vec3b(0xFB, 0xF6, 0xF4)) ++plain;
        }
    // Under two per cent: of 640 x 480 = 307200 pixels, fewer than 6144 may be plain.
    EXPECT_LT(plain, picture.rows * picture.cols / 50);
}

// The photo covers the window with its aspect kept, cropped to its middle; the print's content
// stands where the print shows and at the print's size on the screen, in landscape and portrait,
// with the chapters' portrait pull-back in the scene too.
struct ArScene {
    const char* chapter;
    // Also becomes part of the test's name, so it must hold only letters, digits and underscores.
    const char* scene;
    const char* target;   // the image target's object
    const char* picture;  // its picture, from the chapter's folder
};
struct ArWindow {
    ArScene scene;
    int width, height;
};

class ArCameraSizes : public ::testing::TestWithParam<ArWindow> {};

// Measures two points of the target, its centre and the middle of its right edge, and compares
// them with where the photo shows the same points. The centre alone would pass with content of the
// wrong size.
TEST_P(ArCameraSizes, ContentKeepsThePrintsPlaceAndScale) {
    const ArWindow w = GetParam();
    const int width = w.width, height = w.height;
    engine::testing::TempDir dir("orrery-ar-sizes");
    const std::string root = engine::testing::sourceDir();
    const std::string chapter = root + "/content/chapters/" + w.scene.chapter;
    auto pose = synthetic::poseOf({20, 0, 0.3, {40, 30}}, 0.2);
    cv::Mat photo =
        synthetic::frame(synthetic::texture(5), cv::imread(chapter + "/" + w.scene.picture), pose, 0.2);
    const std::string photoPath = dir.path("photo.png");
    ASSERT_TRUE(cv::imwrite(photoPath, photo));
    const std::string scriptPath = dir.path("script.json");
    // The script only lets the scene run and end; finding the print is awaited afterwards, in wall
    // time.
    std::ofstream(scriptPath) << R"js([{"wait": 5}])js";

    orrery::Settings s;
    s.contentFolder = root + "/content";
    s.chapterFolder = chapter;
    s.sceneName = w.scene.scene;
    s.dataFolder = dir.path("data");
    s.bundlesFolder = dir.path("bundles");
    std::filesystem::create_directories(s.bundlesFolder);
    s.screenWidth = width;
    s.screenHeight = height;
    s.scriptFile = scriptPath;
    s.arImage = photoPath;
    s.arFieldOfView = 50.0;

    apptest::LogCapture logCapture;
    orrery::App app(s);
    std::string error;
    ASSERT_TRUE(app.start(error)) << error;
    while (app.frame()) {
    }
    ASSERT_FALSE(app.script()->failed()) << app.script()->failure();
    auto* target = engine::ImageTarget::onObjectNamed(w.scene.target);
    ASSERT_NE(target, nullptr);
    // Stops the test when tracking fails, since the positions below would mean nothing without it.
    ASSERT_TRUE(apptest::frameUntil(app, [&] { return target->status() == engine::TrackingStatus::Tracked; }))
        << "the print was not found";
    // A few frames more, so the measurement is not taken on the very frame that found the print.
    for (int i = 0; i < 10; ++i) app.frame();

    // Where a point of the print shows on the screen: the photo scaled to cover the window.
    const auto k = synthetic::camera();
    // The larger ratio covers the window. A 640x480 photo in 1280x720 gives max(2, 1.5) = 2, so it
    // is drawn 1280x960.
    const double scale = std::max(static_cast<double>(width) / synthetic::kWidth,
                                  static_cast<double>(height) / synthetic::kHeight);
    // Zero or negative: the overhang is shared by both sides. In that example ox is 0 and oy is
    // -120, so 120 rows are lost at the top and at the bottom.
    const double ox = (width - synthetic::kWidth * scale) / 2, oy = (height - synthetic::kHeight * scale) / 2;
    // Takes a point on the print, measured from its centre in the pose's units, through the camera
    // into photo pixels, then into the window, and flips y to match worldToScreenPoint.
    auto shown = [&](double px, double py) {
        const cv::Vec3d c = pose.rotation * cv::Vec3d(px, py, 0) + pose.translation;
        return cv::Point2d(ox + (k.fx * c[0] / c[2] + k.cx) * scale,
                           height - (oy + (k.fy * c[1] / c[2] + k.cy) * scale));
    };
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const engine::Transform& t = target->gameObject().transform();
    const engine::Vector3 centre = camera->worldToScreenPoint(t.position());
    // Half of sceneWidth in scene units and 0.1 on the 0.2 wide print are the same spot, so the
    // two can be compared on screen although their units differ.
    const engine::Vector3 edge =
        camera->worldToScreenPoint(t.position() + t.right() * (target->sceneWidth / 2));
    const cv::Point2d wantCentre = shown(0, 0);
    // Six photo pixels of tolerance, grown with the photo: 12 screen pixels at a scale of 2.
    EXPECT_NEAR(centre.x, wantCentre.x, 6.0 * scale);
    EXPECT_NEAR(centre.y, wantCentre.y, 6.0 * scale);
    const double halfShown = cv::norm(shown(0.1, 0) - wantCentre);
    const double halfDrawn = std::hypot(edge.x - centre.x, edge.y - centre.y);
    // A ratio, so one limit suits every window: a half width shown as 100 px may be drawn as 95 to
    // 105.
    EXPECT_NEAR(halfDrawn / halfShown, 1.0, 0.05)
        << "the print's half width: drawn " << halfDrawn << " px, shown " << halfShown << " px";
}

const ArScene kKitWidgets{"class9/kit_widgets", "KitWidgetsAr", "ImageTargetStones", "targets/stones.png"};
const ArScene kHeat{"class7/heat", "Scene2_Heat", "ImageTargetHeat", "targets/heat.png"};

// The 640x480 window crops nothing, 1280x720 cuts the photo's top and bottom, and 720x1280 cuts
// its sides.
INSTANTIATE_TEST_SUITE_P(Windows, ArCameraSizes,
                         ::testing::Values(ArWindow{kKitWidgets, 640, 480}, ArWindow{kKitWidgets, 1280, 720},
                                           ArWindow{kKitWidgets, 720, 1280}, ArWindow{kHeat, 1280, 720},
                                           ArWindow{kHeat, 720, 1280}),
                         [](const auto& p) {
                             // Names must be unique within the suite, which scene and size
                             // together ensure, as in "Scene2_Heat_720x1280".
                             return std::string(p.param.scene.scene) + "_" + std::to_string(p.param.width) +
                                    "x" + std::to_string(p.param.height);
                         });

}  // namespace
