#pragma once

#include "content/model/ProgressData.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace dusk {

/// One character's points. The last three fields matter only in a scene's routing.
struct ActorAccumulator {
    std::string Id;
    int CurrentPoints = 0;
    dusk::ProgressData ProgressData;
    bool MoveToNextChapter = false;
    /// Added to the character's score for the routing only.
    float ExtraPoints = 0;

    bool operator==(const ActorAccumulator&) const = default;
};
BOOST_DESCRIBE_STRUCT(ActorAccumulator, (), (Id, CurrentPoints, ProgressData, MoveToNextChapter, ExtraPoints))

struct ListOfActorAccumulator {
    std::vector<ActorAccumulator> Data;

    bool operator==(const ListOfActorAccumulator&) const = default;
};
BOOST_DESCRIBE_STRUCT(ListOfActorAccumulator, (), (Data))

/// Relationship points: those a story has collected, those an answer awards, or the candidates of a scene's routing.
/// A record that has none holds an empty one.
struct ActorsPointAccumulator {
    /// The scene's end is routed by points.
    bool IsMoveToProgress = false;
    std::vector<ActorAccumulator> AllData;
    /// By position in `AllData`: what is awarded when that candidate wins.
    std::vector<ListOfActorAccumulator> ExtraPointsOnMove;

    /// The actor's first entry, or null.
    ActorAccumulator* Find(std::string_view actorId) {
        const auto found = std::ranges::find(AllData, actorId, &ActorAccumulator::Id);
        return found == AllData.end() ? nullptr : &*found;
    }

    /// A copy without the routing's awards.
    ActorsPointAccumulator Copy() const { return {IsMoveToProgress, AllData, {}}; }

    bool operator==(const ActorsPointAccumulator&) const = default;
};
BOOST_DESCRIBE_STRUCT(ActorsPointAccumulator, (), (IsMoveToProgress, AllData, ExtraPointsOnMove))

} // namespace dusk
