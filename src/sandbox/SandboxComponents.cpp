/*
 * Adds the sandbox's three overlay components, the two sheets and the advert, to the registry that
 * the caller passes in.
 */
#include "sandbox/SandboxComponents.h"

#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "sandbox/accounts/SignInSheet.h"
#include "sandbox/ads/TestAdvert.h"
#include "sandbox/store/PurchaseSheet.h"

namespace dusk {

void RegisterSandboxComponents(ComponentRegistry& registry) {
    Register<SignInSheet, PurchaseSheet, TestAdvert>(registry);
}

} // namespace dusk
