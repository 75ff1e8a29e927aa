/*
 * Blocks writing to a file for an object's lifetime in one of two ways: root sets the immutable
 * flag, and any other user drops the write permissions. The constructor notes which way it took,
 * so that the destructor undoes the same one. As the constructor throws when root cannot set the
 * flag, a test can ask `IsPossible` first, which tries it on a probe file.
 */
#include "support/ReadOnlyFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace dusk {
namespace {

namespace fs = std::filesystem;

/// Sets or clears the immutable flag; false when the file system or the process's rights do not allow it.
bool SetImmutable(const fs::path& file, bool isImmutable) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    bool isDone = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (isDone) {
        // The flags are read, changed in one bit and written back, so the file's other attributes
        // survive.
        flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isDone = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return isDone;
}

bool IsRoot() {
    return geteuid() == 0;
}

constexpr auto WritePermissions = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

} // namespace

ReadOnlyFile::ReadOnlyFile(fs::path file) : _file(std::move(file)) {
    // Root writes through permissions, so only the flag stops it.
    _isImmutable = IsRoot();
    if (!_isImmutable) {
        fs::permissions(_file, WritePermissions, fs::perm_options::remove);
    } else if (!SetImmutable(_file, true)) {
        throw std::runtime_error("Cannot make " + _file.native() + " read-only");
    }
}

ReadOnlyFile::~ReadOnlyFile() {
    if (_isImmutable) {
        SetImmutable(_file, false);
    } else {
        std::error_code ignored;
        // The overload with an error code does not throw, as a destructor must not.
        fs::permissions(_file, fs::perms::owner_write, fs::perm_options::add, ignored);
    }
}

bool ReadOnlyFile::IsPossible(const fs::path& folder) {
    if (!IsRoot()) {
        return true;
    }
    const fs::path probe = folder / "read-only-probe";
    std::ofstream(probe).put('x');
    const bool isPossible = SetImmutable(probe, true);
    // The flag has to go first: not even root can delete an immutable file.
    SetImmutable(probe, false);
    fs::remove(probe);
    return isPossible;
}

} // namespace dusk
