// Inside the open wardrobe: browsing, buying and choosing.

#include "framework/injection/MonoDI.h"
#include "story/skins/ChosenLook.h"
#include "story/wardrobe/CharacterCosmeticsView.h"

namespace dusk {
namespace {

using enum CosmeticItemStatus;

constexpr Vec2 DressTabPosition{0, 203};
constexpr const char* BrowsingEmotion = "Happy";
constexpr const char* PurchaseEmotion = "BigSmile";
// Bounds the walk in GetNextId, which would otherwise circle forever when every item is locked.
// With three locked items, 1000 single steps forward from index 0 end at index 1, and that locked
// item's id is returned.
constexpr int MostStepsOverLockedItems = 1000;

constexpr float CloseAfterChoice = 0.7f;
/// One second until the smile appears, and one to see it.
constexpr float LeaveAfterPurchase = 2;
// Counted from the end of LeaveAfterPurchase, so the view closes 2 + 0.2 = 2.2 seconds after a
// purchase.
constexpr float CloseAfterLeaving = 0.2f;

/// No item counts as a locked one.
CosmeticItemStatus StatusOf(const CosmeticItem* item) {
    return item ? item->GetStatus(DataHandler::RuntimeStoryId()) : Locked;
}

const char* CaptionIdOf(CosmeticItemStatus status) {
    switch (status) {
    case Available:
        return "Select";
    case Purchasable:
        return "Buy";
    default:
        return "Close";
    }
}

} // namespace

void CharacterCosmeticsView::TabDress(bool value) {
    _signalBus->Fire(OnOpenCosmetics{true});
    _isDress = value;
    _seq.Kill();
    _seq.Append(_charaterPreview->ScaleTo(value ? AnimationScale : 1, _timeAnimation))
        .Join(_charaterPreview->AnchoredMoveTo(value ? DressTabPosition : Vec2(0), _timeAnimation));

    for (const Ref<GameObject>& part : {_dressEnable, _hairDisable, _tabHair}) {
        part->SetActive(value);
    }
    for (const Ref<GameObject>& part : {_dressDisable, _hairEnable, _tabDress}) {
        part->SetActive(!value);
    }
    // _isDress must be set by now, as CurrentItem reads it to pick the list and the id whose offer
    // is shown.
    UpdateSkin(_dressId, _hairId, BrowsingEmotion);
}

const std::vector<CosmeticItem>& CharacterCosmeticsView::TabItems() const {
    const CosmeticsConfig& catalogue = _container->CosmeticsConfig();
    return _isDress ? catalogue.DressItems : catalogue.HairItem;
}

const CosmeticItem* CharacterCosmeticsView::CurrentItem() const {
    return FindItem(TabItems(), _isDress ? _dressId : _hairId);
}

void CharacterCosmeticsView::IncrementSkinUpdate(int amount) {
    std::string& id = _isDress ? _dressId : _hairId;
    id = GetNextId(id, TabItems(), amount, 0);
    UpdateSkin(_dressId, _hairId, BrowsingEmotion);
}

std::string CharacterCosmeticsView::GetNextId(std::string id, const std::vector<CosmeticItem>& items,
                                              int incrementAmount, int timeRecursion) {
    // Each turn goes on from the id reached last; an empty list gives the id back unchanged.
    for (; timeRecursion < MostStepsOverLockedItems && !items.empty(); ++timeRecursion) {
        const CosmeticItem* current = FindItem(items, id);
        // The subtraction needs FindItem to point into this very vector. An unknown id lands on
        // index 0, whatever the amount. Past either end the walk goes to the opposite one: of four
        // items, index 3 plus 1 is 4, so the first, and index 0 minus 1 is -1, so the last. The
        // excess is not carried over: 3 plus 2 gives the first as well.
        const std::ptrdiff_t index = current ? current - items.data() + incrementAmount : 0;
        const CosmeticItem& next = index < 0                    ? items.back()
                                   : index >= std::ssize(items) ? items.front()
                                                                : items[static_cast<std::size_t>(index)];
        id = next.Id;
        if (StatusOf(&next) != Locked) {
            break;
        }
    }
    return id;
}

void CharacterCosmeticsView::UpdateSkin(const std::string& dressId, const std::string& hairId,
                                        const std::string& emotion) {
    // ShowOffer fires on the bus without a check, so it has to be injected before that call.
    if (!_signalBus) {
        MonoDI::Instance->FixDependencies({this});
    }
    if (_chapterSkinHandler) {
        _chapterSkinHandler->SetEmotion(emotion, dressId, hairId, true);
    }
    if (_characterAppearAnimation) {
        _characterAppearAnimation->Animate(true);
    }
    ShowOffer(CurrentItem());
}

void CharacterCosmeticsView::ShowOffer(const CosmeticItem* item) const {
    const CosmeticItemStatus status = StatusOf(item);
    _bigDescription->SetText(item ? item->GetDescription() : "");
    _signalBus->Fire(IsPresentPaidItem{false});
    if (status == Purchasable) {
        _signalBus->Fire(IsPresentPaidItem{true});
    }
    BuyButton->SetActive(status == Purchasable);
    SelectButton->SetActive(item && status != Purchasable);
    // StatusOf gives Locked for null, so the item exists here. A locked item leaves the price text
    // as it was.
    if (status != Locked) {
        _prise->SetText(std::to_string(item->PriceHardCurrency));
    }
    // At most one of the two buttons is active, so both can carry the same caption.
    const std::string caption = _config->GetText(CaptionIdOf(status), DataHandler::CurrentLanguage());
    _buyText->SetText(caption);
    _selectText->SetText(caption);
}

void CharacterCosmeticsView::Submit() {
    const CosmeticItem* item = CurrentItem();
    switch (StatusOf(item)) {
    case Available:
        Choose();
        break;
    case Purchasable:
        Buy(*item);
        break;
    case Locked:
        break;
    }
}

void CharacterCosmeticsView::Choose() {
    HideCharacter();
    // Scheduled only after HideCharacter, because that calls ClearWaitRoutine.
    Schedule(CloseAfterChoice, [this] { OnCloseView(); });
    StoreOwnedLook();
    _signalBus->Fire(OnUpdateCharacterView{});
}

void CharacterCosmeticsView::Buy(const CosmeticItem& item) {
    const auto takeAndWear = [&] {
        // The purchase is recorded first because StoreOwnedLook keeps only items that are
        // Available.
        item.SetPurchased(DataHandler::RuntimeStoryId());
        StoreOwnedLook();
    };
    // A false result opens the shop and leaves the wardrobe open: no analytics, no reward and no
    // closing.
    if (!_dataHandler->TrySpendHardCurrency(item.PriceHardCurrency, takeAndWear)) {
        _signalBus->Fire(OpenShopSignal{true});
        return;
    }
    _analyticsHandler->SendPurchaseCosmeticItem(item);
    PlayerReward();
    UpdateSkin(_dressId, _hairId, PurchaseEmotion);
    Schedule(LeaveAfterPurchase, [this] {
        HideCharacter();
        Schedule(CloseAfterLeaving, [this] { OnCloseView(); });
    });
    _signalBus->Fire(OnUpdateCharacterView{});
}

void CharacterCosmeticsView::StoreOwnedLook() const {
    const CosmeticsConfig& catalogue = _container->CosmeticsConfig();
    // Hair and dress are checked apart, since the look may pair an owned item with one only tried
    // on. With owned hair and an unbought dress, the hair is stored and the dress stored earlier
    // stays.
    if (StatusOf(FindItem(catalogue.HairItem, _hairId)) == Available) {
        _dataHandler->SetHairId(_hairId);
    }
    if (StatusOf(FindItem(catalogue.DressItems, _dressId)) == Available) {
        _dataHandler->SetDressId(_dressId);
    }
}

void CharacterCosmeticsView::HideCharacter() {
    // Comes before HideDialog because it calls Animate(true) on the same animation, which must not
    // follow the hiding.
    UpdateSkin(_dressId, _hairId, BrowsingEmotion);
    _seq.Kill();
    ClearWaitRoutine();
    for (Skin* skin : _skinView->GetComponentsInChildren<Skin>()) {
        skin->StopRoutine();
    }
    if (_characterAppearAnimation) {
        _characterAppearAnimation->HideDialog();
    }
}

} // namespace dusk
