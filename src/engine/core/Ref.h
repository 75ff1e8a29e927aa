#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>

namespace dusk {

/// Anything that a `Ref` can point to.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Expires when the object is destroyed.
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

private:
    std::shared_ptr<const void> _lifetime = std::make_shared<char>();
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handle);

/// A weak handle: it reads as empty once its target is destroyed, and using an empty one throws.
/// It may be copied on any thread, but followed only on the main thread.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _lifetime(target ? target->Lifetime() : std::weak_ptr<const void>()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null. Objects are destroyed only between frames, so the pointer is good until the next wait.
    T* Get() const { return _lifetime.expired() ? nullptr : _target; }

    T* operator->() const {
        if (_lifetime.expired()) {
            ThrowEmptyHandle(typeid(Ref));
        }
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return !_lifetime.expired(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _lifetime;
};

/// Wraps a completion so that it is skipped once `owner` is destroyed: `Send(request, Weak(this, [this] { ... }))`.
template <class Function>
auto Weak(const Object* owner, Function function) {
    return [lifetime = owner->Lifetime(), function = std::move(function)](auto&&... arguments) {
        if (!lifetime.expired()) {
            function(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

} // namespace dusk
