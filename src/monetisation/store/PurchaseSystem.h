#pragma once

#include "engine/core/CallbackList.h"
#include "framework/injection/Inject.h"
#include "services/Store.h"

#include <map>
#include <set>
#include <string>

namespace dusk {

class AnalyticsHandler;
class DataHandler;
class SignalBus;

/// The game's one client of the store. It lives for the run, on an object of its own.
///
/// A paid purchase is credited exactly once, wherever the game is killed. It waits until the scene has a creditor for
/// it; the creditor stores its transaction id in the same save as the goods; and only when that save has reached its
/// master copy is the store told. Until then the store delivers it again at every start, and the id tells whether it
/// is still owed.
class PurchaseSystem final : public Component, public IStoreListener, public IInject {
public:
    /// The save flag that follows the subscription.
    static constexpr const char* WAS_SUB = "WAS_SUB";

    /// Makes the client on first use, and injects it once in each scene. Empty only while the game quits.
    static Ref<PurchaseSystem> Instance();

    /// Raises the blocker. The attempt ends with one call of the callbacks.
    void BuyProductID(const std::string& productId);
    void RestorePurchases();
    void RefreshSub() { RestorePurchases(); }

    /// `method(success, productId)` hears the end of every attempt, with an empty id for a failure, until its owner is
    /// destroyed.
    template <class Owner, class Method>
    void AddPurchaseCallBack(Owner* owner, Method method) {
        _onPurchase.Add(owner, method);
    }

    template <class Method>
    void Remove(const Object* owner, Method method) {
        _onPurchase.Remove(owner, method);
    }

    /// Adds the callback that hands out products of that type. It must call `MarkCredited` when it does.
    template <class Owner, class Method>
    void AddCreditor(ProductType type, Owner* owner, Method method) {
        AddPurchaseCallBack(owner, method);
        _creditors[type] = owner;
    }

    /// Notes that the purchase being announced is credited. It does not save: call it just before the credit does.
    void MarkCredited() const;

    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    /// Once true, it stays true for the run.
    bool IsSubscription();
    static bool WasSub();
    /// Whether the subscription was bought and then cancelled.
    bool WasPurchasedEarly() const;
    /// Such as "USD 4.99"; empty until the store has started.
    std::string GetPriceText(const std::string& id) const;

    void OnInitializeFailed(InitializationFailureReason reason) override;
    void ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;
    void OnInitialized(IStoreController& controller, IStoreExtensionProvider& extensions) override;

private:
    void FixRefs();
    void InitPurchase();

    Routine OnPurchaseCallBack(StorePurchase purchase);
    bool CanCredit(ProductType type);
    Routine ConfirmOnceSaved(std::string transactionId);
    void SaveCredits();
    void OnPurchaseCall(bool success, const std::string& id);
    void LowerBlockers() const;

    const Product* FindProduct(const std::string& id) const;
    const Product* FindSubscription() const;
    bool IsSubscribedTo(const Product& product) const;

    static inline Ref<PurchaseSystem> _instance;
    static inline RunWide<bool> _wasInit;

    In<DataHandler> _dataHandler;
    In<AnalyticsHandler> _analytics;
    In<SignalBus> _signalBus;

    std::vector<ProductDefinition> _products;
    bool _isInitializing = false;
    int _failedStarts = 0;
    IStoreController* m_StoreController = nullptr;
    IStoreExtensionProvider* m_StoreExtensionProvider = nullptr;
    bool WasValidSub = false;

    CallbackList<bool, std::string> _onPurchase;
    std::map<ProductType, Ref<Object>> _creditors;
    /// The transaction that the callbacks are hearing of.
    std::string _announced;
    /// The transactions that have been credited, and that no finished save holds yet.
    std::set<std::string> _unsaved;

    BOOST_DESCRIBE_CLASS(PurchaseSystem, (), (), (), (_dataHandler, _analytics, _signalBus))
};

} // namespace dusk
