/*
 * Looks up actors and their views by linear search, with a fallback where nothing matches. Find
 * alone reports a miss as null; GetActor and DefaultActorId use the first actor and throw if there
 * is none.
 */
#include "content/cast/AllActors.h"

#include "content/text/PlayerLanguage.h"

#include <algorithm>

namespace dusk {

const std::string& Actor::GetName() const {
    return PlayerLanguage::Choose(Name, Name_EN, Name_ES);
}

const std::string& Actor::ViewBundleId(PrefabVariantType look) const {
    // Searching from the back lets a later duplicate win: of two white variants, the second one's
    // bundle is used.
    const auto variant =
        std::ranges::find(VariantsList.rbegin(), VariantsList.rend(), look, &ActorPrefabVariants::VariantType);
    return variant == VariantsList.rend() ? Id : variant->Id;
}

const Actor& AllActors::GetActor(std::string_view id) const {
    const Actor* actor = Find(id);
    return actor ? *actor : Actors.at(0);
}

const Actor* AllActors::Find(std::string_view id) const {
    const auto found = std::ranges::find(Actors, id, &Actor::Id);
    return found == Actors.end() ? nullptr : &*found;
}

const std::string& AllActors::DefaultActorId() const {
    const auto unnamed = std::ranges::find(Actors, MissingText, &Actor::Name);
    return unnamed == Actors.end() ? Actors.at(0).Id : unnamed->Id;
}

} // namespace dusk
