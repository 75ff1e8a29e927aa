#pragma once

#include "engine/core/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

/// Digests, as raw bytes, and the text forms of bytes. Any thread may call these.
namespace dusk {

Bytes Md5(std::string_view bytes);
Bytes Sha256(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Empty for text that `ToBase64` could not have written.
std::optional<Bytes> FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

} // namespace dusk
