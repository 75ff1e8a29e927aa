/*
 * Checks the two stores of text, a story's Language and the interface's DialogLocalizationConfig,
 * and a label that shows an entry of the latter. Both stores answer "..." for what they lack. The
 * label has to follow the player's language while it is on screen.
 */
#include "content/text/Language.h"
#include "content/text/TextViewLocalization.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using TextsTest = EngineFixture;

TEST_F(TextsTest, TheFirstOfTwoWordsCountsAndRemovingTakesBoth) {
    Language table;
    FromJson(ParseJson(R"({"_list": [{"Id": "a", "Text": "first"}, {"Id": "a", "Text": "second"}]})"), table);
    EXPECT_EQ(table.GetText("a"), "first");
    // Had only the first entry gone, "second" would now come to light.
    table.Remove("a");
    EXPECT_EQ(table.GetText("a"), "...");
}

TEST_F(TextsTest, InterfaceTextsIgnoreTheCaseOfTheLanguageOnly) {
    DialogLocalizationConfig texts;
    texts.SetText("Buy", "EN", "Purchase");
    texts.SetText("Buy", "RU", "Купить");
    // "en" is the same language as "EN", so this replaces "Purchase". The id, in contrast, is
    // matched with its case.
    texts.SetText("Buy", "en", "Buy");
    EXPECT_EQ(texts.GetText("Buy", "En"), "Buy");
    EXPECT_EQ(texts.GetText("buy", "EN"), "...");
    EXPECT_TRUE(texts.IsValidateText());

    texts.SetText("Close", "RU", "Закрыть");
    // The Russian text does not stand in for the English one, and the gap makes the whole config
    // invalid.
    EXPECT_EQ(texts.GetText("Close", "EN"), "...");
    EXPECT_FALSE(texts.IsValidateText());
}

TEST_F(TextsTest, ALabelShowsItsTextAtOnceAndFollowsTheLanguageEvenAfterBeingHidden) {
    Phone->Language = "ru";
    // The object starts inactive so that Config can be set before the component first looks for
    // its text.
    LoadScene(
        R"([{"name": "Caption", "active": false, "components": {"Label": {}, "TextViewLocalization": {"ID": "Buy"}}}])");
    const auto texts = std::make_shared<DialogLocalizationConfig>();
    texts->SetText("Buy", "RU", "Купить");
    texts->SetText("Buy", "EN", "Buy");
    Find<TextViewLocalization>("Caption").Config = texts;
    const Label& label = Find<Label>("Caption");

    Find("Caption").SetActive(true);
    EXPECT_EQ(label.Text(), "Купить");

    // Whatever hiding undoes, showing must restore, or the label would miss the change of language
    // that follows.
    Find("Caption").SetActive(false);
    Find("Caption").SetActive(true);
    PlayerLanguage::Set("EN");
    RunFor(1);
    RunUntil([&] { return label.Text() == "Buy"; });
}

} // namespace
} // namespace dusk
