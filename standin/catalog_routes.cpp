// The login host's lists, the bundle records, the bundle host and the public IP lookup.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "engine/crypto/base64.h"
#include "engine/crypto/random_bytes.h"
#include "engine/math/text.h"
#include "standin/replies.h"
#include "standin/service.h"

namespace standin {

namespace {

Json listReply(Json data) {
    return Json{{"status", 1}, {"data", std::move(data)}, {"error", ""}, {"msg", ""}};
}

// Gives the whole file or nothing: a missing file, one that can't be opened and one that ends
// before its measured size all return nullopt. An empty file is a success with an empty string.
std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    // This test must come before the size is used, because file_size returns the largest possible
    // value on an error and the allocation below would take it as a length.
    if (ec || !in) return std::nullopt;
    // Read at its known size: bundles are tens of megabytes.
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<size_t>(in.gcount()) != bytes.size()) return std::nullopt;
    return bytes;
}

// What orrery-bundle names a bundle file. The folder also holds each chapter's record with its
// key, which only the authorised bundle-record route may give out.
constexpr std::string_view kBundleSuffix = ".bundle";

// The length test keeps the subtraction from wrapping below zero and also refuses a bare
// ".bundle". "ch1.bundle" passes; "ch1.json" is long enough but ends differently.
bool isBundleFile(const std::string& name) {
    return isPlainFileName(name) && name.size() > kBundleSuffix.size() &&
           std::string_view(name).substr(name.size() - kBundleSuffix.size()) == kBundleSuffix;
}

// Keeps the decoded length of the real key, so the replacement differs in content and not in size.
// A key that is empty or not valid base64 gives 16 bytes. The loop draws again in the rare case
// that the result equals the real key.
std::string otherKeyLike(const std::string& keyBase64) {
    auto key = engine::crypto::base64Decode(keyBase64);
    size_t length = key && !key->empty() ? key->size() : 16;
    for (;;) {
        std::string other = engine::crypto::base64Encode(engine::crypto::randomBytes(length));
        if (other != keyBase64) return other;
    }
}

}  // namespace

// An unknown class name is not an error here: the reply has status 1 and an empty list.
Reply Service::subjects(const Call& call) {
    if (!studentTokenValid(call)) return jsonReply(sessionEnded());
    Json list = Json::array();
    if (auto c = store_.classByName(queryText(call.query, "className")))
        for (const Subject& s : store_.subjectsOf(c->id))
            list.push_back(Json{{"id", s.id}, {"name", s.name}, {"imgPath", s.imgPath}});
    return jsonReply(listReply(list));
}

Reply Service::chapters(const Call& call) {
    if (!studentTokenValid(call)) return jsonReply(sessionEnded());
    Json list = Json::array();
    for (const Chapter& c : store_.chaptersOf(queryNumber(call.query, "subjectId")))
        list.push_back(Json{{"id", c.id}, {"name", c.name}, {"imgPath", c.imgPath}});
    return jsonReply(listReply(list));
}

Reply Service::bundleRecord(const Call& call) {
    if (!studentTokenValid(call)) return jsonReply(sessionEnded());
    auto chapter = store_.chapterById(queryNumber(call.query, "id"));
    if (!chapter)
        return jsonReply(
            Json{{"status", 0}, {"data", Json::object()}, {"error", "No such chapter"}, {"msg", ""}}, 404);

    // A chapter with no stored record starts from an empty one, which the packed record below may
    // still fill.
    BundleRecord r = store_.bundleRecord(chapter->bundle).value_or(BundleRecord{});
    // What orrery-bundle wrote last wins over the seed: every pack brings a fresh key.
    if (!chapter->bundle.empty() && isPlainFileName(chapter->bundle + ".json")) {
        const auto path = std::filesystem::path(settings_.bundlesDir) / (chapter->bundle + ".json");
        if (auto text = settings_.bundlesDir.empty() ? std::nullopt : readFile(path)) {
            nlohmann::json packed = parseBody(*text);
            const std::string file = textOf(packed, "bundleFile");
            // The packed record replaces the path, key and scene name together or not at all. If
            // it can't be used, the stored values stay as a set, so a path from one source is
            // never paired with a key from the other.
            if (packed.is_object() && isPlainFileName(file)) {
                r.bundlePath = settings_.baseUrl + "bundles/" + engine::percentEncode(file);
                r.encKey = textOf(packed, "encKey");
                r.sceneName = textOf(packed, "sceneName");
                // One packed file serves every platform, so the iOS and web entries repeat the
                // main path and key.
                r.iosBundlePath = r.webPath = r.bundlePath;
                r.iosKey = r.webKey = r.encKey;
            }
        }
    }
    // This has to follow the merge above, so that the key it avoids is the one that would really
    // have been sent. All three platforms get the same wrong key.
    if (call.wrongKey) r.encKey = r.iosKey = r.webKey = otherKeyLike(r.encKey);

    Json data{{"id", chapter->id},
              {"name", chapter->name},
              {"bundlePath", r.bundlePath},
              {"encKey", r.encKey},
              {"iosBundlePath", r.iosBundlePath},
              {"iosKey", r.iosKey},
              {"webPath", r.webPath},
              {"webKey", r.webKey},
              {"sceneName", r.sceneName}};
    return jsonReply(Json{{"status", 1}, {"data", data}, {"error", ""}, {"msg", ""}});
}

// A refused name, an unset bundle folder and a failed read all end in the same 404. The file name
// check must stay ahead of the path being built from the request.
Reply Service::bundleBytes(const Call& call) {
    const std::string& file = call.match.bundleFile;
    std::optional<std::string> bytes;
    if (isBundleFile(file) && !settings_.bundlesDir.empty())
        bytes = readFile(std::filesystem::path(settings_.bundlesDir) / file);
    if (!bytes) return Reply{404, "no such bundle", "text/plain"};
    if (call.truncateBundle) {
        size_t keep = bytes->size() / 2;
        // A cut on a multiple of 16 would leave only whole cipher blocks, so one more byte goes:
        // 4096 bytes give 2048, then 2047. From 100 bytes the 50 kept already end inside a block.
        if (keep > 0 && keep % 16 == 0) --keep;
        bytes->resize(keep);
    }
    return Reply{200, std::move(*bytes), "application/octet-stream"};
}

Reply Service::ipLookup(const Call& call) {
    if (queryText(call.query, "format") == "json") return jsonReply(Json{{"ip", call.remoteAddr}});
    return Reply{200, call.remoteAddr, "text/plain"};
}

}  // namespace standin
