#pragma once

#include "services/EventAnalytics.h"
#include "services/Marketing.h"
#include "services/ProgressionAnalytics.h"
#include "services/Vibration.h"

#include <memory>
#include <vector>

namespace dusk {

/// Takes the place of the analytics services and the vibration motor, and keeps what they are told as one line each:
/// "level_start level_number=0 ...", "flush", "design select_shop=1", "start Story_3 Chapter_0000", "vibrate 25".
class RecordedReports final : public IEventAnalytics,
                              public IProgressionAnalytics,
                              public IMarketing,
                              public IVibration {
public:
    /// Lives until the run ends.
    static RecordedReports& Install();

    /// The lines since the last call that begin so. The others are dropped.
    std::vector<std::string> Take(std::string_view beginning = "");

private:
    void Report(const std::string& name, const EventParameters& parameters) override;
    void Flush() override { _lines.emplace_back("flush"); }
    void Initialize() override {}
    bool IsRemoteConfigReady() const override { return true; }
    void ReportDesign(const std::string& name, std::optional<float> value) override;
    void ReportProgression(ProgressionStatus status, const std::string& firstLevel,
                           const std::string& secondLevel) override;
    void ReportBusiness(const BusinessEvent& purchase) override;
    void ValidateAndRecord(const PurchaseToValidate& purchase, std::function<void(bool)> onAnswer) override;
    void Vibrate(int milliseconds) override;

    std::vector<std::string> _lines;
};

} // namespace dusk
