#include "engine/scene/bundle/archive.h"

#include <zip.h>

#include <memory>

namespace engine {

namespace {

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

}  // namespace

bool safeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view segment = name.substr(start, end - start);
        if (segment == "..") return false;
        start = end + 1;
    }
    return name.find('\0') == std::string_view::npos;
}

std::optional<ArchiveFiles> readArchive(const std::vector<uint8_t>& zipBytes, const BundleLimits& limits,
                                        std::string& error) {
    if (zipBytes.empty()) {
        error = "the archive is empty";
        return std::nullopt;
    }
    if (zipBytes.size() > limits.maxArchiveBytes) {
        error = "the archive is " + std::to_string(zipBytes.size()) + " bytes, more than the limit of " +
                std::to_string(limits.maxArchiveBytes);
        return std::nullopt;
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(zipBytes.data(), zipBytes.size(), 0, &zerr);
    if (!src) {
        error = std::string("cannot read the archive: ") + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!zip) {
        zip_source_free(src);
        error = "not a zip archive (" + std::string(zip_error_strerror(&zerr)) + ")";
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    zip_error_fini(&zerr);

    zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || static_cast<zip_uint64_t>(count) > limits.maxEntries) {
        error = "the archive has " + std::to_string(count) + " entries, more than the limit of " +
                std::to_string(limits.maxEntries);
        return std::nullopt;
    }

    // Every name and declared size is checked before any entry is extracted.
    struct Entry {
        zip_uint64_t index;
        std::string name;
        size_t size;
    };
    std::vector<Entry> entries;
    size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            error = "entry " + std::to_string(i) + " cannot be read";
            return std::nullopt;
        }
        std::string name = st.name;
        if (!safeEntryName(name)) {
            error = "the entry name \"" + name + "\" leaves the archive";
            return std::nullopt;
        }
        if (name.back() == '/') continue;
        if (st.size > limits.maxEntryBytes) {
            error = "the entry \"" + name + "\" is " + std::to_string(st.size) +
                    " bytes, more than the limit of " + std::to_string(limits.maxEntryBytes);
            return std::nullopt;
        }
        total += static_cast<size_t>(st.size);
        if (total > limits.maxTotalBytes) {
            error = "the archive's files add up to more than the limit of " +
                    std::to_string(limits.maxTotalBytes) + " bytes";
            return std::nullopt;
        }
        entries.push_back({static_cast<zip_uint64_t>(i), std::move(name), static_cast<size_t>(st.size)});
    }

    ArchiveFiles files;
    for (auto& e : entries) {
        std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(zip.get(), e.index, 0));
        if (!file) {
            error = "the entry \"" + e.name + "\" cannot be opened (" + zip_strerror(zip.get()) + ")";
            return std::nullopt;
        }
        std::vector<uint8_t> data(e.size);
        zip_int64_t got = e.size ? zip_fread(file.get(), data.data(), e.size) : 0;
        // One byte more than declared must not be there; reading to the end also checks the CRC.
        uint8_t extra = 0;
        zip_int64_t more = got == static_cast<zip_int64_t>(e.size) ? zip_fread(file.get(), &extra, 1) : 0;
        if (got != static_cast<zip_int64_t>(e.size) || more != 0) {
            zip_error_t* fe = zip_file_get_error(file.get());
            std::string why = got < 0 || more < 0 ? zip_error_strerror(fe)
                              : more > 0          ? std::string("longer than its declared size")
                                                  : std::string("shorter than its declared size");
            error = "the entry \"" + e.name + "\" is corrupt (" + why + ")";
            return std::nullopt;
        }
        if (files.count(e.name)) {
            error = "the entry \"" + e.name + "\" appears twice";
            return std::nullopt;
        }
        files.emplace(std::move(e.name), std::move(data));
    }
    return files;
}

}  // namespace engine
