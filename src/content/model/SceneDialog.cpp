/*
 * Finds, adds, removes and reorders the sentences of a scene. Adding and deleting go through
 * ContentDataUtils, so flags and links follow; moving up or down and carrying sentences between
 * scenes change list order or membership only.
 */
#include "content/model/SceneDialog.h"

#include "content/model/ContentDataUtils.h"
#include "content/text/Language.h"

namespace dusk {

Ref<Sentence> SceneDialog::FindSentence(const std::string& id, const std::string& defaultActorId) {
    if (Ref<Sentence> found = _sentences.Find(id)) {
        return found;
    }
    if (_sentences.IsEmpty()) {
        AddNewSentence(defaultActorId);
    }
    // A sentence just added to an empty scene is flagged first, so it is found here. If the scene
    // has sentences but none is flagged, the handle is empty.
    return GetFirst();
}

Sentence& SceneDialog::AddNewSentence(const std::string& defaultActorId, std::string id) {
    auto sentence = std::make_shared<Sentence>();
    // Must be asked before the sentence is added: only one that opens an empty scene gets the
    // fade.
    sentence->IsFade = _sentences.IsEmpty();
    sentence->ActorId = defaultActorId;
    return ContentDataUtils::AddContent(_sentences, std::move(sentence), std::move(id));
}

Sentence& SceneDialog::AddNewSentenceBetween(const Ref<Sentence>& before, const Ref<Sentence>& after) {
    // `before` must be set unless the scene is empty, in which case both neighbours are ignored
    // and the sentence becomes first and last.
    return ContentDataUtils::AddContentUnderElement(_sentences, std::make_shared<Sentence>(), before, after);
}

void SceneDialog::DeleteSentence(Language& language, const Sentence& sentence) {
    language.Remove(sentence.Id);
    language.Remove(sentence.MessageTextId);
    language.Remove(sentence.PopupTextId);
    for (const Answer& answer : sentence.Answers()) {
        language.Remove(answer.Id);
    }
    // Comes after the text removals, which still read the sentence; the list may hold its last
    // owner.
    ContentDataUtils::DeleteContent(_sentences, sentence);
}

void SceneDialog::InsertSentence(const std::vector<std::shared_ptr<Sentence>>& sentences) {
    for (const auto& sentence : sentences) {
        _sentences.Add(sentence);
    }
}

void SceneDialog::RemoveFromList(const std::vector<std::shared_ptr<Sentence>>& sentences) {
    for (const auto& sentence : sentences) {
        // Looked up anew each round, as every removal shifts the later positions. Null entries and
        // sentences of other scenes are skipped.
        if (const int position = sentence ? _sentences.IndexOf(*sentence) : -1; position >= 0) {
            _sentences.RemoveAt(position);
        }
    }
}

void SceneDialog::MoveUp(const Sentence& sentence) {
    // From position 0 the goal is -1, so MoveInList leaves the first sentence where it is.
    ContentDataUtils::MoveInList(_sentences, sentence, -1);
}

void SceneDialog::MoveDown(const Sentence& sentence) {
    ContentDataUtils::MoveInList(_sentences, sentence, 1);
}

void SceneDialog::OverrideData(SceneDialog& target) const {
    target.Name = Name;
    target.EnvironmentPrefabId = EnvironmentPrefabId;
    target.BackgroundMusicId = BackgroundMusicId;
    if (ActorsPointAccumulator != dusk::ActorsPointAccumulator{}) {
        target.ActorsPointAccumulator = {};
    }
    target.IsFirst = IsFirst;
    target.IsLast = IsLast;
    target.MoveToNextChapter = MoveToNextChapter;
    target.NextChapter = NextChapter;
}

} // namespace dusk
