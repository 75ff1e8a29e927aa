#pragma once

#include "engine/scene/GameObject.h"

#include <string>

namespace dusk {

/// Offers the social login after a purchase, once in a save, so that what was bought is not lost with the device.
class CanvasCanLogin final : public Component {
public:
    static inline Ref<CanvasCanLogin> Instance;

    void OnPurchase(bool success, const std::string& id);
    void ShowPopupIfNeed();
    void ShowPopup();
    /// Closes the shop and opens the settings, where the login buttons are.
    void Ok();
    void Cancel() { _root->SetActive(false); }

    /// Whether the offer has been shown on this device.
    static bool ShowedPopup();
    static void SetShowedPopup(bool showed);

private:
    void Start() override;
    Routine OfferAfterRewards();

    Ref<GameObject> _root;
    RoutineHandle _lastRountine;

    BOOST_DESCRIBE_CLASS(CanvasCanLogin, (), (Ok, Cancel), (), (_root))
};

} // namespace dusk
