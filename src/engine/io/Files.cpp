#include "engine/io/Files.h"

#include "engine/io/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace dusk {
namespace {

constexpr unsigned SharedMode = 0666;
constexpr unsigned OwnerOnlyMode = 0600;
constexpr std::size_t SmallestReadBuffer = 4096;

void WriteDurably(const FileDescriptor& output, const std::filesystem::path& file, std::string_view bytes) {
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

/// Names the file only once it is whole, so that a kill leaves no part of it behind. False on a file system that has
/// no nameless files.
bool WriteAndThenName(const std::filesystem::path& file, std::string_view bytes, unsigned mode) {
    std::optional<FileDescriptor> output;
    try {
        output.emplace(std::filesystem::absolute(file).parent_path(), O_WRONLY | O_TMPFILE, mode);
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    WriteDurably(*output, file, bytes);
    const std::string nameless = fmt::format("/proc/self/fd/{}", output->Get());
    return linkat(AT_FDCWD, nameless.c_str(), AT_FDCWD, file.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

void WriteNewFile(const std::filesystem::path& file, std::string_view bytes, unsigned mode) {
    if (!WriteAndThenName(file, bytes, mode)) {
        WriteDurably(FileDescriptor(file, O_WRONLY | O_CREAT | O_EXCL, mode), file, bytes);
    }
}

constexpr std::string_view TemporarySuffix = ".tmp";

/// The thread's id keeps writers apart, across processes too; a file of that name is a dead writer's.
std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
    return fmt::format("{}.{}{}", file.native(), gettid(), TemporarySuffix);
}

/// Whether the name is one that `TemporaryFor` gives: a name, a dot, a thread's id and the suffix.
bool IsTemporary(std::string_view name) {
    if (!name.ends_with(TemporarySuffix)) {
        return false;
    }
    name.remove_suffix(TemporarySuffix.size());
    const std::size_t dot = name.find_last_of('.');
    const std::string_view id = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    return dot > 0 && !id.empty() && id.find_first_not_of("0123456789") == std::string_view::npos;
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
    const std::filesystem::path temporary = TemporaryFor(file);
    unlink(temporary.c_str());
    try {
        WriteNewFile(temporary, bytes, access == FileAccess::OwnerOnly ? OwnerOnlyMode : SharedMode);
        std::filesystem::rename(temporary, file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

namespace {

template <class Walk>
void RemoveStraysOf(const std::filesystem::path& folder) {
    std::error_code failure;
    for (Walk entry(folder, std::filesystem::directory_options::skip_permission_denied, failure), end;
         !failure && entry != end; entry.increment(failure)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && IsTemporary(entry->path().filename().native())) {
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

} // namespace

void RemoveStrayTemporaries(const std::filesystem::path& folder) {
    RemoveStraysOf<std::filesystem::directory_iterator>(folder);
}

void RemoveStrayTemporariesInTree(const std::filesystem::path& tree) {
    RemoveStraysOf<std::filesystem::recursive_directory_iterator>(tree);
}

} // namespace dusk
