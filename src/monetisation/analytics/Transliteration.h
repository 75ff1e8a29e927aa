#pragma once

#include <string>
#include <string_view>

namespace dusk {

/// Writes the Russian letters of a UTF-8 text in Latin by GOST 7.79-2000 system B, and leaves the rest as it is.
std::string TransliterateRussian(std::string_view text);

} // namespace dusk
