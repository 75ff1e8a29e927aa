/*
 * Fires signals at two listeners that write into one string, so the text shows who was called and
 * in what order. Handlers can run an extra action in the middle of a delivery, which lets the
 * tests throw, destroy a listener or change the subscriptions there.
 */
#include "framework/signals/SignalBus.h"

#include "engine/core/Action.h"
#include "framework/signals/Signals.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace dusk {
namespace {

struct Listener final : Object {
    Listener(std::string& heard, char mark) : Heard(heard), Mark(mark) {}

    void OnPress(OnPressAnswerSignal signal) {
        // Written before Then runs, so a handler that throws is still heard.
        Heard += Mark + signal.AnswerId;
        CallOnce(Then);
    }
    void OnPressToo(const OnPressAnswerSignal&) { Heard += '+'; }

    std::string& Heard;
    char Mark;
    Action Then;
};

class Signals : public testing::Test {
protected:
    std::string Press(const char* id = "") {
        Bus.Fire(OnPressAnswerSignal{id});
        // Empties the record so that each press is judged alone.
        return std::exchange(Heard, {});
    }

    LogCapture Logged;
    SignalBus Bus;
    // Declared before the listeners, which keep a reference to it.
    std::string Heard;
    Listener A{Heard, 'a'};
    Listener B{Heard, 'b'};
};

TEST_F(Signals, DuplicatesAreKeptAndUnsubscribingRemovesTheFirst) {
    Bus.Sub(&A, &Listener::OnPressToo);
    Bus.Sub(&A, &Listener::OnPress);
    Bus.Sub(&B, &Listener::OnPress);
    Bus.Sub(&A, &Listener::OnPress);
    Bus.Fire(OnHideDialogSignal{});
    EXPECT_EQ(Press("1"), "+a1b1a1");

    // Drops the earlier of the two equal entries, turning + a b a into + b a. The next call names
    // a handler that was never subscribed and changes nothing.
    Bus.UnSub(&A, &Listener::OnPress);
    Bus.UnSub(&B, &Listener::OnPressToo);
    EXPECT_EQ(Press(), "+ba");
}

TEST_F(Signals, AFailingOrDestroyedHandlerStopsNoOther) {
    auto gone = std::make_unique<Listener>(Heard, 'x');
    Bus.Sub(&A, &Listener::OnPress);
    Bus.Sub(gone.get(), &Listener::OnPress);
    Bus.Sub(&B, &Listener::OnPress);
    A.Then = [&] {
        // The listener x is destroyed just before its turn and must be skipped.
        gone.reset();
        throw std::runtime_error("deaf");
    };
    EXPECT_EQ(Press(), "ab");
    EXPECT_THAT(Logged.TakeErrors(), testing::ElementsAre(testing::HasSubstr("runtime_error: deaf")));
}

TEST_F(Signals, TheListMayChangeDuringADelivery) {
    Bus.Sub(&A, &Listener::OnPress);
    Bus.Sub(&B, &Listener::OnPress);
    // An unsubscribed handler is skipped at once, while a new one waits for the next signal.
    A.Then = [this] {
        Bus.UnSub(&B, &Listener::OnPress);
        Bus.Sub(&B, &Listener::OnPressToo);
    };
    EXPECT_EQ(Press(), "a");
    // Unlike UnSub, Clear lets the running delivery finish, so + is still heard once.
    A.Then = [this] { Bus.Clear(); };
    EXPECT_EQ(Press(), "a+");
    EXPECT_EQ(Press(), "");
}

} // namespace
} // namespace dusk
