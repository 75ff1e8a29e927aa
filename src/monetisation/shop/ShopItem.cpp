/*
 * Init binds a tile to its pack and to the action for a click, and the price is then written again
 * each frame, because the store may start later than the shop.
 */
#include "monetisation/shop/ShopItem.h"

#include "engine/ui/Label.h"
#include "framework/ui/StringUtils.h"
#include "monetisation/store/PurchaseSystem.h"

namespace dusk {
namespace {

// A pack without one of the currencies leaves that label as the scene set it.
void ShowAmount(const Ref<Label>& label, int amount) {
    if (label && amount > 0) {
        std::string text = StringUtils::ToKMB(amount);
        std::erase(text, '$');
        label->SetText(text);
    }
}

} // namespace

void ShopItem::Init(Ref<PurchaseSystem> purchaseSystem, const PurchasePack& pack, PackAction onPurchase) {
    _purchaseSystem = std::move(purchaseSystem);
    _pack = pack;
    _onPurchase = std::move(onPurchase);
    ShowAmount(_amountKeys, pack.AmounntSecondCurrency);
    ShowAmount(_amountDiamonds, pack.AmounntHardCurrency);
}

void ShopItem::Init(Ref<PurchaseSystem> purchaseSystem, const SubscriptionPurchasePack& pack,
                    SubscriptionAction onPurchase) {
    _purchaseSystem = std::move(purchaseSystem);
    _packSub = pack;
    _onPurchaseSub = std::move(onPurchase);
}

void ShopItem::OnClick() {
    if (_pack) {
        CallIfSet(_onPurchase, *_pack);
    }
    if (_packSub) {
        CallIfSet(_onPurchaseSub, *_packSub);
    }
}

std::string ShopItem::GetPrice(const std::string& id) const {
    return _purchaseSystem->GetPriceText(id);
}

void ShopItem::ShowPrice() {
    // The pack is tested first because Init sets it together with the purchase system, and
    // OnEnable may run before Init. A subscription tile has no _pack, so it gets no price here.
    if (_pack && _price) {
        _price->SetText(GetPrice(_pack->GetId()));
    }
}

} // namespace dusk
