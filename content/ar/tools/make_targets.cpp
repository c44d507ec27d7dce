// Makes the printed pictures of every chapter's image targets: one high-contrast pattern per
// target, with the chapter's name on it, written where the target names its picture, and a
// printable A4 sheet at 300 dpi per target under ar/sheets/.
//
//   make_ar_targets CONTENT_FOLDER
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "content/ar/tools/sheet.h"

namespace fs = std::filesystem;
using ar_sheets::Target;

namespace {

constexpr int kSide = 640;

// Hashes the bytes by xor and multiply, wrapping at 32 bits. The result depends on the text alone,
// unlike std::hash, whose values may differ between libraries.
std::uint32_t seedOf(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Many overlapping shapes of mixed sizes: corners at every scale and no repeats.
cv::Mat pattern(const Target& t) {
    cv::Mat img(kSide, kSide, CV_8UC3, cv::Scalar(255, 255, 255));
    // Chapter and name fix the seed, so renaming either changes the picture. The draws share one
    // generator: an added or removed uni call alters every later shape. The distribution's mapping
    // is left to the standard library, so another library may draw another picture.
    std::mt19937 rng(seedOf(t.chapter + "/" + t.name));
    auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 260; ++i) {
        // 40 large shapes come first, then 100 medium and 120 small ones, so that the small ones
        // are not buried under the large.
        int size = i < 40 ? uni(60, 140) : (i < 140 ? uni(20, 60) : uni(6, 20));
        cv::Point c(uni(0, kSide), uni(0, kSide - 90));
        // The first channel is either dark or light, never in between. The other two add an offset
        // and wrap: 200 + 80 becomes 24.
        int shade = uni(0, 1) ? uni(0, 60) : uni(180, 255);
        cv::Scalar colour(shade, (shade + uni(0, 80)) % 256, (shade + uni(0, 120)) % 256);
        switch (uni(0, 2)) {
            case 0:
                cv::rectangle(img, c, c + cv::Point(size, uni(size / 3, size)), colour, cv::FILLED);
                break;
            case 1:
                cv::circle(img, c, size / 2, colour, cv::FILLED);
                break;
            default: {
                std::vector<cv::Point> tri{c, c + cv::Point(size, uni(-size, size)),
                                           c + cv::Point(uni(-size, size), size)};
                cv::fillConvexPoly(img, tri, colour);
            }
        }
    }
    // Shapes start above the bottom 90 pixels but can reach into them, so the strip is whitened
    // after the shapes and before the label.
    cv::rectangle(img, cv::Point(0, kSide - 90), cv::Point(kSide, kSide), cv::Scalar(255, 255, 255),
                  cv::FILLED);
    std::string label = t.chapter + " - " + t.name;
    double scale = 1.6;
    int base = 0;
    cv::Size ts = cv::getTextSize(label, cv::FONT_HERSHEY_DUPLEX, scale, 3, &base);
    // A long label shrinks to leave about 20 pixels at each side: 900 wide at scale 1.6 gives a
    // scale of about 1.07. It is measured again because the centring below uses the new size.
    if (ts.width > kSide - 40) {
        scale *= (kSide - 40.0) / ts.width;
        ts = cv::getTextSize(label, cv::FONT_HERSHEY_DUPLEX, scale, 3, &base);
    }
    cv::putText(img, label, cv::Point((kSide - ts.width) / 2, kSide - 45 + ts.height / 2),
                cv::FONT_HERSHEY_DUPLEX, scale, cv::Scalar(0, 0, 0), 3, cv::LINE_AA);
    // Drawn last so that no shape covers the frame; about half of its thickness falls outside the
    // image.
    cv::rectangle(img, cv::Point(0, 0), cv::Point(kSide - 1, kSide - 1), cv::Scalar(0, 0, 0), 12);
    return img;
}

// Empty bytes count as a failure, which is how an empty result from encodePng reaches main as an
// error.
bool writeBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && out.good();
}

}  // namespace

// Exits with 2 on wrong usage and 1 at the first target that fails, leaving the files of earlier
// targets in place. Finding no targets is not an error.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_ar_targets CONTENT_FOLDER\n";
        return 2;
    }
    fs::path content = argv[1];
    const std::map<std::string, Target> targets = ar_sheets::findTargets(content);
    fs::create_directories(content / "ar" / "sheets");
    int written = 0;
    for (const auto& [path, t] : targets) {
        cv::Mat picture = pattern(t);
        fs::create_directories(fs::path(path).parent_path());
        std::string sheetPath = (content / "ar" / "sheets" / (t.chapter + "_" + t.name + ".png")).string();
        // The sheet is laid out before anything is written, so a target too wide for the page
        // leaves no picture of its own behind.
        const cv::Mat page = ar_sheets::sheet(t, picture);
        if (page.empty()) {
            std::cerr << path << ": a picture " << t.width * 100 << " cm wide does not fit an A4 sheet\n";
            return 1;
        }
        if (!cv::imwrite(path, picture) ||
            !writeBytes(sheetPath, ar_sheets::encodePng(page, ar_sheets::kDpi))) {
            std::cerr << "cannot write " << path << " or " << sheetPath << "\n";
            return 1;
        }
        std::cout << path << "\n" << sheetPath << "\n";
        ++written;
    }
    std::cout << written << " targets\n";
    return 0;
}
