#pragma once

#include "engine/scene/Component.h"
#include "framework/injection/Inject.h"

namespace dusk {

class DataHandler;
class WaitRoutineSystem;

/// The small menu of a story: the sound switch and the way back. A tap on the picture closes it, and does nothing else:
/// it runs in the frame's updates, before the answer panel's tap wait looks at the release.
class QuickSettings final : public Component, public IInject {
public:
    /// Unlike those of `Settings`, each is shown in the state it is named after.
    Ref<GameObject> SoundOn;
    Ref<GameObject> SoundOff;

    void OnStart() override { UpdateView(); }
    void UpdateView();

    /// Opens or closes the menu.
    void Click();
    /// Flips the sound, and closes the menu a moment later.
    void OnPress();
    void MoveToMenu();

private:
    void Update() override;

    In<DataHandler> _dataHandler;
    Ref<GameObject> _settingsBlock;
    In<WaitRoutineSystem> _wait;

    BOOST_DESCRIBE_CLASS(QuickSettings, (), (SoundOn, SoundOff, Click, OnPress, MoveToMenu), (),
                         (_dataHandler, _settingsBlock, _wait))
};

} // namespace dusk
