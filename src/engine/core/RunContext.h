#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace dusk {

/// Owns everything that lives for one run of the game: the services and the `RunWide` statics.
/// There is one at a time; what it holds is destroyed with it, newest first, so the next run starts clean.
class RunContext {
public:
    RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;
    ~RunContext();

    /// A place in every run's context, reserved for the life of the process.
    static std::size_t ReserveSlot();
    static void* Find(std::size_t slot);
    static void Store(std::size_t slot, std::shared_ptr<void> value);
    [[noreturn]] static void ThrowMissing(const std::type_info& service);

private:
    static constexpr std::size_t SlotCount = 512;

    std::array<void*, SlotCount> _slots{};
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _owned;
};

/// A static whose storage belongs to the run: `static inline RunWide<bool> _wasShown;`, then `*_wasShown = true`.
/// It is value-initialised on first use. A static `Ref` needs no such care, as it empties by itself.
template <class T>
class RunWide {
public:
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!RunContext::Find(_slot)) {
            RunContext::Store(_slot, std::make_shared<T>());
        }
        return static_cast<T*>(RunContext::Find(_slot));
    }

private:
    std::size_t _slot = RunContext::ReserveSlot();
};

template <class T>
std::size_t ServiceSlot() {
    static const std::size_t slot = RunContext::ReserveSlot();
    return slot;
}

/// Makes `service` the run's `T`. This is how the outside world, the settings and upward calls are handed in.
template <class T>
T& Provide(std::shared_ptr<T> service) {
    T& provided = *service;
    RunContext::Store(ServiceSlot<T>(), std::move(service));
    return provided;
}

/// Constructs the run's `T`: `Provide<IStore, TestStore>(folder)`, or `Provide<CdnSettings>(settings)`.
template <class T, class Implementation = T, class... Arguments>
    requires std::constructible_from<Implementation, Arguments...>
Implementation& Provide(Arguments&&... arguments) {
    auto service = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
    Provide(std::shared_ptr<T>(service));
    return *service;
}

template <class T>
T* FindService() {
    return static_cast<T*>(RunContext::Find(ServiceSlot<T>()));
}

/// The run's `T`; throws when none was provided.
template <class T>
T& Service() {
    T* service = FindService<T>();
    if (!service) {
        RunContext::ThrowMissing(typeid(T));
    }
    return *service;
}

} // namespace dusk
