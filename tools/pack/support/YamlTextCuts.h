#pragma once

#include "pack/support/YamlSlips.h"

namespace dusk {

/// The first byte of `source` that is no UTF-8, such as a word processor's apostrophe 0x92, named with its value.
std::optional<YamlSlip> FindNonUtf8(std::string_view source);

/// Where a comment cut short the text without quotation marks `value`, which begins at `line` and `column` (from 1
/// and from 0) and belongs to the key on `keyLine`: a # after a space on the line where the text ends, or a # at the
/// start of the next line that would have gone on with the text. Nothing when the source does not read as `value`.
std::optional<YamlSlip> FindCommentCut(std::string_view source, int keyLine, int line, int column,
                                       std::string_view value);

} // namespace dusk
