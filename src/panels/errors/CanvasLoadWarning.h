#pragma once

#include "engine/scene/GameObject.h"

namespace dusk {

/// Says that downloaded content could not be opened. Closing it downloads the content again.
class CanvasLoadWarning final : public Component {
public:
    /// The scene's panel, woken or not; empty when it has none.
    static Ref<CanvasLoadWarning> Instance();

    void Show() { _root->SetActive(true); }
    void Close();

private:
    static inline Ref<CanvasLoadWarning> _instance;

    Ref<GameObject> _root;

    BOOST_DESCRIBE_CLASS(CanvasLoadWarning, (), (Close), (), (_root))
};

} // namespace dusk
