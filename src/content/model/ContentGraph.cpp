/*
 * Looks up a story's chapters and word tables, collects its priced answers, and adds, copies and
 * deletes whole chapters. Copying and deleting both walk one table of the chapter's text keys. New
 * and deleted chapters pass through ContentDataUtils, which keeps flags and links in step, while a
 * copy enters the list alone.
 */
#include "content/model/ContentGraph.h"

#include "content/model/ContentDataUtils.h"
#include "content/text/PlayerLanguage.h"

#include <array>

namespace dusk {
namespace {

// A text key added to Chapter belongs here too, or copies would lack that text and deletion would
// leave it in the word table.
constexpr std::array<std::string Chapter::*, 8> ChapterTextIds = {&Chapter::Id,
                                                                  &Chapter::Header1Id,
                                                                  &Chapter::Header2Id,
                                                                  &Chapter::DescriptionId,
                                                                  &Chapter::EndChapter_header,
                                                                  &Chapter::EndChapter_text1,
                                                                  &Chapter::EndChapter_text2,
                                                                  &Chapter::EndChapter_text3};

void CollectPaidAnswers(const SceneDialog& scene, std::vector<std::string>& ids) {
    for (const Sentence& sentence : scene.Sentences()) {
        for (const Answer& answer : sentence.Answers()) {
            if (answer.AmountDiamodsToOpen > 0) {
                ids.push_back(answer.Id);
            }
        }
    }
}

} // namespace

Ref<Chapter> ContentGraph::FindChapter(const std::string& id) {
    if (Ref<Chapter> found = _chapters.Find(id)) {
        return found;
    }
    // Front throws on an empty list, so there must be a chapter before it is called.
    if (_chapters.IsEmpty()) {
        _chapters.Add(std::make_shared<Chapter>());
    }
    return &_chapters.Front();
}

Asset<Language> ContentGraph::FindLanguage(std::string_view code) const {
    const auto found = std::ranges::find_if(Languages, [&](const Asset<Language>& table) { return table->Id == code; });
    return found == Languages.end() ? nullptr : *found;
}

Asset<Language> ContentGraph::GetGamePlayLanguage() const {
    return FindLanguage(PlayerLanguage::Current());
}

std::vector<std::string> ContentGraph::PaidAnswerIds() const {
    // Walking the chapters instead would make each unread scene and sentence list load its config.
    if (_paidAnswers) {
        return *_paidAnswers;
    }
    std::vector<std::string> ids;
    for (const Chapter& chapter : _chapters) {
        for (const SceneDialog& scene : chapter.SceneDialogs()) {
            CollectPaidAnswers(scene, ids);
        }
    }
    return ids;
}

Chapter& ContentGraph::AddNewChapter(std::string id) {
    auto chapter = std::make_shared<Chapter>();
    chapter->Name = "New Chapter";
    return ContentDataUtils::AddContent(_chapters, std::move(chapter), std::move(id));
}

Chapter& ContentGraph::InsertNewChapter(const Chapter& target, Language& language) {
    // A target at position 2 puts the copy at 3; one that is not in the list gives -1, so the copy
    // lands at 0.
    Chapter& copy = _chapters.Insert(_chapters.IndexOf(target) + 1, std::make_shared<Chapter>());
    copy.Name = target.Name + " - Copy";
    copy.EndChapter_amount = target.EndChapter_amount;
    // Id is among these fields, so the loop also gives the copy its identity. Fresh keys keep a
    // later edit or deletion of one chapter from touching the other's texts.
    for (const auto textId : ChapterTextIds) {
        copy.*textId = NewGuid();
        language.UpdateText(copy.*textId, language.GetText(target.*textId));
    }
    return copy;
}

void ContentGraph::DeleteChapter(Language& language, Chapter& chapter) {
    for (const auto textId : ChapterTextIds) {
        language.Remove(chapter.*textId);
    }
    while (!chapter.SceneDialogs().IsEmpty()) {
        chapter.DeleteScene(language, chapter.SceneDialogs().Front());
    }
    // Comes last because the list may be the only owner, which would leave `chapter` dangling.
    ContentDataUtils::DeleteContent(_chapters, chapter);
}

} // namespace dusk
