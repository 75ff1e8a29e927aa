#pragma once

#include "engine/data/Asset.h"
#include "framework/injection/Inject.h"
#include "framework/signals/Signals.h"

namespace dusk {

class SignalBus;
struct DesignConfig;

/// The subscription offer, and the creditor of a subscription that was bought.
class CanvasPurchaseSub final : public Component, public IInject {
public:
    /// Injects itself once more; `_isSub` keeps the second `OnInit` from registering again.
    void Start() override;
    void OnInit() override;

    void OnOpenShop(ShopSubSignal) { Show(); }
    void Show() { _root->SetActive(true); }
    void Close() { _root->SetActive(false); }
    void Purchase();
    void OnFinishPurchase(bool success, const std::string& id);

private:
    In<SignalBus> _signalBus;
    Ref<GameObject> _root;
    Asset<DesignConfig> _config;
    bool _isSub = false;

    BOOST_DESCRIBE_CLASS(CanvasPurchaseSub, (), (Show, Close, Purchase), (), (_signalBus, _root, _config))
};

} // namespace dusk
