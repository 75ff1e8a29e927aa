/*
 * Plays sentences of a test story and checks the speaker's figure: which outfit, hair, emotion and
 * accessory parts are active, where it stands and how opaque it is. Demands are written into a
 * line before the game reaches it; presses, answers and timed waits then bring the figure to the
 * moment that is checked. The waits are cut to the animations' lengths, so a change of those
 * timings shows up here.
 */
#include "story/skins/AccessoriesSkin.h"
#include "story/skins/Skin.h"
#include "support/StoryFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Figures : public StoryFixture {
protected:
    static GameObject& Figure() { return Active("Figure"); }
    static Skin& Worn() { return *Figure().GetComponentInChildren<Skin>(); }
    static float BodyAlpha() { return Worn().GetObject().GetComponent<Image>()->Alpha(); }
    const std::string& Dress(int place) const { return Story->CosmeticsConfig->DressItems[place].Id; }
    const std::string& Hair(int place) const { return Story->CosmeticsConfig->HairItem[place].Id; }

    /// The images of the outfits or hairstyles that are not worn.
    template <class Part>
    static std::vector<Image*> HiddenImages() {
        std::vector<Image*> images;
        for (const Part* part : Figure().GetComponentsInChildren<Part>(Search::IncludeInactive)) {
            // Asks about the whole hierarchy, so a part below an inactive parent counts as hidden
            // too.
            if (!part->GetObject().IsActiveInHierarchy()) {
                images.push_back(part->GetObject().template FindComponent<Image>());
            }
        }
        return images;
    }

    /// The ids of the parts of that kind that are shown.
    template <class Part>
    static auto Shown() {
        // A set gives sorted ids without repeats, so ElementsAre does not depend on the order of
        // the children.
        std::set<decltype(Part::Id)> ids;
        for (const Part* part : Figure().GetComponentsInChildren<Part>()) {
            ids.insert(part->Id);
        }
        return ids;
    }
};

TEST_F(Figures, AForcedLookHoldsForOneSentenceOverTheRepairedChoice) {
    Line("c0s0l0").ForceShowDress = "NONE";
    Line("c0s0l1").ForceShowHair = Hair(2);
    Line("c0s0l2").ForceShowDress = "unknown";
    Open();
    EXPECT_EQ(Player().DressId(), Dress(0));
    EXPECT_THAT(Shown<HairSkin>(), ElementsAre(Hair(0)));
    // Moves the player's choice off the first outfit, so that the fallback to Dress(0) below can
    // be told from the choice itself.
    Player().SetDressId(Dress(1));
    const SignalSpy<ForceOutfit> forced;

    Press();
    EXPECT_EQ(Worn().SkinId, Dress(1));
    EXPECT_THAT(Shown<HairSkin>(), ElementsAre(Hair(2)));
    EXPECT_TRUE(forced.Seen.back().IsEnable);
    Press();
    // An id that matches no outfit still overrides the choice and gives the first outfit, while
    // the hair forced by the sentence before is gone again.
    EXPECT_EQ(Worn().SkinId, Dress(0));
    EXPECT_THAT(Shown<HairSkin>(), ElementsAre(Hair(0)));

    Line("c0s1l0").ForceShowDress = "NONE";
    Press();
    Until(TextOf("c0s1l0"));
    // "NONE" forces nothing, so the player's own Dress(1) returns.
    EXPECT_EQ(Worn().SkinId, Dress(1));
    EXPECT_FALSE(forced.Seen.back().IsEnable);
}

TEST_F(Figures, TheSpeakerComesBackAfterAnAnswerInWhicheverOutfit) {
    AddAnswer("c0s0l0", "a");
    Line("c0s0l0").ActorEmotion = "Happy";
    Line("c0s0l1").ForceShowDress = Dress(3);
    Open();
    Wait(1.5f);
    // Taken after 1.5 s, when the entrance is over; a position read earlier could be one on the
    // way in.
    const Vec2 rest = Figure().GetTransform().AnchoredPosition();
    Tap("Answer1");
    Wait(0.58f);
    EXPECT_LT(Figure().GetTransform().AnchoredPosition().x, rest.x - 100);
    EXPECT_LT(BodyAlpha(), 0.1f);

    Wait(0.5f);
    EXPECT_EQ(Figure().GetTransform().AnchoredPosition(), rest);
    EXPECT_EQ(BodyAlpha(), 1);
    EXPECT_THAT(Shown<EmotionSkin>(), IsEmpty());

    Press();
    // The forced Dress(3) has ended with its sentence, so BodyAlpha now reads the image of
    // Dress(0), which must be opaque as well.
    EXPECT_EQ(Worn().SkinId, Dress(0));
    EXPECT_EQ(BodyAlpha(), 1);
    EXPECT_EQ(Figure().GetTransform().AnchoredPosition(), rest);
}

