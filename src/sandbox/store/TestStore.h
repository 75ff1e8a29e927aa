#pragma once

#include "sandbox/store/TestLedger.h"
#include "services/Store.h"

#include <optional>

namespace dusk {

/// A store that charges nothing. The player buys or cancels on a sheet; purchases survive a restart, those not
/// confirmed are delivered again at each start, and a subscription runs for one week and is not renewed.
class TestStore final : public IStore, public IStoreController, public IStoreExtensionProvider {
public:
    /// Ways to misbehave on purpose.
    struct Faults {
        /// So many of the coming starts fail.
        int FailedStarts = 0;
        /// Every purchase that the player agrees to fails with this.
        std::optional<PurchaseFailureReason> Refusal;
        /// New purchases carry this in place of their receipt.
        std::optional<std::string> Receipt;
    };

    /// `language` gives the code of the language to name products in.
    TestStore(std::filesystem::path ledgerFile, std::function<std::string()> language);

    void Initialize(std::vector<ProductDefinition> products, IStoreListener& listener) override;

    const std::vector<Product>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override { _ledger.Confirm(transactionId); }
    SubscriptionInfo ReadSubscription(const Product& product) const override;

    std::string PlatformName() const override { return "Desktop"; }
    bool CanRestoreTransactions() const override { return false; }
    void RestoreTransactions(std::function<void(bool)> onFinished) override { onFinished(false); }

    const TestLedger& Ledger() const { return _ledger; }

    Faults Misbehaviour;

private:
    void Start(const std::vector<ProductDefinition>& definitions);
    void Describe(Product& product) const;
    Product* Find(const std::string& productId);
    void Charge(Product& product);
    void Deliver(Product product, const TestTransaction& transaction) const;

    TestLedger _ledger;
    std::function<std::string()> _language;
    IStoreListener* _listener = nullptr;
    std::vector<Product> _products;
};

} // namespace dusk
