/*
 * Passes advert requests to one current provider and replaces it when it goes without a rewarded
 * video for more than two minutes. CheckUpdate drives this: it waits for the analytics
 * configuration, builds the providers once, and from then on watches the current one. Until that
 * is done, both availability answers are false. Later answers are cached separately for each kind
 * of advert.
 */
#include "monetisation/ads/AdMediation.h"

#include "engine/core/TypeName.h"
#include "monetisation/ads/FakeAdsProviders.h"
#include "monetisation/ads/LiveAdsProvider.h"
#include "monetisation/analytics/IAnalytics.h"
#include "playerdata/DataBaseProxy.h"

#include <stdexcept>

namespace dusk {
namespace {

constexpr std::chrono::seconds PatienceWithProvider(120);
constexpr std::chrono::seconds AvailabilityLifetime(1);

std::unique_ptr<IAdsProvider> MakeProvider(const std::string& name) {
    if (name == AdProviderNames::VELDRA) {
        return std::make_unique<LiveAdsProvider>();
    }
    if (name == AdProviderNames::FAKE) {
        return std::make_unique<FakeAdsProvider>();
    }
    if (name == AdProviderNames::FAKE_NOT_AVAILABLE) {
        return std::make_unique<FakeAdsProviderNotAvailable>();
    }
    throw std::runtime_error("Found mediation!");
}

} // namespace

void AdMediation::CheckUpdate() {
    const DateTime now = Now();
    if (!_wasInit) {
        if (_analytics->IsLoadedConfig()) {
            Init();
            _initTime = now;
            // Set last, so that if Init throws, the mediation still counts as not ready.
            _wasInit = true;
        }
    } else if (Current().IsAvailableReward()) {
        // Only a rewarded video keeps a provider in place; having interstitials does not count.
        // The provider is asked directly here, past the cached answer.
        _initTime = now;
    } else if (now - _initTime > PatienceWithProvider) {
        MoveToNextProvider();
        // Gives the new provider the full wait of its own before it can be replaced.
        _initTime = now;
        Current().Init();
    }
}

void AdMediation::Init() {
    const std::vector<std::string> order = _analytics->GetAdsMediationOrder();
    Log::Message("===GetAdsMediationOrder===");
    _adsProviders.clear();
    for (const std::string& name : order) {
        Log::Message("{}", name);
        _adsProviders.push_back(MakeProvider(name));
    }
    _currentIndex = 0;
    // An empty order throws here, because Current looks up index 0 with a checked access.
    Current().Init();
    LogCurrent();
}

void AdMediation::MoveToNextProvider() {
    // Wraps round: with two providers, index 1 goes back to 0. A single provider follows itself,
    // and CheckUpdate then initialises it again.
    _currentIndex = _currentIndex + 1 < _adsProviders.size() ? _currentIndex + 1 : 0;
    LogCurrent();
}

void AdMediation::LogCurrent() const {
    // Being a reference to a polymorphic type, it makes typeid name the actual provider and not
    // the interface.
    const IAdsProvider& current = Current();
    Log::Message("{}", TypeName(typeid(current)));
}

bool AdMediation::IsAvailableInter() {
    if (StartCheck(_lastCheckForInter)) {
        _lastValueInter = Current().IsAvailableInter();
    }
    return _lastValueInter;
}

bool AdMediation::IsAvailableReward() {
    if (StartCheck(_lastCheckForReward)) {
        _lastValueReward = Current().IsAvailableReward();
    }
    return _lastValueReward;
}

bool AdMediation::StartCheck(DateTime& lastCheck) const {
    const DateTime now = Now();
    // Either way round, so that a clock set back does not freeze the answer.
    if (!_wasInit || std::chrono::abs(now - lastCheck) <= AvailabilityLifetime) {
        return false;
    }
    lastCheck = now;
    return true;
}

void AdMediation::ShowInter(AdFinished onFinish) {
    if (!DataBaseProxy::Instance().IsAdmin()) {
        Show(&IAdsProvider::ShowInter, std::move(onFinish));
    }
}

void AdMediation::ShowReward(AdFinished onFinish) {
    if (DataBaseProxy::Instance().IsAdmin()) {
        // Comes before the readiness test in Show, so an admin gets the reward even before the
        // configuration has loaded.
        CallIfSet(onFinish, true);
    } else {
        Show(&IAdsProvider::ShowReward, std::move(onFinish));
    }
}

void AdMediation::Show(void (IAdsProvider::*show)(AdFinished), AdFinished onFinish) {
    if (!_wasInit) {
        CallIfSet(onFinish, false);
        return;
    }
    // The advert about to play may use up what the cached answers promised. Stamping both checks
    // as well keeps the answers false for a second before the provider is asked again.
    _lastValueInter = _lastValueReward = false;
    _lastCheckForInter = _lastCheckForReward = Now();
    (Current().*show)(std::move(onFinish));
}

} // namespace dusk
