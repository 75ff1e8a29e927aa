/*
 * Loads libcurl at run time and finds its functions by name, throwing the loader's message when
 * either fails.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace dusk {
namespace {

void* Checked(void* found) {
    if (!found) {
        throw std::runtime_error(dlerror());
    }
    return found;
}

} // namespace

void* CurlLibrary::Open() {
    return Checked(dlopen("libcurl.so.4", RTLD_LAZY));
}

void* CurlLibrary::Find(const char* function) const {
    return Checked(dlsym(_library, function));
}

// A throw leaves the static unmade, so the next call tries again.
const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

} // namespace dusk
