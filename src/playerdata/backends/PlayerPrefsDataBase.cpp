/*
 * Passes the player's values straight to the preferences store and holds none itself, so a save
 * here is just a flush.
 */
#include "playerdata/backends/PlayerPrefsDataBase.h"

#include "engine/core/Action.h"
#include "engine/io/Preferences.h"

namespace dusk {

void PlayerPrefsDataBase::SetInt(const std::string& id, int value) {
    Prefs().SetInt(id, value);
}

int PlayerPrefsDataBase::GetInt(const std::string& id, int defaultValue) const {
    return Prefs().GetInt(id, defaultValue);
}

void PlayerPrefsDataBase::SetString(const std::string& id, const std::string& value) {
    Prefs().SetString(id, value);
}

std::string PlayerPrefsDataBase::GetString(const std::string& id, const std::string& defaultValue) const {
    return Prefs().GetString(id, defaultValue);
}

void PlayerPrefsDataBase::Save(SaveCallback callBack) {
    SaveLocal();
    // The callback runs before `Save` returns, after the flush.
    CallIfSet(callBack, SuccessResult{.IsSuccess = true});
}

void PlayerPrefsDataBase::SaveLocal() {
    // This also writes values set in the store directly, such as the saved login.
    Prefs().Flush();
}

void PlayerPrefsDataBase::CheckIfUserExists(const std::string& /*id*/, std::function<void(bool)> callBack) {
    // There are no accounts here, so every id gets false, at once.
    CallIfSet(callBack, false);
}

} // namespace dusk
