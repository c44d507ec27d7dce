/*
 * Reads the JSON record behind a data asset path. Only a value that is neither null nor text
 * returns false; a missing world, an unreadable file or a malformed one is reported and returns
 * true with `out` empty.
 */
#include "engine/scene/data_asset.h"

#include "engine/core/world.h"
#include "engine/scene/assets.h"

namespace engine {

bool readDataAssetFile(const Json& j, LoadContext& ctx, std::optional<nlohmann::ordered_json>& out,
                       std::string& path) {
    out.reset();
    if (j.is_null()) return true;
    if (!j.is_string()) {
        ctx.error("expected a data asset path, got " + jsonKind(j));
        return false;
    }
    path = j.get<std::string>();
    World* world = assetWorld();
    if (!world) {
        reportAssetError(ctx, "cannot read the data asset \"" + path + "\": no world is running");
        return true;
    }
    AssetBytes file = readAsset(*world, path);
    if (!file.ok()) {
        reportAssetError(ctx, "cannot read the data asset: " + file.error);
        return true;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    auto doc = nlohmann::ordered_json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        reportAssetError(ctx, "the data asset \"" + path + "\" is not a JSON record");
        return true;
    }
    out = std::move(doc);
    return true;
}

}  // namespace engine
