#pragma once

#include "engine/core/Bytes.h"

#include <map>
#include <string>

namespace dusk {

enum class ZipMethod { Store, Deflate };

/// An archive of these entries by name, whatever the names are.
Bytes Zip(const std::map<std::string, Bytes>& entries, ZipMethod method = ZipMethod::Store);

} // namespace dusk
