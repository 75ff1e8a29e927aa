#pragma once

#include "services/Attribution.h"
#include "services/EventAnalytics.h"
#include "services/Marketing.h"
#include "services/ProgressionAnalytics.h"
#include "services/Vibration.h"

/// Stand-ins that do nothing but write to the report log. Keys, receipts and signatures are left out of it.
namespace dusk {

class ReportLog;

class LoggedProgressionAnalytics final : public IProgressionAnalytics {
public:
    explicit LoggedProgressionAnalytics(ReportLog& reports) : _reports(reports) {}

    void Initialize() override { _isInitialized = true; }
    bool IsRemoteConfigReady() const override { return _isInitialized; }
    void ReportDesign(const std::string& name, std::optional<float> value) override;
    void ReportProgression(ProgressionStatus status, const std::string& firstLevel,
                           const std::string& secondLevel) override;
    void ReportBusiness(const BusinessEvent& purchase) override;

private:
    ReportLog& _reports;
    bool _isInitialized = false;
};

class LoggedEventAnalytics final : public IEventAnalytics {
public:
    explicit LoggedEventAnalytics(ReportLog& reports) : _reports(reports) {}

    void Report(const std::string& name, const EventParameters& parameters) override;
    /// A report is on its way to the file as soon as it is made.
    void Flush() override {}

private:
    ReportLog& _reports;
};

class LoggedAttribution final : public IAttribution {
public:
    explicit LoggedAttribution(ReportLog& reports) : _reports(reports) {}

    void SetDebugMode(bool isOn) override { _isDebug = isOn; }
    void RecordTransaction(const std::string& apiKey, const AttributedTransaction& transaction) override;

private:
    ReportLog& _reports;
    bool _isDebug = false;
};

/// Takes any purchase that has its data and a signature for genuine.
class LoggedMarketing final : public IMarketing {
public:
    explicit LoggedMarketing(ReportLog& reports) : _reports(reports) {}

    void ValidateAndRecord(const PurchaseToValidate& purchase, std::function<void(bool)> onAnswer) override;

private:
    ReportLog& _reports;
};

class LoggedVibration final : public IVibration {
public:
    explicit LoggedVibration(ReportLog& reports) : _reports(reports) {}

    void Vibrate(int milliseconds) override;

private:
    ReportLog& _reports;
};

} // namespace dusk
