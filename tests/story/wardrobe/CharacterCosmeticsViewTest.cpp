/*
 * Drives the wardrobe inside a running story: browsing, trying on, choosing, buying and leaving. A
 * test changes catalogue items or story lines first and then opens the story, as the lines decide
 * when the wardrobe appears and on what. What is tried on shows on the figure under "Fitting",
 * while the figure under "Dialog" shows what is really worn, so comparing the two tells a trial
 * from a choice. The saved line shows whether a tap meant for the wardrobe also moved the story.
 */
#include "story/wardrobe/CharacterCosmeticsView.h"

#include "content/bundles/AssetBundlePath.h"
#include "engine/audio/Audio.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Raycast.h"
#include "playerdata/DataBaseProxy.h"
#include "support/StoryFixture.h"

namespace dusk {
namespace {

/// Places in the catalogue of "Fourth": two free outfits, one for sale and one locked; a free hairstyle, one for sale
/// and one locked.
enum Outfit : std::size_t { Coat, Apron, Gown, MoonDress };
// A type of its own, so that `Item(Coat)` and `Item(Loose)`, both place 0, pick different lists.
enum Hairstyle : std::size_t { Loose, Braid, Updo };

class WardrobeTest : public StoryFixture {
protected:
    // Gives the live catalogue entry, so a change made through it reaches the game.
    CosmeticItem& Item(Outfit outfit) const { return Story->CosmeticsConfig->DressItems.at(outfit); }
    CosmeticItem& Item(Hairstyle hair) const { return Story->CosmeticsConfig->HairItem.at(hair); }
    // The quotes search for a shown text instead of an object's name.
    bool Offers(const CosmeticItem& item) const { return IsShown('"' + item.GetDescription() + '"'); }

    /// Whether the figure below that object is seen in the outfit and hairstyle.
    bool Wears(std::string_view place, Outfit outfit, Hairstyle hair) const {
        const Ref<Skin> skin = Active(place).GetComponentInChildren<Skin>();
        return skin && skin->SkinId == Item(outfit).Id &&
               skin->GetObject().GetComponentInChildren<HairSkin>()->Id == Item(hair).Id;
    }

    void UntilOpen() {
        Until([this] { return CanTap("CloseWardrobe"); }, "the wardrobe");
    }

    void OpenByButton() {
        TapWhenReady("OpenWardrobe");
        UntilOpen();
    }

    void CloseByButton() {
        TapWhenReady("CloseWardrobe");
        UntilGone("DressingRoom");
    }

    /// Starts the story on a line that opens the wardrobe on that outfit.
    void OpenOn(Outfit outfit) {
        Line("c0s0l0").OpenDress = Item(outfit).Id;
        Open();
        UntilOpen();
    }

