/*
 * Rewrites a label with the current video reward every few seconds while its routine runs. It
 * leaves the text alone while RewardAdsController's flag says the button is waiting, unless told
 * to ignore that.
 */
#include "monetisation/rewards/RewardAdsText.h"

#include "content/configs/DesignConfig.h"
#include "engine/ui/Label.h"
#include "monetisation/rewards/RewardAdsController.h"

namespace dusk {
namespace {

constexpr float RefreshSeconds = 3;

} // namespace

void RewardAdsText::OnEnable() {
    // Without this, enabling the object again could leave two loops running side by side.
    _last.Stop();
    _last = StartRoutine(Refresh());
}

Routine RewardAdsText::Refresh() {
    while (true) {
        if (!*RewardAdsController::IsTimer || IgnoreAds) {
            WriteReward();
        }
        co_await Seconds(RefreshSeconds);
    }
}

void RewardAdsText::WriteReward() {
    GetObject().GetComponent<Label>()->SetText(fmt::format("+{}", RewardAdsController::RewardPerVideo(*_design)));
}

} // namespace dusk
