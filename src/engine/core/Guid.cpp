/*
 * Formats a random UUID, or a SHA-1 name-based one in the URL namespace that depends on the name's
 * bytes alone.
 */
#include "engine/core/Guid.h"

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace dusk {

std::string NewGuid() {
    return to_string(boost::uuids::random_generator()());
}

std::string GuidFromName(std::string_view name) {
    return to_string(boost::uuids::name_generator_sha1(boost::uuids::ns::url())(name.data(), name.size()));
}

} // namespace dusk
