#pragma once

#include "content/StoryIds.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/Asset.h"
#include "engine/scene/Prefab.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

/// Tables for the people who make content. The game reads none of them.
namespace dusk {

struct EmotionConfig {
    std::vector<std::string> Emotions;
};
BOOST_DESCRIBE_STRUCT(EmotionConfig, (), (Emotions))

class TestingConfig {
public:
    static constexpr bool IsOpenCosmetics() { return false; }

private:
    bool _isAllCosmetic = false;

    BOOST_DESCRIBE_CLASS(TestingConfig, (), (), (), (_isAllCosmetic))
};

struct PrefabContentDataItem {
    std::string Id;
    Asset<dusk::Prefab> Prefab;
};
BOOST_DESCRIBE_STRUCT(PrefabContentDataItem, (), (Id, Prefab))

struct SoundContentDataItem {
    std::string Id;
    Asset<AudioClip> Clip;
};
BOOST_DESCRIBE_STRUCT(SoundContentDataItem, (), (Id, Clip))

struct ActorContentDataItem {
    std::string Id;
    std::string GraphGroup;
    Asset<Prefab> DialogActorView;

    /// "GROUP/VIEW", or the view's name alone; empty without a view.
    std::string GetGraphName() const {
        if (!DialogActorView) {
            return {};
        }
        const std::string& view = DialogActorView->Template().Name();
        return GraphGroup.empty() ? view : GraphGroup + "/" + view;
    }
};
BOOST_DESCRIBE_STRUCT(ActorContentDataItem, (), (Id, GraphGroup, DialogActorView))

/// What goes into a story's bundles.
struct PrefabContentData {
    std::string StoryId = StoryIds.front();
    std::vector<PrefabContentDataItem> List;
    std::vector<SoundContentDataItem> ListOfSounds;
    std::vector<ActorContentDataItem> ListOfActors;
};
BOOST_DESCRIBE_STRUCT(PrefabContentData, (), (StoryId, List, ListOfSounds, ListOfActors))

} // namespace dusk
