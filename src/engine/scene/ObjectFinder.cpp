/*
 * Searches outward from the owner, one ancestor at a time, and stops at the first level that
 * yields a match. Nearest gathers the matches of that level. Find turns none or several of them
 * into a DataError.
 */
#include "engine/scene/ObjectFinder.h"

#include "engine/data/AssetSource.h"

#include <fmt/format.h>

namespace dusk {

GameObject& ObjectFinder::Find(std::string_view reference, std::string_view wanted, const Filter& fits) const {
    const std::vector<GameObject*> found = Nearest(reference, fits);
    if (found.empty()) {
        throw DataError(fmt::format("\"{}\" names no {}", reference, wanted));
    }
    if (found.size() > 1) {
        throw DataError(fmt::format("\"{}\" could be {} or {}", reference, found[0]->Path(), found[1]->Path()));
    }
    return *found.front();
}

std::vector<GameObject*> ObjectFinder::Nearest(std::string_view reference, const Filter& fits) const {
    std::vector<GameObject*> found;
    if (reference == "." || reference == "..") {
        GameObject* object = reference == "." ? &_owner : _owner.Parent();
        return object && fits(*object) ? std::vector{object} : found;
    }
    const auto consider = [&](GameObject& object) {
        if ((reference == "*" || object.PathEndsWith(reference)) && fits(object)) {
            found.push_back(&object);
        }
    };
    // The subtree covered in the previous round is skipped, since it held no match or the loop
    // would have ended.
    const GameObject* searched = nullptr;
    for (GameObject* scope = &_owner; scope && found.empty(); searched = std::exchange(scope, scope->Parent())) {
        consider(*scope);
        // A scope that matches outranks everything below it, so its children cannot make the
        // reference ambiguous.
        if (!found.empty()) {
            break;
        }
        for (const auto& child : scope->Children()) {
            if (child.get() != searched) {
                child->ForEachObject(Search::IncludeInactive, consider);
            }
        }
    }
    return found;
}

} // namespace dusk
