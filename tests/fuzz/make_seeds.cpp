// Writes the seed inputs of the fuzz targets that are made from the project's own data:
//   OUT/scene/             every scene and template of content/ (shell and chapters), and
//                          structured mutants of a small scene (mutant_*)
//   OUT/bundle_archive/    each chapter of content/chapters zipped as the packer zips it, and
//                          structured mutants of the smallest chapter's archive (mutant_*)
//   OUT/bundle_encrypted/  the same chapters and mutants packed and encrypted under the seed key
//   OUT/preferences/       preferences files the store wrote
//   OUT/credentials/       credential folders the store wrote, in the target's input layout
// Usage: fuzz_make_seeds CONTENT_DIR OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/base64.h"
#include "engine/log/log.h"
#include "engine/scene/bundle/bundle_cipher.h"
#include "engine/store/credentials.h"
#include "engine/store/preferences.h"
#include "engine/testing/temp_dir.h"
#include "tests/fuzz/mutants.h"
#include "tests/fuzz/seed_key.h"
#include "tools/orrery_bundle/pack.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

bool writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Gives nullopt only when the file cannot be opened. An empty file gives an empty vector, so
// callers can tell the two apart.
std::optional<Bytes> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// "class9/gravitation/scenes/Gravitation.json" as "class9_gravitation_scenes_Gravitation.json".
std::string flatName(const fs::path& relative) {
    // The generic form separates folders with '/' on every platform, so the loop has one character
    // to look for.
    std::string name = relative.generic_string();
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

// Copies the content scenes under flat names, then adds the scene mutants beside them. The count
// covers copied files only, so a wrong CONTENT_DIR returns false even though the mutants were
// written.
bool sceneSeeds(const fs::path& content, const fs::path& out) {
    size_t n = 0;
    for (const char* folder : {"scenes", "resources", "chapters"}) {
        std::error_code ec;
        // With an error code, a folder that cannot be opened gives an end iterator instead of
        // throwing, so it simply adds no seeds.
        for (const auto& entry : fs::recursive_directory_iterator(content / folder, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // The path is taken relative to content/, so the top folder stays in the name:
            // scenes/A.json and resources/A.json become scenes_A.json and resources_A.json, and
            // neither overwrites the other.
            fs::copy_file(entry.path(), out / flatName(fs::relative(entry.path(), content)),
                          fs::copy_options::overwrite_existing, ec);
            if (ec) return false;
            ++n;
        }
    }
    for (const fuzz::Mutant& m : fuzz::sceneMutants())
        if (!writeBytes(out / m.name, m.bytes)) return false;
    return n > 0;
}

// Walks chapters/GRADE/CHAPTER and writes each chapter twice, as a plain zip and encrypted. It
// keeps the smallest one on the way, because every archive mutant carries a whole copy of its
// chapter.
bool bundleSeeds(const fs::path& content, const fs::path& archives, const fs::path& encrypted) {
    // Both constants must be valid base64, since the decoded values are dereferenced at once.
    const Bytes key = *engine::crypto::base64Decode(fuzz::kSeedKeyBase64);
    const Bytes iv = *engine::crypto::base64Decode(fuzz::kBundleIvBase64);
    size_t n = 0;
    std::optional<bundle_pack::Chapter> smallest;
    size_t smallestSize = 0;
    std::string smallestPath;
    std::error_code ec;
    for (const auto& grade : fs::directory_iterator(content / "chapters", ec)) {
        if (!grade.is_directory()) continue;
        for (const auto& chapterDir : fs::directory_iterator(grade.path(), ec)) {
            if (!chapterDir.is_directory() || !fs::exists(chapterDir.path() / "scenes")) continue;
            std::string error;
            auto chapter = bundle_pack::readChapter(chapterDir.path(), error);
            // When the chapter cannot be read, both results are nullopt and `error` still holds
            // the reader's message, so the one check below covers all three steps.
            auto zip = chapter ? bundle_pack::zipFiles(chapter->files, error) : std::nullopt;
            auto packed = chapter ? bundle_pack::packChapter(*chapter, key, iv, error) : std::nullopt;
            if (!zip || !packed) {
                std::fprintf(stderr, "fuzz seeds: %s: %s\n", chapterDir.path().c_str(), error.c_str());
                return false;
            }
            // The grade goes into the name so that chapters with the same folder name in two
            // grades get separate files.
            const std::string stem =
                grade.path().filename().string() + "_" + chapterDir.path().filename().string();
            if (!writeBytes(archives / (stem + ".zip"), *zip) ||
                !writeBytes(encrypted / (stem + ".bundle"), packed->encrypted))
                return false;
            ++n;
            // Sizes are compared by the sum of the unpacked file data, not by the length of the
            // zip.
            size_t size = 0;
            for (const auto& f : chapter->files) size += f.data.size();
            // Ties go to the first name, so the same content gives the same mutants.
            if (!smallest || size < smallestSize ||
                (size == smallestSize && chapterDir.path().string() < smallestPath)) {
                // The chapter may be moved from here because its zip and its encrypted form are
                // already written and nothing later in this pass reads it.
                smallest = std::move(*chapter);
                smallestSize = size;
                smallestPath = chapterDir.path().string();
            }
        }
    }
    if (!smallest) return false;
    std::string error;
    const auto mutants = fuzz::archiveMutants(*smallest, error);
    // An empty list means failure: archiveMutants gives back no partial list when one of its
    // archives could not be zipped.
    if (mutants.empty()) {
        std::fprintf(stderr, "fuzz seeds: archive mutants: %s\n", error.c_str());
        return false;
    }
    for (const fuzz::Mutant& m : mutants) {
        // The mutant's bytes are encrypted as they are. packChapter takes a chapter rather than a
        // finished zip, so it could not carry an archive whose bytes were altered after zipping.
        auto sealed = engine::encryptBundle(m.bytes, key, iv, error);
        if (!sealed || !writeBytes(archives / m.name, m.bytes) ||
            !writeBytes(encrypted / (fs::path(m.name).stem().string() + ".bundle"), *sealed))
            return false;
    }
    return n > 0;
}

// Takes three snapshots of one database file: newly made, filled, and after a deletion and an
// overwrite. Each store lives in its own scope, so it is destroyed before the file is read and no
// snapshot is taken while it is open.
bool preferenceSeeds(const fs::path& out) {
    engine::testing::TempDir work("orrery-fuzz-seeds");
    const fs::path db = fs::path(work.path()) / "prefs.db";
    {
        auto prefs = engine::Preferences::open(db);
        if (!prefs->persistent()) return false;
    }
    auto empty = readBytes(db);
    {
        auto prefs = engine::Preferences::open(db);
        prefs->setInt("SoundCheck", 1);
        prefs->setString("chapterName", "Gravitation");
        prefs->setFloat("studentId", 2.5f);
        prefs->setString("", "");
    }
    auto filled = readBytes(db);
    {
        auto prefs = engine::Preferences::open(db);
        prefs->deleteKey("chapterName");
        // The smallest 32-bit int. It is written as a subtraction because 2147483648 does not fit
        // an int, so the plain literal would be a negated wider type.
        prefs->setInt("SoundCheck", -2147483647 - 1);
    }
    auto changed = readBytes(db);
    return empty && filled && changed && writeBytes(out / "empty.db", *empty) &&
           writeBytes(out / "values.db", *filled) && writeBytes(out / "changed.db", *changed);
}

// The credentials target's layout: flags, key length, key file, value file.
Bytes credentialInput(uint8_t flags, const Bytes& key, const Bytes& values) {
    // The length field is one byte, so the key may be at most 255 bytes. A key of 300 would be
    // recorded as 44, and the target would read its other 256 bytes as the start of the value
    // file. credentialSeeds checks this before calling.
    Bytes input = {flags, static_cast<uint8_t>(key.size())};
    input.insert(input.end(), key.begin(), key.end());
    input.insert(input.end(), values.begin(), values.end());
    return input;
}

// Lets a store write real files, then opens the folder again to ask for their paths and packs the
// bytes in four combinations of flags.
bool credentialSeeds(const fs::path& out) {
    engine::testing::TempDir work("orrery-fuzz-seeds");
    const fs::path root(work.path());
    {
        engine::CredentialStore store(root);
        if (!store.set("UserName", "asha9") || !store.set("Password", "Asha@123")) return false;
    }
    engine::CredentialStore store(root);
    auto key = readBytes(store.keyPath());
    auto values = readBytes(store.filePath());
    if (!key || !values || key->size() > 255) return false;
    // Flags 3 means both files, and 7 adds bit 2, a key file others can read. Flags 2 with an
    // empty key writes the bytes 2, 0 and then the value file; flags 1 leaves nothing after the
    // key.
    return writeBytes(out / "both.bin", credentialInput(3, *key, *values)) &&
           writeBytes(out / "key_readable_by_others.bin", credentialInput(7, *key, *values)) &&
           writeBytes(out / "values_without_key.bin", credentialInput(2, {}, *values)) &&
           writeBytes(out / "key_only.bin", credentialInput(1, *key, {}));
}

}  // namespace

// Exits with 2 for wrong arguments and 1 when a folder or a group of seeds could not be made.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CONTENT_DIR OUT_DIR\n");
        return 2;
    }
    engine::log::clearSinks();
    const fs::path content(argv[1]);
    const fs::path out(argv[2]);
    const char* targets[] = {"scene", "bundle_archive", "bundle_encrypted", "preferences", "credentials"};
    for (const char* t : targets) {
        std::error_code ec;
        // Cleared first, so that seeds of a chapter or mutant that no longer exists do not stay
        // from an earlier run. The check below looks at the result of create_directories, which
        // sets `ec` anew.
        fs::remove_all(out / t, ec);
        fs::create_directories(out / t, ec);
        if (ec) {
            std::fprintf(stderr, "fuzz seeds: cannot make %s\n", (out / t).c_str());
            return 1;
        }
    }
    struct Step {
        const char* what;
        bool ok;
    };
    // The four groups run while this array is initialised, in the order written. A failure in one
    // does not stop the rest, and the loop afterwards reports the first that failed.
    const Step steps[] = {
        {"scenes", sceneSeeds(content, out / "scene")},
        {"bundles", bundleSeeds(content, out / "bundle_archive", out / "bundle_encrypted")},
        {"preferences", preferenceSeeds(out / "preferences")},
        {"credentials", credentialSeeds(out / "credentials")},
    };
    for (const Step& s : steps) {
        if (!s.ok) {
            std::fprintf(stderr, "fuzz seeds: the %s seeds were not made\n", s.what);
            return 1;
        }
    }
    return 0;
}
