#pragma once

#include <nlohmann/json_fwd.hpp>

namespace dusk {

/// Members keep their order, which stored records rely on.
using Json = nlohmann::ordered_json;

} // namespace dusk
