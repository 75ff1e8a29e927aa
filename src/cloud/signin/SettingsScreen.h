#pragma once

namespace dusk {

/// The component that holds the scene's login buttons.
class ISettingsScreen {
public:
    virtual ~ISettingsScreen() = default;

    virtual void OnOpen() = 0;
};

/// Opens the scene's settings screen; a scene without one gets a warning in the log.
void OpenSettingsScreen();

} // namespace dusk
