#pragma once

#include <string>

namespace dusk {

/// The contents of a file or of a request's body. A string, because that is what every library here takes and gives.
using Bytes = std::string;

} // namespace dusk