TEST_F(Figures, OnlyTheWornOutfitAndHairFadeOutAndIn) {
    // Neither 0 nor 1, so a fade that wrongly ran on a hidden image would leave a different value
    // at either end.
    constexpr float Untouched = 0.5f;
    AddAnswer("c0s0l0", "a");
    Open();
    Wait(1.5f);
    std::vector<Image*> hidden = HiddenImages<Skin>();
    // Without hidden outfits the loops below would check nothing and the test would pass emptily.
    ASSERT_GT(hidden.size(), 1u);
    std::ranges::copy(HiddenImages<HairSkin>(), std::back_inserter(hidden));
    for (Image* image : hidden) {
        image->SetColor(Color::White().WithAlpha(Untouched));
    }

    Tap("Answer1");
    Wait(0.58f);
    EXPECT_LT(BodyAlpha(), 0.1f);
    Wait(0.5f);
    EXPECT_EQ(BodyAlpha(), 1);
    for (const Image* image : hidden) {
        EXPECT_EQ(image->Alpha(), Untouched) << image->GetObject().Name();
    }
}

TEST_F(Figures, ATapCarriesTheSpeakerIntoTheNextSceneButAnAnswerBringsHerInAfresh) {
    Answer& onward = AddAnswer("c0s1l0", "onward");
    onward.MoveToNextScene = true;
    onward.NextScene = "c0s2";
    Line("c0s1l0").IsFade = Line("c0s2l0").IsFade = false;
    Open("c0s0l2");
    Wait(1.5f);
    const Vec2 rest = Figure().GetTransform().AnchoredPosition();
    Press();
    EXPECT_EQ(SavedLine(), "c0s1l0");
    // Read with no wait after the press: already at rest means that no entrance was played. After
    // the answer the same immediate check must find the figure elsewhere.
    EXPECT_EQ(Figure().GetTransform().AnchoredPosition(), rest);
    Wait(1.5f);
    Press("onward");
    EXPECT_NE(Figure().GetTransform().AnchoredPosition(), rest);
    Wait(1);
    EXPECT_EQ(Figure().GetTransform().AnchoredPosition(), rest);
}

TEST_F(Figures, AnEmotionComesAfterAPauseAndBelongsToItsSentence) {
    Line("c0s0l0").ActorEmotion = Line("c0s0l1").ActorEmotion = "Sad";
    Line("c0s1l0").ActorEmotion = "Happy";
    Open();
    // The two waits bracket the pause: nothing at 0.9 s, the emotion by 1.3 s.
    Wait(0.9f);
    EXPECT_THAT(Shown<EmotionSkin>(), IsEmpty());
    Wait(0.4f);
    EXPECT_THAT(Shown<EmotionSkin>(), ElementsAre("Sad"));
    Press();
    EXPECT_THAT(Shown<EmotionSkin>(), ElementsAre("Sad")) << "the same emotion stays";

    Open("c0s1l0");
    // Leaves the sentence before its pause is over. Two seconds would be enough for "Happy" to
    // appear, so an empty result shows that the pending emotion was dropped.
    Press();
    Wait(2);
    EXPECT_THAT(Shown<EmotionSkin>(), IsEmpty());
}

TEST_F(Figures, AccessoriesFollowTheSentence) {
    Line("c0s0l0").AccessoiriesId = 1;
    Line("c0s0l1").AccessoiriesId = 2;
    // Waits before it reads, so successive calls add up: 1.4, 1.1 and 1 read the first accessory
    // at 1.4, 2.5 and 3.5 s after opening, where its alpha goes from 0.8 to 1 and back.
    const auto alphaAfter = [this](float seconds) {
        Wait(seconds);
        return Figure().GetComponentInChildren<AccessoriesSkin>()->GetObject().GetComponent<Image>()->Alpha();
    };
    Open();
    EXPECT_THAT(Shown<AccessoriesSkin>(), ElementsAre(1));
    EXPECT_FLOAT_EQ(alphaAfter(1.4f), 0.8f);
    EXPECT_NEAR(alphaAfter(1.1f), 1, 0.01);
    EXPECT_NEAR(alphaAfter(1), 0.8, 0.01);

    Open("c0s0l1");
    EXPECT_THAT(Shown<AccessoriesSkin>(), ElementsAre(2));
    // This accessory goes all the way between 0 and 1, unlike the first, which is at 0.8 when dim.
    EXPECT_EQ(alphaAfter(1.4f), 0);
    EXPECT_EQ(alphaAfter(1.2f), 1);
    Press();
    // The third sentence names no accessory, so the one before it is not carried over.
    EXPECT_THAT(Shown<AccessoriesSkin>(), IsEmpty());
}

} // namespace

} // namespace dusk
