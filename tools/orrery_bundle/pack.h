#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/bundle/manifest.h"

// The producer of chapter bundles: reads content/chapters/<grade>/<chapter>/, zips it in memory,
// encrypts the zip and writes the bundle with its server record.
namespace bundle_pack {

using Bytes = std::vector<uint8_t>;

struct ChapterFile {
    std::string path;  // inside the archive, '/'-separated
    Bytes data;
};

struct Chapter {
    engine::BundleManifest manifest;
    std::vector<ChapterFile> files;  // manifest.json first, then the rest in path order
};

// Every regular file under `folder` (hidden ones skipped). Its manifest.json is taken as it is;
// without one, a manifest is made from scenes/*.json in name order, named after the folder.
std::optional<Chapter> readChapter(const std::filesystem::path& folder, std::string& error);

struct ZipOptions {
    bool compress = true;
};
// A zip of the files, made in memory; entries carry a fixed time so equal input gives equal bytes.
// Names are taken as given (readChapter only makes names inside the folder).
std::optional<Bytes> zipFiles(const std::vector<ChapterFile>& files, std::string& error,
                              ZipOptions options = {});

struct PackedBundle {
    std::string name;
    std::string keyBase64;
    std::string sceneName;  // the manifest's first scene
    Bytes encrypted;
    std::string bundleFile() const { return name + ".bundle"; }
};
std::optional<PackedBundle> packChapter(const Chapter& chapter, const Bytes& key, const Bytes& iv,
                                        std::string& error);

// {"name", "encKey", "sceneName", "bundleFile"}.
std::string recordText(const PackedBundle& packed);
// DIR/<name>.bundle and DIR/<name>.json, each replaced whole.
bool writePacked(const PackedBundle& packed, const std::filesystem::path& outDir, std::string& error);

// The command line of orrery-bundle (arguments after the program name); returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace bundle_pack
