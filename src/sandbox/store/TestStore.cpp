/*
 * Plays the part of a real store, with a ledger file as its record of purchases. `Initialize` must
 * come first, since it sets the `_listener` that every result goes to. A purchase runs from
 * `InitiatePurchase` through the sheet to `Charge`, which records it and calls `Deliver`. It
 * counts as open until the listener calls `ConfirmPurchase`, and `Start` delivers open ones again.
 */
#include "sandbox/store/TestStore.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/TaskPool.h"
#include "engine/data/AssetLoading.h"
#include "sandbox/store/PurchaseSheet.h"
#include "sandbox/store/TestCatalogue.h"
#include "sandbox/store/TestReceipt.h"

#include <algorithm>

namespace dusk {
namespace {

constexpr const char* CatalogueName = "sandbox/TestCatalogue";
constexpr const char* FallbackLanguage = "EN";
constexpr std::chrono::weeks SubscriptionLength(1);

} // namespace

TestStore::TestStore(std::filesystem::path ledgerFile, std::function<std::string()> language)
    : _ledger(std::move(ledgerFile)), _language(std::move(language)) {}

void TestStore::Initialize(std::vector<ProductDefinition> products, IStoreListener& listener) {
    _listener = &listener;
    // The task owns the definitions, as it may run after this call has returned.
    Tasks().Post([this, products = std::move(products)] { Start(products); });
}

void TestStore::Start(const std::vector<ProductDefinition>& definitions) {
    // With `FailedStarts` at 2, two starts fail and the third goes through.
    if (Misbehaviour.FailedStarts > 0) {
        --Misbehaviour.FailedStarts;
        _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }

    _products.clear();
    for (const ProductDefinition& definition : definitions) {
        Product& product = _products.emplace_back();
        product.Definition = definition;
        Describe(product);
    }
    // The ledger is oldest first, so the latest purchase of a subscription leaves its receipt on
    // the product. This comes before `OnInitialized`, so the listener can read subscriptions at
    // once.
    for (const TestTransaction& transaction : _ledger.Transactions()) {
        Product* product = Find(transaction.ProductId);
        if (product && product->Definition.Type == ProductType::Subscription) {
            product->Receipt = transaction.Receipt;
        }
    }
    _listener->OnInitialized(*this, *this);

    // A copy, as the listener may confirm at once.
    for (const TestTransaction& transaction : std::vector(_ledger.Transactions())) {
        if (const Product* product = Find(transaction.ProductId); product && !transaction.IsConfirmed) {
            Deliver(*product, transaction);
        }
    }
}

void TestStore::Describe(Product& product) const {
    const Asset<TestCatalogue> catalogue = FindAsset<TestCatalogue>(CatalogueName);
    const auto listing = catalogue->Listings.find(product.Definition.Id);
    product.StoreSpecificId = product.Definition.Id;
    product.AvailableToPurchase = listing != catalogue->Listings.end();
    if (product.AvailableToPurchase) {
        const auto& titles = listing->second.Titles;
        // A listing without the current language falls back to its `EN` title. `at` throws if that
        // is missing too, so every listing needs one.
        product.LocalizedTitle = titles.at(titles.contains(_language()) ? _language() : FallbackLanguage);
        product.LocalizedPrice = listing->second.Price;
        product.IsoCurrencyCode = catalogue->Currency;
    }
}

Product* TestStore::Find(const std::string& productId) {
    const auto found = std::ranges::find(_products, productId, &Product::StoreSpecificId);
    return found == _products.end() ? nullptr : &*found;
}

void TestStore::InitiatePurchase(const std::string& productId) {
    Product* product = Find(productId);
    if (!product || !product->AvailableToPurchase) {
        // An unknown id is reported with an empty product, as there is none to name.
        _listener->OnPurchaseFailed(product ? *product : Product(), PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    // The player may have changed the language since the start.
    Describe(*product);
    // The answer keeps a pointer into `_products`, so the vector must stay as it is while the
    // sheet is open.
    PurchaseSheet::Open(*product, [this, product](bool isAgreed) {
        if (!isAgreed) {
            _listener->OnPurchaseFailed(*product, PurchaseFailureReason::UserCancelled);
        } else if (Misbehaviour.Refusal) {
            _listener->OnPurchaseFailed(*product, *Misbehaviour.Refusal);
        } else {
            Charge(*product);
        }
    });
}

void TestStore::Charge(Product& product) {
    const std::string id = NewGuid();
    const std::string& productId = product.Definition.Id;
    const TestTransaction transaction{id, productId,
                                      Misbehaviour.Receipt.value_or(TestReceipt::Write(id, productId, Now())), false};
    try {
        // The purchase is on disk before the listener hears of it, so one cut short by a crash is
        // delivered at the next start. If it cannot be written, nothing is delivered and the
        // purchase fails.
        _ledger.Add(transaction);
    } catch (const std::filesystem::filesystem_error& failure) {
        Log::Error("{}", Log::Describe(failure));
        _listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined);
        return;
    }
    if (product.Definition.Type == ProductType::Subscription) {
        product.Receipt = transaction.Receipt;
    }
    Deliver(product, transaction);
}

// `product` is a copy, so the receipt of a product that is not a subscription goes to the listener
// without staying in `_products`.
void TestStore::Deliver(Product product, const TestTransaction& transaction) const {
    product.Receipt = transaction.Receipt;
    _listener->ProcessPurchase({transaction.Id, std::move(product)});
}

SubscriptionInfo TestStore::ReadSubscription(const Product& product) const {
    const std::optional<DateTime> bought = TestReceipt::ReadPurchaseTime(product.Receipt);
    if (!bought || product.Definition.Type != ProductType::Subscription) {
        return {};
    }
    // A subscription bought on a Monday at 10:00 runs until just before 10:00 on the next Monday;
    // at 10:00 sharp it has ended.
    const bool isRunning = Now() < *bought + SubscriptionLength;
    return {isRunning ? SubscriptionState::Subscribed : SubscriptionState::NotSubscribed, !isRunning};
}

} // namespace dusk
