/*
 * Checks a zip archive held in memory against a set of limits and gives access to its files by
 * name. scanArchive does the work for both entrances: it vets names and declared sizes, then
 * verifies each file's content and records where its bytes are. Uncompressed entries are left in
 * the archive's own bytes when their position can be worked out, and the others are inflated
 * through libzip into separate buffers. readArchive copies everything out into a map, while
 * Archive keeps the bytes and hands out views. One bad entry fails the whole archive.
 */
#include "engine/scene/bundle/archive.h"

#include <zip.h>

#include <memory>

#include "engine/scene/bundle/crc32.h"

namespace engine {

namespace {

struct ZipCloser {
    // Discarding closes the archive without writing anything back, which fits one opened only for
    // reading.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// inflated <= compressed * ratio + allowance, without overflow.
bool withinRatio(zip_uint64_t inflated, zip_uint64_t compressed, size_t ratio, size_t allowance) {
    // Leaving early here keeps the unsigned subtraction below from wrapping. The division stands
    // in for a product that could overflow, and it rounds up: 10 bytes over at ratio 4 give 2 + 1
    // = 3, so at least 3 compressed bytes are needed. A ratio of 0 permits nothing beyond the
    // allowance.
    if (inflated <= allowance) return true;
    const zip_uint64_t over = inflated - allowance;
    return ratio != 0 && over / ratio + (over % ratio != 0) <= compressed;
}

// Building the value byte by byte works at any alignment and on any host byte order: 0x34 0x12
// gives 0x1234. The caller makes sure that the bytes are there.
uint32_t le16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
}
uint32_t le32(const uint8_t* p) {
    return le16(p) | le16(p + 2) << 16;
}

struct DirectoryEntry {
    // A view into the archive's bytes, valid only as long as they are.
    std::string_view name;
    size_t localHeader;
};

// The central directory as it lies in the bytes, in libzip's index order. Empty when it is not the
// plain form (zip64, or anything odd): libzip then reads those entries itself.
std::vector<DirectoryEntry> centralDirectory(std::span<const uint8_t> zip) {
    // The fixed sizes of the end record and of a directory entry, before their variable parts.
    constexpr size_t kEnd = 22, kEntry = 46;
    if (zip.size() < kEnd) return {};
    // A comment of up to 0xffff bytes may follow the end record, so the record cannot start before
    // this point.
    const size_t lowest = zip.size() >= kEnd + 0xffff ? zip.size() - kEnd - 0xffff : 0;
    // The search runs backwards. The comparison sees `at` before the decrement, hence the + 1:
    // with 100 bytes the body first runs at 78, and it last runs at `lowest` itself.
    for (size_t at = zip.size() - kEnd + 1; at-- > lowest;) {
        const uint8_t* e = zip.data() + at;
        // The signature alone is not enough: the comment length in the record must also end
        // exactly at the last byte, or the search goes on.
        if (le32(e) != 0x06054b50 || at + kEnd + le16(e + 20) != zip.size()) continue;
        const size_t count = le16(e + 10), dirSize = le32(e + 12), dirAt = le32(e + 16);
        // The all-ones values are zip64 markers. dirAt is compared with `at` before the
        // subtraction, which could otherwise wrap; together the tests keep the directory in front
        // of the end record.
        if (count == 0xffff || dirAt == 0xffffffff || dirAt > at || dirSize > at - dirAt) return {};
        std::vector<DirectoryEntry> out;
        size_t p = dirAt;
        for (size_t i = 0; i < count; ++i) {
            if (p + kEntry > dirAt + dirSize || le32(zip.data() + p) != 0x02014b50) return {};
            const uint8_t* d = zip.data() + p;
            const size_t nameLen = le16(d + 28), extra = le16(d + 30), comment = le16(d + 32);
            const size_t local = le32(d + 42);
            // The name has to lie inside the directory, since the view made from it is read later
            // without another check.
            if (p + kEntry + nameLen > dirAt + dirSize || local == 0xffffffff) return {};
            out.push_back({{reinterpret_cast<const char*>(d + kEntry), nameLen}, local});
            // The extra field and comment may carry p past the directory; the range test at the
            // top of the next round catches that before anything is read.
            p += kEntry + nameLen + extra + comment;
        }
        return out;
    }
    return {};
}

// Where a stored entry's bytes start, after its local header; npos when they do not fit.
size_t storedData(std::span<const uint8_t> zip, size_t localHeader, size_t size) {
    constexpr size_t kLocal = 30;
    // Comparing the offset first keeps the subtraction from wrapping, and the rest must hold the
    // 30 fixed bytes of a local header.
    if (localHeader > zip.size() || zip.size() - localHeader < kLocal) return std::string::npos;
    const uint8_t* h = zip.data() + localHeader;
    if (le32(h) != 0x04034b50) return std::string::npos;
    // The lengths come from the local header, because its extra field may differ in length from
    // the one in the central directory. A header at 100 with a 5-byte name and no extra field puts
    // the data at 135.
    const size_t data = localHeader + kLocal + le16(h + 26) + le16(h + 28);
    if (data > zip.size() || zip.size() - data < size) return std::string::npos;
    return data;
}

// A file's place: with `inflated` at -1 it is `size` bytes at `offset` in the archive, otherwise
// `inflated` is an index into the list of inflated buffers and `offset` is not used.
struct Slot {
    size_t offset = 0;
    size_t size = 0;
    int inflated = -1;
};
using SlotMap = std::map<std::string, Slot, std::less<>>;

// Checks every entry of `zip` and lists where its bytes are; compressed ones are inflated into
// `inflated`. False with the reason in `error`.
bool scanArchive(std::span<const uint8_t> zipBytes, const BundleLimits& limits, std::string& error,
                 SlotMap& files, std::vector<std::vector<uint8_t>>& inflated);

}  // namespace

bool safeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    size_t start = 0;
    // Both kinds of slash split the name, so "a\..\b" is refused like "a/../b". Empty segments
    // pass, which lets directory names such as "media/" through.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment == "..") return false;
        start = end + 1;
    }
    return name.find('\0') == std::string_view::npos;
}

