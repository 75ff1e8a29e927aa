#pragma once

#include "engine/io/FileDescriptor.h"
#include "engine/io/FileTrouble.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace dusk {

/// The data folder cannot be the game's: it cannot be written, or another game has it. `what()` is one line for a
/// developer.
class DataFolderRefused : public std::runtime_error {
public:
    DataFolderRefused(std::filesystem::path folder, std::optional<FileTrouble> trouble, const std::string& line)
        : std::runtime_error(line), _folder(std::move(folder)), _trouble(trouble) {}

    const std::filesystem::path& Folder() const { return _folder; }
    /// What keeps the folder from being written; nothing when another game has it.
    const std::optional<FileTrouble>& Trouble() const { return _trouble; }

private:
    std::filesystem::path _folder;
    std::optional<FileTrouble> _trouble;
};

/// Claims a data folder for one game, creating it if need be. The claim ends with this object or with the process.
class DataFolderLock {
public:
    /// Throws `DataFolderRefused` when the folder cannot be written or another game has it.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor _file;
};

} // namespace dusk
