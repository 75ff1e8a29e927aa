/*
 * Opens the test advert for a unit that is ready, and raises the event that tells how it went for
 * that unit.
 */
#include "sandbox/ads/TestAdNetwork.h"

#include "engine/core/TaskPool.h"
#include "sandbox/ads/TestAdvert.h"

namespace dusk {

void TestAdNetwork::Show(AdUnit unit) {
    if (!IsReady(unit) || Misbehaviour.FailsToShow) {
        Tasks().Post([this, unit] { ShowFailed.Invoke(unit); });
        return;
    }
    TestAdvert::Open(
        [this, unit] { (unit == AdUnit::RewardedVideo ? RewardedVideoClosed : InterstitialClosed).Invoke(); });
}

} // namespace dusk