    // The pause lets the line become ready for a tap, as one that comes too early is not taken.
    // Checking the saved line first ties the tap to the line expected.
    void TapThrough(const std::string& lineId) {
        Until(TextOf(lineId));
        Wait(0.5f);
        EXPECT_EQ(SavedLine(), lineId);
        TapScreen();
    }
};

TEST_F(WardrobeTest, BrowsingGoesRoundPastLockedItemsAndClosingKeepsTheOldLook) {
    Open();
    OpenByButton();
    EXPECT_EQ(Audio().ListenerVolume(), 0.5f);
    EXPECT_FALSE(IsShown("OpenWardrobe"));

    // Starts at the Coat. Three steps forward give Apron, Gown and Coat again, passing over the
    // locked MoonDress; one step back from the Coat passes over it too and lands on the Gown.
    for (const auto& [arrow, outfit] : {std::pair{"NextItem", Apron},
                                        {"NextItem", Gown},
                                        {"NextItem", Coat},
                                        {"PreviousItem", Gown},
                                        {"PreviousItem", Apron}}) {
        Tap(arrow);
        EXPECT_TRUE(Offers(Item(outfit)) && Wears("Fitting", outfit, Loose)) << arrow << " to " << outfit;
        // Just one of the two buttons can be tapped: buying for the outfit on sale, selecting for
        // those owned.
        EXPECT_EQ(CanTap("BuyItem"), outfit == Gown);
        EXPECT_EQ(CanTap("SelectItem"), outfit != Gown);
    }
    Tap("HairTab");
    // Back from Loose, the locked Updo is passed over and the Braid comes up, with the Apron still
    // on from the other tab.
    Tap("PreviousItem");
    EXPECT_TRUE(Offers(Item(Braid)) && Wears("Fitting", Apron, Braid));
    EXPECT_TRUE(IsShown("HairTab/Open") && IsShown("OutfitTab/Shut") && IsShown("HairHeading"));

    CloseByButton();
    EXPECT_EQ(Audio().ListenerVolume(), 1);
    EXPECT_TRUE(Wears("Dialog", Coat, Loose));
    OpenByButton();
    EXPECT_TRUE(Offers(Item(Coat)) && Wears("Fitting", Coat, Loose));
}

TEST_F(WardrobeTest, ChoosingDressesTheSpeakerInWhatIsOwnedOnTheSameLine) {
    OpenOn(Apron);
    Tap("HairTab");
    // Tries on the Braid, which is for sale and not owned. Selecting on the outfit tab must then
    // take the Apron alone.
    Tap("NextItem");
    Tap("OutfitTab");
    Tap("SelectItem");
    UntilGone("DressingRoom");

    Until(TextOf("c0s0l0"));
    EXPECT_TRUE(Wears("Dialog", Apron, Loose)) << "the braid was only tried on";
    TapThrough("c0s0l0");
    // The wardrobe used up no line: one tap leads from c0s0l0 to the line right after it.
    EXPECT_EQ(SavedLine(), "c0s0l1");
}

TEST_F(WardrobeTest, BuyingChargesOnceHoweverOftenItIsTapped) {
    OpenOn(Gown);
    const int price = Item(Gown).PriceHardCurrency;
    // Enough for two purchases, so a second charge would go through and show in the balance.
    Player().SetHardCurrency(2 * price);
    EXPECT_EQ(Active("BuyItem/Tag/Price").GetComponent<Label>()->Text(), std::to_string(price));

    // The point is found once and reused, so the later taps land there even when the button no
    // longer takes them.
    const Vec2 button = *FindTapPoint(Active("BuyItem"));
    for (int tap = 0; tap < 3; ++tap) {
        TapAt(button);
    }
    EXPECT_TRUE(Active("PurchaseBurst").GetComponent<ParticleEffect>()->IsPlaying());
    UntilGone("DressingRoom");

    EXPECT_EQ(Player().HardCurrency(), price);
    EXPECT_THAT(Reports->Take("design skin_shop_purchased_"), testing::SizeIs(1));
    EXPECT_TRUE(Wears("Dialog", Gown, Loose));
    EXPECT_EQ(SavedLine(), "c0s0l0");
}

TEST_F(WardrobeTest, OneGemShortOpensTheShopAndTheExactPriceBuys) {
    OpenOn(Gown);
    const int price = Item(Gown).PriceHardCurrency;
    // With a price of 100 this would be 99: the tap must charge nothing and leave the Gown for
    // sale.
    Player().SetHardCurrency(price - 1);
    Tap("BuyItem");
    EXPECT_EQ(Player().HardCurrency(), price - 1);
    EXPECT_EQ(Item(Gown).GetStatus(DefaultStoryId), CosmeticItemStatus::Purchasable);

    // The offer lies over the shop, so it has to go first.
    TapWhenReady("CloseOffer");
    TapWhenReady("CloseShop");
    Player().SetHardCurrency(price);
    TapWhenReady("BuyItem");
    UntilGone("DressingRoom");
    EXPECT_EQ(Player().HardCurrency(), 0);
    EXPECT_TRUE(Wears("Dialog", Gown, Loose));
}

TEST_F(WardrobeTest, ALineMayShowALockedItemButItCannotBeTaken) {
    Line("c0s0l0").OpenHair = Item(Updo).Id;
    OpenOn(Apron);
    // The Coat, not the Apron, is on the figure: opening on a hairstyle starts again from the worn
    // outfit.
    EXPECT_TRUE(Offers(Item(Updo)) && Wears("Fitting", Coat, Updo)) << "the hair comes second and wins";

    // A locked item shows this label where others can be bought or selected. Tapping it must
    // neither close the wardrobe nor put on the hairstyle.
    Tap("\"Close\"");
    Wait(3);
    EXPECT_TRUE(CanTap("CloseWardrobe"));
    EXPECT_EQ(Player().HairId(), Item(Loose).Id);
}

TEST_F(WardrobeTest, TapsMeantForTheStoryBuyNothingAndAPressHeldAsItClosesSkipsNoLine) {
    Line("c0s0l1").OpenDress = Item(Gown).Id;
    Open();
    const int gems = Player().HardCurrency();
    TapThrough("c0s0l0");
    // The transform counts from the middle of the screen and taps from its corner, so half the
    // screen is added. A transform at (0, 0) gives the centre.
    const Vec2 button = Vec2(Active("BuyItem").GetTransform().Position()) + ScreenSize / 2.0f;
    TapAt(button);
    EXPECT_EQ(Player().HardCurrency(), gems);

    UntilOpen();
    TapScreen();
    Tap("CloseWardrobe");
    TapAt(button);
    // The press is held for a second while the wardrobe closes. Its release must not count as a
    // tap on the story, or the saved line would move past c0s0l1.
    Pointer().QueuePress(button);
    Wait(1);
    Pointer().QueueRelease(button);
    UntilGone("DressingRoom");
    Wait(1);
    EXPECT_EQ(Player().HardCurrency(), gems);
    EXPECT_EQ(SavedLine(), "c0s0l1");
}

TEST_F(WardrobeTest, AfterAPopupItCoversTheNextLineAndGivesWayToTheEndOfTheChapter) {
    // The plain line c0s2l1 lies between the two popups, so both ways out of a popup are met: to
    // another line and to the end of the chapter.
    for (const char* id : {"c0s2l0", "c0s2l2"}) {
        Line(id).IsPopup = true;
        Line(id).OpenDress = Item(Apron).Id;
    }
    Open("c0s2l0");
    TapWhenReady("ClosePopup");
    TapWhenReady("SelectItem");
    UntilGone("DressingRoom");
    EXPECT_FALSE(IsShown("ClosePopup"));
    TapThrough("c0s2l1");

    TapWhenReady("ClosePopup");
    // The last popup asks for the wardrobe too, but the chapter's end takes precedence. Full
    // volume shows that the halved sound of an open wardrobe was not left behind.
    Until("EndOfChapter");
    EXPECT_FALSE(IsShown("DressingRoom"));
    EXPECT_EQ(Audio().ListenerVolume(), 1);
}

TEST_F(WardrobeTest, AMessageThatEndsWhileItIsClosingOpensItAfresh) {
    Sentence& line = Line("c0s0l0");
    line.IsMessage = true;
    // The message lasts one second and half of it passes before the selection, so it runs out
    // during the closing. The wardrobe it asks for must then open on the Braid.
    line.MessageSeconds = 1;
    line.OpenHair = Item(Braid).Id;
    Open();
    OpenByButton();
    Until("Notices/Message");
    Wait(0.5f);
    Tap("SelectItem");
    Wait(3);
    EXPECT_TRUE(CanTap("BuyItem") && Offers(Item(Braid)));
}

TEST_F(WardrobeTest, StoredIdsThatNameNothingAreRepairedOnAStorysFirstLine) {
    // Stored before the story opens, because the first line is where the unknown id gives way to
    // the Loose hair.
    Prefs().SetString(SaveKeys::WornHair(DefaultStoryId), "withdrawn");
    OpenOn(Apron);
    EXPECT_TRUE(Wears("Fitting", Apron, Loose));
}

TEST_F(WardrobeTest, ACatalogueThatIsAllLockedOrEmptyCanStillBeBrowsedAndLeft) {
    for (CosmeticItem& hair : Story->CosmeticsConfig->HairItem) {
        hair.Status = CosmeticItemStatus::Locked;
    }
    // Now neither tab has an item the arrows could stop at: one list is empty, the other locked
    // throughout.
    Story->CosmeticsConfig->DressItems.clear();
    Open();
    OpenByButton();
    Tap("NextItem");
    EXPECT_FALSE(IsShown("SelectItem") || IsShown("BuyItem"));
    Tap("HairTab");
    Tap("NextItem");
    EXPECT_TRUE(IsShown("\"Close\""));
    CloseByButton();
}

TEST_F(WardrobeTest, WithoutTheHeroinesBundleTheSceneAndTheWardrobeStillWork) {
    // Removed before the story opens, so that her figure cannot be loaded from the cache.
    std::filesystem::remove(AssetBundlePath::GetClientCache("fourth/mira-white"));
    Line("c0s0l0").ActorId = "adrian";
    OpenOn(Apron);
    EXPECT_THAT(Logged.TakeErrors(), testing::Contains(testing::HasSubstr("ERROR not loaded prefab: mira-white")));
    Tap("SelectItem");
    UntilGone("DressingRoom");
    // Asks the save for the outfit, as there is no figure to look at.
    EXPECT_EQ(Player().DressId(), Item(Apron).Id);
    Until(TextOf("c0s0l0"));
}

TEST_F(WardrobeTest, TheButtonIsAwayWhileALineDictatesTheLookAndOnlyAdminsGetTheirControls) {
    // A forced outfit need not be owned: the MoonDress is locked. The line after it forces
    // nothing, so the button is back there.
    Line("c0s0l0").ForceShowDress = Item(MoonDress).Id;
    Open();
    EXPECT_FALSE(IsShown("OpenWardrobe"));
    TapThrough("c0s0l0");
    OpenByButton();
    EXPECT_FALSE(IsShown("OpenAdminList"));
    CloseByButton();

    DataBaseProxy::Instance().SetBool(SaveKeys::IsAdmin, true);
    OpenByButton();
    Tap("OpenAdminList");
    Tap("CloseAdmin");
    CloseByButton();
    EXPECT_FALSE(IsShown("AdminStats"));
}

} // namespace
} // namespace dusk
