/*
 * Asks for one vibration of a fixed size, and only while the haptics setting is on.
 */
#include "story/effects/HapticSystem.h"

#include "framework/ui/SettingsHandler.h"
#include "services/Vibration.h"

namespace dusk {
namespace {

constexpr int SmallVibration = 25;

} // namespace

void HapticHandler::SmallHaptic() {
    if (SettingsHandler::IsHaptic()) {
        Vibration().Vibrate(SmallVibration);
    }
}

} // namespace dusk
