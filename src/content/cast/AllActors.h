#pragma once

#include "content/cast/StoryPreferences.h"
#include "engine/data/Asset.h"
#include "engine/graphics/Picture.h"
#include "framework/signals/ActorPosition.h"

#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// The actor id of every story's heroine.
inline constexpr const char* MainActorId = "1";

struct ActorPrefabVariants {
    /// The bundle of the actor's view in this look.
    std::string Id;
    PrefabVariantType VariantType = PrefabVariantType::white;
};
BOOST_DESCRIBE_STRUCT(ActorPrefabVariants, (), (Id, VariantType))

struct Actor {
    /// In Russian, the base language.
    std::string Name;
    std::string Name_EN;
    std::string Name_ES;
    std::string Id;
    std::vector<ActorPrefabVariants> VariantsList;
    /// Stands in the centre, whatever the sentence says.
    bool IsForceCenter = false;
    std::string TextActorId;
    /// Collects relationship points.
    bool IsPointAcumulator = false;
    /// Its points are announced in words alone, without an avatar.
    bool IsDirection = false;
    /// Its points are announced at all.
    bool ShowPopup = true;
    int StartAccumulatorPoints = 0;
    Asset<Picture> MessageAvatar;
    ActorPosition InsertScene_DefaultPos = ActorPosition::Right;

    /// In the player's language.
    const std::string& GetName() const;
    /// The bundle of the actor's view in that look: the last matching variant, else the actor's own id.
    const std::string& ViewBundleId(PrefabVariantType look) const;
};
BOOST_DESCRIBE_STRUCT(Actor, (),
                      (Name, Name_EN, Name_ES, Id, VariantsList, IsForceCenter, TextActorId, IsPointAcumulator,
                       IsDirection, ShowPopup, StartAccumulatorPoints, MessageAvatar, InsertScene_DefaultPos))

/// A story's cast.
class AllActors {
public:
    std::vector<Actor> Actors;

    /// The actor with that id, else the first. Throws for an empty roster.
    const Actor& GetActor(std::string_view id) const;
    /// The actor with that id, or null.
    const Actor* Find(std::string_view id) const;
    /// The id of the first actor named "...", else of the first actor.
    const std::string& DefaultActorId() const;
    /// Nothing to do: the packer writes the roster with its story.
    void Save() {}

    BOOST_DESCRIBE_CLASS(AllActors, (), (Actors), (), ())
};

} // namespace dusk
