#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

namespace ar_sheets {

constexpr int kDpi = 300;

// An image target as a chapter's scenes declare it.
struct Target {
    std::string chapter;
    std::filesystem::path chapterFolder;
    std::string name;
    std::string picture;
    double width = 0.2;  // metres, as printed
};

// Every image target of the chapters under `content`, by the path of its picture.
std::map<std::string, Target> findTargets(const std::filesystem::path& content);

// The pixels a printed width in metres takes at kDpi.
int printedPixels(double metres);

// A4 portrait at kDpi: the picture centred at exactly its printed width, the size to print at
// underneath. Empty when the picture is wider than the page less its margins.
cv::Mat sheet(const Target& t, const cv::Mat& picture);

// PNG bytes that carry their resolution (pHYs), so "print at 100 %" keeps the printed width.
std::vector<unsigned char> encodePng(const cv::Mat& image, int dpi);
// The resolution a PNG states, in dots per inch rounded; 0 when it states none.
int pngDpi(const std::vector<unsigned char>& png);

}  // namespace ar_sheets
