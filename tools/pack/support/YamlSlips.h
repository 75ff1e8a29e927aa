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

/// A text without quotation marks that a comment cuts short, at its line.
YamlSlip CommentCut(int line);

/// What the parser failed at: the first of these mistakes at or above `failedLine`. A quotation mark that opens a
/// text and is not closed, one inside a quoted text that ends it early, a key without its colon or without the space
/// after it, a colon and a space in a text without quotation marks, a text without them that begins with an
/// indicator such as "- " or "[", a comment that cuts a text short, and a tab in the indentation; and, when
/// `isFlowOpen` says the parser missed the end of a { } or [ ], the line where that opens. Nothing when the source
/// shows none of them.
std::optional<YamlSlip> FindYamlSlip(std::string_view source, int failedLine, bool isFlowOpen);

/// The mistakes that the parser accepts although YAML does not, where they give the file another shape than its
/// writer meant: a quoted text that goes on into a line indented no more than its key and swallows the key or item
/// there, and a key without its colon, which the parser joins to the key on the next line.
std::optional<YamlSlip> FindHiddenSlip(std::string_view source);

} // namespace dusk
