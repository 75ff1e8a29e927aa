/*
 * Writes the subscription's price, status and promised amounts into labels as their components are
 * enabled. Price and amounts come from the first configured pack and stay as written until the
 * next enabling, while the status text also rewrites itself on a purchase callback.
 */
#include "monetisation/subscription/SubscriptionLabels.h"

#include "content/configs/DesignConfig.h"
#include "content/text/DialogLocalizationConfig.h"
#include "engine/ui/Label.h"
#include "monetisation/store/PurchaseSystem.h"
#include "playerdata/DataHandler.h"

namespace dusk {
namespace {

constexpr const char* PriceUntilKnown = "USD 4.99";
constexpr const char* PerWeekId = "SubPerWeek";

} // namespace

void SubscriptionPriceText::OnEnable() {
    const std::string price =
        PurchaseSystem::Instance()->GetPriceText(_design->SubscriptionPurchasePacks.at(0).GetId());
    // While the store has no price text, the fallback stands in, giving "USD 4.99", a space and
    // the localised weekly wording.
    _text->SetText((price.empty() ? PriceUntilKnown : price) + " " +
                   _localization->GetText(PerWeekId, DataHandler::CurrentLanguage()));
}

void SubscriptionText::OnEnable() {
    const Ref<PurchaseSystem> purchases = PurchaseSystem::Instance();
    // Taking the callback off first keeps a single registration, however often the label is
    // enabled.
    purchases->Remove(this, &SubscriptionText::OnCheckText);
    purchases->AddPurchaseCallBack(this, &SubscriptionText::OnCheckText);
    UpdateView();
}

void SubscriptionText::UpdateView() {
    const std::string& id = PurchaseSystem::Instance()->IsSubscription() ? IdEnable : IdDisable;
    _text->SetText(_config->GetText(id, DataHandler::CurrentLanguage()));
}

void SubscriptionPerks::OnEnable() {
    const SubscriptionPurchasePack& pack = _design->SubscriptionPurchasePacks.at(0);
    _oneTimeHard->SetText(std::to_string(pack.OneTimeRewardHard));
    _dailyHard->SetText(std::to_string(pack.DailyHardCurrencyReward));
    _dailySecond->SetText(std::to_string(pack.DailySecondCurrencyReward));
    _perVideo->SetText(std::to_string(_design->RewardHardCurrencyPerRVSubscribed));
}

} // namespace dusk
