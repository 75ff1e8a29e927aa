/*
 * The store client starts once a scene supplies the design config, and keeps retrying until the
 * store answers. A purchase attempt goes from BuyProductID to the store and returns through
 * OnPurchaseFailed or ProcessPurchase. A paid one then runs as a routine: wait for a creditor,
 * report, announce it to the callbacks, save, and confirm to the store. The creditor and this
 * class meet in _announced, which names the transaction only while the callbacks run. Credited
 * transactions stay in _unsaved until a save that includes them has succeeded.
 */
#include "monetisation/store/PurchaseSystem.h"

#include "content/configs/DesignConfig.h"
#include "engine/core/GameTime.h"
#include "engine/core/PeerText.h"
#include "engine/io/Preferences.h"
#include "framework/injection/MonoDI.h"
#include "framework/signals/Signals.h"
#include "monetisation/analytics/AnalyticsHandler.h"
#include "monetisation/store/CreditedTransactions.h"
#include "monetisation/store/PurchaseReports.h"
#include "panels/blockers/CanvasBlocker.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>
#include <cmath>

namespace dusk {
namespace {

constexpr float FirstPauseSeconds = 1;
constexpr float LongestPauseSeconds = 60;

// Doubles from one second up to the limit: 0 failures give 1, 3 give 8, 5 give 32, and 6 would
// give 64 but is cut to 60.
float PauseAfter(int earlierFailures) {
    return std::min(std::ldexp(FirstPauseSeconds, earlierFailures), LongestPauseSeconds);
}

template <class Enumeration>
const char* NameOf(Enumeration value) {
    return boost::describe::enum_to_string(value, "Unknown");
}

// Keeps the config's order, on which FindSubscription relies when it takes the first subscription.
std::vector<ProductDefinition> ProductsOf(const DesignConfig& design) {
    std::vector<ProductDefinition> products;
    for (const PurchasePack& pack : design.PurchasePacks) {
        products.push_back({pack.GetId(), ProductType::Consumable});
    }
    for (const SubscriptionPurchasePack& pack : design.SubscriptionPurchasePacks) {
        products.push_back({pack.GetId(), ProductType::Subscription});
    }
    return products;
}

} // namespace

Ref<PurchaseSystem> PurchaseSystem::Instance() {
    if (!_instance) {
        // The flag outlives the object, so a client that has been destroyed is not made a second
        // time.
        if (std::exchange(*_wasInit, true)) {
            return nullptr;
        }
        _instance = &Scenes().PersistentRoot().AddChild("PurchaseSystem").AddComponent<PurchaseSystem>();
    }
    _instance->FixRefs();
    return _instance;
}

void PurchaseSystem::FixRefs() {
    // An empty _dataHandler marks references that still have to be injected, either on first use
    // or after a scene change. Before MonoDI exists nothing happens, and a later Instance call
    // tries again.
    if (!_dataHandler && MonoDI::Instance) {
        MonoDI::Instance->FixDependencies({this});
        InitPurchase();
    }
}

void PurchaseSystem::InitPurchase() {
    // Called again after each injection, so it must not start the store twice. _isInitializing
    // stays true through failed starts, which leaves the retries to OnInitializeFailed alone.
    if (m_StoreController || _isInitializing || !_dataHandler) {
        return;
    }
    _isInitializing = true;
    _products = ProductsOf(*_dataHandler->DesignConfig);
    Store().Initialize(_products, *this);
}

void PurchaseSystem::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Message("OnInitializeFailed InitializationFailureReason:{}", NameOf(reason));
    // The product list kept from InitPurchase is used again, so a retry does not need the scene's
    // data handler.
    After(PauseAfter(_failedStarts++), [this] { Store().Initialize(_products, *this); });
}

