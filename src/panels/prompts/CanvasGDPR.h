#pragma once

#include "engine/scene/GameObject.h"

namespace dusk {

/// Asks for consent at the first start. It stays on screen until the start-up scene is left.
class CanvasGDPR final : public Component {
public:
    static inline Ref<CanvasGDPR> Instance;

    void Show(Action onAccept);
    /// The accept button; every press runs the action.
    void Hide();

private:
    void Awake() override { Instance = this; }

    Action _onAccept;
    Ref<GameObject> _root;

    BOOST_DESCRIBE_CLASS(CanvasGDPR, (), (Hide), (), (_root))
};

} // namespace dusk
