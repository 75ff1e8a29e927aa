/*
 * Drives the popup presenter and the banner through simulated time and checks what is shown and
 * which callbacks have run. One panel holds both components, and the tests reach them through
 * their static instances. Callbacks and the answer signal write into the same Calls list, so one
 * comparison covers both what ran and in which order. Time limits are checked from both sides, for
 * example at 1.9 and then at 2.1 seconds.
 */
#include "engine/ui/Label.h"
#include "framework/injection/MonoDI.h"
#include "framework/signals/Signals.h"
#include "panels/PanelFixture.h"
#include "panels/popups/CanvasActorsPopupMessage.h"
#include "panels/popups/PopupHandler.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupsTest : public PanelFixture, public Object {
protected:
    PopupsTest() {
        LoadPanel(R"({"AudioSource": {}, "ParticleEffect": {},
            "PopupHandler": {"message": "Message", "messageText": "Message", "popup": "Popup", "popupText": "Caption",
                             "popupImage": "Popup", "canvasGroup": "Popup", "audio": ".", "particle": "."},
            "CanvasActorsPopupMessage": {"root": "Banner", "actorVersion": "Actor", "directionVersion": "Direction",
                                         "avatars": ["Avatar"], "text": ["Actor", "Direction"]}})",
                  R"([{"name": "Message", "components": {"Label": {}}},
            {"name": "Popup", "components": {"Image": {}, "CanvasGroup": {}},
             "children": [{"name": "Caption", "components": {"Label": {}}}]},
            {"name": "Banner", "children": [{"name": "Actor", "components": {"Label": {}}},
                                            {"name": "Direction", "components": {"Label": {}}},
                                            {"name": "Avatar", "components": {"Image": {}}}]}])");
        MonoDI::Instance->SignalBus().Sub(this, &PopupsTest::OnPress);
    }

    void OnPress(const OnPressAnswerSignal& signal) { Calls.push_back("next" + signal.AnswerId); }

    static PopupHandler& Presenter() { return *PopupHandler::Instance; }
    static CanvasActorsPopupMessage& Banner() { return *CanvasActorsPopupMessage::Instance; }
};

TEST_F(PopupsTest, APopupClosesOnceHoweverOftenItIsPressed) {
    Presenter().ShowPopup({}, "A letter", Noting("read"));
    // The 23 presses, 0.05 seconds apart, take 1.15 seconds, and the popup is still up. If each
    // press restarted the closing, it would also be up at 1.25 seconds, where it must be gone.
    for (int press = 0; press < 23; ++press) {
        Presenter().OnClosePopup();
        RunFor(0.05f);
    }
    EXPECT_TRUE(Presenter().IsPopup());
    EXPECT_THAT(Calls, IsEmpty());
    RunFor(0.1f);
    EXPECT_FALSE(Presenter().IsPopup());

    // A press after the popup has gone must add neither a second callback nor a second signal.
    Presenter().OnClosePopup();
    RunFor(3);
    EXPECT_THAT(Calls, ElementsAre("read", "next"));
}

TEST_F(PopupsTest, TheClosingOfAReplacedPopupLeavesTheNewOneAlone) {
    Presenter().ShowPopup({}, "First", Noting("first"));
    Presenter().OnClosePopup();
    // The first closing is still under way here. The 3 seconds after the replacement outlast its
    // remainder, so a leftover timer would take "Second" down.
    RunFor(0.5f);
    Presenter().ShowPopup({}, "Second", Noting("second"));
    RunFor(3);
    EXPECT_TRUE(Presenter().IsPopup());
    EXPECT_EQ(Find<Label>("Caption").Text(), "Second");

    Presenter().OnClosePopup();
    RunFor(2);
    EXPECT_THAT(Calls, ElementsAre("second", "next"));
}

TEST_F(PopupsTest, AMessageClearsWhatWasShownAndHidesBeforeItsCallback) {
    Presenter().ShowPopup({}, "A letter", Noting("popup"));
    Presenter().ShowMessage("First", 1, Noting("first"));
    // Samples the state inside the callback, because a check after RunFor could not tell whether
    // the message was hidden before or after the call.
    Presenter().ShowMessage("Second", 2, [&] { Calls.emplace_back(Presenter().IsMessage() ? "shown" : "hidden"); });
    RunFor(1.9f);
    EXPECT_TRUE(Presenter().IsMessage());
    EXPECT_FALSE(Presenter().IsPopup());
    EXPECT_EQ(Find<Label>("Message").Text(), "Second");
    RunFor(0.2f);
    // The replaced popup and the replaced first message lose their callbacks, or "popup" and
    // "first" would stand here too.
    EXPECT_THAT(Calls, ElementsAre("hidden"));
}

TEST_F(PopupsTest, TheBannerWaitsForEveryInterruptionEvenOneRaisedJustAfterIt) {
    Banner().ShowActorMessage("+1 Mira", {});
    Presenter().SetWillBeMessage(true);
    RunFor(3);
    Presenter().SetWillBeMessage(false);
    // Raised at second 3 for 9 seconds, this message would last until second 12. The banner is
    // expected by 11.1, so the popup has to end the message and not merely cover it.
    Presenter().ShowMessage("A knock", 9, nullptr);
    RunFor(3);
    Presenter().ShowPopup({}, "A letter", nullptr);
    RunFor(3);
    Presenter().StopPopup();

    RunFor(1.9f);
    EXPECT_FALSE(IsShown("Banner"));
    RunFor(0.2f);
    EXPECT_TRUE(IsShown("Actor") && IsShown("Avatar") && !IsShown("Direction"));
}

TEST_F(PopupsTest, ANewerBannerReplacesTheOlderAndGetsItsFullTime) {
    Banner().ShowActorMessage("+1 Mira", {}, Noting("older"));
    RunFor(3);
    Banner().ShowDirectionMessage("+2 Courage", Noting("newer"));
    // The newer banner waits about 2 seconds of its own and then stays for about 4: hidden at 1.9,
    // still up at 5.9, gone at 6.1. The older callback is dropped.
    RunFor(1.9f);
    EXPECT_FALSE(IsShown("Banner"));
    RunFor(4);
    EXPECT_TRUE(IsShown("Direction") && !IsShown("Actor") && !IsShown("Avatar"));
    EXPECT_EQ(Find<Label>("Direction").Text(), "+2 Courage");
    RunFor(0.2f);
    EXPECT_FALSE(IsShown("Banner"));
    EXPECT_THAT(Calls, ElementsAre("newer"));
}

} // namespace
} // namespace dusk