void PurchaseSystem::OnInitialized(IStoreController& controller, IStoreExtensionProvider& extensions) {
    Log::Message("OnInitialized: PASS");
    _isInitializing = false;
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
    for (const Product& product : controller.Products()) {
        Log::Message("{}", PeerText(product.LocalizedTitle));
        Log::Message("{}product.hasReceipt", product.Receipt.empty() ? "NOT " : "");
    }
    Log::Message("=====");
    // Asked for at every start, as soon as both store interfaces are set; IsInitialized requires
    // the two of them.
    RestorePurchases();
}

void PurchaseSystem::RestorePurchases() {
    if (!IsInitialized()) {
        Log::Message("RestorePurchases FAIL. Not initialized.");
    } else if (m_StoreExtensionProvider->CanRestoreTransactions()) {
        Log::Message("RestorePurchases started ...");
        m_StoreExtensionProvider->RestoreTransactions([](bool result) {
            Log::Message("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                         result ? "True" : "False");
        });
    } else {
        Log::Message("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                     m_StoreExtensionProvider->PlatformName());
    }
}

void PurchaseSystem::BuyProductID(const std::string& productId) {
    // Raised before the checks, so each early return below must go through OnPurchaseCall, which
    // lowers it again.
    _signalBus->Fire(CanvasBlackWait{true});
    if (!IsInitialized()) {
        OnPurchaseCall(false, "");
        Log::Message("BuyProductID FAIL. Not initialized.");
        return;
    }
    const Product* product = FindProduct(productId);
    if (!product || !product->AvailableToPurchase) {
        Log::Message(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        OnPurchaseCall(false, "");
        return;
    }
    Log::Message("Purchasing product asychronously: '{}'", productId);
    m_StoreController->InitiatePurchase(productId);
}

void PurchaseSystem::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    OnPurchaseCall(false, "");
    Log::Message("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.StoreSpecificId,
                 NameOf(reason));
}

void PurchaseSystem::ProcessPurchase(const StorePurchase& purchase) {
    StartRoutine(OnPurchaseCallBack(purchase));
}

// Takes the purchase by value, since the routine outlives the store's call. The product reference
// below points into that copy and stays valid across the waits.
Routine PurchaseSystem::OnPurchaseCallBack(StorePurchase purchase) {
    const ProductDefinition& product = purchase.PurchasedProduct.Definition;
    co_await NextFrame();
    if (!CanCredit(product.Type)) {
        // The wait can be long, for instance when the store delivers an old purchase in a scene
        // without a shop, so the player must not be kept behind the blocker.
        LowerBlockers();
        co_await Until([this, type = product.Type] { return CanCredit(type); });
    }

    // The scene may have changed during the wait, and the references are needed from here on.
    FixRefs();
    // A purchase that was credited earlier but never confirmed skips both the reports and the
    // credit, and goes straight to confirmation.
    if (!CreditedTransactions::Contains(purchase.TransactionId)) {
        Guarded([&] { PurchaseReports::Send(*_analytics, purchase.PurchasedProduct); });
        _announced = purchase.TransactionId;
        OnPurchaseCall(true, product.Id);
        // Cleared at once, so that a later MarkCredited cannot record this transaction again.
        _announced.clear();
    }

    // Looked up again because only the creditor's MarkCredited adds the id. If it did not, the
    // purchase is left unconfirmed and the store will deliver it again.
    if (CreditedTransactions::Contains(purchase.TransactionId)) {
        co_await ConfirmOnceSaved(purchase.TransactionId);
    } else {
        Log::Error("The purchase of {} was not credited, and stays pending in the store", product.Id);
    }
}

bool PurchaseSystem::CanCredit(ProductType type) {
    // Both are needed: someone to hand out the goods, and a backend to save them.
    return _creditors[type] && DataBaseProxy::Instance().Backend();
}

void PurchaseSystem::MarkCredited() const {
    if (!_announced.empty()) {
        CreditedTransactions::Add(_announced);
    }
}

// The device's copy of a cloud save is not enough: the next login may replace it with the server's. A save that fails,
// or is dropped because an upload is under way, is asked for again.
Routine PurchaseSystem::ConfirmOnceSaved(std::string transactionId) {
    _unsaved.insert(transactionId);
    const auto isSaved = [this, transactionId] { return !_unsaved.contains(transactionId); };
    // Saves at once, then again after 1, 2, 4 seconds and so on up to 60. The wait ends early when
    // a save started for another purchase covers this one too.
    for (int failures = 0; !isSaved(); ++failures) {
        SaveCredits();
        const double retryAt = Time().Elapsed() + PauseAfter(failures);
        co_await Until([isSaved, retryAt] { return isSaved() || Time().Elapsed() >= retryAt; });
    }
    m_StoreController->ConfirmPurchase(transactionId);
}

// Only one upload runs at a time, so it counts for every purchase that was credited before it began.
void PurchaseSystem::SaveCredits() {
    // The set is copied as the save begins. If A is credited, the upload starts and B is credited
    // meanwhile, success removes only A, and B waits for the next save.
    DataBaseProxy::Instance().Save(Weak(this, [this, included = _unsaved](const ISaveResult& result) {
        // The local backend reports success even when the disk is full.
        if (result.IsSuccess && Prefs().Flush()) {
            std::erase_if(_unsaved, [&](const std::string& id) { return included.contains(id); });
        }
        DataHandler::OnSave(result);
    }));
}

void PurchaseSystem::OnPurchaseCall(bool success, const std::string& id) {
    // Lowered before the callbacks, so that a blocker raised by one of them is not undone.
    LowerBlockers();
    _onPurchase.Invoke(success, id);
}

void PurchaseSystem::LowerBlockers() const {
    if (const Ref<CanvasBlocker> blocker = Scenes().Find<CanvasBlocker>()) {
        blocker->ResetState();
    }
    // The bus can be empty here, because a purchase may lower the blockers before FixRefs has run
    // in a new scene.
    if (_signalBus) {
        _signalBus->Fire(CanvasBlackWait{false});
    }
}

bool PurchaseSystem::IsSubscription() {
    // Only a positive answer is kept. While it is false the store is asked on each call, so a
    // subscription bought during the run is noticed.
    if (!WasValidSub) {
        const Product* subscription = FindSubscription();
        WasValidSub = subscription && IsSubscribedTo(*subscription);
    }
    return WasValidSub;
}

bool PurchaseSystem::IsSubscribedTo(const Product& product) const {
    // The controller needs no check of its own, since a product can only be found once the store
    // has started.
    return !product.Receipt.empty() &&
           m_StoreController->ReadSubscription(product).State == SubscriptionState::Subscribed;
}

bool PurchaseSystem::WasSub() {
    // Reads the save and not the store, so it can answer before the store has started.
    return DataBaseProxy::Instance().GetBool(WAS_SUB, false);
}

bool PurchaseSystem::WasPurchasedEarly() const {
    const Product* subscription = FindSubscription();
    return subscription && m_StoreController->ReadSubscription(*subscription).IsCancelled;
}

std::string PurchaseSystem::GetPriceText(const std::string& id) const {
    const Product* product = FindProduct(id);
    return product && !product->IsoCurrencyCode.empty()
               ? fmt::format("{} {}", product->IsoCurrencyCode, PurchaseReports::PriceText(product->LocalizedPrice))
               : "";
}

// The pointer leads into the controller's own list; the callers use it at once and do not keep it.
const Product* PurchaseSystem::FindProduct(const std::string& id) const {
    if (!IsInitialized()) {
        return nullptr;
    }
    const std::vector<Product>& products = m_StoreController->Products();
    const auto found = std::ranges::find_if(products, [&](const Product& each) { return each.Definition.Id == id; });
    return found == products.end() ? nullptr : &*found;
}

// Considers only the first subscription in the config, so a receipt for a later one does not
// count.
const Product* PurchaseSystem::FindSubscription() const {
    const auto first = std::ranges::find(_products, ProductType::Subscription, &ProductDefinition::Type);
    return first == _products.end() ? nullptr : FindProduct(first->Id);
}

} // namespace dusk
