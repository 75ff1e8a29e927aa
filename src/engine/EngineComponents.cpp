#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Registration.h"

namespace dusk {

void RegisterEngineComponents(ComponentRegistry& registry) {
    Register<AudioSource>(registry);
}

} // namespace dusk
