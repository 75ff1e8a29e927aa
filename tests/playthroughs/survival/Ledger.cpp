/*
 * Works out what a player ought to own after each kill and compares it with the save. Audit()
 * first takes in the diary, then checks the position in each story, then the money. The totals and
 * trails carry over from life to life, so lives must be audited in order, each once, with the save
 * loaded and its purchases settled.
 */
#include "playthroughs/survival/Ledger.h"

#include "content/model/ContentGraph.h"
#include "engine/data/AssetLoading.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"

namespace dusk {
namespace {

/// The saving interval, and the frames that it may overrun by.
constexpr double MostLostSeconds = 4.1;

Purse Bought(const DesignConfig& design) {
    Purse bought;
    for (const TestTransaction& transaction : StoreTransactions()) {
        const auto pack = std::ranges::find(design.PurchasePacks, transaction.ProductId, &PurchasePack::GetId);
        if (pack != design.PurchasePacks.end()) {
            bought = bought + Purse{pack->AmounntHardCurrency, pack->AmounntSecondCurrency};
            // A transaction that matches no pack is taken for the subscription below.
            continue;
        }
        // A player's lives last less than a day, and the first daily gift may wait for a later launch.
        const SubscriptionPurchasePack& club = design.SubscriptionPurchasePacks.at(0);
        bought = bought + Purse{club.OneTimeRewardHard, club.OneTimeRewardSecond};
        // The daily gift is due only if the save says that it was given, so a gift still to come
        // is not missed.
        if (!DataBaseProxy::Instance().GetString("LAST_SUB_REWARD_" + club.ID, "").empty()) {
            bought = bought + Purse{club.DailyHardCurrencyReward, club.DailySecondCurrencyReward};
        }
    }
    return bought;
}

int RewardsOfChaptersLeftBehind(const Belongings& saved) {
    int gems = 0;
    for (const auto& [storyId, position] : saved.Positions) {
        ContentGraph& story = GraphOf(storyId);
        // Counts down over the chapters before the current one: at index 3 it adds the rewards of
        // chapters 2, 1 and 0.
        for (int index = story.Chapters().IndexOf(*story.FindChapter(position.CurrentChapter)); index > 0; --index) {
            gems += story.Chapters()[index - 1].EndChapter_amount;
        }
    }
    return gems;
}

} // namespace

void Ledger::Audit(const std::vector<DiaryEntry>& life) {
    for (const DiaryEntry& entry : life) {
        EXPECT_EQ(entry.Error, "");
        _granted += entry.Granted;
        if (!entry.StoryId.empty()) {
            // Diary times start at zero in each life. With 100 seconds lived before, an entry at
            // 12 is placed at 112, so `_seconds` may grow only after this loop.
            _trails[entry.StoryId].push_back({entry.Position, _seconds + entry.Seconds});
        }
    }
    // Only the last stake is open, as each later entry settles the one before.
    const DiaryEntry last = life.empty() ? DiaryEntry() : life.back();
    _seconds += last.Seconds;

    const Belongings saved = Belongings::Now();
    for (const auto& [storyId, position] : saved.Positions) {
        AuditPosition(storyId, position);
    }
    AuditMoney(saved, last.AtStake);
}

void Ledger::AuditPosition(const std::string& storyId, const ProgressData& saved) {
    std::vector<Stop>& trail = _trails[storyId];
    // Searched from the end, so that a position read twice matches its latest visit.
    const auto found = std::ranges::find(trail.rbegin(), trail.rend(), saved, &Stop::Position);
    if (found == trail.rend() && !saved.IsEmpty()) {
        // The fatal move got there, and the diary did not.
        trail.push_back({saved, _seconds});
    } else if (const auto firstLost = found.base(); firstLost != trail.end()) {
        // The base of a reverse iterator is the stop after the match. With trail A, B, C and B
        // saved, C is the first one lost; if it was reached at 109.5 and the life ended at 112,
        // 2.5 seconds are gone, which is allowed. An empty save that matches no stop counts the
        // whole trail as lost.
        EXPECT_LE(_seconds - firstLost->Reached, MostLostSeconds) << "of reading " << storyId << " were lost";
        // The next life goes on from the saved position, so the lost stops must not be charged
        // again.
        trail.erase(firstLost, trail.end());
    }
}

void Ledger::AuditMoney(const Belongings& saved, int atStake) {
    const Asset<DesignConfig> design = FindAsset<DesignConfig>("DesignConfig");
    const Purse worth = saved.Money + saved.Spent;
    Purse due = Purse{design->DefaultHardCurrency, design->DefaultSecondCurrency} + Bought(*design) +
                Purse{RewardsOfChaptersLeftBehind(saved) + _granted, 0};
    // Either outcome of the fatal move is right. With 100 gems due and 5 at stake, 100 and 105
    // both pass and 103 fails. If the 5 arrived, they join `_granted`, since later saves will hold
    // them too.
    if (worth.Gems == due.Gems + atStake) {
        _granted += atStake;
        due.Gems += atStake;
    }
    EXPECT_EQ(worth, due) << "The save holds " << testing::PrintToString(saved);
}

std::vector<TestTransaction> StoreTransactions() {
    // Read from the file at each call, so it includes purchases made by a process that has been
    // killed.
    return TestLedger(App().DataFolder / "test-store.json").Transactions();
}

} // namespace dusk
