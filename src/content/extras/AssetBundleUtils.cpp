#include "content/extras/AssetBundleUtils.h"

#include "content/bundles/AssetBundlePath.h"
#include "content/model/ContentGraph.h"
#include "content/text/LetterCase.h"

#include <set>

namespace dusk {
namespace {

/// The sentences read from each place that the story branches to.
constexpr int BranchBudget = 10;

bool Contains(const auto& list, const auto& value) {
    return std::ranges::find(list, value) != list.end();
}

std::string FolderOf(const ContentGraph& story) {
    return ToLower(story.StoryId) + "/";
}

/// One reading of a chapter from a position, until the budget or the chapter ends.
class Reading {
public:
    /// `look` is empty when no view of an actor is wanted.
    Reading(const ContentGraph& story, std::optional<PrefabVariantType> look, const ProgressData& start, int budget)
        : _story(story), _look(look), _budget(budget) {
        AddViews(story.DefaultCharaterId);
        if (!story.Chapters().IsEmpty()) {
            ReadChapter(story.Chapters()[std::max(story.Chapters().IndexOf(start.CurrentChapter), 0)], start);
        }
    }

    std::vector<std::string> Ids = {AssetBundlePath::CommonBundleId};
    /// None when the budget ran out.
    std::vector<ProgressData> Branches;

private:
    void ReadChapter(const Chapter& chapter, const ProgressData& start) {
        _chapterId = chapter.Id;
        const ContentList<SceneDialog>& scenes = chapter.SceneDialogs();
        const int first = std::max(scenes.IndexOf(start.CurrentScene), 0);
        for (int position = first; position < scenes.Count(); ++position) {
            const SceneDialog& scene = scenes[position];
            if (!scene.MoveToNextChapter && !start.CurrentScene.empty()) {
                Branches.push_back({_chapterId, scene.NextId, ""});
            }
            NoteRouting(scene);
            const int from = position == first ? scene.Sentences().IndexOf(start.CurrentSentence) : 0;
            if (!ReadScene(scene, std::max(from, 0))) {
                Branches.clear();
                return;
            }
        }
    }

    void NoteRouting(const SceneDialog& scene) {
        if (!scene.ActorsPointAccumulator.IsMoveToProgress) {
            return;
        }
        for (const ActorAccumulator& candidate : scene.ActorsPointAccumulator.AllData) {
            const ProgressData& target = candidate.ProgressData;
            if (target.CurrentScene != scene.Id && target.CurrentChapter == _chapterId) {
                Branches.push_back(target);
            }
        }
    }

    /// False when the budget ran out.
    bool ReadScene(const SceneDialog& scene, int from) {
        Add(scene.EnvironmentPrefabId);
        Add(scene.BackgroundMusicId);
        for (int position = from; position < scene.Sentences().Count(); ++position) {
            const Sentence& sentence = scene.Sentences()[position];
            for (const Answer& answer : sentence.Answers()) {
                if (answer.MoveToNextScene) {
                    Branches.push_back({_chapterId, answer.NextScene, ""});
                } else if (!answer.NextSentence.empty()) {
                    Branches.push_back({_chapterId, scene.Id, answer.NextSentence});
                }
            }
            AddViews(sentence.ActorId);
            Add(sentence.ExtraSoundId);
            if (--_budget <= 0) {
                return false;
            }
        }
        return true;
    }

    void AddViews(const std::string& actorId) {
        for (const ActorPrefabVariants& variant : _story.AllActors->GetActor(actorId).VariantsList) {
            if (variant.VariantType == _look) {
                Add(variant.Id);
            }
        }
    }

    void Add(const std::string& name) { AssetBundleUtils::AddIfNeedToDownload(Ids, FolderOf(_story), name); }

    const ContentGraph& _story;
    std::optional<PrefabVariantType> _look;
    int _budget;
    std::string _chapterId;
};

} // namespace

std::vector<std::string> AssetBundleUtils::FindAllIds(const ContentGraph& contentGraph) {
    std::vector<std::string> ids;
    std::set<std::string> seen;
    const auto add = [&](const std::string& name) {
        if (seen.insert(name).second) {
            ids.push_back(FolderOf(contentGraph) + name);
        }
    };
    const auto addScene = [&](const SceneDialog& scene) {
        add(scene.EnvironmentPrefabId);
        add(scene.BackgroundMusicId);
        for (const Sentence& sentence : scene.Sentences()) {
            for (const ActorPrefabVariants& variant : contentGraph.AllActors->GetActor(sentence.ActorId).VariantsList) {
                add(variant.Id);
            }
            add(sentence.ExtraSoundId);
        }
    };
    add("actors");
    for (const Chapter& chapter : contentGraph.Chapters()) {
        std::ranges::for_each(chapter.SceneDialogs(), addScene);
    }
    return ids;
}

std::vector<std::string>
AssetBundleUtils::FindIds(const ContentGraph* content, const ProgressData& progress, const StoryPreferences& prefs,
                          int amountSentenceToAdd,
                          const std::optional<std::vector<PrefabVariantType>>& prefabVariantTypes) {
    if (!content) {
        return {AssetBundlePath::CommonBundleId};
    }
    const bool isLookWanted = !prefabVariantTypes || Contains(*prefabVariantTypes, prefs.ActorVariant);
    const auto look = isLookWanted ? std::optional(prefs.ActorVariant) : std::nullopt;

    std::vector<std::string> ids;
    std::vector<ProgressData> followed;
    // A stack, so that each branch is followed to its end before the next.
    std::vector<ProgressData> pending = {progress};
    while (!pending.empty()) {
        const ProgressData position = std::move(pending.back());
        pending.pop_back();
        if (Contains(followed, position)) {
            continue;
        }
        const Reading reading(*content, look, position, followed.empty() ? amountSentenceToAdd : BranchBudget);
        followed.push_back(position);
        ids.insert(ids.end(), reading.Ids.begin(), reading.Ids.end());
        pending.insert(pending.end(), reading.Branches.rbegin(), reading.Branches.rend());
    }
    return ids;
}

bool AssetBundleUtils::AddIfNeedToDownload(std::vector<std::string>& ids, const std::string& path,
                                           const std::string& id) {
    if (id.empty() || Contains(ids, id) || Contains(ids, path + id)) {
        return false;
    }
    ids.push_back(path + id);
    return true;
}

} // namespace dusk
