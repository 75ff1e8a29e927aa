/*
 * Checks how an item's status follows from its authored status, price and saved flags, and how
 * default names follow the language. Flags are written for one story and read for two, so a leak
 * between stories shows.
 */
#include "content/cast/CosmeticsConfig.h"
#include "content/text/PlayerLanguage.h"
#include "playerdata/DataBaseProxy.h"
#include "support/EngineFixture.h"

namespace dusk {
namespace {

using CosmeticsTest = EngineFixture;
using enum CosmeticItemStatus;

TEST_F(CosmeticsTest, StatusFollowsTheFlagsOfOneStory) {
    Provide<DataBaseProxy>().SetPrefsSave();
    Provide<ICosmeticFlags, SavedCosmeticFlags>();
    struct Case {
        CosmeticItemStatus Authored;
        int Price;
        bool IsUnlocked;
        bool IsPurchased;
        CosmeticItemStatus Expected;
    };
    // A price of 0 turns what would be Purchasable into Available. A Locked item needs its unlock
    // flag first: bought alone it stays Locked, unlocked at price 5 it becomes Purchasable. A
    // value outside the enumeration counts as Locked even with both flags set.
    const std::vector<Case> cases = {
        {Available, 5, false, false, Available},
        {Purchasable, 0, false, false, Available},
        {Purchasable, 5, false, false, Purchasable},
        {Purchasable, 5, false, true, Available},
        {Locked, 5, false, true, Locked},
        {Locked, 5, true, false, Purchasable},
        {Locked, 5, true, true, Available},
        {Locked, 0, true, false, Available},
        {CosmeticItemStatus{7}, 0, true, true, Locked},
    };
    for (int number = 0; const Case& test : cases) {
        // The row number is the id, which keeps the rows' flags apart and gives the keys checked
        // at the end: row 3 was bought, row 5 unlocked.
        const CosmeticItem item{
            .Id = std::to_string(number++), .PriceHardCurrency = test.Price, .Status = test.Authored};
        const CosmeticItemStatus untouched = item.GetStatus("Second");
        if (test.IsUnlocked) {
            item.SetUnlocked("Fourth");
        }
        if (test.IsPurchased) {
            item.SetPurchased("Fourth");
        }
        EXPECT_EQ(item.GetStatus("Fourth"), test.Expected) << item.Id;
        EXPECT_EQ(item.GetStatus("Second"), untouched) << item.Id;
    }
    EXPECT_TRUE(DataBaseProxy::Instance().GetBool("Fourth_Cosmetics_IdPurchased_3", false));
    EXPECT_TRUE(DataBaseProxy::Instance().GetBool("Fourth_Cosmetics_IdUnlocked_5", false));
}

TEST_F(CosmeticsTest, NamesFollowThePlayersLanguage) {
    CosmeticsConfig wardrobe;
    wardrobe.AddNewDress();
    wardrobe.AddNewDress().Status = Locked;
    // Codes are matched by case: en is not EN and falls back to the plain name.
    for (const auto& [code, name] : {std::pair("EN", "Name_ENGLISH_1"), {"ES", "Name_SPANISH_1"}, {"en", "Name_1"}}) {
        PlayerLanguage::Set(code);
        EXPECT_THAT(wardrobe.GetAllLockedDresses().Names, testing::ElementsAre(name));
    }
}

} // namespace
} // namespace dusk
