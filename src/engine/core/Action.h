#pragma once

#include <functional>
#include <utility>

namespace dusk {

using Action = std::function<void()>;

/// Calls an optional callback.
template <class Signature, class... Arguments>
void CallIfSet(const std::function<Signature>& callback, Arguments&&... arguments) {
    if (callback) {
        callback(std::forward<Arguments>(arguments)...);
    }
}

/// Forgets a held callback and then calls it, so that it runs at most once and may put another in its place.
template <class Signature, class... Arguments>
void CallOnce(std::function<Signature>& callback, Arguments&&... arguments) {
    CallIfSet(std::exchange(callback, nullptr), std::forward<Arguments>(arguments)...);
}

} // namespace dusk
