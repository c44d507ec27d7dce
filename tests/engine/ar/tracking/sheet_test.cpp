// The printed sheets: a pose is only as true as the print's width, so the picture on each sheet
// spans exactly the width its target states, and the PNG says it is 300 dpi.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "content/ar/tools/sheet.h"
#include "engine/testing/harness.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, not an error, so the caller's check for
// emptiness is what catches a missing sheet.
std::vector<unsigned char> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The dark span across the sheet's middle row through the picture: the picture's black frame
// marks its two edges.
int pictureSpan(const cv::Mat& page, int row) {
    cv::Mat grey;
    cv::cvtColor(page, grey, cv::COLOR_BGR2GRAY);
    int first = -1, last = -1;
    for (int x = 0; x < grey.cols; ++x)
        if (grey.at<unsigned char>(row, x) < 60) {
            if (first < 0) first = x;
            last = x;
        }
    // Both end pixels count: dark at columns 59 and 2420 gives 2420 - 59 + 1 = 2362. Light pixels
    // between the edges do not matter, and a row with no dark pixel gives 0.
    return first < 0 ? 0 : last - first + 1;
}

cv::Mat framedPicture() {
    cv::Mat picture(640, 640, CV_8UC3, cv::Scalar(255, 255, 255));
    // The frame is drawn on the outermost pixels, so the dark reaches the picture's very edges and
    // the measured span is its full width.
    cv::rectangle(picture, cv::Point(0, 0), cv::Point(639, 639), cv::Scalar(0, 0, 0), 12);
    return picture;
}

TEST(ArSheets, ThePictureSpansItsStatedWidthAndThePngCarries300Dpi) {
    struct Case {
        double width;
        int pixels;
    };
    // With 0.0254 m to the inch, 0.2 m is 0.2 / 0.0254 * 300 = 2362.2 pixels and 0.15 m is 1771.7,
    // so the expected counts are rounded to the nearest pixel, not cut down.
    for (const Case& c : {Case{0.2, 2362}, Case{0.15, 1772}, Case{0.1, 1181}}) {
        SCOPED_TRACE(c.width);
        ar_sheets::Target t;
        t.chapter = "heat";
        t.name = "heat";
        t.width = c.width;
        ASSERT_EQ(ar_sheets::printedPixels(c.width), c.pixels);
        const cv::Mat page = ar_sheets::sheet(t, framedPicture());
        ASSERT_FALSE(page.empty());
        EXPECT_EQ(page.cols, 2480);
        EXPECT_EQ(page.rows, 3508);
        // The row is the picture's middle, counting its top edge as row 300 and its height as
        // equal to its width.
        EXPECT_EQ(pictureSpan(page, 300 + c.pixels / 2), c.pixels);

        const std::vector<unsigned char> png = ar_sheets::encodePng(page, ar_sheets::kDpi);
        EXPECT_EQ(ar_sheets::pngDpi(png), 300);
        const cv::Mat back = cv::imdecode(png, cv::IMREAD_COLOR);
        ASSERT_FALSE(back.empty()) << "the chunk keeps the PNG readable";
        EXPECT_EQ(cv::norm(back, page, cv::NORM_INF), 0.0);
    }
}

TEST(ArSheets, APictureWiderThanThePageIsRefusedNotShrunk) {
    ar_sheets::Target t;
    t.width = 0.205;
    EXPECT_TRUE(ar_sheets::sheet(t, framedPicture()).empty());
    std::vector<unsigned char> plain;
    ASSERT_TRUE(cv::imencode(".png", framedPicture(), plain));
    EXPECT_EQ(ar_sheets::pngDpi(plain), 0);
}

// The sheets in content/ are what schools print.
TEST(ArSheets, EveryCommittedSheetIsPrintedAtItsTargetsWidth) {
    const fs::path content = fs::path(engine::testing::sourceDir()) / "content";
    const auto targets = ar_sheets::findTargets(content);
    // Without this check a search that finds no targets would pass, as the loop would have nothing
    // to compare.
    ASSERT_FALSE(targets.empty());
    for (const auto& [path, t] : targets) {
        const fs::path file = content / "ar" / "sheets" / (t.chapter + "_" + t.name + ".png");
        SCOPED_TRACE(file.filename().string());
        const std::vector<unsigned char> png = readBytes(file);
        ASSERT_FALSE(png.empty());
        EXPECT_EQ(ar_sheets::pngDpi(png), 300);
        const cv::Mat page = cv::imdecode(png, cv::IMREAD_COLOR);
        ASSERT_FALSE(page.empty());
        // The expected span comes from the target's present width, so changing a width without
        // printing its sheet again fails here.
        const int pixels = ar_sheets::printedPixels(t.width);
        EXPECT_EQ(pictureSpan(page, 300 + pixels / 2), pixels);
    }
}

}  // namespace
