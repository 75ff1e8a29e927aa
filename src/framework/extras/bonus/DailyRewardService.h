#pragma once

#include "framework/extras/time/Detectors.h"

#include <vector>

namespace dusk {

struct DailyReward {
    /// Days since the last claim.
    int Day = 0;
    std::uint64_t Gold = 0;
    std::uint64_t Diamonds = 0;
    std::uint64_t Score = 0;
};
BOOST_DESCRIBE_STRUCT(DailyReward, (), (Day, Gold, Diamonds, Score))

struct DailyRewardConfig {
    std::vector<DailyReward> Rewards;
};
BOOST_DESCRIBE_STRUCT(DailyRewardConfig, (), (Rewards))

/// Tells which rewards are due; granting them is the caller's business.
class DailyRewardService {
public:
    DailyRewardService(SavableAPI& savable, SaveId saveId, DailyRewardConfig config)
        : _detector(savable, saveId), _config(std::move(config)) {}

    /// The current day's rewards, in the config's order.
    std::vector<DailyReward> GetRewards(DateTime now);
    /// Starts the count of days again.
    void GotReward(DateTime now) { _detector.SetCurrentDay(now); }

private:
    DailyDetector _detector;
    DailyRewardConfig _config;
};

} // namespace dusk
