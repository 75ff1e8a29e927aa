/*
 * Turns calls to the analytics, attribution, marketing and vibration services into entries of one
 * report log. An entry has a category, a name and JSON details, and the services share the log by
 * reference. Marketing is the one that also answers its caller, through a posted task.
 */
#include "sandbox/reports/LoggedServices.h"

#include "engine/core/TaskPool.h"
#include "sandbox/reports/ReportLog.h"

#include <nlohmann/json.hpp>

namespace dusk {

void LoggedProgressionAnalytics::ReportDesign(const std::string& name, std::optional<float> value) {
    // A missing value is logged as null, which keeps it distinct from a reported 0.
    _reports.Add("design", name, value ? Json{{"value", *value}} : Json());
}

void LoggedProgressionAnalytics::ReportProgression(ProgressionStatus status, const std::string& firstLevel,
                                                   const std::string& secondLevel) {
    // Any status other than Start is logged as "complete".
    _reports.Add("progression", status == ProgressionStatus::Start ? "start" : "complete",
                 {{"first", firstLevel}, {"second", secondLevel}});
}

void LoggedProgressionAnalytics::ReportBusiness(const BusinessEvent& purchase) {
    _reports.Add("business", "purchase",
                 {{"currency", purchase.Currency},
                  {"amount", purchase.Amount},
                  {"item_type", purchase.ItemType},
                  {"item_id", purchase.ItemId},
                  {"cart_type", purchase.CartType}});
}

void LoggedEventAnalytics::Report(const std::string& name, const EventParameters& parameters) {
    _reports.Add("events", name, ParametersToJson(parameters));
}

void LoggedAttribution::RecordTransaction(const std::string& /*apiKey*/, const AttributedTransaction& transaction) {
    // The debug flag is the one in force at this moment; a later SetDebugMode does not change
    // entries already made.
    _reports.Add("attribution", "transaction",
                 {{"product", transaction.ProductId},
                  {"currency", transaction.Currency},
                  {"quantity", transaction.Quantity},
                  {"unit_price", transaction.UnitPrice},
                  {"debug", _isDebug}});
}

void LoggedMarketing::ValidateAndRecord(const PurchaseToValidate& purchase, std::function<void(bool)> onAnswer) {
    // Only presence counts: a purchase with data but an empty signature is logged and answered as
    // false.
    const bool isGenuine = !purchase.PurchaseData.empty() && !purchase.Signature.empty();
    _reports.Add("marketing", "purchase",
                 {{"price", purchase.Price}, {"currency", purchase.Currency}, {"genuine", isGenuine}});
    if (onAnswer) {
        // The verdict is bound into the task by value, so the task does not depend on `purchase`,
        // which may be gone when it runs. A caller without a callback still gets the log entry.
        Tasks().Post(std::bind_front(std::move(onAnswer), isGenuine));
    }
}

void LoggedVibration::Vibrate(int milliseconds) {
    // The duration is logged as it was given, with no check of its range.
    _reports.Add("device", "vibration", {{"milliseconds", milliseconds}});
}

} // namespace dusk
