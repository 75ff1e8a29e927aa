#include "content/model/Chapter.h"

#include "content/cast/AllActors.h"
#include "content/model/ContentDataUtils.h"
#include "content/text/Language.h"

#include <set>

namespace dusk {
namespace {

constexpr std::string_view NoActorId = "-1";

std::shared_ptr<SceneDialog> NewScene() {
    auto scene = std::make_shared<SceneDialog>();
    scene->Name = "New Scene";
    return scene;
}

/// The copy's links still name the sentences of the source's scene.
std::shared_ptr<Sentence> CopySentence(const Sentence& source, Language& language) {
    auto copy = std::make_shared<Sentence>(source, language);
    source.OverrideData(*copy);
    for (const auto textId : std::initializer_list<std::string Sentence::*>{&Sentence::Id, &Sentence::PopupTextId,
                                                                            &Sentence::MessageTextId}) {
        language.UpdateText((*copy).*textId, language.GetText(source.*textId));
    }
    for (const Answer& answer : source.Answers()) {
        answer.OverrideData(copy->AddNewAnswer(language, language.GetText(answer.Id)));
    }
    return copy;
}

/// Turns each link to a sentence of `source` into one to the copy at the same position.
void RedirectLinks(const ContentList<Sentence>& source, const ContentList<Sentence>& copies) {
    const auto redirect = [&](std::string& link) {
        if (const int position = source.IndexOf(link); position >= 0) {
            link = copies[position].Id;
        }
    };
    for (Sentence& copy : copies) {
        redirect(copy.NextSentence);
        redirect(copy.PreviousSentence);
        for (Answer& answer : copy.Answers()) {
            redirect(answer.NextSentence);
        }
    }
}

} // namespace

Ref<SceneDialog> Chapter::FindSceneDialog(const std::string& id) const {
    const Ref<SceneDialog> found = _sceneDialogs.Find(id);
    return found ? found : GetFirst();
}

SceneDialog& Chapter::AddNewScene(std::string id) {
    return ContentDataUtils::AddContent(_sceneDialogs, NewScene(), std::move(id));
}

SceneDialog& Chapter::AddNewSceneBetween(const Ref<SceneDialog>& before, const Ref<SceneDialog>& after) {
    return ContentDataUtils::AddContentUnderElement(_sceneDialogs, NewScene(), before, after);
}

SceneDialog& Chapter::DuplicateScene(const SceneDialog& target, const Ref<SceneDialog>& before,
                                     const Ref<SceneDialog>& after, Language& language, bool /*autoSave*/) {
    auto copy = NewScene();
    for (const Sentence& sentence : target.Sentences()) {
        copy->Sentences().Add(CopySentence(sentence, language));
    }
    RedirectLinks(target.Sentences(), copy->Sentences());
    target.OverrideData(*copy);
    return ContentDataUtils::AddContentUnderElement(_sceneDialogs, std::move(copy), before, after);
}

void Chapter::DeleteScene(Language& language, const SceneDialog& scene) {
    language.Remove(scene.Id);
    for (const Sentence& sentence : scene.Sentences()) {
        language.Remove(sentence.Id);
        for (const Answer& answer : sentence.Answers()) {
            language.Remove(answer.Id);
        }
    }
    ContentDataUtils::DeleteContent(_sceneDialogs, scene);
}

void Chapter::MoveUp(const SceneDialog& scene) {
    ContentDataUtils::MoveInList(_sceneDialogs, scene, -1);
}

void Chapter::MoveDown(const SceneDialog& scene) {
    ContentDataUtils::MoveInList(_sceneDialogs, scene, 1);
}

std::pair<bool, std::string> Chapter::HasDuplicateNamesOfScenes() const {
    std::set<std::string_view> seen;
    for (const SceneDialog& scene : _sceneDialogs) {
        if (!seen.insert(scene.Name).second) {
            return {true, scene.Name};
        }
    }
    return {false, ""};
}

bool Chapter::IsValidChapter(const AllActors& actors) const {
    return std::ranges::all_of(_sceneDialogs, [&](const SceneDialog& scene) {
        return std::ranges::all_of(scene.Sentences(), [&](const Sentence& sentence) {
            return sentence.ActorId != NoActorId && actors.Find(sentence.ActorId);
        });
    });
}

} // namespace dusk
