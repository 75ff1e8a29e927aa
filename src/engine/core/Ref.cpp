/*
 * Builds the error for following an empty handle, naming the handle's type.
 */
#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

namespace dusk {

void ThrowEmptyHandle(const std::type_info& handle) {
    throw std::logic_error("Used an empty or destroyed " + TypeName(handle));
}

} // namespace dusk
