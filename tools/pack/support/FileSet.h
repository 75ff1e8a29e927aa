#pragma once

#include "engine/core/Bytes.h"

#include <filesystem>
#include <map>
#include <string>

namespace dusk {

/// The contents of files by their relative path.
using FileSet = std::map<std::string, Bytes>;

/// The files with that extension at any depth of `folder`, by their path below it without the extension.
/// A folder that does not exist has none.
std::map<std::string, std::filesystem::path> ListSources(const std::filesystem::path& folder,
                                                         const std::string& extension);

/// Makes `folder` hold exactly `files`, touching only those that differ.
void MirrorToFolder(const FileSet& files, const std::filesystem::path& folder);

} // namespace dusk
