/*
 * Picks one change out of an answer's list by absolute size, then formats it for the banner as a
 * direction or an actor message.
 */
#include "story/dialog/PointsAnnouncement.h"

#include "engine/core/Log.h"
#include "panels/popups/CanvasActorsPopupMessage.h"

#include <fmt/format.h>

#include <cstdlib>

namespace dusk {

void AnnouncePoints(const ActorsPointAccumulator& changes, const AllActors& roster) {
    const Actor* picked = nullptr;
    long long points = 0;
    for (const ActorAccumulator& change : changes.AllData) {
        const Actor* actor = roster.Find(change.Id);
        // Starting from zero with a strict comparison, a change of 0 is never picked, and out of
        // +2, -5, +5 the -5 stays.
        if (actor && actor->IsPointAcumulator && std::llabs(change.CurrentPoints) > std::llabs(points)) {
            picked = actor;
            points = change.CurrentPoints;
        }
    }
    // Tested after the choice, so a secret winner silences the banner instead of letting the
    // runner-up through.
    if (!picked || !picked->ShowPopup) {
        return;
    }
    if (!CanvasActorsPopupMessage::Instance) {
        Log::Warning("No points banner to announce {} to", picked->GetName());
        return;
    }
    const std::string text = fmt::format("<color=#EDC7FF>{:+} </color>{}", points, picked->GetName());
    if (picked->IsDirection) {
        CanvasActorsPopupMessage::Instance->ShowDirectionMessage(text, nullptr);
    } else {
        CanvasActorsPopupMessage::Instance->ShowActorMessage(text, picked->MessageAvatar, nullptr);
    }
}

} // namespace dusk
