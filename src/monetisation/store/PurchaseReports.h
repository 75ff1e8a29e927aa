#pragma once

#include <string>

namespace dusk {

class AnalyticsHandler;
struct Product;

/// What the outside services are told of a purchase.
namespace PurchaseReports {

/// A store price as the store writes it, in the currency's two decimals: 5.00, not 5.
std::string PriceText(double price);

/// Reports to analytics, the social network and attribution, in that order. Throws for a damaged payload.
void Send(AnalyticsHandler& analytics, const Product& product);

/// Does nothing for a receipt that is not a JSON object.
void OnProcessPurchaseAttribution(const Product& product);

void CompletedAndroidPurchase(const std::string& productId, const std::string& currency, int quantity, double unitPrice,
                              const std::string& purchaseData, const std::string& signature);
void CompletedIosPurchase(const std::string& productId, const std::string& currency, int quantity, double unitPrice,
                          const std::string& transactionId, const std::string& receipt);

} // namespace PurchaseReports
} // namespace dusk
