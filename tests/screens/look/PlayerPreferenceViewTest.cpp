/*
 * Drives the choice of a look by taps and timed waits, and checks where the figure stands, which
 * smile shows and which look is stored. Ada is a copy of the second item, but its pointers lead to
 * the live figure, so each check sees the current state.
 */
#include "screens/look/PlayerPreferenceView.h"

#include "support/RoutingFixture.h"

namespace dusk {
namespace {

class PlayerPreferenceViewTest : public RoutingFixture {
protected:
    PlayerPreferenceViewTest() {
        LaunchToFirstChoice();
        Tap("Story2");
        Wait(3);
        Ada = Scenes().Find<PlayerPreferenceView>()->Items.at(1);
    }

    float X() const { return Ada._character->GetTransform().AnchoredPosition().x; }

    // At rest the figure is at 0; smiles holds the alphas of the white and the afro face, in that
    // order.
    void ExpectStanding(const std::string& figure, Vec2 smiles) const {
        EXPECT_EQ(X(), 0);
        EXPECT_EQ(Ada._character->Sprite().Name(), "characters/" + figure + "/portrait");
        EXPECT_EQ(Vec2(Ada._whiteFace->Alpha(), Ada._afroFace->Alpha()), smiles);
    }

    static PrefabVariantType StoredLook() {
        EXPECT_TRUE(DataHandler::IsSetPrefs("CurrentProgressData"));
        return DataHandler::GetStoryPreference("CurrentProgressData").ActorVariant;
    }

    PlayerPreferenceViewItem Ada;
};

TEST_F(PlayerPreferenceViewTest, ARightPressSlidesOutToTheLeftAndTheNextLookInFromTheRight) {
    EXPECT_FALSE(IsShown("Mira"));
    ExpectStanding("ada", {1, 0});
    Tap("NextLook");
    EXPECT_TRUE(IsShown("\"Ada with cropped curls\""));
    Wait(0.2f);
    EXPECT_LT(X(), -400);
    Wait(0.2f);
    EXPECT_GT(X(), 200);
    Wait(1);
    // 1.4 s after the tap the new figure is at rest but not yet smiling; a second later it is.
    ExpectStanding("ada-afro", {0, 0});
    Wait(1);
    ExpectStanding("ada-afro", {0, 1});
}

TEST_F(PlayerPreferenceViewTest, QuickPressesWrapBothWaysAndNeverQueue) {
    // With two looks, the presses give afro, ada, afro and ada, each 0.1 s after the last and so
    // in mid-slide.
    for (const char* arrow : {"PreviousLook", "NextLook", "NextLook", "NextLook"}) {
        Tap(arrow);
        Wait(0.1f);
    }
    Wait(2.1f);
    ExpectStanding("ada", {1, 0});
}

TEST_F(PlayerPreferenceViewTest, ConfirmingInMidSlideStoresTheLookThatIsNamed) {
    Tap("PreviousLook");
    Tap("ChooseLook");
    EXPECT_EQ(StoredLook(), PrefabVariantType::afro);
    UntilScene("Story1");
}

TEST_F(PlayerPreferenceViewTest, GoingBackStoresTheLookAsWell) {
    Tap("NextLook");
    Tap("Back");
    EXPECT_EQ(ActiveScene(), SceneName::MainMenu);
    EXPECT_EQ(StoredLook(), PrefabVariantType::afro);
}

} // namespace
} // namespace dusk
