#pragma once

#include "playthroughs/survival/Belongings.h"
#include "playthroughs/survival/Diary.h"

namespace dusk {

/// One player's account over many kills, kept without the game's own sums: from the store's transactions, the listed
/// prices and rewards, and the player's diary.
class Ledger {
public:
    /// Takes in the diary of a life, and fails the test unless the save in use agrees with it and with all before it.
    void Audit(const std::vector<DiaryEntry>& life);

private:
    struct Stop {
        ProgressData Position;
        /// On the scale of `_seconds`.
        double Reached = 0;
    };

    void AuditPosition(const std::string& storyId, const ProgressData& saved);
    void AuditMoney(const Belongings& saved, int atStake);

    /// The game time of all the lives so far.
    double _seconds = 0;
    int _granted = 0;
    /// By story id: the positions read, in order.
    std::map<std::string, std::vector<Stop>> _trails;
};

/// What the store has charged for, as its own file tells.
std::vector<TestTransaction> StoreTransactions();

} // namespace dusk
