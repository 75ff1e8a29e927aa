/*
 * Tests the search for a quotation mark without its pair. It needs no packer: a table gives
 * passages of one or more texts, and the mark that should be reported, if there is one. PrintTo
 * makes a failed comparison readable.
 */
#include "pack/stories/QuotationMarks.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace dusk {

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// UnpairedMark and outside the unnamed one.
void PrintTo(const UnpairedMark& unpaired, std::ostream* out) {
    *out << unpaired.Mark << " in text " << unpaired.Text;
}

namespace {

TEST(QuotationMarksTest, FindsTheMarkLeftWithoutItsPairInEitherLanguage) {
    struct Case {
        // Texts that follow one another, searched as one passage, so that a quotation may open in
        // one and close in a later one.
        std::vector<std::string_view> Passage;
        // The number is the index of the text in the passage, from zero: 1 after "“One," and
        // "“two," means the second text.
        std::optional<UnpairedMark> Unpaired;
    };
    // A curly apostrophe, as in "It’s" or "can’t", is no closing mark. The mark “ opens an English
    // quotation but closes one begun with „. A closing mark that does not fit the innermost open
    // one is itself reported, so "«Месить два „Дождика, не спеша»" blames the ». A later text may
    // repeat the opening mark without opening a second quotation; if the end never comes, the last
    // repeat is blamed.
    const Case cases[] = {
        {{"I read it for the twentieth time."}, std::nullopt},
        {{"It’s Aunt Vera’s, isn't it? ‘Rest’, she calls it."}, std::nullopt},
        {{"‘I can’t,’ she said. ‘Not tonight.’"}, std::nullopt},
        {{"‘Rest, she calls it."}, {{"‘"}}},
        {{"Why is there a notice in the jar marked “Raisins”?"}, std::nullopt},
        {{"Why is there a notice in the jar marked “Raisins?"}, {{"“"}}},
        {{"Why is there a notice in the jar marked Raisins”?"}, {{"”"}}},
        {{"В банке с надписью «Изюм» лежит уведомление."}, std::nullopt},
        {{"В банке с надписью «Изюм лежит уведомление."}, {{"«"}}},
        {{"В банке с надписью Изюм» лежит уведомление."}, {{"»"}}},
        {{"«Месить два „Дождика“, не спеша». Почерк дяди Лёвы."}, std::nullopt},
        {{"«Месить два „Дождика, не спеша». Почерк дяди Лёвы."}, {{"»"}}},
        {{"«Месить два «Дождика», не спеша». Почерк дяди Лёвы."}, std::nullopt},
        {{"„Дождика“ и ещё „Изюма"}, {{"„"}}},
        {{"“He wrote «soon»,” she said."}, std::nullopt},
        {{"“He said ‘don’t’, and left.”"}, std::nullopt},
        {{"«Скоро» и «ещё"}, {{"«"}}},
        // Straight marks are inches, seconds and dittos as well as quotation marks, and are never paired.
        {{"I read it for the twentieth time.\""}, std::nullopt},
        {{"\"I thought—\" she began, then stopped."}, std::nullopt},
        {{"\"But you said –\" \"I know what I said.\""}, std::nullopt},
        {{"He said (\"yes\")."}, std::nullopt},
        {{"A list [\"one\", \"two\"]."}, std::nullopt},
        {{"—\"Да\", — сказал он."}, std::nullopt},
        {{"The board is 12\" wide, and he is 5'11\"."}, std::nullopt},
        {{"51°30'26\"N, and \"Room 101\""}, std::nullopt},
        {{"\"Stay,\" she said. \"Please."}, std::nullopt},
        // A quotation that runs on into the speaker's next lines.
        {{"«Раз,", "два,", "три»."}, std::nullopt},
        {{"«Он сказал: „Жди", "меня“. Вот и всё»."}, std::nullopt},
        {{"“One,", "“two,", "“three.”"}, std::nullopt},
        {{"‘One,", "‘two.’"}, std::nullopt},
        {{"«Раз,", "«два»."}, std::nullopt},
        {{"«Раз,", "два,"}, {{"«", 0}}},
        {{"“One,", "“two,"}, {{"“", 1}}},
        {{"Раз,", "«два"}, {{"«", 1}}},
        {{"«Раз»", "два»"}, {{"»", 1}}},
        {{"«Раз,", "„два»"}, {{"»", 1}}},
    };
    for (const Case& each : cases) {
        // Shows the texts of the passage joined by " / ", since the row of the table is not named
        // otherwise.
        EXPECT_EQ(FindUnpairedMark(each.Passage), each.Unpaired) << fmt::format("{}", fmt::join(each.Passage, " / "));
    }
}

} // namespace
} // namespace dusk
