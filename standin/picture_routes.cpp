// The pictures that the subject and chapter lists name by "imgPath".
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "standin/service.h"

namespace standin {

namespace {

// A plain file name with a picture's extension: nothing that could leave the pictures folder.
std::string_view pictureType(std::string_view name) {
    if (!isPlainFileName(name)) return {};
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return "image/jpeg";
    return {};
}

}  // namespace

Reply Service::picture(const Call& call) {
    const std::string& file = call.match.pictureFile;
    const std::string_view type = pictureType(file);
    if (type.empty() || settings_.picturesDir.empty()) return Reply{404, "no such picture", "text/plain"};
    std::ifstream in(std::filesystem::path(settings_.picturesDir) / file, std::ios::binary);
    if (!in) return Reply{404, "no such picture", "text/plain"};
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return Reply{404, "no such picture", "text/plain"};
    return Reply{200, std::move(bytes), std::string(type)};
}

}  // namespace standin
