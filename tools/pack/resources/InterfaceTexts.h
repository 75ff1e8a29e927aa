#pragma once

#include "engine/data/JsonFwd.h"

#include <filesystem>

namespace dusk {

/// The texts of every file in `folder` as one `DialogLocalizationConfig`. Each must have an id of its own and both
/// languages.
Json PackInterfaceTexts(const std::filesystem::path& folder);

} // namespace dusk
