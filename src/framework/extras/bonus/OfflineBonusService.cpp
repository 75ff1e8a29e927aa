/*
 * Turns seconds away into gold, diamonds and score, each at its own rate, and adds them to the
 * player's balances.
 */
#include "framework/extras/bonus/OfflineBonusService.h"

#include <cmath>
#include <limits>

namespace dusk {

namespace {

std::uint64_t WithBonus(std::uint64_t balance, double seconds, std::uint64_t perSecond) {
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    const float rounded = std::nearbyint(static_cast<float>(seconds) * static_cast<float>(perSecond));
    // Converting a float beyond the 64-bit range is undefined, so the limit is tested first.
    const std::uint64_t bonus = rounded < static_cast<float>(largest) ? static_cast<std::uint64_t>(rounded) : largest;
    // Adding no more than the room left keeps the sum from wrapping round.
    return balance + std::min(bonus, largest - balance);
}

} // namespace

void OfflineBonusService::OnMissing(double secondMissing) {
    if (secondMissing < 0) {
        return;
    }
    _savable.SetGold(WithBonus(_savable.Gold(), secondMissing, _config.GoldPerMissingSeconds));
    _savable.SetDiamond(WithBonus(_savable.Diamond(), secondMissing, _config.DiamondPerMissingSeconds));
    _savable.SetScore(WithBonus(_savable.Score(), secondMissing, _config.ScorePerMissingSeconds));
}

} // namespace dusk
