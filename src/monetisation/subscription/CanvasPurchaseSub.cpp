/*
 * Registers as the creditor of subscription products, and answers a finished purchase with one
 * `SubRewardConfig` signal for each pack of that id, closing the offer as it goes. `Purchase`
 * orders the first configured pack.
 */
#include "monetisation/subscription/CanvasPurchaseSub.h"

#include "content/configs/DesignConfig.h"
#include "framework/injection/MonoDI.h"
#include "framework/signals/SignalBus.h"
#include "monetisation/store/PurchaseSystem.h"

namespace dusk {

void CanvasPurchaseSub::Start() {
    MonoDI::Instance->FixDependencies({this});
}

void CanvasPurchaseSub::OnInit() {
    if (std::exchange(_isSub, true)) {
        return;
    }
    PurchaseSystem::Instance()->AddCreditor(ProductType::Subscription, this, &CanvasPurchaseSub::OnFinishPurchase);
    _signalBus->Sub(this, &CanvasPurchaseSub::OnOpenShop);
}

void CanvasPurchaseSub::Purchase() {
    PurchaseSystem::Instance()->BuyProductID(_config->SubscriptionPurchasePacks.at(0).GetId());
}

// Each pack of that id announces the purchase; the one-time reward is granted once all the same.
void CanvasPurchaseSub::OnFinishPurchase(bool, const std::string& id) {
    // The match is checked before `MarkCredited`, so a product that no pack here names is not
    // marked as credited by this class.
    if (std::ranges::count(_config->SubscriptionPurchasePacks, id, &SubscriptionPurchasePack::GetId) == 0) {
        return;
    }
    PurchaseSystem::Instance()->MarkCredited();
    for (const SubscriptionPurchasePack& pack : _config->SubscriptionPurchasePacks) {
        if (pack.GetId() == id) {
            _signalBus->Fire(SubRewardConfig{});
            Close();
        }
    }
}

} // namespace dusk
