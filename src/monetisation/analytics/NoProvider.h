/*
 * Implements the whole reporting interface with empty bodies, so callers can report without
 * checking for a provider. It also serves as a base for classes that handle only some of the
 * reports, as FakeAnalytics does.
 */
#pragma once

#include "monetisation/analytics/IAnalytics.h"

namespace dusk {

/// Drops every report, and lets the fake ad provider start at once.
class NoProvider : public IAnalytics {
public:
    void Event(const std::string&) override {}
    void CompleteChapter(int, int) override {}
    void StartChapter(int, int) override {}
    void SendOpenShopStep(int) override {}
    void SendInterStart(const std::string&) override {}
    void SendRVStart(const std::string&) override {}
    void SendInter(bool, const std::string&) override {}
    void SendRV(bool, const std::string&) override {}
    void SendPurchaseEvent(const PurchaseReport&) override {}
    void SendAnswerEvent(int, int, const std::string&) override {}
    void SendSkinShopPurchase(const std::string&) override {}
    // There is no remote configuration to wait for, and answering false would keep the ads
    // mediation from starting.
    bool IsLoadedConfig() const override { return true; }
    std::vector<std::string> GetAdsMediationOrder() const override {
        return {AdProviderNames::FAKE, AdProviderNames::FAKE};
    }
    // FakeAnalytics leaves these two as they are, so sentences stay silent there as well.
    void SendProgressionEventStart(const SentenceReport&) override {}
    void SendProgressionEventFinish(const SentenceReport&, const OptionReport&) override {}
};

} // namespace dusk
