#pragma once

#include "sandbox/ads/TestAdNetwork.h"
#include "sandbox/store/TestStore.h"
#include "support/GameFixture.h"

#include <nlohmann/json.hpp>

namespace dusk {

class SignalBus;

struct Purse {
    int Gems = 0;
    int Keys = 0;

    Purse operator+(const Purse& other) const { return {Gems + other.Gems, Keys + other.Keys}; }
    bool operator==(const Purse&) const = default;
    friend void PrintTo(const Purse& purse, std::ostream* out) {
        *out << purse.Gems << " gems and " << purse.Keys << " keys";
    }
};

/// The whole game, with what tests of paying and of being rewarded have in common.
class ShopFixture : public GameFixture {
protected:
    static constexpr Purse NewPlayer{10, 10};
    /// The tile of the pack with both currencies, and what that holds.
    static constexpr const char* MixedTile = "Keys3";
    static constexpr Purse MixedPack{100, 20};
    static constexpr Purse WelcomeReward{50, 0};
    static constexpr Purse DailyReward{20, 2};

    /// Starts the clock half way through a second. A subscriber's days count from a time written in whole seconds,
    /// and at the turn of a second exactly a whole day would have passed; so the rewards do not hang on the real clock.
    ShopFixture();

    /// Starts the game, or starts it again, and goes to the main menu. `prepare` runs before the store is started.
    void LaunchToMenu(const Action& prepare = nullptr);
    /// Loads the menu afresh, and waits for the server's time.
    void ReloadMenu();
    void SignIn();

    /// Opens the shop from the counters, and closes the subscription offer.
    void OpenShop();
    /// Taps the tile or button, and agrees on the store's sheet.
    void Buy(std::string_view target);
    /// Subscribes from the menu, without taking the rewards.
    void Subscribe();

    /// Fixes what a kill at this very moment would leave: the files as they are, and a server that hears no more.
    /// It may be called from inside a frame. Only the first call counts.
    void DieHere();
    /// Ends the run as that kill would have; without one, as a kill now would.
    void Kill();

    static Purse Holdings();
    static SignalBus& Bus();
    static TestStore& Till() { return static_cast<TestStore&>(Store()); }
    static TestAdNetwork& Adverts() { return static_cast<TestAdNetwork&>(AdNetwork()); }
    static int PendingPurchases();
    /// The details of each report of that name so far.
    static std::vector<Json> Reports(std::string_view event);

private:
    std::optional<TempFolder> _remains;
};

} // namespace dusk
