#pragma once

#include "drive/Driver.h"
#include "playthroughs/survival/Dice.h"
#include "support/GameFixture.h"

namespace dusk {

/// A test whose every choice follows from a seed, on a game whose requests and tasks take no game time.
///
/// DUSKMIRROR_SEED chooses another run, DUSKMIRROR_LENGTH makes it that many times as long, and DUSKMIRROR_TRACE prints
/// each step with the log. A failure prints the command that replays it.
class SeededRun : public GameFixture {
protected:
    SeededRun();
    void TearDown() override;

    /// Gives another driver this one's device, calendar and patience.
    void Match(Driver& other) const;
    /// How often to do what the short run does that often.
    static int Repeats(int inShortRun);

    /// The start-up login tells of its failures. Any other error in the log is one that nobody was ready for.
    void ExpectNoErrorsButTheLogins();

    Dice Luck;

private:
    Log::Subscription _console;
};

/// Tells what the run is about to do, when it is traced.
void Trace(std::string_view step);

} // namespace dusk
