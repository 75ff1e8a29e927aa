/*
 * Turns Russian letters into Latin ones in a single pass over UTF-8 text. Each step looks for a
 * table letter at the front of what remains, cuts it off, and picks its Latin form with a look at
 * the letter that follows. Whatever is not in the table is copied byte by byte.
 */
#include "monetisation/analytics/Transliteration.h"

#include <algorithm>
#include <array>
#include <locale>

namespace dusk {
namespace {

struct Letter {
    std::string_view Small;
    std::string_view Capital;
    std::string_view Latin;
};

// The last four left the alphabet in 1918, but the standard has them.
constexpr auto Alphabet = std::to_array<Letter>({
    {"а", "А", "a"},  {"б", "Б", "b"},  {"в", "В", "v"},   {"г", "Г", "g"},  {"д", "Д", "d"},  {"е", "Е", "e"},
    {"ё", "Ё", "yo"}, {"ж", "Ж", "zh"}, {"з", "З", "z"},   {"и", "И", "i"},  {"й", "Й", "j"},  {"к", "К", "k"},
    {"л", "Л", "l"},  {"м", "М", "m"},  {"н", "Н", "n"},   {"о", "О", "o"},  {"п", "П", "p"},  {"р", "Р", "r"},
    {"с", "С", "s"},  {"т", "Т", "t"},  {"у", "У", "u"},   {"ф", "Ф", "f"},  {"х", "Х", "x"},  {"ц", "Ц", "cz"},
    {"ч", "Ч", "ch"}, {"ш", "Ш", "sh"}, {"щ", "Щ", "shh"}, {"ъ", "Ъ", "``"}, {"ы", "Ы", "y`"}, {"ь", "Ь", "`"},
    {"э", "Э", "e`"}, {"ю", "Ю", "yu"}, {"я", "Я", "ya"},  {"і", "І", "i"},  {"ѣ", "Ѣ", "ye"}, {"ѳ", "Ѳ", "fh"},
    {"ѵ", "Ѵ", "yh"},
});

// Returns a pointer into the static table, or null when the text is empty or starts with anything
// else. Latin letters give null too.
const Letter* LeadingLetter(std::string_view text) {
    const auto* const found = std::ranges::find_if(Alphabet, [&](const Letter& letter) {
        return text.starts_with(letter.Small) || text.starts_with(letter.Capital);
    });
    return found == Alphabet.end() ? nullptr : found;
}

/// "ц" is "c" before a Latin i, e, y or j, and "cz" elsewhere.
std::string_view LatinOf(const Letter& letter, const Letter* next) {
    // Only the first character of the next letter's Latin form counts, so "ё", "ю" and "я" shorten
    // it through their "y". "Цирк" becomes "Cirk", while "Царь" becomes "Czar`". At the end of the
    // text there is no next letter, and the long form stays.
    const bool isShort = letter.Small == "ц" && next && next->Latin.find_first_of("ieyj") == 0;
    return isShort ? "c" : letter.Latin;
}

} // namespace

std::string TransliterateRussian(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const Letter* letter = LeadingLetter(text);
        if (!letter) {
            // Copying one byte at a time keeps longer characters whole, because the remaining
            // bytes of a UTF-8 character cannot match the start of a table letter.
            result += text.front();
            text.remove_prefix(1);
            continue;
        }
        // Must be read before the prefix is removed, as the letter itself is gone afterwards.
        const bool isCapital = text.starts_with(letter->Capital);
        // The small form's size serves for capitals too, since both forms of each letter in the
        // table take two bytes. A new letter has to keep to that.
        text.remove_prefix(letter->Small.size());
        std::string latin(LatinOf(*letter, LeadingLetter(text)));
        if (isCapital) {
            // Only the first character is raised, so "Щ" gives "Shh". The classic locale keeps the
            // result independent of the device's language; the signs written as backquotes have no
            // capital and stay the same.
            latin.front() = std::toupper(latin.front(), std::locale::classic());
        }
        result += latin;
    }
    return result;
}

} // namespace dusk
