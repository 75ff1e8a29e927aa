#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dusk {

/// A writer's mistake in a YAML file, at the line where it begins. The parser reports where it gave up, which for a
/// quotation mark left open may be lines further down, and for some mistakes it does not fail at all.
struct YamlSlip {
    int Line;
    /// What went wrong, for the writer.
    std::string Cause;
};

/// The first of these mistakes at or above `failedLine`, where the parser failed: a quotation mark that opens a text
/// and is not closed, one inside a quoted text that ends it early, a key without its colon, a colon and a space in a
/// text without quotation marks, and a tab in the indentation. Nothing when the source shows none of them.
std::optional<YamlSlip> FindYamlSlip(std::string_view source, int failedLine);

/// The mistakes that the parser may accept: a quotation mark not closed before a line indented no more than the one
/// where it opens, which the parser takes into the text up to the next such mark, and a key without its colon, which
/// it takes for a key without a value.
std::optional<YamlSlip> FindHiddenSlip(std::string_view source);

} // namespace dusk
