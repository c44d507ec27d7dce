/*
 * Finds the bytes of an asset by its relative path. readAsset first normalises the path, then asks
 * the world's systems that act as asset shelves and last the content folders among the scene
 * sources, stopping at the first answer. Failures come back as text in the result, and
 * reportAssetError lets field readers log such text with its place in the scene data.
 */
#include "engine/scene/assets.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_source.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Asset files are small; this bounds what a path from data can make us allocate.
constexpr std::uintmax_t maxAssetBytes = std::uintmax_t{64} << 20;

// nullopt means there is no such file and the search may go on; a result with `error` set means
// the file is there but unusable, which ends the search.
std::optional<AssetBytes> readFromFolder(const std::string& root, std::string_view path) {
    fs::path file = fs::path(root) / fs::path(std::string(path));
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    AssetBytes out;
    auto size = fs::file_size(file, ec);
    if (ec) {
        out.error = "cannot read the file (" + ec.message() + ")";
        return out;
    }
    if (size > maxAssetBytes) {
        out.error = "the file is " + std::to_string(size) + " bytes, more than the limit of " +
                    std::to_string(maxAssetBytes);
        return out;
    }
    std::ifstream in(file, std::ios::binary);
    out.bytes.resize(static_cast<size_t>(size));
    // The buffer has the size measured earlier, so a file that has shrunk since then fails the
    // read. The bytes are cleared to keep a partial read from passing as content.
    if (!in || !in.read(reinterpret_cast<char*>(out.bytes.data()), static_cast<std::streamsize>(size))) {
        out.bytes.clear();
        out.error = "cannot read the file";
    }
    return out;
}

}  // namespace

std::optional<std::string> normalAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::nullopt;
    for (char c : path)
        if (c == '\\' || c == '\0' || c == ':') return std::nullopt;
    std::string out;
    size_t start = 0;
    // The <= gives a trailing slash its own empty last part, which is refused: for "a/" the second
    // round starts at 2, the path's length. After a normal last part, start is one past the length
    // and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "..") return std::nullopt;
        if (part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    // A path made only of "." parts names no file.
    if (out.empty()) return std::nullopt;
    return out;
}

bool safeAssetPath(std::string_view path) {
    return normalAssetPath(path).has_value();
}

AssetBytes readAsset(World& world, std::string_view path) {
    AssetBytes out;
    auto normal = normalAssetPath(path);
    if (!normal) {
        out.error = "the path \"" + std::string(path) +
                    "\" is refused: asset paths stay inside the chapter or the content folder";
        return out;
    }
    // `path` now views the string inside `normal`, which has to stay alive for the rest of the
    // function.
    path = *normal;
    SceneManager& scenes = world.scenes();
    const SceneSource* first = scenes.assetSource();
    for (System* s : world.systems()) {
        // Shelves are found among the systems by type, so a bundle holder only has to be
        // registered with the world to be searched.
        if (auto* shelf = dynamic_cast<const AssetShelf*>(s)) {
            if (auto bytes = shelf->findAsset(first, path)) {
                out.bytes = std::move(*bytes);
                return out;
            }
        }
    }
    for (auto& source : scenes.sources()) {
        if (auto* folder = dynamic_cast<const ContentFolder*>(source.get())) {
            // A file that exists but cannot be read is returned with its error, and later folders
            // are not tried.
            if (auto found = readFromFolder(folder->root(), path)) return std::move(*found);
        }
    }
    out.error = "no asset \"" + std::string(path) + "\" in the loaded bundles or the content folder";
    return out;
}

World* assetWorld() {
    if (World* w = SceneManager::buildingWorld()) return w;
    return World::hasCurrent() ? &World::current() : nullptr;
}

void reportAssetError(const LoadContext& ctx, const std::string& message) {
    // The parts that are known are strung together, as in "a.json: object 'Door': field 'mesh':
    // message".
    std::string where = ctx.file;
    if (!ctx.object.empty()) where += ": object '" + ctx.object + "'";
    if (!ctx.field.empty()) where += ": field '" + ctx.field + "'";
    log::error(where + ": " + message);
}

}  // namespace engine
