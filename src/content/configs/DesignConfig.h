#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace dusk {

/// Currency for sale.
struct PurchasePack {
    int AmounntHardCurrency = 0;
    int AmounntSecondCurrency = 0;
    std::string PurchaseId_Itunes = "com.";
    std::string PurchaseId_GPlay = "com.";

    /// The store's product id.
    const std::string& GetId() const { return PurchaseId_GPlay; }
};
BOOST_DESCRIBE_STRUCT(PurchasePack, (),
                      (AmounntHardCurrency, AmounntSecondCurrency, PurchaseId_Itunes, PurchaseId_GPlay))

struct SubscriptionPurchasePack {
    /// Part of the subscription's save keys.
    std::string ID;
    int OneTimeRewardHard = 50;
    int OneTimeRewardSecond = 0;
    int DailyHardCurrencyReward = 20;
    int DailySecondCurrencyReward = 2;
    bool DontShowAdsOnEndOfChapter = true;
    std::string PurchaseId_Itunes = "com.";
    std::string PurchaseId_GPlay = "com.";

    /// The store's product id.
    const std::string& GetId() const { return PurchaseId_GPlay; }
};
BOOST_DESCRIBE_STRUCT(SubscriptionPurchasePack, (),
                      (ID, OneTimeRewardHard, OneTimeRewardSecond, DailyHardCurrencyReward, DailySecondCurrencyReward,
                       DontShowAdsOnEndOfChapter, PurchaseId_Itunes, PurchaseId_GPlay))

/// The economy. Gems are the hard currency and keys the second.
struct DesignConfig {
    /// Seconds from the last refill to the first free key, and to each later one.
    int FirstCheckPointAmount = 900;
    int AfterFirstPointAmount = 7200;
    int RewardPerCheckPoint = 1;
    /// Gems for a rewarded video.
    int RewardHardCurrencyPerRV = 3;
    int RewardHardCurrencyPerRVSubscribed = 5;
    int RewardVideoDelayTimer_Minutes = 30;
    /// What a new player starts with.
    int DefaultHardCurrency = 10;
    int DefaultSecondCurrency = 10;
    std::vector<PurchasePack> PurchasePacks;
    /// The daily reward is that of the first.
    std::vector<SubscriptionPurchasePack> SubscriptionPurchasePacks;

    int GetDefaultHardCurrency() const { return DefaultHardCurrency; }
    int GetDefaultSecondCurrency() const { return DefaultSecondCurrency; }
};
BOOST_DESCRIBE_STRUCT(DesignConfig, (),
                      (FirstCheckPointAmount, AfterFirstPointAmount, RewardPerCheckPoint, RewardHardCurrencyPerRV,
                       RewardHardCurrencyPerRVSubscribed, RewardVideoDelayTimer_Minutes, DefaultHardCurrency,
                       DefaultSecondCurrency, PurchasePacks, SubscriptionPurchasePacks))

} // namespace dusk
