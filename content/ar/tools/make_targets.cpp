// Makes the printed pictures of every chapter's image targets: one high-contrast pattern per
// target, with the chapter's name on it, written where the target names its picture, and a
// printable A4 sheet at 300 dpi per target under ar/sheets/.
//
//   make_ar_targets CONTENT_FOLDER
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 640;
constexpr int kDpi = 300;

struct Target {
    std::string chapter;
    fs::path chapterFolder;
    std::string name;
    std::string picture;
    double width = 0.2;
};

std::uint32_t seedOf(const std::string& text) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// Many overlapping shapes of mixed sizes: corners at every scale and no repeats.
cv::Mat pattern(const Target& t) {
    cv::Mat img(kSide, kSide, CV_8UC3, cv::Scalar(255, 255, 255));
    std::mt19937 rng(seedOf(t.chapter + "/" + t.name));
    auto uni = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 260; ++i) {
        int size = i < 40 ? uni(60, 140) : (i < 140 ? uni(20, 60) : uni(6, 20));
        cv::Point c(uni(0, kSide), uni(0, kSide - 90));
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
    cv::rectangle(img, cv::Point(0, kSide - 90), cv::Point(kSide, kSide), cv::Scalar(255, 255, 255),
                  cv::FILLED);
    std::string label = t.chapter + " - " + t.name;
    double scale = 1.6;
    int base = 0;
    cv::Size ts = cv::getTextSize(label, cv::FONT_HERSHEY_DUPLEX, scale, 3, &base);
    if (ts.width > kSide - 40) {
        scale *= (kSide - 40.0) / ts.width;
        ts = cv::getTextSize(label, cv::FONT_HERSHEY_DUPLEX, scale, 3, &base);
    }
    cv::putText(img, label, cv::Point((kSide - ts.width) / 2, kSide - 45 + ts.height / 2),
                cv::FONT_HERSHEY_DUPLEX, scale, cv::Scalar(0, 0, 0), 3, cv::LINE_AA);
    cv::rectangle(img, cv::Point(0, 0), cv::Point(kSide - 1, kSide - 1), cv::Scalar(0, 0, 0), 12);
    return img;
}

// A4 portrait, the picture centred at its printed width, the size to print at underneath.
cv::Mat sheet(const Target& t, const cv::Mat& picture) {
    const int w = static_cast<int>(210 / 25.4 * kDpi), h = static_cast<int>(297 / 25.4 * kDpi);
    cv::Mat page(h, w, CV_8UC3, cv::Scalar(255, 255, 255));
    int side = static_cast<int>(t.width / 0.0254 * kDpi);
    side = std::min(side, w - 200);
    cv::Mat scaled;
    cv::resize(picture, scaled, cv::Size(side, side), 0, 0, cv::INTER_NEAREST);
    int x = (w - side) / 2, y = 300;
    scaled.copyTo(page(cv::Rect(x, y, side, side)));
    std::ostringstream note;
    note.precision(1);
    note << std::fixed << "Print at 100% (300 dpi): the picture is " << t.width * 100 << " cm wide";
    cv::putText(page, note.str(), cv::Point(x, y + side + 120), cv::FONT_HERSHEY_SIMPLEX, 2.0,
                cv::Scalar(0, 0, 0), 4, cv::LINE_AA);
    cv::putText(page, t.chapter + ": image target \"" + t.name + "\"", cv::Point(x, 200),
                cv::FONT_HERSHEY_SIMPLEX, 2.4, cv::Scalar(0, 0, 0), 5, cv::LINE_AA);
    return page;
}

bool safeRelative(const std::string& p) {
    fs::path path(p);
    if (p.empty() || path.is_absolute()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return path.extension() == ".png";
}

void scanScene(const fs::path& file, const fs::path& chapterFolder, std::map<std::string, Target>& out) {
    std::ifstream in(file);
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
            if (t.name.empty()) t.name = o.value("name", std::string());
            t.picture = fields.value("picture", std::string());
            if (t.picture.empty()) t.picture = "targets/" + t.name + ".png";
            if (fields.contains("width") && fields["width"].is_number())
                t.width = fields["width"].get<double>();
            if (!safeRelative(t.picture) || !(t.width > 0 && t.width < 1.0)) {
                std::cerr << file.string() << ": object '" << o.value("name", "") << "': the picture \""
                          << t.picture << "\" or width cannot be used; skipped\n";
                continue;
            }
            out[(chapterFolder / t.picture).string()] = t;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_ar_targets CONTENT_FOLDER\n";
        return 2;
    }
    fs::path content = argv[1];
    std::map<std::string, Target> targets;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(content / "chapters", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        // Scenes, and the templates a chapter's switcher instantiates.
        const fs::path folder = p.parent_path().filename();
        if (p.extension() == ".json" && (folder == "scenes" || folder == "resources"))
            scanScene(p, p.parent_path().parent_path(), targets);
    }
    fs::create_directories(content / "ar" / "sheets");
    int written = 0;
    for (const auto& [path, t] : targets) {
        cv::Mat picture = pattern(t);
        fs::create_directories(fs::path(path).parent_path());
        std::string sheetPath = (content / "ar" / "sheets" / (t.chapter + "_" + t.name + ".png")).string();
        if (!cv::imwrite(path, picture) || !cv::imwrite(sheetPath, sheet(t, picture))) {
            std::cerr << "cannot write " << path << " or " << sheetPath << "\n";
            return 1;
        }
        std::cout << path << "\n" << sheetPath << "\n";
        ++written;
    }
    std::cout << written << " targets\n";
    return 0;
}
