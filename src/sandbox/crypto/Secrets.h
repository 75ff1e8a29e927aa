#pragma once

#include "engine/core/Bytes.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

/// Making and comparing secrets. Unlike the game's random source, these cannot be replayed from a seed.
namespace dusk {

Bytes SecretBytes(std::size_t count);

/// Groups of that many lower-case hexadecimal digits, joined by hyphens. The lengths must be even.
std::string SecretText(std::initializer_list<std::size_t> groups);

/// Takes the same time wherever the two differ.
bool IsSameSecret(std::string_view offered, std::string_view expected);

} // namespace dusk
