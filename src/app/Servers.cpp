/*
 * Settles which servers a run talks to and publishes the result as its Deployment. Named servers
 * are kept, and local services stand in for the rest.
 */
#include "app/Servers.h"

#include "engine/host/Application.h"
#include "engine/net/Http.h"
#include "sandbox/servers/LocalServices.h"

namespace dusk {
namespace {

bool NamesCdn(const Deployment& settings) {
    return !settings.Cdn.Zone.empty();
}

bool NamesSaveService(const Deployment& settings) {
    return !settings.SaveService.BaseUrl.empty();
}

void FillInLocalServices(Deployment& settings) {
    const LocalServices::Options options{App().DataFolder / "local-services", App().StreamingFolder};
    const Deployment local = Provide<LocalServices>(options, Service<IWallClock>()).Settings();
    // The local certificate is trusted in addition to a named one, which stays in the settings
    // unchanged.
    Http().TrustCertificate(local.TrustedCertificate);
    // Each group is filled in on its own: settings that name only a CDN keep it and get the local
    // save service.
    if (!NamesCdn(settings)) {
        settings.Cdn = local.Cdn;
    }
    if (!NamesSaveService(settings)) {
        settings.SaveService = local.SaveService;
    }
}

} // namespace

bool NamesNoServer(const Deployment& settings) {
    return !NamesCdn(settings) && !NamesSaveService(settings);
}

void ProvideServers(Deployment settings) {
    if (!settings.TrustedCertificate.empty()) {
        Http().TrustCertificate(settings.TrustedCertificate);
    }
    if (!NamesCdn(settings) || !NamesSaveService(settings)) {
        FillInLocalServices(settings);
    }
    // Provided last, so that whoever asks for the Deployment finds the addresses already filled
    // in.
    Provide<Deployment>(std::move(settings));
}

} // namespace dusk
