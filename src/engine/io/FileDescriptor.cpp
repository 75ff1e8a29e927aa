/*
 * Ties a descriptor from open(2) to an object's lifetime and turns errno into an exception.
 */
#include "engine/io/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace dusk {

FileDescriptor::FileDescriptor(const std::filesystem::path& file, int flags, unsigned mode)
    : _descriptor(open(file.c_str(), flags | O_CLOEXEC, mode)) {
    if (_descriptor < 0) {
        ThrowFileError("cannot open", file);
    }
}

FileDescriptor::~FileDescriptor() {
    close(_descriptor);
}

void ThrowFileError(const char* what, const std::filesystem::path& file) {
    // errno is read first, before building the exception can change it.
    const std::error_code reason(errno, std::generic_category());
    throw std::filesystem::filesystem_error(what, file, reason);
}

} // namespace dusk
