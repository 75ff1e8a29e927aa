/*
 * Answers lookups for the running story from two assets: the content graph for records and the
 * bundle cache for prefabs and sounds. Record lookups go down level by level, from chapter to
 * scene to sentence to answer, each building on the one before. Both routes first make sure that
 * the cross-scene container exists. The bundle cache is emptied when the component wakes and again
 * when it is destroyed.
 */
#include "content/ContentContainer.h"

#include "content/StoryIds.h"
#include "content/bundles/CrossSceneContainer.h"
#include "content/bundles/PrefabContent.h"

namespace dusk {

dusk::ContentGraph& ContentContainer::ContentGraph() const {
    CrossSceneContainer::LoadIfNeed();
    return *_contentGraph;
}

int ContentContainer::StoryIndex() const {
    return StoryIndexOf(StoryId());
}

Ref<SceneDialog> ContentContainer::GetScene(const ProgressData& data) const {
    return GetChapter(data.CurrentChapter)->FindSceneDialog(data.CurrentScene);
}

Ref<SceneDialog> ContentContainer::GetScene(const std::string& idChapter, const std::string& idScene) const {
    // An unknown chapter id still falls back to the first chapter, so the scene is then searched
    // for there.
    return GetChapter(idChapter)->SceneDialogs().Find(idScene);
}

Ref<Sentence> ContentContainer::GetSentence(const ProgressData& data) const {
    return GetScene(data)->FindSentence(data.CurrentSentence, MainActorId);
}

Ref<Answer> ContentContainer::GetAnswer(const ProgressData& data, const std::string& answerId) const {
    return GetSentence(data)->FindAnswer(answerId);
}

// Walks down until a level does not match; the members left out of the braces take their default
// 0. The second answer, priced 15, of the first sentence in the third chapter's second scene gives
// {2, 1, 0, 2, 15}.
ContentIndexes ContentContainer::GetIndexes(const ProgressData& currentData, const std::string& answerId) const {
    const auto& chapters = ContentGraph().Chapters();
    const int chapter = chapters.IndexOf(currentData.CurrentChapter);
    if (chapter < 0) {
        return {-1, -1, -1, -1, -1};
    }
    const auto& scenes = chapters[chapter].SceneDialogs();
    const int scene = scenes.IndexOf(currentData.CurrentScene);
    if (scene < 0) {
        return {chapter};
    }
    const auto& sentences = scenes[scene].Sentences();
    const int sentence = sentences.IndexOf(currentData.CurrentSentence);
    if (sentence < 0) {
        return {chapter, scene};
    }
    const auto& answers = sentences[sentence].Answers();
    const int answer = answers.IndexOf(answerId);
    // An unmatched answer id has index -1, which becomes 0, a tap, and must not be used to read a
    // price.
    return {chapter, scene, sentence, answer + 1, answer < 0 ? 0 : answers[answer].AmountDiamodsToOpen};
}

ContentIndexes ContentContainer::Clamp(const ContentIndexes& indexes) {
    return {std::max(indexes.Chapter, 0), std::max(indexes.Scene, 0), std::max(indexes.Sentence, 0),
            std::max(indexes.Answer, 0), std::max(indexes.Price, 0)};
}

// The template can be defined here because its callers are all in this file.
template <class T>
Asset<T> ContentContainer::GetAsset(const std::string& id) const {
    CrossSceneContainer::LoadIfNeed();
    return _prefabContent ? _prefabContent->GetPrefab<T>(id) : nullptr;
}

Asset<Prefab> ContentContainer::GetEnvPrefab(const std::string& id) const {
    return GetAsset<Prefab>(id);
}

Asset<AudioClip> ContentContainer::GetAudioClip(const std::string& id) const {
    return GetAsset<AudioClip>(id);
}

Asset<Prefab> ContentContainer::GetActorPrefab(const std::string& id) const {
    return GetAsset<Prefab>(id);
}

void ContentContainer::ReadAhead(std::vector<std::string> ids) const {
    if (_prefabContent) {
        _prefabContent->ReadAhead(std::move(ids));
    }
}

void ContentContainer::Release(const std::string& id) const {
    if (_prefabContent) {
        _prefabContent->RemoveAsset(id);
    }
}

void ContentContainer::Awake() {
    if (_prefabContent) {
        _prefabContent->CleatAllCache();
        CrossSceneContainer::LoadIfNeed();
    }
}

void ContentContainer::OnDestroy() {
    if (_prefabContent) {
        _prefabContent->CleatAllCache();
    }
}

} // namespace dusk
