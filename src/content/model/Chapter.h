#pragma once

#include "content/model/SceneDialog.h"

#include <utility>

namespace dusk {

class AllActors;

/// One chapter of a story. Its headings and end-of-chapter texts are ids in the word tables.
class Chapter final : public ContentData {
public:
    std::string Name;
    std::string Header1Id;
    std::string Header2Id;
    std::string DescriptionId;
    /// Released to players.
    bool IsAvailable = false;
    std::string PreviousId;
    std::string NextId;
    std::string EndChapter_header;
    std::string EndChapter_text1;
    std::string EndChapter_text2;
    std::string EndChapter_text3;
    /// The reward for finishing, in hard currency.
    int EndChapter_amount = 2;

    ContentList<SceneDialog>& SceneDialogs() { return _sceneDialogs; }
    const ContentList<SceneDialog>& SceneDialogs() const { return _sceneDialogs; }

    /// The scene with that id, else `GetFirst()`.
    Ref<SceneDialog> FindSceneDialog(const std::string& id) const;
    /// The scene flagged first, or an empty handle.
    Ref<SceneDialog> GetFirst() const { return FindFlaggedFirst(_sceneDialogs); }

    const std::string& Next() const override { return NextId; }
    void SetNext(std::string id) override { NextId = std::move(id); }
    const std::string& Previous() const override { return PreviousId; }
    void SetPrevious(std::string id) override { PreviousId = std::move(id); }

    // Authoring.

    SceneDialog& AddNewScene(std::string id = NewGuid());
    SceneDialog& AddNewSceneBetween(const Ref<SceneDialog>& before, const Ref<SceneDialog>& after);
    /// Chains a copy of `target` between two scenes. Its sentences and answers lead to one another, not to the
    /// source's.
    SceneDialog& DuplicateScene(const SceneDialog& target, const Ref<SceneDialog>& before,
                                const Ref<SceneDialog>& after, Language& language, bool autoSave = false);
    void DeleteScene(Language& language, const SceneDialog& scene);
    void MoveUp(const SceneDialog& scene);
    void MoveDown(const SceneDialog& scene);
    /// Whether a scene's name repeats, and the first that does.
    std::pair<bool, std::string> HasDuplicateNamesOfScenes() const;
    /// Whether every sentence is spoken by an actor of the roster.
    bool IsValidChapter(const AllActors& actors) const;

private:
    ContentList<SceneDialog> _sceneDialogs;

    BOOST_DESCRIBE_CLASS(Chapter, (),
                         (Name, Id, Header1Id, Header2Id, DescriptionId, IsAvailable, IsFirst, IsLast, PreviousId,
                          NextId, EndChapter_header, EndChapter_text1, EndChapter_text2, EndChapter_text3,
                          EndChapter_amount),
                         (), (_sceneDialogs))
};

} // namespace dusk
