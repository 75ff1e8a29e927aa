/*
 * Picks the configured rewards whose day equals the detector's current day; several may match, or
 * none.
 */
#include "framework/extras/bonus/DailyRewardService.h"

namespace dusk {

std::vector<DailyReward> DailyRewardService::GetRewards(DateTime now) {
    const int day = _detector.GetCurrentDay(now);
    std::vector<DailyReward> due = _config.Rewards;
    std::erase_if(due, [day](const DailyReward& reward) { return reward.Day != day; });
    return due;
}

} // namespace dusk
