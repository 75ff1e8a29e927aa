/*
 * Turns a compiler's type name into readable text, so `dusk::Asset<dusk::Color>` becomes
 * `Asset<Color>`.
 */
#include "engine/core/TypeName.h"

#include <boost/core/demangle.hpp>

#include <string_view>

namespace dusk {

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (const std::string_view scope : {"dusk::", "(anonymous namespace)::"}) {
        // Resumes where the erased text began, since what followed has moved there.
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope, at)) {
            name.erase(at, scope.size());
        }
    }
    return name;
}

} // namespace dusk
