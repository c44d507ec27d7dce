#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/registry.h"
#include "engine/json/codec.h"

namespace engine {

// A record of type R kept in its own file and named by path from scene data, so several objects
// and scenes can share one set of values. Until a file is read it holds a default R, which is
// also what a field keeps when its file is missing or malformed.
template <json::Record R>
class DataAsset {
  public:
    DataAsset() : record_(std::make_shared<R>()) {}
    explicit DataAsset(R record, std::string path = {})
        : record_(std::make_shared<R>(std::move(record))), path_(std::move(path)) {}

    const R& get() const { return *record_; }
    R& get() { return *record_; }
    const R& operator*() const { return *record_; }
    R& operator*() { return *record_; }
    const R* operator->() const { return record_.get(); }
    R* operator->() { return record_.get(); }
    // The file the record came from; empty for a default record.
    const std::string& path() const { return path_; }

  private:
    std::shared_ptr<R> record_;
    std::string path_;
};

// Reads the JSON object of a data asset file named by `j` (a path text or null). nullopt for null;
// for a path that cannot be read, or a file that is no JSON object, it is nullopt too and one load
// error names the file, object and field (the scene still loads). False when `j` is neither.
bool readDataAssetFile(const Json& j, LoadContext& ctx, std::optional<nlohmann::ordered_json>& out,
                       std::string& path);

template <json::Record R>
struct FieldIO<DataAsset<R>> {
    static bool read(const Json& j, DataAsset<R>& out, LoadContext& ctx) {
        std::optional<nlohmann::ordered_json> doc;
        std::string path;
        if (!readDataAssetFile(j, ctx, doc, path)) return false;
        if (!doc) {
            out = DataAsset<R>();
            return true;
        }
        R record{};
        json::Codec<R>::read(*doc, record);
        out = DataAsset<R>(std::move(record), std::move(path));
        return true;
    }
    static void copy(const DataAsset<R>& from, DataAsset<R>& to, CopyContext&) { to = from; }
};

}  // namespace engine
