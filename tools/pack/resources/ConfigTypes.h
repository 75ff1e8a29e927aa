#pragma once

#include "engine/data/AssetSource.h"

#include <string>
#include <vector>

namespace dusk {

class YamlNode;

/// Reads a packed config strictly as the record that `type` names. Throws `DataError` for what does not fit.
void CheckConfig(const std::string& type, const AssetFile& file);

/// The texts of a config of `type` that players read: the titles of the test store's listings.
std::vector<const YamlNode*> ShownTextsOf(const std::string& type, const YamlNode& config);

} // namespace dusk
