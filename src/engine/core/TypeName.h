#pragma once

#include <string>
#include <typeinfo>

namespace dusk {

/// The name of a type as the source spells it, without our namespaces.
std::string TypeName(const std::type_info& type);

} // namespace dusk
