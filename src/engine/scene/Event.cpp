/*
 * Calls the bound actions from a copy, so they may add to the event meanwhile.
 */
#include "engine/scene/Event.h"

#include "engine/core/Log.h"

namespace dusk {

void Event::Invoke() const {
    for (const Action& action : std::vector(_actions)) {
        Guarded(action);
    }
}

} // namespace dusk
