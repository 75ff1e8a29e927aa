#pragma once

#include "engine/scene/GameObject.h"

#include <span>
#include <typeinfo>

namespace dusk {

/// A component that takes injection. Its `In` and `Get` fields must be in its BOOST_DESCRIBE_CLASS list.
/// A component that is injected twice gets both calls twice.
class IInject {
public:
    virtual ~IInject() = default;

    /// Runs once the fields of the whole batch are filled.
    virtual void OnInit() {}
    /// Runs once the whole batch has had `OnInit`.
    virtual void OnStart() {}
};

/// A field that receives the scene's first service of exactly this type. Without one it keeps its value.
template <class T>
class In : public Ref<T> {
public:
    using Ref<T>::operator=;

    void Inject(Component&, std::span<Object* const> providers) {
        for (Object* provider : providers) {
            if (typeid(*provider) == typeid(T)) {
                *this = Ref<T>(dynamic_cast<T*>(provider));
                return;
            }
        }
    }
};

/// A field that receives the component of exactly this type on its owner's object; a component of a derived
/// class does not match. Without one it is emptied.
template <class T>
class Get : public Ref<T> {
public:
    using Ref<T>::operator=;

    void Inject(Component& owner, std::span<Object* const>) {
        for (const auto& held : owner.GetObject().Components()) {
            Component& component = *held;
            if (typeid(component) == typeid(T)) {
                *this = Ref<T>(static_cast<T*>(&component));
                return;
            }
        }
        *this = Ref<T>();
    }
};

/// A holder of one instance.
template <class T>
struct DI {
    T Instance{};
};

} // namespace dusk
