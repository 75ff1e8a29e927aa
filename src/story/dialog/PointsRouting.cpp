/*
 * Turns the player's points into an index in the scene's routing list. Contenders narrows a copy
 * of the player's entries and gives them the scene's bonuses, then RouteByPoints drops all but the
 * near-top scores, draws one and looks up its route.
 */
#include "story/dialog/PointsRouting.h"

#include "engine/core/Random.h"
#include "engine/data/AssetSource.h"

#include <cmath>

namespace dusk {
namespace {

constexpr double TieMargin = 0.01;

float Score(const ActorAccumulator& entry) {
    return entry.ExtraPoints + static_cast<float>(entry.CurrentPoints);
}

/// The player's entries for the characters whose route leads out of the scene, each with its bonus.
std::vector<ActorAccumulator> Contenders(const SceneDialog& scene, std::vector<ActorAccumulator> pool) {
    const auto& routes = scene.ActorsPointAccumulator.AllData;
    std::erase_if(pool, [&](const ActorAccumulator& entry) {
        return std::ranges::none_of(routes, [&](const ActorAccumulator& route) {
            return route.Id == entry.Id && (route.MoveToNextChapter || route.ProgressData.CurrentScene != scene.Id);
        });
    });
    // The route's bonus replaces whatever the entry carried. This touches only the copy.
    for (const ActorAccumulator& route : routes) {
        for (ActorAccumulator& entry : pool) {
            if (entry.Id == route.Id) {
                entry.ExtraPoints = route.ExtraPoints;
            }
        }
    }
    return pool;
}

} // namespace

std::size_t RouteByPoints(const SceneDialog& scene, const ActorsPointAccumulator& playerPoints) {
    std::vector<ActorAccumulator> pool = Contenders(scene, playerPoints.AllData);
    // Taking the maximum of an empty pool would be undefined.
    if (pool.empty()) {
        throw DataError("no character's points lead out of scene " + scene.Id);
    }
    const float top = Score(std::ranges::max(pool, {}, Score));
    // With a top of 7, a score of 6.995 stays and 6.98 goes. The top itself differs by 0, so the
    // draw has a candidate.
    std::erase_if(pool, [top](const ActorAccumulator& entry) { return std::abs(Score(entry) - top) >= TieMargin; });

    const std::string& winner = pool[Random().Range(0, static_cast<int>(pool.size()))].Id;
    const auto& routes = scene.ActorsPointAccumulator.AllData;
    return std::ranges::find(routes, winner, &ActorAccumulator::Id) - routes.begin();
}

} // namespace dusk
