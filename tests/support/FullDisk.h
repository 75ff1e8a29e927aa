#pragma once

#include <filesystem>

namespace dusk {

/// While this lives, the system answers every write to a file below the folder with "no space left on device".
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& folder);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();
};

/// Has this process killed with SIGKILL in place of its `count`th write from now to a file below the folder.
void KillAtWrite(const std::filesystem::path& folder, int count);

} // namespace dusk
