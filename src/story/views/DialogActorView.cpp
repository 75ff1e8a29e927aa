/*
 * Presents one sentence on a character's template: the figure, the speaker's text and the answers.
 * `ShowActor` hides all slots, and `SetImage` then picks one, activates its figure and panel,
 * starts the text lookup, hands the answers to the panel and dresses the figure. The text arrives
 * later than the rest, from a routine that lives on the slot's text view.
 */
#include "story/views/DialogActorView.h"

#include "framework/injection/MonoDI.h"
#include "story/skins/ChosenLook.h"
#include "story/views/DialogAnswerView.h"
#include "story/views/TextLookup.h"

namespace dusk {
namespace {

// An empty id and "NONE" both mean that the stored choice applies.
bool IsForced(const std::string& itemId) {
    return !itemId.empty() && itemId != "NONE";
}

} // namespace

void DialogActorView::SetCosmeticMode() {
    _root->SetActive(false);
    _chapterSkinHandler->GetObject().SetActive(true);
}

void DialogActorView::ShowActor(const Sentence& data, bool ignoreAnimation, const Asset<Language>& l) {
    // The first call may come before the dependencies are set, and everything below needs them.
    if (!_config) {
        MonoDI::Instance->FixDependencies({this});
    }
    // Must precede `SetImage`, since `Dress` reads the dress and hair ids from the same data
    // handler.
    RepairChosenLook(_config->CosmeticsConfig(), *_dataHandler);
    DisableAll();
    SetImage(data, ignoreAnimation, data.ActorEmotion, l);
}

void DialogActorView::DisableAll() {
    // The right figure stands for all six parts: if it is not set, none is touched.
    if (!_right) {
        return;
    }
    for (const Component* part : std::initializer_list<const Component*>{&*_right, &*_left, &*_center, &*_rightSentence,
                                                                         &*_leftSentence, &*_centerSentence}) {
        if (part->GetObject().IsActiveInHierarchy()) {
            part->GetObject().SetActive(false);
        }
    }
}

void DialogActorView::SetImage(const Sentence& data, bool ignoreAnimation, const std::string& actorEmotion,
                               const Asset<Language>& l) {
    if (_root) {
        _root->SetActive(true);
    }
    // An actor that is forced to the centre overrides the position given by the sentence.
    const Slot slot =
        SlotAt(_config->GetActor(data.ActorId).IsForceCenter ? ActorPosition::Center : data.ActorPosition);
    slot.Figure.GetObject().SetActive(true);
    // The same speaker normally skips a fresh entrance, but a sentence marked as a fade plays it
    // anyway.
    if (ignoreAnimation && !data.IsFade) {
        slot.Figure.CharacterAppearAnimation->AnimateIfNeed();
    } else {
        slot.Figure.CharacterAppearAnimation->Animate(false);
    }

    GameObject& panel = slot.Text.GetObject();
    panel.Parent()->SetActive(true);
    panel.SetActive(true);
    if (l) {
        // The text view hosts the routine, so when `DisableAll` hides the slot for the next
        // sentence, a lookup still under way ends with it.
        slot.Text.StartRoutine(ShowText(&slot.Text, &data, ignoreAnimation, l));
    }
    _signalBus->Fire(OnGrayScaleEffect{data.IsGrayScale, data.IsPartGrayScale, data.IsVignette, data.IsVignetteRed});
    panel.GetComponent<DialogAnswerView>()->SetAnswers(data, l);
    Dress(slot.Figure, data, actorEmotion);
}

DialogActorView::Slot DialogActorView::SlotAt(ActorPosition position) const {
    switch (position) {
    case ActorPosition::Center:
        return {*_center, *_centerSentence};
    case ActorPosition::Right:
        return {*_right, *_rightSentence};
    default:
        return {*_left, *_leftSentence};
    }
}

Routine DialogActorView::ShowText(DialogSentenceView* view, Ref<const Sentence> data, bool ignoreAnimation,
                                  Asset<Language> l) {
    // Done before the wait, or the previous sentence would stay readable until the lookup
    // finishes.
    view->Conceal(ignoreAnimation);
    std::string text = co_await LookUpText(l, data->Id);
    view->Show(_config->GetActor(data->ActorId).GetName(), std::move(text), ignoreAnimation, l->FontAsset,
               data->IsItalic, data->IsCenter);
}

void DialogActorView::Dress(dusk::ChapterSkinHandler& figure, const Sentence& data, const std::string& actorEmotion) {
    // Dress and hair are settled separately: a forced dress with hair "NONE" gives the forced
    // dress and the stored hair, and the signal still says true.
    const bool forcesDress = IsForced(data.ForceShowDress);
    const bool forcesHair = IsForced(data.ForceShowHair);
    _signalBus->Fire(ForceOutfit{forcesDress || forcesHair});
    figure.SetEmotion(actorEmotion, forcesDress ? data.ForceShowDress : _dataHandler->DressId(),
                      forcesHair ? data.ForceShowHair : _dataHandler->HairId(), false);
}

} // namespace dusk
