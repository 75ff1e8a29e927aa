/*
 * Claims the data folder by holding an exclusive flock on a file in it for as long as the
 * descriptor stays open. Trouble with the folder or the file is turned into `DataFolderRefused`.
 */
#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace dusk {
namespace {

constexpr unsigned LockFileMode = 0600;

FileDescriptor OpenLockFile(const std::filesystem::path& folder) {
    try {
        // True only if the folder was made just now, so an existing one keeps its permissions.
        if (std::filesystem::create_directories(folder)) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        }
        // `access` sets errno, which `ThrowFileError` reads; the handler below catches the result.
        if (access(folder.c_str(), W_OK) != 0) {
            ThrowFileError("cannot write", folder);
        }
        return {folder / "duskmirror.lock", O_RDWR | O_CREAT, LockFileMode};
    } catch (const std::filesystem::filesystem_error& failure) {
        throw DataFolderRefused(
            folder, TroubleOf(failure.code().value()),
            fmt::format("Cannot write to the data folder {}: {}", folder.native(), failure.code().message()));
    }
}

} // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : _file(OpenLockFile(folder)) {
    // A file system without locks fails in other ways, and is no reason to refuse the only game.
    if (flock(_file.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DataFolderRefused(folder, std::nullopt,
                                "Duskmirror is already running on the data folder " + folder.native());
    }
}

} // namespace dusk
