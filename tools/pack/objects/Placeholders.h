#pragma once

#include "engine/data/JsonFwd.h"

namespace dusk {

/// Replaces each `${name}` or `${name.member}` in the texts of `value` by what `scope` holds under that name.
///
/// A placeholder that is the whole text keeps the type of its value; as an item of a list, a list is spliced in and
/// null is dropped. Inside a longer text it is inserted as text. Throws `DataError` for an unknown name.
Json FillPlaceholders(const Json& value, const Json& scope);

} // namespace dusk
