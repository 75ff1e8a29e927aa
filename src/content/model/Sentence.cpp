/*
 * Gives sentences their ids, copies presentation from one to another and manages answers together
 * with their texts. CopyStagingTo is the common core: the copying constructor uses it alone, and
 * OverrideData adds links, popup and message settings. Neither copies the sentence's id or its
 * answers.
 */
#include "content/model/Sentence.h"

#include "content/text/Language.h"

namespace dusk {

// The default constructor has drawn the ids before the staging arrives. The links stay empty,
// though the first and last flags are copied.
Sentence::Sentence(const Sentence& copy, const Language& /*language*/) : Sentence() {
    copy.CopyStagingTo(*this);
}

void Sentence::Init() {
    Id = NewGuid();
    PopupTextId = NewGuid();
    MessageTextId = NewGuid();
}

void Sentence::OverrideData(Sentence& target) const {
    CopyStagingTo(target);
    target.NextSentence = NextSentence;
    target.PreviousSentence = PreviousSentence;
    target.IsPopup = IsPopup;
    target.PopupImage = PopupImage;
    // A shared key would let the deletion of one sentence remove the other's text. The text itself
    // is not copied to the new key.
    target.PopupTextId = NewGuid();
    target.IsMessage = IsMessage;
    target.MessageSeconds = MessageSeconds;
    target.MessageTextId = NewGuid();
    target.IsItalic = IsItalic;
    target.AccessoiriesId = AccessoiriesId;
    target.IsCenter = IsCenter;
}

Answer& Sentence::AddNewAnswer(Language& language, std::string defaultText, std::string id) {
    Answer& answer = _answers.Add(std::make_shared<Answer>());
    answer.Id = std::move(id);
    answer.IsEnd = true;
    // `id` has been moved from by now, so the key is read from the answer.
    language.UpdateText(answer.Id, std::move(defaultText));
    return answer;
}

// Takes the id by value: it may belong to the answer that goes.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Sentence::RemoveAnswer(Language& language, std::string id) {
    language.Remove(id);
    // Loops so that answers sharing an id all go; their text, under one key, is removed once.
    while (_answers.Find(id)) {
        _answers.RemoveAt(_answers.IndexOf(id));
    }
}

void Sentence::CopyStagingTo(Sentence& target) const {
    target.ActorId = ActorId;
    target.ActorEmotion = ActorEmotion;
    target.ActorPosition = ActorPosition;
    target.IsFirst = IsFirst;
    target.IsLast = IsLast;
    target.IsFade = IsFade;
    target.UnlockDressIds = UnlockDressIds;
    target.UnlockHairIds = UnlockHairIds;
    target.OpenDress = OpenDress;
    target.OpenHair = OpenHair;
    target.ForceShowDress = ForceShowDress;
    target.ForceShowHair = ForceShowHair;
    target.ExtraSoundId = ExtraSoundId;
    target.IsVignette = IsVignette;
    target.IsVignetteRed = IsVignetteRed;
    target.IsGrayScale = IsGrayScale;
    target.IsPartGrayScale = IsPartGrayScale;
}

} // namespace dusk
