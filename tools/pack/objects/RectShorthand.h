#pragma once

#include "engine/data/JsonFwd.h"

namespace dusk {

/// The fields of `Transform` that an object's `rect` stands for; those at their default are left out.
/// Throws `DataError` for an unknown key or anchor.
Json ExpandRect(const Json& rect);

} // namespace dusk
