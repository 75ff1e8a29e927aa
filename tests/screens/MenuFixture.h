#pragma once

#include "playerdata/DataBaseProxy.h"
#include "support/RoutingFixture.h"

namespace dusk {

/// A player who has given consent and read nothing. A test arranges the save, and then opens the menu.
class MenuFixture : public RoutingFixture {
protected:
    void SetUp() override { LaunchToFirstChoice(); }

    static ProgressData StartOf(const Chapter& chapter) {
        return {chapter.Id, chapter.GetFirst()->Id, chapter.GetFirst()->GetFirst()->Id};
    }

    static ProgressData EndOf(const Chapter& chapter) {
        const SceneDialog& scene = chapter.SceneDialogs().Back();
        return {chapter.Id, scene.Id, scene.Sentences().Back().Id};
    }

    /// Opens the menu on that story's page, and lets it come to rest.
    void OpenMenu(const std::string& storyId = DefaultStoryId) {
        DataHandler::SetRuntimeStoryId(storyId);
        Scenes().Load("MainMenu");
        Wait(0.5f);
    }

    /// The numbers of the tabs that are marked as the shown story's.
    std::vector<int> MarkedTabs() const {
        std::vector<int> marked;
        for (int number = 1; std::cmp_less_equal(number, StoryIds.size()); ++number) {
            if (IsShown(fmt::format("Tab{}/Halo", number))) {
                marked.push_back(number);
            }
        }
        return marked;
    }
};

} // namespace dusk
