#include "pack/stories/QuotationMarks.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

TEST(QuotationMarksTest, FindsTheMarkLeftWithoutItsPairInEitherLanguage) {
    struct Case {
        const char* Text;
        std::optional<std::string> Unpaired;
    };
    const Case cases[] = {
        {"I read it for the twentieth time.", std::nullopt},
        {"I read it for the twentieth time.\"", "\""},
        {"\"Stay,\" she said. \"Please.\"", std::nullopt},
        {"\"Stay,\" she said. \"Please.", "\""},
        {"It’s Aunt Vera’s, isn't it? ‘Rest’, she calls it.", std::nullopt},
        {"Why is there a notice in the jar marked “Raisins”?", std::nullopt},
        {"Why is there a notice in the jar marked “Raisins?", "“"},
        {"Why is there a notice in the jar marked Raisins”?", "”"},
        {"В банке с надписью «Изюм» лежит уведомление.", std::nullopt},
        {"В банке с надписью «Изюм лежит уведомление.", "«"},
        {"В банке с надписью Изюм» лежит уведомление.", "»"},
        {"«Месить два „Дождика“, не спеша». Почерк дяди Лёвы.", std::nullopt},
        {"«Месить два „Дождика, не спеша». Почерк дяди Лёвы.", "»"},
        {"«Месить два «Дождика», не спеша». Почерк дяди Лёвы.", std::nullopt},
        {"„Дождика“ и ещё „Изюма", "„"},
        {"“He wrote «soon»,” she said.", std::nullopt},
        {"«Скоро» и «ещё", "«"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(UnpairedQuotationMark(each.Text), each.Unpaired) << each.Text;
    }
}

} // namespace
} // namespace dusk
