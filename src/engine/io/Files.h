#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>
#include <string_view>

/// Whole files. Any thread may call these; a failure throws `std::filesystem::filesystem_error` carrying errno.
namespace dusk {

enum class FileAccess { Shared, OwnerOnly };

Bytes ReadFile(const std::filesystem::path& file);

/// Writes under a temporary name and renames, so a failure or a crash leaves the old file or the new one, never a part.
/// The folder must exist.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         FileAccess access = FileAccess::Shared);

/// Deletes what writes that were cut short left in the folder: the temporary files of `WriteFileAtomically`, and
/// nothing else. It looks in that folder alone, since a folder below it may be someone else's. Only the folder's owner
/// calls it, at its start, before it writes there. Never throws; what cannot be deleted stays.
void RemoveStrayTemporaries(const std::filesystem::path& folder);
/// The same in the folder and in every folder below it, for a tree that its owner makes whole.
void RemoveStrayTemporariesInTree(const std::filesystem::path& tree);

} // namespace dusk
