/*
 * Drives the answer buttons of a story line: which button an answer gets, which taps count, and
 * what a paid answer costs. Signals are recorded by spies made after the story opens, so they hold
 * only what the test's own taps cause. Waits separate the moment a click hides the dialog from the
 * later one at which the answer is reported.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/StoryFixture.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Answers : public StoryFixture {
protected:
    // Shared by the tests below: three answers on c0s0l1, the second costing 5.
    Answers() {
        AddAnswer("c0s0l1", "first");
        AddAnswer("c0s0l1", "paid").AmountDiamodsToOpen = 5;
        AddAnswer("c0s0l1", "third");
    }

    static const std::string& Price() { return Active("PaidAnswer2/Tag/Price").GetComponent<Label>()->Text(); }
};

TEST_F(Answers, EachGoesOnTheButtonOfItsPlaceAndKind) {
    AddAnswer("c0s0l1", "fourth");
    Open();
    const SignalSpy<IsPresentPaidItem> paidItems;
    Press();
    Wait(1);
    // Place and kind together name the button. The second answer is paid, so it takes PaidAnswer2
    // and leaves Answer2 hidden; a fourth answer finds no button.
    for (const auto& [button, id] :
         {std::pair("Answer1", "<first>"), {"PaidAnswer2", "<paid>"}, {"Answer3", "<third>"}}) {
        EXPECT_EQ(Active(button).GetComponentInChildren<Label>()->Text(), id);
    }
    EXPECT_FALSE(IsShown("Answer2") || IsShown("PaidAnswer1") || IsShown(TextOf("fourth")));
    EXPECT_EQ(Price(), "5");
    ASSERT_THAT(paidItems.Seen, SizeIs(2));
    EXPECT_TRUE(paidItems.Seen.back().IsPresent);
}

TEST_F(Answers, ATapContinuesOnceAndOnlyWithoutAnswers) {
    Open();
    const SignalSpy<OnPressAnswerSignal> presses;
    TapScreen();
    Wait(0.3f);
    EXPECT_THAT(presses.Seen, IsEmpty()) << "the first tap came too early";

    // On the text box, and then where the answers are about to appear.
    TapAt({540, 600});
    TapAt({540, 370});
    Wait(1);
    // The answers are up by now, so a tap beside them must not add a second press.
    TapScreen();
    Wait(1);
    EXPECT_THAT(presses.Seen, SizeIs(1));
    EXPECT_EQ(SavedLine(), "c0s0l1");
}

TEST_F(Answers, OnlyTheFirstClickCounts) {
    Open("c0s0l1");
    const SignalSpy<OnHideDialogSignal> hides;
    const SignalSpy<OnPressAnswerSignal> presses;
    TapWhenReady("Answer3");
    Tap("PaidAnswer2");
    Tap("Answer3");
    // The dialog hides at once, but the press is reported only between 0.3 and 0.6 seconds after
    // the click. The last wait would reveal a late press from the other two clicks.
    Wait(0.3f);
    EXPECT_THAT(hides.Seen, SizeIs(1));
    EXPECT_THAT(presses.Seen, IsEmpty());
    Wait(0.3f);
    EXPECT_THAT(presses.Seen, SizeIs(1));
    Wait(1);
    EXPECT_THAT(presses.Seen, ElementsAre(testing::Field(&OnPressAnswerSignal::AnswerId, "third")));
}

TEST_F(Answers, AnUnpaidAnswerCanBePressedAgainAndIsFreeOnceBought) {
    // Leads the answer back to its own line, so that it can be pressed again after the purchase.
    Line("c0s0l1").FindAnswer("paid")->NextSentence = "c0s0l1";
    Open("c0s0l1");
    Player().SetHardCurrency(4);
    // Keeps the subscription offer from opening over the shop.
    *MonoDI::Instance->SignalBus().GetList<ShopSubSignal>() = {};
    const SignalSpy<OnHideDialogSignal> hides;
    TapWhenReady("PaidAnswer2");
    Wait(1);
    EXPECT_THAT(hides.Seen, IsEmpty());
    EXPECT_FALSE(CanTap("PaidAnswer2")) << "the shop lies over it";

    Player().SetHardCurrency(5);
    MonoDI::Instance->SignalBus().Fire(OpenShopSignal{false});
    for (int press = 0; press < 2; ++press) {
        TapWhenReady("PaidAnswer2");
        Wait(1);
        EXPECT_EQ(Price(), "0");
        EXPECT_EQ(Active("PaidAnswer2").GetComponent<Image>()->GetColor(), Color::White());
    }
    // Both presses went through, yet the 5 gems were spent once and one purchase was reported.
    EXPECT_THAT(hides.Seen, SizeIs(2));
    EXPECT_EQ(Player().HardCurrency(), 0);
    EXPECT_THAT(Reports->Take("design select_answer"), ElementsAre("design select_answer_AnswerStory_3_C_0_paid"));
}

TEST_F(Answers, ATextThatArrivesLateIsDropped) {
    Open("c0s1l0");
    Press();
    Press();
    // Looks after every step, since an outdated text might show for a single frame.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_FALSE(IsShown(TextOf("c0s1l0")) || IsShown(TextOf("c0s1l1")));
    }
    EXPECT_EQ(Active("Sentence").GetComponent<Label>()->Text(), "<c0s1l2>");
    EXPECT_EQ(Active("Sentence").GetComponent<Label>()->Alpha(), 1);
}

} // namespace

} // namespace dusk
