#include "sandbox/SandboxComponents.h"

#include "engine/scene/Registration.h"
#include "sandbox/accounts/SignInSheet.h"

namespace dusk {

void RegisterSandboxComponents(ComponentRegistry& registry) {
    Register<SignInSheet>(registry);
}

} // namespace dusk
