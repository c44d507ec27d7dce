#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Bounds on what a bundle may make us allocate; checked before anything is allocated.
struct BundleLimits {
    size_t maxArchiveBytes = size_t{256} << 20;  // the zip (and its encrypted form)
    size_t maxEntryBytes = size_t{64} << 20;     // one file, uncompressed
    size_t maxTotalBytes = size_t{512} << 20;    // every file, uncompressed
    size_t maxEntries = 10000;
};

using ArchiveFiles = std::map<std::string, std::vector<uint8_t>, std::less<>>;

// True for a relative entry name that stays inside the archive ("scenes/A.json").
bool safeEntryName(std::string_view name);

// Extracts every file of a zip held in memory (folder entries are skipped). nullopt with a
// reason in `error` when the bytes are no zip, an entry name or size is refused, or an entry
// does not decompress to its declared size and checksum.
std::optional<ArchiveFiles> readArchive(const std::vector<uint8_t>& zipBytes, const BundleLimits& limits,
                                        std::string& error);

}  // namespace engine
