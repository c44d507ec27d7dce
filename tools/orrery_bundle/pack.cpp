/*
 * Turns a chapter folder into an encrypted bundle and a JSON record that carries its key. run
 * checks the command line, settles the IV and key, then passes data through readChapter,
 * packChapter (which calls zipFiles and then the engine's cipher) and writePacked. The zip and the
 * encrypted bytes are built wholly in memory, and the output folder is touched only once both
 * exist. Steps report failure by an empty optional or false plus a text in the shared error
 * string, which run prints.
 */
#include "tools/orrery_bundle/pack.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/crypto/crypto.h"
#include "engine/scene/bundle/bundle_cipher.h"

namespace bundle_pack {

namespace fs = std::filesystem;

namespace {

// An empty file gives empty Bytes, while nullopt means the file could not be opened, so callers
// must test the optional and not the size.
std::optional<Bytes> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Expects a path relative to the chapter, so a dot folder above the chapter does not hide
// everything. Both ".git/config" and "scenes/.draft.json" count as hidden, since each segment is
// tested.
bool hidden(const fs::path& relative) {
    for (auto& segment : relative)
        if (!segment.empty() && segment.string().front() == '.') return true;
    return false;
}

// Writes beside the target, "a.json" through "a.json.tmp", then renames over it, so a reader of
// the target does not meet a half-written file.
bool writeWhole(const fs::path& path, const Bytes& bytes) {
    fs::path tmp = path;
    tmp += ".tmp";
    {
        // The inner scope closes the stream before the rename, which Windows may refuse for an
        // open file.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only when pushed out, so the stream is tested after the flush.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

// 2020-01-01 00:00 UTC: any fixed time keeps builds reproducible.
constexpr time_t kEntryTime = 1577836800;

}  // namespace

std::optional<Chapter> readChapter(const fs::path& folder, std::string& error) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = folder.string() + " is not a folder";
        return std::nullopt;
    }
    // The sorted map makes the file order independent of the order in which the file system lists
    // the folder.
    std::map<std::string, Bytes> files;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        fs::path relative = it->path().lexically_relative(folder);
        if (hidden(relative)) continue;
        auto data = readFile(it->path());
        if (!data) {
            error = "cannot read " + it->path().string();
            return std::nullopt;
        }
        // Keys use '/' on every platform, which lets them match manifest paths and serve as
        // archive names.
        files[relative.generic_string()] = std::move(*data);
    }
    // A listing error ends the loop early and is caught here; otherwise a partial set of files
    // would pass for the whole chapter.
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }

    Chapter chapter;
    auto m = files.find("manifest.json");
    if (m != files.end()) {
        auto manifest = engine::parseManifest(std::string(m->second.begin(), m->second.end()), error);
        if (!manifest) return std::nullopt;
        chapter.manifest = std::move(*manifest);
        // The match is on exact text: with a key "scenes/a.json", a manifest path of
        // "./scenes/a.json" is refused.
        for (auto& s : chapter.manifest.scenes) {
            if (!files.count(s.path)) {
                error = "manifest.json names the scene " + s.path + ", which the folder lacks";
                return std::nullopt;
            }
        }
    } else {
        // A trailing slash leaves filename() empty, so "chapters/intro/" takes its name from the
        // parent path and gives "intro", the same as "chapters/intro".
        chapter.manifest.name =
            folder.filename().empty() ? folder.parent_path().filename().string() : folder.filename().string();
        for (auto& [path, data] : files) {
            fs::path p(path);
            // Only direct children count: "scenes/intro.json" becomes the scene "intro", while
            // "scenes/old/intro.json" is packed but not listed as a scene.
            if (p.parent_path() == "scenes" && p.extension() == ".json")
                chapter.manifest.scenes.push_back({p.stem().string(), path});
        }
        std::string text = engine::manifestText(chapter.manifest);
        files["manifest.json"] = Bytes(text.begin(), text.end());
    }
    if (chapter.manifest.scenes.empty()) {
        error = folder.string() + " has no scenes";
        return std::nullopt;
    }
    auto& name = chapter.manifest.name;
    // The name becomes the output file names in writePacked, where a separator would point into
    // another folder.
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
        error = "the chapter name \"" + name + "\" cannot name a file";
        return std::nullopt;
    }
    chapter.files.push_back({"manifest.json", std::move(files["manifest.json"])});
    // The entry's bytes were just moved out, so leaving it in the map would add a second, empty
    // manifest.json below.
    files.erase("manifest.json");
    for (auto& [path, data] : files) chapter.files.push_back({path, std::move(data)});
    return chapter;
}

