#pragma once

#include "playthroughs/survival/Diary.h"
#include "playthroughs/survival/PatientPlayer.h"

#include <map>

namespace dusk {

/// Reads, buys, spends and watches videos on an unsteady network, keeping a diary, until the process is killed.
class DoomedPlayer {
public:
    struct Account {
        /// The settings' button to sign in with; none for a player who never will.
        std::string_view NetworkButton;
        bool IsWantedNow = false;
    };

    DoomedPlayer(Driver& game, std::uint64_t seed, const Diary& diary, Account account)
        : _game(game), _dice(seed), _diary(diary), _account(account) {}

    /// Launches the game. SIGKILL comes in place of a write to the data folder, or between two frames.
    [[noreturn]] void PlayUntilKilled();

private:
    void Move();
    void UpsetNetwork();
    std::vector<Whim> Whims() const;
    /// The gems for a video, if its notice is up, or for the end of the book, if that is near.
    int VideoAtStake() const;
    int EndingAtStake() const;
    void NotePositions(int atStake);
    void Note(DiaryEntry entry) const;

    Driver& _game;
    Dice _dice;
    const Diary& _diary;
    Account _account;
    PatientPlayer _patient{_game, _dice};
    DateTime _launched = _game.Clock->Now();
    std::map<std::string, ProgressData> _positions;
};

} // namespace dusk
