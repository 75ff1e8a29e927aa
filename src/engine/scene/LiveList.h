#pragma once

#include "engine/core/RunContext.h"

#include <vector>

namespace dusk {

/// The live components of one class in the order they were enabled, for passes that must not search the whole world.
/// A component adds itself in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class LiveList {
public:
    static void Add(T* component) { _all->push_back(component); }
    static void Remove(T* component) { std::erase(*_all, component); }
    static const std::vector<T*>& All() { return *_all; }

private:
    static inline RunWide<std::vector<T*>> _all;
};

} // namespace dusk