// libzip borrows the file bytes and reads them during zip_close, so the files must stay alive and
// unchanged until then.
std::optional<Bytes> zipFiles(const std::vector<ChapterFile>& files, std::string& error, ZipOptions options) {
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    zip_t* zip = out ? zip_open_from_source(out, ZIP_TRUNCATE, &zerr) : nullptr;
    if (!zip) {
        error = std::string("cannot start a zip: ") + zip_error_strerror(&zerr);
        // The archive takes over the source only when opening succeeds, so here it is still ours
        // to free.
        if (out) zip_source_free(out);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    zip_error_fini(&zerr);
    zip_source_keep(out);  // the bytes are read back after zip_close
    // For failures before zip_close: discarding the archive drops its hold on the source, and
    // zip_source_free drops the one kept above.
    auto fail = [&](const std::string& why) -> std::optional<Bytes> {
        error = why;
        zip_discard(zip);
        zip_source_free(out);
        return std::nullopt;
    };
    for (auto& f : files) {
        zip_source_t* data = zip_source_buffer(zip, f.data.data(), f.data.size(), 0);
        if (!data) return fail(std::string("cannot add ") + f.path + ": " + zip_strerror(zip));
        zip_int64_t index = zip_file_add(zip, f.path.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A successful zip_file_add takes ownership of the data source; after a failed one the
            // caller must free it.
            zip_source_free(data);
            return fail(std::string("cannot add ") + f.path + ": " + zip_strerror(zip));
        }
        auto i = static_cast<zip_uint64_t>(index);
        zip_file_set_mtime(zip, i, kEntryTime, 0);
        if (!options.compress) zip_set_file_compression(zip, i, ZIP_CM_STORE, 0);
    }
    if (zip_close(zip) != 0) {
        std::string why = std::string("cannot finish the zip: ") + zip_strerror(zip);
        zip = nullptr;
        error = why;
        zip_source_free(out);
        return std::nullopt;
    }
    Bytes bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(out, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(out) != 0) {
        zip_source_free(out);
        error = "cannot read the zip back";
        return std::nullopt;
    }
    bytes.resize(static_cast<size_t>(st.size));
    zip_int64_t got = bytes.empty() ? 0 : zip_source_read(out, bytes.data(), bytes.size());
    zip_source_close(out);
    zip_source_free(out);
    // Catches a short read as well as libzip's error value of -1, as neither equals the size.
    if (got != static_cast<zip_int64_t>(bytes.size())) {
        error = "cannot read the zip back";
        return std::nullopt;
    }
    return bytes;
}

// Zipping has to come before encryption, because encrypted bytes hardly compress. The scene check
// protects the front() call below, which is undefined on an empty list.
std::optional<PackedBundle> packChapter(const Chapter& chapter, const Bytes& key, const Bytes& iv,
                                        std::string& error) {
    if (chapter.manifest.scenes.empty()) {
        error = "the chapter has no scenes";
        return std::nullopt;
    }
    auto zip = zipFiles(chapter.files, error);
    if (!zip) return std::nullopt;
    auto encrypted = engine::encryptBundle(*zip, key, iv, error);
    if (!encrypted) return std::nullopt;
    PackedBundle packed;
    packed.name = chapter.manifest.name;
    packed.keyBase64 = engine::crypto::base64Encode(key);
    packed.sceneName = chapter.manifest.scenes.front().name;
    packed.encrypted = std::move(*encrypted);
    return packed;
}

std::string recordText(const PackedBundle& packed) {
    // ordered_json keeps the fields in the order they are set; the plain json type would sort them
    // by key.
    nlohmann::ordered_json j;
    j["name"] = packed.name;
    j["encKey"] = packed.keyBase64;
    j["sceneName"] = packed.sceneName;
    j["bundleFile"] = packed.bundleFile();
    return j.dump(2) + "\n";
}

// The bundle goes first, so if its write is reported as failed, no new record naming it is
// written. An output folder that already exists is not an error.
bool writePacked(const PackedBundle& packed, const fs::path& outDir, std::string& error) {
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        error = "cannot make " + outDir.string() + ": " + ec.message();
        return false;
    }
    fs::path bundle = outDir / packed.bundleFile();
    if (!writeWhole(bundle, packed.encrypted)) {
        error = "cannot write " + bundle.string();
        return false;
    }
    std::string record = recordText(packed);
    fs::path recordPath = outDir / (packed.name + ".json");
    if (!writeWhole(recordPath, Bytes(record.begin(), record.end()))) {
        error = "cannot write " + recordPath.string();
        return false;
    }
    return true;
}

