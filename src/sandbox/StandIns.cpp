/*
 * Fills the engine's service interfaces with implementations that run on a desktop, each bound to
 * its interface by one call. What a service needs, a log or a file path, is handed over as it is
 * made.
 */
#include "sandbox/StandIns.h"

#include "engine/host/Application.h"
#include "sandbox/accounts/TestGoogleSignIn.h"
#include "sandbox/accounts/TestSocialNetwork.h"
#include "sandbox/crypto/KeyFileStorage.h"
#include "sandbox/reports/LoggedServices.h"
#include "sandbox/reports/ReportLog.h"
#include "services/Consent.h"

namespace dusk {
namespace {

/// A desktop cannot tell where the player is, so everyone is asked.
class ConsentFromEveryone final : public IConsent {
public:
    bool DoRulesApply() const override { return true; }
};

} // namespace

void ProvideStandIns() {
    const std::filesystem::path& folder = App().DataFolder;
    // Has to come before the services below, because six of them take this reference when they are
    // made and write their entries through it.
    ReportLog& reports = Provide<ReportLog>(folder / "reports.jsonl");

    Provide<IProgressionAnalytics, LoggedProgressionAnalytics>(reports);
    Provide<IEventAnalytics, LoggedEventAnalytics>(reports);
    Provide<IAttribution, LoggedAttribution>(reports);
    Provide<IMarketing, LoggedMarketing>(reports);
    Provide<IVibration, LoggedVibration>(reports);
    Provide<ISocialNetwork, TestSocialNetwork>(reports);
    Provide<IGoogleSignIn, TestGoogleSignIn>(folder / "test-google-account");
    Provide<IConsent, ConsentFromEveryone>();
    Provide<ISecureStorage, KeyFileStorage>(folder / "secure-storage.key");
}

} // namespace dusk
