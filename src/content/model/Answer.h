#pragma once

#include "content/model/ActorsPointAccumulator.h"
#include "engine/core/Ref.h"

namespace dusk {

/// One choice at a sentence.
class Answer final : public Object {
public:
    /// A GUID, and the key of the answer's label in the word tables.
    std::string Id;
    /// A scene of the same chapter; used with `MoveToNextScene`.
    std::string NextScene;
    /// A sentence of the same scene; used when neither move applies.
    std::string NextSentence;
    std::string NextChapter;
    /// The price in hard currency; 0 is free.
    int AmountDiamodsToOpen = 0;
    /// Leads nowhere of its own: the position stays, and in a chapter's last scene the chapter ends.
    bool IsEnd = false;
    dusk::ActorsPointAccumulator ActorsPointAccumulator;
    bool MoveToNextScene = false;
    bool MoveToNextChapter = false;

    /// Copies everything but the id into `target`.
    void OverrideData(Answer& target) const;

    BOOST_DESCRIBE_CLASS(Answer, (),
                         (Id, NextScene, NextSentence, NextChapter, AmountDiamodsToOpen, IsEnd, ActorsPointAccumulator,
                          MoveToNextScene, MoveToNextChapter),
                         (), ())
};

} // namespace dusk
