#pragma once

#include "engine/scene/GameObject.h"

namespace dusk {

/// Says that there is no internet, in a scene that starts without one.
class CanvasError final : public Component {
public:
    /// Hides the panel if a network is reachable by now.
    void TryAgain();

private:
    void Awake() override { _root->SetActive(false); }
    void Start() override { TryAgain(); }

    Ref<GameObject> _root;

    BOOST_DESCRIBE_CLASS(CanvasError, (), (TryAgain), (), (_root))
};

} // namespace dusk
