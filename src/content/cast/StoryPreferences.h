#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace dusk {

/// The looks that a main character may come in.
BOOST_DEFINE_ENUM_CLASS(PrefabVariantType, white, afro)

/// What the player chose before entering a story.
struct StoryPreferences {
    PrefabVariantType ActorVariant = PrefabVariantType::white;

    bool operator==(const StoryPreferences&) const = default;
};
BOOST_DESCRIBE_STRUCT(StoryPreferences, (), (ActorVariant))

} // namespace dusk
