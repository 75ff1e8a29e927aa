/*
 * Turns calls on four service interfaces into lines of text in a single list, which a test then
 * takes and compares. `Install` provides one object under all four interfaces, so lines from
 * different services stand in the order of the calls.
 */
#include "support/RecordedReports.h"

#include <fmt/format.h>

namespace dusk {

RecordedReports& RecordedReports::Install() {
    const auto reports = std::make_shared<RecordedReports>();
    Provide(std::shared_ptr<IEventAnalytics>(reports));
    Provide(std::shared_ptr<IProgressionAnalytics>(reports));
    Provide(std::shared_ptr<IMarketing>(reports));
    Provide(std::shared_ptr<IVibration>(reports));
    // The reference owns nothing; the object lives on through the shared pointers given to
    // `Provide`.
    return *reports;
}

std::vector<std::string> RecordedReports::Take(std::string_view beginning) {
    // Lines that do not match are lost, not kept for a later call: taking "start" also discards a
    // "flush" or a "vibrate 25" recorded before it.
    std::erase_if(_lines, [&](const std::string& line) { return !line.starts_with(beginning); });
    return std::exchange(_lines, {});
}

void RecordedReports::Report(const std::string& name, const EventParameters& parameters) {
    std::string& line = _lines.emplace_back(name);
    for (const auto& [key, value] : parameters) {
        // The value is a variant, and the visitor formats whichever type it holds: the key
        // level_number with 0 adds " level_number=0".
        line += " " + key + "=" + std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
}

void RecordedReports::ReportDesign(const std::string& name, std::optional<float> value) {
    // Without a value the line ends after the name, so an absent value and a zero read
    // differently.
    _lines.push_back("design " + name + (value ? fmt::format("={}", *value) : ""));
}

void RecordedReports::ReportProgression(ProgressionStatus status, const std::string& firstLevel,
                                        const std::string& secondLevel) {
    // Every status other than `Start` is written as "complete".
    _lines.push_back(
        fmt::format("{} {} {}", status == ProgressionStatus::Start ? "start" : "complete", firstLevel, secondLevel));
}

void RecordedReports::ReportBusiness(const BusinessEvent& purchase) {
    _lines.push_back(fmt::format("business {} {} {} {} {} {}", purchase.Currency, purchase.Amount, purchase.ItemType,
                                 purchase.ItemId, purchase.CartType, purchase.Signature));
}

// The callback is left uncalled: the request is recorded, and no verdict comes back.
void RecordedReports::ValidateAndRecord(const PurchaseToValidate& purchase, std::function<void(bool)>) {
    _lines.push_back(fmt::format("validate {} {} {} {} {}", purchase.StorePublicKey, purchase.Signature,
                                 purchase.PurchaseData, purchase.Price, purchase.Currency));
}

void RecordedReports::Vibrate(int milliseconds) {
    _lines.push_back(fmt::format("vibrate {}", milliseconds));
}

} // namespace dusk
