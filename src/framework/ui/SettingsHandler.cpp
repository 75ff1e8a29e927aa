/*
 * Keeps the vibration switch in the preferences and runs the panel that shows it, where one of two
 * marks is active to match the stored value.
 */
#include "framework/ui/SettingsHandler.h"

#include "engine/host/Device.h"
#include "engine/io/Preferences.h"
#include "framework/ui/UiHelper.h"
#include "services/Deployment.h"

namespace dusk {

bool SettingsHandler::IsHaptic() {
    return Prefs().GetInt(HapticId) != 0;
}

void SettingsHandler::SetIsHaptic(bool isOn) {
    Prefs().SetInt(HapticId, isOn ? 1 : 0);
}

void SettingsHandler::OpenPrivacyPolicy() {
    Device().OpenUrl(_url.empty() ? Deployed().Pages.PrivacyPolicy : _url);
}

void SettingsHandler::Awake() {
    CloseView();
    UpdateMarks();
}

void SettingsHandler::LateUpdate() {
    if (!_isOpen || !Pointer().WasReleased()) {
        return;
    }
    if (!UiHelper::IsOnUi()) {
        CloseView();
    }
    // The button handlers only write the preference, so the marks are read back from it after
    // every release while the panel is open.
    UpdateMarks();
}

void SettingsHandler::Show(bool isOpen) {
    _isOpen = isOpen;
    _view->SetActive(isOpen);
}

void SettingsHandler::UpdateMarks() {
    _hapticOn->SetActive(IsHaptic());
    _hapticOff->SetActive(!IsHaptic());
}

} // namespace dusk
