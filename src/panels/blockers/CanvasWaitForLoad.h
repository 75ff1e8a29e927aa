/*
 * Makes the wait panel reachable through `Instance`, and passes showing and hiding through one
 * remembered state, so that repeated calls change nothing.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace dusk {

/// Asks the player to wait.
class CanvasWaitForLoad final : public Component {
public:
    static inline Ref<CanvasWaitForLoad> Instance;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void Awake() override { Instance = this; }
    void SetShown(bool isShown);

    Ref<GameObject> _root;
    bool _isShown = false;

    BOOST_DESCRIBE_CLASS(CanvasWaitForLoad, (), (), (), (_root))
};

} // namespace dusk
