/*
 * Keeps the player's language code in the preferences and picks texts by it; until a code is
 * stored, each call derives one from the device's language.
 */
#include "content/text/PlayerLanguage.h"

#include "engine/host/Device.h"
#include "engine/io/Preferences.h"

namespace dusk::PlayerLanguage {

std::string Current() {
    if (Prefs().HasKey(Key)) {
        return Prefs().GetString(Key, English);
    }
    return ForSystem(Device().SystemLanguage());
}

std::string ForSystem(const std::string& systemLanguage) {
    return systemLanguage == "ru" ? Russian : English;
}

void Set(const std::string& code) {
    Prefs().SetString(Key, code);
}

// Returns one of its arguments by reference, so they must outlive the result. Codes are compared
// exactly: a stored "en" gets `base`.
const std::string& Choose(const std::string& base, const std::string& english, const std::string& spanish) {
    const std::string code = Current();
    if (code == English) {
        return english;
    }
    return code == Spanish ? spanish : base;
}

} // namespace dusk::PlayerLanguage
