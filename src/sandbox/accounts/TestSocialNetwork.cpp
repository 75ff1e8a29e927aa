/*
 * Logs in through the test sheet and sends activations and purchases to the report log. The login
 * is nothing more than the token, which LogIn replaces or clears before it calls back.
 */
#include "sandbox/accounts/TestSocialNetwork.h"

#include "engine/core/TaskPool.h"
#include "sandbox/accounts/SignInSheet.h"
#include "sandbox/accounts/TestToken.h"
#include "sandbox/reports/ReportLog.h"

namespace dusk {

// The sheet is drawn by the game itself, so the game is never hidden.
void TestSocialNetwork::Initialize(Action onReady, std::function<void(bool)> /*onGameShown*/) {
    Tasks().Post([this, onReady = std::move(onReady)] {
        // Set before the callback, so that code run by `onReady` already finds the network
        // initialized.
        _isInitialized = true;
        CallIfSet(onReady);
    });
}

void TestSocialNetwork::ReportActivation() {
    _reports.Add("social", "activation", {});
}

void TestSocialNetwork::LogIn(const std::vector<std::string>& /*readPermissions*/, Action onFinished) {
    SignInSheet::Open(SignInSheet::Network::Facebook,
                      [this, onFinished = std::move(onFinished)](const std::optional<std::string>& account) {
                          // Cancelling clears the token, which also ends an earlier login. The
                          // callback runs in both cases and carries no result, so its owner has to
                          // ask IsLoggedIn.
                          _token = account ? IssueTestToken("facebook", *account) : "";
                          CallIfSet(onFinished);
                      });
}

void TestSocialNetwork::ReportPurchase(double price, const std::string& currency, const EventParameters& parameters) {
    _reports.Add("social", "purchase",
                 {{"price", price}, {"currency", currency}, {"parameters", ParametersToJson(parameters)}});
}

} // namespace dusk
