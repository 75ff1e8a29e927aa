#pragma once

#include "engine/core/RunContext.h"
#include "engine/scene/GameObject.h"

namespace dusk {

/// Says that the developers changed the cloud save. The notice stays due, across scenes, until it is acknowledged.
class CanvasErrorUpdateByDev final : public Component {
public:
    static inline Ref<CanvasErrorUpdateByDev> Instance;

    static void ForceToShow();
    void ShowMessage() { _root->SetActive(true); }
    /// Returns to the main menu. The notice covers the outdated scene until that is gone.
    void OnPressOk();

private:
    void Awake() override;

    static inline RunWide<bool> _needToShow;

    Ref<GameObject> _root;

    BOOST_DESCRIBE_CLASS(CanvasErrorUpdateByDev, (), (OnPressOk), (), (_root))
};

} // namespace dusk