namespace {

constexpr const char* kUsage =
    "usage: orrery-bundle --in CHAPTER_FOLDER --out DIR --iv BASE64 [--key BASE64 | --key-bytes 16|24|32]\n";

// Empty text is refused here whatever the decoder makes of it. Length is left to run, as the IV
// and key have different rules.
std::optional<Bytes> decodeExact(const std::string& text, const char* what, std::string& error) {
    auto bytes = engine::crypto::base64Decode(text);
    if (text.empty() || !bytes) {
        error = std::string(what) + " is not Base64";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

// Returns 0 for success or help, 2 for a bad command line and 1 when reading, packing or writing
// fails.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::map<std::string, std::string> opts;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << kUsage;
            return 0;
        }
        if (a != "--in" && a != "--out" && a != "--iv" && a != "--key" && a != "--key-bytes") {
            err << "orrery-bundle: unknown argument " << a << "\n" << kUsage;
            return 2;
        }
        if (i + 1 >= args.size()) {
            err << "orrery-bundle: " << a << " needs a value\n" << kUsage;
            return 2;
        }
        // Steps over the value, so it is never read as an option: "--in --help" names a folder
        // "--help". A repeated option keeps its last value.
        opts[a] = args[++i];
    }
    for (const char* required : {"--in", "--out", "--iv"}) {
        if (!opts.count(required)) {
            err << "orrery-bundle: " << required << " is required\n" << kUsage;
            return 2;
        }
    }
    if (opts.count("--key") && opts.count("--key-bytes")) {
        err << "orrery-bundle: give --key or --key-bytes, not both\n";
        return 2;
    }
    std::string error;
    auto iv = decodeExact(opts["--iv"], "--iv", error);
    // Replaces the error only when decoding worked; otherwise the text from decodeExact stands.
    if (iv && iv->size() != 16) error = "--iv must be 16 bytes, not " + std::to_string(iv->size());
    if (!iv || iv->size() != 16) {
        err << "orrery-bundle: " << error << "\n";
        return 2;
    }
    Bytes key;
    if (opts.count("--key")) {
        auto given = decodeExact(opts["--key"], "--key", error);
        if (!given) {
            err << "orrery-bundle: " << error << "\n";
            return 2;
        }
        key = std::move(*given);
    } else {
        size_t length = 32;
        if (opts.count("--key-bytes")) {
            const std::string& n = opts["--key-bytes"];
            // Zero marks an unsupported value such as "20" and is turned into a usage error below.
            length = n == "16" ? 16 : n == "24" ? 24 : n == "32" ? 32 : 0;
        }
        key = length ? engine::crypto::randomBytes(length) : Bytes{};
        if (length == 0) {
            err << "orrery-bundle: --key-bytes must be 16, 24 or 32\n";
            return 2;
        }
    }
    // Matters for a key given with --key, whose decoded length has not been checked yet.
    if (!engine::isBundleKeyLength(key.size())) {
        err << "orrery-bundle: the key must be 16, 24 or 32 bytes, not " << key.size() << "\n";
        return 2;
    }

    auto chapter = readChapter(opts["--in"], error);
    // A failed read skips packing, so error still holds the first cause.
    auto packed = chapter ? packChapter(*chapter, key, *iv, error) : std::nullopt;
    if (!packed || !writePacked(*packed, opts["--out"], error)) {
        err << "orrery-bundle: " << error << "\n";
        return 1;
    }
    // A packed result implies a chapter, so the dereference is valid. The file count includes
    // manifest.json, even one made by readChapter.
    out << "orrery-bundle: " << packed->name << " (" << chapter->files.size() << " files, "
        << chapter->manifest.scenes.size() << " scenes) -> "
        << (fs::path(opts["--out"]) / packed->bundleFile()).string() << "\n";
    return 0;
}

}  // namespace bundle_pack
