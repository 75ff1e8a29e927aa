#pragma once

#include "engine/scene/GameObject.h"

namespace dusk {

/// The notice after a watched video. Closing it grants the reward, once.
class CanvasGotRewardFromAds final : public Component {
public:
    static inline Ref<CanvasGotRewardFromAds> Instance;

    void ShowMessage(Action callBack);
    void OnClose();

private:
    void Start() override;

    Action _callBack;
    Ref<GameObject> _root;

    BOOST_DESCRIBE_CLASS(CanvasGotRewardFromAds, (), (OnClose), (), (_root))
};

} // namespace dusk
