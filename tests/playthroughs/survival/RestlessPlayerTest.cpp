/*
 * Plays the game at random from a seed and checks after each move that no unexpected error was
 * logged and no worth was lost. Play alternates Move and Audit in bouts; EndTrouble then lifts
 * what the moves broke, and the patient player has to get further in a story. Moves and patient
 * player draw from the same dice, so one draw more or less changes the rest of the run. The tests
 * differ in the state that they bring the game to before Play.
 */
#include "engine/io/Database.h"
#include "engine/net/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Raycast.h"
#include "playerdata/DataBaseProxy.h"
#include "playthroughs/survival/Belongings.h"
#include "playthroughs/survival/PatientPlayer.h"
#include "playthroughs/survival/SeededRun.h"
#include "sandbox/servers/LocalServices.h"

namespace dusk {
namespace {

// At a length of 1 a run makes 7 * 40 = 280 moves. The length multiplies the bouts, not the moves
// within one.
constexpr int Bouts = 7;
constexpr int MovesInBout = 40;
constexpr int MostLinesBetweenBouts = 5;
constexpr float LongestFailingLoginSeconds = 20;

/// Bouts of taps and trouble. After each the trouble passes, and the player must be able to read on.
class RestlessPlayer : public SeededRun {
protected:
    void Play() {
        // An EXPECT does not end the test, so both loops look for failures themselves. The trace
        // then ends near the move that caused one.
        for (int bout = 0; bout < Repeats(Bouts) && !HasFailure(); ++bout) {
            for (int move = 0; move < MovesInBout && !HasFailure(); ++move) {
                Move();
                Audit();
            }
            // This has to come before reading: with answers held back or the network gone, the
            // patient player could not get on and would throw.
            EndTrouble();
            Patient.Read(Luck.Range(1, MostLinesBetweenBouts + 1));
            Audit();
        }
    }

    // Keeps references to this fixture and to the base's dice, which are constructed before it and
    // outlive it.
    PatientPlayer Patient{*this, Luck};

private:
    struct Deed {
        int Weight;
        void (RestlessPlayer::*Do)();
    };

    void Move() {
        static constexpr Deed Deeds[] = {
            {70, &RestlessPlayer::TapButton},    {24, &RestlessPlayer::TapTwice},    {40, &RestlessPlayer::TapOnward},
            {16, &RestlessPlayer::TapAnywhere},  {6, &RestlessPlayer::Drag},         {8, &RestlessPlayer::LookAway},
            {4, &RestlessPlayer::ChangeNetwork}, {4, &RestlessPlayer::BreakService}, {5, &RestlessPlayer::Lag},
            {8, &RestlessPlayer::EndTrouble},    {3, &RestlessPlayer::MoveClock},    {2, &RestlessPlayer::Restart},
            {2, &RestlessPlayer::ChangeAccount},
        };
        // The weights add up to 192, so the roll lies between 0 and 191. A roll of 100 becomes 30
        // after TapButton, 6 after TapTwice and -34 at TapOnward, which is the deed done. A roll
        // equal to the total would find no deed, so this counts on Range leaving out its upper
        // bound.
        int total = 0;
        for (const Deed& deed : Deeds) {
            total += deed.Weight;
        }
        int roll = Luck.Range(0, total);
        (this->*std::ranges::find_if(Deeds, [&](const Deed& deed) { return (roll -= deed.Weight) < 0; })->Do)();

        // Zero is listed twice, which makes it likelier that the next move follows without a
        // pause.
        static constexpr int Pauses[] = {0, 0, 1, 3, 10, 20, 30, 70};
        Step(Luck.Pick(Pauses));
        // A move may have made the game ask to quit. It is launched again so that the next move
        // has a game to act on.
        if (App().QuitRequested) {
            Launch();
        }
    }

    Vec2 SomePoint() { return {Luck.Range(0.0f, ScreenSize.x), Luck.Range(0.0f, ScreenSize.y)}; }

    Vec2 SomeButton() {
        const std::vector<Button*> buttons = PressableButtons();
        if (buttons.empty()) {
            return SomePoint();
        }
        const GameObject& button = Luck.Pick(buttons)->GetObject();
        Trace("tap " + button.Path());
        // Counts on a pressable button having a point where a tap reaches it; value() throws if
        // there is none.
        return FindTapPoint(button).value();
    }

    void TapButton() { TapAt(SomeButton()); }
    void TapOnward() { Patient.Tap(); }

    void TapTwice() {
        // The point is kept, not the button. After up to 11 steps the second tap lands on whatever
        // has come to that place.
        const Vec2 point = SomeButton();
        TapAt(point);
        Step(Luck.Range(0, 12));
        Trace("again");
        TapAt(point);
    }

    void TapAnywhere() {
        const Vec2 point = SomePoint();
        Trace(fmt::format("tap at {} {}", point.x, point.y));
        TapAt(point);
    }

    void Drag() {
        Pointer().QueuePress(SomeButton());
        Trace("and drag");
        Step(Luck.Range(1, 30));
        const Vec2 end = SomePoint();
        Pointer().QueueMove(end);
        // A step between the move and the release lets the game see the pointer at its new place
        // while it is still pressed.
        Step();
        Pointer().QueueRelease(end);
    }