namespace {

bool scanArchive(std::span<const uint8_t> zipBytes, const BundleLimits& limits, std::string& error,
                 SlotMap& files, std::vector<std::vector<uint8_t>>& inflated) {
    if (zipBytes.empty()) {
        error = "the archive is empty";
        return false;
    }
    if (zipBytes.size() > limits.maxArchiveBytes) {
        error = "the archive is " + std::to_string(zipBytes.size()) + " bytes, more than the limit of " +
                std::to_string(limits.maxArchiveBytes);
        return false;
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    // The 0 leaves the ownership of the bytes with the caller; they must outlive the zip handle,
    // which reads from them.
    zip_source_t* src = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &zerr);
    if (!src) {
        error = std::string("cannot read the archive: ") + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return false;
    }
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!zip) {
        // A failed open leaves the source with us. After a successful one it belongs to the
        // archive and goes when that is discarded.
        zip_source_free(src);
        error = "not a zip archive (" + std::string(zip_error_strerror(&zerr)) + ")";
        zip_error_fini(&zerr);
        return false;
    }
    zip_error_fini(&zerr);

    zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > limits.maxEntries) {
        error = "the archive has " + std::to_string(count) + " entries, more than the limit of " +
                std::to_string(limits.maxEntries);
        return false;
    }

    // Every name and declared size is checked before any entry is extracted.
    struct Entry {
        zip_uint64_t index;
        std::string name;
        size_t size;
        bool stored;
        uint32_t crc;
    };
    std::vector<Entry> entries;
    size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // libzip flags the values it could supply. The limits below depend on both sizes, so an
        // entry without them is refused rather than taken as 0.
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) {
            error = "entry " + std::to_string(i) + " cannot be read";
            return false;
        }
        std::string name = st.name;
        if (!safeEntryName(name)) {
            error = "the entry name \"" + name + "\" leaves the archive";
            return false;
        }
        // Directory entries hold no content and are not listed. Empty names were refused above, so
        // back() has a character to look at.
        if (name.back() == '/') continue;
        if (st.size > limits.maxEntryBytes) {
            error = "the entry \"" + name + "\" is " + std::to_string(st.size) +
                    " bytes, more than the limit of " + std::to_string(limits.maxEntryBytes);
            return false;
        }
        if (!withinRatio(st.size, st.comp_size, limits.maxEntryRatio, limits.ratioAllowance)) {
            error = "the entry \"" + name + "\" would inflate " + std::to_string(st.comp_size) +
                    " bytes to " + std::to_string(st.size) + ", more than " +
                    std::to_string(limits.maxEntryRatio) + " times its compressed size";
            return false;
        }
        total += static_cast<size_t>(st.size);
        // Testing after each addition ends the scan at the first entry that takes the sum over the
        // limit.
        if (total > limits.maxTotalBytes) {
            error = "the archive's files add up to more than the limit of " +
                    std::to_string(limits.maxTotalBytes) + " bytes";
            return false;
        }
        // Entries may share their compressed bytes, so the archive's own size is the measure.
        if (!withinRatio(total, zipBytes.size(), limits.maxArchiveRatio, limits.ratioAllowance)) {
            error = "the archive's files would inflate " + std::to_string(zipBytes.size()) +
                    " bytes to more than " + std::to_string(limits.maxArchiveRatio) + " times that";
            return false;
        }
        // Only an entry that is neither compressed nor encrypted, with a known CRC and equal
        // sizes, can be used where it lies. The crc kept with the entry is read only when this
        // holds.
        const bool stored = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE &&
                            (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method == ZIP_EM_NONE &&
                            (st.valid & ZIP_STAT_CRC) && st.comp_size == st.size;
        entries.push_back(
            {static_cast<zip_uint64_t>(i), std::move(name), static_cast<size_t>(st.size), stored, st.crc});
    }

    // An empty list is no failure: every entry then takes the libzip route below.
    const std::vector<DirectoryEntry> directory = centralDirectory(zipBytes);
    // This has to run before each emplace, which would quietly keep the first of two entries with
    // the same name.
    auto twice = [&](const std::string& name) {
        if (!files.count(name)) return false;
        error = "the entry \"" + name + "\" appears twice";
        return true;
    };
    for (auto& e : entries) {
        // A stored entry is checked where it lies, and stays there.
        if (e.stored && e.index < directory.size() && directory[e.index].name == e.name) {
            // The index and the name agree with libzip's view at this point. If the data cannot be
            // located after all, the entry falls through to libzip instead of failing.
            const size_t at = storedData(zipBytes, directory[e.index].localHeader, e.size);
            if (at != std::string::npos) {
                // libzip is bypassed on this route, so its own CRC check does not happen and is
                // made here.
                if (zipCrc32(zipBytes.subspan(at, e.size)) != e.crc) {
                    error = "the entry \"" + e.name + "\" is corrupt (CRC error)";
                    return false;
                }
                if (twice(e.name)) return false;
                files.emplace(std::move(e.name), Slot{at, e.size, -1});
                continue;
            }
        }
        std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(zip.get(), e.index, 0));
        if (!file) {
            error = "the entry \"" + e.name + "\" cannot be opened (" + zip_strerror(zip.get()) + ")";
            return false;
        }
        std::vector<uint8_t> data(e.size);
        // An empty entry skips this read, since its vector may have no buffer to pass; the
        // one-byte read below still takes place.
        zip_int64_t got = e.size ? zip_fread(file.get(), data.data(), e.size) : 0;
        // One byte more than declared must not be there; reading to the end also checks the CRC.
        uint8_t extra = 0;
        zip_int64_t more = got == static_cast<zip_int64_t>(e.size) ? zip_fread(file.get(), &extra, 1) : 0;
        if (got != static_cast<zip_int64_t>(e.size) || more != 0) {
            zip_error_t* fe = zip_file_get_error(file.get());
            // With 5 bytes declared, got = 3 skips the second read and reports "shorter", and got
            // = 5 with more = 1 reports "longer". A negative result from either read takes
            // libzip's own text, which is how a CRC mismatch shows up.
            std::string why = got < 0 || more < 0 ? zip_error_strerror(fe)
                              : more > 0          ? std::string("longer than its declared size")
                                                  : std::string("shorter than its declared size");
            error = "the entry \"" + e.name + "\" is corrupt (" + why + ")";
            return false;
        }
        if (twice(e.name)) return false;
        // The index is taken before the push_back, so it is the position the data is about to get.
        files.emplace(std::move(e.name), Slot{0, e.size, static_cast<int>(inflated.size())});
        inflated.push_back(std::move(data));
    }
    return true;
}

}  // namespace

