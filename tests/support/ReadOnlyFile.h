#pragma once

#include <filesystem>

namespace dusk {

/// While this lives, the file cannot be opened for writing, not even by root: it is marked immutable where the process
/// may do so, and otherwise has its write permissions taken away.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path file);
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    /// Whether the system lets this process make the file read-only; a test that needs it skips without.
    static bool IsPossible(const std::filesystem::path& folder);

private:
    std::filesystem::path _file;
    bool _isImmutable = false;
};

} // namespace dusk
