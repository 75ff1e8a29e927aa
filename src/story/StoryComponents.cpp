#include "story/StoryComponents.h"

#include "engine/scene/Registration.h"

namespace dusk {

void RegisterStoryComponents(ComponentRegistry& registry) {
    Register<>(registry);
}

} // namespace dusk
