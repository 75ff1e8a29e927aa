#pragma once

#include <filesystem>

namespace dusk {

/// Deletes a folder with everything in it, logging each path. A link is deleted itself and never followed.
/// A missing folder is fine; any other failure throws `std::filesystem::filesystem_error`.
void DeleteDirectory(const std::filesystem::path& path);

} // namespace dusk