    void LookAway() {
        const bool isMinimised = Luck.Chance(0.5f);
        Trace(isMinimised ? "minimise" : "lose the focus");
        SetFocus(false);
        if (isMinimised) {
            // The pause ends before a step is taken, while the focus stays away for the steps that
            // follow.
            SetPaused(true);
            SetPaused(false);
        }
        Step(Luck.Range(0, 30));
        SetFocus(true);
    }

    void ChangeNetwork() {
        const bool isLost = Luck.Chance(0.7f);
        Trace(isLost ? "network off" : "network carrier");
        Phone->Network = isLost ? NetworkReachability::NotReachable : NetworkReachability::Carrier;
    }

    void BreakService() {
        auto& down = Service<LocalServices>().Down;
        // The three draws are independent. With a chance of 0.4 * 0.5 * 0.4 = 0.08 nothing is
        // down, and an earlier outage ends here.
        down.Cdn = Luck.Chance(0.6f);
        down.ProbePage = Luck.Chance(0.5f);
        down.SaveService = Luck.Chance(0.6f);
        Trace(fmt::format("outage cdn {} probe {} saves {}", down.Cdn.load(), down.ProbePage.load(),
                          down.SaveService.load()));
    }

    void Lag() {
        Trace("lag on");
        // Answers stay held over the following moves, until EndTrouble lets them go.
        Http().HoldAnswers(true);
    }

    void EndTrouble() {
        Trace("all is well again");
        // Serves both as a move and as the end of a bout. The clock and the accounts stay as the
        // moves left them.
        auto& down = Service<LocalServices>().Down;
        down.Cdn = down.ProbePage = down.SaveService = false;
        Phone->Network = NetworkReachability::LocalArea;
        Http().HoldAnswers(false);
    }

    void MoveClock() {
        static constexpr double Hours[] = {-9000, -25, -1, 0.3, 3, 25, 200, 9000};
        const double hours = Luck.Pick(Hours);
        Trace(fmt::format("clock {} h", hours));
        // The ratio makes the unit an hour, so 0.3 means 18 minutes. Negative values turn the
        // clock back.
        Clock->Advance(std::chrono::duration<double, std::ratio<3600>>(hours));
    }

    /// What the developers, or the player's other device, may do to an account at any time.
    void ChangeAccount() {
        // The statements have no WHERE, so they change whatever accounts the local save service
        // holds.
        static constexpr std::string_view Changes[] = {
            R"(UPDATE accounts SET developer_update = '{"IntData":{"BonusAlmaz":7,"BonusKeys":1}}')",
            R"(UPDATE accounts SET developer_update = '{"BoolData":{"IS_ADMIN":true}}')",
            "UPDATE accounts SET current_device_id = 'another'",
            "DELETE FROM accounts",
        };
        if (IsSignedIn()) {
            const std::string_view change = Luck.Pick(Changes);
            Trace(change);
            Database(Service<LocalServices>().Saves().DatabaseFile()).Execute(change);
        }
    }

    void Restart() {
        Trace("restart");
        Launch();
        if (Luck.Chance(0.4f)) {
            BreakService();
            // The outage begins right after the launch, and the wait gives a login that it hits up
            // to 20 seconds to fail.
            Wait(Luck.Range(0.0f, LongestFailingLoginSeconds));
        }
    }

    /// Whatever is tapped, a save never loses worth: what leaves the purse buys something, once.
    void Audit() {
        ExpectNoErrorsButTheLogins();
        const auto save = DataBaseProxy::Instance().Backend();
        // Without a save there is nothing to measure. The last worth is kept, in case the same
        // save is in use again later.
        if (!save) {
            return;
        }
        const Belongings now = Belongings::Now();
        EXPECT_GE(now.Money.Gems, 0);
        EXPECT_GE(now.Money.Keys, 0);

        // Spending moves worth from one part to the other: 10 gems of which 3 buy something give 7
        // + 3 = 10. If the 3 vanished without a purchase, 7 + 0 would fail the check below.
        const Purse worth = now.Money + now.Spent;
        // Worth is compared within one save, as a restart or a login may bring another with less
        // in it. The weak pointer does not keep a dropped save alive, and once that is gone,
        // lock() gives null, which equals no save in use.
        if (save == _audited.lock()) {
            EXPECT_GE(worth.Gems, _worth.Gems);
            EXPECT_GE(worth.Keys, _worth.Keys);
        }
        _audited = save;
        _worth = worth;
    }

    std::weak_ptr<IDataBaseSavable> _audited;
    Purse _worth;
};

TEST_F(RestlessPlayer, FromTheFirstLaunch) {
    Launch();
    Play();
}

TEST_F(RestlessPlayer, InRussianNearTheEndOfAChapter) {
    Phone->Language = "ru";
    Launch();
    Patient.Read(Luck.Range(15, 30));
    Play();
}

TEST_F(RestlessPlayer, SignedIn) {
    Launch();
    Patient.SignIn(Luck.Chance(0.5f) ? "SignInGoogle" : "SignInFacebook");
    Play();
}

} // namespace
} // namespace dusk
