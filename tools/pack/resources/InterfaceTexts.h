#pragma once

#include "pack/PackOutput.h"

#include <filesystem>

namespace dusk {

/// Packs the texts of every file in `folder` as the config "Texts", a `DialogLocalizationConfig`. Each must have an
/// id of its own and both languages, and once the fonts are in place, its characters are looked up in every
/// typeface, as any label may show it.
void PackInterfaceTexts(const std::filesystem::path& folder, PackOutput& output);

} // namespace dusk
