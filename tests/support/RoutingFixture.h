#pragma once

#include "content/model/ContentGraph.h"
#include "content/model/StoryFiles.h"
#include "engine/data/AssetLoading.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataHandler.h"
#include "story/routing/SceneTransition.h"
#include "support/GameFixture.h"

namespace dusk {

/// The game on its way between scenes.
class RoutingFixture : public GameFixture {
protected:
    static Asset<ContentGraph> Story(const std::string& id) { return FindAsset<ContentGraph>(GraphConfigName(id)); }
    static const std::string& ActiveScene() { return Scenes().Active().Name; }

    /// A new player who has consented, and is logged in for local play.
    void LaunchToFirstChoice() {
        Launch();
        TapWhenReady("Accept");
        UntilScene(SceneName::SelectStory);
        Step();
    }

    /// The scenes that the game passes through until this one is active, itself included.
    std::vector<std::string> ScenesUntil(const std::string& last) {
        std::vector<std::string> passed;
        std::string current = ActiveScene();
        Until(
            [&] {
                if (ActiveScene() != current) {
                    passed.push_back(current = ActiveScene());
                }
                return current == last;
            },
            last);
        return passed;
    }
};

} // namespace dusk
