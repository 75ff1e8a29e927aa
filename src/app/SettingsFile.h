#pragma once

#include "services/Deployment.h"

#include <filesystem>

namespace dusk {

/// Throws, with one line that names the file and the setting but never a value, for a file that cannot be read, is
/// not JSON, or holds an unknown or unusable setting. A relative certificate path counts from the file's folder.
Deployment ReadSettingsFile(const std::filesystem::path& file);

/// The settings hold secrets, so only the file's owner can read it.
void WriteSettingsFile(const std::filesystem::path& file, const Deployment& settings);

} // namespace dusk
