#pragma once

#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"
#include "story/views/DialogActorView.h"

namespace dusk {

/// Keeps the speaker's view on screen. The player's character is made once and hidden while others speak; any other
/// view is destroyed when its speaker has finished.
class DialogView final : public Component, public IInject {
public:
    void OnStart() override { _signalBus->Sub(this, &DialogView::OnEndOfChapter); }

    /// `actorView` is the speaker's template, and `ignoreAnimation` says that the same speaker goes on.
    void ShowDialog(const Transform& position, const Asset<Prefab>& actorView, Sentence& data, bool ignoreAnimation,
                    const Asset<Language>& l, bool isForceCenter);
    /// Hides the slots of the current view, if there is one.
    void DisableActor() const;

    /// Whether the template is the player's character's. One whose view has not been made yet, as when a press lands
    /// during the fade before a speaker's first line, is read for it.
    bool IsMainCharacter(const Asset<Prefab>& actorView) const;

private:
    void OnDestroy() override;
    void OnEndOfChapter(OpenEndOfChapterSignal);
    void ChangeSpeaker(const Transform& position, const Asset<Prefab>& actorView);

    In<SignalBus> _signalBus;
    Ref<DialogActorView> _actorView;
    Ref<DialogActorView> _mainDisabled;
    Asset<Prefab> _mainTemplate;
    /// Whose view `_actorView` is, and the template it was made from.
    std::string _actorId;
    Asset<Prefab> _actorTemplate;

    BOOST_DESCRIBE_CLASS(DialogView, (), (), (), (_signalBus))
};

} // namespace dusk
