#pragma once

#include "content/model/Sentence.h"

namespace dusk {

/// A run of sentences in one environment.
class SceneDialog final : public ContentData {
public:
    std::string Name;
    /// Bundle names; empty for none.
    std::string EnvironmentPrefabId;
    std::string BackgroundMusicId;
    bool IsOpenInEditor = true;
    /// With `IsMoveToProgress`, the candidates among which the player's points choose where the scene's end leads.
    dusk::ActorsPointAccumulator ActorsPointAccumulator;
    std::string PreviousId;
    std::string NextId;
    bool MoveToNextChapter = false;
    std::string NextChapter;
    /// Skipped in play.
    bool IsIgnore = false;

    ContentList<Sentence>& Sentences() { return _sentences; }
    const ContentList<Sentence>& Sentences() const { return _sentences; }

    /// The sentence with that id, else `GetFirst()`. An empty scene is first given one sentence by `defaultActorId`.
    Ref<Sentence> FindSentence(const std::string& id, const std::string& defaultActorId);
    /// The sentence flagged first, or an empty handle.
    Ref<Sentence> GetFirst() const { return FindFlaggedFirst(_sentences); }

    const std::string& Next() const override { return NextId; }
    void SetNext(std::string id) override { NextId = std::move(id); }
    const std::string& Previous() const override { return PreviousId; }
    void SetPrevious(std::string id) override { PreviousId = std::move(id); }

    // Authoring.

    Sentence& AddNewSentence(const std::string& defaultActorId, std::string id = NewGuid());
    Sentence& AddNewSentenceBetween(const Ref<Sentence>& before, const Ref<Sentence>& after);
    void DeleteSentence(Language& language, const Sentence& sentence);
    /// These two move sentences between scenes as they are, without relinking.
    void InsertSentence(const std::vector<std::shared_ptr<Sentence>>& sentences);
    void RemoveFromList(const std::vector<std::shared_ptr<Sentence>>& sentences);
    void MoveUp(const Sentence& sentence);
    void MoveDown(const Sentence& sentence);
    /// Copies the name, staging, flags and chapter move. A points routing is not copied: it clears the target's.
    void OverrideData(SceneDialog& target) const;

private:
    ContentList<Sentence> _sentences;

    BOOST_DESCRIBE_CLASS(SceneDialog, (),
                         (Name, Id, EnvironmentPrefabId, BackgroundMusicId, IsOpenInEditor, ActorsPointAccumulator,
                          IsFirst, IsLast, PreviousId, NextId, MoveToNextChapter, NextChapter, IsIgnore),
                         (), (_sentences))
};

} // namespace dusk
