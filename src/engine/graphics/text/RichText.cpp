/*
 * Cuts a text at its tags into runs that carry the colour and slant in force there. ParseRichText
 * goes from one opening bracket to the next and offers what stands before the following closing
 * bracket to OpenTags, which updates its state or refuses. StripTags joins the same runs, so both
 * agree on what a tag is.
 */
#include "engine/graphics/text/RichText.h"

namespace dusk {
namespace {

constexpr std::string_view ColorTag = "color=";

/// The tags that are open at some point of a text.
struct OpenTags {
    std::vector<Color> Colors;
    int Italics = 0;

    /// False for what is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "i" || tag == "/i") {
            // A stray closing tag leaves the count at 0, so that a later opening tag still slants
            // the text.
            Italics = std::max(0, Italics + (tag == "i" ? 1 : -1));
            return true;
        }
        if (tag == "/color") {
            if (!Colors.empty()) {
                Colors.pop_back();
            }
            return true;
        }
        const auto color = tag.starts_with(ColorTag) ? Color::Parse(tag.substr(ColorTag.size())) : std::nullopt;
        if (color) {
            Colors.push_back(*color);
        }
        return color.has_value();
    }

    TextRun RunOf(std::string_view text) const {
        return {text, Colors.empty() ? std::nullopt : std::optional(Colors.back()), Italics > 0};
    }
};

} // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    OpenTags tags;
    std::size_t start = 0;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        // Taken before Apply, as the text ahead of a tag keeps the earlier look. If the tag is
        // refused, start stays put and its characters remain in the run.
        const TextRun before = tags.RunOf(text.substr(start, open - start));
        if (close != text.npos && tags.Apply(text.substr(open + 1, close - open - 1))) {
            runs.push_back(before);
            start = close + 1;
        }
    }
    runs.push_back(tags.RunOf(text.substr(start)));
    std::erase_if(runs, [](const TextRun& run) { return run.Text.empty(); });
    return runs;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text)) {
        plain += run.Text;
    }
    return plain;
}

} // namespace dusk
