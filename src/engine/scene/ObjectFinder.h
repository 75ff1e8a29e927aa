#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <string_view>
#include <vector>

namespace dusk {

/// Resolves the references that one object's components make while a scene or prefab is built.
///
/// A reference is "." (the object itself), ".." (its parent), "*" (any object), or a name or the end of a path. Of the
/// objects that fit, the nearest is taken: the object itself, else one below it, else one below its parent, and so on
/// outward. So every copy of a prefab finds its own parts. Two equally near are an error.
class ObjectFinder {
public:
    using Filter = std::function<bool(const GameObject&)>;

    explicit ObjectFinder(GameObject& owner) : _owner(owner) {}

    /// Throws `DataError`, naming `wanted`, unless exactly one object is nearest.
    GameObject& Find(std::string_view reference, std::string_view wanted, const Filter& fits) const;

private:
    std::vector<GameObject*> Nearest(std::string_view reference, const Filter& fits) const;

    GameObject& _owner;
};

} // namespace dusk
