/*
 * Collects image targets from the chapters' scene files, lays each picture out on an A4 page, and
 * writes and reads the resolution stored in PNG bytes. findTargets walks the folders and scanScene
 * fills its map, keyed by picture path. sheet turns metres into pixels through printedPixels, and
 * encodePng must then be given the same dpi for the print to come out at the stated width.
 */
#include "content/ar/tools/sheet.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace fs = std::filesystem;

namespace ar_sheets {

namespace {

constexpr int kMargin = 40;  // px at 300 dpi each side, within what printers reach

// PNG stores its integers with the highest byte first, whatever the machine's own order; big32 is
// the inverse.
void putBig32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

std::uint32_t big32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Refuses an empty or absolute path, one with a ".." part, and one that does not end in exactly
// ".png". Only whole parts are compared, so "a..b.png" passes.
bool safeRelative(const std::string& p) {
    fs::path path(p);
    if (p.empty() || path.is_absolute()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return path.extension() == ".png";
}

void scanScene(const fs::path& file, const fs::path& chapterFolder, std::map<std::string, Target>& out) {
    std::ifstream in(file);
    // Parsing without exceptions gives a discarded value on bad JSON. That is not an object, so
    // the file is passed over silently.
    nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) return;
    for (const auto& o : scene["objects"]) {
        if (!o.is_object() || !o.contains("components") || !o["components"].is_array()) continue;
        for (const auto& c : o["components"]) {
            if (!c.is_object() || c.value("type", "") != "ImageTargetBehaviour") continue;
            nlohmann::json fields =
                c.contains("fields") && c["fields"].is_object() ? c["fields"] : nlohmann::json::object();
            Target t;
            t.chapter = chapterFolder.filename().string();
            t.chapterFolder = chapterFolder;
            t.name = fields.value("targetName", std::string());
            // The fallbacks to the object's name and to "targets/<name>.png" match
            // ImageTarget::trackableName and picturePath; both sides must change together.
            if (t.name.empty()) t.name = o.value("name", std::string());
            t.picture = fields.value("picture", std::string());
            if (t.picture.empty()) t.picture = "targets/" + t.name + ".png";
            if (fields.contains("width") && fields["width"].is_number())
                t.width = fields["width"].get<double>();
            // The width is in metres, so 20 written for 20 cm is refused.
            if (!safeRelative(t.picture) || !(t.width > 0 && t.width < 1.0)) {
                std::cerr << file.string() << ": object '" << o.value("name", "") << "': the picture \""
                          << t.picture << "\" or width cannot be used; skipped\n";
                continue;
            }
            // Targets that share a picture path collapse into one entry, the last one read, so a
            // target repeated across a chapter's scenes is printed once.
            out[(chapterFolder / t.picture).string()] = t;
        }
    }
}

}  // namespace

std::map<std::string, Target> findTargets(const fs::path& content) {
    std::map<std::string, Target> targets;
    std::error_code ec;
    // A missing chapters folder sets ec and gives an empty map; an error later on ends the walk
    // and keeps what was found.
    for (auto it = fs::recursive_directory_iterator(content / "chapters", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        // Scenes, and the templates a chapter's switcher instantiates.
        const fs::path folder = p.parent_path().filename();
        // In chapters/a/scenes/b.json the chapter folder is two levels up from the file,
        // chapters/a.
        if (p.extension() == ".json" && (folder == "scenes" || folder == "resources"))
            scanScene(p, p.parent_path().parent_path(), targets);
    }
    return targets;
}

// 0.2 m is 2362 pixels: 0.2 / 0.0254 * 300 = 2362.2, rounded.
int printedPixels(double metres) {
    return static_cast<int>(std::lround(metres / 0.0254 * kDpi));
}

cv::Mat sheet(const Target& t, const cv::Mat& picture) {
    const int w = printedPixels(0.210), h = printedPixels(0.297);
    const int side = printedPixels(t.width);
    // The page is 2480 by 3508 pixels, so the picture may take up to 2400, about 20.3 cm. The 700
    // covers the 300 above the picture and room for the note below.
    if (side > w - 2 * kMargin || side + 700 > h) return {};
    cv::Mat page(h, w, CV_8UC3, cv::Scalar(255, 255, 255));
    cv::Mat scaled;
    // Nearest-neighbour scaling keeps the edges hard, with no blended colours between shapes.
    cv::resize(picture, scaled, cv::Size(side, side), 0, 0, cv::INTER_NEAREST);
    const int x = (w - side) / 2, y = 300;
    scaled.copyTo(page(cv::Rect(x, y, side, side)));
    std::ostringstream note;
    note.precision(1);
    note << std::fixed << "Print at 100% (300 dpi): the picture is " << t.width * 100 << " cm wide";
    // A wide picture starts close to the page edge: at 0.2 m x is 59, so the text starts at 80
    // instead.
    const int textX = std::max(x, 2 * kMargin);
    cv::putText(page, note.str(), cv::Point(textX, y + side + 120), cv::FONT_HERSHEY_SIMPLEX, 2.0,
                cv::Scalar(0, 0, 0), 4, cv::LINE_AA);
    cv::putText(page, t.chapter + ": image target \"" + t.name + "\"", cv::Point(textX, 200),
                cv::FONT_HERSHEY_SIMPLEX, 2.4, cv::Scalar(0, 0, 0), 5, cv::LINE_AA);
    return page;
}

std::vector<unsigned char> encodePng(const cv::Mat& image, int dpi) {
    std::vector<unsigned char> png;
    if (!cv::imencode(".png", image, png) || png.size() < 33) return {};
    // pHYs goes before the image data: right after the signature (8) and IHDR (25).
    const auto perMetre = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
    std::vector<unsigned char> chunk;
    // The length counts only the data: two 4-byte densities and the unit byte.
    putBig32(chunk, 9);
    for (char c : {'p', 'H', 'Y', 's'}) chunk.push_back(static_cast<unsigned char>(c));
    putBig32(chunk, perMetre);
    putBig32(chunk, perMetre);
    chunk.push_back(1);  // the unit is the metre
    // The checksum covers the 4 type bytes and 9 data bytes but not the length, hence the offset
    // of 4.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), chunk.data() + 4, 13);
    putBig32(chunk, static_cast<std::uint32_t>(crc));
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    return png;
}

int pngDpi(const std::vector<unsigned char>& png) {
    // Starts after the 8-byte signature. A chunk takes 12 bytes besides its data: length, type and
    // checksum.
    for (size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = big32(&png[at]);
        // A length running past the end stops the search. The loop condition keeps the subtraction
        // from going below zero, and this check keeps the reads below within the bytes.
        if (length > png.size() - at - 12) return 0;
        if (std::equal(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8,
                       "pHYs") &&
            length == 9 && png[at + 16] == 1)
            return static_cast<int>(std::lround(big32(&png[at + 8]) * 0.0254));
        at += 12 + length;
    }
    return 0;
}

}  // namespace ar_sheets
