/*
 * Changes an environment variable in the constructor and restores its former state in the
 * destructor, where unset and empty count as different states.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace dusk {

/// Sets an environment variable for as long as this lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        if (const char* earlier = std::getenv(name)) {
            // Copied, because the call to `setenv` below may invalidate the pointer from `getenv`.
            _earlier = earlier;
        }
        setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

    ~ScopedVariable() {
        if (_earlier) {
            setenv(_name, _earlier->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // Not copied, so the name must outlive this object, as a literal does.
    const char* _name;
    std::optional<std::string> _earlier;
};

} // namespace dusk
