/*
 * Turns an SVG file into text that needs no other SVG file, and fits such text for nesting in a
 * larger drawing. Both jobs are plain text scans through RewriteEach, not XML parsing, so quoting
 * and spacing must match the searched strings exactly. Inlining calls itself for pictures within
 * pictures; nesting first settles colours and then renames ids.
 */
#include "pack/art/SvgText.h"

#include "engine/core/Digest.h"
#include "engine/io/Files.h"

#include <fmt/format.h>

namespace dusk {
namespace {

// The outermost file has depth 0, so depth 8 is still read and depth 9 fails. This is what ends a
// cycle of files that name each other.
constexpr int MaxImageDepth = 8;

/// Puts `rewrite(inner)` in the place of each stretch from `opening` to the next `closing`, both included.
template <class Rewrite>
std::string RewriteEach(std::string_view text, std::string_view opening, char closing, Rewrite rewrite) {
    // Replacements go to `result` and are not scanned again in the same pass.
    std::string result;
    result.reserve(text.size());
    for (auto open = text.find(opening); open != std::string_view::npos; open = text.find(opening)) {
        const auto start = open + opening.size();
        const auto close = text.find(closing, start);
        if (close == std::string_view::npos) {
            throw std::runtime_error(fmt::format("{} is never closed", opening));
        }
        result.append(text, 0, open).append(rewrite(text.substr(start, close - start)));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

// A target is resolved against the folder of the file that names it. Nested files are inlined
// before encoding, because their links cannot be found once they are Base64.
std::string Inline(const std::filesystem::path& file, int depth) {
    if (depth > MaxImageDepth) {
        throw std::runtime_error("the picture contains itself");
    }
    return RewriteEach(ReadFile(file), "href=\"", '"', [&](std::string_view target) {
        // RewriteEach drops the delimiters, so a target that stays, such as `#shape`, must be put
        // back with them.
        if (!target.ends_with(".svg")) {
            return std::string("href=\"").append(target).append("\"");
        }
        return "href=\"data:image/svg+xml;base64," + ToBase64(Inline(file.parent_path() / target, depth + 1)) + '"';
    });
}

// For `ink, #123` this looks up `ink`, and failing that gives `#123`. The view points into the
// palette or into `variable`.
std::string_view ColorOf(std::string_view variable, const LayerPalette& palette) {
    const auto comma = variable.find(',');
    if (const auto found = palette.find(variable.substr(0, comma)); found != palette.end()) {
        return found->second;
    }
    const auto fallback = comma == std::string_view::npos ? comma : variable.find_first_not_of(' ', comma + 1);
    if (fallback == std::string_view::npos) {
        throw std::runtime_error(fmt::format("the palette has no colour \"{}\"", variable));
    }
    return variable.substr(fallback);
}

} // namespace

std::string ReadSvgWithImages(const std::filesystem::path& file) {
    return Inline(file, 0);
}

std::string NestSvg(std::string_view svg, const LayerPalette& palette, std::string_view idPrefix) {
    const auto root = svg.find("<svg");
    if (root == std::string_view::npos) {
        throw std::runtime_error("not an SVG picture");
    }
    std::string nested = RewriteEach(svg.substr(root), "var(--", ')',
                                     [&](std::string_view variable) { return ColorOf(variable, palette); });
    // Definitions and references get the same prefix, so with `a-` both `id="x"` and `url(#x)`
    // lead to `a-x`. The space before `id` keeps attributes such as `data-id` out.
    for (const auto& [opening, closing] : {std::pair{" id=\"", '"'}, {"href=\"#", '"'}, {"url(#", ')'}}) {
        nested = RewriteEach(nested, opening, closing, [&](std::string_view id) {
            return std::string(opening).append(idPrefix).append(id).append(1, closing);
        });
    }
    return nested;
}

} // namespace dusk
