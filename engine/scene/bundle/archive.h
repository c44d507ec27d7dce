#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Bounds on what a bundle may make us allocate; checked on the declared sizes before anything is
// inflated, and no entry is read past its declared size.
struct BundleLimits {
    size_t maxArchiveBytes = size_t{256} << 20;  // the zip (and its encrypted form)
    size_t maxEntryBytes = size_t{64} << 20;     // one file, uncompressed
    size_t maxTotalBytes = size_t{512} << 20;    // every file, uncompressed
    size_t maxEntries = 10000;
    // Inflated bytes per compressed byte, for one entry and for the whole archive; the first
    // ratioAllowance bytes of each are free, so small files of one repeated byte pass.
    size_t maxEntryRatio = 100;
    size_t maxArchiveRatio = 50;
    size_t ratioAllowance = size_t{1} << 20;
};

using ArchiveFiles = std::map<std::string, std::vector<uint8_t>, std::less<>>;

// True for a relative entry name that stays inside the archive ("scenes/A.json").
bool safeEntryName(std::string_view name);

// The files of a zip held in memory, checked as readArchive checks them. Stored (uncompressed)
// entries stay where they lie in the archive's bytes, which the archive keeps; compressed ones are
// inflated once, at open.
class Archive {
  public:
    static std::optional<Archive> open(std::vector<uint8_t> zipBytes, const BundleLimits& limits,
                                       std::string& error);

    // The bytes of a file; they live as long as the archive.
    std::optional<std::span<const uint8_t>> find(std::string_view name) const;
    bool contains(std::string_view name) const { return files_.count(name) > 0; }
    // In name order.
    std::vector<std::string> names() const;
    size_t size() const { return files_.size(); }

  private:
    struct Slot {
        size_t offset = 0;  // into zip_ for a stored entry, else unused
        size_t size = 0;
        int inflated = -1;  // index into inflated_, or -1 for a stored entry
    };
    std::vector<uint8_t> zip_;
    std::vector<std::vector<uint8_t>> inflated_;
    std::map<std::string, Slot, std::less<>> files_;
};

// Extracts every file of a zip held in memory (folder entries are skipped). nullopt with a
// reason in `error` when the bytes are no zip, an entry name or size is refused, or an entry
// does not decompress to its declared size and checksum.
std::optional<ArchiveFiles> readArchive(const std::vector<uint8_t>& zipBytes, const BundleLimits& limits,
                                        std::string& error);

}  // namespace engine
