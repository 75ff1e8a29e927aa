#pragma once

#include "engine/io/FileDescriptor.h"

#include <filesystem>

namespace dusk {

/// Claims a data folder for one game, creating it if need be. The claim ends with this object or with the process.
class DataFolderLock {
public:
    /// Throws, with one line fit to show the player, when the folder cannot be written or another game has it.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor _file;
};

} // namespace dusk
