#pragma once

#include "content/model/Answer.h"
#include "content/model/ContentData.h"
#include "engine/core/Guid.h"
#include "engine/data/Asset.h"
#include "framework/signals/ActorPosition.h"

namespace dusk {

class Language;
class Picture;

/// One line of dialogue. Its text is in the word tables under its `Id`.
class Sentence final : public ContentData {
public:
    Sentence() { Init(); }
    /// A sentence with ids of its own and the staging of `copy`.
    Sentence(const Sentence& copy, const Language& language);

    std::string ActorId;
    std::string ActorEmotion;
    std::string NextSentence;
    std::string PreviousSentence;
    bool IsFade = false;

    /// What follows the sentence: its message, else its popup, else the wardrobe at `OpenDress` or `OpenHair`.
    bool IsPopup = false;
    std::string PopupTextId;
    Asset<Picture> PopupImage;
    Asset<Picture> PopupImageAfro;
    bool IsMessage = false;
    float MessageSeconds = 4;
    std::string MessageTextId;

    std::vector<std::string> UnlockDressIds;
    std::vector<std::string> UnlockHairIds;
    std::string OpenDress;
    std::string OpenHair;
    /// Worn for this sentence, whatever the player chose.
    std::string ForceShowDress;
    std::string ForceShowHair;

    bool IsItalic = false;
    bool IsGrayScale = false;
    bool IsPartGrayScale = false;
    bool IsVignette = false;
    bool IsVignetteRed = false;
    int AccessoiriesId = 0;
    /// Centres the text.
    bool IsCenter = false;
    dusk::ActorPosition ActorPosition = dusk::ActorPosition::Left;
    /// A bundle name; empty for none.
    std::string ExtraSoundId;
    bool IsHaptic = false;

    /// With none, a tap continues.
    ContentList<Answer>& Answers() { return _answers; }
    const ContentList<Answer>& Answers() const { return _answers; }
    /// An empty handle for an unknown id.
    Ref<Answer> FindAnswer(const std::string& id) const { return _answers.Find(id); }

    const std::string& Next() const override { return NextSentence; }
    void SetNext(std::string id) override { NextSentence = std::move(id); }
    const std::string& Previous() const override { return PreviousSentence; }
    void SetPrevious(std::string id) override { PreviousSentence = std::move(id); }

    // Authoring.

    /// Gives the sentence, its popup text and its message text fresh ids.
    void Init();
    /// Copies the links and staging, but for `PopupImageAfro` and `IsHaptic`, and renews the target's two text ids.
    void OverrideData(Sentence& target) const;
    Answer& AddNewAnswer(Language& language, std::string defaultText, std::string id = NewGuid());
    void RemoveAnswer(Language& language, std::string id);

private:
    void CopyStagingTo(Sentence& target) const;

    ContentList<Answer> _answers;

    BOOST_DESCRIBE_CLASS(Sentence, (),
                         (Id, ActorId, ActorEmotion, IsFirst, IsLast, NextSentence, PreviousSentence, IsFade, IsPopup,
                          PopupTextId, PopupImage, PopupImageAfro, IsMessage, MessageSeconds, MessageTextId,
                          UnlockDressIds, UnlockHairIds, OpenDress, OpenHair, ForceShowDress, ForceShowHair, IsItalic,
                          IsGrayScale, IsPartGrayScale, IsVignette, IsVignetteRed, AccessoiriesId, IsCenter,
                          ActorPosition, ExtraSoundId, IsHaptic),
                         (), (_answers))
};

} // namespace dusk
