#include "screens/ScreenComponents.h"

#include "engine/scene/Registration.h"
#include "screens/look/PlayerPreferenceView.h"

namespace dusk {

void RegisterScreenComponents(ComponentRegistry& registry) {
    Register<PlayerPreferenceView>(registry);
}

} // namespace dusk
