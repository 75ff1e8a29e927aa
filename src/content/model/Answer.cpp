#include "content/model/Answer.h"

namespace dusk {

void Answer::OverrideData(Answer& target) const {
    target.NextScene = NextScene;
    target.NextSentence = NextSentence;
    target.NextChapter = NextChapter;
    target.AmountDiamodsToOpen = AmountDiamodsToOpen;
    target.IsEnd = IsEnd;
    target.ActorsPointAccumulator = ActorsPointAccumulator.Copy();
    target.MoveToNextScene = MoveToNextScene;
    target.MoveToNextChapter = MoveToNextChapter;
}

} // namespace dusk
