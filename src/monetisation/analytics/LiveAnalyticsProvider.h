#pragma once

#include "engine/core/Ref.h"
#include "monetisation/analytics/IAnalytics.h"

namespace dusk {

/// Sends the reports to the progression, event and marketing services. Making one initialises the first of them.
class LiveAnalyticsProvider final : public IAnalytics {
public:
    /// `target` receives the answers of purchase validations.
    explicit LiveAnalyticsProvider(Object* target);

    void Event(const std::string& id) override;
    void CompleteChapter(int indexStory, int index) override;
    void StartChapter(int indexStory, int index) override;
    void SendOpenShopStep(int step) override;
    void SendInterStart(const std::string& placement) override;
    void SendRVStart(const std::string& placement) override;
    void SendInter(bool success, const std::string& placement) override;
    void SendRV(bool success, const std::string& placement) override;
    /// Never throws: the goods are to be handed over whatever becomes of the report.
    void SendPurchaseEvent(const PurchaseReport& purchase) override;
    void SendAnswerEvent(int storyIndex, int chapterIndex, const std::string& description) override;
    void SendSkinShopPurchase(const std::string& item) override;
    bool IsLoadedConfig() const override;
    std::vector<std::string> GetAdsMediationOrder() const override { return {AdProviderNames::VELDRA}; }
    void SendProgressionEventStart(const SentenceReport& sentence) override;
    void SendProgressionEventFinish(const SentenceReport& sentence, const OptionReport& option) override;

    void SendStart(const std::string& placement, const std::string& type);
    void SendEnd(const std::string& type, bool success, const std::string& placement);
    void SendRV();

private:
    void ValidatePurchase(const PurchaseReport& purchase);

    Ref<Object> _target;
};

} // namespace dusk
