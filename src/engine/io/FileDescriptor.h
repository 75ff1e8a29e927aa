#pragma once

#include <filesystem>

namespace dusk {

/// An open file, closed with this object and never inherited by a child process.
class FileDescriptor {
public:
    /// Takes the flags and mode of open(2). Throws `std::filesystem::filesystem_error`.
    FileDescriptor(const std::filesystem::path& file, int flags, unsigned mode = 0);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Throws `std::filesystem::filesystem_error` for the current errno.
[[noreturn]] void ThrowFileError(const char* what, const std::filesystem::path& file);

} // namespace dusk
