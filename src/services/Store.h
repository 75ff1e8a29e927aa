#pragma once

#include "engine/core/RunContext.h"

#include <boost/describe/enum.hpp>

#include <functional>
#include <string>
#include <vector>

namespace dusk {

enum class ProductType { Consumable, Subscription };

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
};

struct Product {
    ProductDefinition Definition;
    std::string StoreSpecificId;
    bool AvailableToPurchase = false;
    std::string LocalizedTitle;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    /// Empty without one. A JSON object whose "Payload" holds, as JSON text, the purchase data under "json" and its
    /// signature under "signature".
    std::string Receipt;
};

/// Something the player has paid for.
struct StorePurchase {
    /// The same each time this purchase is delivered.
    std::string TransactionId;
    /// With the receipt of this purchase.
    Product PurchasedProduct;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
BOOST_DESCRIBE_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

enum class PurchaseFailureReason { PurchasingUnavailable, ExistingPurchasePending, UserCancelled, PaymentDeclined };
BOOST_DESCRIBE_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, UserCancelled,
                    PaymentDeclined)

enum class SubscriptionState { Subscribed, NotSubscribed, Unsupported };

struct SubscriptionInfo {
    SubscriptionState State = SubscriptionState::Unsupported;
    /// It will not be renewed, though it may still be running.
    bool IsCancelled = false;
};

/// A store that has started.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    virtual const std::vector<Product>& Products() const = 0;
    /// Ends in one `ProcessPurchase` or one `OnPurchaseFailed`.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Tells the store that the player has their goods. Until then it delivers the purchase again at every start.
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;
    /// What the product's receipt says now; `Unsupported` for one that cannot be read.
    virtual SubscriptionInfo ReadSubscription(const Product& product) const = 0;
};

/// What differs from one platform's store to another's.
class IStoreExtensionProvider {
public:
    virtual ~IStoreExtensionProvider() = default;

    virtual std::string PlatformName() const = 0;
    /// Only Apple's store waits to be asked; the others restore when they start.
    virtual bool CanRestoreTransactions() const = 0;
    virtual void RestoreTransactions(std::function<void(bool)> onFinished) = 0;
};

/// Called on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// The purchase stays pending until it is confirmed.
    virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    /// Both live for the rest of the run.
    virtual void OnInitialized(IStoreController& controller, IStoreExtensionProvider& extensions) = 0;
};

/// The platform's in-app purchase store.
class IStore {
public:
    virtual ~IStore() = default;

    /// The listener must live until the run's last frame. It is told once how this went.
    virtual void Initialize(std::vector<ProductDefinition> products, IStoreListener& listener) = 0;
};

inline IStore& Store() {
    return Service<IStore>();
}

} // namespace dusk
