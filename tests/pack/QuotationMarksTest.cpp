#include "pack/stories/QuotationMarks.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace dusk {

void PrintTo(const UnpairedMark& unpaired, std::ostream* out) {
    *out << unpaired.Mark << " in text " << unpaired.Text;
}

namespace {

TEST(QuotationMarksTest, FindsTheMarkLeftWithoutItsPairInEitherLanguage) {
    struct Case {
        std::vector<std::string_view> Passage;
        std::optional<UnpairedMark> Unpaired;
    };
    const Case cases[] = {
        {{"I read it for the twentieth time."}, std::nullopt},
        {{"I read it for the twentieth time.\""}, {{"\""}}},
        {{"\"Stay,\" she said. \"Please.\""}, std::nullopt},
        {{"\"Stay,\" she said. \"Please."}, {{"\""}}},
        {{"It’s Aunt Vera’s, isn't it? ‘Rest’, she calls it."}, std::nullopt},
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
        {{"«Скоро» и «ещё"}, {{"«"}}},
        // Inches, and a quotation that ends in a number.
        {{"The board is 12\" wide, and he is 5'11\"."}, std::nullopt},
        {{"\"It’s 12\" wide,\" she said."}, std::nullopt},
        {{"\"Room 101\""}, std::nullopt},
        {{"It is 12\" wide.\""}, {{"\""}}},
        // A quotation that runs on into the speaker's next lines.
        {{"«Раз,", "два,", "три»."}, std::nullopt},
        {{"«Он сказал: „Жди", "меня“. Вот и всё»."}, std::nullopt},
        {{"“One,", "“two,", "“three.”"}, std::nullopt},
        {{"\"One,", "\"two.\""}, std::nullopt},
        {{"«Раз,", "«два»."}, std::nullopt},
        {{"«Раз,", "два,"}, {{"«", 0}}},
        {{"“One,", "“two,"}, {{"“", 1}}},
        {{"Раз,", "«два"}, {{"«", 1}}},
        {{"«Раз»", "два»"}, {{"»", 1}}},
        {{"«Раз,", "„два»"}, {{"»", 1}}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(FindUnpairedMark(each.Passage), each.Unpaired) << fmt::format("{}", fmt::join(each.Passage, " / "));
    }
}

} // namespace
} // namespace dusk
