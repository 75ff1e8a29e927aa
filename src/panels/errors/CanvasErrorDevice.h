#pragma once

#include "engine/scene/GameObject.h"

namespace dusk {

/// Says that the account is being played on another device. The only way on is to quit.
class CanvasErrorDevice final : public Component {
public:
    static inline Ref<CanvasErrorDevice> Instatance;

    void ShowDeviceError() { _root->SetActive(true); }
    void CloseTheApp();

private:
    void Awake() override;

    Ref<GameObject> _root;

    BOOST_DESCRIBE_CLASS(CanvasErrorDevice, (), (CloseTheApp), (), (_root))
};

} // namespace dusk
