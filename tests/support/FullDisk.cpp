/*
 * Replaces the C library's write calls for the whole program and passes them on to the kernel,
 * unless the file lies below the one watched folder. There a write can fail as on a full disk, or
 * end the process at a chosen count. Both uses share that folder, so the latest one named counts
 * for both.
 */
#include "support/FullDisk.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <string>

namespace dusk {
namespace {

std::atomic<bool> isFull = false;
std::atomic<int> writesToLive = 0;
std::mutex folderLock;
std::string watchedFolder;

void Watch(const std::filesystem::path& folder) {
    const std::scoped_lock lock(folderLock);
    // Resolved, because the descriptor links it is compared with hold resolved paths.
    watchedFolder = std::filesystem::weakly_canonical(folder);
}

bool IsWatched(int descriptor) {
    std::error_code ignored;
    const auto file = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), ignored);
    const std::scoped_lock lock(folderLock);
    return file.native().starts_with(watchedFolder);
}

/// Sets errno when it refuses.
bool Refuses(int descriptor) {
    // Only writes to the folder count down. From 3, two go through and the third kills the process
    // before a byte is written.
    if (writesToLive > 0 && IsWatched(descriptor) && --writesToLive == 0) {
        raise(SIGKILL);
    }
    if (!isFull || !IsWatched(descriptor)) {
        return false;
    }
    errno = ENOSPC;
    return true;
}

} // namespace

void KillAtWrite(const std::filesystem::path& folder, int count) {
    Watch(folder);
    writesToLive = count;
}

FullDisk::FullDisk(const std::filesystem::path& folder) {
    Watch(folder);
    isFull = true;
}

FullDisk::~FullDisk() {
    isFull = false;
}

} // namespace dusk

// Mounting a small file system takes privileges, so the test programs stand in for the C library's two ways to write.

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    // Goes to the kernel directly, as calling `write` would end up here again.
    return dusk::Refuses(descriptor) ? -1 : syscall(SYS_write, descriptor, bytes, count);
}

extern "C" ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    return dusk::Refuses(descriptor) ? -1 : syscall(SYS_pwrite64, descriptor, bytes, count, offset);
}
