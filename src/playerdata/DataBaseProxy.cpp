/*
 * Forwards typed reads and writes to whichever backend is active. Nothing is cached here, so
 * replacing the backend redirects the very next call. Most calls pass through one validity check,
 * which also decides whether the player sees an error. The backend can be the local one or an
 * account's copy on the device, and a weak reference remembers the latter so that it can be
 * recognised later.
 */
#include "playerdata/DataBaseProxy.h"

#include "content/StoryIds.h"
#include "content/model/ContentGraph.h"
#include "engine/data/AssetLoading.h"
#include "engine/io/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"
#include "panels/errors/CanvasErrorServer.h"
#include "playerdata/StoredRecord.h"
#include "playerdata/backends/PlayerPrefsDataBase.h"

namespace dusk {
namespace {

constexpr const char* ResourceName = "Singletons/DataBaseProxy";

/// `textOf` gives what is stored under a story's id.
bool HasAnyPosition(const std::function<std::string(const std::string&)>& textOf) {
    return std::ranges::any_of(StoryIds, [&](const std::string& storyId) {
        return !ReadStoredRecord<ProgressData>(storyId, textOf(storyId)).IsEmpty();
    });
}

} // namespace

DataBaseProxy& DataBaseProxy::Instance() {
    // An instance that is already provided wins; otherwise the loaded one is provided, and later
    // calls find it here.
    if (DataBaseProxy* loaded = FindService<DataBaseProxy>()) {
        return *loaded;
    }
    return Provide(ReadConfig<DataBaseProxy>(LocateAsset<DataBaseProxy>(nullptr, ResourceName), false));
}

bool DataBaseProxy::CheckIsValidSavable() const {
    // In the start-up scene a missing backend is normal, so there the check fails without a panel.
    if (!_saveInstance && Scenes().Active().Index != SceneIndex::StartUp) {
        CanvasErrorServer::ShowError(nullptr);
    }
    return _saveInstance != nullptr;
}

void DataBaseProxy::SetPrefsSave() {
    _saveInstance = std::make_shared<PlayerPrefsDataBase>();
}

void DataBaseProxy::PlayOnDevice(const std::string& userId) {
    // A retry that fails while the player reads on must not go back to an older copy.
    if (_saveInstance) {
        // Must come before the copy is opened, because that reads the mirror as it is on disk.
        _saveInstance->SaveLocal();
    }
    OpenDeviceCopy(userId);
}

std::string DataBaseProxy::DeviceCopyOwner() const {
    // The copy counts only while it is the active backend; once another replaces it, the
    // comparison fails. The null test comes first because an expired reference locks to null and
    // would equal a missing backend.
    return _saveInstance && _saveInstance == _deviceCopy.lock() ? _saveInstance->GetUserId() : std::string();
}

void DataBaseProxy::OpenDeviceCopy(const std::string& userId) {
    ICloudSaves* cloud = FindService<ICloudSaves>();
    _saveInstance = cloud && !userId.empty() ? cloud->KeptOnDevice(userId) : nullptr;
    // Recorded before the fallback below, so the local backend is never taken for an account's
    // copy and `DeviceCopyOwner` stays empty for it.
    _deviceCopy = _saveInstance;
    if (!_saveInstance) {
        SetPrefsSave();
    }
}

int DataBaseProxy::GetInt(const std::string& id, int defaultValue) const {
    return CheckIsValidSavable() ? _saveInstance->GetInt(id, defaultValue) : defaultValue;
}

std::string DataBaseProxy::GetString(const std::string& id, const std::string& defaultValue) const {
    return CheckIsValidSavable() ? _saveInstance->GetString(id, defaultValue) : defaultValue;
}

bool DataBaseProxy::GetBool(const std::string& id, bool defaultValue) const {
    return CheckIsValidSavable() ? _saveInstance->GetBool(id, defaultValue) : defaultValue;
}

void DataBaseProxy::SetInt(const std::string& id, int value) {
    if (CheckIsValidSavable()) {
        _saveInstance->SetInt(id, value);
    }
}

void DataBaseProxy::SetString(const std::string& id, const std::string& value) {
    if (CheckIsValidSavable()) {
        _saveInstance->SetString(id, value);
    }
}

void DataBaseProxy::SetBool(const std::string& id, bool value) {
    if (CheckIsValidSavable()) {
        _saveInstance->SetBool(id, value);
    }
}

void DataBaseProxy::Save(SaveCallback callBack, bool canBeInvalid) {
    // Both choices require a backend and differ only in whether the error panel may appear.
    if (canBeInvalid ? _saveInstance != nullptr : CheckIsValidSavable()) {
        _saveInstance->Save(std::move(callBack));
    }
}

void DataBaseProxy::SaveLocal() {
    if (CheckIsValidSavable()) {
        _saveInstance->SaveLocal();
    }
}

void DataBaseProxy::Close() {
    if (CheckIsValidSavable()) {
        _saveInstance->Close();
    }
}

std::string DataBaseProxy::GetUserID() const {
    return CheckIsValidSavable() ? _saveInstance->GetUserId() : std::string();
}

bool DataBaseProxy::IsAdmin() const {
    // Tests the pointer directly, so asking before a login gives false without raising the error
    // panel.
    return _saveInstance && _saveInstance->GetBool(IsAdminID, false);
}

bool DataBaseProxy::HasProgress() const {
    // Reads the preferences and not the active backend, so the answer does not depend on a login.
    // The cloud mirror is consulted only when no story has a position here.
    if (HasAnyPosition([](const std::string& storyId) { return Prefs().GetString(storyId, ""); })) {
        return true;
    }
    const ICloudSaves* cloud = FindService<ICloudSaves>();
    if (!cloud) {
        return false;
    }
    std::map<std::string, std::string> mirror = cloud->MirroredStrings();
    // A story missing from the mirror gives an empty text; the lookup inserts that entry, which is
    // why the map is a local, non-const copy.
    return HasAnyPosition([&](const std::string& storyId) { return mirror[storyId]; });
}

} // namespace dusk
