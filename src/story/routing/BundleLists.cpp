/*
 * Walks through a story's scenes and sentences and gathers the bundles they mention. The list for
 * a chapter lowers the names and takes one look for each actor, while the list for the story keeps
 * the authored case and takes every variant. Both go through BundleList, which puts the story's
 * folder before a name and drops repeats.
 */
#include "story/routing/BundleLists.h"

#include "content/bundles/AssetBundlePath.h"
#include "content/cast/AllActors.h"
#include "content/model/ContentGraph.h"
#include "content/text/LetterCase.h"

#include <algorithm>

namespace dusk {

namespace {

/// Bundle ids in order of first mention.
class BundleList {
public:
    // Ids given here are kept as they are, without the folder, which is how the shared bundle gets
    // in. A StoryId of "Tale" makes the folder "tale/".
    BundleList(const ContentGraph& story, std::vector<std::string> ids)
        : _folder(ToLower(story.StoryId) + "/"), _ids(std::move(ids)) {}

    /// `name` is a bundle of the story, or empty for none.
    void Add(const std::string& name) {
        // The bare name is looked up too, so a name equal to an id given at construction is not
        // added again under the folder. With the folder "tale/", "rain" is stored as "tale/rain"
        // and a second "rain" is dropped.
        if (!name.empty() && !Holds(name) && !Holds(_folder + name)) {
            _ids.push_back(_folder + name);
        }
    }

    // Moves the ids out, so it has to be the last call on the list.
    std::vector<std::string> Take() { return std::move(_ids); }

private:
    bool Holds(const std::string& id) const { return std::ranges::find(_ids, id) != _ids.end(); }

    std::string _folder;
    std::vector<std::string> _ids;
};

void AddInEveryLook(BundleList& list, const SceneDialog& scene, const AllActors& cast) {
    list.Add(scene.EnvironmentPrefabId);
    list.Add(scene.BackgroundMusicId);
    for (const Sentence& sentence : scene.Sentences()) {
        // An actor that the cast does not know adds nothing.
        if (const Actor* actor = cast.Find(sentence.ActorId)) {
            for (const ActorPrefabVariants& variant : actor->VariantsList) {
                list.Add(variant.Id);
            }
        }
        list.Add(sentence.ExtraSoundId);
    }
}

} // namespace

std::vector<std::string> ListChapterBundles(const ContentGraph& story, const Chapter& chapter, PrefabVariantType look) {
    BundleList list(story, {AssetBundlePath::CommonBundleId});
    const auto addViewOf = [&](const std::string& actorId) {
        // Add compares names exactly, so they are lowered first. Otherwise two spellings would be
        // listed as two bundles.
        list.Add(ToLower(story.AllActors->GetActor(actorId).ViewBundleId(look)));
    };
    for (const SceneDialog& scene : chapter.SceneDialogs()) {
        list.Add(ToLower(scene.EnvironmentPrefabId));
        list.Add(ToLower(scene.BackgroundMusicId));
        for (const Sentence& sentence : scene.Sentences()) {
            addViewOf(sentence.ActorId);
            list.Add(ToLower(sentence.ExtraSoundId));
        }
    }
    addViewOf(MainActorId);
    return list.Take();
}

std::vector<std::string> ListStoryBundles(const ContentGraph& story) {
    BundleList list(story, {});
    // Goes through Add and so gets the story's folder, unlike the shared bundle in the chapter's
    // list.
    list.Add("actors");
    for (const Chapter& chapter : story.Chapters()) {
        for (const SceneDialog& scene : chapter.SceneDialogs()) {
            AddInEveryLook(list, scene, *story.AllActors);
        }
    }
    return list.Take();
}

} // namespace dusk