std::optional<ArchiveFiles> readArchive(const std::vector<uint8_t>& zipBytes, const BundleLimits& limits,
                                        std::string& error) {
    SlotMap slots;
    std::vector<std::vector<uint8_t>> inflated;
    if (!scanArchive(zipBytes, limits, error, slots, inflated)) return std::nullopt;
    ArchiveFiles files;
    for (auto& [name, slot] : slots) {
        // Each inflated buffer belongs to exactly one slot, so it can be moved out. Stored files
        // are copied, because the archive's bytes are the caller's and const.
        if (slot.inflated >= 0)
            files.emplace(name, std::move(inflated[static_cast<size_t>(slot.inflated)]));
        else
            files.emplace(name, std::vector<uint8_t>(
                                    zipBytes.begin() + static_cast<std::ptrdiff_t>(slot.offset),
                                    zipBytes.begin() + static_cast<std::ptrdiff_t>(slot.offset + slot.size)));
    }
    return files;
}

std::optional<Archive> Archive::open(std::vector<uint8_t> zipBytes, const BundleLimits& limits,
                                     std::string& error) {
    SlotMap slots;
    Archive archive;
    if (!scanArchive(zipBytes, limits, error, slots, archive.inflated_)) return std::nullopt;
    for (auto& [name, slot] : slots)
        archive.files_.emplace(name, Archive::Slot{slot.offset, slot.size, slot.inflated});
    // The slots hold offsets and indexes, not pointers, so they stay right when the bytes move in
    // here and when the Archive itself is moved.
    archive.zip_ = std::move(zipBytes);
    return archive;
}

std::optional<std::span<const uint8_t>> Archive::find(std::string_view name) const {
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
    const Slot& s = it->second;
    // Both returns are views into this Archive and must not outlive it. A file without content
    // gives an empty span, which differs from the nullopt for an unknown name.
    if (s.inflated >= 0) return std::span<const uint8_t>(inflated_[static_cast<size_t>(s.inflated)]);
    return std::span<const uint8_t>(zip_).subspan(s.offset, s.size);
}

std::vector<std::string> Archive::names() const {
    std::vector<std::string> out;
    out.reserve(files_.size());
    for (auto& [name, slot] : files_) out.push_back(name);
    return out;
}

}  // namespace engine
