/*
 * Maintains the object tree and carries activity down it. An object is active when its own flag
 * and its parent's activity both hold. Changes go through `Refresh`, which first updates the flags
 * of the whole subtree and then notifies the components, so their hooks see a settled state.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/RunContext.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace dusk {
namespace {

auto FindAmong(std::vector<std::unique_ptr<GameObject>>& siblings, const GameObject* object) {
    return std::ranges::find(siblings, object, &std::unique_ptr<GameObject>::get);
}

} // namespace

GameObject::GameObject(std::string name, bool active) : _name(std::move(name)), _activeSelf(active) {
    _transform._object = this;
}

// A parent without a name ends the path and adds no leading slash.
std::string GameObject::Path() const {
    return _parent && !_parent->_name.empty() ? _parent->Path() + "/" + _name : _name;
}

// Matches from the last name upwards. For "Notice/Icon" an object "Icon" strips its name, finds
// the slash and asks its parent about "Notice". "BigIcon" leaves "Big", which has no slash, and
// fails.
bool GameObject::PathEndsWith(std::string_view ending) const {
    if (!ending.ends_with(_name)) {
        return false;
    }
    ending.remove_suffix(_name.size());
    return ending.empty() ||
           (ending.ends_with('/') && _parent && _parent->PathEndsWith(ending.substr(0, ending.size() - 1)));
}

void GameObject::SetActive(bool active) {
    if (_activeSelf != active) {
        _activeSelf = active;
        // Without a parent this passes false, so a detached object stays inactive.
        Refresh(_parent && _parent->_activeInHierarchy);
    }
}

void GameObject::Destroy() {
    Service<World>().DestroyAtEndOfFrame(*this);
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    GameObject& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted.Refresh(_activeInHierarchy);
    return adopted;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    GameObject& parent = *Ref(_parent);
    auto self = Detach();
    _parent = &parent;
    // The index counts the siblings without this object. Moving A of A, B, C to 2 inserts it after
    // B and C, and 9 is clamped to the same place.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, parent._children.size()));
    parent._children.insert(parent._children.begin() + place, std::move(self));
    _transform.NoteVisualChange();
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Set first, since `FollowObject` reads the object's state.
    attached._object = this;
    attached.FollowObject();
    return attached;
}

void GameObject::Refresh(bool parentActive) {
    if (_activeInHierarchy == (parentActive && _activeSelf)) {
        return;
    }
    std::vector<Component*> affected;
    SpreadActivity(parentActive, affected);
    if (_activeInHierarchy) {
        // Only waking is sorted. The sort is stable, so components of equal order keep their
        // hierarchy order.
        std::ranges::stable_sort(affected, {}, &Component::WakeOrder);
    }
    for (Component* component : affected) {
        component->FollowObject();
    }
}

void GameObject::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && _activeSelf;
    // An unchanged object ends the descent: below a child that is itself switched off, nothing
    // changes.
    if (_activeInHierarchy == active) {
        return;
    }
    _activeInHierarchy = active;
    // Ends the routines hosted here, as they compare this count with the one at their start.
    _deactivations += active ? 0 : 1;
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->SpreadActivity(active, affected);
    }
}

// Needs a parent. The caller receives ownership, and the activity flags stay as they were.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = std::exchange(_parent, nullptr)->_children;
    const auto place = FindAmong(siblings, this);
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

} // namespace dusk
