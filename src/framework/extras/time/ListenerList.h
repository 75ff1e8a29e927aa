#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace dusk {

/// Weakly held listeners in the order they were added. Duplicates are kept, and a destroyed listener is skipped.
template <class Interface>
class ListenerList {
public:
    template <std::derived_from<Interface> Listener>
    void Add(Listener* listener) {
        _entries.push_back({listener, listener});
    }

    /// Removes the listener's first entry, if it has one.
    void Remove(const Interface* listener) {
        const auto found =
            std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.Owner && entry.Target == listener; });
        if (found != _entries.end()) {
            found->Owner = nullptr;
        }
    }

    /// A listener added meanwhile is visited too, and removing one makes no other miss its turn.
    template <class Visitor>
    void ForEach(Visitor visit) {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.Owner; });
        for (std::size_t index = 0; index < _entries.size(); ++index) {
            if (_entries[index].Owner) {
                visit(*_entries[index].Target);
            }
        }
    }

private:
    struct Entry {
        Ref<Object> Owner;
        Interface* Target;
    };

    std::vector<Entry> _entries;
};

} // namespace dusk
