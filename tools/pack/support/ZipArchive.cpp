/*
 * Builds a zip in memory with libzip: entries are queued on an archive over a growable buffer,
 * closing the archive writes them out, and the buffer is then read back as bytes. Each failed step
 * throws, and the handles free what is still owned at that point.
 */
#include "pack/support/ZipArchive.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace dusk {
namespace {

/// 1 January 1980, the earliest that the format can say.
constexpr zip_uint16_t EntryDate = 0x21;

using SourceHandle = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("cannot make the zip");
    }
}

// The source only points into `contents`, so these bytes must stay alive and unchanged until
// `zip_close` has read them.
void AddEntry(zip_t* archive, const std::string& name, const Bytes& contents) {
    SourceHandle source(zip_source_buffer(archive, contents.data(), contents.size(), 0), zip_source_free);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    Require(index >= 0);
    // Once added, the source belongs to the archive; freeing it here as well would be a double
    // free.
    std::ignore = source.release();
    Require(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0);
    Require(zip_file_set_dostime(archive, index, 0, EntryDate, 0) == 0);
}

Bytes ReadWhole(zip_source_t* source) {
    zip_stat_t status;
    Require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
    Bytes bytes(status.size, '\0');
    Require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
    return bytes;
}

} // namespace

Bytes ZipFiles(const FileSet& files) {
    const SourceHandle buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                           zip_discard);
    Require(archive != nullptr);
    // The archive has taken over one reference, and the buffer must outlive it.
    zip_source_keep(buffer.get());
    for (const auto& [name, contents] : files) {
        AddEntry(archive.get(), name, contents);
    }
    Require(zip_close(archive.get()) == 0);
    // A successful close has already freed the archive, while after a failed one the handle still
    // has to discard it.
    std::ignore = archive.release();
    return ReadWhole(buffer.get());
}

} // namespace dusk
