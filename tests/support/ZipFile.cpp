/*
 * Builds a zip archive with libzip in a temporary folder and gives back the file's bytes.
 */
#include "support/ZipFile.h"

#include "engine/io/Files.h"
#include "support/TempFolder.h"

#include <zip.h>

namespace dusk {

Bytes Zip(const std::map<std::string, Bytes>& entries, ZipMethod method) {
    const TempFolder folder;
    const auto file = folder / "made.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(archive, index, method == ZipMethod::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    // The sources only point at the entries' bytes; libzip reads them and writes the file here, so
    // reading it must come after.
    zip_close(archive);
    return ReadFile(file);
}

} // namespace dusk
