#pragma once

#include "services/Deployment.h"

namespace dusk {

/// Whether the settings name neither a CDN nor a save service. The game then needs no network at all.
bool NamesNoServer(const Deployment& settings);

/// Provides the run's `Deployment` and trusts its certificate. For a CDN or a save service that the settings do not
/// name, it starts and provides `LocalServices` and fills in their addresses.
void ProvideServers(Deployment settings);

} // namespace dusk
