#include "engine/io/Files.h"

#include "engine/io/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace dusk {
namespace {

constexpr unsigned SharedMode = 0666;
constexpr unsigned OwnerOnlyMode = 0600;
constexpr std::size_t SmallestReadBuffer = 4096;

void WriteDurably(const std::filesystem::path& file, std::string_view bytes, unsigned mode) {
    const FileDescriptor output(file, O_WRONLY | O_CREAT | O_EXCL, mode);
    while (!bytes.empty()) {
        const ssize_t written = write(output.Get(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            ThrowFileError("cannot write", file);
        }
    }
    // Otherwise a power cut could leave the new name on an empty file.
    if (fdatasync(output.Get()) != 0) {
        ThrowFileError("cannot write", file);
    }
}

} // namespace

Bytes ReadFile(const std::filesystem::path& file) {
    const FileDescriptor input(file, O_RDONLY);
    struct stat status{};
    if (fstat(input.Get(), &status) != 0) {
        ThrowFileError("cannot read", file);
    }

    // One byte to spare lets the end of a regular file be seen without growing; a pipe tells no size.
    Bytes bytes(std::max(static_cast<std::size_t>(status.st_size) + 1, SmallestReadBuffer), '\0');
    std::size_t filled = 0;
    while (const ssize_t count = read(input.Get(), bytes.data() + filled, bytes.size() - filled)) {
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            ThrowFileError("cannot read", file);
        }
        if (filled == bytes.size()) {
            bytes.resize(filled * 2);
        }
    }
    bytes.resize(filled);
    return bytes;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, FileAccess access) {
    // The thread's id keeps writers apart, across processes too; a file of that name is a dead writer's.
    const std::filesystem::path temporary = fmt::format("{}.{}.tmp", file.native(), gettid());
    unlink(temporary.c_str());
    try {
        WriteDurably(temporary, bytes, access == FileAccess::OwnerOnly ? OwnerOnlyMode : SharedMode);
        std::filesystem::rename(temporary, file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

} // namespace dusk
