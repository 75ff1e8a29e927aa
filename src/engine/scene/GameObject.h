#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// Whether a search enters hidden children. The object it starts from is always searched.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene. It owns its components and its children.
///
/// A new object is detached and asleep; it wakes when it is adopted into an active part of the world.
/// Pointers to objects and components are good until the end of the frame. Keep a `Ref` for longer.
class GameObject final : public Object {
public:
    explicit GameObject(std::string name, bool active = true);

    const std::string& Name() const { return _name; }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;
    /// Whether the path ends in these whole names.
    bool PathEndsWith(std::string_view ending) const;
    Transform& GetTransform() const { return _transform; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// How often the object has turned inactive; a routine ends when this changes under it.
    unsigned Deactivations() const { return _deactivations; }

    /// Destroys the object with its children at the end of the frame.
    void Destroy();

    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    GameObject& Child(std::size_t index) const { return *_children.at(index); }
    /// Makes a detached object the last child, waking it if this one is active.
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    GameObject& AddChild(std::string name) { return Adopt(std::make_unique<GameObject>(std::move(name))); }
    /// Moves the object among its siblings; an index past the end makes it the last.
    void SetSiblingIndex(std::size_t index);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    /// The first component that is a `T` (a class or an interface), or null.
    template <class T>
    T* FindComponent() const {
        if constexpr (std::same_as<T, Transform>) {
            return &_transform;
        } else {
            for (const auto& component : _components) {
                if (T* match = dynamic_cast<T*>(component.get())) {
                    return match;
                }
            }
            return nullptr;
        }
    }

    /// The same as a handle, so that using a missing component throws.
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }

    /// Every `T` of this object and below it, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        ForEachComponent(search, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) {
                found.push_back(match);
            }
        });
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    T* FindComponentInParents() const {
        T* own = FindComponent<T>();
        return own || !_parent ? own : _parent->FindComponentInParents<T>();
    }

    /// Visits this object and those below it in hierarchy order. The visitor must not add or move objects.
    template <class Visitor>
    void ForEachObject(Search search, Visitor&& visit) const {
        visit(const_cast<GameObject&>(*this));
        for (const auto& child : _children) {
            if (child->_activeSelf || search == Search::IncludeInactive) {
                child->ForEachObject(search, visit);
            }
        }
    }

    template <class Visitor>
    void ForEachComponent(Search search, Visitor&& visit) const {
        ForEachObject(search, [&](const GameObject& object) {
            for (const auto& component : object._components) {
                visit(*component);
            }
        });
    }

private:
    friend class World;

    /// Brings the subtree's activity in line with `parentActive`, then tells its components.
    void Refresh(bool parentActive);
    void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
    std::unique_ptr<GameObject> Detach();

    std::string _name;
    GameObject* _parent = nullptr;
    mutable Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
    bool _activeSelf;
    bool _activeInHierarchy = false;
    unsigned _deactivations = 0;
};

} // namespace dusk
