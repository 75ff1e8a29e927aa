/*
 * Follows gems, keys and the bought gown through whole rounds of play: choosing a look, buying,
 * finishing chapters, unlocking, resetting and being killed. The first test keeps an expected
 * purse beside the game and changes it by each price and reward, so one wrong or doubled credit
 * shows at the next comparison. Story data is looked up in the live scene at each call, which lets
 * the helpers work after a relaunch too.
 */
#include "content/ContentContainer.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataHandler.h"
#include "story/skins/Skin.h"
#include "support/ShopFixture.h"
#include "support/StoryReader.h"

namespace dusk {
namespace {

class GameLoopTest : public ShopFixture {
protected:
    static const ContentGraph& Story() { return Scenes().Find<ContentContainer>()->ContentGraph(); }
    // Needs a loaded ContentContainer. The index is checked, so a story with fewer than three
    // dresses throws instead of reading past the list.
    static const CosmeticItem& Gown() { return Story().CosmeticsConfig->DressItems.at(2); }

    /// Whether a figure on screen has the gown on.
    static bool IsGownWorn() {
        return std::ranges::any_of(Scenes().Root().GetComponentsInChildren<Skin>(),
                                   [](const Skin* skin) { return skin->SkinId == Gown().Id; });
    }

    /// Reads on to the main menu, and gives the reward that the end of the chapter promised.
    Purse FinishChapter() {
        // The reward is read before the chapter is finished, because finishing moves the position
        // to another chapter, whose amount may differ.
        const int reward = Story().Chapters().Find(StoryReader::Position().CurrentChapter)->EndChapter_amount;
        Reader.ReadToChapterEnd();
        Until(fmt::format("\"+{}\"", reward));
        TapWhenReady("WatchAdvert");
        TapWhenReady("CloseAdvert");
        TapWhenReady("NextChapter");
        UntilScene(SceneName::MainMenu);
        Wait(1);
        return {reward, 0};
    }

    StoryReader Reader{*this};
};

TEST_F(GameLoopTest, FromTheLookChoiceThroughWardrobeRewardAndKeyToAReset) {
    Reader.BeginAsNewPlayer("Story1", StoryReader::Look::Second);
    EXPECT_EQ(Player().Preferences().ActorVariant, PrefabVariantType::afro);
    const std::string firstLine = Reader.UntilLine();

    while (StoryReader::CurrentLine().OpenDress.empty()) {
        // Ends the test if the chapter runs out before a line opens the dressing room; without it
        // the loop could go on forever.
        ASSERT_TRUE(Reader.ReadLine());
    }
    TapWhenReady("NextItem");
    Tap("BuyItem");
    UntilGone("DressingRoom");
    EXPECT_TRUE(IsGownWorn());
    // A purse holds gems first and keys second, so a price is added as a negative first number.
    Purse expected = NewPlayer + Purse{-Gown().PriceHardCurrency, 0};
    Wait(0.5f);
    TapScreen();

    expected = expected + FinishChapter();
    EXPECT_EQ(Holdings(), expected);
    LaunchToMenu();
    EXPECT_EQ(Holdings(), expected) << "the reward is credited once";
    EXPECT_FALSE(CanTap("Play"));

    Tap("Unlock");
    Reader.UntilStory();
    // Unlocking the second chapter costs one key and no gems.
    expected = expected + Purse{0, -1};
    expected = expected + FinishChapter();
    EXPECT_EQ(Holdings(), expected);

    Tap("Restart");
    TapWhenReady("ConfirmReset");
    TapWhenReady("Play");
    TapWhenReady("ChooseLook");
    UntilScene(SceneName::Loading);
    Reader.UntilStory();
    EXPECT_EQ(Reader.UntilLine(), firstLine);
    EXPECT_EQ(Holdings(), expected);
    EXPECT_EQ(Gown().GetStatus(DefaultStoryId), CosmeticItemStatus::Available) << "a reset keeps purchases";
    EXPECT_TRUE(DataHandler::IsChapterUnLocked(Story().Chapters()[1].Id)) << "and unlocks";
}

TEST_F(GameLoopTest, AKillRightAfterBuyingKeepsTheOutfitThatWasPaidFor) {
    Reader.BeginAsNewPlayer();
    Reader.ReadLine();
    TapWhenReady("OpenWardrobe");
    TapWhenReady("PreviousItem");
    Tap("BuyItem");
    // No wait stands between the purchase and the kill, so both the payment and the worn gown must
    // already be stored when the tap returns.
    Kill();

    LaunchToMenu();
    TapWhenReady("Play");
    Reader.UntilStory();
    TapWhenReady("OpenWardrobe");
    Until("SelectItem");
    EXPECT_TRUE(IsGownWorn());
    EXPECT_EQ(Holdings(), (NewPlayer + Purse{-Gown().PriceHardCurrency, 0}));
}

} // namespace
} // namespace dusk
