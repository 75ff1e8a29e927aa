#pragma once

#include "content/ContentContainer.h"
#include "framework/injection/Inject.h"
#include "monetisation/analytics/IAnalytics.h"
#include "playerdata/DataHandler.h"

#include <memory>

namespace dusk {

/// The scene service through which every report about play, shop, ads and purchases goes.
/// It can report once it has been injected, and a failed lookup reaches the caller.
class AnalyticsHandler final : public Component, public IInject, public AdProviderNames {
public:
    void OnInit() override;

    /// For those who outlive the scene; null before injection.
    const std::shared_ptr<IAnalytics>& Provider() const { return _provider; }

    void SendEvent(const std::string& id) const { Sink().Event(id); }
    void SendStartChapter(int index) const;
    void SendCompleteChapter(int index) const;
    void SendOpenShopStep(int step) const { Sink().SendOpenShopStep(step); }
    /// Only in a story scene.
    void SendOpenAnswer(const Answer& answer) const;
    void SendPurchaseCosmeticItem(const CosmeticItem& item) const;
    void SendInterStart(const std::string& placement) const { Sink().SendInterStart(placement); }
    void SendRVStart(const std::string& placement) const { Sink().SendRVStart(placement); }
    void SendInterstitialEvent(bool success, const std::string& placement) const {
        Sink().SendInter(success, placement);
    }
    void SendRVEnvent(bool success, const std::string& placement) const { Sink().SendRV(success, placement); }
    void SendPurchaseEvent(const PurchaseReport& purchase) const { Sink().SendPurchaseEvent(purchase); }
    void SendProgressionEventStart(const SentenceReport& sentence) const { Sink().SendProgressionEventStart(sentence); }
    void SendProgressionEventFinish(const SentenceReport& sentence, const OptionReport& option) const {
        Sink().SendProgressionEventFinish(sentence, option);
    }
    bool IsLoadedConfig() const { return Sink().IsLoadedConfig(); }
    std::vector<std::string> GetAdsMediationOrder() const { return Sink().GetAdsMediationOrder(); }

    /// A Russian text as part of an event's name: Latin letters, digits and hyphens, with "_" for each blank.
    static std::string GetFromRussianText(const std::string& text);

private:
    void Start() override;
    IAnalytics& Sink() const;

    In<DataHandler> _data;
    In<ContentContainer> _container;
    std::shared_ptr<IAnalytics> _provider;

    BOOST_DESCRIBE_CLASS(AnalyticsHandler, (), (), (), (_data, _container))
};

} // namespace dusk
