#include "framework/files/DeleteDirectory.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <vector>

namespace dusk {
namespace {

namespace fs = std::filesystem;

bool IsRealFolder(const fs::path& path) {
    return fs::is_directory(fs::symlink_status(path));
}

void DeleteContents(const fs::path& folder) {
    std::vector<fs::path> entries(fs::directory_iterator(folder), fs::directory_iterator{});
    const auto subfolders = std::ranges::partition(entries, std::not_fn(IsRealFolder));
    std::for_each(entries.begin(), subfolders.begin(), [](const fs::path& file) {
        Log::Message("Delete file: {}", file.native());
        fs::remove(file);
    });
    std::ranges::for_each(subfolders, DeleteDirectory);
}

} // namespace

void DeleteDirectory(const fs::path& path) {
    Log::Message("Delete Path: {}", path.native());
    // With a separator at its end, the name of a link stands for the link's target.
    const fs::path folder = path.has_filename() ? path : path.parent_path();
    if (IsRealFolder(folder)) {
        DeleteContents(folder);
        fs::remove(folder);
    } else if (fs::is_symlink(folder)) {
        fs::remove(folder);
    }
}

} // namespace dusk
