#pragma once

#include "content/cast/AllActors.h"
#include "content/cast/CosmeticsConfig.h"
#include "pack/stories/ScriptLabels.h"

#include <map>

namespace dusk {

struct Figure;
struct PackedMedia;

/// A handle that is only good for writing the asset's name.
template <class T>
Asset<T> NamedAsset(std::string name) {
    return {std::shared_ptr<T>(), std::move(name)};
}

/// One bundle that shows an actor.
struct CastView {
    std::string Bundle;
    /// Null for a narrator.
    const Figure* Look = nullptr;
};

struct CastMember {
    std::string Id;
    ActorPosition Side = ActorPosition::Left;
    bool IsNamed = false;
    bool CollectsPoints = false;
    std::vector<CastView> Views;

    bool IsMain() const { return Id == MainActorId; }
};

/// The actors and the wardrobe of a "story.yaml".
class StoryCast {
public:
    StoryCast(const YamlNode& story, const PackedMedia& media);

    /// Both refuse, as a fault of `place`, a label that names no such actor.
    const CastMember& Member(const std::string& label, const YamlNode& place) const;
    const CastMember& PointCollector(const std::string& label, const YamlNode& place) const;

    AllActors Roster;
    CosmeticsConfig Wardrobe;
    ScriptLabels Outfits;
    ScriptLabels Hair;

private:
    void AddActor(const YamlNode& node, const PackedMedia& media);
    void CheckHeroineHasWardrobe(const YamlNode& story) const;

    std::map<std::string, CastMember> _members;
};

ActorPosition ReadSide(const YamlNode& side);

} // namespace dusk
