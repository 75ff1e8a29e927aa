/*
 * A shop tile shows what a pack holds and costs, and passes a click on to the action it was given.
 * Each Init overload fills its own pack and action and leaves the other pair alone, so calling
 * both on one tile would make a click run both actions.
 */
#pragma once

#include "content/configs/DesignConfig.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>

namespace dusk {

class Label;
class PurchaseSystem;

/// A tile of the shop: a currency pack or a subscription.
class ShopItem final : public Component {
public:
    using PackAction = std::function<void(const PurchasePack&)>;
    using SubscriptionAction = std::function<void(const SubscriptionPurchasePack&)>;

    void Init(Ref<PurchaseSystem> purchaseSystem, const PurchasePack& pack, PackAction onPurchase);
    void Init(Ref<PurchaseSystem> purchaseSystem, const SubscriptionPurchasePack& pack, SubscriptionAction onPurchase);

    void OnClick();
    std::string GetPrice(const std::string& id) const;

private:
    // A tile that comes into view again has its current price without waiting for Update.
    void OnEnable() override { ShowPrice(); }
    void Update() override { ShowPrice(); }
    void ShowPrice();

    Ref<PurchaseSystem> _purchaseSystem;
    /// Any of the three may be absent.
    Ref<Label> _amountKeys;
    Ref<Label> _amountDiamonds;
    Ref<Label> _price;
    PackAction _onPurchase;
    SubscriptionAction _onPurchaseSub;
    // Empty until its Init overload has run; a click before that does nothing.
    std::optional<PurchasePack> _pack;
    std::optional<SubscriptionPurchasePack> _packSub;

    BOOST_DESCRIBE_CLASS(ShopItem, (), (OnClick), (), (_amountKeys, _amountDiamonds, _price))
};

} // namespace dusk
