#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace dusk {

struct SentenceLanguage {
    /// Compared without regard to letter case.
    std::string LanguageId;
    std::string Text;
};
BOOST_DESCRIBE_STRUCT(SentenceLanguage, (), (LanguageId, Text))

struct SentenceText {
    std::string Id;
    std::vector<SentenceLanguage> Languages;
};
BOOST_DESCRIBE_STRUCT(SentenceText, (), (Id, Languages))

/// The interface's texts in every language.
class DialogLocalizationConfig {
public:
    /// Any thread may ask. A missing text or language reads "...".
    std::string GetText(std::string_view id, const std::string& languageId) const;

    // Authoring.

    /// Adds the text, or its language, when that is missing.
    void SetText(const std::string& id, const std::string& languageId, std::string value);
    /// How many languages the first text has.
    int GetAmountOfLangs() const;
    /// Whether every text has as many languages as the first.
    bool IsValidateText() const;

private:
    std::vector<SentenceText> _texts;

    BOOST_DESCRIBE_CLASS(DialogLocalizationConfig, (), (), (), (_texts))
};

} // namespace dusk
