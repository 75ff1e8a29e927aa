#include "monetisation/rewards/BonusSecondCurrencyController.h"

#include "cloud/time/TimeSystem.h"
#include "content/configs/DesignConfig.h"
#include "engine/io/Preferences.h"
#include "framework/signals/SignalBus.h"
#include "framework/ui/StringUtils.h"
#include "panels/notices/TimeUI.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"

namespace dusk {
namespace {

constexpr int FullAmount = 2;
/// Present once the first, shorter wait has passed.
constexpr const char* WasFirstCheckPointKey = "_wasFirstCheckPoint";

} // namespace

void BonusSecondCurrencyController::OnStart() {
    _timeUI->Hide();
    _signalBus->Sub(this, &BonusSecondCurrencyController::OnCurrencyChanged);
}

void BonusSecondCurrencyController::Update() {
    if (!_timeSystem->IsAvailable()) {
        return;
    }
    const DateTime now = _timeSystem->CurrentTime();
    if (_data->SecondCurrency() >= FullAmount) {
        FollowWhileFull(now);
        _timeUI->Hide();
        return;
    }

    StoreLastFullMoment();
    const DateTime next = NextRefill(now);
    if (next < now) {
        Refill(next);
    }
    if (_data->SecondCurrency() <= 0) {
        _timeUI->Show(
            StringUtils::ToDateFromSecondsOneLineWithSeconds(std::chrono::duration<double>(next - now).count()));
    } else {
        _timeUI->Hide();
    }
}

// Heard at once, so that the start of the wait goes into the same save as the spent key.
void BonusSecondCurrencyController::OnCurrencyChanged(UpdateCurrencySignal signal) {
    if (signal.AmountSecond < 0) {
        StoreLastFullMoment();
    }
}

void BonusSecondCurrencyController::FollowWhileFull(DateTime now) {
    if (!_lastFullMoment) {
        _lastReward.Set(now);
    }
    _lastFullMoment = now;
}

void BonusSecondCurrencyController::StoreLastFullMoment() {
    if (const auto moment = std::exchange(_lastFullMoment, std::nullopt)) {
        _lastReward.Set(*moment);
    }
}

// A refill stored while the server's clock was ahead would otherwise hold the next key back by as much as it was.
DateTime BonusSecondCurrencyController::NextRefill(DateTime now) {
    if (_lastReward.Get() > now) {
        _lastReward.Set(now);
    }
    const bool wasFirstCheckPoint = Prefs().HasKey(WasFirstCheckPointKey);
    return _lastReward.Get() + std::chrono::seconds(wasFirstCheckPoint ? DesignConfig->AfterFirstPointAmount
                                                                       : DesignConfig->FirstCheckPointAmount);
}

void BonusSecondCurrencyController::Refill(DateTime due) {
    Prefs().SetInt(WasFirstCheckPointKey, 0);
    _data->SetSecondCurrency(_data->SecondCurrency() + 1);
    _lastReward.Set(due);
    DataBaseProxy::Instance().SaveLocal();
}

} // namespace dusk
