#pragma once

#include "engine/scene/GameObject.h"

#include <string>
#include <string_view>

namespace dusk {

/// The switch that gates the game's vibration, and its small panel, which a tap outside the interface closes.
class SettingsHandler final : public Component {
public:
    static constexpr std::string_view HapticId = "Haptic";

    /// Off until the player turns it on.
    static bool IsHaptic();
    static void SetIsHaptic(bool isOn);

    /// Closes the panel if it is open.
    void OpenView() { Show(!_isOpen); }
    void CloseView() { Show(false); }
    void OnEnableHaptic() { SetIsHaptic(true); }
    void OnDisableHaptic() { SetIsHaptic(false); }
    void OpenPrivacyPolicy();

private:
    void Awake() override;
    void LateUpdate() override;

    void Show(bool isOpen);
    void UpdateMarks();

    /// When empty, the deployment's privacy page.
    std::string _url;
    Ref<GameObject> _view;
    Ref<GameObject> _hapticOn;
    Ref<GameObject> _hapticOff;
    bool _isOpen = false;

    BOOST_DESCRIBE_CLASS(SettingsHandler, (), (OpenView, CloseView, OnEnableHaptic, OnDisableHaptic, OpenPrivacyPolicy),
                         (), (_url, _view, _hapticOn, _hapticOff))
};

} // namespace dusk
