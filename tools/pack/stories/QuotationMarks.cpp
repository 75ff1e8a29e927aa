/*
 * Checks that directed quotation marks pair up, within a text or across a speaker's consecutive
 * lines. `PassageReader` walks the texts in order with a stack of open quotations, and
 * `FindUnpairedMark` returns the first mark that closes nothing or, failing that, the outermost
 * quotation left open. The two checking functions turn that result into a fault of the YAML node
 * that holds the mark: one for a single text, the other for a scene's lines, one language at a
 * time.
 */
#include "pack/stories/QuotationMarks.h"

#include "pack/support/PackFaults.h"
#include "pack/support/ScriptLanguages.h"
#include "pack/support/YamlNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

namespace dusk {
namespace {

constexpr std::string_view OpenGuillemet = "«";
constexpr std::string_view CloseGuillemet = "»";
constexpr std::string_view LowOpen = "„";
/// Closes a low mark in Russian, and opens in English.
constexpr std::string_view HighDouble = "“";
constexpr std::string_view HighClose = "”";
constexpr std::string_view HighSingle = "‘";
/// Closes a single quotation, and is the apostrophe everywhere else.
constexpr std::string_view Apostrophe = "’";

// Every mark that is looked for; one that isn't listed here is skipped as ordinary text. No mark's
// bytes begin another's, so the order is free.
constexpr std::array Marks = {OpenGuillemet, CloseGuillemet, LowOpen, HighDouble, HighClose, HighSingle, Apostrophe};

/// Pairs the marks of a passage's texts in turn, with the quotations still open on a stack.
class PassageReader {
public:
    /// Gives the first mark of the text that closes nothing.
    std::optional<UnpairedMark> Read(std::string_view text, std::size_t index) {
        // Goes byte by byte. In UTF-8 a mark's bytes can't match from the middle of another
        // character, so no decoding is needed.
        for (std::size_t at = GoOnWithOpenQuotation(text, index); at < text.size(); ++at) {
            const auto mark =
                std::ranges::find_if(Marks, [&](std::string_view each) { return text.substr(at).starts_with(each); });
            if (mark == Marks.end()) {
                continue;
            }
            if (!Take(*mark, index)) {
                return UnpairedMark{std::string(*mark), index};
            }
            // The loop's own step adds the last byte: a mark of three bytes moves on by two here
            // and one there.
            at += mark->size() - 1;
        }
        return std::nullopt;
    }

    /// The first quotation that is still open.
    std::optional<UnpairedMark> Unclosed() const {
        if (_open.empty()) {
            return std::nullopt;
        }
        // The bottom of the stack is the outermost quotation. If « and then “ are both open at the
        // end, « is reported.
        return UnpairedMark{std::string(_open.front().Mark), _open.front().Text};
    }

private:
    struct Open {
        std::string_view Mark;
        std::size_t Text;
    };

    /// Where reading starts: past the mark that opens the text anew, when that is the one still open.
    std::size_t GoOnWithOpenQuotation(std::string_view text, std::size_t index) {
        const std::size_t start = text.find_first_not_of(" \t\n");
        // The test for `npos` must come before `substr`, which throws on a start past the end. A
        // blank text thus goes on with nothing and is read from 0.
        if (_open.empty() || start == std::string_view::npos || !text.substr(start).starts_with(_open.back().Mark)) {
            return 0;
        }
        // The quotation now counts as this text's, so if it is never closed, the fault falls on
        // the last text that took it up.
        _open.back().Text = index;
        return start + _open.back().Mark.size();
    }

    /// Whether the mark pairs so far.
    bool Take(std::string_view mark, std::size_t index) {
        if (mark == OpenGuillemet || mark == LowOpen || mark == HighSingle) {
            return Push(mark, index);
        }
        // The same character has two roles, told apart by the innermost open quotation: after „ it
        // closes, otherwise it opens and waits for ”.
        if (mark == HighDouble) {
            return Close(LowOpen) || Push(mark, index);
        }
        // The result of `Close` is ignored on purpose. In ‘don’t’ the first ’ closes the quotation
        // and the second passes as an apostrophe, so the text still pairs.
        if (mark == Apostrophe) {
            Close(HighSingle);
            return true;
        }
        return Close(mark == CloseGuillemet ? OpenGuillemet : HighDouble);
    }

    bool Push(std::string_view mark, std::size_t index) {
        _open.push_back({mark, index});
        return true;
    }

    // Looks at the innermost quotation alone, so crossed pairs are refused: in «“»” the » finds “
    // on top and is the stray mark.
    bool Close(std::string_view opener) {
        if (_open.empty() || _open.back().Mark != opener) {
            return false;
        }
        _open.pop_back();
        return true;
    }

    std::vector<Open> _open;
};

void Refuse(const YamlNode& text, const std::string& mark) {
    text.Fail(fmt::format("the quotation mark {} has no pair", mark));
}

void CheckPassage(const std::vector<const YamlNode*>& passage, PackFaults& faults) {
    faults.Try([&] {
        std::vector<std::string_view> texts;
        for (const YamlNode* text : passage) {
            texts.push_back(text->Text());
        }
        if (const auto stray = FindUnpairedMark(texts)) {
            // `texts` was filled one for one from `passage`, so the stray mark's index finds its
            // node.
            Refuse(*passage[stray->Text], stray->Mark);
        }
    });
}

} // namespace

std::optional<UnpairedMark> FindUnpairedMark(std::span<const std::string_view> passage) {
    // One reader serves the whole passage; a new one for each text would lose the quotations that
    // run on.
    PassageReader reader;
    for (std::size_t index = 0; index < passage.size(); ++index) {
        if (auto stray = reader.Read(passage[index], index)) {
            return stray;
        }
    }
    return reader.Unclosed();
}

void CheckQuotationMarks(const YamlNode& text) {
    const std::string_view passage[] = {text.Text()};
    if (const auto stray = FindUnpairedMark(passage)) {
        Refuse(text, stray->Mark);
    }
}

void CheckQuotationMarksOfLines(const YamlNode& lines, PackFaults& faults) {
    for (const ScriptLanguage& language : ScriptLanguages) {
        // The languages are read separately, since a quotation may span different lines in each
        // translation.
        std::vector<const YamlNode*> passage;
        const YamlNode* speaker = nullptr;
        for (const YamlNode& line : lines.Entries()) {
            const YamlNode* who = line.Find("who");
            const YamlNode* text = line.Find(language.Key);
            // A change of speaker ends the run, and so does a line without "who", which never
            // joins its neighbours. A line that merely lacks this language's text doesn't end it.
            if (!passage.empty() && (!who || !speaker || who->Text() != speaker->Text())) {
                CheckPassage(passage, faults);
                passage.clear();
            }
            speaker = who;
            if (text) {
                passage.push_back(text);
            }
        }
        // The last run has no following line to end it.
        if (!passage.empty()) {
            CheckPassage(passage, faults);
        }
    }
}

} // namespace dusk
