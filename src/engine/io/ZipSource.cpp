/*
 * Opens a zip archive held in memory, checks the name and claimed size of its entries up front,
 * and unpacks single entries on request. The constructor fills the index that Read looks names up
 * in, so one bad entry refuses the whole archive before anything is unpacked. Reads share one
 * libzip handle and take turns on it under a lock.
 */
#include "engine/io/ZipSource.h"

#include <fmt/format.h>
#include <zip.h>

#include <utility>

namespace dusk {
namespace {

zip_t* OpenArchive(const Bytes& bytes) {
    if (bytes.empty()) {
        throw DataError("the archive is empty");
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads these bytes in place, so they must
    // outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) {
        // A failed open leaves the source with the caller; a successful one hands it to the
        // archive.
        zip_source_free(source);
        throw DataError(reason);
    }
    return archive;
}

// The slashes added at both ends let one search find ".." as a whole segment only: "a/../b" and
// ".." are refused, "a..b" passes.
bool StaysInside(const std::string& name) {
    return !name.empty() && !name.starts_with('/') && name.find('\\') == std::string::npos &&
           ("/" + name + "/").find("/../") == std::string::npos;
}

} // namespace

ZipSource::ZipSource(Bytes archive) : _bytes(std::move(archive)), _archive(OpenArchive(_bytes), zip_discard) {
    ListEntries();
}

void ZipSource::ListEntries() {
    const std::int64_t count = zip_get_num_entries(_archive.get(), 0);
    if (count > MaxEntries) {
        throw DataError("the archive has too many entries");
    }
    std::uint64_t room = MaxBytes;
    for (std::uint64_t index = 0; std::cmp_less(index, count); ++index) {
        zip_stat_t entry;
        if (zip_stat_index(_archive.get(), index, 0, &entry) != 0) {
            throw DataError(zip_strerror(_archive.get()));
        }
        if (!StaysInside(entry.name)) {
            throw DataError(fmt::format("the entry \"{}\" leaves the archive", entry.name));
        }
        // Comparing before subtracting keeps the unsigned room from wrapping below zero.
        if (entry.size > room) {
            throw DataError("the archive unpacks to too much");
        }
        room -= entry.size;
        _entries.emplace(entry.name, Entry{index, entry.size});
    }
}

Bytes ZipSource::Read(const std::string& file) const {
    const auto found = _entries.find(file);
    if (found == _entries.end()) {
        throw DataError("the archive has no \"" + file + "\"");
    }
    const auto [index, size] = found->second;
    Bytes bytes(size, '\0');

    // The entry is declared after the lock, so it is also closed under it.
    const std::scoped_lock lock(_reading);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(_archive.get(), index, 0),
                                                                  zip_fclose);
    // Reading on past the end is what verifies the checksum, and shows up an entry longer than it claims.
    char beyond = 0;
    if (!entry || std::cmp_not_equal(zip_fread(entry.get(), bytes.data(), size), size) ||
        zip_fread(entry.get(), &beyond, 1) != 0) {
        throw DataError("the entry \"" + file + "\" is damaged");
    }
    return bytes;
}

} // namespace dusk
