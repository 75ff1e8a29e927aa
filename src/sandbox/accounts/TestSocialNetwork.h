/*
 * Declares a social network whose login is a single string, empty when nobody is logged in.
 * IsLoggedIn and AccessToken both read that string, so they cannot disagree. Initialization is
 * tracked apart from it and does not change the login.
 */
#pragma once

#include "services/SocialNetwork.h"

namespace dusk {

class ReportLog;

/// Logs in through the test-account sheet, and writes its events to the report log.
class TestSocialNetwork final : public ISocialNetwork {
public:
    explicit TestSocialNetwork(ReportLog& reports) : _reports(reports) {}

    void Initialize(Action onReady, std::function<void(bool)> onGameShown) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ReportActivation() override;
    void SetShareDialogMode(ShareDialogMode) override {}

    void LogIn(const std::vector<std::string>& readPermissions, Action onFinished) override;
    bool IsLoggedIn() const override { return !_token.empty(); }
    std::string AccessToken() const override { return _token; }

    void ReportPurchase(double price, const std::string& currency, const EventParameters& parameters) override;

private:
    // Not owned, so the log has to outlive this object.
    ReportLog& _reports;
    bool _isInitialized = false;
    std::string _token;
};

} // namespace dusk
