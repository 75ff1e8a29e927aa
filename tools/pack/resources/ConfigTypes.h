#pragma once

#include "engine/data/AssetSource.h"

#include <string>

namespace dusk {

/// Reads a packed config strictly as the record that `type` names. Throws `DataError` for what does not fit.
void CheckConfig(const std::string& type, const AssetFile& file);

} // namespace dusk
