#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace dusk {

/// Methods of objects, called in the order they were added. Duplicates are kept.
///
/// A destroyed owner is skipped, and a method that fails is logged without stopping the rest. The list may change
/// while it is being called: an entry added then waits for the next call, and one removed is not called any more.
template <class... Arguments>
class CallbackList {
public:
    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->Owner; });
        _entries.push_back(std::make_shared<Entry>(
            Entry{owner, method, [owner, method](const Arguments&... arguments) { (owner->*method)(arguments...); }}));
    }

    /// Removes the first entry of that owner and method, if there is one.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        const auto found = std::ranges::find_if(_entries, [&](const auto& entry) {
            const Method* held = std::any_cast<Method>(&entry->Method);
            return entry->Owner == owner && held && *held == method;
        });
        if (found != _entries.end()) {
            (*found)->Owner = nullptr;
            _entries.erase(found);
        }
    }

    void Invoke(const Arguments&... arguments) const {
        for (const auto& entry : std::vector(_entries)) {
            if (entry->Owner) {
                Guarded([&] { entry->Call(arguments...); });
            }
        }
    }

    /// How many entries would be called.
    std::size_t Count() const {
        return std::ranges::count_if(_entries, [](const auto& entry) { return static_cast<bool>(entry->Owner); });
    }

private:
    struct Entry {
        Ref<Object> Owner;
        std::any Method;
        std::function<void(const Arguments&...)> Call;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

} // namespace dusk
