#pragma once

#include "content/model/ContentGraph.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Prefab.h"

namespace dusk {

class PrefabContent;

/// Where a reading position lies in list order, as analytics reports it.
struct ContentIndexes {
    int Chapter = 0;
    int Scene = 0;
    int Sentence = 0;
    /// Counted from 1, unlike the others: 0 is a tap.
    int Answer = 0;
    int Price = 0;

    bool operator==(const ContentIndexes&) const = default;
};

/// The story scene's one way to its story: records, texts and downloaded assets. A scene service.
class ContentContainer final : public Component {
public:
    /// Throws when the scene names no story, as every lookup then does.
    dusk::ContentGraph& ContentGraph() const;
    const std::string& StoryId() const { return ContentGraph().StoryId; }
    /// The story's place among `StoryIds`, or -1.
    int StoryIndex() const;
    const dusk::CosmeticsConfig& CosmeticsConfig() const { return *ContentGraph().CosmeticsConfig; }

    /// Unknown ids fall back to the beginning of their level.
    Ref<Chapter> GetChapter(const std::string& id) const { return ContentGraph().FindChapter(id); }
    Ref<SceneDialog> GetScene(const ProgressData& data) const;
    Ref<Sentence> GetSentence(const ProgressData& data) const;
    const std::string& GetActorId(const ProgressData& data) const { return GetSentence(data)->ActorId; }
    const Actor& GetActor(const std::string& id) const { return ContentGraph().AllActors->GetActor(id); }

    /// An unknown scene or answer gives an empty handle.
    Ref<SceneDialog> GetScene(const std::string& idChapter, const std::string& idScene) const;
    Ref<Answer> GetAnswer(const ProgressData& data, const std::string& answerId) const;

    /// Empty when the story has no table for the language.
    Asset<Language> GetLanguage() const { return ContentGraph().GetGamePlayLanguage(); }
    Asset<Language> GetRuLanguage() const { return ContentGraph().FindLanguage(PlayerLanguage::Russian); }

    /// -1 for a chapter of another story.
    int ChapterIndex(const Chapter& chapter) const { return ContentGraph().Chapters().IndexOf(chapter); }
    /// Zeros from the first level that does not match, and -1 throughout for an unknown chapter.
    ContentIndexes GetIndexes(const ProgressData& currentData, const std::string& answerId) const;
    /// With 0 in place of each negative value.
    static ContentIndexes Clamp(const ContentIndexes& indexes);

    /// By bundle name; empty when the bundle is not in the cache or the scene has no bundle cache.
    Asset<Prefab> GetEnvPrefab(const std::string& id) const;
    Asset<AudioClip> GetAudioClip(const std::string& id) const;
    /// Names the bundles that are likely to be asked for next.
    void ReadAhead(std::vector<std::string> ids) const;
    /// The id comes from `Actor::ViewBundleId`.
    Asset<Prefab> GetActorPrefab(const std::string& id) const;
    void RemoveEnvPrefab(const std::string& id) const { Release(id); }
    void UnLoadActor(const std::string& id) const { Release(id); }

private:
    /// Right after the injection root: waking releases the story's bundles, so it must come before any is asked for.
    int WakeOrder() const override { return -1; }
    void Awake() override;
    void OnDestroy() override;

    template <class T>
    Asset<T> GetAsset(const std::string& id) const;
    void Release(const std::string& id) const;

    Asset<dusk::ContentGraph> _contentGraph;
    Asset<PrefabContent> _prefabContent;

    BOOST_DESCRIBE_CLASS(ContentContainer, (), (), (), (_contentGraph, _prefabContent))
};

} // namespace dusk
