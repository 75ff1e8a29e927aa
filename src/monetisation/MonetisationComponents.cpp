#include "monetisation/MonetisationComponents.h"

#include "engine/scene/Registration.h"

namespace dusk {

void RegisterMonetisationComponents(ComponentRegistry& registry) {
    Register<>(registry);
}

} // namespace dusk
