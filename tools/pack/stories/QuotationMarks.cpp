#include "pack/stories/QuotationMarks.h"

#include "pack/support/YamlNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

namespace dusk {
namespace {

constexpr std::string_view Straight = "\"";
constexpr std::string_view OpenGuillemet = "«";
constexpr std::string_view CloseGuillemet = "»";
constexpr std::string_view LowOpen = "„";
/// Closes a low mark in Russian, and opens in English.
constexpr std::string_view HighDouble = "“";
constexpr std::string_view HighClose = "”";

constexpr std::array CurlyMarks = {OpenGuillemet, CloseGuillemet, LowOpen, HighDouble, HighClose};

} // namespace

std::optional<std::string> UnpairedQuotationMark(std::string_view text) {
    std::size_t straight = 0;
    for (std::size_t at = text.find(Straight); at != std::string_view::npos; at = text.find(Straight, at + 1)) {
        ++straight;
    }
    if (straight % 2 != 0) {
        return std::string(Straight);
    }
    std::vector<std::string_view> open;
    const auto closes = [&](std::initializer_list<std::string_view> openers) {
        if (open.empty() || std::ranges::find(openers, open.back()) == openers.end()) {
            return false;
        }
        open.pop_back();
        return true;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto mark =
            std::ranges::find_if(CurlyMarks, [&](std::string_view each) { return text.substr(at).starts_with(each); });
        if (mark == CurlyMarks.end()) {
            continue;
        }
        at += mark->size() - 1;
        if (*mark == OpenGuillemet || *mark == LowOpen) {
            open.push_back(*mark);
        } else if (*mark == HighDouble) {
            if (!closes({LowOpen})) {
                open.push_back(*mark);
            }
        } else if (!closes({*mark == CloseGuillemet ? OpenGuillemet : HighDouble})) {
            return std::string(*mark);
        }
    }
    if (!open.empty()) {
        return std::string(open.front());
    }
    return std::nullopt;
}

void CheckQuotationMarks(const YamlNode& text) {
    if (const auto mark = UnpairedQuotationMark(text.Text())) {
        text.Fail(fmt::format("the quotation mark {} has no pair", *mark));
    }
}

} // namespace dusk
