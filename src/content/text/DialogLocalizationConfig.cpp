/*
 * Two nested linear searches find an interface text: first its id, matched exactly, then the
 * language, matched without regard to letter case. `GetText` and `SetText` share the language
 * search, so a text set under "en" replaces the one stored under "EN".
 */
#include "content/text/DialogLocalizationConfig.h"

#include "content/text/LetterCase.h"
#include "content/text/PlayerLanguage.h"

#include <algorithm>
#include <utility>

namespace dusk {
namespace {

// Taking the list as `auto&` gives a const caller a pointer to a const entry and `SetText` a
// writable one. It points into the vector, so adding a language can invalidate it.
auto* FindLanguage(auto& languages, const std::string& languageId) {
    const auto found = std::ranges::find(languages, ToLower(languageId),
                                         [](const SentenceLanguage& entry) { return ToLower(entry.LanguageId); });
    return found == languages.end() ? nullptr : &*found;
}

} // namespace

std::string DialogLocalizationConfig::GetText(std::string_view id, const std::string& languageId) const {
    const auto text = std::ranges::find(_texts, id, &SentenceText::Id);
    const SentenceLanguage* entry = text == _texts.end() ? nullptr : FindLanguage(text->Languages, languageId);
    return entry ? entry->Text : MissingText;
}

void DialogLocalizationConfig::SetText(const std::string& id, const std::string& languageId, std::string value) {
    auto text = std::ranges::find(_texts, id, &SentenceText::Id);
    if (text == _texts.end()) {
        // `insert` may move the whole vector; the iterator it returns keeps `text` usable below.
        text = _texts.insert(text, {id, {}});
    }
    if (SentenceLanguage* entry = FindLanguage(text->Languages, languageId)) {
        entry->Text = std::move(value);
    } else {
        text->Languages.push_back({languageId, std::move(value)});
    }
}

int DialogLocalizationConfig::GetAmountOfLangs() const {
    return _texts.empty() ? 0 : static_cast<int>(_texts.front().Languages.size());
}

// Compares counts, not codes: RU and EN in one text match RU and ES in another.
bool DialogLocalizationConfig::IsValidateText() const {
    return std::ranges::all_of(
        _texts, [this](const SentenceText& text) { return std::cmp_equal(text.Languages.size(), GetAmountOfLangs()); });
}

} // namespace dusk
