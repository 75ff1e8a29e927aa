/*
 * Opening and closing go over the signal bus, so the shop's own buttons and outside callers take
 * the same path through OnOpenShop. A click on a pack tile starts a store purchase, whose end
 * comes back to OnFinishPurchase, where the goods are credited. A click on a subscription tile
 * only signals the subscription offer. Update reads the balances each frame, so the counters
 * follow a change from anywhere.
 */
#include "monetisation/shop/ShopUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "framework/signals/SignalBus.h"
#include "monetisation/analytics/AnalyticsHandler.h"
#include "monetisation/shop/ShopItem.h"
#include "monetisation/store/PurchaseSystem.h"
#include "playerdata/DataHandler.h"

#include <algorithm>

namespace dusk {
namespace {

constexpr float CloseDelay = 0.1f;
constexpr int OpenedStep = 0;
constexpr int SecondTabStep = 1;

} // namespace

void ShopUI::OnInit() {
    Instance = this;
    _signalBus->Sub(this, &ShopUI::OnOpenShop);
    // Starting from the current balances keeps the first Update from playing a burst for what the
    // player already owned.
    _previousHardCurrency = _dataHandler->HardCurrency();
    _previousKeys = _dataHandler->SecondCurrency();
}

void ShopUI::OnStart() {
    const Ref<PurchaseSystem> purchases = PurchaseSystem::Instance();
    const DesignConfig& design = *_dataHandler->DesignConfig;
    for (std::size_t i = 0; i < design.PurchasePacks.size(); ++i) {
        // Tiles and packs are paired by index; at() throws if the config has more packs than the
        // scene has tiles.
        _list.at(i)->Init(purchases, design.PurchasePacks[i], [](const PurchasePack& pack) { OnPurchase(pack); });
    }
    for (std::size_t i = 0; i < design.SubscriptionPurchasePacks.size(); ++i) {
        _listSub.at(i)->Init(purchases, design.SubscriptionPurchasePacks[i],
                             Weak(this, [this](const SubscriptionPurchasePack& pack) { OnPurchase(pack); }));
    }
    purchases->AddCreditor(ProductType::Consumable, this, &ShopUI::OnFinishPurchase);
}

void ShopUI::Update() {
    const int hard = _dataHandler->HardCurrency();
    const int keys = _dataHandler->SecondCurrency();
    // With a mark of 100, spending down to 40 and earning back to 90 plays nothing, while reaching
    // 110 plays a burst and moves the mark to 110.
    if (hard > _previousHardCurrency) {
        PlayParticleHardCurrency();
        _previousHardCurrency = hard;
    }
    if (keys > _previousKeys) {
        PlayParticleSecondCurrency();
        _previousKeys = keys;
    }
    _diamondsText->SetText(std::to_string(hard));
    _keysText->SetText(std::to_string(keys));
}

void ShopUI::OnOpenShop(OpenShopSignal signal) {
    if (signal.IsOpen) {
        OnOpen();
    } else {
        OnCloseInternal();
    }
}

void ShopUI::OnOpen() {
    // Without this, a shop reopened within the 0.1 seconds of a pending close would be hidden
    // again.
    _closing.Stop();
    _analyticsHandler->SendOpenShopStep(OpenedStep);
    View->SetActive(true);
    OfferSubscription();
}

void ShopUI::OnCloseInternal() {
    _closing.Stop();
    _closing = After(CloseDelay, [this] { View->SetActive(false); });
}

void ShopUI::OnPressCounter() {
    if (!View->IsActiveSelf()) {
        _signalBus->Fire(OpenShopSignal{true});
    }
}

void ShopUI::OnClose() {
    _signalBus->Fire(OpenShopSignal{false});
}

void ShopUI::OpenTab2() {
    _analyticsHandler->SendOpenShopStep(SecondTabStep);
}

void ShopUI::OnPurchase(const PurchasePack& pack) {
    PurchaseSystem::Instance()->BuyProductID(pack.GetId());
}

void ShopUI::OnPurchase(const SubscriptionPurchasePack&) {
    OfferSubscription();
}

void ShopUI::OfferSubscription() {
    if (!PurchaseSystem::Instance()->IsSubscription()) {
        _signalBus->Fire(ShopSubSignal{});
    }
}

void ShopUI::OnFinishPurchase(bool, const std::string& id) {
    const std::vector<PurchasePack>& packs = _dataHandler->DesignConfig->PurchasePacks;
    // The id decides, not the success flag: a failed attempt arrives with an empty id, and a
    // subscription's id is not searched for in this list.
    if (const auto pack = std::ranges::find(packs, id, &PurchasePack::GetId); pack != packs.end()) {
        // Marked before Credit, so that the save made for the goods also holds the transaction id.
        PurchaseSystem::Instance()->MarkCredited();
        _dataHandler->Credit(pack->AmounntHardCurrency, pack->AmounntSecondCurrency);
    }
}

void ShopUI::PlayParticleHardCurrency() {
    _hardCurrencyParticles->Play();
}

void ShopUI::PlayParticleSecondCurrency() {
    _secondCurrencyParticles->Play();
}

} // namespace dusk
