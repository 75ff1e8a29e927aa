#pragma once

#include "framework/injection/Inject.h"
#include "framework/signals/Signals.h"

#include <vector>

namespace dusk {

class AnalyticsHandler;
class DataHandler;
class Label;
class ParticleEffect;
class ShopItem;
class SignalBus;
struct PurchasePack;
struct SubscriptionPurchasePack;

/// The shop screen with the two currency counters, and the creditor of the packs that are bought.
class ShopUI final : public Component, public IInject {
public:
    using OpenShopSignal = dusk::OpenShopSignal;

    static inline Ref<ShopUI> Instance;

    void OnInit() override;
    void OnStart() override;

    void OnOpenShop(OpenShopSignal signal);
    void OnOpen();
    void OnCloseInternal();

    /// The counters' buttons. They stay in view above the open shop, where they do nothing.
    void OnPressCounter();
    void OnClose();
    /// The tab buttons' reports; the scene swaps the pages.
    void OpenTab1() {}
    void OpenTab2();

    static void OnPurchase(const PurchasePack& pack);
    void OnPurchase(const SubscriptionPurchasePack& pack);
    void OnFinishPurchase(bool success, const std::string& id);

    void PlayParticleHardCurrency();
    void PlayParticleSecondCurrency();

    Ref<GameObject> View;

private:
    void Update() override;
    void OfferSubscription();

    In<DataHandler> _dataHandler;
    In<SignalBus> _signalBus;
    In<AnalyticsHandler> _analyticsHandler;
    Ref<Label> _diamondsText;
    Ref<Label> _keysText;
    /// One tile for each pack of the design config, in its order.
    std::vector<Ref<ShopItem>> _list;
    std::vector<Ref<ShopItem>> _listSub;
    Ref<ParticleEffect> _hardCurrencyParticles;
    Ref<ParticleEffect> _secondCurrencyParticles;
    /// The highest amounts seen in this scene; only going above one plays a burst.
    int _previousHardCurrency = 0;
    int _previousKeys = 0;
    RoutineHandle _closing;

    BOOST_DESCRIBE_CLASS(ShopUI, (), (OnPressCounter, OnClose, OpenTab1, OpenTab2, View), (),
                         (_dataHandler, _signalBus, _analyticsHandler, _diamondsText, _keysText, _list, _listSub,
                          _hardCurrencyParticles, _secondCurrencyParticles))
};

} // namespace dusk
